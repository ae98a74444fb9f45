/*
 * Opens small hand-built components in the component editor and checks the "Address spaces" branch
 * of its tree: the summary, the spaces below it and the blocks of their local memory maps. Each
 * test starts with open(), inherited from the tab test base, and then compares the tree with
 * edited_, the component being edited. Changes go in through table models, page widgets or
 * hand-sent signals, and the tests look for their effect on rows, address unit bits, drawings,
 * usage counts and the saved file. Rows are found by their path of names, so the names given in
 * the two builder functions are part of what the tests rely on.
 */
#include "../memoryMaps/MemoryFixture.h"
#include "../memoryMaps/PageProbe.h"
#include "../ComponentTabTest.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/ComponentEditorGroupSlot.h>
#include <componenteditor/addressSpaces/AddressSpaceEditor.h>
#include <componenteditor/addressSpaces/AddressSpaceVisualizer.h>
#include <componenteditor/addressSpaces/AddressSpacesEditor.h>
#include <componenteditor/addressSpaces/AddressSpacesModel.h>
#include <componenteditor/addressSpaces/ComponentEditorAddrSpaceItem.h>
#include <componenteditor/addressSpaces/ComponentEditorAddrSpacesItem.h>
#include <componenteditor/addressSpaces/LocalMemoryMapEditor.h>
#include <componenteditor/memoryMaps/ComponentEditorAddrBlockItem.h>
#include <componenteditor/memoryMaps/LocalMemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <componenteditor/memoryMaps/MemoryMapScene.h>
#include <componenteditor/memoryMaps/MemoryMapsVisualizer.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>

#include "support/SchemaCheck.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// "cpu" (AUB WORD, 16) has a local map of the blocks "regs" and "mem" around a bank; "dsp" (AUB 8)
// one of "dblk"; "io" has no local map; "bad" has the AUB "x" and the block "bb"; "empty" a
// named local map without blocks.
QSharedPointer<Component> spacesComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "soc", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto word = QSharedPointer<Parameter>::create();
    word->setName("WORD");
    word->setValueId("uuid_word");
    word->setValue("16");
    // Nothing in this function counts uses, so the one use of WORD, the AUB of "cpu", is counted
    // by hand. Tests compare the count with 1; a second use added here would need a second
    // increase.
    word->increaseUsageCount();
    component->getParameters()->append(word);

    // The space is appended before it is returned, so a caller can still change it in place, as
    // the line for "empty" does. An empty block list leaves the space with no local map object at
    // all, which is a different case from a map without blocks.
    const auto space = [&component](const QString& name, const QString& aub, const QStringList& blocks) {
        auto added = QSharedPointer<AddressSpace>::create(name, "'h10000", "32");
        added->setAddressUnitBits(aub);
        if (!blocks.isEmpty())
        {
            auto local = QSharedPointer<MemoryMapBase>::create(name + "_local");
            for (const QString& block : blocks)
            {
                // The name alone picks the kind: "bank" becomes an OtherMemoryBlock. It still
                // takes a place in the block list, so from there on list positions and tree rows
                // differ: "mem" is block 2 but row 1.
                if (block == "bank")
                {
                    local->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock(block)));
                }
                else
                {
                    // The base address comes from the list size before the append, and each block
                    // is 'h100 long, so blocks never overlap. For "cpu", "regs" gets 'h0, the bank
                    // fills place 1 without an address, and "mem" gets 2 * 0x100, written as
                    // 'h200.
                    local->getMemoryBlocks()->append(
                        makeBlock(block, QString("'h%1").arg(local->getMemoryBlocks()->size() * 0x100, 0, 16),
                            "'h100"));
                }
            }
            added->setLocalMemoryMap(local);
        }
        component->getAddressSpaces()->append(added);
        return added;
    };
    space("cpu", "uuid_word", {"regs", "bank", "mem"});
    space("dsp", "8", {"dblk"});
    space("io", "8", {});
    // "x" is neither a number nor the id of a parameter here. The tests expect the space to be
    // invalid and its block to be given 0 bits.
    space("bad", "x", {"bb"});
    space("empty", "8", {})->setLocalMemoryMap(QSharedPointer<MemoryMapBase>::create("nothing"));
    return component;
}

