/*
 * Presses the Delete key on a design tab and compares the scene and the saved design before the
 * key press, after it, after undo and after redo. The fixture supplies the tab with two instances,
 * their connections and two top interfaces, selects items by short names and lists the scene's
 * content as names. Questions to the user are answered by scripted dialogs, so an answer must be
 * set before the key press. A few tests build the deletion commands directly, to look at their
 * children or at who deletes the items.
 */
#include "HWDeletionFixture.h"
#include "designeditors/framework/DesignText.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/Association.h>
#include <designeditors/framework/StickyNote.h>
#include <designeditors/hwdesign/ColumnDeleteCommand.h>
#include <designeditors/hwdesign/ComponentDeleteCommand.h>
#include <docmodel/common/CorvenaPosition.h>

#include <QPointer>
#include <QtTest>

using namespace HWDeletionFixture;

// The Delete key of the HW design tab and the deletion commands it builds: what one key press
// removes from the scene and the design, what one undo brings back, and when nothing happens.
class tst_HWDesignDeletion : public QObject
{
    Q_OBJECT

private slots:
    void deleteKey_data();
    void deleteKey();
    void nothingHappens_data();
    void nothingHappens();
    void interfacePortsQuestion_data();
    void interfacePortsQuestion();
    void goneAdHocPortsOfTwoInstancesHideByTheirOwn();
    void goneTopAdHocPortHidesWithItsWire();
    void instanceTakesItsNoteLines();
    void columnCoversEachConnectionOnce();
    void columnOwnsTheConnectionsOfItsInstances();
    void temporaryEndsGoWithTheirConnection();
    void undoneDeletionsDeleteNothing();
    void instanceRemovesOnlyTheFirstEqualEntry();
};

// The two columns use different words for the same things. A selection names what is picked, such
// as port:leaf_0.tmp or adhoc:w0, while the scene's content lists endpoint:leaf_0.tmp and
// connection:w0. Columns are picked by index but listed by name.
void tst_HWDesignDeletion::deleteKey_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("gone");

    QTest::newRow("instance with its connections")
        << QStringList {"instance:leaf_0"}
        << QStringList {"instance:leaf_0", "endpoint:leaf_0.m", "endpoint:leaf_0.s", "endpoint:leaf_0.tmp",
               "endpoint:leaf_0.a", "connection:c0", "connection:t0", "connection:t1", "connection:w0"};
    // c0 and w0 join the two instances, so both deletions reach them. They are listed once and
    // must be deleted once.
    QTest::newRow("two instances")
        << QStringList {"instance:leaf_0", "instance:leaf_1"}
        << QStringList {"instance:leaf_0", "instance:leaf_1", "endpoint:leaf_0.m", "endpoint:leaf_0.s",
               "endpoint:leaf_0.tmp", "endpoint:leaf_0.a", "endpoint:leaf_1.m", "endpoint:leaf_1.s",
               "endpoint:leaf_1.a", "connection:c0", "connection:c1", "connection:t0", "connection:t1",
               "connection:w0", "connection:w1"};
    QTest::newRow("connection between library ports")
        << QStringList {"connection:c0"} << QStringList {"connection:c0"};
    // The temporary port goes with the connections that end on it. The row below starts from the
    // port and must arrive at the same result.
    QTest::newRow("two connections on one temporary port")
        << QStringList {"connection:t0", "connection:t1"}
        << QStringList {"connection:t0", "connection:t1", "endpoint:leaf_0.tmp"};
    QTest::newRow("temporary port")
        << QStringList {"port:leaf_0.tmp"}
        << QStringList {"connection:t0", "connection:t1", "endpoint:leaf_0.tmp"};
    // Nothing disappears here, but the key press still leaves a step to undo, since deleteKey
    // checks canUndo() for this row as well. The rows of nothingHappens leave no step.
    QTest::newRow("ports of a library component stay")
        << QStringList {"port:leaf_0.m", "port:leaf_1.s"} << QStringList {};
    QTest::newRow("ad-hoc connections")
        << QStringList {"adhoc:w0", "adhoc:w1"} << QStringList {"connection:w0", "connection:w1"};
    QTest::newRow("empty column, no question")
        << QStringList {"column:1"} << QStringList {"column:Buses"};
}

