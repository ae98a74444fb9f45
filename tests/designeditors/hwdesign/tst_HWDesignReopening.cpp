#include "DesignGenerator.h"
#include "ExampleSoc.h"
#include "HWDeletionFixture.h"
#include "SavedRoutes.h"
#include "ShownDrawing.h"
#include "SocFixture.h"
#include "WiredDesigns.h"
#include "designeditors/diagramkit/SharedTracks.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ClearRoutes.h>
#include <designeditors/framework/ConnectionChangeCommand.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocVisibilityChangeCommand.h>
#include <designeditors/hwdesign/ComponentChangeDescriptionNameCommand.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <library/LibraryHandler.h>

#include <QFile>
#include <QImage>
#include <QtTest>

#include <functional>

namespace
{
// The example library's soc.design as it stands, or a soc whose second timer's bus line has a
// track of its own, stored in the design.
enum class Soc
{
    EXAMPLE,
    SECOND_TIMER
};

bool addSoc(TestLibrary& library, Soc soc)
{
    return soc == Soc::EXAMPLE ? ExampleSoc::addExamples(library) : SocFixture::addTo(library);
}

using ExampleSoc::line;
using SavedRoutes::drawnRoutes;
using SavedRoutes::routeText;
using SavedRoutes::saveAndReopen;
using SavedRoutes::storedRoutes;

// Every line with its ends and route, and the picture, with nothing selected.
struct Drawing
{
    QStringList lines;
    QImage picture;
};

Drawing drawingOf(const HWDesignWidget& tab)
{
    HWDesignDiagram* diagram = ExampleSoc::diagram(tab);
    diagram->clearSelection();
    return Drawing {SocFixture::lines(*diagram), ShownDrawing::picture(*diagram)};
}

QPointF snapped(const QPointF& point)
{
    return QPointF(qRound(point.x() / 10) * 10, qRound(point.y() / 10) * 10);
}

// The line's first inner vertical segment taken by the mouse and moved sideways by dx, or the
// other way when a neighbouring segment leaves it no room, as a user puts a line on a track of
// its own.
void dragInnerSegment(HWDesignWidget& tab, GraphicsConnection* connection, qreal dx)
{
    QVERIFY(connection);
    const QList<QPointF> route = connection->route();
    for (int i = 1; i + 2 < route.size(); ++i)
    {
        if (qFuzzyCompare(route.at(i).x(), route.at(i + 1).x()))
        {
            const QPointF grip = snapped((route.at(i) + route.at(i + 1)) / 2);
            SceneMouse mouse(*tab.getView());
            for (const qreal side : {dx, -dx})
            {
                if (connection->route() == route)
                {
                    mouse.press(grip);
                    mouse.move(grip + QPointF(side / 2, 0));
                    mouse.move(grip + QPointF(side, 0));
                    mouse.release(grip + QPointF(side, 0));
                }
            }
            QVERIFY(connection->route() != route);
            return;
        }
    }
    QFAIL(qPrintable(connection->name() + " has no inner vertical segment"));
}

void dragInnerSegment(HWDesignWidget& tab, const QString& name, qreal dx)
{
    GraphicsConnection* connection = line(tab, name);
    QVERIFY2(connection, qPrintable(name));
    dragInnerSegment(tab, connection, dx);
}

// The instance box taken by its body and dragged.
void dragInstance(HWDesignWidget& tab, const QString& name, const QPointF& offset)
{
    HWComponentItem* box = ExampleSoc::instance(tab, name);
    QVERIFY2(box, qPrintable(name));
    const QPointF grip = box->mapToScene(QPointF(-60, 45));
    SceneMouse mouse(*tab.getView());
    mouse.press(grip);
    mouse.move(grip + offset / 2);
    mouse.move(grip + offset);
    mouse.release(grip + offset);
}

// A timer dropped from the library at the point and joined to the processor's bus by a line
// dragged with the interconnection tool; the timer's name.
QString dropTimerAndJoinIt(HWDesignWidget& tab, const QPointF& point)
{
    const QStringList names = ExampleSoc::instanceNames(tab);
    ExampleSoc::drop(tab, ExampleSoc::TIMER, point);
    HWComponentItem* timer = nullptr;
    for (const QString& name : ExampleSoc::instanceNames(tab))
    {
        if (!names.contains(name))
        {
            timer = ExampleSoc::instance(tab, name);
        }
    }
    HWComponentItem* processor = ExampleSoc::instance(tab, QStringLiteral("cpu_0"));
    if (!timer || !processor)
    {
        return QString();
    }
    ExampleSoc::drawConnection(tab, processor->getBusPort("bus")->scenePos(), timer->getBusPort("ctrl")->scenePos());
    return timer->name();
}

// The line between the two ends, each named "instance.port", or "port" for the top's.
GraphicsConnection* lineBetween(const HWDesignWidget& tab, const QStringList& ends)
{
    using HWDeletionFixture::DeletionTab;
    for (GraphicsConnection* drawn : SharedTracks::linesOf(*ExampleSoc::diagram(tab)))
    {
        const QStringList drawnEnds {DeletionTab::nameOf(drawn->endpoint1()), DeletionTab::nameOf(drawn->endpoint2())};
        if (drawnEnds == ends || drawnEnds == QStringList {ends.last(), ends.first()})
        {
            return drawn;
        }
    }
    return nullptr;
}

// The line selected by a click where it lies on top of every other item, as a user takes a line
// that shares a stretch with another of its net.
void selectByClick(HWDesignWidget& tab, GraphicsConnection* connection)
{
    QVERIFY(connection);
    const QList<QPointF> route = connection->route();
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QLineF segment(route.at(i), route.at(i + 1));
        for (qreal along = 10; along < segment.length(); along += 10)
        {
            const QPointF point = segment.pointAt(along / segment.length());
            if (ExampleSoc::diagram(tab)->items(point).value(0) == connection)
            {
                ExampleSoc::diagram(tab)->clearSelection();
                SceneMouse mouse(*tab.getView());
                mouse.press(point);
                mouse.release(point);
                QVERIFY(connection->isSelected());
                return;
            }
        }
    }
    QFAIL(qPrintable(connection->name() + " lies under other items everywhere"));
}