// "cpu", without address unit bits, has a local map whose block "mem" is SIZE long; SIZE is used
// there only.
QSharedPointer<Component> localMapComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "dma", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto size = QSharedPointer<Parameter>::create();
    size->setName("SIZE");
    size->setValueId("uuid_size");
    size->setValue("'h100");
    // Stands for the range of "mem", the only use. Unticking the local map is expected to bring
    // the count to 0 and ticking it again to bring it back to 1, so the start value must be
    // exactly 1.
    size->increaseUsageCount();
    component->getParameters()->append(size);
    // The unit bits are left unset on purpose of the check on blockBits(), which expects 8 for the
    // block of such a space.
    auto cpu = QSharedPointer<AddressSpace>::create("cpu", "'h10000", "32");
    auto local = QSharedPointer<MemoryMapBase>::create("cpu_local");
    local->getMemoryBlocks()->append(makeBlock("mem", "'h0", "uuid_size"));
    cpu->setLocalMemoryMap(local);
    component->getAddressSpaces()->append(cpu);
    return component;
}

// The attributes of the parameter elements of a saved file, "name=value" joined by blanks.
QString savedParameterAttributes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        // A word instead of an empty text: a file without parameter attributes also gives an empty
        // text, and a failed comparison would not show which of the two had happened.
        return QStringLiteral("unreadable");
    }
    QDomDocument document;
    document.setContent(&file);
    QStringList texts;
    // The document is parsed without namespace processing, so elements are matched by the tag as
    // written, prefix included.
    const QDomNodeList parameters = document.elementsByTagName("ipxact:parameter");
    for (int i = 0; i < parameters.count(); ++i)
    {
        const QDomNamedNodeMap attributes = parameters.at(i).attributes();
        for (int j = 0; j < attributes.count(); ++j)
        {
            texts << attributes.item(j).nodeName() + "=" + attributes.item(j).nodeValue();
        }
    }
    // QDomNamedNodeMap promises no order, so the texts are sorted to make the result comparable:
    // "corvena:usageCount=1" comes before "parameterId=uuid_size". Sorting also mixes the
    // attributes of different parameters, so the result is clearest for a component with a single
    // one.
    texts.sort();
    return texts.join(' ');
}
}

// Qt Test runs all the slots on one object, so init() and cleanup() start and end the inherited
// tab state around each test and each data row. QObject has to stay the first base class, as moc
// requires.
class tst_ComponentEditorAddrSpacesItem : public QObject, private ComponentTabTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void branchRowsTextsAndPanes();
    void summaryIsBoldOnlyWithSpaces();
    void addressUnitBitsRoads_data();
    void addressUnitBitsRoads();
    void firstLocalBlockBringsTheLocalDrawing();
    void localMapRectangleSelectsNothing();
    void rowsFollowTheSummary();
    void savedSpacesReadBackTheSame();
    void untickedLocalMapTakesItsRowsAndReferences();

private:
    // Gives the whole branch as one text: rows in tree order, joined by commas, with the rows
    // below a space in parentheses, as in "dsp(dblk),io". One comparison thus covers names, order
    // and nesting.
    QString branchText() const { return treeText(model_, rowAt({"Address spaces"})); }
    QList<int> blockBits(const QString& space) const;
};

void tst_ComponentEditorAddrSpacesItem::init()
{
    startTest();
}

void tst_ComponentEditorAddrSpacesItem::cleanup()
{
    endTest();
}

QList<int> tst_ComponentEditorAddrSpacesItem::blockBits(const QString& space) const
{
    QList<int> bits;
    // The item is looked up by name on each call, so the helper also works after a space was
    // removed and pasted back at another row.
    auto* spaceItem = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", space});
    for (int row = 0; row < spaceItem->childCount(); ++row)
    {
        // The cast is unchecked. It relies on each row below a space being an address block, which
        // holds for "cpu" because its bank has no row.
        bits << spaceItem->child(row).staticCast<ComponentEditorAddrBlockItem>()->addressUnitBits();
    }
    return bits;
}

