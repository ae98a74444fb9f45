/*
 * Sends synthetic drag-and-drop events into the scene of a system design diagram and checks how
 * each dragged item is classified, which drop action is offered, and what the drop does to the
 * design, the undo stack and the files. Small helpers turn a VLNV into mime data, wrap it in scene
 * events and translate target words into points, so most test rows are just a VLNV and a place.
 * Tests on a bare diagram share one library filled in initTestCase; tests of HW drops build their
 * own library and editor tab through SwitchScene. Dialog answers must be queued before the drop
 * that asks for them, and cleanup fails if one is left over.
 */
#include "SystemCommandFixtures.h"
#include "SystemSwitchFixtures.h"

#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <designeditors/systemdesign/SystemDropHandler.h>

#include <designeditors/framework/DesignDiagram.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace SystemCommandFixtures;

namespace
{
const VLNV API_DEFINITION(VLNV::APIDEFINITION, "acme", "sw", "driverApi", "1.0");
const VLNV COM_DEFINITION(VLNV::COMDEFINITION, "acme", "sw", "messages", "1.0");
const VLNV SW_DESIGN = TestLibrary::design("acme:sw:stack.swdesign:1.0");
const VLNV DRIVER = vlnv(VLNV::COMPONENT, "driver");
const VLNV CORE = vlnv(VLNV::COMPONENT, "core");
const VLNV DSP = vlnv(VLNV::COMPONENT, "dsp");
const VLNV STACK = vlnv(VLNV::COMPONENT, "stack");

using MimeMaker = std::function<QMimeData*()>;
}

// Lets QTest::addColumn and QFETCH carry the factory in a test row. The macro specializes a Qt
// template and has to stand at global scope, so the unnamed namespace is closed before it and
// reopened after it.
Q_DECLARE_METATYPE(MimeMaker)

namespace
{

// Returns a factory rather than finished data, because sendDrag deletes the data after its one
// event, while a gesture of enter, move and drop needs it three times. The VLNV is captured by
// value, so the factory may outlive the argument.
MimeMaker payload(const VLNV& vlnv)
{
    return [vlnv] { return LibraryTreeView::createDragData(vlnv); };
}

// Sends one drag event of the data at the point; answers the event's drop action and acceptance.
Qt::DropAction sendDrag(QGraphicsScene* scene, QEvent::Type type, const MimeMaker& makeData, const QPointF& point,
    bool* accepted = nullptr)
{
    // The event does not take ownership of the mime data, so it is freed here. Declared before the
    // event, it is also destroyed after it, and the event never holds a dangling pointer.
    QScopedPointer<QMimeData> data(makeData());
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(data.data());
    event.setScenePos(point);
    // All three actions are offered, so the receiver's choice is not restricted. The action starts
    // as CopyAction, which means that a returned Move, Link or Ignore was set by the receiver.
    event.setPossibleActions(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    event.setProposedAction(Qt::CopyAction);
    event.setDropAction(Qt::CopyAction);
    // Delivery is synchronous: when this returns, the handlers have run and the event holds their
    // answer.
    QApplication::sendEvent(scene, &event);
    if (accepted)
    {
        *accepted = event.isAccepted();
    }
    return event.dropAction();
}

// Enter has to come before move, since the diagram determines the kind of the dragged item on
// enter. Only the action answered to the move is returned, because that is the one depending on
// the target under the point.
Qt::DropAction hover(QGraphicsScene* scene, const VLNV& vlnv, const QPointF& point)
{
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, payload(vlnv), point);
    return sendDrag(scene, QEvent::GraphicsSceneDragMove, payload(vlnv), point);
}

// Plays the whole gesture of enter, move and drop at one point. The action of the drop itself is
// discarded; callers judge the outcome by the design, the dialogs or the files.
void dropAt(QGraphicsScene* scene, const VLNV& vlnv, const QPointF& point)
{
    hover(scene, vlnv, point);
    sendDrag(scene, QEvent::GraphicsSceneDrop, payload(vlnv), point);
}

// The mapping boxes "cpu0" (a CPU) and "dsp0" (no CPU), the SW instances "free" and the imported
// "ext", all in the column "sys".
void mappedBoard(Design& design)
{
    addColumn(design, "sys", ColumnTypes::COMPONENTS, 0, 300);
    addHW(design, "cpu0", "core");
    addHW(design, "dsp0", "dsp");
    // The expected lists in swComponentDrops_data name "free" before "ext", following the order of
    // these two calls.
    addSW(design, "free", "driver");
    addSW(design, "ext", "driver")->setImported(true);
}

// "box:name" the middle of a box, "column" the empty foot of the first column, "outside" left of
// every column.
QPointF pointAt(const LoadedDesign& loaded, const QString& target)
{
    if (target.startsWith(QLatin1String("box:")))
    {
        // Skips the four characters of the prefix, so "box:cpu0" looks up "cpu0". The box must
        // exist, as the result is dereferenced unchecked.
        return loaded.box(target.mid(4))->sceneBoundingRect().center();
    }
    if (target == QLatin1String("column"))
    {
        const QRectF column = loaded.diagram->getLayout()->getColumns().first()->sceneBoundingRect();
        // Staying 20 units above the lower edge keeps the point inside the column but clear of the
        // boxes, so that a drop hits the column itself.
        return QPointF(column.center().x(), column.bottom() - 20);
    }
    return QPointF(-1000, 100);
}

// The SW instances by name with their mappings, "name>uuid".
QStringList swInstances(const QSharedPointer<Design>& design)
{
    QStringList result;
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        // An instance mapped to cpu0 reads "driver_0>{uuid-cpu0}", an unmapped one ends at the
        // sign, as in "free>". The order is the design's own, so expected lists must follow it.
        result.append(instance->getInstanceName() + QLatin1Char('>') + instance->getMapping());
    }
    return result;
}