// What a file holds besides the soc's: the soc's master interface ext joined by the processor's
// bus interconnection to the first timer, or an older form of route of the irq connection or of
// the processor's end of that interconnection, kept in the element itself as other tools write it.
enum class Stored
{
    NOTHING_MORE,
    INTERCONNECTION_TO_THE_TOP,
    OWN_ROUTE_OF_THE_IRQ,
    OWN_ROUTE_OF_THE_BUS_END
};

bool replaceOnce(const QString& path, const QString& before, const QString& after)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const int at = text.indexOf(before);
    if (at < 0 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    text.replace(at, before.size(), after);
    return file.write(text.toUtf8()) > 0;
}

QString routeElement(const QList<QPointF>& route)
{
    QString element = QStringLiteral("<ipxact:vendorExtensions><corvena:route>");
    for (const QPointF& point : route)
    {
        element += QStringLiteral("<corvena:position x=\"%1\" y=\"%2\"/>").arg(point.x()).arg(point.y());
    }
    return element + QStringLiteral("</corvena:route></ipxact:vendorExtensions>");
}

// The route the tab first draws the line on, its first inner vertical segment 50 further right:
// a place another tool gave it. The design must store where its items stand, as the tab saves it,
// for a route of the line's ends to be drawn as it stands.
QList<QPointF> placedElsewhere(TestLibrary& library, const QStringList& ends)
{
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    GraphicsConnection* drawn = tab ? lineBetween(*tab, ends) : nullptr;
    QList<QPointF> route = drawn ? drawn->route() : QList<QPointF>();
    for (int i = 1; i + 2 < route.size(); ++i)
    {
        if (qFuzzyCompare(route.at(i).x(), route.at(i + 1).x()))
        {
            route[i].rx() += 50;
            route[i + 1].rx() += 50;
            return route;
        }
    }
    return QList<QPointF>();
}

// The soc with what its files hold besides.
bool addSocHolding(TestLibrary& library, Soc soc, Stored stored)
{
    if (!addSoc(library, soc))
    {
        return false;
    }
    const QString design = library.handler()->getPath(SocFixture::SOC_DESIGN);
    bool edited = true;
    if (stored == Stored::INTERCONNECTION_TO_THE_TOP)
    {
        edited = replaceOnce(library.handler()->getPath(ExampleSoc::SOC), "<ipxact:version>1.0</ipxact:version>",
                     R"(<ipxact:version>1.0</ipxact:version>
	<ipxact:busInterfaces>
		<ipxact:busInterface>
			<ipxact:name>ext</ipxact:name>
			<ipxact:busType vendor="corvena.org" library="interface" name="simple_bus" version="1.0"/>
			<ipxact:abstractionTypes>
				<ipxact:abstractionType>
					<ipxact:abstractionRef vendor="corvena.org" library="interface" name="simple_bus.absDef" version="1.0"/>
					<ipxact:portMaps>
						<ipxact:portMap>
							<ipxact:logicalPort><ipxact:name>CLK</ipxact:name></ipxact:logicalPort>
							<ipxact:physicalPort><ipxact:name>clk</ipxact:name></ipxact:physicalPort>
						</ipxact:portMap>
					</ipxact:portMaps>
				</ipxact:abstractionType>
			</ipxact:abstractionTypes>
			<ipxact:master/>
		</ipxact:busInterface>
	</ipxact:busInterfaces>)") &&
            replaceOnce(design, R"(<ipxact:activeInterface componentRef="timer_0" busRef="ctrl"/>)",
                R"(<ipxact:activeInterface componentRef="timer_0" busRef="ctrl"/>
				<ipxact:hierInterface busRef="ext"/>)");
    }
    else if (stored == Stored::OWN_ROUTE_OF_THE_IRQ)
    {
        const QList<QPointF> route = placedElsewhere(library, {"timer_0.irq", "cpu_0.irq"});
        // The irq connection is the design's first ad-hoc connection.
        edited = !route.isEmpty() &&
            replaceOnce(design, "</ipxact:portReferences>", "</ipxact:portReferences>" + routeElement(route));
    }
    else if (stored == Stored::OWN_ROUTE_OF_THE_BUS_END)
    {
        const QList<QPointF> route = placedElsewhere(library, {"cpu_0.bus", "timer_0.ctrl"});
        edited = !route.isEmpty() &&
            replaceOnce(design, R"(<ipxact:activeInterface componentRef="cpu_0" busRef="bus"/>)",
                R"(<ipxact:activeInterface componentRef="cpu_0" busRef="bus">)" + routeElement(route) +
                    "</ipxact:activeInterface>");
    }
    library.handler()->rescanLibrary();
    return edited;
}