// One key press removes the selection and what hangs on it; one undo brings the scene and the
// saved design back, and redo removes the same again.
void tst_HWDesignDeletion::deleteKey()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, gone);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select(selection);

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QStringList expected = before;
    for (const QString& name : gone)
    {
        // removeAll returns how many entries it took out. Demanding exactly 1 catches a misspelt
        // name, which gives 0, and an item listed twice, which gives 2. The remaining names keep
        // their order for the comparison below.
        QVERIFY2(expected.removeAll(name) == 1, qPrintable(name));
    }
    QCOMPARE(fixture.sceneContent(), expected);
    QVERIFY(fixture.tab.getEditProvider()->canUndo());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
    const QString textAfter = designText(fixture.design);
    // The saved text has to change exactly when something is gone: an unchanged text after a
    // deletion fails, and so does a changed one when the list is empty.
    QCOMPARE(textAfter == textBefore, gone.isEmpty());

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    // Undo may put records back at another place in their lists, so the lines are compared sorted.
    // The scene's content is compared as it stands.
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));

    fixture.tab.getEditProvider()->redo();
    QCOMPARE(fixture.sceneContent(), expected);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textAfter));
}

// Each row has its own reason to stop the deletion: two kinds of items selected together, an empty
// selection, another key, a locked tab, or an ad-hoc port that its component still has. Such a
// port can be deleted here only once it is gone from the component.
void tst_HWDesignDeletion::nothingHappens_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("locked");

    QTest::newRow("mixed selection") << QStringList {"instance:leaf_0", "interface:up"} << int(Qt::Key_Delete) << false;
    QTest::newRow("nothing selected") << QStringList {} << int(Qt::Key_Delete) << false;
    QTest::newRow("another key") << QStringList {"instance:leaf_0"} << int(Qt::Key_Backspace) << false;
    QTest::newRow("locked tab") << QStringList {"instance:leaf_0"} << int(Qt::Key_Delete) << true;
    QTest::newRow("ad-hoc port still in its component")
        << QStringList {"adhocport:leaf_0.a"} << int(Qt::Key_Delete) << false;
    QTest::newRow("top ad-hoc port still in the component")
        << QStringList {"toport:ext_in"} << int(Qt::Key_Delete) << false;
}

void tst_HWDesignDeletion::nothingHappens()
{
    QFETCH(QStringList, selection);
    QFETCH(int, key);
    QFETCH(bool, locked);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select(selection);
    // The items are selected again after the lock is set. That way the lock itself has to stop the
    // deletion, and the test does not pass merely because locking cleared the selection.
    if (locked)
    {
        fixture.tab.setProtection(true);
        for (const QString& spec : selection)
        {
            fixture.named(spec)->setSelected(true);
        }
    }

    QTest::keyClick(&fixture.tab, Qt::Key(key));

    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(designText(fixture.design), textBefore);
    // An empty step on the undo stack would count as a failure too, even with scene and design
    // unchanged.
    QVERIFY(!fixture.tab.getEditProvider()->canUndo());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

// The answer decides only about the ports. The two interfaces are deleted with Yes and with No
// alike.
void tst_HWDesignDeletion::interfacePortsQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("portsLeft");

    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList {};
    QTest::newRow("no") << int(QMessageBox::No) << QStringList {"ext_in", "ext_out"};
}

// Deleting both top interfaces asks once, naming the shared port once; Yes takes the mapped ports
// along after hiding the ad-hoc port of ext_in with its wire; one undo brings everything back.
void tst_HWDesignDeletion::interfacePortsQuestion()
{
    QFETCH(int, answer);
    QFETCH(QStringList, portsLeft);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select({"interface:up", "interface:down"});
    // Set before the key press, because the question is asked and answered while the key is being
    // handled.
    ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    const UserDialogs::Message& message = requests.first().message;
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.text, QString("Do you want to delete also the ports that are part of the interfaces?"));
    // The selection's order decides the order of the lines; each port is named once.
    QStringList details = message.detailedText.split('\n');
    // Takes the heading off, so that only the port lines remain for the sorted comparison. A port
    // shared by both interfaces and named twice would make that list too long.
    QCOMPARE(details.takeFirst(), QString("Interface ports:"));
    QCOMPARE(sortedNames(details), QStringList({"* ext_in", "* ext_out"}));
    QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(message.parent, &fixture.tab);

    QStringList ports;
    for (const QSharedPointer<Port>& remaining : *fixture.top->getPorts())
    {
        ports.append(remaining->name());
    }
    QCOMPARE(ports, portsLeft);
    QVERIFY(!fixture.item<BusInterfaceItem>("up") && !fixture.item<BusInterfaceItem>("down"));
    QVERIFY(fixture.top->getBusInterfaces()->isEmpty());
    // The wire w1 hangs on the ad-hoc port of ext_in, so it goes only when the ports go: gone with
    // Yes, still there with No.
    const bool wireGone = portsLeft.isEmpty();
    QCOMPARE(!fixture.item<AdHocConnectionItem>("w1"), wireGone);

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
    QCOMPARE(fixture.top->getBusInterfaces()->size(), 2);
    QCOMPARE(fixture.top->getPorts()->size(), 2);

    fixture.tab.getEditProvider()->redo();
    // Redo has to follow the answer given at the key press, leaving no port after Yes and two
    // after No.
    QCOMPARE(fixture.top->getPorts()->size(), portsLeft.size());
    QCOMPARE(!fixture.item<AdHocConnectionItem>("w1"), wireGone);
}

