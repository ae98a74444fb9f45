/*
 * Drives drags and drops of library objects over the HW design diagram, and the packaging of draft
 * instances, and checks what each leaves behind. Each test builds its own DropScene, which fills a
 * library, opens the design and sends drag events straight to the diagram. A drop works on what
 * the enter and move events before it set up, so the helpers send these in that order. Dialogs
 * open while an event or action is still being handled, so their answers are queued beforehand.
 * Results are read from the design, the diagram's items and the undo history.
 */
#include "HWDiagramFixture.h"

#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/NewObjectDialog.h>
#include <designeditors/docks/BusInterfaceDialog.h>

#include <docmodel/component/SlaveInterface.h>
#include <docmodel/component/View.h>

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{
const VLNV PLAIN(VLNV::COMPONENT, "corvena.org", "ip", "plain", "1.0");
const VLNV BRIDGE(VLNV::COMPONENT, "corvena.org", "ip", "bridge", "1.0");
const VLNV TEMPLATE(VLNV::COMPONENT, "corvena.org", "ip", "template", "1.0");
// DropScene leaves this one out of the library, so looking it up fails.
const VLNV MISSING(VLNV::COMPONENT, "corvena.org", "ip", "missing", "1.0");

// A hardware component with a single master interface, m. Having no slave bridged to a master, it
// counts as an ordinary component in the column checks.
QSharedPointer<Component> libraryComponent(const VLNV& vlnv)
{
    auto component = QSharedPointer<Component>::create(vlnv);
    component->setImplementation(CorvenaAttribute::HW);
    component->getBusInterfaces()->append(HWFixtures::bus("m", General::MASTER));
    return component;
}

// Adds to the plain component a slave s whose bridge refers to master m by name. That reference is
// what sets it apart: the diagram takes it over the buses and refuses it over the components, the
// reverse of PLAIN.
QSharedPointer<Component> bridgeComponent()
{
    auto component = libraryComponent(BRIDGE);
    auto slave = HWFixtures::bus("s", General::SLAVE);
    slave->setSlave(QSharedPointer<SlaveInterface>::create());
    auto bridge = QSharedPointer<SlaveInterface::Bridge>::create();
    bridge->masterRef = QStringLiteral("m");
    slave->getSlave()->getBridges()->append(bridge);
    component->getBusInterfaces()->append(slave);
    return component;
}

// The scene the tests start from: one instance, u1, in the component column and one top-level
// interface, typed, that already has a bus. The library and the top component are filled before
// open(), so the diagram is built from the finished data.
struct DropScene : HWDiagramFixture
{
    DropScene()
    {
        library.add(libraryComponent(PLAIN));
        library.add(bridgeComponent());
        auto templateComponent = libraryComponent(TEMPLATE);
        templateComponent->setFirmness(CorvenaAttribute::TEMPLATE);
        library.add(templateComponent);
        top->getBusInterfaces()->append(HWFixtures::bus("typed", General::MASTER));
        library.add(top);
        addInstance("u1", libraryComponent(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "old", "1.0")),
            QPointF(580, 200));
        open();
    }

    // Sends one drag event with the VLNV at the point; answers the event's drop action.
    Qt::DropAction drag(QEvent::Type type, const VLNV& vlnv, const QPointF& point)
    {
        // The data can live on the stack because sendEvent returns only after the event is
        // handled.
        QMimeData data;
        data.setImageData(QVariant::fromValue(vlnv));
        QGraphicsSceneDragDropEvent event(type);
        event.setMimeData(&data);
        event.setScenePos(point);
        event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        event.setProposedAction(Qt::CopyAction);
        // The action starts as CopyAction, so an IgnoreAction or MoveAction in the answer was set
        // while the diagram handled the event.
        event.setDropAction(Qt::CopyAction);
        QApplication::sendEvent(&diagram, &event);
        return event.dropAction();
    }

    // Enter comes first, as in a real drag, and the answer is that of the move, which depends on
    // the point.
    Qt::DropAction hover(const VLNV& vlnv, const QPointF& point)
    {
        drag(QEvent::GraphicsSceneDragEnter, vlnv, point);
        return drag(QEvent::GraphicsSceneDragMove, vlnv, point);
    }

    // A whole gesture. A test that must change something between hovering and dropping calls hover
    // and then drag with the drop event instead.
    Qt::DropAction dropAt(const VLNV& vlnv, const QPointF& point)
    {
        hover(vlnv, point);
        return drag(QEvent::GraphicsSceneDrop, vlnv, point);
    }
};