// The route the file's ad-hoc connection of that name keeps in its own extensions.
QList<QPointF> ownRouteInTheFile(TestLibrary& library, const QString& name)
{
    const auto design = library.handler()->getModelReadOnly(SocFixture::SOC_DESIGN).dynamicCast<const Design>();
    if (design)
    {
        for (const QSharedPointer<AdHocConnection>& connection : *design->getAdHocConnections())
        {
            if (connection->name() == name)
            {
                return connection->getRoute();
            }
        }
    }
    return QList<QPointF>();
}

// The lines of one ad-hoc connection, or with an end in common, are of one net.
bool sameNet(const GraphicsConnection& first, const GraphicsConnection& second)
{
    const auto* firstAdHoc = dynamic_cast<const AdHocConnectionItem*>(&first);
    const auto* secondAdHoc = dynamic_cast<const AdHocConnectionItem*>(&second);
    return SharedTracks::shareAnEnd(first, second) ||
        (firstAdHoc && secondAdHoc && firstAdHoc->getInterconnection() == secondAdHoc->getInterconnection());
}

// Where the tab's lines tell wrong nets: stretches shared by lines without an end in common, lines
// over another net's end, lines through a box their net does not end at.
QStringList wrongNetsOf(const HWDesignWidget& tab)
{
    const QList<GraphicsConnection*> lines = SharedTracks::linesOf(*ExampleSoc::diagram(tab));
    return SharedTracks::of(lines, sameNet) + SharedTracks::endsUnder(lines, *ExampleSoc::diagram(tab)) +
        SharedTracks::boxesCrossed(lines, *ExampleSoc::diagram(tab));
}

// Each instance's place and its ports' places, one line of text each, sorted.
QStringList placesOf(const HWDesignWidget& tab)
{
    QStringList places;
    for (ComponentItem* box : tab.getInstances())
    {
        places.append(QStringLiteral("%1 at %2,%3").arg(box->name()).arg(box->scenePos().x()).arg(box->scenePos().y()));
        for (const ConnectionEndpoint* port : box->getEndpoints())
        {
            places.append(QStringLiteral("%1.%2 at %3,%4")
                              .arg(box->name(), port->name())
                              .arg(port->scenePos().x())
                              .arg(port->scenePos().y()));
        }
    }
    places.sort();
    return places;
}

// A design that stores nothing of its picture, or no route: one of the generator's.
enum class Wired
{
    MEMSYS,
    BUS_SUBSYSTEM,
    PLATFORM,
    TEN_INSTANCES,
    BUS_PLATFORM,
    PERIPHERALS,
    AUDIO,
    GENERATED
};

// A design of WiredDesigns: what adds it to a library, its top component and its design.
struct WiredDesign
{
    bool (*add)(TestLibrary&);
    VLNV component;
    VLNV design;
};

WiredDesign wiredDesign(Wired wired)
{
    switch (wired)
    {
    case Wired::PLATFORM:
        return {WiredDesigns::addPlatform, WiredDesigns::PLATFORM, WiredDesigns::PLATFORM_DESIGN};
    case Wired::TEN_INSTANCES:
        return {WiredDesigns::addTenInstancePlatform, WiredDesigns::SYSTEM, WiredDesigns::SYSTEM_DESIGN};
    case Wired::BUS_PLATFORM:
        return {WiredDesigns::addBusPlatform, WiredDesigns::BUS_PLATFORM, WiredDesigns::BUS_PLATFORM_DESIGN};
    case Wired::PERIPHERALS:
        return {WiredDesigns::addPeripheralSubsystem, WiredDesigns::PERIPHERALS, WiredDesigns::PERIPHERALS_DESIGN};
    case Wired::AUDIO:
        return {WiredDesigns::addAudioSubsystem, WiredDesigns::AUDIO, WiredDesigns::AUDIO_DESIGN};
    default:
        return {WiredDesigns::addBusSubsystem, WiredDesigns::SUBSYSTEM, WiredDesigns::SUBSYSTEM_DESIGN};
    }
}

// A shape of the generator: its seed, instances in columns of a width, top-level ports that far
// apart, and ad-hoc nets of up to that many ends; the rest as by default.
DesignGenerator::Shape shapeOf(unsigned seed, int instances, int columns, int columnWidth, int topPorts,
    int topPortSpacing, int nets, int maxNetEnds)
{
    DesignGenerator::Shape shape;
    shape.seed = seed;
    shape.instances = instances;
    shape.columns = columns;
    shape.columnWidth = columnWidth;
    shape.topPorts = topPorts;
    shape.topPortSpacing = topPortSpacing;
    shape.nets = nets;
    shape.maxNetEnds = maxNetEnds;
    return shape;
}