// Port a is gone from the components of both instances: each instance hides its own port, in one
// step, and the wire between them stays.
void tst_HWDesignDeletion::goneAdHocPortsOfTwoInstancesHideByTheirOwn()
{
    DeletionTab fixture;
    HWComponentItem* first = fixture.item<HWComponentItem>("leaf_0");
    HWComponentItem* second = fixture.item<HWComponentItem>("leaf_1");
    for (HWComponentItem* instance : {first, second})
    {
        // The port is taken out of the component model only. The item still counts it as visible,
        // which the check after the loop confirms, and this mismatch is the state in which Delete
        // may hide the port.
        QSharedPointer<Port> gone = instance->getComponentModel()->getPort("a");
        instance->getComponentModel()->getPorts()->removeAll(gone);
    }
    QVERIFY(first->isPortAdHocVisible("a") && second->isPortAdHocVisible("a"));
    fixture.select({"adhocport:leaf_0.a", "adhocport:leaf_1.a"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!first->isPortAdHocVisible("a"));
    QVERIFY(!second->isPortAdHocVisible("a"));
    QVERIFY(fixture.item<AdHocConnectionItem>("w0"));

    // A single undo must show both ports again, so the two hidings belong to one step.
    fixture.tab.getEditProvider()->undo();
    QVERIFY(first->isPortAdHocVisible("a"));
    QVERIFY(second->isPortAdHocVisible("a"));
    // The item's own visibility is checked besides the flag kept by the instance, since either
    // could be restored without the other.
    QVERIFY(first->getAdHocPort("a")->isVisible());
    QVERIFY(second->getAdHocPort("a")->isVisible());
}

// ext_in is gone from the top component: Delete hides its ad-hoc port and deletes the wire w1 at
// it; undo shows the port where it stood, with its wire.
void tst_HWDesignDeletion::goneTopAdHocPortHidesWithItsWire()
{
    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    auto* port = fixture.item<AdHocInterfaceItem>("ext_in");
    const QPointF place = port->scenePos();
    // Removed directly and not through a command, so undo shows the port item again without
    // returning the port to the top component.
    fixture.top->getPorts()->removeAll(fixture.top->getPort("ext_in"));
    fixture.select({"toport:ext_in"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!fixture.item<AdHocConnectionItem>("w1"));
    QVERIFY(!port->isVisible());
    QVERIFY(!fixture.diagram()->isPortAdHocVisible("ext_in"));
    // The design begins with two ad-hoc connections, w0 and w1. Only w1 ends at this port, so one
    // is left.
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 1);

    fixture.tab.getEditProvider()->undo();
    QVERIFY(port->isVisible());
    QCOMPARE(port->scenePos(), place);
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 2);
}

void tst_HWDesignDeletion::instanceTakesItsNoteLines()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_0");
    QList<Association*> lines;
    // Two lines are used because a deletion that edits the list of associations while walking it
    // could skip the second one.
    for (int i = 0; i < 2; ++i)
    {
        auto* note = new StickyNote();
        fixture.diagram()->addItem(note);
        auto* line = new Association(note, leaf, QSharedPointer<CorvenaPosition>::create(QPointF()));
        fixture.diagram()->addItem(line);
        note->addAssociation(line);
        leaf->addAssociation(line);
        lines.append(line);
    }
    fixture.select({"instance:leaf_0"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    for (Association* line : lines)
    {
        QVERIFY(!line->scene());
    }
    // The lines have to leave the instance's list and not only the scene.
    QVERIFY(leaf->getAssociations().isEmpty());

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(leaf->scene(), fixture.diagram());
    // Exactly two: undo must enter each line once, or a later deletion would meet the same line
    // twice.
    QCOMPARE(leaf->getAssociations().size(), 2);
    for (Association* line : lines)
    {
        QCOMPARE(line->scene(), fixture.diagram());
    }
}

// The components column holds both instances joined by c0: the column deletion asks once, covers
// each connection once and gives the instances no second deletion of them.
void tst_HWDesignDeletion::columnCoversEachConnectionOnce()
{
    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    GraphicsColumn* components = fixture.diagram()->getLayout()->getColumns().at(2);
    QVERIFY(components->getItems().size() == 2);
    // Column 1 is empty and column 2 holds the two instances. One filled column is enough for the
    // question, which is asked once for the whole selection.
    fixture.select({"column:1", "column:2"});
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().message.text,
        QString("The columns are not empty. Do you want to delete the columns and all of their contents?"));
    QCOMPARE(requests.first().message.icon, QMessageBox::Warning);
    QCOMPARE(requests.first().message.parent, &fixture.tab);
    QVERIFY(fixture.design->getComponentInstances()->isEmpty());
    QVERIFY(fixture.design->getInterconnections()->isEmpty());
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 0);
    // Two of the four columns are left. The three checks above show that the contents of the
    // deleted ones are gone from the design too.
    QCOMPARE(fixture.diagram()->getLayout()->getColumns().size(), 2);

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
    fixture.tab.getEditProvider()->redo();
    QVERIFY(fixture.design->getComponentInstances()->isEmpty());
}

