#include "DesignText.h"

#include "designeditors/diagramkit/ColumnScene.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
#include <designeditors/framework/GraphicsColumnChangeCommand.h>
#include <designeditors/framework/GraphicsColumnMoveCommand.h>
#include <designeditors/framework/GraphicsColumnResizeCommand.h>
#include <designeditors/framework/HStackedLayout.h>

#include <QPointer>
#include <QtTest>

namespace
{
QSharedPointer<Design> newDesign()
{
    return QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "columns", "1.0"));
}

// A column in the design and the diagram, as a loaded design has it.
TestColumn* loadColumn(ColumnScene& scene, QSharedPointer<Design> design, const QString& name, unsigned int width)
{
    TestColumn* column = scene.addColumn(name, ColumnTypes::COMPONENTS, width);
    design->addColumn(column->getColumnDesc());
    return column;
}
}

class tst_GraphicsColumnLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesColumnsInSlots_data();
    void placesColumnsInSlots();
    void findsColumnAt_data();
    void findsColumnAt();
    void dragStepClampsAndReorders_data();
    void dragStepClampsAndReorders();
    void removesOnlyListedColumns();
    void scrollOffsetReachesLaterColumns();
    void moveCommand();
    void addCommand();
    void changeCommand();
    void resizeCommandKeepsMinimum();
};

void tst_GraphicsColumnLayout::placesColumnsInSlots_data()
{
    QTest::addColumn<unsigned int>("firstWidth");
    QTest::addColumn<qreal>("secondX");
    QTest::addColumn<qreal>("totalWidth");
    QTest::newRow("199 wide: touching") << 199u << 200.0 << 400.0;
    QTest::newRow("200 wide: a slot of 210") << 200u << 210.0 << 401.0;
}

void tst_GraphicsColumnLayout::placesColumnsInSlots()
{
    QFETCH(unsigned int, firstWidth);
    QFETCH(qreal, secondX);
    QFETCH(qreal, totalWidth);

    ColumnScene scene;
    TestColumn* first = scene.addColumn("A", ColumnTypes::COMPONENTS, firstWidth);
    TestColumn* second = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    QCOMPARE(first->pos(), QPointF(0, 0));
    QCOMPARE(second->pos(), QPointF(secondX, 0));
    // Each column counts its width and its pen.
    QCOMPARE(scene.layout->getTotalWidth(), totalWidth);
    QCOMPARE(first->scene(), &scene.diagram);
}

void tst_GraphicsColumnLayout::findsColumnAt_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<int>("column");
    QTest::newRow("left edge of the first") << -0.5 << 0;
    QTest::newRow("left of everything") << -0.6 << -1;
    QTest::newRow("right edge belongs to the next") << 199.5 << 1;
    QTest::newRow("inside the second") << 300.0 << 1;
    QTest::newRow("right edge of the last") << 399.5 << -1;
}

void tst_GraphicsColumnLayout::findsColumnAt()
{
    QFETCH(qreal, x);
    QFETCH(int, column);

    ColumnScene scene;
    scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    GraphicsColumn* expected = column < 0 ? nullptr : scene.layout->getColumns().at(column);
    // The point's y does not matter.
    QCOMPARE(scene.layout->findColumnAt(QPointF(x, 5000)), expected);
}

void tst_GraphicsColumnLayout::dragStepClampsAndReorders_data()
{
    QTest::addColumn<qreal>("dragX");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("past the left end") << -80.0 << 0.0 << false;
    QTest::newRow("short of mid-way") << 100.0 << 100.0 << false;
    QTest::newRow("mid-way: the later slot wins") << 100.5 << 100.5 << true;
    QTest::newRow("past the right end") << 900.0 << 200.0 << true;
}

void tst_GraphicsColumnLayout::dragStepClampsAndReorders()
{
    QFETCH(qreal, dragX);
    QFETCH(qreal, x);
    QFETCH(bool, swapped);

    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    a->setPos(dragX, 35);
    scene.layout->onMoveColumn(a);

    QCOMPARE(a->pos(), QPointF(x, 0));
    QCOMPARE(scene.layout->getColumns().first(), swapped ? b : a);
    QCOMPARE(b->x(), swapped ? 0.0 : 200.0);
    QCOMPARE(a->getColumnDesc()->getPosition(), unsigned(x));
}

void tst_GraphicsColumnLayout::removesOnlyListedColumns()
{
    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);

    scene.layout->removeColumn(a);
    QCOMPARE(a->scene(), nullptr);
    QCOMPARE(b->x(), 0.0);
    QCOMPARE(scene.layout->getTotalWidth(), 200.0);

    // Not listed: left alone, not even taken from the scene.
    TestColumn* stranger = TestColumn::create("C", ColumnTypes::COMPONENTS, 199, scene.layout.data());
    scene.diagram.addItem(stranger);
    scene.layout->removeColumn(stranger);
    QCOMPARE(stranger->scene(), &scene.diagram);
    QCOMPARE(scene.layout->getColumns().size(), 1);

    // The layout deletes what it still lists, and only that.
    QPointer<TestColumn> listed(b);
    QPointer<TestColumn> removed(a);
    scene.layout.reset(new GraphicsColumnLayout(&scene.diagram));
    QVERIFY(listed.isNull());
    QVERIFY(!removed.isNull());
    delete a;
    delete stranger;
}

