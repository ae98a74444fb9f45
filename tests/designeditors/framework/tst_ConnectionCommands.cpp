/*
 * Runs the undo commands for connections directly, without an undo stack, by calling redo() and
 * undo() in turn and reading the connection after each step. TwoBoxes supplies a diagram with two
 * boxes, and the tests add the endpoints and connect them. A command is built while the connection
 * is in the state it expects: before the change for a new name, description or endpoint, after it
 * for the off-page toggle.
 */
#include "designeditors/diagramkit/TwoBoxes.h"

#include <designeditors/framework/ConnectionChangeCommand.h>
#include <designeditors/framework/ConnectionExchangeCommand.h>
#include <designeditors/framework/ConnectionToggleOffPageCommand.h>

#include <QSignalSpy>
#include <QtTest>

class tst_ConnectionCommands : public QObject
{
    Q_OBJECT

private slots:
    void changeSetsNameAndDescription();
    void exchangeFindsTheEndEachTime_data();
    void exchangeFindsTheEndEachTime();
    void toggleOffPageSelectsConnection();
};

void tst_ConnectionCommands::changeSetsNameAndDescription()
{
    TwoBoxes boxes;
    GraphicsConnection* connection = boxes.connect(boxes.cpu->addEndpoint("clk", QPointF(110, 20)),
        boxes.timer->addEndpoint("tick", QPointF(-110, 20)), "clock");
    connection->setDescription("old words");

    // Only the description changes, yet both are set on every step.
    ConnectionChangeCommand command(connection, "clock", "new words");
    QSignalSpy changed(connection, &GraphicsConnection::contentChanged);
    command.redo();
    QCOMPARE(connection->description(), QString("new words"));
    // One signal comes from the name and one from the description, although the name stays clock.
    // The undo adds two more, which makes 4.
    QCOMPARE(changed.count(), 2);
    command.undo();
    QCOMPARE(connection->name(), QString("clock"));
    QCOMPARE(connection->description(), QString("old words"));
    QCOMPARE(changed.count(), 4);

    // The connection is back to clock and old words at this point, so this command starts from the
    // same state as the first.
    ConnectionChangeCommand rename(connection, "tick_line", "old words");
    rename.redo();
    QCOMPARE(connection->name(), QString("tick_line"));
    rename.undo();
    QCOMPARE(connection->name(), QString("clock"));
}

void tst_ConnectionCommands::exchangeFindsTheEndEachTime_data()
{
    QTest::addColumn<bool>("firstEnd");
    QTest::newRow("endpoint 1 exchanged") << true;
    QTest::newRow("endpoint 2 exchanged") << false;
}

void tst_ConnectionCommands::exchangeFindsTheEndEachTime()
{
    QFETCH(bool, firstEnd);

    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20));
    TestEndpoint* irq = boxes.timer->addEndpoint("irq", QPointF(-110, 60));
    GraphicsConnection* connection = boxes.connect(clk, tick);

    ConnectionEndpoint* oldEnd = firstEnd ? static_cast<ConnectionEndpoint*>(clk) : tick;
    // With clk as the old end the connection becomes irq to tick, with tick it becomes clk to irq.
    // The command is not told which side that is.
    ConnectionExchangeCommand command(connection, oldEnd, irq);
    command.redo();
    QCOMPARE(firstEnd ? connection->endpoint1() : connection->endpoint2(), static_cast<ConnectionEndpoint*>(irq));
    // The roles are swapped now: irq has to be found and replaced by the old end, while the other
    // end stays untouched.
    command.undo();
    QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(clk));
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    // A second redo shows that the undo left the connection in a state where the old end can be
    // found again.
    command.redo();
    QCOMPARE(firstEnd ? connection->endpoint1() : connection->endpoint2(), static_cast<ConnectionEndpoint*>(irq));
}

void tst_ConnectionCommands::toggleOffPageSelectsConnection()
{
    TwoBoxes boxes;
    TestEndpoint::Options withConnector;
    withConnector.offPageConnector = true;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20), withConnector);
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20), withConnector);
    GraphicsConnection* connection = boxes.connect(clk, tick);
    // Qt ignores setSelected(true) on an item that is not selectable, so without these flags the
    // selection checks would prove nothing.
    boxes.cpu->setFlag(QGraphicsItem::ItemIsSelectable);
    connection->setFlag(QGraphicsItem::ItemIsSelectable);

    // The diagram toggles first, then records the command.
    connection->toggleOffPage();
    ConnectionToggleOffPageCommand command(connection);
    // Selecting the box first makes the check below show two things: the command clears the old
    // selection and then selects the connection.
    boxes.cpu->setSelected(true);

    command.undo();
    QVERIFY(!connection->isOffPage());
    QCOMPARE(boxes.diagram.selectedItems(), (QList<QGraphicsItem*> {connection}));

    // Puts the selection wrong again, so that redo() has to correct it by itself rather than
    // inherit it from the undo.
    boxes.cpu->setSelected(true);
    connection->setSelected(false);
    command.redo();
    QVERIFY(connection->isOffPage());
    // An off-page connection runs between the off-page connectors of its endpoints, not between
    // the endpoints themselves.
    QCOMPARE(connection->endpoint1(), clk->getOffPageConnector());
    QCOMPARE(boxes.diagram.selectedItems(), (QList<QGraphicsItem*> {connection}));
}

QTEST_MAIN(tst_ConnectionCommands)
#include "tst_ConnectionCommands.moc"