// Points in two columns, told apart by x: 300 lies among the buses, 600 among the components. At y
// 600 the second is well below u1, which is placed at y 200, so a drop there adds an instance and
// does not replace u1.
const QPointF BUSES(300, 500);
const QPointF COMPONENTS(600, 600);
}

class tst_HWDropHandler : public QObject
{
    Q_OBJECT

private slots:
    // The scripted dialogs are shared through current(), so answers and requests left by one test
    // would otherwise reach the next.
    void init() { ScriptedUserDialogs::current().reset(); }

    void componentDragOffersDropByKindAndColumn_data();
    void componentDragOffersDropByKindAndColumn();
    void droppedComponentBecomesAnInstance();
    void refusedComponentDropsWarnAndChangeNothing_data();
    void refusedComponentDropsWarnAndChangeNothing();
    void componentMissingAtDragOrDropChangesNothing();
    void componentDroppedOnInstanceReplacesIt();
    void busDefinitionTypesOnlyAnUntypedTopInterface();
    void packagedDraftIsWrittenAndUndone();
    void failedPackagingWriteLeavesTheDraft();
};

void tst_HWDropHandler::componentDragOffersDropByKindAndColumn_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("action");

    // The actions are stored as int because QFETCH must name exactly the type the column was added
    // with.
    QTest::newRow("SW component") << TestLibrary::component("acme:sw:stack:1.0") << COMPONENTS
                                  << int(Qt::IgnoreAction);
    QTest::newRow("bridge over components") << BRIDGE << COMPONENTS << int(Qt::IgnoreAction);
    QTest::newRow("bridge over buses") << BRIDGE << BUSES << int(Qt::CopyAction);
    QTest::newRow("component over components") << PLAIN << COMPONENTS << int(Qt::CopyAction);
    QTest::newRow("component over buses") << PLAIN << BUSES << int(Qt::IgnoreAction);
}

void tst_HWDropHandler::componentDragOffersDropByKindAndColumn()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QPointF, point);
    QFETCH(int, action);

    DropScene scene;
    QCOMPARE(int(scene.hover(vlnv, point)), action);
    // Leaving without a drop must clear what the hover remembered, whether the drag was accepted
    // or refused; the kind goes back to 0.
    scene.drag(QEvent::GraphicsSceneDragLeave, vlnv, point);
    QCOMPARE(scene.diagram.getDroppedItemKind(), 0u);
}

void tst_HWDropHandler::droppedComponentBecomesAnInstance()
{
    DropScene scene;
    scene.dropAt(PLAIN, COMPONENTS + QPointF(3, 4));
    // Two are u1 and the new one, which is appended last; its generated name leads to its item.
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    HWComponentItem* item = scene.instanceItem(scene.design->getComponentInstances()->last()->getInstanceName());
    QVERIFY(item);
    QVERIFY(item->name().startsWith("plain"));
    QCOMPARE(item->parentItem(), static_cast<QGraphicsItem*>(scene.column(2)));

    // One undo must take back the whole drop, in the design and in the diagram alike.
    scene.provider->undo();
    QCOMPARE(scene.design->getComponentInstances()->size(), 1);
    QCOMPARE(scene.countOf<HWComponentItem>(), 1);
}

void tst_HWDropHandler::refusedComponentDropsWarnAndChangeNothing_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("warning");

    QTest::newRow("own design") << VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0")
                                << "Component cannot be instantiated to its own design.";
    QTest::newRow("template") << TEMPLATE
                              << "Template component cannot be directly instantiated in a design. Save the template "
                                 "component as a new non-template component to enable instantiation.";
}

void tst_HWDropHandler::refusedComponentDropsWarnAndChangeNothing()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, warning);

    DropScene scene;
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    scene.dropAt(vlnv, COMPONENTS);
    // Exactly one request: the refusal warns once, though enter, move and drop were all sent.
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    QCOMPARE(ScriptedUserDialogs::current().requests().first().message.text, warning);
    QCOMPARE(scene.design->getComponentInstances()->size(), 1);
    QVERIFY(!scene.provider->canUndo());
}