void tst_ComponentEditorAddrSpacesItem::branchRowsTextsAndPanes()
{
    open(spacesComponent());
    // Other memory block kinds get no row.
    QCOMPARE(branchText(), QStringLiteral("cpu(regs,mem),dsp(dblk),io,bad(bb),empty"));
    const QModelIndex spaces = rowAt({"Address spaces"});
    QCOMPARE(spaces.data(Qt::ToolTipRole).toString(),
        QStringLiteral("Contains the address spaces specified for the component"));
    QCOMPARE(rowAt({"Address spaces", "cpu"}).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Address space defines a logical address space seen by a master bus interface"));

    auto* summary = itemAt<ComponentEditorAddrSpacesItem>({"Address spaces"});
    QVERIFY(!summary->visualizer());
    QVERIFY(qobject_cast<AddressSpacesEditor*>(summary->editor()));
    auto* cpu = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "cpu"});
    auto* dsp = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "dsp"});
    QVERIFY(qobject_cast<AddressSpaceVisualizer*>(cpu->visualizer()));
    QVERIFY(qobject_cast<AddressSpaceEditor*>(cpu->editor()));
    // A block shows its space's local map alone.
    ItemVisualizer* cpuBlocks = itemAt<ComponentEditorItem>({"Address spaces", "cpu", "mem"})->visualizer();
    QCOMPARE(cpuBlocks, cpu->localMemoryMapVisualizer());
    // Rules out two mix-ups: one local map view shared between the spaces, and a block that shows
    // the view of the space itself.
    QVERIFY(cpuBlocks != dsp->localMemoryMapVisualizer() && cpuBlocks != cpu->visualizer());
    QVERIFY(dynamic_cast<LocalMemoryMapGraphItem*>(cpu->getGraphicsItem()));

    // No local map, no drawing of one; an update of it is no failure.
    auto* io = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "io"});
    QVERIFY(!io->getGraphicsItem());
    io->updateGraphics();
    // No check follows these two calls. The test only needs them to return normally when there is
    // no drawing to work on.
    io->removeGraphicsItem();
    QVERIFY(!itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "bad"})->isValid());
}

void tst_ComponentEditorAddrSpacesItem::summaryIsBoldOnlyWithSpaces()
{
    auto component = spacesComponent();
    open(component);
    QVERIFY(rowAt({"Address spaces"}).data(Qt::FontRole).value<QFont>().bold());
    // The list is emptied directly, which sends the tree no signal. The second check therefore
    // passes only if the font is worked out from the list at each query.
    edited_->getAddressSpaces()->clear();
    QVERIFY(!rowAt({"Address spaces"}).data(Qt::FontRole).value<QFont>().bold());
}

void tst_ComponentEditorAddrSpacesItem::addressUnitBitsRoads_data()
{
    QTest::addColumn<QString>("road");
    // Both rows change the AUB of "dsp" from 8 to 32, one in the summary's table and one on the
    // space's own page. The checks after the edit are the same for both.
    QTest::newRow("summary table") << "summary";
    QTest::newRow("space page") << "page";
}

void tst_ComponentEditorAddrSpacesItem::addressUnitBitsRoads()
{
    QFETCH(QString, road);
    open(spacesComponent());
    // Two values for three blocks, as the bank has no row. The id "uuid_word" has been evaluated
    // to 16 for each of them.
    QCOMPARE(blockBits("cpu"), QList<int>({16, 16}));
    QCOMPARE(blockBits("dsp"), QList<int>({8}));
    QCOMPARE(blockBits("bad"), QList<int>({0}));

    auto* dspPage = itemAt<ComponentEditorItem>({"Address spaces", "dsp"})->editor();
    // The spy has to exist before the edit to catch the signal. It listens on the page of "dsp" on
    // both roads, so an edit in the summary must reach that page as well.
    QSignalSpy toLocalMap(dspPage->findChild<LocalMemoryMapEditor*>(), &LocalMemoryMapEditor::assignNewAddressUnitBits);
    if (road == "summary")
    {
        auto* page = itemAt<ComponentEditorItem>({"Address spaces"})->editor();
        auto* table = page->findChild<AddressSpacesModel*>();
        // Row 1 is "dsp": the table lists the spaces in the order in which the component holds
        // them.
        QVERIFY(table->setData(table->index(1, AddressSpacesModel::ADDRESS_UNIT_BITS), "32"));
        // A row past the last space reaches nothing.
        emit static_cast<AddressSpacesEditor*>(page)->aubChangedOnRow(9);
    }
    else
    {
        QLineEdit* line = formField<QLineEdit>(dspPage, "Addressable unit bits (AUB):");
        line->setText("32");
        // QLineEdit::setText() does not send editingFinished, which otherwise comes with Return or
        // the loss of focus, so the test sends it by hand.
        emit line->editingFinished();
    }
    QCOMPARE(blockBits("dsp"), QList<int>({32}));
    QCOMPARE(blockBits("cpu"), QList<int>({16, 16}));
    QVERIFY(!toLocalMap.isEmpty());
    // Only the last signal is compared, so an edit may send it more than once as long as the final
    // value is right.
    QCOMPARE(toLocalMap.last().first().toString(), QStringLiteral("32"));
}

