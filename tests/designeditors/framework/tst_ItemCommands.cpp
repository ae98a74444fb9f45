/*
 * Checks the undo commands that add an item to a stack and move it between stacks, calling undo()
 * and redo() directly with no undo stack in between. Each test builds a small scene, creates a
 * command and compares the parent item, the stack's contents and the stored design data after each
 * step. A command made from an old position and an old stack describes a move already carried out,
 * so those tests place the item first and begin with undo().
 */
#include "DesignText.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestStackBox.h"

#include <designeditors/framework/ItemAddCommand.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QPointer>
#include <QtTest>

namespace
{
// QGraphicsItem leaves the numbers from UserType up to custom items. Tests assign these two
// through setItemType(), so that plain test boxes pass for the kinds of item the move command
// tells apart.
constexpr int MAPPING_BOX_TYPE = QGraphicsItem::UserType + 23;
constexpr int SOFTWARE_ITEM_TYPE = QGraphicsItem::UserType + 24;

// A child command that tells in which order it ran.
class Step : public QUndoCommand
{
public:
    // The parent command owns the step and deletes it. The log is held by reference, so it must
    // outlive the command; the tests declare it first.
    Step(QStringList& log, QUndoCommand* parent) : QUndoCommand(parent), log_(log) {}
    void undo() override { log_.append("child undo"); }
    void redo() override { log_.append("child redo"); }

private:
    QStringList& log_;
};

QSharedPointer<Design> newDesign()
{
    return QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "items", "1.0"));
}

// The box's component instance also goes into the design, so moving the box shows up in
// designText(). The box joins no column here; the test does that.
TestBox* boxInDesign(ColumnScene& scene, QSharedPointer<Design> design, const QString& name)
{
    TestBox* box = TestBox::create(name);
    design->getComponentInstances()->append(box->getComponentInstance());
    scene.diagram.addItem(box);
    return box;
}
}

class tst_ItemCommands : public QObject
{
    Q_OBJECT

private slots:
    void addCommand();
    void moveCommandBetweenColumns();
    void moveCommandMapsSoftware_data();
    void moveCommandMapsSoftware();
    void moveCommandWithoutStacks();
};

void tst_ItemCommands::addCommand()
{
    ColumnScene scene;
    TestColumn* column = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestBox* first = TestBox::create("first");
    scene.diagram.addItem(first);
    column->addItem(first, false);

    // Created below the first, so the stack puts it second.
    TestBox* box = TestBox::create("added");
    box->setPos(0, 500);
    // Turns null when the box is destroyed, which lets the test see the deletion without touching
    // the freed object.
    QPointer<TestBox> watch(box);
    QStringList log;
    auto* command = new ItemAddCommand(column, box, nullptr);
    new Step(log, command);

    command->redo();
    QCOMPARE(box->scene(), &scene.diagram);
    QCOMPARE(column->getItems(), (QList<QGraphicsItem*> {first, box}));
    // The add command does not run its children on redo: the log is empty here and gains nothing
    // from the second redo below. Only undo reaches them.
    QVERIFY(log.isEmpty());

    command->undo();
    QCOMPARE(box->scene(), nullptr);
    QCOMPARE(column->getItems(), (QList<QGraphicsItem*> {first}));
    QCOMPARE(log, QStringList {"child undo"});

    command->redo();
    QCOMPARE(column->getItems(), (QList<QGraphicsItem*> {first, box}));
    QCOMPARE(box->scene(), &scene.diagram);
    QCOMPARE(log, QStringList {"child undo"});

    // Dropped while done the item stays; dropped while undone it goes with the command.
    command->undo();
    delete command;
    QVERIFY(watch.isNull());
}

