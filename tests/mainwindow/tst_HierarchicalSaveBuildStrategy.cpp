/*
 * Saves small document hierarchies as new versions and checks the proposed names, the files, their
 * references and the reported errors. Usually a library is filled, DocumentTreeBuilder turns one
 * VLNV into a tree of nodes, and the strategy turns that into tree items with the original in
 * column 0 and the copy's name in column 1. A test may then rename or uncheck items before save()
 * hands the top one to a fresh strategy. Results are read back from disk or taken from the
 * library's records, and message boxes are answered by ScriptedUserDialogs.
 */
#include "HierarchyFixture.h"
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <mainwindow/DocumentTreeBuilder.h>
#include <mainwindow/HierarchicalSaveBuildStrategy.h>

#include <docmodel/designconfiguration/SystemView.h>

#include <QTreeWidgetItem>
#include <QtTest>

using namespace HierarchyFixture;

namespace
{
using Mode = HierarchicalSaveBuildStrategy::SaveMode;

// The node tree is deleted on return, so the items must carry all they need themselves. The caller
// owns the returned item, and deleting it deletes its children.
QTreeWidgetItem* itemsOf(HierarchicalSaveBuildStrategy& strategy, LibraryInterface& library, const VLNV& vlnv)
{
    DocumentTreeBuilder builder(&library);
    QScopedPointer<QObject> root(builder.createFrom(vlnv));
    return strategy.createItem(root.data());
}

// The child items below the item whose column 0 is the text, depth first.
QList<QTreeWidgetItem*> itemsNamed(QTreeWidgetItem* item, const QString& text)
{
    QList<QTreeWidgetItem*> found;
    // The item passed in counts too and comes before its children.
    if (item->text(0) == text)
    {
        found.append(item);
    }
    for (int i = 0; i < item->childCount(); ++i)
    {
        // A document below several parents is found once for each: the ALU of the CPU hierarchy
        // gives two items, one under each design item.
        found.append(itemsNamed(item->child(i), text));
    }
    return found;
}

// Saves the checked items in one batch, as the dialog does; answers the error messages.
QStringList save(HierarchyLibrary& library, QTreeWidgetItem* top, Mode mode = HierarchicalSaveBuildStrategy::CURRENT,
    const QString& path = QString())
{
    // Not the strategy that created the items: names, check marks and everything else the save
    // needs must come from the items.
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QStringList messages;
    QObject::connect(&strategy, &HierarchicalSaveBuildStrategy::errorMessage,
        [&messages](const QString& message) { messages.append(message); });
    strategy.setSaveMode(mode);
    strategy.setSavePath(path);
    // Cleared before the batch is opened, so that the records cover this save alone and its batch
    // is still counted.
    library.forgetRecords();
    library.beginSave();
    // Only the top item is passed; the strategy goes down to the children itself.
    strategy.saveItem(top);
    library.endSave();
    return messages;
}

// The folder of a document already in the library, which is where CURRENT mode puts the copy.
QString folderOf(HierarchyLibrary& library, const QString& text)
{
    return QFileInfo(library.fileOf(text)).absolutePath();
}
}

class tst_HierarchicalSaveBuildStrategy : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void itemsListEachDocumentOncePerParent();
    void nodeNameOfOtherThanFourPartsSavesNothing_data();
    void nodeNameOfOtherThanFourPartsSavesNothing();
    void nextFreeVLNVProposesTheFirstFreeVersion_data();
    void nextFreeVLNVProposesTheFirstFreeVersion();

    void savesCopiesBesideTheOriginalsChildrenFirst();
    void unusableVLNVIsNotWritten_data();
    void unusableVLNVIsNotWritten();
    void uncheckedDesignKeepsItsParentsReferences();
    void selfContainingHierarchyIsSavedOnce();
    void systemViewsFollowTheSavedDesign();
    void commonRootRefusesPartsThatAreNoFolderName_data();
    void commonRootRefusesPartsThatAreNoFolderName();
    void singleDirectoryRefusesASecondDocumentForOneFile();
    void failedFolderKeepsTheOtherCopies();
    void unreadableDocumentIsSkipped();
};

// Runs after each test and each data row. An answer left over means that an expected message box
// never appeared. The dialogs object is shared by the tests, so it is reset for the next one.
void tst_HierarchicalSaveBuildStrategy::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    ScriptedUserDialogs::current().reset();
}