// The texts of the message boxes shown.
QStringList messageTexts()
{
    QStringList texts;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        // Other dialogs are recorded among the requests too. Skipping them lets a test that
        // answers the view dialog still expect an empty list of messages.
        if (request.kind == ScriptedUserDialogs::MessageBox)
        {
            texts.append(request.message.text);
        }
    }
    return texts;
}

// An API endpoint of a plain scene, a square of 10 at the position.
SystemFixtures::TopInterface* squareEndpoint(QGraphicsScene& scene, const QPointF& position, qreal z)
{
    auto* endpoint = new SystemFixtures::TopInterface(SystemFixtures::api("a", DEPENDENCY_PROVIDER));
    // The polygon is in item coordinates and setPos shifts it, so an endpoint at (20, 0) covers x
    // from 20 to 30 in the scene.
    endpoint->setPolygon(QPolygonF(QRectF(0, 0, 10, 10)));
    endpoint->setPos(position);
    endpoint->setZValue(z);
    // The scene takes ownership, so the returned pointer is valid only as long as the scene lives.
    scene.addItem(endpoint);
    return endpoint;
}
}

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once for
// each row, with init and cleanup around every run. A renamed test therefore needs its data slot
// renamed as well.
class tst_SystemDropHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragEnterClassifies_data();
    void dragEnterClassifies();
    void dropActionFollowsTarget_data();
    void dropActionFollowsTarget();
    void swComponentDrops_data();
    void swComponentDrops();
    void topComponentIsNotInstantiated();
    void nearestSWEndpoint_data();
    void nearestSWEndpoint();
    void definitionDropTypesAFreeEndpointOnly();
    void designDropImportsIntoAColumn_data();
    void designDropImportsIntoAColumn();

    void proposedViewName_data();
    void proposedViewName();
    void hwDropSwitchesTheDesign_data();
    void hwDropSwitchesTheDesign();
    void failedHWDropWriteChangesNothing_data();
    void failedHWDropWriteChangesNothing();
    void hwDropsThatAreRefused();

private:
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemDropHandler::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
    auto dsp = QSharedPointer<Component>::create(DSP);
    dsp->setImplementation(CorvenaAttribute::HW);
    library_->add(dsp, "dsp");
    library_->add(topComponent("stack"), "stack");
    // The rescan follows the last add, so that the handler gets to see all the documents written
    // above.
    library_->handler()->rescanLibrary();
}

void tst_SystemDropHandler::init()
{
    // The scripted dialogs are one shared object. Without the reset, requests recorded by an
    // earlier row would show up in messageTexts.
    ScriptedUserDialogs::current().reset();
}