void tst_ItemCommands::moveCommandBetweenColumns()
{
    ColumnScene scene;
    QSharedPointer<Design> design = newDesign();
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    TestBox* box = boxInDesign(scene, design, "cpu");
    TestBox* other = boxInDesign(scene, design, "timer");
    a->addItem(box, false);
    a->addItem(other, false);
    const QString before = designText(design);

    // Read before the box is moved, because the command cannot find out the old position
    // afterwards.
    const QPointF oldPosition = box->scenePos();
    box->setPos(box->scenePos() + QPointF(200, 100));
    b->addItem(box, false);
    QStringList log;
    // Gets only the old position and column; the new ones are taken from the box as it now stands,
    // so it must already be in b.
    ItemMoveCommand command(box, oldPosition, a, nullptr);
    new Step(log, &command);
    const QString after = designText(design);
    // Proves that the text reflects the move; otherwise the comparisons below would pass without
    // showing anything.
    QVERIFY(after != before);

    command.undo();
    QCOMPARE(designText(design), before);
    QCOMPARE(box->parentItem(), a);
    QVERIFY(a->getItems().contains(box));
    QVERIFY(b->getItems().isEmpty());
    QCOMPARE(log, QStringList {"child undo"});

    command.redo();
    QCOMPARE(designText(design), after);
    QCOMPARE(box->parentItem(), b);
    QCOMPARE(a->getItems(), (QList<QGraphicsItem*> {other}));
    // Unlike the add command, the move command runs its children in both directions.
    QCOMPARE(log, (QStringList {"child undo", "child redo"}));

    // A second undo shows that redo left the command able to go back again.
    command.undo();
    QCOMPARE(designText(design), before);
}

void tst_ItemCommands::moveCommandMapsSoftware_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("stackType");
    QTest::addColumn<bool>("mapped");
    QTest::newRow("software item onto a mapping box") << SOFTWARE_ITEM_TYPE << MAPPING_BOX_TYPE << true;
    // The cast makes the value exactly an int, since QtTest insists that row data match the
    // column's type.
    QTest::newRow("onto a box of another type") << SOFTWARE_ITEM_TYPE << int(TestBox::DEFAULT_TYPE) << false;
    QTest::newRow("not a system item: no mapping written") << int(TestBox::DEFAULT_TYPE) << MAPPING_BOX_TYPE
                                                           << false;
}

void tst_ItemCommands::moveCommandMapsSoftware()
{
    QFETCH(int, itemType);
    QFETCH(int, stackType);
    QFETCH(bool, mapped);

    ColumnScene scene;
    TestColumn* column = scene.addColumn("SW", ColumnTypes::COMPONENTS, 239);
    TestStackBox* cpu = TestStackBox::create("cpu");
    cpu->setItemType(stackType);
    cpu->getComponentInstance()->setUuid("{5a3c7e0a-0000-4000-8000-000000000001}");
    scene.diagram.addItem(cpu);
    column->addItem(cpu, false);

    auto software = QSharedPointer<SWInstance>::create();
    software->setInstanceName("task");
    // A leftover value tells "cleared" from "not touched": a software item loses it on undo, while
    // the row with another item type must still hold it at the end.
    software->setMapping("stale");
    auto* task = new TestBox(software, QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org",
        "test", "task", "1.0")));
    task->setItemType(itemType);
    scene.diagram.addItem(task);
    task->setPos(0, 500);
    column->addItem(task, false);

    const QPointF oldPosition = task->scenePos();
    task->setPos(cpu->scenePos() + QPointF(0, 40));
    cpu->addItem(task, false);
    ItemMoveCommand command(task, oldPosition, column, nullptr);

    command.undo();
    QCOMPARE(task->parentItem(), column);
    QVERIFY(column->getItems().contains(task));
    if (itemType == SOFTWARE_ITEM_TYPE)
    {
        // The column is no mapping box, so going back to it empties the mapping and writes the old
        // position to the instance.
        QCOMPARE(software->getMapping(), QString());
        QCOMPARE(software->getPosition(), oldPosition);
    }

    command.redo();
    QCOMPARE(task->parentItem(), cpu);
    // On a mapping box the software item takes the uuid of that box's instance; on a box of
    // another type its mapping stays empty.
    const QString expected = mapped ? cpu->getComponentInstance()->getUuid() : QString();
    QCOMPARE(software->getMapping(), itemType == SOFTWARE_ITEM_TYPE ? expected : QString("stale"));
}

void tst_ItemCommands::moveCommandWithoutStacks()
{
    // No stack on either side: only the position changes.
    TestDiagram diagram;
    TestBox* box = TestBox::create("free");
    diagram.addItem(box);
    box->setPos(100, 100);
    // Both positions are passed in, so nothing has to be moved beforehand and the test can begin
    // with redo().
    ItemMoveCommand command(box, QPointF(100, 100), nullptr, QPointF(300, 200), nullptr);
    command.redo();
    QCOMPARE(box->pos(), QPointF(300, 200));
    QCOMPARE(box->parentItem(), nullptr);
    command.undo();
    QCOMPARE(box->pos(), QPointF(100, 100));
}

QTEST_MAIN(tst_ItemCommands)
#include "tst_ItemCommands.moc"
