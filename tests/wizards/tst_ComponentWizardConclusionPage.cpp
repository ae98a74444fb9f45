/*
 * Checks the conclusion page on its own, without a wizard around it. Both tests build their
 * components with uart() and read the page's form through its captions. The first compares the
 * rows shown for hardware and software; the second changes a copy of the starting component,
 * passes it to the page, and compares the counts in the form with the rows in the diff tree.
 */
#include "WizardFixtures.h"
#include "support/FakeLibrary.h"

#include <docmodel/common/Parameter.h>
#include <docmodel/component/Port.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <wizards/ComponentWizardConclusionPage.h>
#include <wizards/comparators/ComponentDiffWidget.h>

#include <QFormLayout>
#include <QLabel>
#include <QtTest>

using namespace WizardFixtures;

// The summary of the component a wizard hands back, against the one it started from.
class tst_ComponentWizardConclusionPage : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheImplementation_data();
    void layoutFollowsTheImplementation();
    void summary_data();
    void summary();

private:
    // Shared by both tests and passed to the pages by pointer; the pages are local to the tests,
    // so it outlives them.
    FakeLibrary library_;
};

namespace
{
// Gives three ports and eight parameters, all with the value "8", but no views and no file sets.
// The counts expected in summary_data() rest on these numbers.
QSharedPointer<Component> uart(CorvenaAttribute::Implementation implementation)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"));
    component->setImplementation(implementation);
    component->setAuthor("designer");
    component->setDescription("A serial port.");
    for (const QString& name : {"clk", "rst", "rx"})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(name));
    }
    // Eight parameters, as a module with a few generics has.
    for (const char* name : {"width", "depth", "parity", "stop_bits", "baud", "fifo", "clk_hz", "mode"})
    {
        auto parameter = QSharedPointer<Parameter>::create();
        parameter->setName(name);
        parameter->setValue("8");
        component->getParameters()->append(parameter);
    }
    return component;
}

// Captions from top to bottom, so a comparison covers the order of the rows too. Each row must
// have a QLabel as its caption, since the cast result is used unchecked.
QStringList formCaptions(const QWidget& page)
{
    auto* form = page.findChild<QFormLayout*>();
    QStringList captions;
    for (int row = 0; row < form->rowCount(); ++row)
    {
        captions.append(qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text());
    }
    return captions;
}

QString fieldText(const QWidget& page, const QString& caption)
{
    auto* form = page.findChild<QFormLayout*>();
    for (int row = 0; row < form->rowCount(); ++row)
    {
        if (qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text() == caption)
        {
            return qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget())->text();
        }
    }
    // A text that no field shows, so a missing row fails the comparison with a readable message.
    return "<no row>";
}
}

void tst_ComponentWizardConclusionPage::layoutFollowsTheImplementation_data()
{
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("hardware") << true
        << QStringList({"<b>VLNV:</b>", "<b>Product Hierarchy:</b>", "<b>Firmness:</b>", "<b>File location:</b>",
               "<b>Author:</b>", "<b>Description:</b>", "<b>File sets:</b>", "<b>Parameters:</b>", "<b>Ports:</b>",
               "<b>Views:</b>"});
    // Software has no rows for hierarchy, firmness, parameters, ports and views, and no diff tree
    // either.
    QTest::newRow("software") << false
        << QStringList({"<b>VLNV:</b>", "<b>File location:</b>", "<b>Author:</b>", "<b>Description:</b>",
               "<b>File sets:</b>"});
}

void tst_ComponentWizardConclusionPage::layoutFollowsTheImplementation()
{
    QFETCH(bool, hardware);
    QFETCH(QStringList, captions);
    const auto component = uart(hardware ? CorvenaAttribute::HW : CorvenaAttribute::SW);
    ComponentWizardConclusionPage page(component, &library_,
        QSharedPointer<ExpressionFormatter>::create(QSharedPointer<ComponentParameterFinder>::create(component)));
    // isVisible() is false for every child of a page that is not shown, so the visibility checks
    // below need this.
    page.show();
    QCOMPARE(page.title(), QString("Summary"));
    QVERIFY(page.isFinalPage());
    QCOMPARE(page.nextId(), -1);
    // The captions are compared before initializePage() runs: the rows exist from construction on,
    // and the values are checked only after that call.
    QCOMPARE(formCaptions(page), captions);
    QCOMPARE(page.findChild<ComponentDiffWidget*>()->isVisible(), hardware);
    bool detailsShown = false;
    // The heading may be missing or merely hidden; both count as not shown. Looking at all labels
    // avoids relying on its place in the page.
    for (QLabel* label : page.findChildren<QLabel*>())
    {
        detailsShown = detailsShown || (label->text() == "Details" && label->isVisible());
    }
    QCOMPARE(detailsShown, hardware);
    page.initializePage();
    QCOMPARE(fieldText(page, "<b>VLNV:</b>"), QString("acme.example:ip:uart:1.0"));
    QCOMPARE(fieldText(page, "<b>Author:</b>"), QString("designer"));
    QCOMPARE(fieldText(page, "<b>File sets:</b>"), QString("No file sets specified."));
}