void tst_HierarchicalSaveBuildStrategy::itemsListEachDocumentOncePerParent()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));

    QCOMPARE(top->text(0), QString("abc:lib:cpu:1.0"));
    // The last number of the version is counted up, as 1.0 is in the library and 1.1 is free.
    QCOMPARE(top->text(1), QString("abc:lib:cpu:1.1"));
    QCOMPARE(top->checkState(1), Qt::Checked);
    QVERIFY(top->flags() & Qt::ItemIsEditable);
    QVERIFY(!top->icon(0).isNull());

    // The design directly and through the configuration, which has no item of its own; the twice
    // instantiated ALU once; the missing document with its name kept.
    QCOMPARE(top->childCount(), 2);
    // Both ways to the design must give the same item with the same children.
    for (int i = 0; i < 2; ++i)
    {
        QTreeWidgetItem* design = top->child(i);
        QCOMPARE(design->text(0), QString("abc:lib:cpu.design:1.0"));
        QCOMPARE(design->text(1), QString("abc:lib:cpu.design:1.1"));
        QStringList children;
        for (int c = 0; c < design->childCount(); ++c)
        {
            // Joins both columns, so that one comparison covers names, proposals, order and number
            // of the children. The ghost keeps 1.0 because that name is not taken in the library.
            children.append(design->child(c)->text(0) + " -> " + design->child(c)->text(1));
        }
        QCOMPARE(children, (QStringList{"abc:lib:alu:1.0 -> abc:lib:alu:1.1", "abc:lib:timer:1.9 -> abc:lib:timer:1.10",
                               "abc:lib:ghost:1.0 -> abc:lib:ghost:1.0"}));
    }
}

void tst_HierarchicalSaveBuildStrategy::nodeNameOfOtherThanFourPartsSavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("three parts") << "abc:lib:cpu";
    QTest::newRow("five parts") << "abc:lib:cpu:1.0:x";
    // Splits into four parts like a proper name, so counting the parts is not enough to refuse it.
    QTest::newRow("an empty part") << "abc::cpu:1.0";
    QTest::newRow("empty") << "";
}

void tst_HierarchicalSaveBuildStrategy::nodeNameOfOtherThanFourPartsSavesNothing()
{
    QFETCH(QString, name);
    HierarchyLibrary library;
    library.addCpuHierarchy();
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    // A bare object will do as a node, since the item's names come from its object name.
    QObject node;
    node.setObjectName(name);
    QScopedPointer<QTreeWidgetItem> item(strategy.createItem(&node));

    QCOMPARE(item->text(0), QString("Item not found"));
    // The text of a VLNV with four empty parts. Saving such an item writes nothing and reports
    // nothing either.
    QCOMPARE(item->text(1), QString(":::"));
    QVERIFY(save(library, item.data()).isEmpty());
    QVERIFY(library.written.isEmpty());
}

// The rules for a proposal: a version ending in digits is kept if free, otherwise its last number
// is counted up to the first free one; a version without digits gets "_1", or the next free
// number.
void tst_HierarchicalSaveBuildStrategy::nextFreeVLNVProposesTheFirstFreeVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("1.0 to 1.1") << "abc:lib:cpu:1.0" << "abc:lib:cpu:1.1";
    QTest::newRow("1.0 to 1.2 past a taken 1.1") << "abc:lib:gpio:1.0" << "abc:lib:gpio:1.2";
    // The part after the dot counts as a whole number, not as a decimal fraction, so 9 is followed
    // by 10.
    QTest::newRow("1.9 to 1.10") << "abc:lib:timer:1.9" << "abc:lib:timer:1.10";
    // The leading zeros are lost in counting.
    QTest::newRow("007 to 8") << "abc:lib:pll:007" << "abc:lib:pll:8";
    QTest::newRow("draft to draft_1") << "abc:lib:uart:draft" << "abc:lib:uart:draft_1";
    // The suffix itself is counted up; it does not become draft_1_1.
    QTest::newRow("draft to draft_2 past a taken draft_1") << "abc:lib:bridge:draft" << "abc:lib:bridge:draft_2";
    QTest::newRow("absent, digits kept") << "abc:lib:absent:2.0" << "abc:lib:absent:2.0";
    // The suffix is added even though beta itself is free, unlike 2.0 above, which stays.
    QTest::newRow("absent, no digits") << "abc:lib:absent:beta" << "abc:lib:absent:beta_1";
    // Twenty nines are more than an unsigned 64-bit integer holds (18446744073709551615), so the
    // digits cannot be counted up through a built-in type.
    QTest::newRow("beyond 64 bits") << "abc:lib:big:99999999999999999999" << "abc:lib:big:100000000000000000000";
}

