/*
 * Builds small sets of views, instantiations and file sets from strings, hands them to a
 * ViewChoice for the language "Verilog" and checks which view, instantiation and file set it
 * settles on. lists() turns the strings into model objects and choice() builds the ViewChoice from
 * them, with the names remembered from an earlier run as optional input. The data-driven
 * defaultChoice test covers what is chosen on construction; the other tests cover duplicate names
 * and what later setView and setFileSet calls change. Each test builds its own lists, so no row
 * depends on another.
 */
#include <plugins/VerilogWriterPlugin/ViewChoice.h>

#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>

#include <QtTest>

namespace
{
// Views as "view=instantiation", instantiations as "name:language:fileSet,fileSet", file sets as
// "name" or "name=fileType,fileType" with one file of each type.
struct Lists
{
    // The lists are created here so that lists() can append at once, and so that a test without
    // views passes an empty list rather than a null pointer.
    QSharedPointer<QList<QSharedPointer<View>>> views = QSharedPointer<QList<QSharedPointer<View>>>::create();
    QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations =
        QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>>::create();
    QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets = QSharedPointer<QList<QSharedPointer<FileSet>>>::create();
};

// For example "i:verilog:src,more" becomes an instantiation "i" of language "verilog" with the
// references "src" and "more", and "rtl=i" becomes a view "rtl" that refers to it.
Lists lists(const QStringList& views, const QStringList& instantiations, const QStringList& fileSets)
{
    Lists result;
    for (const QString& text : views)
    {
        auto view = QSharedPointer<View>::create(text.section('=', 0, 0));
        // Text such as "hierarchical=" leaves an empty reference, which gives a view that names no
        // instantiation.
        view->setComponentInstantiationRef(text.section('=', 1));
        result.views->append(view);
    }
    for (const QString& text : instantiations)
    {
        auto instantiation = QSharedPointer<ComponentInstantiation>::create(text.section(':', 0, 0));
        instantiation->setLanguage(text.section(':', 1, 1));
        const QString references = text.section(':', 2);
        // Splitting an empty string would give a list holding one empty name, so "rtl_i:VHDL:"
        // skips the setter instead of referring to a file set without a name.
        if (!references.isEmpty())
        {
            instantiation->setFileSetReferences(QSharedPointer<QStringList>::create(references.split(',')));
        }
        result.instantiations->append(instantiation);
    }
    for (const QString& text : fileSets)
    {
        auto fileSet = QSharedPointer<FileSet>::create(text.section('=', 0, 0));
        const QString types = text.section('=', 1);
        // A plain "src" has no types; skipping the empty part keeps its file set without files
        // instead of adding one file with an empty type.
        for (const QString& type : types.split(',', Qt::SkipEmptyParts))
        {
            auto file = QSharedPointer<File>::create("f." + type);
            file->addFileType(type);
            fileSet->getFiles()->append(file);
        }
        result.fileSets->append(fileSet);
    }
    return result;
}

// The language is spelled "Verilog" here while the rows write "verilog" or "VHDL", so the matches
// in the tests also show that case is ignored.
ViewChoice choice(const Lists& input, const QString& lastView = QString(), const QString& lastFileSet = QString())
{
    return ViewChoice("Verilog", lastView, lastFileSet, input.views, input.instantiations, input.fileSets);
}
}

class tst_ViewChoice : public QObject
{
    Q_OBJECT

private slots:
    void defaultChoice_data();
    void defaultChoice();
    void laterOfOneNameWins();
    void setView_data();
    void setView();
    void setFileSetKeepsTheText();
};