// Instances of a column wired to the top whose lines run further down than a few thousand units.
const int COLUMN_TO_THE_TOP = 160;

// Top levels of the generator whose gaps are crowded, each with the name of its test row: top-level
// ports nearer each other than their lines' tracks, gaps between columns narrower than their lines
// need.
QList<QPair<QString, DesignGenerator::Shape>> crowdedShapes()
{
    return {{"twelve top-level ports ten units apart, each with a line", shapeOf(101, 9, 2, 259, 12, 10, 6, 8)},
        {"a gap between two columns holding more vertical lines than its tracks",
            shapeOf(102, 24, 2, 229, 8, 40, 18, 3)},
        {"three narrow columns, twenty top-level ports ten units apart", shapeOf(104, 36, 3, 239, 20, 10, 20, 8)}};
}

// Top levels of the generator whose stored places crowd their lines, as scripts write large top
// levels: two tall columns wired across, boxes of very different heights, one tall column wired to
// the top; the last also with nothing placed, and once so tall that its lines leave the clearing
// one by one for the channels.
QList<DesignGenerator::Shape> placedCrowds()
{
    using Crowding = DesignGenerator::Crowding;
    DesignGenerator::Shape unplaced = DesignGenerator::crowded(Crowding::COLUMN_TO_TOP, 204, COLUMN_TO_THE_TOP);
    unplaced.placed = false;
    DesignGenerator::Shape tallUnplaced = DesignGenerator::crowded(Crowding::COLUMN_TO_TOP, 205, 500);
    tallUnplaced.placed = false;
    return {DesignGenerator::crowded(Crowding::WIRED_ACROSS, 201, 80),
        DesignGenerator::crowded(Crowding::MIXED_HEIGHTS, 202, 24),
        DesignGenerator::crowded(Crowding::COLUMN_TO_TOP, 203, COLUMN_TO_THE_TOP), unplaced, tallUnplaced};
}
}

Q_DECLARE_METATYPE(DesignGenerator::Shape)

Q_DECLARE_METATYPE(Soc)
Q_DECLARE_METATYPE(Wired)
Q_DECLARE_METATYPE(Stored)

// Layouts saved by the HW design tab come back as they were drawn: the routes the design stores
// are the routes drawn, whichever gesture made or changed them, over save and reopen cycles.
class tst_HWDesignReopening : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyRouteChangeIsRecorded_data();
    void everyRouteChangeIsRecorded();
    void layoutComesBackOverReopenings_data();
    void layoutComesBackOverReopenings();
    void firstOpenGivesEachNetATrackOfItsOwn_data();
    void firstOpenGivesEachNetATrackOfItsOwn();
    void routesOfAnEarlierReleaseStayOnTheirLines_data();
    void routesOfAnEarlierReleaseStayOnTheirLines();
    void lineDrawnFromAnInstanceToTheTopComesBackAsDrawn();
    void firstOpenTellsEachNetApart_data();
    void firstOpenTellsEachNetApart();
    void longLinesOfAColumnFindClearRoutesOneByOne();
    void portsShownByTheirLinesOpenAsWhenShownOneByOne();
    void placedLineComesBackWhateverTheFileHeld_data();
    void placedLineComesBackWhateverTheFileHeld();
};

void tst_HWDesignReopening::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_HWDesignReopening::everyRouteChangeIsRecorded_data()
{
    QTest::addColumn<QString>("gesture");

    QTest::newRow("a line drawn by two clicks") << "clicks";
    QTest::newRow("a line's segment dragged") << "segment";
    QTest::newRow("a box dragged above another, the lines of both routed anew") << "box";
    QTest::newRow("a column dragged past its neighbour") << "column";
    QTest::newRow("an instance pasted above the timer, pushing it down") << "paste";
    QTest::newRow("an instance deleted and undone") << "undo deletion";
    QTest::newRow("a segment drag undone") << "undo drag";
    QTest::newRow("a segment drag undone and redone") << "redo drag";
}