void tst_HierarchicalSaveBuildStrategy::nextFreeVLNVProposesTheFirstFreeVersion()
{
    QFETCH(QString, text);
    QFETCH(QString, proposed);
    FakeLibrary library;
    // Only these names are taken. uart:draft is not among them, and so follows the same rule as
    // absent:beta.
    for (const char* known : {"abc:lib:cpu:1.0", "abc:lib:gpio:1.0", "abc:lib:gpio:1.1", "abc:lib:timer:1.9",
             "abc:lib:pll:007", "abc:lib:bridge:draft", "abc:lib:bridge:draft_1", "abc:lib:big:99999999999999999999"})
    {
        library.add(vlnvOf(VLNV::COMPONENT, known));
    }
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QCOMPARE(strategy.nextFreeVLNV(text), proposed);
}

void tst_HierarchicalSaveBuildStrategy::savesCopiesBesideTheOriginalsChildrenFirst()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    // Names and contents are recorded before the save, to show afterwards that no original was
    // touched.
    const QStringList originals = HierarchyLibrary::filesBelow(library.path());
    QMap<QString, QByteArray> bytes;
    for (const QString& file : originals)
    {
        bytes.insert(file, readFile(library.path() + "/" + file));
    }

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));
    QVERIFY(save(library, top.data()).isEmpty());

    // Referenced components come before the design, and the design before the top component. The
    // configuration is written even before its design, so its new reference uses a name settled in
    // advance. The design has two items but is written once, and the missing ghost not at all.
    QCOMPARE(library.written, (QStringList{"abc:lib:cpu.designcfg:1.1", "abc:lib:alu:1.1", "abc:lib:timer:1.10",
                                  "abc:lib:cpu.design:1.1", "abc:lib:cpu:1.1"}));
    QCOMPARE(library.batchesBegun, 1);
    QVERIFY(library.errors.isEmpty());
    for (const QString& file : originals)
    {
        QCOMPARE(readFile(library.path() + "/" + file), bytes.value(file));
    }

    // Read from the file itself, so the check does not depend on what the library holds in memory.
    // The file is named after name and version: cpu.designcfg and 1.1 give cpu.designcfg.1.1.xml.
    const auto configuration = readBack<DesignConfiguration>(
        folderOf(library, "abc:lib:cpu.designcfg:1.0") + "/cpu.designcfg.1.1.xml", VLNV::DESIGNCONFIGURATION);
    QVERIFY(configuration);
    QCOMPARE(configuration->getDesignRef().toString(), QString("abc:lib:cpu.design:1.1"));

    const auto design = readBack<Design>(folderOf(library, "abc:lib:cpu.design:1.0") + "/cpu.design.1.1.xml",
        VLNV::DESIGN);
    QVERIFY(design);
    // Both ALU instances are redirected although the ALU is copied once. The ghost has no copy, so
    // its reference stays.
    QCOMPARE(instanceReferences(*design), (QStringList{"abc:lib:alu:1.1", "abc:lib:alu:1.1", "abc:lib:timer:1.10",
                                              "abc:lib:ghost:1.0"}));
    // The redirected instance keeps the value it gives the component.
    const auto aluReference = design->getComponentInstances()->first()->getComponentRef();
    QCOMPARE(aluReference->getSingleConfigurableElementValue("width"), QString("8"));

    const auto cpu = readBack<Component>(folderOf(library, "abc:lib:cpu:1.0") + "/cpu.1.1.xml", VLNV::COMPONENT);
    QVERIFY(cpu);
    QCOMPARE(cpu->getVlnv().toString(), QString("abc:lib:cpu:1.1"));
    QCOMPARE(cpu->getDesignInstantiations()->first()->getDesignReference()->toString(),
        QString("abc:lib:cpu.design:1.1"));
    const auto configurationReference =
        cpu->getDesignConfigurationInstantiations()->first()->getDesignConfigurationReference();
    QCOMPARE(configurationReference->toString(), QString("abc:lib:cpu.designcfg:1.1"));
    // As with the instance above, only the VLNV of the reference changes; the value passed along
    // with it stays.
    QCOMPARE(configurationReference->getSingleConfigurableElementValue("cfg_depth"), QString("4"));

    QVERIFY(QFileInfo::exists(folderOf(library, "abc:lib:alu:1.0") + "/alu.1.1.xml"));
    QVERIFY(QFileInfo::exists(folderOf(library, "abc:lib:timer:1.9") + "/timer.1.10.xml"));
    // The copy is not just a file: the library must know it under its new name.
    QVERIFY(library.contains(vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.1")));
}

void tst_HierarchicalSaveBuildStrategy::unusableVLNVIsNotWritten_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reference");
    // Valid but taken: nothing is written over the timer, and the parent refers to the document
    // that already has the name.
    QTest::newRow("in the library: referred to") << "abc:lib:timer:1.9" << "abc:lib:timer:1.9";
    // The name part is empty, so there is nothing to refer to and the parent keeps alu:1.0.
    QTest::newRow("invalid: the old reference kept") << "abc:lib::1.1" << "abc:lib:alu:1.0";
}

