/*
 * Opens components in the component editor and checks that the memory maps branch of the tree, its
 * pages, its drawings and the saved document stay in step. A test builds a component in memory,
 * passes it to open() and then works through the page models and signals, reading the results from
 * the tree model and from edited_. Rows are found by the texts they show, so a path holds only
 * while those names do. After structural edits branchText(), taken from the tree, is compared with
 * elementText(), taken from the component. Answers to message boxes must be scripted before the
 * step that asks.
 */
#include "MemoryFixture.h"
#include "PageProbe.h"
#include "../ComponentTabTest.h"
#include "support/ResidentMemory.h"

#include <componenteditor/ComponentEditor.h>
#include <common/EditableTableView.h>
#include <componenteditor/ComponentEditorGroupSlot.h>
#include <componenteditor/memoryMaps/AddressBlockGraphItem.h>
#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/CachedValidity.h>
#include <componenteditor/memoryMaps/ComponentEditorAddrBlockItem.h>
#include <componenteditor/memoryMaps/ComponentEditorFieldItem.h>
#include <componenteditor/memoryMaps/ComponentEditorMemMapsItem.h>
#include <componenteditor/memoryMaps/ComponentEditorRegisterItem.h>
#include <componenteditor/memoryMaps/FieldGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <componenteditor/memoryMaps/MemoryMapView.h>
#include <componenteditor/memoryMaps/MemoryMapsModel.h>
#include <componenteditor/memoryMaps/MemoryMapsVisualizer.h>
#include <componenteditor/memoryMaps/MemoryRemapItem.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>
#include <componenteditor/memoryMaps/RegisterTableModel.h>
#include <componenteditor/memoryMaps/SingleFieldEditor.h>
#include <componenteditor/memoryMaps/SingleMemoryMapEditor.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/RegisterFile.h>
#include <docmodel/component/RemapState.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <expressions/editors/ExpressionEditor.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTreeView>
#include <QtTest>

namespace
{
// Holds both the answers to give and the requests made. A test sets the answer first, triggers the
// message, then reads requests().
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

// Expressions refer to the id and not to the name: with W at 32, the width uuid_w-30 comes to 2.
QSharedPointer<Parameter> parameter(const QString& id, const QString& name, const QString& value)
{
    auto added = QSharedPointer<Parameter>::create();
    added->setName(name);
    added->setValueId(id);
    added->setValue(value);
    return added;
}

// "map" (AUB 8) holds the block "regs" with ctrl, a register file and stat, a bank-like block and
// the block "mem"; its remaps r1 and r2 hold a block each. "second" has AUB "x".
QSharedPointer<Component> memoryComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "mem", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    // Each is used once below: W by f1's width, D by ctrl's dimension.
    for (auto used : {parameter("uuid_w", "W", "32"), parameter("uuid_d", "D", "4")})
    {
        // The elements are put together without an editor that would count their references, so
        // the counts are set by hand. They have to match the expressions below.
        used->increaseUsageCount();
        component->getParameters()->append(used);
    }
    component->getRemapStates()->append(QSharedPointer<RemapState>::create("low"));

    auto map = QSharedPointer<MemoryMap>::create("map");
    map->setAddressUnitBits("8");
    auto regs = makeBlock("regs", "0", "0x100", "32");
    regs->setUsage(General::REGISTER);
    auto ctrl = makeRegister("ctrl", "0", "32", "uuid_d");
    // f0 takes bit 0 and f1, 32 - 30 = 2 bits wide, takes bits 1 and 2. The dimension uuid_d makes
    // ctrl an array of four elements, at 0, 4, 8 and 12.
    ctrl->getFields()->append({makeField("f0", "0", "1"), makeField("f1", "1", "uuid_w-30")});
    auto stat = makeRegister("stat", "8", "32");
    stat->getFields()->append(makeField("s0", "0", "8"));
    regs->getRegisterData()->append({ctrl, QSharedPointer<RegisterFile>::create("file"), stat});
    auto mem = makeBlock("mem", "0x100", "0x100", "32");
    mem->setUsage(General::MEMORY);
    map->getMemoryBlocks()->append(
        {regs, QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock("bank")), mem});
    // Both remaps name the remap state added above. Their blocks get distinct names, r1blk and
    // r2blk, so that a text of the branch shows which remap a block belongs to.
    for (const char* name : {"r1", "r2"})
    {
        auto remap = QSharedPointer<MemoryRemap>::create(name, "low");
        remap->getMemoryBlocks()->append(makeBlock(QString(name) + "blk", "0", "0x10", "32"));
        map->getMemoryRemaps()->append(remap);
    }
    auto second = QSharedPointer<MemoryMap>::create("second");
    // Not a number on purpose: the block below must then report 0 address unit bits.
    second->setAddressUnitBits("x");
    second->getMemoryBlocks()->append(makeBlock("b2", "0", "0x10", "32"));
    component->getMemoryMaps()->append({map, second});
    return component;
}

// The tree shows an element without a name as "unnamed".
QString shown(const QString& name)
{
    // Elements added through a page can come without a name, so the expected text has to follow
    // the tree in this.
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

// The same text made from the component's memory maps: what the tree must show.
// "bytes" has no address unit bits; its block "regs" holds nine 32-bit registers r0 to r8 at
// 'h0, 'h4 and on, each with one field over all its bits.
QSharedPointer<Component> byteMapComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "uart", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto regs = makeBlock("regs", "'h0", "'h1000", "32");
    regs->setUsage(General::REGISTER);
    for (int i = 0; i < 9; ++i)
    {
        // The offset is written in hexadecimal: i = 3 gives 'hc and i = 8 gives 'h20.
        auto reg = makeRegister(QString("r%1").arg(i), QString("'h%1").arg(4 * i, 0, 16));
        reg->getFields()->append(makeField("f", "0", "32"));
        regs->getRegisterData()->append(reg);
    }
    auto map = QSharedPointer<MemoryMap>::create("bytes");
    map->getMemoryBlocks()->append(regs);
    component->getMemoryMaps()->append(map);
    return component;
}