void tst_SystemDropHandler::cleanup()
{
    // An answer still pending means that a dialog the test expected was never opened, which the
    // test's own comparisons might not reveal.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_SystemDropHandler::dragEnterClassifies_data()
{
    QTest::addColumn<MimeMaker>("data");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("accepted");
    // As the rows show, 1 is a SW component, 2 a HW component, 3 an API or COM definition and 4 a
    // design. 0 stands for anything that cannot be dropped.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");

    // Carries the name of a real component as text, which is not enough: the diagram looks for
    // image data.
    const MimeMaker text = [] {
        auto* data = new QMimeData;
        data->setText(QStringLiteral("driver"));
        return data;
    };
    const MimeMaker image = [] {
        auto* data = new QMimeData;
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        return data;
    };
    QTest::newRow("no image data") << text << false << false << 0 << QString();
    // Acceptance and kind are separate answers. Foreign image data is accepted on enter and still
    // gets kind 0, whereas data without an image is not accepted at all.
    QTest::newRow("image data of another type") << image << false << true << 0 << QString();
    QTest::newRow("locked diagram") << payload(DRIVER) << true << false << 0 << QString();
    QTest::newRow("SW component") << payload(DRIVER) << false << true << 1 << QString();
    QTest::newRow("HW component") << payload(CORE) << false << true << 2 << QString();
    QTest::newRow("system component") << payload(TestLibrary::component("acme:sys:platform:1.0")) << false << true
                                      << 0 << QString();
    // Of the rows with kind 0, this is the one that must also report an error; the others are
    // passed over silently.
    QTest::newRow("component missing from the library")
        << payload(vlnv(VLNV::COMPONENT, "nowhere")) << false << true << 0
        << QString("Component with the VLNV corvena.org:sys:nowhere:1.0 was not found in the library.");
    QTest::newRow("API definition") << payload(API_DEFINITION) << false << true << 3 << QString();
    QTest::newRow("COM definition") << payload(COM_DEFINITION) << false << true << 3 << QString();
    QTest::newRow("design") << payload(SW_DESIGN) << false << true << 4 << QString();
    QTest::newRow("bus definition") << payload(TestLibrary::busDefinition("apb")) << false << true << 0 << QString();
}

void tst_SystemDropHandler::dragEnterClassifies()
{
    QFETCH(MimeMaker, data);
    QFETCH(bool, locked);
    QFETCH(bool, accepted);
    QFETCH(int, kind);
    QFETCH(QString, error);

    LoadedDesign loaded(library_->handler(), false, mappedBoard);
    loaded.diagram->setProtection(locked);
    QSignalSpy errors(loaded.diagram.get(), &DesignDiagram::errorMessage);
    // The foot of a column is a place where a SW component may be dropped, so a refusal here is
    // due to the data or the lock and not to the position.
    const QPointF point = pointAt(loaded, "column");

    // Starts as the opposite of the expected value, so the comparison cannot pass unless sendDrag
    // really wrote the answer.
    bool wasAccepted = !accepted;
    sendDrag(loaded.diagram.get(), QEvent::GraphicsSceneDragEnter, data, point, &wasAccepted);
    QCOMPARE(wasAccepted, accepted);
    QCOMPARE(loaded.diagram->getDragKind(), kind);
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(errors.first().first().toString(), error);
    }

    // Whatever came, a drop of it changes nothing unless it was usable.
    const QString before = designText(loaded.design);
    if (kind == 0)
    {
        sendDrag(loaded.diagram.get(), QEvent::GraphicsSceneDrop, data, point);
        QCOMPARE(designText(loaded.design), before);
    }
    // For kinds 1 to 4 this checks that leaving the scene forgets what enter had stored, so that a
    // cancelled drag has no effect on the next one.
    sendDrag(loaded.diagram.get(), QEvent::GraphicsSceneDragLeave, data, point);
    QCOMPARE(loaded.diagram->getDragKind(), 0);
}

void tst_SystemDropHandler::dropActionFollowsTarget_data()
{
    QTest::addColumn<VLNV>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("action");

    QTest::newRow("SW onto a CPU box copies") << DRIVER << "box:cpu0" << int(Qt::CopyAction);
    QTest::newRow("SW onto another box replaces") << DRIVER << "box:dsp0" << int(Qt::MoveAction);
    QTest::newRow("SW onto a SW instance replaces") << DRIVER << "box:free" << int(Qt::MoveAction);
    QTest::newRow("SW onto an imported instance refused") << DRIVER << "box:ext" << int(Qt::IgnoreAction);
    QTest::newRow("SW into a column copies") << DRIVER << "column" << int(Qt::CopyAction);
    QTest::newRow("SW outside the columns refused") << DRIVER << "outside" << int(Qt::IgnoreAction);
    // A HW component is offered as a link even outside the columns, where a SW component is
    // refused: it concerns the whole design rather than a place in it.
    QTest::newRow("HW component links") << CORE << "outside" << int(Qt::LinkAction);
    QTest::newRow("design copies in a column") << SW_DESIGN << "column" << int(Qt::CopyAction);
    // Hovering does not tell the two places apart for a design. The difference shows at the drop,
    // which reports an error outside the columns, as designDropImportsIntoAColumn checks.
    QTest::newRow("design copies outside") << SW_DESIGN << "outside" << int(Qt::CopyAction);
    QTest::newRow("definition away from endpoints") << API_DEFINITION << "outside" << int(Qt::IgnoreAction);
    QTest::newRow("bus definition") << TestLibrary::busDefinition("apb") << "column" << int(Qt::IgnoreAction);
}