// Six connections reach the two instances: each gets one deletion of the column's own, and the
// instance deletions under the column hold none.
void tst_HWDesignDeletion::columnOwnsTheConnectionsOfItsInstances()
{
    DeletionTab fixture;
    GraphicsColumn* components = fixture.diagram()->getLayout()->getColumns().at(2);
    // Built without the tab and its undo stack, so that the child commands can be counted before
    // anything is deleted.
    ColumnDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout().data(), components);
    int componentCommands = 0;
    int connectionCommands = 0;
    for (int i = 0; i < command.childCount(); ++i)
    {
        if (dynamic_cast<const ComponentDeleteCommand*>(command.child(i)))
        {
            ++componentCommands;
            // An instance deletion with children of its own would delete a connection that the
            // column already covers, and undo would then restore it twice.
            QCOMPARE(command.child(i)->childCount(), 0);
        }
        else
        {
            ++connectionCommands;
        }
    }
    QCOMPARE(componentCommands, 2);
    // These are c0, c1, t0, t1, w0 and w1. After the undo below the same six appear as four
    // interconnections and two ad-hoc connections.
    QCOMPARE(connectionCommands, 6);
    command.redo();
    QVERIFY(fixture.design->getInterconnections()->isEmpty());
    command.undo();
    QCOMPARE(fixture.design->getInterconnections()->size(), 4);
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 2);
}

// Clearing the VLNV of leaf_0 makes it a draft. Its port tmp then belongs to the component under
// construction and must outlast the connection t0.
void tst_HWDesignDeletion::temporaryEndsGoWithTheirConnection()
{
    DeletionTab fixture;
    // On a draft component the temporary end stays.
    fixture.item<HWComponentItem>("leaf_0")->getComponentModel()->setVlnv(VLNV());
    fixture.select({"connection:t0"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!fixture.item<HWConnection>("t0"));
    QVERIFY(fixture.item<BusPortItem>("leaf_0.tmp"));
}

// Runs the same deletion twice with different endings. Destroyed after an undo, the command must
// leave the instance and its connection in the scene; destroyed while done, it has to delete both,
// as nothing else holds them any more.
void tst_HWDesignDeletion::undoneDeletionsDeleteNothing()
{
    DeletionTab fixture;
    // The pointers are QPointers, so they can be tested after the second block, when the items no
    // longer exist.
    QPointer<HWComponentItem> leaf = fixture.item<HWComponentItem>("leaf_0");
    QPointer<HWConnection> link = fixture.item<HWConnection>("c0");
    {
        ComponentDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout()->getColumns().at(2), leaf);
        command.redo();
        QVERIFY(!leaf->scene() && !link->scene());
        command.undo();
    }
    QVERIFY(leaf && link);
    QCOMPARE(leaf->scene(), fixture.diagram());
    QCOMPARE(link->scene(), fixture.diagram());
    {
        ComponentDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout()->getColumns().at(2), leaf);
        command.redo();
    }
    // The connection c0 was never named to the command; it is deleted along with the instance it
    // ends on.
    QVERIFY(!leaf && !link);
}

void tst_HWDesignDeletion::instanceRemovesOnlyTheFirstEqualEntry()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    auto instances = fixture.design->getComponentInstances();
    // The list now holds the same instance twice. Deleting the item must take out one entry,
    // giving 1, and undo must return to 2; removing every equal entry would give 0.
    instances->append(leaf->getComponentInstance());
    fixture.select({"instance:leaf_1"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    // The item can still be asked for its instance after the deletion, because the command on the
    // undo stack keeps it alive.
    QCOMPARE(instances->count(leaf->getComponentInstance()), 1);
    fixture.tab.getEditProvider()->undo();
    QCOMPARE(instances->count(leaf->getComponentInstance()), 2);
}

// The macro creates the application object that the tab needs as a widget, then runs the test
// slots.
QTEST_MAIN(tst_HWDesignDeletion)
#include "tst_HWDesignDeletion.moc"