// Walks maps, contents, blocks, registers and fields and writes each as its name, with its
// children in parentheses. A block regs with one register ctrl of two fields becomes
// regs(ctrl(f0,f1)). The form is that of treeText(), so tree and component can be compared as
// plain strings after an edit.
QString elementText(const Component& component)
{
    QStringList maps;
    for (const QSharedPointer<MemoryMap>& map : *component.getMemoryMaps())
    {
        // The map itself comes first, as the holder of its default blocks, and the remaps follow
        // in their own order. The rows below a map have the same order.
        QList<QSharedPointer<MemoryMapBase>> contents({map});
        for (const QSharedPointer<MemoryRemap>& remap : *map->getMemoryRemaps())
        {
            contents.append(remap);
        }
        QStringList contentTexts;
        for (const QSharedPointer<MemoryMapBase>& content : contents)
        {
            QStringList blocks;
            for (const QSharedPointer<MemoryBlockBase>& blockBase : *content->getMemoryBlocks())
            {
                auto block = blockBase.dynamicCast<AddressBlock>();
                if (!block)
                {
                    // Blocks of other kinds have no row in the tree, so they must leave no trace
                    // in the text either.
                    continue;
                }
                QStringList registers;
                for (const QSharedPointer<RegisterBase>& entry : *block->getRegisterData())
                {
                    auto reg = entry.dynamicCast<Register>();
                    if (!reg)
                    {
                        continue;
                    }
                    QStringList fields;
                    for (const QSharedPointer<Field>& field : *reg->getFields())
                    {
                        fields << shown(field->name());
                    }
                    registers << shown(reg->name()) + (fields.isEmpty() ? QString() : "(" + fields.join(',') + ")");
                }
                blocks << shown(block->name()) + (registers.isEmpty() ? QString() : "(" + registers.join(',') + ")");
            }
            // Shared pointers compare by object, so a remap that has the same name as its map
            // still keeps that name here and is not written as Default.
            const QString name = content == map ? QStringLiteral("Default") : shown(content->name());
            contentTexts << name + (blocks.isEmpty() ? QString() : "(" + blocks.join(',') + ")");
        }
        // No check for an empty list is needed, as the map's own content always gives at least
        // Default.
        maps << shown(map->name()) + "(" + contentTexts.join(',') + ")";
    }
    return maps.join(',');
}
}

class tst_ComponentEditorMemMapsItem : public QObject, private ComponentTabTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void branchRowsAndTexts();
    void rowsFollowThePages();
    void addressUnitBitsRoads_data();
    void addressUnitBitsRoads();
    void mapWithoutAddressUnitBitsIsAddressedInBytes();
    void drawingsFollowTheDimension_data();
    void drawingsFollowTheDimension();
    void longArrayIsOneDrawingOfAllItsElements();
    void registerArraysShareTheMapsBudget();
    void clickOnADrawingSelectsItsRow();
    void wideElementsOpenWithWholeAddresses();
    void fieldEditRepaintsUpTheBranch();
    void rowColoursFollowAnEditOnce();
    void usageMessageReachesTheWarningBox();
    void addRowAtTheTopOfTheSpaceSaysNoAddressIsLeft();
    void fieldEditSavesWithItsUsageCounts();

private:
    QString branchText() const;
    Parameter* parameterOfTab(const QString& id) const;
};

// Qt Test calls this before each test function and, for tests with data, before each data row, so
// every row opens a tab of its own.
void tst_ComponentEditorMemMapsItem::init()
{
    startTest();
}

void tst_ComponentEditorMemMapsItem::cleanup()
{
    endTest();
}

// Gives the rows below Memory maps without the text of that row itself.
QString tst_ComponentEditorMemMapsItem::branchText() const
{
    return treeText(model_, rowAt({"Memory maps"}));
}

// Reads the parameters of the component in the tab, whose usage counts change with the edits. An
// unknown id gives null, and the callers use the result unchecked, so they must ask for ids the
// component has.
Parameter* tst_ComponentEditorMemMapsItem::parameterOfTab(const QString& id) const
{
    for (const QSharedPointer<Parameter>& candidate : *edited_->getParameters())
    {
        if (candidate->getValueId() == id)
        {
            return candidate.data();
        }
    }
    return nullptr;
}