void tst_SystemDropHandler::dropActionFollowsTarget()
{
    QFETCH(VLNV, dragged);
    QFETCH(QString, target);
    QFETCH(int, action);

    LoadedDesign loaded(library_->handler(), false, mappedBoard);
    QVERIFY(loaded.loaded);
    QCOMPARE(int(hover(loaded.diagram.get(), dragged, pointAt(loaded, target))), action);
}

void tst_SystemDropHandler::swComponentDrops_data()
{
    QTest::addColumn<QString>("target");
    // NoButton marks the rows in which no question may appear, so no answer is queued for them.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("instances");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("question");

    const QStringList unchanged{"free>", "ext>"};
    const QStringList allBoxes{"cpu0", "dsp0", "ext", "free"};
    // The new instance gets number 0 although "free" and "ext" are instances of the same
    // component, as neither of them bears the name driver_0.
    QTest::newRow("into a CPU box") << "box:cpu0" << int(QMessageBox::NoButton)
                                    << QStringList{"free>", "ext>", "driver_0>{uuid-cpu0}"}
                                    << QStringList{"cpu0", "driver_0", "dsp0", "ext", "free"} << QString();
    QTest::newRow("into a column") << "column" << int(QMessageBox::NoButton)
                                   << QStringList{"free>", "ext>", "driver_0>"}
                                   << QStringList{"cpu0", "driver_0", "dsp0", "ext", "free"} << QString();
    // Despite the word "replaced" in the question, the box "dsp0" stays and the new instance lands
    // beside it without a mapping. Compare the row for "free", where the old instance disappears
    // from both lists.
    QTest::newRow("mapping box replaced, kept") << "box:dsp0" << int(QMessageBox::Yes)
        << QStringList{"free>", "ext>", "driver_0>"} << QStringList{"cpu0", "driver_0", "dsp0", "ext", "free"}
        << "Component instance 'dsp0' is about to be replaced with an instance of corvena.org:sys:driver:1.0. "
           "Continue and replace?";
    QTest::newRow("mapping box not replaced") << "box:dsp0" << int(QMessageBox::No) << unchanged << allBoxes
        << "Component instance 'dsp0' is about to be replaced with an instance of corvena.org:sys:driver:1.0. "
           "Continue and replace?";
    QTest::newRow("SW instance replaced") << "box:free" << int(QMessageBox::Yes)
        << QStringList{"ext>", "driver_0>"} << QStringList{"cpu0", "driver_0", "dsp0", "ext"}
        << "Component instance 'free' is about to be replaced with an instance of corvena.org:sys:driver:1.0. "
           "Continue and replace?";
    QTest::newRow("imported instance refused") << "box:ext" << int(QMessageBox::NoButton) << unchanged << allBoxes
                                               << QString();
    QTest::newRow("outside the columns refused") << "outside" << int(QMessageBox::NoButton) << unchanged
                                                 << allBoxes << QString();
}