// The first five columns are input, the last three the expected result. An empty expected
// instantiation stands for a null pointer, not for an instantiation without a name.
void tst_ViewChoice::defaultChoice_data()
{
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<QStringList>("instantiations");
    QTest::addColumn<QStringList>("fileSets");
    QTest::addColumn<QString>("lastView");
    QTest::addColumn<QString>("lastFileSet");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("instantiation");
    QTest::addColumn<QString>("fileSet");

    const QStringList rtlSim = {"rtl=rtl_i", "sim=sim_i"};
    const QStringList vhdlVerilog = {"rtl_i:VHDL:", "sim_i:verilog:"};
    // "rtl" comes first by name, but its instantiation is VHDL, so "sim" is taken.
    QTest::newRow("language matches ignoring case, before key order")
        << rtlSim << vhdlVerilog << QStringList() << "" << "" << "sim" << "sim_i" << "";
    // "zeta" is listed first, yet "alpha" wins, because the fallback goes by name and not by list
    // order.
    QTest::newRow("no language match: first view by name")
        << QStringList{"zeta=z_i", "alpha=a_i"} << QStringList{"a_i:vhdl:", "z_i:vhdl:"} << QStringList()
        << "" << "" << "alpha" << "a_i" << "";
    QTest::newRow("remembered view wins over the language")
        << rtlSim << vhdlVerilog << QStringList() << "rtl" << "" << "rtl" << "rtl_i" << "";
    QTest::newRow("remembered view gone: language rule")
        << rtlSim << vhdlVerilog << QStringList() << "old" << "" << "sim" << "sim_i" << "";
    // No instantiation is called "missing", so the view stands alone, and the file set falls back
    // to the first by name, "a", although "b" is listed first.
    QTest::newRow("view without instantiation")
        << QStringList{"rtl=missing"} << QStringList() << QStringList{"b", "a"} << "" << "" << "rtl" << ""
        << "a";
    QTest::newRow("no views: remembered file set")
        << QStringList() << QStringList() << QStringList{"a", "b"} << "" << "b" << "" << "" << "b";
    QTest::newRow("no views: first file set")
        << QStringList() << QStringList() << QStringList{"b", "a"} << "" << "gone" << "" << "" << "a";
    // "other" exists and is remembered, but it is not among the references of "i", so the first
    // reference "src" is taken.
    QTest::newRow("instantiation's first reference beats the remembered one")
        << QStringList{"rtl=i"} << QStringList{"i:verilog:src,more"} << QStringList{"more", "other", "src"}
        << "" << "other" << "rtl" << "i" << "src";
    // "more" is only the second reference; being remembered puts it ahead of "src".
    QTest::newRow("remembered among the references stays")
        << QStringList{"rtl=i"} << QStringList{"i:verilog:src,more"} << QStringList{"more", "other", "src"}
        << "" << "more" << "rtl" << "i" << "more";
    // The remembered "b" exists but is not a reference of "i", and the reference "none" does not
    // exist. Neither counts, and the first by name, "a", is chosen.
    QTest::newRow("first reference missing: first file set")
        << QStringList{"rtl=i"} << QStringList{"i:verilog:none"} << QStringList{"b", "a"} << "" << "b" << "rtl"
        << "i" << "a";
    // Both the reference and the remembered name are "src", but a name that no file set bears is
    // not kept on construction.
    QTest::newRow("no file sets") << QStringList{"rtl=i"} << QStringList{"i:verilog:src"} << QStringList() << ""
                                  << "src" << "rtl" << "i" << "";
    // Mended: the VHDL run's file set was proposed, and the Verilog file recorded among its files.
    QTest::newRow("mended: not the file set of a VHDL run")
        << QStringList{"hierarchical="} << QStringList() << QStringList{"hierarchical_vhdlSource"} << "" << ""
        << "hierarchical" << "" << "hierarchical_verilogSource";
    // "rtl_files" comes first by name and its name gives no hint, so the types of its files
    // decide: both are VHDL, and "src" is taken.
    QTest::newRow("mended: nor one of VHDL files alone")
        << QStringList() << QStringList() << QStringList{"rtl_files=vhdlSource,vhdlSource-93", "src"} << "" << ""
        << "" << "" << "src";
    // One file of another type is enough to keep a file set eligible.
    QTest::newRow("one of mixed files is taken")
        << QStringList() << QStringList() << QStringList{"mixed=vhdlSource,verilogSource"} << "" << "" << "" << ""
        << "mixed";
    // Not even a reference from the chosen view's instantiation makes a VHDL file set eligible.
    // The proposed name is the view's name plus "_verilogSource".
    QTest::newRow("mended: nor the VHDL view's own")
        << QStringList{"rtl_vhd=v_i"} << QStringList{"v_i:vhdl:rtl_vhdlSource"} << QStringList{"rtl_vhdlSource"}
        << "" << "" << "rtl_vhd" << "v_i" << "rtl_vhd_verilogSource";
    QTest::newRow("mended: without a view, one named for the language")
        << QStringList() << QStringList() << QStringList{"vhdlSource"} << "" << "" << "" << "" << "verilogSource";
    // "src" would be eligible, but a remembered file set that exists is not tested for VHDL here.
    QTest::newRow("the remembered one stays, whatever its name")
        << QStringList() << QStringList() << QStringList{"vhdlSource", "src"} << "" << "vhdlSource" << "" << ""
        << "vhdlSource";
}