// On the example soc with a second timer dropped and joined by a drag, each gesture changes some
// route, and every line's route record then holds the route it draws.
void tst_HWDesignReopening::everyRouteChangeIsRecorded()
{
    QFETCH(QString, gesture);
    TestLibrary library;
    QVERIFY(addSoc(library, Soc::EXAMPLE));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    const QString timer = dropTimerAndJoinIt(*tab, QPointF(600, 400));
    QVERIFY(line(*tab, "cpu_0_bus_to_" + timer + "_ctrl"));
    QCOMPARE(ExampleSoc::unrecordedRoutes(*tab), QStringList());
    const QStringList before = drawingOf(*tab).lines;
    QSharedPointer<IEditProvider> history = tab->getEditProvider();
    SceneMouse mouse(*tab->getView());

    if (gesture == "clicks")
    {
        // Drawn again by clicks: the line by drag is undone.
        history->undo();
        QVERIFY(!line(*tab, "cpu_0_bus_to_" + timer + "_ctrl"));
        const QPointF from = ExampleSoc::instance(*tab, "cpu_0")->getBusPort("bus")->scenePos();
        ExampleSoc::drawConnection(*tab, from, ExampleSoc::instance(*tab, timer)->getBusPort("ctrl")->scenePos(), true);
        QVERIFY(line(*tab, "cpu_0_bus_to_" + timer + "_ctrl"));
    }
    else if (gesture == "segment" || gesture == "undo drag" || gesture == "redo drag")
    {
        dragInnerSegment(*tab, "cpu_0_bus_to_" + timer + "_ctrl", 40);
        if (gesture != "segment")
        {
            history->undo();
        }
        if (gesture == "redo drag")
        {
            history->redo();
        }
    }
    else if (gesture == "box")
    {
        dragInstance(*tab, timer, QPointF(0, -250));
    }
    else if (gesture == "column")
    {
        GraphicsColumn* components = ExampleSoc::diagram(*tab)->getLayout()->getColumns().value(2);
        QVERIFY(components);
        const QPointF header = components->scenePos() + QPointF(components->rect().width() / 2, 15);
        mouse.press(header);
        mouse.move(header + QPointF(-150, 0));
        mouse.move(header + QPointF(-300, 0));
        mouse.release(header + QPointF(-300, 0));
    }
    else if (gesture == "paste")
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        ExampleSoc::diagram(*tab)->clearSelection();
        ExampleSoc::instance(*tab, "timer_0")->setSelected(true);
        QTest::keyClick(tab.get(), Qt::Key_C, Qt::ControlModifier);
        const QPointF free(600, 290);
        mouse.hover(free);
        mouse.press(free);
        mouse.release(free);
        QTest::keyClick(tab.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tab->getInstances().size(), 4);
    }
    else if (gesture == "undo deletion")
    {
        ExampleSoc::diagram(*tab)->clearSelection();
        ExampleSoc::instance(*tab, "timer_0")->setSelected(true);
        QTest::keyClick(tab.get(), Qt::Key_Delete);
        history->undo();
    }

    QVERIFY(!QTest::currentTestFailed());
    if (gesture != "undo deletion" && gesture != "undo drag" && gesture != "clicks")
    {
        QVERIFY(drawingOf(*tab).lines != before);
    }
    QCOMPARE(ExampleSoc::unrecordedRoutes(*tab), QStringList());
}

void tst_HWDesignReopening::layoutComesBackOverReopenings_data()
{
    QTest::addColumn<Soc>("soc");
    QTest::addColumn<QPointF>("dropPoint");

    QTest::newRow("the example library's soc.design") << Soc::EXAMPLE << QPointF(600, 400);
    QTest::newRow("a soc whose second timer's line has a track of its own") << Soc::SECOND_TIMER
                                                                         << QPointF(910, 400);
}

// A timer dropped and joined by a drag, saved, closed and reopened five times with an edit between
// each two: the first timer's ad-hoc line to the processor moved by hand, then the line of the
// clock to that timer (in the example one of the lines of a connection with three ends), an
// instance's description changed, and the new timer's box dragged above the first timer. Each
// reopened tab draws every route point and every pixel as the tab that saved it, crossing marks
// included.
void tst_HWDesignReopening::layoutComesBackOverReopenings()
{
    QFETCH(Soc, soc);
    QFETCH(QPointF, dropPoint);
    TestLibrary library;
    QVERIFY(addSoc(library, soc));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    const QString timer = dropTimerAndJoinIt(*tab, dropPoint);
    QVERIFY(line(*tab, "cpu_0_bus_to_" + timer + "_ctrl"));

    const QList<std::function<void(HWDesignWidget&)>> edits {
        [](HWDesignWidget& edited) { dragInnerSegment(edited, "timer_0_irq_to_cpu_0_irq", -30); },
        [](HWDesignWidget& edited) { dragInnerSegment(edited, "timer_0.clk", 40); },
        [](HWDesignWidget& edited) {
            QSharedPointer<QUndoCommand> command(new ComponentChangeDescriptionNameCommand(
                ExampleSoc::instance(edited, "cpu_0"), QStringLiteral("Runs the firmware.")));
            edited.getEditProvider()->addCommand(command);
            command->redo();
        },
        [&timer](HWDesignWidget& edited) { dragInstance(edited, timer, QPointF(0, -250)); }};
    for (int cycle = 0; cycle <= edits.size(); ++cycle)
    {
        QCOMPARE(ExampleSoc::unrecordedRoutes(*tab), QStringList());
        const Drawing saved = drawingOf(*tab);
        QVERIFY(tab->save());
        tab.reset();

        tab = ExampleSoc::open(library);
        QVERIFY(tab);
        const Drawing reopened = drawingOf(*tab);
        QCOMPARE(reopened.lines, saved.lines);
        QCOMPARE(reopened.picture, saved.picture);
        if (cycle < edits.size())
        {
            edits.at(cycle)(*tab);
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(drawingOf(*tab).lines != saved.lines || cycle == 2);
        }
    }
}