void tst_SystemDropHandler::swComponentDrops()
{
    QFETCH(QString, target);
    QFETCH(int, answer);
    QFETCH(QStringList, instances);
    QFETCH(QStringList, boxes);
    QFETCH(QString, question);

    LoadedDesign loaded(library_->handler(), false, mappedBoard);
    const QString before = designText(loaded.design);
    // Queuing an answer for a row without a question would leave it pending and make cleanup fail.
    if (answer != QMessageBox::NoButton)
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));
    }
    dropAt(loaded.diagram.get(), DRIVER, pointAt(loaded, target));

    QCOMPARE(messageTexts(), question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(swInstances(loaded.design), instances);
    QStringList names;
    for (ComponentItem* item : loaded.diagram->getInstances())
    {
        names.append(item->name());
    }
    // The expected box names are in alphabetical order, so the test does not depend on the order
    // in which the diagram lists its items.
    names.sort();
    QCOMPARE(names, boxes);
    // Whether the box "driver_0" exists tells a performed drop from a refused or declined one. The
    // first must be undone in a single step, even when it also removed an instance; the second
    // must have left the design text as it was.
    if (SystemComponentItem* added = loaded.box("driver_0"))
    {
        const bool inCpu = target == QLatin1String("box:cpu0");
        // A mapped instance is a child item of its CPU box, while one dropped elsewhere is not.
        QCOMPARE(added->parentItem() == loaded.box("cpu0"), inCpu);
        // One undo takes the whole drop back.
        loaded.provider->undo();
        QCOMPARE(designText(loaded.design), before);
        QVERIFY(!loaded.box("driver_0"));
    }
    else
    {
        QCOMPARE(designText(loaded.design), before);
    }
}

void tst_SystemDropHandler::topComponentIsNotInstantiated()
{
    LoadedDesign loaded(library_->handler(), true, [](Design& design) {
        addColumn(design, "sw", ColumnTypes::COMPONENTS, 0, 300);
    });
    const QString before = designText(loaded.design);
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    // Another SW component would be taken at this point, so the refusal comes from the component
    // being the one whose design is open.
    dropAt(loaded.diagram.get(), STACK, pointAt(loaded, "column"));
    QCOMPARE(messageTexts(), QStringList{"Component cannot be instantiated to its own design."});
    QCOMPARE(designText(loaded.design), before);
}

void tst_SystemDropHandler::nearestSWEndpoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("expected");

    // The squares cover x from 0 to 10 and from 20 to 30, y from 0 to 10. x = 17 is 7 from the
    // first and 3 from the second; y = 19 is 9 below the first and y = 25 is 15 below, past the
    // limit of 10.
    QTest::newRow("inside the first") << QPointF(5, 5) << 0;
    // The distance counts from the edge of the shape: x = 38 is 8 from the edge at 30, but 13 from
    // the centre at 25, which would be out of reach.
    QTest::newRow("8 right of the second, outside it") << QPointF(38, 5) << 1;
    QTest::newRow("nearer to the second") << QPointF(17, 5) << 1;
    QTest::newRow("within 10 below the first") << QPointF(5, 19) << 0;
    QTest::newRow("beyond 10 units") << QPointF(5, 25) << -1;
    // x = 15 is 5 from either square, so the higher z value decides, 1 against 0.
    QTest::newRow("equally near: the topmost") << QPointF(15, 5) << 1;
}

void tst_SystemDropHandler::nearestSWEndpoint()
{
    QFETCH(QPointF, point);
    QFETCH(int, expected);

    // Squares from 0 and from 20 to the right, 10 wide; the second stands above the first.
    QGraphicsScene scene;
    QList<SWConnectionEndpoint*> endpoints{squareEndpoint(scene, QPointF(0, 0), 0),
        squareEndpoint(scene, QPointF(20, 0), 1)};
    // A plain item between them, nearer than both, is no endpoint.
    scene.addRect(QRectF(12, 0, 6, 10))->setZValue(2);
    // A negative index stands for no hit; the conditional keeps it from being used on the list.
    QCOMPARE(findNearestSWEndpoint(point, &scene, 10), expected < 0 ? nullptr : endpoints.at(expected));
    // A missing scene has to give a null result instead of being dereferenced.
    QCOMPARE(findNearestSWEndpoint(point, nullptr, 10), nullptr);
}