void tst_ComponentEditorAddrSpacesItem::firstLocalBlockBringsTheLocalDrawing()
{
    open(spacesComponent());
    auto* io = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "io"});
    ItemEditor* page = io->editor();
    auto* local = page->findChild<LocalMemoryMapEditor*>();
    // Ticking the box gives "io", the space at index 2, a local map. The block table can only add
    // to the space's map once there is one.
    local->setChecked(true);
    QVERIFY(edited_->getAddressSpaces()->at(2)->hasLocalMemoryMap());
    auto* blocks = local->findChild<MemoryMapModel*>();
    blocks->onAddItem(QModelIndex());
    QCOMPARE(io->childCount(), 1);
    QVERIFY(io->getGraphicsItem());
    QVERIFY(io->child(0)->getGraphicsItem());
    // A graphics item moves with its parent and is deleted by it. A block drawn outside the map's
    // item would be left behind by either.
    QCOMPARE(io->child(0)->getGraphicsItem()->parentItem(), io->getGraphicsItem());
    QCOMPARE(io->child(0)->visualizer(), io->localMemoryMapVisualizer());
    blocks->onRemoveItem(blocks->index(0, 0));
    QCOMPARE(io->childCount(), 0);
}

void tst_ComponentEditorAddrSpacesItem::localMapRectangleSelectsNothing()
{
    open(spacesComponent());
    auto* cpu = itemAt<ComponentEditorAddrSpaceItem>({"Address spaces", "cpu"});
    auto* mapDrawing = dynamic_cast<MemoryVisualizationItem*>(cpu->getGraphicsItem());
    // Row 1 below "cpu" is "mem", although it is the third block of the map.
    auto* blockDrawing = dynamic_cast<MemoryVisualizationItem*>(cpu->child(1)->getGraphicsItem());
    QVERIFY(mapDrawing && blockDrawing);
    QSignalSpy spaceSelected(cpu, &ComponentEditorItem::selectItem);
    QSignalSpy blockSelected(cpu->child(1).data(), &ComponentEditorItem::selectItem);
    // The signal is sent by hand in place of a mouse click. The block's signal below, which does
    // arrive, shows that the zero here comes from the map's drawing and not from a spy that hears
    // nothing.
    emit mapDrawing->selectEditor();
    QCOMPARE(spaceSelected.count(), 0);
    emit blockDrawing->selectEditor();
    QCOMPARE(blockSelected.count(), 1);
}

void tst_ComponentEditorAddrSpacesItem::rowsFollowTheSummary()
{
    open(spacesComponent());
    auto* table = itemAt<ComponentEditorItem>({"Address spaces"})->editor()->findChild<AddressSpacesModel*>();
    // Its local map is drawn: the drawing goes with the row.
    table->onCopyRows({table->index(0, 0)});
    // The copy has to be taken first, because the paste below brings "cpu" back from it. The
    // pasted space lands at the end of the list, not at its old row 0.
    table->onRemoveItem(table->index(0, 0));
    QCOMPARE(branchText(), QStringLiteral("dsp(dblk),io,bad(bb),empty"));
    QCOMPARE(edited_->getParameters()->first()->getUsageCount(), 1);
    table->onPasteRows();
    QCOMPARE(branchText(), QStringLiteral("dsp(dblk),io,bad(bb),empty,cpu(regs,mem)"));
    QCOMPARE(blockBits("cpu"), QList<int>({16, 16}));
    // The new space takes the given row 1 and pushes "io" down to row 2. It has no name yet, which
    // the tree shows as "unnamed".
    table->onAddItem(table->index(1, 0));
    QCOMPARE(branchText(), QStringLiteral("dsp(dblk),unnamed,io,bad(bb),empty,cpu(regs,mem)"));
}