void tst_HWDesignReopening::firstOpenGivesEachNetATrackOfItsOwn_data()
{
    QTest::addColumn<Soc>("soc");

    QTest::newRow("the example library's soc.design, which stores no route") << Soc::EXAMPLE;
    QTest::newRow("a soc that stores one route, on a track of its own") << Soc::SECOND_TIMER;
}

// A design opened for the first time, its lines routed by the tab: no two lines of different nets
// lie on one stretch of track, a stored route is drawn as stored, the first save writes each line
// with the route it is drawn on, and a reopening draws those routes.
void tst_HWDesignReopening::firstOpenGivesEachNetATrackOfItsOwn()
{
    QFETCH(Soc, soc);
    TestLibrary library;
    QVERIFY(addSoc(library, soc));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);

    QCOMPARE(SharedTracks::of(SharedTracks::linesOf(*ExampleSoc::diagram(*tab)), sameNet), QStringList());
    if (soc == Soc::SECOND_TIMER)
    {
        QCOMPARE(line(*tab, "cpu_0_bus_to_timer_1_ctrl")->route(), SocFixture::OWN_TRACK);
    }
    saveAndReopen(tab, library);
}

void tst_HWDesignReopening::routesOfAnEarlierReleaseStayOnTheirLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("editedLine");

    // Each file holds one route record of a connection with three ends, the route of its line
    // loaded last, moved by hand; the edit moves the connection's other line.
    QTest::newRow("the example soc, its clock line to timer_0 moved") << "soc-clock-line-moved.design.xml"
                                                                    << "cpu_0.clk";
    QTest::newRow("a shared interrupt, its line to timer_1 moved") << "soc-shared-irq-moved.design.xml"
                                                                 << "timer_0.irq";
}

// A design as an earlier release wrote it, with one route record for all the lines of a
// connection, opened in the tab, one line edited, then saved and reopened twice: every route the
// file held is drawn where it was, on the line it runs between, and every save stores each line
// with the route drawn.
void tst_HWDesignReopening::routesOfAnEarlierReleaseStayOnTheirLines()
{
    QFETCH(QString, file);
    QFETCH(QString, editedLine);
    TestLibrary library;
    QVERIFY(ExampleSoc::addExamples(library));
    const QString path = library.handler()->getPath(SocFixture::SOC_DESIGN);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/" + file), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    library.handler()->rescanLibrary();
    const QStringList placed = storedRoutes(library);
    QVERIFY(!placed.isEmpty());

    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    QStringList drawn = drawnRoutes(*tab);
    for (const QString& route : placed)
    {
        QVERIFY2(drawn.contains(route), qPrintable(route + " is not drawn:\n" + drawn.join('\n')));
    }
    dragInnerSegment(*tab, editedLine, 40);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(drawnRoutes(*tab) != drawn);

    for (int reopening = 1; reopening <= 2; ++reopening)
    {
        saveAndReopen(tab, library);
        QVERIFY(!QTest::currentTestFailed());
    }
    drawn = drawnRoutes(*tab);
    for (const QString& route : placed)
    {
        QVERIFY2(drawn.contains(route), qPrintable(route));
    }
}

// The tab joins an instance's end first, whichever end the user drew from, while a design lists
// an ad-hoc line's port of the design's own component first: the line drawn from the second
// timer's clock to the top-level clock and moved by hand comes back on its route.
void tst_HWDesignReopening::lineDrawnFromAnInstanceToTheTopComesBackAsDrawn()
{
    TestLibrary library;
    QVERIFY(addSoc(library, Soc::SECOND_TIMER));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    const QPointF clock = ExampleSoc::instance(*tab, "timer_1")->getAdHocPort("clk")->scenePos();
    ExampleSoc::drawConnection(*tab, clock, ExampleSoc::diagram(*tab)->getDiagramAdHocPort("clk")->scenePos());
    QVERIFY(line(*tab, "timer_1.clk"));
    dragInnerSegment(*tab, "timer_1.clk", 40);
    QVERIFY(!QTest::currentTestFailed());

    saveAndReopen(tab, library);
}