void tst_GraphicsColumnLayout::scrollOffsetReachesLaterColumns()
{
    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    scene.layout->setOffsetY(12.7);
    QCOMPARE(a->rect().top(), 12.7);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    QCOMPARE(b->rect().top(), 12.0);
    QCOMPARE(b->pos(), QPointF(200, 0));
}

void tst_GraphicsColumnLayout::moveCommand()
{
    ColumnScene scene;
    QSharedPointer<Design> design = newDesign();
    TestColumn* a = loadColumn(scene, design, "A", 199);
    TestColumn* b = loadColumn(scene, design, "B", 199);
    const QString before = designText(design);

    const QPointF oldPosition = a->pos();
    a->setPos(350, 0);
    scene.layout->onMoveColumn(a);
    QList<GraphicsColumn*> columns = scene.layout->getColumns();
    scene.layout->getHorizontalLayout()->setItemPos(columns, a, 0, 0);
    GraphicsColumnMoveCommand command(scene.layout.data(), a, oldPosition);
    const QString after = designText(design);
    QVERIFY(after != before);

    command.undo();
    QCOMPARE(designText(design), before);
    QCOMPARE(scene.layout->getColumns(), (QList<GraphicsColumn*> {a, b}));
    command.redo();
    QCOMPARE(designText(design), after);
    QCOMPARE(scene.layout->getColumns(), (QList<GraphicsColumn*> {b, a}));
    command.undo();
    QCOMPARE(designText(design), before);
}

void tst_GraphicsColumnLayout::addCommand()
{
    ColumnScene scene;
    QSharedPointer<Design> design = newDesign();
    loadColumn(scene, design, "A", 199);
    TestColumn* b = loadColumn(scene, design, "B", 199);
    const QString before = designText(design);

    TestColumn* added = TestColumn::create("New", ColumnTypes::COMPONENTS, 199, scene.layout.data());
    QPointer<TestColumn> watch(added);
    auto* command = new GraphicsColumnAddCommand(scene.layout.data(), added, design);
    command->redo();
    QCOMPARE(added->pos(), QPointF(400, 0));
    const QString after = designText(design);
    QCOMPARE(design->getColumns().size(), 3);

    command->undo();
    QCOMPARE(designText(design), before);
    QCOMPARE(added->scene(), nullptr);
    QCOMPARE(scene.layout->getColumns().size(), 2);

    // A column standing anywhere but at the origin takes the slot nearest it, not the right end.
    added->setPos(1, 0);
    command->redo();
    QCOMPARE(scene.layout->getColumns().indexOf(added), 0);
    QCOMPARE(b->x(), 400.0);
    QCOMPARE(designText(design).count("New"), after.count("New"));
    command->undo();

    // Dropped while undone, the command deletes its column.
    delete command;
    QVERIFY(watch.isNull());
}

void tst_GraphicsColumnLayout::changeCommand()
{
    ColumnScene scene;
    QSharedPointer<Design> design = newDesign();
    TestColumn* a = loadColumn(scene, design, "A", 199);
    TestColumn* b = loadColumn(scene, design, "B", 199);
    QSharedPointer<ColumnDesc> own = a->getColumnDesc();
    const QString before = designText(design);

    auto values = QSharedPointer<ColumnDesc>::create("Ports", ColumnTypes::IO, 12, 299);
    GraphicsColumnChangeCommand command(a, values, design);
    command.redo();
    // Changed in place: the design holds the same object.
    QCOMPARE(a->getColumnDesc(), own);
    QCOMPARE(own->name(), QString("Ports"));
    QCOMPARE(own->getContentType(), ColumnTypes::IO);
    QCOMPARE(own->getAllowedItems(), unsigned(ColumnTypes::INTERFACE));
    QCOMPARE(own->getWidth(), 299u);
    QCOMPARE(b->x(), 300.0);
    const QString after = designText(design);

    command.undo();
    QCOMPARE(designText(design), before);
    QCOMPARE(own->getAllowedItems(), unsigned(ColumnTypes::COMPONENT));
    QCOMPARE(b->x(), 200.0);
    command.redo();
    QCOMPARE(designText(design), after);
}

void tst_GraphicsColumnLayout::resizeCommandKeepsMinimum()
{
    ColumnScene scene;
    QSharedPointer<Design> design = newDesign();
    TestColumn* a = loadColumn(scene, design, "A", 299);
    TestColumn* b = loadColumn(scene, design, "B", 199);
    const QString before = designText(design);

    GraphicsColumnResizeCommand command(a, 50, 299);
    command.undo();
    QCOMPARE(a->getColumnDesc()->getWidth(), 119u);
    QCOMPARE(b->x(), 120.0);
    command.redo();
    QCOMPARE(designText(design), before);
}

QTEST_MAIN(tst_GraphicsColumnLayout)
#include "tst_GraphicsColumnLayout.moc"