void tst_ComponentEditorAddrSpacesItem::savedSpacesReadBackTheSame()
{
    ComponentEditor* editor = open(spacesComponent());
    // Opening every page writes nothing into the spaces.
    for (const QString& space : {"cpu", "dsp", "io", "bad", "empty"})
    {
        editor->openItem({"Address spaces", space});
    }
    QVERIFY(edited_->getAddressSpaces()->at(4)->hasLocalMemoryMap());
    QVERIFY(editor->save());

    // The file is parsed again by a reader of its own, so the comparison is with what is on disk
    // and not with an object the library may still hold.
    QFile file(library_->handler()->getPath(edited_->getVlnv()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QSharedPointer<Component> reread = ComponentReader().createComponentFrom(document);
    QVERIFY(reread);
    // Equal name lists also mean equal length and order, which the loop needs: it uses the same
    // index for both lists.
    QCOMPARE(reread->getAddressSpaceNames(), edited_->getAddressSpaceNames());
    for (int i = 0; i < reread->getAddressSpaces()->size(); ++i)
    {
        const QSharedPointer<AddressSpace> saved = reread->getAddressSpaces()->at(i);
        const QSharedPointer<AddressSpace> shown = edited_->getAddressSpaces()->at(i);
        QCOMPARE(saved->getAddressUnitBits(), shown->getAddressUnitBits());
        QCOMPARE(saved->hasLocalMemoryMap(), shown->hasLocalMemoryMap());
        if (saved->hasLocalMemoryMap())
        {
            QCOMPARE(saved->getLocalMemoryMap()->name(), shown->getLocalMemoryMap()->name());
            // The sizes count blocks of all kinds. For "cpu" that is 3, so the bank must survive
            // saving although the tree never shows it.
            QCOMPARE(saved->getLocalMemoryMap()->getMemoryBlocks()->size(),
                shown->getLocalMemoryMap()->getMemoryBlocks()->size());
        }
    }
    // The loop would also be content if both sides had lost the map of "empty", so its presence is
    // checked on its own.
    QVERIFY(reread->getAddressSpaces()->at(4)->hasLocalMemoryMap());
    QCOMPARE(reread->getParameters()->first()->getUsageCount(), 1);
}

void tst_ComponentEditorAddrSpacesItem::untickedLocalMapTakesItsRowsAndReferences()
{
    ComponentEditor* editor = open(localMapComponent());
    QCOMPARE(blockBits("cpu"), QList<int>({8}));
    editor->openItem({"Address spaces", "cpu"});
    // The page is taken from the slot that displays it after openItem(), so the key presses below
    // go to the widget a user would see.
    auto* page = qobject_cast<AddressSpaceEditor*>(editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget());
    QVERIFY(page);
    auto* local = page->findChild<LocalMemoryMapEditor*>();
    QVERIFY(local->isChecked());
    const QString path = library_->handler()->getPath(edited_->getVlnv());

    // The space key on the box's title toggles it as a click on its check box does.
    QTest::keyClick(local, Qt::Key_Space);
    QVERIFY(!edited_->getAddressSpaces()->first()->hasLocalMemoryMap());
    QCOMPARE(branchText(), QStringLiteral("cpu"));
    // SIZE was used by the block of the removed map only, so its count falls from 1 to 0 and the
    // usage count attribute is absent from the saved file.
    QCOMPARE(edited_->getParameters()->first()->getUsageCount(), 0);
    QVERIFY(editor->save());
    QCOMPARE(savedParameterAttributes(path), QStringLiteral("parameterId=uuid_size"));

    QTest::keyClick(local, Qt::Key_Space);
    QVERIFY(edited_->getAddressSpaces()->first()->hasLocalMemoryMap());
    // The second key press brings back the earlier map with its block "mem", not an empty one, and
    // the reference to SIZE is counted again.
    QCOMPARE(branchText(), QStringLiteral("cpu(mem)"));
    QCOMPARE(blockBits("cpu"), QList<int>({8}));
    QCOMPARE(edited_->getParameters()->first()->getUsageCount(), 1);
    QVERIFY(editor->save());
    QCOMPARE(savedParameterAttributes(path), QStringLiteral("corvena:usageCount=1 parameterId=uuid_size"));

    // The saved component passes the schema.
    SKIP_WITHOUT_SCHEMA();
    // What is checked here is the second save, with the map restored. The schema check comes last
    // so that the checks above do not depend on a schema being there.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString report;
    QVERIFY2(SchemaCheck::validate(file.readAll(), &report), qPrintable(report));
}

QTEST_MAIN(tst_ComponentEditorAddrSpacesItem)
#include "tst_ComponentEditorAddrSpacesItem.moc"