void tst_SystemDropHandler::definitionDropTypesAFreeEndpointOnly()
{
    LoadedDesign loaded(library_->handler(), true, [](Design& design) {
        addColumn(design, "sw", ColumnTypes::COMPONENTS, 0, 300);
        addColumn(design, "io", ColumnTypes::IO, 300, 200);
        connectedStack(design);
    });
    QVERIFY(loaded.loaded);
    auto* free = dynamic_cast<SWConnectionEndpoint*>(loaded.end("drv2.uart"));
    auto* connected = dynamic_cast<SWConnectionEndpoint*>(loaded.end("drv.uart"));
    QVERIFY(free && connected);
    // Read from the free port but also compared with the connected one below, which relies on both
    // "uart" ports starting with the same type. Free here means unconnected, not untyped.
    const VLNV oldType = free->getTypeDefinition();

    // Over a connected, typed port: refused without the pen, and a drop leaves the type.
    const QPointF onConnected = connected->sceneBoundingRect().center();
    QCOMPARE(int(hover(loaded.diagram.get(), API_DEFINITION, onConnected)), int(Qt::IgnoreAction));
    // A pen width of 0 means that the port is not highlighted as a target.
    QCOMPARE(connected->pen().width(), 0);
    sendDrag(loaded.diagram.get(), QEvent::GraphicsSceneDrop, payload(API_DEFINITION), onConnected);
    QCOMPARE(connected->getTypeDefinition(), oldType);

    // Within 10 units beside a free port: it takes the definition's type, and one undo restores it.
    const QRectF freeRect = free->sceneBoundingRect();
    // 8 units below the lower edge is off the port but inside the reach of 10, so the port must be
    // found by nearness and not by a direct hit.
    const QPointF beside(freeRect.center().x(), freeRect.bottom() + 8);
    QCOMPARE(int(hover(loaded.diagram.get(), API_DEFINITION, beside)), int(Qt::CopyAction));
    // The blue pen of width 2 marks the port that would take the type. The drop has to remove it
    // again, which the width of 0 below checks.
    QCOMPARE(free->pen().width(), 2);
    QCOMPARE(free->pen().color(), QColor(Qt::blue));
    sendDrag(loaded.diagram.get(), QEvent::GraphicsSceneDrop, payload(API_DEFINITION), beside);
    QCOMPARE(free->pen().width(), 0);
    QCOMPARE(free->getTypeDefinition(), API_DEFINITION);
    QCOMPARE(free->getTypeDefinition().getType(), VLNV::APIDEFINITION);

    loaded.provider->undo();
    QCOMPARE(free->getTypeDefinition(), oldType);
    loaded.provider->redo();
    QCOMPARE(free->getTypeDefinition(), API_DEFINITION);
}

void tst_SystemDropHandler::designDropImportsIntoAColumn_data()
{
    QTest::addColumn<VLNV>("dropped");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("reported");

    QTest::newRow("into a column") << SW_DESIGN << "column" << false;
    QTest::newRow("outside the columns") << SW_DESIGN << "outside" << true;
    // The point is a valid column, so the one reported error can come only from the design being
    // absent from the library.
    QTest::newRow("design not in the library") << vlnv(VLNV::DESIGN, "nowhere.swdesign") << "column" << true;
}

void tst_SystemDropHandler::designDropImportsIntoAColumn()
{
    QFETCH(VLNV, dropped);
    QFETCH(QString, target);
    QFETCH(bool, reported);

    LoadedDesign loaded(library_->handler(), false, mappedBoard);
    const QString before = designText(loaded.design);
    QSignalSpy errors(loaded.diagram.get(), &DesignDiagram::errorMessage);
    dropAt(loaded.diagram.get(), dropped, pointAt(loaded, target));
    QCOMPARE(errors.count(), reported ? 1 : 0);
    // The import changes the scene only.
    QCOMPARE(designText(loaded.design), before);
    // This holds for the successful import as well: it leaves no undo step behind.
    QCOMPARE(loaded.provider->canUndo(), false);
}

// HW component drops onto an open system design tab, read back from the library on disk.
namespace
{
// Each instance has a library of its own, since these drops rewrite component and design documents
// and one test must not see the results of another.
class SwitchScene
{
public:
    SwitchScene() : library(new TestLibrary)
    {
        SystemSwitchFixtures::fillLibrary(*library);
        // A HW component to which no view is added, used by hwDropsThatAreRefused.
        auto timer = QSharedPointer<Component>::create(SystemSwitchFixtures::component("timer"));
        timer->setImplementation(CorvenaAttribute::HW);
        library->add(timer, "timer");
        library->handler()->rescanLibrary();
        // Written on every construction, so a name list changed by an earlier test does not carry
        // over. A test wanting another list must set it after creating the scene.
        QSettings().setValue("Policies/SysViewNames", QStringList{"sys"});
        tab.reset(new SystemDesignWidget(false, library->handler(), nullptr));
        // The result is kept for the test to verify, because a QVERIFY here would leave just the
        // constructor and let the test run on.
        opened = tab->setDesign(SystemSwitchFixtures::component("board"), "system");
        // A protected diagram refuses drags, so the tab must be unlocked before any drop.
        tab->setProtection(false);
    }