void tst_HierarchicalSaveBuildStrategy::unusableVLNVIsNotWritten()
{
    QFETCH(QString, target);
    QFETCH(QString, reference);
    HierarchyLibrary library;
    library.addCpuHierarchy();
    const QString timerFile = library.fileOf("abc:lib:timer:1.9");
    const QByteArray timerBytes = readFile(timerFile);
    const QStringList before = HierarchyLibrary::filesBelow(folderOf(library, "abc:lib:alu:1.0"));

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));
    // The ALU stands under both design items, so each occurrence is renamed; one left alone would
    // still ask for a copy as 1.1.
    for (QTreeWidgetItem* alu : itemsNamed(top.data(), "abc:lib:alu:1.0"))
    {
        alu->setText(1, target);
    }
    save(library, top.data());

    QVERIFY(!library.written.contains(VLNV(VLNV::COMPONENT, target, ":").toString()));
    // The first row aims the ALU at the timer's name, so a careless write would show up in this
    // file. The timer's own copy goes to 1.10 and leaves it alone.
    QCOMPARE(readFile(timerFile), timerBytes);
    QCOMPARE(HierarchyLibrary::filesBelow(folderOf(library, "abc:lib:alu:1.0")), before);
    const auto design = readBack<Design>(folderOf(library, "abc:lib:cpu.design:1.0") + "/cpu.design.1.1.xml",
        VLNV::DESIGN);
    QVERIFY(design);
    // The first two instances are the ALUs; the timer and the ghost behind them do not matter
    // here.
    QCOMPARE(instanceReferences(*design).mid(0, 2), (QStringList{reference, reference}));
}

void tst_HierarchicalSaveBuildStrategy::uncheckedDesignKeepsItsParentsReferences()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));
    // The design is listed directly and through the configuration, and both items must be
    // unchecked for it to count as left out.
    for (int i = 0; i < top->childCount(); ++i)
    {
        top->child(i)->setCheckState(1, Qt::Unchecked);
    }
    save(library, top.data());

    // The ALU and the timer are not written either, though their own check marks were not touched:
    // an unchecked item ends the way down.
    QCOMPARE(library.written, QStringList{"abc:lib:cpu:1.1"});
    const auto cpu = readBack<Component>(folderOf(library, "abc:lib:cpu:1.0") + "/cpu.1.1.xml", VLNV::COMPONENT);
    QVERIFY(cpu);
    QCOMPARE(cpu->getDesignInstantiations()->first()->getDesignReference()->toString(),
        QString("abc:lib:cpu.design:1.0"));
    // The configuration has no item of its own and goes with the design, so it is not copied and
    // the old reference stays.
    QCOMPARE(cpu->getDesignConfigurationInstantiations()->first()->getDesignConfigurationReference()->toString(),
        QString("abc:lib:cpu.designcfg:1.0"));
}

void tst_HierarchicalSaveBuildStrategy::selfContainingHierarchyIsSavedOnce()
{
    HierarchyLibrary library;
    library.add(hierarchicalComponent("abc:lib:loop:1.0", "abc:lib:loop.design:1.0", QString()));
    // The design instantiates the very component that contains it. Building the items and saving
    // them must both come to an end.
    library.add(design("abc:lib:loop.design:1.0", {{"inner", "abc:lib:loop:1.0"}}));
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:loop:1.0")));
    save(library, top.data());

    // The design is written first, yet already refers to loop:1.1, which does not exist at that
    // moment. Both copies end up pointing at each other, not at the originals.
    QCOMPARE(library.written, (QStringList{"abc:lib:loop.design:1.1", "abc:lib:loop:1.1"}));
    const auto design = readBack<Design>(folderOf(library, "abc:lib:loop.design:1.0") + "/loop.design.1.1.xml",
        VLNV::DESIGN);
    QVERIFY(design);
    QCOMPARE(instanceReferences(*design), QStringList{"abc:lib:loop:1.1"});
    const auto loop = readBack<Component>(folderOf(library, "abc:lib:loop:1.0") + "/loop.1.1.xml", VLNV::COMPONENT);
    QVERIFY(loop);
    QCOMPARE(loop->getDesignInstantiations()->first()->getDesignReference()->toString(),
        QString("abc:lib:loop.design:1.1"));
}