void tst_HWDesignReopening::firstOpenTellsEachNetApart_data()
{
    QTest::addColumn<Wired>("wired");
    QTest::addColumn<DesignGenerator::Shape>("shape");

    QTest::newRow("the example library's memsys.design") << Wired::MEMSYS << DesignGenerator::Shape();
    QTest::newRow("nine slaves behind a bridge, their interrupts to the top")
        << Wired::BUS_SUBSYSTEM << DesignGenerator::Shape();
    QTest::newRow("a platform of nine instances: crossbar, interrupts and one clock")
        << Wired::PLATFORM << DesignGenerator::Shape();
    QTest::newRow("a platform of ten instances: a bus column, a bus line from the right to the top")
        << Wired::TEN_INSTANCES << DesignGenerator::Shape();
    QTest::newRow("a platform of ten instances: a bus of three masters and three slaves, tie-offs")
        << Wired::BUS_PLATFORM << DesignGenerator::Shape();
    QTest::newRow("nine slaves behind a bridge, twelve top-level ports") << Wired::PERIPHERALS << DesignGenerator::Shape();
    QTest::newRow("an audio subsystem with a DMA, its clocks from a generator")
        << Wired::AUDIO << DesignGenerator::Shape();
    for (const auto& crowded : crowdedShapes())
    {
        QTest::newRow(qPrintable(crowded.first)) << Wired::GENERATED << crowded.second;
    }
    for (const DesignGenerator::Shape& crowded : placedCrowds())
    {
        QTest::newRow(qPrintable(DesignGenerator(crowded).description())) << Wired::GENERATED << crowded;
    }
    for (unsigned seed = 1; seed <= 16; ++seed)
    {
        DesignGenerator::Shape shape = DesignGenerator::seeded(seed);
        // Every fourth stores nothing of its picture; the others their columns and places.
        shape.placed = seed % 4 != 0;
        QTest::newRow(qPrintable(DesignGenerator(shape).description())) << Wired::GENERATED << shape;
    }
}

// Designs that other tools write, opened for the first time: no two lines of nets without an end
// in common lie on one stretch of track, their first and last segments included, no line runs over
// the end of another net or through the box of an instance its net does not end at, and the saved
// and reopened tab draws the same.
void tst_HWDesignReopening::firstOpenTellsEachNetApart()
{
    QFETCH(Wired, wired);
    QFETCH(DesignGenerator::Shape, shape);
    TestLibrary library;
    VLNV component;
    VLNV design;
    if (wired == Wired::MEMSYS)
    {
        QVERIFY(ExampleSoc::addExamples(library, {"memsys", "interface"}));
        component = ExampleSoc::MEMSYS;
        design = ExampleSoc::MEMSYS_DESIGN;
    }
    else if (wired == Wired::GENERATED)
    {
        const DesignGenerator generator(shape);
        QVERIFY(generator.addTo(library));
        component = generator.topComponent();
        design = generator.designVlnv();
    }
    else
    {
        const WiredDesign named = wiredDesign(wired);
        QVERIFY(named.add(library));
        component = named.component;
        design = named.design;
    }
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library, component);
    QVERIFY(tab);

    QVERIFY(SharedTracks::linesOf(*ExampleSoc::diagram(*tab)).size() >= 4);
    const QStringList faults = wrongNetsOf(*tab);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n') + "\n" + drawnRoutes(*tab).join('\n')));
    saveAndReopen(tab, library, component, design);
}

// A column of instances each driven by a top-level input of its own, nothing placed, opened; its
// lines routed anew one by one, as the first open of such a design routes them: each finds a route
// clear of the other nets, however far down the column its instance stands, without the search
// over the grid.
void tst_HWDesignReopening::longLinesOfAColumnFindClearRoutesOneByOne()
{
    DesignGenerator::Shape shape =
        DesignGenerator::crowded(DesignGenerator::Crowding::COLUMN_TO_TOP, 204, COLUMN_TO_THE_TOP);
    shape.placed = false;
    const DesignGenerator generator(shape);
    TestLibrary library;
    QVERIFY(generator.addTo(library));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library, generator.topComponent());
    QVERIFY(tab);

    const QList<GraphicsConnection*> lines = SharedTracks::linesOf(*ExampleSoc::diagram(*tab));
    for (GraphicsConnection* line : lines)
    {
        line->createRoute(line->endpoint1(), line->endpoint2());
    }
    GraphicsConnection::fixOverlaps(lines, lines);
    QVERIFY(ClearRoutes::clear(lines, lines, ClearRoutes::Unshaped::GIVE_UP));
    const QStringList faults = wrongNetsOf(*tab);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A top level whose ports are all shown by their lines, opened in the tab, stands and draws as it
// does when the same ports are shown one at a time from the ad-hoc visibility editor, each moving
// the boxes below it, saved, and opened with those lines: each box, each port and each line's route.
void tst_HWDesignReopening::portsShownByTheirLinesOpenAsWhenShownOneByOne()
{
    const int cells = 7;
    TestLibrary opened;
    QVERIFY(WiredDesigns::addChain(opened, WiredDesigns::chainDesign(cells)));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(opened, WiredDesigns::CHAIN);
    QVERIFY(tab);
    const QStringList places = placesOf(*tab);
    const QStringList routes = drawnRoutes(*tab);
    QCOMPARE(tab->getInstances().size(), cells);

    TestLibrary shown;
    QVERIFY(WiredDesigns::addChain(shown, WiredDesigns::chainDesign(cells, false)));
    std::unique_ptr<HWDesignWidget> byHand = ExampleSoc::open(shown, WiredDesigns::CHAIN);
    QVERIFY(byHand);
    const QSharedPointer<Design> wired = WiredDesigns::chainDesign(cells);
    for (const QSharedPointer<AdHocConnection>& connection : *wired->getAdHocConnections())
    {
        for (const QSharedPointer<PortReference>& port : *connection->getInternalPortReferences())
        {
            HWComponentItem* box = ExampleSoc::instance(*byHand, port->getComponentRef());
            QVERIFY(box);
            QSharedPointer<QUndoCommand> show(new AdHocVisibilityChangeCommand(box, port->getPortRef(), true));
            show->redo();
            byHand->getEditProvider()->addCommand(show);
        }
    }
    QVERIFY(byHand->save());
    byHand.reset();

    // The design as saved, its places kept, with the lines but none of the routes drawn without them.
    const QSharedPointer<Design> saved = shown.handler()->getModel(WiredDesigns::CHAIN_DESIGN).dynamicCast<Design>();
    QVERIFY(saved);
    for (const QSharedPointer<ConnectionRoute>& route : saved->getRoutes())
    {
        saved->removeRoute(route);
    }
    saved->getAdHocConnections()->append(*wired->getAdHocConnections());
    QVERIFY(shown.handler()->writeModelToFile(saved));
    byHand = ExampleSoc::open(shown, WiredDesigns::CHAIN);
    QVERIFY(byHand);
    QCOMPARE(placesOf(*byHand), places);
    QCOMPARE(drawnRoutes(*byHand), routes);
}