    void drop(const QString& name)
    {
        dropAt(tab->getDiagram(), SystemSwitchFixtures::component(name), QPointF(-1000, 100));
    }

    QScopedPointer<TestLibrary> library;
    // Declared after the library so that it is destroyed first, while the handler it was given
    // still exists.
    QScopedPointer<SystemDesignWidget> tab;
    bool opened = false;
};
}

void tst_SystemDropHandler::proposedViewName_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("proposal");

    // Here "sys" and "sys2" are both taken, so counting on from 2 arrives at "sys3".
    QTest::newRow("taken name and its 2: 3") << QVariant(QStringList{"sys"}) << "sys3";
    QTest::newRow("free name") << QVariant(QStringList{"mapped", "other"}) << "mapped";
    QTest::newRow("unset") << QVariant() << "";
}

void tst_SystemDropHandler::proposedViewName()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, proposal);

    SwitchScene scene;
    QVERIFY(scene.opened);
    // An invalid QVariant stands for a missing setting. The key has to be removed then, because
    // the SwitchScene constructor has just written it.
    if (setting.isValid())
    {
        QSettings().setValue("Policies/SysViewNames", setting);
    }
    else
    {
        QSettings().remove("Policies/SysViewNames");
    }
    const QString socFile = scene.library->handler()->getPath(SystemSwitchFixtures::component("soc"));
    const QByteArray before = SystemSwitchFixtures::fileContent(socFile);
    QString proposed;
    // The script runs while the drop is still waiting for the dialog, so the proposal is filled in
    // by the time drop returns. Rejecting the dialog must leave the component's file unchanged
    // byte for byte.
    ScriptedUserDialogs::current().answerDialog([&proposed](QDialog& dialog) {
        proposed = dialog.findChild<LineEditEx*>()->text();
        dialog.reject();
    });
    scene.drop("soc");
    QCOMPARE(proposed, proposal);
    QCOMPARE(SystemSwitchFixtures::fileContent(socFile), before);
}

void tst_SystemDropHandler::hwDropSwitchesTheDesign_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("move") << false;
    QTest::newRow("copy") << true;
}

void tst_SystemDropHandler::hwDropSwitchesTheDesign()
{
    using namespace SystemSwitchFixtures;
    QFETCH(bool, copy);

    SwitchScene scene;
    QVERIFY(scene.opened);
    ScriptedUserDialogs::current().answerDialog(switchAnswer("mapped", copy, "hw2"));
    scene.drop("soc");
    QCOMPARE(messageTexts(), QStringList());

    const QSharedPointer<SystemView> mapped =
        readComponent(*scene.library, "soc")->findSystemView(QStringLiteral("mapped"));
    QVERIFY(mapped);
    QCOMPARE(mapped->getHWViewRef(), QStringLiteral("hw2"));
    // A move takes the view "system" away from the board and a copy leaves it there, so its
    // presence must equal the copy flag.
    const bool boardKeepsView = readComponent(*scene.library, "board")->findSystemView(QStringLiteral("system"));
    QCOMPARE(boardKeepsView, copy);
    const VLNV designCopy = vlnv(VLNV::DESIGN, "copy.sysdesign");
    // A move hands over the board's existing design document; a copy refers to a new one.
    QCOMPARE(mapped->getHierarchyRef(), copy ? designCopy : vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    if (copy)
    {
        // Without a configuration the design alone is written, and the view points at it.
        auto written = scene.library->handler()->getModel(designCopy).dynamicCast<Design>();
        QVERIFY(written);
        // The software keeps its mapping to the same CPU uuid in the copied design.
        QCOMPARE(swInstances(written), QStringList{"app>{uuid-cpu0}"});
        QVERIFY(!scene.library->handler()->contains(vlnv(VLNV::DESIGNCONFIGURATION, "copy.sysdesigncfg")));
    }

    // The tab has to follow the switch: it now edits the HW component's new view and is still
    // unlocked.
    QCOMPARE(scene.tab->getEditedComponent()->getVlnv(), component("soc"));
    QCOMPARE(scene.tab->getOpenViewName(), QStringLiteral("mapped"));
    QVERIFY(!scene.tab->isProtected());
    QCOMPARE(swInstances(scene.tab->getDiagram()->getDesign()), QStringList{"app>{uuid-cpu0}"});
}

void tst_SystemDropHandler::failedHWDropWriteChangesNothing_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("move") << false;
    QTest::newRow("copy") << true;
}