void tst_HierarchicalSaveBuildStrategy::systemViewsFollowTheSavedDesign()
{
    HierarchyLibrary library;
    QSharedPointer<Component> platform =
        hierarchicalComponent("abc:lib:sys:1.0", "abc:lib:sys.design:1.0", QString());
    // One view refers to the design itself, the other reaches the same design through a
    // configuration; both must lead to the copy.
    auto direct = QSharedPointer<SystemView>::create("direct");
    direct->setHierarchyRef(vlnvOf(VLNV::DESIGN, "abc:lib:sys.design:1.0"));
    auto configured = QSharedPointer<SystemView>::create("configured");
    configured->setHierarchyRef(vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:lib:sys.sysdesigncfg:1.0"));
    platform->setSystemViews({direct, configured});
    library.add(platform);
    library.add(design("abc:lib:sys.design:1.0", {}));
    library.add(configuration("abc:lib:sys.sysdesigncfg:1.0", "abc:lib:sys.design:1.0"));

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:sys:1.0")));
    save(library, top.data());

    const auto saved = readBack<Component>(folderOf(library, "abc:lib:sys:1.0") + "/sys.1.1.xml", VLNV::COMPONENT);
    QVERIFY(saved);
    QStringList references;
    for (const QSharedPointer<SystemView>& view : saved->getSystemViews())
    {
        references.append(view->name() + "=" + view->getHierarchyRef().toString());
    }
    // The copied configuration is called sys.designcfg, not sys.sysdesigncfg like its original,
    // and the view has to follow that new name.
    QCOMPARE(references, (QStringList{"direct=abc:lib:sys.design:1.1", "configured=abc:lib:sys.designcfg:1.1"}));
    // The folder is still that of the original configuration; only the file name follows the new
    // VLNV.
    const auto copy = readBack<DesignConfiguration>(
        folderOf(library, "abc:lib:sys.sysdesigncfg:1.0") + "/sys.designcfg.1.1.xml", VLNV::DESIGNCONFIGURATION);
    QVERIFY(copy);
    QCOMPARE(copy->getDesignRef().toString(), QString("abc:lib:sys.design:1.1"));
}

// COMMON_ROOT makes a folder of each VLNV part: abc:lib:alu:1.1 goes to abc/lib/alu/1.1 below the
// root. A part that changes this layout must be refused.
void tst_HierarchicalSaveBuildStrategy::commonRootRefusesPartsThatAreNoFolderName_data()
{
    QTest::addColumn<QString>("target");
    // Would climb two levels, from one/R back to the base folder, and leave the root.
    QTest::newRow("parent folders") << "..:..:cpu:1.1";
    // Would drop a level: abc/./cpu/1.1 is the same folder as abc/cpu/1.1.
    QTest::newRow("current folder") << "abc:.:cpu:1.1";
    // Would add a level, with x as a folder below lib.
    QTest::newRow("slash") << "abc:lib/x:cpu:1.1";
    // A separator on Windows, as the slash is everywhere.
    QTest::newRow("backslash") << "abc:lib\\x:cpu:1.1";
    QTest::newRow("empty") << "abc::cpu:1.1";
}

void tst_HierarchicalSaveBuildStrategy::commonRootRefusesPartsThatAreNoFolderName()
{
    QFETCH(QString, target);
    HierarchyLibrary library;
    library.addCpuHierarchy();
    QTemporaryDir base;
    // Two levels below the temporary folder, so that a copy that climbs out by "../.." still lands
    // where the check below finds it.
    const QString root = base.path() + "/one/R";

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));
    top->setText(1, target);
    const QStringList messages = save(library, top.data(), HierarchicalSaveBuildStrategy::COMMON_ROOT, root);

    // Needed besides the check of the paths: a copy at abc/lib/x/cpu, from the slash row, would
    // pass that one.
    QVERIFY(!library.written.contains(VLNV(VLNV::COMPONENT, target, ":").toString()));
    for (const QString& file : HierarchyLibrary::filesBelow(base.path()))
    {
        QVERIFY2(file.startsWith("one/R/abc/lib/"), qPrintable(file));
    }
    // Only the top item is refused; its children are still saved.
    QVERIFY(QFileInfo::exists(root + "/abc/lib/alu/1.1/alu.1.1.xml"));
    // The row with the empty part is no valid VLNV and is left out of this check; the others must
    // give exactly one message, naming the root.
    if (VLNV(VLNV::COMPONENT, target, ":").isValid())
    {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(root), qPrintable(messages.first()));
    }
}