void tst_HWDropHandler::componentMissingAtDragOrDropChangesNothing()
{
    DropScene scene;
    QSignalSpy errors(&scene.diagram, &DesignDiagram::errorMessage);
    QCOMPARE(scene.hover(MISSING, COMPONENTS), Qt::IgnoreAction);
    // The hover sends two events, enter and move, yet the missing component is reported once.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("Component with the VLNV corvena.org:ip:missing:1.0 was not found in the library."));

    // Removed from the library while dragged.
    scene.hover(PLAIN, COMPONENTS);
    scene.library.handler()->removeObject(PLAIN);
    // Sent as a bare drop, since dropAt would hover again and find the component gone at the enter
    // already.
    scene.drag(QEvent::GraphicsSceneDrop, PLAIN, COMPONENTS);
    QCOMPARE(scene.design->getComponentInstances()->size(), 1);
    QVERIFY(!scene.provider->canUndo());
}

void tst_HWDropHandler::componentDroppedOnInstanceReplacesIt()
{
    DropScene scene;
    HWComponentItem* old = scene.instanceItem("u1");
    const QPointF oldPosition = old->scenePos();
    // Over an existing instance the offer is a move, which stands for replacing, not a copy, which
    // adds.
    QCOMPARE(scene.hover(PLAIN, oldPosition), Qt::MoveAction);

    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
    scene.drag(QEvent::GraphicsSceneDrop, PLAIN, oldPosition);
    QCOMPARE(ScriptedUserDialogs::current().requests().first().message.text,
        QStringLiteral("Component instance 'u1' is about to be replaced with an instance of "
                       "corvena.org:ip:plain:1.0. Continue and replace?"));
    QCOMPARE(scene.design->getComponentInstances()->size(), 1);
    // The replacement takes over both the name and the position of the old instance, so it is
    // found under u1 again.
    HWComponentItem* replacement = scene.instanceItem("u1");
    QVERIFY(replacement);
    QCOMPARE(replacement->getComponentModel()->getVlnv(), PLAIN);
    QCOMPARE(replacement->scenePos(), oldPosition);

    scene.provider->undo();
    QCOMPARE(scene.design->getComponentInstances()->size(), 1);
    // The item is looked up anew, as undo puts back an instance of the old component under the
    // same name.
    QCOMPARE(scene.instanceItem("u1")->getComponentModel()->getVlnv().getName(), QStringLiteral("old"));
}

void tst_HWDropHandler::busDefinitionTypesOnlyAnUntypedTopInterface()
{
    DropScene scene;
    const VLNV bus = TestLibrary::busDefinition("apb");
    // Neither a top-level interface that has a bus already nor a port of an instance accepts a bus
    // definition.
    QCOMPARE(scene.hover(bus, scene.topItem("typed")->scenePos()), Qt::IgnoreAction);
    QCOMPARE(scene.hover(bus, scene.instanceItem("u1")->getBusPort("m")->scenePos()), Qt::IgnoreAction);

    scene.show();
    scene.diagram.setMode(MODE_INTERFACE);
    // A click in interface mode makes a draft top-level interface, named bus and without a bus
    // type: the one target that accepts the drop.
    scene.mouse.press(QPointF(60, 400));
    scene.mouse.release(QPointF(60, 400));
    BusInterfaceItem* draft = scene.topItem("bus");
    QVERIFY(draft);
    QCOMPARE(scene.hover(bus, draft->scenePos()), Qt::CopyAction);
    QCOMPARE(scene.diagram.getDropTargetEndpoint(), static_cast<HWConnectionEndpoint*>(draft));

    QStringList offered;
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& busDialog = static_cast<BusInterfaceDialog&>(dialog);
        // The dialog comes up with master chosen; accepting it unchanged is what gives the draft
        // that mode below.
        QCOMPARE(busDialog.getSelectedMode(), General::MASTER);
        dialog.accept();
    });
    scene.drag(QEvent::GraphicsSceneDrop, bus, draft->scenePos());
    QCOMPARE(draft->getBusInterface()->getBusType(), bus);
    QCOMPARE(draft->getInterfaceMode(), General::MASTER);
    // The target endpoint is held only for the length of the drag, and the drop must release it.
    QVERIFY(!scene.diagram.getDropTargetEndpoint());

    // This takes back the typing alone: the draft itself stays, again without a valid bus type.
    scene.provider->undo();
    QVERIFY(!draft->getBusInterface()->getBusType().isValid());
}