// Checks the rows, fonts, tool tips, pages and drawings of a freshly opened branch, before any
// page has changed it.
void tst_ComponentEditorMemMapsItem::branchRowsAndTexts()
{
    open(memoryComponent());
    // Register files and other memory blocks get no row.
    QCOMPARE(branchText(), QStringLiteral("map(Default(regs(ctrl(f0,f1),stat(s0)),mem),r1(r1blk),r2(r2blk)),"
                                          "second(Default(b2))"));
    // The literal above fixes the tree's text, and this line ties elementText() to it. The later
    // tests that compare only those two rely on both having been right here.
    QCOMPARE(branchText(), elementText(*edited_));

    const QModelIndex maps = rowAt({"Memory maps"});
    QVERIFY(maps.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(maps.data(Qt::ToolTipRole).toString(), QStringLiteral("Contains the memory maps of the component"));
    QCOMPARE(rowAt({"Memory maps", "map", "r1"}).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Contains the details of a memory remap."));
    QCOMPARE(rowAt({"Memory maps", "map", "Default"}).data(Qt::ToolTipRole).toString(),
        QStringLiteral("The default memory map of map."));
    QCOMPARE(rowAt({"Memory maps", "map", "Default", "regs", "ctrl"}).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Contains details of a single register within an address block."));
    // A remap named as its map is told apart by identity, not by name.
    edited_->getMemoryMaps()->first()->getMemoryRemaps()->first()->setName("map");
    // Asked for by row number: row 0 is Default and row 1 the first remap.
    QCOMPARE(model_->index(1, 0, rowAt({"Memory maps", "map"})).data().toString(), QStringLiteral("map"));
    QCOMPARE(model_->index(1, 0, rowAt({"Memory maps", "map"})).data(Qt::ToolTipRole).toString(),
        QStringLiteral("The default memory map of map."));

    // The map row shows its default content's page and drawing; a remap draws on its own.
    auto* mapItem = itemAt<ComponentEditorItem>({"Memory maps", "map"});
    auto* defaultItem = itemAt<MemoryRemapItem>({"Memory maps", "map", "Default"});
    auto* mapsItem = itemAt<ComponentEditorMemMapsItem>({"Memory maps"});
    // Selecting the map or its Default row leads to one and the same page, not to two pages over
    // the same data.
    QCOMPARE(mapItem->editor(), defaultItem->editor());
    QVERIFY(qobject_cast<SingleMemoryMapEditor*>(mapItem->editor()));
    QCOMPARE(mapItem->visualizer(), mapsItem->visualizer());
    QCOMPARE(itemAt<ComponentEditorItem>({"Memory maps", "second", "Default", "b2"})->visualizer(),
        mapsItem->visualizer());
    // The path map, map leads to the remap that was called r1 until it was renamed above.
    auto* remapVisualizer = itemAt<ComponentEditorItem>({"Memory maps", "map", "map"})->visualizer();
    QVERIFY(remapVisualizer && remapVisualizer != mapsItem->visualizer());
    QCOMPARE(itemAt<ComponentEditorItem>({"Memory maps", "map", "map", "r1blk"})->visualizer(), remapVisualizer);
}

// Adds, removes, copies and pastes elements through the models of the pages and compares the whole
// branch after the steps. A row that is missing, left over or in the wrong place makes the two
// texts differ.
void tst_ComponentEditorMemMapsItem::rowsFollowThePages()
{
    open(memoryComponent());
    const QStringList block({"Memory maps", "map", "Default", "regs"});

    // A register added beside the register file.
    auto* blockItem = itemAt<ComponentEditorAddrBlockItem>(block);
    auto* registers = blockItem->editor()->findChild<AddressBlockModel*>();
    // The page's rows count the register file and the tree's rows do not: the table reads ctrl,
    // file, new, stat afterwards, so the new register is the block's child 1 and not 2.
    registers->onAddItem(registers->index(2, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    // The new register got a field without a name and its row.
    auto* added = static_cast<ComponentEditorRegisterItem*>(blockItem->child(1).data());
    QCOMPARE(added->getRegister()->getFields()->size(), 1);
    QCOMPARE(added->childCount(), 1);
    // The new row must have its drawing at once, without the tab being opened again.
    QVERIFY(added->getGraphicsItem());

    // Removing the register file asks the tree for nothing; removing a register drops its row.
    auto registerData = edited_->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>()
                            ->getRegisterData();
    // Leaves ctrl, the new register and stat. The two removals below therefore take stat at row 2
    // first and then the new register at row 1.
    registers->onRemoveItem(registers->index(1, 0));
    QCOMPARE(registerData->size(), 3);
    QCOMPARE(branchText(), elementText(*edited_));
    registers->onRemoveItem(registers->index(2, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    registers->onRemoveItem(registers->index(1, 0));
    QCOMPARE(treeText(model_, rowAt(block)), QStringLiteral("ctrl(f0,f1)"));

    // Fields of ctrl.
    auto* fields = itemAt<ComponentEditorItem>(block + QStringList("ctrl"))->editor()->findChild<RegisterTableModel*>();
    fields->onAddItem(fields->index(1, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    fields->onRemoveItem(fields->index(0, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    // ctrl began with two fields, gained one and lost f0, so two rows remain.
    QCOMPARE(itemAt<ComponentEditorItem>(block + QStringList("ctrl"))->childCount(), 2);

    // Blocks of the default content, around the other block.
    auto* blocks = itemAt<ComponentEditorItem>({"Memory maps", "map", "Default"})->editor()
                       ->findChild<MemoryMapModel*>();
    blocks->onAddItem(blocks->index(2, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    blocks->onRemoveItem(blocks->index(1, 0));
    QCOMPARE(branchText(), elementText(*edited_));
    // The copied block regs holds a register with fields, so pasting it must bring a subtree of
    // rows and not just one for the block.
    blocks->onCopyRows({blocks->index(0, 0)});
    blocks->onPasteRows();
    QCOMPARE(branchText(), elementText(*edited_));

    // Remaps and maps from the summary page.
    auto* summary = itemAt<ComponentEditorItem>({"Memory maps"})->editor()->findChild<MemoryMapsModel*>();
    summary->onAddMemoryRemap(summary->index(1, 0));
    // The Default row and the new remap.
    QCOMPARE(itemAt<ComponentEditorItem>({"Memory maps", "second"})->childCount(), 2);
    QCOMPARE(branchText(), elementText(*edited_));
    // An index with a parent stands for a remap of that map, one without a parent for a map. The
    // same call with the plain index below removes the whole map.
    summary->onRemoveItem(summary->index(0, 0, summary->index(0, 0)));
    QCOMPARE(branchText(), elementText(*edited_));
    summary->onAddItem(QModelIndex());
    QCOMPARE(branchText(), elementText(*edited_));
    summary->onRemoveItem(summary->index(0, 0));
    QCOMPARE(branchText(), elementText(*edited_));
}

void tst_ComponentEditorMemMapsItem::addressUnitBitsRoads_data()
{
    // road names the page on which the bits are entered, bits the text entered there, and expected
    // the number each block must end up with.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QList<int>>("expected");

    // Blocks regs, mem, r1blk, r2blk of "map".
    QTest::newRow("summary table") << "summary" << "16" << QList<int>({16, 16, 16, 16});
    QTest::newRow("default page") << "default" << "32" << QList<int>({32, 32, 32, 32});
    // The component starts with 8, so only the block of r1 takes the new value; the default
    // content and r2 keep theirs.
    QTest::newRow("remap page") << "remap" << "32" << QList<int>({8, 8, 32, 8});
    QTest::newRow("empty means 8") << "summary" << "" << QList<int>({8, 8, 8, 8});
    // Text that is no number gives 0, in contrast to the empty text above, which counts as 8.
    QTest::newRow("no number") << "summary" << "x" << QList<int>({0, 0, 0, 0});
}

// Enters the bits on one page and reads them back from the block items of the default content and
// both remaps, which shows how far the value travels from that page.
void tst_ComponentEditorMemMapsItem::addressUnitBitsRoads()
{
    QFETCH(QString, road);
    QFETCH(QString, bits);
    open(memoryComponent());
    const QList<QStringList> blockRows({{"Memory maps", "map", "Default", "regs"},
        {"Memory maps", "map", "Default", "mem"}, {"Memory maps", "map", "r1", "r1blk"},
        {"Memory maps", "map", "r2", "r2blk"}});
    // The text x of the second map is judged on opening already, with no edit.
    QCOMPARE(itemAt<ComponentEditorAddrBlockItem>({"Memory maps", "second", "Default", "b2"})->addressUnitBits(), 0);
    // An opened remap page gets the unevaluated text.
    auto* r2Page = qobject_cast<SingleMemoryMapEditor*>(itemAt<ComponentEditorItem>({"Memory maps", "map", "r2"})
                                                            ->editor());
    // The spy has to be connected before the bits are entered, or it would miss the signal it
    // counts.
    QSignalSpy r2Text(r2Page, &SingleMemoryMapEditor::assignNewAddressUnitBits);

    if (road == "summary")
    {
        auto* summary = itemAt<ComponentEditorItem>({"Memory maps"})->editor()->findChild<MemoryMapsModel*>();
        QVERIFY(summary->setData(summary->index(0, MemoryMapsModel::ADDRESS_UNIT_BITS), bits, Qt::EditRole));
    }
    else
    {
        auto* page = itemAt<ComponentEditorItem>({"Memory maps", "map", road == "default" ? "Default" : "r1"})
                         ->editor();
        // A remap's page keeps its line disabled; what it reports updates that remap only.
        auto* line = formField<QLineEdit>(page, "Address Unit Bits [AUB]:");
        line->setText(bits);
        // setText() does not emit editingFinished, so the signal that an end of typing would cause
        // is sent by hand.
        emit line->editingFinished();
    }

    QList<int> reached;
    for (const QStringList& row : blockRows)
    {
        reached << itemAt<ComponentEditorAddrBlockItem>(row)->addressUnitBits();
    }
    QTEST(reached, "expected");
    // The spy's emptiness counts signals, not characters: for the empty text it holds an entry
    // whose argument is empty. Only the remap road must leave r2's page without a signal.
    QCOMPARE(r2Text.isEmpty(), road == "remap");
    if (!r2Text.isEmpty())
    {
        QCOMPARE(r2Text.last().first().toString(), bits);
    }
}

// Follows a map without address unit bits through drawing, adding, moving and clearing. Registers
// of 32 bits at a distance of four fit only if a unit is 8 bits, so another value would show as
// conflicts and red rows.
void tst_ComponentEditorMemMapsItem::mapWithoutAddressUnitBitsIsAddressedInBytes()
{
    ComponentEditor* editor = open(byteMapComponent());
    const QStringList block({"Memory maps", "bytes", "Default", "regs"});
    auto* blockItem = itemAt<ComponentEditorAddrBlockItem>(block);
    QCOMPARE(blockItem->addressUnitBits(), 8);

    // Each register spans four addresses and none is drawn in conflict.
    for (int i = 0; i < 9; ++i)
    {
        // The dynamic cast gives null for a drawing of another kind, hence the check before its
        // first use.
        auto* drawing = dynamic_cast<RegisterGraphItem*>(
            itemAt<ComponentEditorItem>(block + QStringList(QString("r%1").arg(i)))->getGraphicsItem());
        QVERIFY(drawing);
        QCOMPARE(drawing->getOffset(), quint64(4 * i));
        // r3, for example, runs from 12 to 15, right up to r4 at 16.
        QCOMPARE(drawing->getLastAddress(), quint64(4 * i + 3));
        QVERIFY(!drawing->isConflicted());
    }
    auto* mapDrawing = itemAt<ComponentEditorItem>({"Memory maps", "bytes"})->getGraphicsItem();
    // The tool tip shows the value in use although the map itself has none set.
    QVERIFY(mapDrawing->toolTip().contains("<b>AUB: </b>8<br>"));

    // Each row from the map down to the registers r7 and r8: r for red, b for black.
    const QList<QStringList> chains({{"Memory maps", "bytes"}, block, block + QStringList("r6"),
        block + QStringList("r7"), block + QStringList("r8")});
    // Gives one letter for each chain, in the order above, and looks the rows up at each call, so
    // the result is that of the moment.
    const auto colours = [this, &chains]() {
        QString shown;
        for (const QStringList& chain : chains)
        {
            shown += rowAt(chain).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red) ? 'r' : 'b';
        }
        return shown;
    };
    QCOMPARE(colours(), QStringLiteral("bbbbb"));

    // "Add row" puts the new register after the last one.
    editor->openItem(block.toVector());
    auto* view = blockItem->editor()->findChild<EditableTableView*>();
    QVERIFY(view);
    // Without a selection the place of the new row does not depend on a row picked earlier.
    view->clearSelection();
    for (QAction* action : view->actions())
    {
        if (action->text() == "Add row")
        {
            action->trigger();
        }
    }
    auto regs = edited_->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    QCOMPARE(regs->getRegisterData()->size(), 10);
    // r8 covers 'h20 to 'h23, so the next free address is 'h24, which is 4 * 9.
    QCOMPARE(regs->getRegisterData()->last().dynamicCast<Register>()->getAddressOffset(), QStringLiteral("'h24"));
    auto* registers = blockItem->editor()->findChild<AddressBlockModel*>();
    // Back to nine registers, which makes r8 at row 8 the last one again.
    registers->onRemoveItem(registers->index(9, 0));

    // r8 moved onto r7: the map, the block and both registers turn red, r6 stays black.
    QVERIFY(registers->setData(registers->index(8, AddressBlockModel::OFFSET), "'h1c"));
    QCOMPARE(colours(), QStringLiteral("rrbrr"));
    // With r8 back at its own address the red must go from all four rows, so a conflict is not
    // kept once it is solved.
    QVERIFY(registers->setData(registers->index(8, AddressBlockModel::OFFSET), "'h20"));
    QCOMPARE(colours(), QStringLiteral("bbbbb"));

    // A cleared cell of the summary leaves the bits unset, which is valid, not 0.
    auto* summary = itemAt<ComponentEditorItem>({"Memory maps"})->editor();
    auto* summaryView = summary->findChild<QTreeView*>();
    QModelIndex cell = summaryView->model()->index(0, MemoryMapsModel::ADDRESS_UNIT_BITS);
    // First a value other than 8, so that the way back to 8 below is a real change.
    QVERIFY(summaryView->model()->setData(cell, "16"));
    QCOMPARE(blockItem->addressUnitBits(), 16);
    // The cell is emptied through the view's own delegate, as typing would do it, not by a direct
    // setData(). The scoped pointer deletes the line editor at the end of the test, before the
    // view that is its parent goes.
    QScopedPointer<QWidget> cellEditor(summaryView->itemDelegate()->createEditor(summaryView, QStyleOptionViewItem(), cell));
    auto* line = qobject_cast<QLineEdit*>(cellEditor.data());
    QVERIFY(line);
    line->clear();
    summaryView->itemDelegate()->setModelData(line, summaryView->model(), cell);
    QCOMPARE(edited_->getMemoryMaps()->first()->getAddressUnitBits(), QString());
    QCOMPARE(blockItem->addressUnitBits(), 8);
    QCOMPARE(colours(), QStringLiteral("bbbbb"));
}

// ctrl starts with four drawings in each row of the data, so count tells how many of the four must
// be left.
void tst_ComponentEditorMemMapsItem::drawingsFollowTheDimension_data()
{
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<int>("count");
    QTest::newRow("two") << "2" << 2;
    // Unset, 0, a negative number and no number are each drawn as a single register.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("no number") << "x" << 1;
    // Mended: every element was drawn, as many as the dimension said.
    QTest::newRow("mended: past 4096, one drawing") << "4097" << 1;
}

// Changes ctrl's dimension and checks which of its drawings go, in what order, and that the ones
// kept are the same objects, still carrying the fields.
void tst_ComponentEditorMemMapsItem::drawingsFollowTheDimension()
{
    QFETCH(QString, dimension);
    QFETCH(int, count);
    open(memoryComponent());
    auto* reg = itemAt<ComponentEditorRegisterItem>({"Memory maps", "map", "Default", "regs", "ctrl"});
    QCOMPARE(reg->graphItems().size(), 4);
    // Some of these drawings are deleted below. A QPointer turns null then, where a plain pointer
    // would be left dangling.
    QList<QPointer<RegisterGraphItem>> before;
    for (RegisterGraphItem* item : reg->graphItems())
    {
        before << item;
    }
    // Fields are drawn in element 0 only.
    auto* field = itemAt<ComponentEditorFieldItem>({"Memory maps", "map", "Default", "regs", "ctrl", "f1"});
    QCOMPARE(field->getGraphicsItem()->parentItem(), static_cast<QGraphicsItem*>(before.first().data()));

    QStringList removals;
    // Context of the connections below. It is declared after removals and so destroyed before it,
    // which cuts the connections; otherwise drawings deleted with the tab later would write to a
    // list that is gone.
    QObject watch;
    auto* blockDrawing = static_cast<AddressBlockGraphItem*>(
        itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs"})->getGraphicsItem());
    for (int i = 0; i < 4; ++i)
    {
        connect(before.at(i).data(), &QObject::destroyed, &watch, [&removals, i]() { removals << QString::number(i); });
    }
    reg->getRegister()->setDimension(dimension);
    // The dimension was set on the register directly, past the pages, so the item has to be told
    // to draw anew.
    reg->updateGraphics();

    QCOMPARE(reg->graphItems().size(), count);
    QStringList expectedRemovals;
    // Surplus drawings go from the last one down: a count of 2 removes 3 and then 2, a count of 1
    // removes 3, 2 and 1.
    for (int i = 3; i >= count; --i)
    {
        expectedRemovals << QString::number(i);
    }
    QCOMPARE(removals, expectedRemovals);
    for (int i = 0; i < count; ++i)
    {
        // Compared as pointers: the drawings that stay must be the old ones and not new ones of
        // the same content.
        QCOMPARE(reg->graphItems().at(i), before.at(i).data());
    }
    int drawnRegisters = 0;
    for (MemoryVisualizationItem* child : blockDrawing->getChildMap())
    {
        // The block can hold drawings that are not registers, and the cast leaves them out.
        drawnRegisters += dynamic_cast<RegisterGraphItem*>(child) ? 1 : 0;
    }
    // The one more is stat, which the new dimension does not touch.
    QCOMPARE(drawnRegisters, count + 1);
    QCOMPARE(field->getGraphicsItem()->parentItem(), static_cast<QGraphicsItem*>(before.first().data()));
}

// Checks that a very long array costs one drawing, with its name, addresses and tool tip computed
// beyond 32 bits, and that this drawing can turn back into element 0.
void tst_ComponentEditorMemMapsItem::longArrayIsOneDrawingOfAllItsElements()
{
    QSharedPointer<Component> component = memoryComponent();
    auto regs = component->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    // The array needs 2^40 elements of 4 bytes, which is 2^42 addresses. The range of 2^44 holds
    // it, so the array stays within its block.
    regs->setRange("'h1000_0000_0000");
    regs->getRegisterData()->first().dynamicCast<Register>()->setDimension("'h100_0000_0000");
    open(component);
    auto* reg = itemAt<ComponentEditorRegisterItem>({"Memory maps", "map", "Default", "regs", "ctrl"});

    QCOMPARE(reg->graphItems().size(), 1);
    RegisterGraphItem* drawing = reg->graphItems().first();
    QCOMPARE(drawing->getName(), QStringLiteral("ctrl[0..1099511627775]"));
    QCOMPARE(drawing->getOffset(), quint64(0));
    // 2^40 * 4 - 1, the last address of the last element.
    QCOMPARE(drawing->getLastAddress(), quint64(0x3FFFFFFFFFF));
    QVERIFY(drawing->toolTip().endsWith(QStringLiteral("<br><b>Elements: </b>1099511627776")));
    auto* field = itemAt<ComponentEditorFieldItem>({"Memory maps", "map", "Default", "regs", "ctrl", "f1"});
    QCOMPARE(field->getGraphicsItem()->parentItem(), static_cast<QGraphicsItem*>(drawing));

    // Back to four elements: four drawings of one element each.
    reg->getRegister()->setDimension("4");
    reg->updateGraphics();
    QCOMPARE(reg->graphItems().size(), 4);
    // The drawing of the whole array is used again for element 0 and must drop the long name and
    // the far last address.
    QCOMPARE(reg->graphItems().first(), drawing);
    QCOMPARE(drawing->getName(), QStringLiteral("ctrl[0]"));
    QCOMPARE(drawing->getLastAddress(), quint64(3));
    QCOMPARE(reg->graphItems().last()->getOffset(), quint64(12));
}

// Checks how the arrays of one map share a limited number of drawings, and that a share becomes
// free again when an array shrinks or is removed.
void tst_ComponentEditorMemMapsItem::registerArraysShareTheMapsBudget()
{
    // Mended: each array of 4096 elements, within the bound of one array, was drawn element by
    // element, so 64 of them made a quarter of a million drawings.
    const int arrays = 64;
    QSharedPointer<Component> component = memoryComponent();
    auto regs = component->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    regs->setRange("'h1000_0000_0000");
    for (int i = 0; i < arrays; ++i)
    {
        // 4096 elements of 4 bytes take 16384 addresses, so the arrays lie end to end. They begin
        // at 0x100, above ctrl and stat, and none overlaps another.
        auto array = makeRegister(QString("a%1").arg(i), QString::number(0x100 + i * 16384), "32", "4096");
        array->getFields()->append(makeField("low", "0", "8"));
        regs->getRegisterData()->append(array);
    }
    // Read before opening, so that the growth measured below includes the making of the tree and
    // the drawings.
    const qint64 residentBefore = residentKiB();
    open(component);
    const QStringList block({"Memory maps", "map", "Default", "regs"});
    auto* ctrl = itemAt<ComponentEditorRegisterItem>(block + QStringList("ctrl"));
    const auto drawings = [this, &block](int i) {
        return itemAt<ComponentEditorRegisterItem>(block + QStringList(QString("a%1").arg(i)))->graphItems();
    };

    // ctrl's four elements, drawn one by one, leave less than 4096 for the rest of the map: each
    // long array is one drawing of all its elements.
    QCOMPARE(ctrl->graphItems().size(), 4);
    for (int i = 0; i < arrays; ++i)
    {
        QCOMPARE(drawings(i).size(), 1);
        QCOMPARE(drawings(i).first()->getName(), QString("a%1[0..4095]").arg(i));
        QCOMPARE(drawings(i).first()->getOffset(), quint64(0x100 + i * 16384));
        // a2, for example, starts at 256 + 32768 = 33024 and ends at 49407.
        QCOMPARE(drawings(i).first()->getLastAddress(), quint64(0x100 + i * 16384 + 16383));
    }
    // A negative reading means there is nothing to compare with, and the check is left out. The
    // bound is 64 MiB, counted in KiB.
    if (residentBefore >= 0)
    {
        const qint64 grown = residentKiB() - residentBefore;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }

    // ctrl down to one element in its block's table frees the budget: the block draws its
    // registers anew, and the first long array takes it. ctrl back at four then finds none left.
    auto* registers = itemAt<ComponentEditorItem>(block)->editor()->findChild<AddressBlockModel*>();
    const QModelIndex ctrlDimension = registers->index(0, AddressBlockModel::DIMENSION);
    // Edited through the block's model and not on the register, because the whole block has to be
    // drawn anew for a0 to profit from what ctrl gives up.
    QVERIFY(registers->setData(ctrlDimension, "1"));
    QCOMPARE(drawings(0).size(), 4096);
    QCOMPARE(drawings(1).size(), 1);
    QVERIFY(registers->setData(ctrlDimension, "4"));
    // Even a short array falls back to one drawing when nothing is left: what counts is the shared
    // budget, not only the array's own length.
    QCOMPARE(ctrl->graphItems().size(), 1);
    QCOMPARE(ctrl->graphItems().first()->getName(), QStringLiteral("ctrl[0..3]"));
    QCOMPARE(drawings(0).size(), 4096);

    // Removing the long array through its block's page gives its share back: ctrl's next drawing
    // is element by element again.
    registers->onRemoveItem(registers->index(3, 0));
    QVERIFY(!rowAt(block + QStringList("a0")).isValid());
    // The dimension is 4 already; setting it once more is what makes ctrl ask for its drawings
    // again.
    QVERIFY(registers->setData(ctrlDimension, "4"));
    QCOMPARE(ctrl->graphItems().size(), 4);
}

// Sends real mouse clicks to the drawings and checks that the page in the editor slot is that of
// the element clicked.
void tst_ComponentEditorMemMapsItem::clickOnADrawingSelectsItsRow()
{
    ComponentEditor* editor = open(memoryComponent());
    editor->resize(1200, 800);
    editor->show();
    // The clicks below go to points of the viewport, so the window needs its size and must be on
    // the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->openItem({"Memory maps", "map", "Default"});
    auto* visualizer = qobject_cast<MemoryMapsVisualizer*>(
        editor->findChild<ComponentEditorGroupSlot*>("VisualizerSlot")->getWidget());
    QVERIFY(visualizer);

    auto* mapDrawing = static_cast<MemoryMapGraphItem*>(
        itemAt<ComponentEditorItem>({"Memory maps", "map", "Default"})->getGraphicsItem());
    auto* blockDrawing = static_cast<AddressBlockGraphItem*>(
        itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs"})->getGraphicsItem());
    auto* registerDrawing = static_cast<RegisterGraphItem*>(
        itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs", "stat"})->getGraphicsItem());
    // The map is expanded before the block, since the register lies two levels down and both have
    // to be open to reach it.
    mapDrawing->expandCollapseControl()->expand();
    blockDrawing->expandCollapseControl()->expand();
    // Lets pending layout work finish before positions are taken from the scene.
    QCoreApplication::processEvents();

    const auto click = [visualizer](QGraphicsItem* item) {
        MemoryMapView* view = visualizer->view();
        // Scrolling has to come before mapFromScene() below, as a point in the viewport depends on
        // how far the view is scrolled.
        view->ensureVisible(item->sceneBoundingRect());
        // The centre of the item's own rectangle, without its children. The cast holds only for
        // drawings that are rectangle items, as the two clicked here are.
        const QPointF centre = item->mapToScene(static_cast<QGraphicsRectItem*>(item)->rect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(centre));
    };
    auto* currentPage = editor->findChild<ComponentEditorGroupSlot*>("EditorSlot");

    click(registerDrawing);
    QCOMPARE(currentPage->getWidget(),
        itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs", "stat"})->editor());
    // Clicked from the register's page, so the page must change once more, this time to the
    // element above.
    click(blockDrawing);
    QCOMPARE(currentPage->getWidget(), itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs"})->editor());
}

void tst_ComponentEditorMemMapsItem::wideElementsOpenWithWholeAddresses()
{
    // Widths of 2^31 bits and more overflowed an int when the drawings wrote their addresses.
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "wide", "1.0"));
    auto map = QSharedPointer<MemoryMap>::create("map");
    map->setAddressUnitBits("8");
    // 2^40 bits are 2^37 bytes, 'h20_0000_0000, which is exactly the range of the block regs
    // below.
    auto huge = makeRegister("huge", "0", "'h100_0000_0000");
    huge->getFields()->append(makeField("low", "0", "4"));
    auto regs = makeBlock("regs", "'h100", "'h20_0000_0000", "32");
    regs->getRegisterData()->append(huge);
    // The width 'h8000_0000 is 2^31, one more than the largest 32-bit int.
    map->getMemoryBlocks()->append({makeBlock("wide", "0", "'h100", "'h8000_0000"), regs});
    component->getMemoryMaps()->append(map);
    auto space = QSharedPointer<AddressSpace>::create("cpu", "'h1_0000", "'h8000_0000");
    auto local = QSharedPointer<MemoryMapBase>::create("local");
    // The same width in a local memory map, whose block is drawn under Address spaces and not in
    // this branch.
    local->getMemoryBlocks()->append(makeBlock("lb", "0", "'h100", "'h8000_0000"));
    space->setLocalMemoryMap(local);
    component->getAddressSpaces()->append(space);

    ComponentEditor* editor = open(component);
    editor->resize(1200, 800);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->openItem({"Memory maps", "map", "Default", "regs", "huge"});
    const QStringList mapRow({"Memory maps", "map", "Default"});
    static_cast<MemoryVisualizationItem*>(itemAt<ComponentEditorItem>(mapRow)->getGraphicsItem())
        ->expandCollapseControl()->expand();
    auto* blockDrawing = static_cast<AddressBlockGraphItem*>(
        itemAt<ComponentEditorItem>(mapRow + QStringList("regs"))->getGraphicsItem());
    blockDrawing->expandCollapseControl()->expand();
    auto* registerDrawing = static_cast<RegisterGraphItem*>(
        itemAt<ComponentEditorItem>(mapRow + QStringList({"regs", "huge"}))->getGraphicsItem());
    registerDrawing->expandCollapseControl()->expand();
    QCoreApplication::processEvents();

    // Addresses keep at most 16 digits; the register's bits are counted whole.
    auto* wideDrawing = itemAt<ComponentEditorItem>(mapRow + QStringList("wide"))->getGraphicsItem();
    QCOMPARE(static_cast<VisualizerItem*>(wideDrawing)->leftTopLabel().text(), QStringLiteral("0000 0000 0000 0000 "));
    // The block starts at 'h100 and the register at offset 0 in it, so the label shows their sum.
    QCOMPARE(registerDrawing->leftTopLabel().text(), QStringLiteral("0000 0000 0000 0100 "));
    QVERIFY(registerDrawing->toolTip().endsWith(QStringLiteral("<b>Size [bits]: </b>1099511627776")));
    const QList<MemoryVisualizationItem*> bits = registerDrawing->getChildMap().values();
    // The field low covers bits 0 to 3, and one Reserved drawing covers the other 2^40 - 4.
    QCOMPARE(bits.size(), 2);
    QCOMPARE(bits.last()->getName(), QStringLiteral("Reserved"));
    // Four bits out of 2^40 are far less than one unit of width, so Reserved must fill practically
    // the whole register.
    QVERIFY(bits.last()->rect().width() > registerDrawing->rect().width() - 1);

    editor->openItem({"Address spaces", "cpu"});
    editor->openItem({"Address spaces", "cpu", "lb"});
    QCoreApplication::processEvents();
    auto* localBlock = static_cast<VisualizerItem*>(
        itemAt<ComponentEditorItem>({"Address spaces", "cpu", "lb"})->getGraphicsItem());
    QCOMPARE(localBlock->leftTopLabel().text(), QStringLiteral("0000 0000 0000 0000 "));
}

// Reports a change on a field's page without making one and records which rows the tree model
// declares changed.
void tst_ComponentEditorMemMapsItem::fieldEditRepaintsUpTheBranch()
{
    open(memoryComponent());
    QStringList repainted;
    // Declared after the list the lambda fills, so it is destroyed first and ends the connection
    // while the list still exists.
    QObject watch;
    connect(model_, &QAbstractItemModel::dataChanged, &watch,
        [&repainted](const QModelIndex& index) { repainted << index.data().toString(); });
    auto* field = itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs", "ctrl", "f0"});
    emit field->editor()->contentChanged();
    // The whole list is compared, so its order counts, no row may come twice, and rows beside the
    // branch, such as f1 and stat, must not appear.
    QCOMPARE(repainted, QStringList({"regs", "Default", "map", "ctrl", "f0"}));
}

// Checks two things at once: that painting unchanged rows runs no validator, and that an edit
// still reaches the colour of every row above the field.
void tst_ComponentEditorMemMapsItem::rowColoursFollowAnEditOnce()
{
    ComponentEditor* editor = open(memoryComponent());
    editor->resize(1200, 800);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    auto* view = editor->findChild<QTreeView*>();
    // Expanded so that the view has the deep rows to paint, too.
    view->expandAll();
    QCoreApplication::processEvents();
    const QStringList chain({"Memory maps", "map", "Default", "regs", "stat", "s0"});
    // Persistent indexes instead of paths, because the field loses its name below and a search for
    // s0 would then find nothing.
    QList<QPersistentModelIndex> rows;
    // Starts at 2 to leave out the Memory maps row; five rows result, from map to s0.
    for (int depth = 2; depth <= chain.size(); ++depth)
    {
        rows << rowAt(chain.mid(0, depth));
    }
    // Each row from "map" down to the field: r for red, b for black.
    const auto colours = [&rows]() {
        QString shown;
        for (const QPersistentModelIndex& row : rows)
        {
            shown += row.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red) ? 'r' : 'b';
        }
        return shown;
    };
    // Only the field is checked: stat at offset 8 shares its addresses with ctrl's element at 8,
    // and an overlap colours the rows above as well.
    QCOMPARE(colours().back(), QChar('b'));

    // Unchanged rows are judged once, however often the view paints them.
    colours();
    // The counter is read through the class, not through one object, so a validator run for
    // another row would show in it too.
    const quint64 before = CachedValidity::validations();
    // repaint() paints at once, whereas update() would only queue it until after the comparison.
    view->viewport()->repaint();
    colours();
    QCOMPARE(CachedValidity::validations(), before);

    // A field without a name is invalid, and so is everything that holds it.
    auto* field = itemAt<ComponentEditorFieldItem>(chain);
    field->field()->setName(QString());
    // The name was set on the field directly; this signal is what tells the tree that its kept
    // answers no longer hold.
    emit field->editor()->contentChanged();
    QCOMPARE(colours(), QStringLiteral("rrrrr"));
    QVERIFY(CachedValidity::validations() > before);

    field->field()->setName("s0");
    emit field->editor()->contentChanged();
    QCOMPARE(colours().back(), QChar('b'));
}

// Checks that a refusal raised in a page's model ends as a message to the user and leaves the tree
// as it was.
void tst_ComponentEditorMemMapsItem::usageMessageReachesTheWarningBox()
{
    QSharedPointer<Component> component = memoryComponent();
    auto mem = component->getMemoryMaps()->first()->getMemoryBlocks()->last().dynamicCast<AddressBlock>();
    // Put in before the tab opens, past the page's model, which refuses registers in a block of
    // usage memory.
    mem->getRegisterData()->append(makeRegister("only", "0"));
    open(component);
    const QStringList memRow({"Memory maps", "map", "Default", "mem"});
    auto* registers = itemAt<ComponentEditorItem>(memRow)->editor()->findChild<AddressBlockModel*>();
    // Scripted before the attempt, as the message is asked for within the call below.
    dialogs().answerButton(QMessageBox::Ok);

    registers->onAddItem(QModelIndex());

    QCOMPARE(dialogs().requests().size(), 1);
    const UserDialogs::Message& message = dialogs().requests().first().message;
    QCOMPARE(message.title, QStringLiteral("Component editor"));
    QCOMPARE(message.text, QStringLiteral("Registers can only be added to address blocks with usage register."));
    QCOMPARE(treeText(model_, rowAt(memRow)), QStringLiteral("only"));
}

// The block's base and range together pass 2^64, so no address above it can be given to a new
// block. The attempt must end in a message.
void tst_ComponentEditorMemMapsItem::addRowAtTheTopOfTheSpaceSaysNoAddressIsLeft()
{
    // Mended: the new block was proposed at 'hF0, the sum wrapped round past the top.
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0"));
    auto map = QSharedPointer<MemoryMap>::create("map");
    map->getMemoryBlocks()->append(makeBlock("last", "'hFFFF_FFFF_FFFF_FFF0", "'h100"));
    component->getMemoryMaps()->append(map);
    ComponentEditor* editor = open(component);
    editor->openItem({"Memory maps", "map", "Default"});
    auto* view = itemAt<ComponentEditorItem>({"Memory maps", "map", "Default"})->editor()->findChild<EditableTableView*>();
    QVERIFY(view);
    dialogs().answerButton(QMessageBox::Ok);

    // As no row is selected, the proposal goes by the highest block and not by a chosen one.
    view->clearSelection();
    for (QAction* action : view->actions())
    {
        if (action->text() == "Add row")
        {
            action->trigger();
        }
    }

    QCOMPARE(dialogs().requests().size(), 1);
    const UserDialogs::Message& message = dialogs().requests().first().message;
    QCOMPARE(message.title, QStringLiteral("Component editor"));
    QCOMPARE(message.text, QStringLiteral("No address is left above the highest address block for a new one."));
    // The refusal must leave both sides alone, the component here and the tree below.
    QCOMPARE(edited_->getMemoryMaps()->first()->getMemoryBlocks()->size(), 1);
    QCOMPARE(treeText(model_, rowAt({"Memory maps", "map", "Default"})), QStringLiteral("last"));
}

// Edits a field's expressions on its page, removes and pastes another field, then saves and reads
// the document back. Throughout, the usage count of a parameter must follow the expressions that
// refer to it.
void tst_ComponentEditorMemMapsItem::fieldEditSavesWithItsUsageCounts()
{
    ComponentEditor* editor = open(memoryComponent());
    editor->openItem({"Memory maps", "map", "Default", "regs", "ctrl", "f0"});
    auto* page = qobject_cast<SingleFieldEditor*>(
        editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget());
    QVERIFY(page);
    // Finds an editor by the text of the label in its row, going through the form layouts of the
    // page's group boxes. An unknown label gives null, which the callers do not check, so the
    // texts must match the page exactly.
    const auto editorBeside = [page](const QString& label) -> ExpressionEditor* {
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
        {
            if (auto* form = qobject_cast<QFormLayout*>(box->layout()))
            {
                for (int row = 0; row < form->rowCount(); ++row)
                {
                    auto* text = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
                    if (text && text->text() == label)
                    {
                        return qobject_cast<ExpressionEditor*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
                    }
                }
            }
        }
        return nullptr;
    };
    // Later counts are compared with this one, so the test needs no fixed number of uses.
    const int widthUses = parameterOfTab("uuid_w")->getUsageCount();

    // A reset value and a mask over W, then the value emptied: the mask's uses go with it.
    ExpressionEditor* resetValue = editorBeside("Reset value, f(x):");
    ExpressionEditor* resetMask = editorBeside("Reset mask, f(x):");
    resetValue->setExpression("1");
    emit resetValue->editingFinished();
    resetMask->setExpression("uuid_w");
    // Setting the text from code does not count the reference, so the signal is sent by hand.
    // editingFinished then makes the page store the mask.
    emit resetMask->increaseReference("uuid_w");
    emit resetMask->editingFinished();
    QCOMPARE(parameterOfTab("uuid_w")->getUsageCount(), widthUses + 1);
    resetValue->setExpression(QString());
    emit resetValue->editingFinished();
    QCOMPARE(parameterOfTab("uuid_w")->getUsageCount(), widthUses);

    // Removing f1, which uses W once, and pasting it back.
    auto* fields = itemAt<ComponentEditorItem>({"Memory maps", "map", "Default", "regs", "ctrl"})->editor()
                       ->findChild<RegisterTableModel*>();
    // Copied before the removal, since the paste below needs the row's content after the field is
    // gone.
    fields->onCopyRows({fields->index(1, 0)});
    fields->onRemoveItem(fields->index(1, 0));
    QCOMPARE(parameterOfTab("uuid_w")->getUsageCount(), widthUses - 1);
    fields->onPasteRows();
    QCOMPARE(parameterOfTab("uuid_w")->getUsageCount(), widthUses);
    QCOMPARE(branchText(), elementText(*edited_));

    // uuid_d is 4, so f0 moves to bit 4 and stays clear of f1 on bits 1 and 2.
    editorBeside("Offset [bits], f(x):")->setExpression("uuid_d");
    emit editorBeside("Offset [bits], f(x):")->increaseReference("uuid_d");
    emit editorBeside("Offset [bits], f(x):")->editingFinished();
    // Taken after the edit and before saving, to show at the end that saving leaves the count
    // alone.
    const int depthUses = parameterOfTab("uuid_d")->getUsageCount();
    QVERIFY(editor->save());

    // The document is read from the library's file and not from memory, so the comparison covers
    // writing as well as reading.
    QFile file(library_->handler()->getPath(edited_->getVlnv()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QSharedPointer<Component> reread = ComponentReader().createComponentFrom(document);
    QVERIFY(reread);
    QCOMPARE(elementText(*reread), elementText(*edited_));
    auto regs = reread->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    auto ctrl = regs->getRegisterData()->first().dynamicCast<Register>();
    // The expression itself must be stored, not its value 4. f0 is the first field, as f1 was
    // pasted behind it.
    QCOMPARE(ctrl->getFields()->first()->getBitOffset(), QStringLiteral("uuid_d"));
    // The mask went when the reset value was emptied and must not come back through the document.
    QCOMPARE(ctrl->getFields()->first()->getResetMask(), QString());
    for (const QSharedPointer<Parameter>& saved : *reread->getParameters())
    {
        // Each count in the document is compared with the one in the tab, for parameters the edits
        // touched and for others alike.
        QCOMPARE(saved->getUsageCount(), parameterOfTab(saved->getValueId())->getUsageCount());
    }
    QCOMPARE(parameterOfTab("uuid_d")->getUsageCount(), depthUses);
}

QTEST_MAIN(tst_ComponentEditorMemMapsItem)
#include "tst_ComponentEditorMemMapsItem.moc"