void tst_HWDesignReopening::placedLineComesBackWhateverTheFileHeld_data()
{
    QTest::addColumn<Soc>("soc");
    QTest::addColumn<Stored>("stored");
    // The ends of the line the user moves.
    QTest::addColumn<QStringList>("ends");

    QTest::newRow("an ad-hoc line whose connection keeps a route of its own")
        << Soc::SECOND_TIMER << Stored::OWN_ROUTE_OF_THE_IRQ << QStringList {"timer_0.irq", "cpu_0.irq"};
    QTest::newRow("the line between the instances of an interconnection that also joins the top")
        << Soc::EXAMPLE << Stored::INTERCONNECTION_TO_THE_TOP << QStringList {"cpu_0.bus", "timer_0.ctrl"};
    QTest::newRow("the line to the top of that interconnection")
        << Soc::EXAMPLE << Stored::INTERCONNECTION_TO_THE_TOP << QStringList {"cpu_0.bus", "ext"};
    QTest::newRow("a bus line whose end keeps a route of its own")
        << Soc::SECOND_TIMER << Stored::OWN_ROUTE_OF_THE_BUS_END << QStringList {"cpu_0.bus", "timer_0.ctrl"};
    QTest::newRow("a bus line") << Soc::EXAMPLE << Stored::NOTHING_MORE << QStringList {"cpu_0.bus", "timer_0.ctrl"};
    QTest::newRow("an ad-hoc line") << Soc::EXAMPLE << Stored::NOTHING_MORE
                                    << QStringList {"timer_0.irq", "cpu_0.irq"};
    QTest::newRow("a line of an ad-hoc connection with three ends")
        << Soc::EXAMPLE << Stored::NOTHING_MORE << QStringList {"cpu_0.clk", "clk"};
}

// A soc's files holding what other tools write, opened in the tab; one line moved by the mouse,
// saved and reopened; then its connection renamed and the line moved again, saved and reopened.
// Each time the file holds each line with the route it is drawn on, the reopened tab draws every
// line as the saving one did, and the moved line where the user put it. A connection's own route
// follows its line, so that a reader that draws the line on it draws it there too.
void tst_HWDesignReopening::placedLineComesBackWhateverTheFileHeld()
{
    QFETCH(Soc, soc);
    QFETCH(Stored, stored);
    QFETCH(QStringList, ends);
    TestLibrary library;
    QVERIFY(addSocHolding(library, soc, stored));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    QVERIFY(lineBetween(*tab, ends));
    if (stored == Stored::OWN_ROUTE_OF_THE_IRQ)
    {
        // A file holding the connection's own route alone is drawn on it.
        QCOMPARE(lineBetween(*tab, ends)->route(), ownRouteInTheFile(library, "timer_0_irq_to_cpu_0_irq"));
    }

    for (const qreal dx : {40, -30})
    {
        GraphicsConnection* moved = lineBetween(*tab, ends);
        QVERIFY(moved);
        if (dx < 0)
        {
            QSharedPointer<QUndoCommand> rename(
                new ConnectionChangeCommand(moved, moved->name() + "_renamed", moved->description()));
            tab->getEditProvider()->addCommand(rename);
            rename->redo();
        }
        selectByClick(*tab, moved);
        dragInnerSegment(*tab, moved, dx);
        QVERIFY(!QTest::currentTestFailed());
        const QString name = moved->name();
        const QString placed = routeText(name, moved->route());

        saveAndReopen(tab, library);
        QVERIFY(!QTest::currentTestFailed());
        GraphicsConnection* reopened = lineBetween(*tab, ends);
        QVERIFY(reopened);
        QCOMPARE(routeText(reopened->name(), reopened->route()), placed);
        if (stored == Stored::OWN_ROUTE_OF_THE_IRQ)
        {
            QCOMPARE(routeText(name, ownRouteInTheFile(library, name)), placed);
        }
    }
}

QTEST_MAIN(tst_HWDesignReopening)
#include "tst_HWDesignReopening.moc"