void tst_SystemDropHandler::failedHWDropWriteChangesNothing()
{
    using namespace SystemSwitchFixtures;
    QFETCH(bool, copy);

    SwitchScene scene;
    LibraryHandler* handler = scene.library->handler();
    const QString socFile = handler->getPath(component("soc"));
    const QString boardFile = handler->getPath(component("board"));
    const QString designFile = handler->getPath(vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    const QByteArray boardBefore = fileContent(boardFile);
    const QByteArray designBefore = fileContent(designFile);
    // Kept as a pointer, so the later comparison shows that the tab holds the very same design
    // object and not a reloaded equal one.
    const QSharedPointer<Design> openDesign = scene.tab->getDiagram()->getDesign();

    // Once the dialog was answered, a folder stands where the HW component's document was.
    const ScriptedUserDialogs::DialogScript answer = switchAnswer("mapped", copy, "hw2");
    // The swap waits for the dialog, so the component can still be read when the drag starts, and
    // only the later write fails: a folder cannot be opened as a file. The script then gives the
    // normal answer, which lets the switch go ahead.
    ScriptedUserDialogs::current().answerDialog([answer, socFile](QDialog& dialog) {
        QVERIFY(QFile::remove(socFile));
        QVERIFY(QDir().mkpath(socFile));
        answer(dialog);
    });
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    scene.drop("soc");
    // rmdir removes only an empty folder, so its success also shows that nothing was written
    // inside.
    QVERIFY(QDir().rmdir(socFile));

    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Critical);
    QCOMPARE(fileContent(boardFile), boardBefore);
    QCOMPARE(fileContent(designFile), designBefore);
    QCOMPARE(scene.tab->getEditedComponent()->getVlnv(), component("board"));
    QCOMPARE(scene.tab->getOpenViewName(), QStringLiteral("system"));
    QCOMPARE(scene.tab->getDiagram()->getDesign(), openDesign);
    // The open design must not keep the identity of an attempted switch; its VLNV is the one it
    // had before the drop.
    QCOMPARE(openDesign->getVlnv(), vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    QVERIFY(scene.tab->getEditedComponent()->findSystemView(QStringLiteral("system")));
}

void tst_SystemDropHandler::hwDropsThatAreRefused()
{
    using namespace SystemSwitchFixtures;
    SwitchScene scene;
    LibraryHandler* handler = scene.library->handler();
    const QString socFile = handler->getPath(component("soc"));
    const QByteArray socBefore = fileContent(socFile);

    // Without hierarchical views.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    scene.drop("timer");
    QCOMPARE(messageTexts(), QStringList{"HW component 'corvena.org:sys:timer:1.0' does not contain any hierarchical "
                                         "views.\nIn order to add new HW components to the system design, the HW "
                                         "components must be added to the HW design."});

    // The design's own component.
    ScriptedUserDialogs::current().reset();
    QCOMPARE(int(hover(scene.tab->getDiagram(), component("board"), QPointF(-1000, 100))), int(Qt::IgnoreAction));
    // Sent although the hover was refused, to show that the drop itself neither acts nor opens a
    // message box. The enter and move came from the hover above.
    sendDrag(scene.tab->getDiagram(), QEvent::GraphicsSceneDrop, payload(component("board")), QPointF(-1000, 100));
    QCOMPARE(messageTexts(), QStringList());

    // Moving a design that hangs off no system view of the open name (a SW design) is refused
    // before anything is written.
    SystemDesignWidget swTab(true, handler, nullptr);
    QVERIFY(swTab.setDesign(TestLibrary::component("acme:sw:stack:1.0"), "software"));
    swTab.setProtection(false);
    // Two answers are queued in the order they are needed: the view dialog comes first and the
    // refusal after it.
    ScriptedUserDialogs::current().answerDialog(switchAnswer("mapped", false));
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    dropAt(swTab.getDiagram(), component("soc"), QPointF(-1000, 100));
    // A warning marks a refusal made before writing, in contrast to the critical message after a
    // failed write.
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Warning);
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.text,
        QStringLiteral("The component acme:sw:stack:1.0 has no system view named 'software'; its mapping cannot be "
                       "changed."));
    QCOMPARE(fileContent(socFile), socBefore);
    QCOMPARE(swTab.getEditedComponent()->getVlnv(), TestLibrary::component("acme:sw:stack:1.0"));
}

// Supplies main with the application object that event delivery and widgets need. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_SystemDropHandler)
#include "tst_SystemDropHandler.moc"