void tst_HierarchicalSaveBuildStrategy::singleDirectoryRefusesASecondDocumentForOneFile()
{
    HierarchyLibrary library;
    // The two components differ only in the vendor. SINGLE_DIRECTORY names files by name and
    // version alone, so both copies would be same.1.1.xml.
    library.add(design("abc:lib:pair.design:1.0", {{"first", "v1:lib:same:1.0"}, {"second", "v2:lib:same:1.0"}}));
    library.add(component("v1:lib:same:1.0"));
    library.add(component("v2:lib:same:1.0"));
    QTemporaryDir target;

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::DESIGN, "abc:lib:pair.design:1.0")));
    save(library, top.data(), HierarchicalSaveBuildStrategy::SINGLE_DIRECTORY, target.path());

    QCOMPARE(HierarchyLibrary::filesBelow(target.path()), (QStringList{"pair.design.1.1.xml", "same.1.1.xml"}));
    const auto kept = readBack<Component>(target.path() + "/same.1.1.xml", VLNV::COMPONENT);
    QVERIFY(kept);
    // The first one saved keeps the file; the second must not replace it.
    QCOMPARE(kept->getVlnv().getVendor(), QString("v1"));
    // This refusal is found in the library's errors, not among the messages that save() returns.
    QCOMPARE(library.errors.size(), 1);
    QVERIFY2(library.errors.first().contains("same.1.1.xml"), qPrintable(library.errors.first()));
}

void tst_HierarchicalSaveBuildStrategy::failedFolderKeepsTheOtherCopies()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    QTemporaryDir target;
    // A plain file where the timer's folder must go.
    QDir().mkpath(target.path() + "/abc/lib");
    // No folder can be made at or below the path of a plain file.
    QFile blocker(target.path() + "/abc/lib/timer");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Has to be scripted before the save, which shows the message box while it runs; cleanup()
    // checks that the answer was used.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);

    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QScopedPointer<QTreeWidgetItem> top(itemsOf(strategy, library, vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));
    save(library, top.data(), HierarchicalSaveBuildStrategy::COMMON_ROOT, target.path());

    const auto& requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    // Mended: the message gave no reason.
    QCOMPARE(requests.first().message.text,
        "Could not create directory \"" + target.path() + "/abc/lib/timer/1.10\". Not a directory.");
    // The list includes the blocking file itself. The timer has no copy, but the design and the
    // CPU above it are still written.
    QCOMPARE(HierarchyLibrary::filesBelow(target.path()),
        (QStringList{"abc/lib/alu/1.1/alu.1.1.xml", "abc/lib/cpu.design/1.1/cpu.design.1.1.xml",
            "abc/lib/cpu.designcfg/1.1/cpu.designcfg.1.1.xml", "abc/lib/cpu/1.1/cpu.1.1.xml", "abc/lib/timer"}));
}

void tst_HierarchicalSaveBuildStrategy::unreadableDocumentIsSkipped()
{
    // Listed with its type, but without a model to copy.
    FakeLibrary library;
    library.add(vlnvOf(VLNV::COMPONENT, "abc:lib:alu:1.0"));
    HierarchicalSaveBuildStrategy strategy(nullptr, &library);
    QObject node;
    node.setObjectName("abc:lib:alu:1.0");
    QScopedPointer<QTreeWidgetItem> item(strategy.createItem(&node));
    // Set up before the save, since a spy records only what is emitted after its creation. The
    // item is saved by this same strategy, not through save(), so that the spy sees its signals.
    QSignalSpy saved(&strategy, &HierarchicalSaveBuildStrategy::itemSaved);

    strategy.saveItem(item.data());

    // Neither a signal nor a library entry: the document is passed over without a half-made copy.
    QCOMPARE(saved.count(), 0);
    QVERIFY(!library.contains(vlnvOf(VLNV::COMPONENT, "abc:lib:alu:1.1")));
}

QTEST_MAIN(tst_HierarchicalSaveBuildStrategy)

#include "tst_HierarchicalSaveBuildStrategy.moc"