void tst_HWDropHandler::packagedDraftIsWrittenAndUndone()
{
    DropScene scene;
    scene.diagram.createDraftInstance(scene.column(2), QPointF(600, 500));
    // The new draft comes first in the list although u1 was there before it; the next check
    // confirms it.
    auto* draft = static_cast<HWComponentItem*>(scene.diagram.getInstances().first());
    QVERIFY(draft->isDraft());
    // The action takes no argument and works on the selection.
    draft->setSelected(true);

    const VLNV packaged(VLNV::COMPONENT, "corvena.org", "ip", "packaged", "1.0");
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Component to Library"));
        auto& newObject = static_cast<NewObjectDialog&>(dialog);
        newObject.setVLNV(packaged);
        newObject.updateDirectory();
        // Ends the dialog as accepted without passing through accept().
        dialog.done(QDialog::Accepted);
    });
    // Answers the question that follows the dialog; its Continue would open the component editor.
    ScriptedUserDialogs::current().answerCustomButton("Skip");
    scene.diagram.onAddToLibraryAction();

    const UserDialogs::Message question = ScriptedUserDialogs::current().requests().last().message;
    QCOMPARE(question.informativeText, QStringLiteral("Pressing Continue opens up the component editor."));
    QVERIFY(scene.library.handler()->contains(packaged));
    QVERIFY(!draft->isDraft());
    QCOMPARE(draft->getComponentModel()->getVlnv(), packaged);
    QVERIFY(draft->getComponentModel()->getViewNames().contains("flat"));

    scene.provider->undo();
    QVERIFY(draft->isDraft());
    QVERIFY(!draft->getComponentModel()->getVlnv().isValid());
    // Undo turns the instance back into a draft but does not remove the written component from the
    // library.
    QVERIFY(scene.library.handler()->contains(packaged));
}

void tst_HWDropHandler::failedPackagingWriteLeavesTheDraft()
{
    DropScene scene;
    scene.diagram.createDraftInstance(scene.column(2), QPointF(600, 500));
    auto* draft = static_cast<HWComponentItem*>(scene.diagram.getInstances().first());
    draft->addPort(QPointF(draft->scenePos().x() + 50, draft->scenePos().y() + 40));
    BusPortItem* port = draft->getBusPort("bus");
    QVERIFY(port && port->isTemporary());
    // Empties the history of the steps that made the draft and its port, so that canUndo at the
    // end speaks for the packaging alone.
    scene.provider->clear();
    draft->setSelected(true);

    // A file stands where the component's folder must go.
    QTemporaryDir folder;
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& newObject = static_cast<NewObjectDialog&>(dialog);
        newObject.setVLNV(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "unwritten", "1.0"));
        // The path runs through a plain file, so the folder sub cannot be made and the write
        // fails.
        newObject.findChild<LibrarySelectorWidget*>()->pathSelector()->setEditText(folder.filePath("blocker/sub"));
        dialog.done(QDialog::Accepted);
    });
    // The library tells of the folder it could not make; the diagram of the draft it kept.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QSignalSpy errors(&scene.diagram, &DesignDiagram::errorMessage);
    scene.diagram.onAddToLibraryAction();

    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().first().toString().contains("it stays a draft"));
    QVERIFY(draft->isDraft());
    QVERIFY(!draft->getComponentModel()->getVlnv().isValid());
    QVERIFY(!draft->getComponentModel()->getViewNames().contains("flat"));
    // A failed write must leave no half-done packaging: no identifier, no flat view, the port
    // still temporary and nothing to undo.
    QVERIFY(port->isTemporary());
    QVERIFY(!scene.provider->canUndo());
    // Both answers were used, so the library's own message did appear after the dialog.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

QTEST_MAIN(tst_HWDropHandler)
#include "tst_HWDropHandler.moc"