void tst_ComponentWizardConclusionPage::summary_data()
{
    // Holds keywords that summary() looks for with contains(), so one row can combine changes:
    // "remove two, parameter" removes two ports and changes one parameter. A new keyword must not
    // be part of another.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("ports");
    // Row counts are the sum of the three numbers in the text: "1 created, 1 removed, 0 modified."
    // gives 2 rows.
    QTest::addColumn<int>("parameterRows");
    QTest::addColumn<int>("portRows");
    const QString none = "0 created, 0 removed, 0 modified.";
    QTest::newRow("unchanged") << "" << none << none << 0 << 0;
    QTest::newRow("a parameter changed, ports equal") << "parameter" << "0 created, 0 removed, 1 modified." << none
                                                      << 1 << 0;
    QTest::newRow("seven of eight parameters dropped, ports equal")
        << "drop seven" << "0 created, 7 removed, 0 modified." << none << 7 << 0;
    QTest::newRow("seven of eight parameters dropped, a port removed")
        << "drop seven, remove one" << "0 created, 7 removed, 0 modified." << "0 created, 1 removed, 0 modified."
        << 7 << 1;
    // The component still has three ports after the swap, so comparing sizes alone would miss this
    // change.
    QTest::newRow("one port added, one removed") << "swap port" << none << "1 created, 1 removed, 0 modified." << 0
                                                 << 2;
    QTest::newRow("two ports removed, a parameter changed")
        << "remove two, parameter" << "0 created, 0 removed, 1 modified." << "0 created, 2 removed, 0 modified."
        << 1 << 2;
}

void tst_ComponentWizardConclusionPage::summary()
{
    QFETCH(QString, change);
    QFETCH(QString, parameters);
    QFETCH(QString, ports);
    QFETCH(int, parameterRows);
    QFETCH(int, portRows);
    const auto reference = uart(CorvenaAttribute::HW);
    // Three files in one set and an empty second set give the expected text "rtl,  3
    // file(s)<br>sim,  0 file(s)", which also shows that empty sets are listed.
    addFile(*reference, "rtl", "a.v", {"verilogSource"});
    addFile(*reference, "rtl", "b.v", {"verilogSource"});
    addFile(*reference, "rtl", "c.v", {"verilogSource"});
    reference->getFileSets()->append(QSharedPointer<FileSet>::create("sim"));
    // The copy needs its own parameters and ports. If it shared them with the reference, setting
    // "16" below would change both sides and the page would count 0 modified.
    const auto working = QSharedPointer<Component>::create(*reference);
    if (change.contains("parameter")) working->getParameters()->first()->setValue("16");
    if (change.contains("drop seven"))
    {
        // Removes from the end until one of the eight is left, so "width" stays with its value
        // unchanged and 7 count as removed.
        while (working->getParameters()->size() > 1)
        {
            working->getParameters()->removeLast();
        }
    }
    if (change.contains("remove one")) working->getPorts()->removeLast();
    if (change.contains("swap port"))
    {
        // "clk" goes and "tx" comes, which must count as one removed and one created, not as a
        // modified port.
        working->getPorts()->removeFirst();
        working->getPorts()->append(QSharedPointer<Port>::create("tx"));
    }
    if (change.contains("remove two"))
    {
        // Takes "clk" and then "rst", as the second call sees the shortened list; "rx" remains.
        working->getPorts()->removeFirst();
        working->getPorts()->removeFirst();
    }

    // The page starts from the reference, while the formatter looks up parameters in the working
    // copy, the component being summed up.
    ComponentWizardConclusionPage page(reference, &library_,
        QSharedPointer<ExpressionFormatter>::create(QSharedPointer<ComponentParameterFinder>::create(working)));
    // Passed on before initializePage(), so the page fills its fields from the changed component
    // and not from the reference.
    page.onComponentChanged(working);
    page.initializePage();
    QCOMPARE(fieldText(page, "<b>File sets:</b>"), QString("rtl,  3 file(s)<br>sim,  0 file(s)"));
    QCOMPARE(fieldText(page, "<b>Parameters:</b>"), parameters);
    QCOMPARE(fieldText(page, "<b>Ports:</b>"), ports);
    QCOMPARE(fieldText(page, "<b>Views:</b>"), QString("0 created, 0 removed, 0 modified."));
    auto* diffView = page.findChild<ComponentDiffWidget*>();
    // Maps each top-level group to its number of changes. value() gives 0 for a name that is not
    // there, so a group left out of the tree passes where 0 rows are expected.
    QMap<QString, int> rows;
    for (int i = 0; i < diffView->topLevelItemCount(); ++i)
    {
        rows.insert(diffView->topLevelItem(i)->text(0), diffView->topLevelItem(i)->childCount());
    }
    QCOMPARE(rows.value("Parameters"), parameterRows);
    QCOMPARE(rows.value("Ports"), portRows);
}

QTEST_MAIN(tst_ComponentWizardConclusionPage)
#include "tst_ComponentWizardConclusionPage.moc"