void tst_ViewChoice::defaultChoice()
{
    QFETCH(QStringList, views);
    QFETCH(QStringList, instantiations);
    QFETCH(QStringList, fileSets);
    QFETCH(QString, lastView);
    QFETCH(QString, lastFileSet);

    const ViewChoice chosen = choice(lists(views, instantiations, fileSets), lastView, lastFileSet);
    QTEST(chosen.getViewName(), "view");
    QTEST(chosen.getInstantiation() ? chosen.getInstantiation()->name() : QString(), "instantiation");
    QTEST(chosen.getFileSetName(), "fileSet");
    // The pointer is null exactly when the name is not among the existing file sets, as with a
    // proposed "hierarchical_verilogSource".
    QCOMPARE(chosen.getFileSet().isNull(), !chosen.getFileSetNames().contains(chosen.getFileSetName()));

    QString message;
    // Only an empty name is invalid: a proposed file set that does not exist yet passes, and the
    // message then stays empty.
    QCOMPARE(chosen.validate(message), !chosen.getFileSetName().isEmpty());
    QCOMPARE(message, chosen.getFileSetName().isEmpty() ? QString("<b>Define the file set.</b>") : QString());
}

void tst_ViewChoice::laterOfOneNameWins()
{
    Lists input = lists({"rtl=first", "rtl=second"}, {"first:verilog:", "second:verilog:"}, {"src", "src"});
    const ViewChoice chosen = choice(input);
    QCOMPARE(chosen.getViewNames(), QStringList{"rtl"});
    // Both views are called "rtl", so only comparing the pointers tells which of them was kept.
    // The same goes for the two "src" file sets below.
    QCOMPARE(chosen.getView(), input.views->last());
    QCOMPARE(chosen.getInstantiationName(), QString("second"));
    QCOMPARE(chosen.getInstantiationLanguage(), QString("verilog"));
    QCOMPARE(chosen.getFileSet(), input.fileSets->last());
    // This is the spelling given to the constructor, not the "verilog" of the instantiation.
    QCOMPARE(chosen.getLanguage(), QString("Verilog"));
}

void tst_ViewChoice::setView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("instantiation");
    QTest::addColumn<QString>("fileSet");

    // Starts on view "a" with file set "chosen".
    QTest::newRow("first reference exists: it is taken") << "refs" << "refs_i" << "src";
    // The second reference "src" does exist, but it is not tried once the first one names no file
    // set.
    QTest::newRow("first reference missing: choice stays") << "dangling" << "dangling_i" << "chosen";
    QTest::newRow("no references: choice stays") << "plain" << "plain_i" << "chosen";
    // Unlike a reference that does not exist, one to a VHDL file set lets the next reference have
    // its turn.
    QTest::newRow("mended: a reference to a VHDL run's file set is passed over") << "mixed" << "mixed_i" << "src";
    QTest::newRow("unknown view: no instantiation, choice stays") << "unknown" << "" << "chosen";
}

void tst_ViewChoice::setView()
{
    QFETCH(QString, view);

    // View "a" refers to no instantiation, so nothing competes with the remembered "chosen" and
    // each row starts from the same state.
    ViewChoice chosen = choice(lists({"a=", "refs=refs_i", "dangling=dangling_i", "plain=plain_i", "mixed=mixed_i"},
                                     {"refs_i:verilog:src", "dangling_i:verilog:nowhere,src", "plain_i:verilog:",
                                      "mixed_i:verilog:rtl_vhdlSource,src"},
                                     {"chosen", "src", "rtl_vhdlSource"}),
                               "a", "chosen");
    QCOMPARE(chosen.getFileSetName(), QString("chosen"));

    chosen.setView(view);
    // An unknown name clears the view; the former view "a" does not stay behind.
    QCOMPARE(chosen.getView().isNull(), view == "unknown");
    QTEST(chosen.getInstantiation() ? chosen.getInstantiation()->name() : QString(), "instantiation");
    QTEST(chosen.getFileSetName(), "fileSet");
    QTEST(chosen.getFileSet()->name(), "fileSet");
}

// The text is stored even when it matches nothing, and the return value tells whether a file set
// was found. Names are compared with regard to case, so "SRC" does not find "src".
void tst_ViewChoice::setFileSetKeepsTheText()
{
    ViewChoice chosen = choice(lists({}, {}, {"src"}));
    QVERIFY(!chosen.setFileSet("SRC"));
    QCOMPARE(chosen.getFileSetName(), QString("SRC"));
    QVERIFY(chosen.getFileSet().isNull());

    QVERIFY(chosen.setFileSet("src"));
    QCOMPARE(chosen.getFileSet()->name(), QString("src"));

    // An empty name replaces the stored "src" as well, which is why validate() then fails.
    QVERIFY(!chosen.setFileSet(QString()));
    QString message;
    QVERIFY(!chosen.validate(message));
    QCOMPARE(message, QString("<b>Define the file set.</b>"));
}

QTEST_GUILESS_MAIN(tst_ViewChoice)
#include "tst_ViewChoice.moc"
