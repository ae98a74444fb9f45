#include "MemoryFixture.h"
#include "../ComponentTabTest.h"
#include "support/ResidentMemory.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/ComponentEditorRegisterItem.h>
#include <componenteditor/memoryMaps/MemoryMapsModel.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/RemapState.h>

#include <QtTest>

namespace
{
const int ELEMENTS = 4096;

// A block at 0 holding the register "a", an array of 4096 32-bit elements with one field.
QSharedPointer<AddressBlock> arrayBlock(const QString& name)
{
    auto block = makeBlock(name, "0", "'h4000", "32");
    auto array = makeRegister("a", "0", "32", QString::number(ELEMENTS));
    array->getFields()->append(makeField("f", "0", "32"));
    block->getRegisterData()->append(array);
    return block;
}

QSharedPointer<Component> hardware(const QString& name)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    component->getRemapStates()->append(QSharedPointer<RemapState>::create("low"));
    return component;
}

// Every register row of the tree below the parent.
void collectRegisters(const QAbstractItemModel* model, const QModelIndex& parent,
    QList<ComponentEditorRegisterItem*>& registers)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        if (auto* item = dynamic_cast<ComponentEditorRegisterItem*>(
                static_cast<ComponentEditorItem*>(index.internalPointer())))
        {
            registers.append(item);
        }
        collectRegisters(model, index, registers);
    }
}
}

class tst_ArrayDrawingBudget : public QObject, private ComponentTabTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arraysOfEveryMapShareTheTabsBudget_data();
    void arraysOfEveryMapShareTheTabsBudget();
    void removedMapGivesBackWhatItsRemapsDrew();

private:
    QList<ComponentEditorRegisterItem*> registerRows() const;
};

void tst_ArrayDrawingBudget::init()
{
    startTest();
}

void tst_ArrayDrawingBudget::cleanup()
{
    endTest();
}

QList<ComponentEditorRegisterItem*> tst_ArrayDrawingBudget::registerRows() const
{
    QList<ComponentEditorRegisterItem*> registers;
    collectRegisters(model_, QModelIndex(), registers);
    return registers;
}

void tst_ArrayDrawingBudget::arraysOfEveryMapShareTheTabsBudget_data()
{
    QTest::addColumn<QString>("holders");

    // Mended: each map, remap and local memory map had a budget of its own, so 50 maps of one
    // long array each made 200,000 drawings (a minute and gigabytes to open), 200 ran out of
    // memory.
    QTest::newRow("mended: many memory maps") << "maps";
    QTest::newRow("mended: many remaps of one map") << "remaps";
    QTest::newRow("mended: many local memory maps") << "spaces";
}

// The first map's register ctrl draws its four elements one by one: what it leaves is less than
// any long array needs, wherever that array lies. Opening and saving the tab keep within memory
// that the numbers of the file do not decide.
void tst_ArrayDrawingBudget::arraysOfEveryMapShareTheTabsBudget()
{
    QFETCH(QString, holders);
    const int count = 32;
    QSharedPointer<Component> component = hardware("arrays");
    auto first = QSharedPointer<MemoryMap>::create("first");
    first->setAddressUnitBits("8");
    auto regs = makeBlock("regs", "0", "'h100", "32");
    auto ctrl = makeRegister("ctrl", "0", "32", "4");
    ctrl->getFields()->append(makeField("f0", "0", "1"));
    regs->getRegisterData()->append(ctrl);
    first->getMemoryBlocks()->append(regs);
    component->getMemoryMaps()->append(first);
    auto banks = QSharedPointer<MemoryMap>::create("banks");
    for (int i = 0; i < count; ++i)
    {
        const QString name = QString("h%1").arg(i);
        if (holders == "maps")
        {
            auto map = QSharedPointer<MemoryMap>::create(name);
            map->getMemoryBlocks()->append(arrayBlock("b"));
            component->getMemoryMaps()->append(map);
        }
        else if (holders == "remaps")
        {
            auto remap = QSharedPointer<MemoryRemap>::create(name, "low");
            remap->getMemoryBlocks()->append(arrayBlock("b"));
            banks->getMemoryRemaps()->append(remap);
        }
        else
        {
            auto space = QSharedPointer<AddressSpace>::create(name, "'h1_0000", "32");
            auto local = QSharedPointer<MemoryMapBase>::create("local");
            local->getMemoryBlocks()->append(arrayBlock("b"));
            space->setLocalMemoryMap(local);
            component->getAddressSpaces()->append(space);
        }
    }
    if (holders == "remaps")
    {
        component->getMemoryMaps()->append(banks);
    }

    const qint64 residentBefore = residentKiB();
    open(component);

    qint64 drawnOneByOne = 0;
    int longArrays = 0;
    for (ComponentEditorRegisterItem* row : registerRows())
    {
        const QList<RegisterGraphItem*>& drawings = row->graphItems();
        drawnOneByOne += drawings.size() > 1 ? drawings.size() : 0;
        if (row->getRegister()->name() == "a")
        {
            ++longArrays;
            QCOMPARE(drawings.size(), 1);
            QCOMPARE(drawings.first()->getName(), QStringLiteral("a[0..4095]"));
            QCOMPARE(drawings.first()->getLastAddress(), quint64(ELEMENTS * 4 - 1));
        }
    }
    QCOMPARE(longArrays, count);
    QCOMPARE(drawnOneByOne, qint64(4));

    // The save validates and writes every map, remap and array.
    QVERIFY(editor_->save());
    if (residentBefore >= 0)
    {
        const qint64 grown = residentKiB() - residentBefore;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }
}

// The remaps of a map draw in panes of their own; removing the map through the summary page
// gives back what their arrays took, and the next drawing of another map's array has it.
void tst_ArrayDrawingBudget::removedMapGivesBackWhatItsRemapsDrew()
{
    QSharedPointer<Component> component = hardware("remapped");
    auto first = QSharedPointer<MemoryMap>::create("first");
    auto remap = QSharedPointer<MemoryRemap>::create("r", "low");
    remap->getMemoryBlocks()->append(arrayBlock("rb"));
    first->getMemoryRemaps()->append(remap);
    auto second = QSharedPointer<MemoryMap>::create("second");
    second->getMemoryBlocks()->append(arrayBlock("b"));
    component->getMemoryMaps()->append({first, second});
    open(component);

    // The remap's array came first and took the whole budget.
    auto* remapped = itemAt<ComponentEditorRegisterItem>({"Memory maps", "first", "r", "rb", "a"});
    QCOMPARE(remapped->graphItems().size(), ELEMENTS);
    const QStringList secondBlock({"Memory maps", "second", "Default", "b"});
    QCOMPARE(itemAt<ComponentEditorRegisterItem>(secondBlock + QStringList("a"))->graphItems().size(), 1);

    auto* summary = itemAt<ComponentEditorItem>({"Memory maps"})->editor()->findChild<MemoryMapsModel*>();
    QVERIFY(summary);
    summary->onRemoveItem(summary->index(0, 0));
    QVERIFY(!rowAt({"Memory maps", "first"}).isValid());

    auto* registers = itemAt<ComponentEditorItem>(secondBlock)->editor()->findChild<AddressBlockModel*>();
    QVERIFY(registers);
    QVERIFY(registers->setData(registers->index(0, AddressBlockModel::DIMENSION), "4000"));
    QCOMPARE(itemAt<ComponentEditorRegisterItem>(secondBlock + QStringList("a"))->graphItems().size(), 4000);
}

QTEST_MAIN(tst_ArrayDrawingBudget)
#include "tst_ArrayDrawingBudget.moc"
