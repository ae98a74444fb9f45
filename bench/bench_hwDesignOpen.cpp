// Opens a generated HW design of 500 instances (by default) in the HW design tab and compares the
// time with reading the same design document with the document model alone. Each instance has
// two bus interfaces and two ad-hoc ports; neighbours are joined by a bus and an ad-hoc
// connection. As in a saved design, every instance has its place in the components column and
// shows its ad-hoc ports; "unplaced" leaves both to the load. "wired" is a top level wired by
// hand, as other tools write it: nothing of the picture is stored, every second instance drives
// the next one's bus, and an ad-hoc line runs from each instance's q to the next one's clk, each
// port shown by its line; "bare" is the same design without its ad-hoc lines; "saved" is the wired
// design once opened in the tab and saved, so that it stores every route and every port's place,
// as a user reopens it. Prints the median of several runs of each in ms; with a file name, also
// writes every line's name and drawn route into it, sorted, for comparing the routes of two builds,
// and counts the lines that tell wrong nets: stretches shared by lines without a common end, lines
// over another net's end, lines through a box their net does not end at. After each open it also
// routes every line of the opened tab anew from where its ends stand, moves the lines off each
// other (or, where the design stores places, routes them through the channels between the
// columns) and clears them (through the channels after all where a line finds no way), as the
// first open of a design that stores no route does, and prints the median times of the last two
// steps: the share of the open that the clearing takes.
// Two crowded top levels, wired by hand too: "crowded" has each instance drive four ad-hoc lines
// to instances 20, 40, 60 and 80 places further on in the one column, so that the lines crowd the
// gaps beside it; "totop:K" is the wired design with K bus lines from instances spread over the
// column to K interfaces of the top level; "ports:K" is the wired design with K ad-hoc lines from
// the q ports of instances spread over the column to K ports of the top level, which only their
// lines show. Any of these kinds followed by "+saved" is opened in the tab and saved once before
// the runs, as "saved" is the wired design, so that the runs time its reopening.
// Three top levels of the tests' generator store their instances' places, as scripts write them,
// and crowd the lines: "across" stacks two tall columns, each instance of the left one driving four
// lines to instances far down the right one; "heights" has boxes of 2 to 40 ports in two columns,
// each output driving an input far off; "column" has each instance of one column driven by a
// top-level input of its own. With ":unplaced" the same nets store no place. For these the bench
// then saves the last opened tab and also times its reopening, which draws the stored routes.
// Any kind followed by "+window" is opened in the main window instead, as the user opens it: each
// run times the open, the time from the open until the tab's first frame is drawn, the close of
// the tab as its close button does it, and the quit of the window with the design open again;
// the peak memory of the program comes last.
//   bench_hwDesignOpen [instances] [runs] [placed|unplaced|wired|bare|saved|crowded|totop:K|
//       ports:K][+saved]|across|heights|column[:unplaced]][+window] [routes file]

#include "BenchTiming.h"
#include "DrawnRoutes.h"

#include <designeditors/diagramkit/SharedTracks.h>
#include <designeditors/hwdesign/DesignGenerator.h>
#include <support/TestLibrary.h>

#include <designeditors/framework/ChannelRoutes.h>
#include <designeditors/framework/ClearRoutes.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <library/LibraryHandler.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsView>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

namespace
{
VLNV vlnvOf(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("bench.example"), QStringLiteral("hw"), name, QStringLiteral("1.0"));
}

QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    return bus;
}

enum class Kind
{
    PLACED,
    UNPLACED,
    WIRED,
    BARE,
    SAVED,
    CROWDED,
    TO_TOP,
    TO_TOP_PORTS,
    GENERATED
};

// How far down the column the crowded design's four lines of an instance run.
const int CROWDED_REACH[] {20, 40, 60, 80};

// The ad-hoc ports' names: a wired leaf is clocked.
QString inputPort(Kind kind)
{
    return kind == Kind::PLACED || kind == Kind::UNPLACED ? QStringLiteral("in") : QStringLiteral("clk");
}

QString outputPort(Kind kind)
{
    return kind == Kind::PLACED || kind == Kind::UNPLACED ? QStringLiteral("out") : QStringLiteral("q");
}

QSharedPointer<Component> leaf(Kind kind)
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "leaf"));
    component->setImplementation(CorvenaAttribute::HW);
    component->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    component->getPorts()->append({QSharedPointer<Port>::create(inputPort(kind), DirectionTypes::IN),
        QSharedPointer<Port>::create(outputPort(kind), DirectionTypes::OUT)});
    if (kind == Kind::CROWDED)
    {
        for (int line = 0; line < 4; ++line)
        {
            component->getPorts()->append(
                {QSharedPointer<Port>::create(QStringLiteral("o%1").arg(line), DirectionTypes::OUT),
                    QSharedPointer<Port>::create(QStringLiteral("i%1").arg(line), DirectionTypes::IN)});
        }
    }
    return component;
}

QSharedPointer<Component> top(Kind kind, int topInterfaces)
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "top"));
    component->setImplementation(CorvenaAttribute::HW);
    for (int i = 0; i < topInterfaces; ++i)
    {
        if (kind == Kind::TO_TOP_PORTS)
        {
            component->getPorts()->append(
                QSharedPointer<Port>::create(QStringLiteral("p%1").arg(i), DirectionTypes::OUT));
        }
        else
        {
            component->getBusInterfaces()->append(
                busInterface(QStringLiteral("t%1").arg(i), General::MIRROREDSLAVE));
        }
    }
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::DESIGN, "top.design")));
    component->getDesignInstantiations()->append(instantiation);
    return component;
}

// The middle of the third default column, where instances go.
const qreal COMPONENTS_COLUMN_X = 600;
const qreal INSTANCE_SPACING = 100;

QSharedPointer<Design> design(int instances, Kind kind, int topInterfaces)
{
    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, "top.design"));
    for (int i = 0; i < instances; ++i)
    {
        const QString name = QStringLiteral("leaf_%1").arg(i);
        auto instance = QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::COMPONENT, "leaf")));
        if (kind == Kind::PLACED)
        {
            instance->setPosition(QPointF(COMPONENTS_COLUMN_X, 60 + i * INSTANCE_SPACING));
            instance->updateAdHocPortPosition(QStringLiteral("in"), QPointF(-80, 40));
            instance->updateAdHocPortPosition(QStringLiteral("out"), QPointF(80, 40));
        }
        design->getComponentInstances()->append(instance);
        if (i == 0)
        {
            continue;
        }
        const QString previous = QStringLiteral("leaf_%1").arg(i - 1);
        if (kind == Kind::CROWDED)
        {
            continue;
        }
        // Wired by hand, only every second instance drives the next one's bus.
        if (i % 2 == 1 || kind == Kind::PLACED || kind == Kind::UNPLACED)
        {
            auto bus = QSharedPointer<Interconnection>::create(QStringLiteral("bus_%1").arg(i),
                QSharedPointer<ActiveInterface>::create(previous, QStringLiteral("m")));
            bus->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(name, QStringLiteral("s")));
            design->getInterconnections()->append(bus);
        }
        if (kind == Kind::BARE)
        {
            continue;
        }
        auto wire = QSharedPointer<AdHocConnection>::create(QStringLiteral("wire_%1").arg(i));
        wire->getInternalPortReferences()->append(
            QSharedPointer<PortReference>::create(outputPort(kind), previous));
        wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(inputPort(kind), name));
        design->getAdHocConnections()->append(wire);
    }
    for (int i = 0; kind == Kind::CROWDED && i < instances; ++i)
    {
        for (int line = 0; line < 4; ++line)
        {
            const int far = i + CROWDED_REACH[line];
            if (far >= instances)
            {
                continue;
            }
            auto wire = QSharedPointer<AdHocConnection>::create(QStringLiteral("far_%1_%2").arg(i).arg(line));
            wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(
                QStringLiteral("o%1").arg(line), QStringLiteral("leaf_%1").arg(i)));
            wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(
                QStringLiteral("i%1").arg(line), QStringLiteral("leaf_%1").arg(far)));
            design->getAdHocConnections()->append(wire);
        }
    }
    // The instances at the top's interfaces are spread over the column, even ones, whose slave
    // interfaces no bus of the chain takes.
    for (int i = 0; kind != Kind::TO_TOP_PORTS && i < topInterfaces && instances > 0; ++i)
    {
        const int at = (i * instances / topInterfaces) & ~1;
        auto bus = QSharedPointer<Interconnection>::create(QStringLiteral("top_%1").arg(i),
            QSharedPointer<ActiveInterface>::create(QStringLiteral("leaf_%1").arg(at),
                QStringLiteral("s")));
        bus->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(QStringLiteral("t%1").arg(i)));
        design->getInterconnections()->append(bus);
    }
    for (int i = 0; kind == Kind::TO_TOP_PORTS && i < topInterfaces && instances > 0; ++i)
    {
        auto wire = QSharedPointer<AdHocConnection>::create(QStringLiteral("out_%1").arg(i));
        wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(
            outputPort(kind), QStringLiteral("leaf_%1").arg(i * instances / topInterfaces)));
        wire->getExternalPortReferences()->append(
            QSharedPointer<PortReference>::create(QStringLiteral("p%1").arg(i)));
        design->getAdHocConnections()->append(wire);
    }
    return design;
}

// Prints how many lines tell wrong nets.
void countFaults(const DesignDiagram& diagram)
{
    const QList<GraphicsConnection*> drawn = SharedTracks::linesOf(diagram);
    QTextStream(stdout) << drawn.size() << " lines: " << SharedTracks::of(drawn).size() << " shared stretches, "
                        << SharedTracks::endsUnder(drawn, diagram).size() << " over another net's end, "
                        << SharedTracks::boxesCrossed(drawn, diagram).size() << " through a box\n";
}

bool writeRoutes(const DesignDiagram& diagram, const QString& path)
{
    QFile routes(path);
    if (!routes.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        QTextStream(stderr) << "Could not write " << path << "\n";
        return false;
    }
    QTextStream(&routes) << drawnRoutes(diagram).join('\n') << '\n';
    countFaults(diagram);
    return true;
}

// Ends the loop once the watched viewport has been drawn the first time: the zero timer runs when
// the frame that drew it is done and shown.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QEventLoop& loop) : loop_(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !drawn_)
        {
            drawn_ = true;
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }

    bool drawn() const { return drawn_; }

private:
    QEventLoop& loop_;
    bool drawn_ = false;
};

struct WindowTimes
{
    double open = 0;
    double firstFrame = 0;
    double close = 0;
    double quit = 0;
};

// Opens the design in the window and waits for the tab's first frame; the window's tab is the
// current one then. False when the design did not open or its frame was never drawn.
bool openAndDraw(MainWindow& window, const VLNV& top, WindowTimes* times)
{
    QElapsedTimer timer;
    timer.start();
    window.openDesign(top, QStringLiteral("structural"));
    const double open = timer.nsecsElapsed() / 1e6;
    auto* tab = qobject_cast<DesignWidget*>(window.drawingBoard()->currentWidget());
    auto* view = tab ? tab->findChild<QGraphicsView*>() : nullptr;
    if (!view)
    {
        return false;
    }
    QEventLoop loop;
    FirstFrame frame(loop);
    view->viewport()->installEventFilter(&frame);
    // A frame that never comes ends the wait too.
    QTimer::singleShot(3600 * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    view->viewport()->removeEventFilter(&frame);
    if (times)
    {
        times->open = open;
        times->firstFrame = timer.nsecsElapsed() / 1e6;
    }
    return frame.drawn();
}

// One run in a window of its own, as a user starts the program, opens the design, closes its tab,
// opens it again and quits. Each time goes to the error stream as soon as it is taken, for runs
// that take too long to wait for.
bool timeInWindow(const VLNV& top, WindowTimes& times)
{
    QTextStream progress(stderr);
    auto* window = new MainWindow;
    window->show();
    window->onLibrarySearch();
    QCoreApplication::processEvents();
    if (!openAndDraw(*window, top, &times))
    {
        delete window;
        return false;
    }
    progress << "open " << times.open << " ms, first frame " << times.firstFrame << " ms" << Qt::endl;
    DrawingBoard* tabs = window->drawingBoard();
    QElapsedTimer timer;
    timer.start();
    tabs->closeAndRemoveDocument(tabs->currentIndex());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    times.close = timer.nsecsElapsed() / 1e6;
    progress << "tab closed in " << times.close << " ms" << Qt::endl;
    if (tabs->count() != 0 || !openAndDraw(*window, top, nullptr))
    {
        delete window;
        return false;
    }
    timer.restart();
    window->close();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    times.quit = timer.nsecsElapsed() / 1e6;
    progress << "quit in " << times.quit << " ms" << Qt::endl;
    return true;
}

// Runs the design through the window and prints the medians.
int runInWindow(const VLNV& top, int runs, const QString& kindName, int instances, const QString& folder)
{
    // A first start: no workspace of an earlier run, no plug-ins, no exit screen.
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList {folder + QStringLiteral("/plugins")});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
    settings.sync();

    QList<double> openMs;
    QList<double> frameMs;
    QList<double> closeMs;
    QList<double> quitMs;
    for (int run = 0; run < runs; ++run)
    {
        WindowTimes times;
        if (!timeInWindow(top, times))
        {
            QTextStream(stderr) << "The design did not open and draw in the window.\n";
            return 1;
        }
        openMs.append(times.open);
        frameMs.append(times.firstFrame);
        closeMs.append(times.close);
        quitMs.append(times.quit);
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << "instances " << instances << " " << kindName << ", median of " << runs
                        << " runs in the main window: open " << medianMs(openMs) << " ms, first frame drawn "
                        << medianMs(frameMs) << " ms after the open began, tab closed in " << medianMs(closeMs)
                        << " ms, quit with the design open in " << medianMs(quitMs) << " ms; peak memory "
                        << usage.ru_maxrss / 1024 << " MB (load " << loadAverage() << ")\n";
    return 0;
}

// The generator's crowded shapes, each at a seed of its own.
const QMap<QByteArray, QPair<DesignGenerator::Crowding, unsigned>> GENERATED_KINDS {
    {"across", {DesignGenerator::Crowding::WIRED_ACROSS, 31}},
    {"heights", {DesignGenerator::Crowding::MIXED_HEIGHTS, 32}},
    {"column", {DesignGenerator::Crowding::COLUMN_TO_TOP, 33}}};
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int instances = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    const QByteArray fullKindName = argc > 3 ? QByteArray(argv[3]) : QByteArray("placed");
    const QByteArray windowSuffix("+window");
    const bool inWindow = fullKindName.endsWith(windowSuffix);
    const QByteArray kindName = inWindow ? fullKindName.left(fullKindName.size() - windowSuffix.size()) : fullKindName;
    const QByteArray savedSuffix("+saved");
    const bool savedFirst = kindName.endsWith(savedSuffix);
    const QMap<QByteArray, Kind> kinds {{"placed", Kind::PLACED}, {"unplaced", Kind::UNPLACED},
        {"wired", Kind::WIRED}, {"bare", Kind::BARE}, {"saved", Kind::SAVED}, {"crowded", Kind::CROWDED},
        {"totop", Kind::TO_TOP}, {"ports", Kind::TO_TOP_PORTS}};
    const QList<QByteArray> kindParts =
        (savedFirst ? kindName.left(kindName.size() - savedSuffix.size()) : kindName).split(':');
    const bool generated = GENERATED_KINDS.contains(kindParts.first());
    const int topInterfaces = kindParts.size() == 2 && !generated ? kindParts.at(1).toInt() : 0;
    const bool unplaced = generated && kindParts.size() == 2 && kindParts.at(1) == "unplaced";
    const bool counted = kindParts.first() == "totop" || kindParts.first() == "ports";
    if ((!kinds.contains(kindParts.first()) && !generated) || counted != (topInterfaces > 0) ||
        (generated && (savedFirst || (kindParts.size() == 2 && !unplaced))))
    {
        QTextStream(stderr) << "usage: bench_hwDesignOpen [instances] [runs] "
                               "[placed|unplaced|wired|bare|saved|crowded|totop:K|ports:K][+saved]|across|heights|"
                               "column[:unplaced]][+window] [routes file]\n";
        return 2;
    }
    const Kind kind = generated ? Kind::GENERATED : kinds.value(kindParts.first());
    const QString routesFile = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();

    QTemporaryDir folder;
    // The main window reads the program's own settings, here in the temporary folder.
    QCoreApplication::setOrganizationName(inWindow ? QStringLiteral("XAL") : QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(inWindow ? QStringLiteral("Corvena") : QStringLiteral("HWDesignOpen"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    const QString lib = folder.path() + "/lib";
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(lib));

    DesignGenerator::Shape shape;
    if (generated)
    {
        const auto crowding = GENERATED_KINDS.value(kindParts.first());
        shape = DesignGenerator::crowded(crowding.first, crowding.second, instances);
        shape.placed = !unplaced;
    }
    const DesignGenerator generator(shape);
    QScopedPointer<TestLibrary> testLibrary;
    QScopedPointer<LibraryHandler> ownLibrary;
    if (generated)
    {
        testLibrary.reset(new TestLibrary);
        if (!generator.addTo(*testLibrary))
        {
            QTextStream(stderr) << "The generated design could not be written.\n";
            return 1;
        }
    }
    else
    {
        ownLibrary.reset(new LibraryHandler);
        ownLibrary->writeModelToFile(lib + "/leaf", leaf(kind));
        ownLibrary->writeModelToFile(lib + "/top", top(kind, topInterfaces));
        ownLibrary->writeModelToFile(lib + "/top", design(instances, kind, topInterfaces));
        ownLibrary->rescanLibrary();
    }
    LibraryHandler& library = generated ? *testLibrary->handler() : *ownLibrary;
    const VLNV topVLNV = generated ? generator.topComponent() : vlnvOf(VLNV::COMPONENT, "top");
    const VLNV designVLNV = generated ? generator.designVlnv() : vlnvOf(VLNV::DESIGN, "top.design");
    const bool placesStored = kind == Kind::PLACED || (generated && shape.placed);
    if (kind == Kind::SAVED || savedFirst)
    {
        HWDesignWidget first(&library, nullptr);
        if (!first.setDesign(topVLNV, QStringLiteral("structural")) || !first.save())
        {
            QTextStream(stderr) << "The generated design could not be opened and saved.\n";
            return 1;
        }
    }

    if (inWindow)
    {
        return runInWindow(topVLNV, runs, QString::fromLatin1(fullKindName), instances, folder.path());
    }

    QFile file(library.getPath(designVLNV));
    if (!file.open(QIODevice::ReadOnly))
    {
        QTextStream(stderr) << "The generated design could not be read.\n";
        return 1;
    }
    const QByteArray text = file.readAll();

    QList<double> readMs;
    QList<double> openMs;
    QList<double> overlapMs;
    QList<double> clearMs;
    int shown = 0;
    for (int run = 0; run < runs; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        QDomDocument document;
        document.setContent(text);
        const QSharedPointer<Design> read = DesignReader().createDesignFrom(document);
        readMs.append(timer.nsecsElapsed() / 1e6);

        HWDesignWidget tab(&library, nullptr);
        timer.restart();
        const bool opened = tab.setDesign(topVLNV, QStringLiteral("structural"));
        openMs.append(timer.nsecsElapsed() / 1e6);
        if (!opened || read->getComponentInstances()->size() != instances)
        {
            QTextStream(stderr) << "The generated design did not open.\n";
            return 1;
        }
        shown = tab.getInstances().size();

        if (run + 1 == runs && !routesFile.isEmpty() && !writeRoutes(*tab.getDiagram(), routesFile))
        {
            return 1;
        }
        if (run + 1 == runs && generated && !tab.save())
        {
            QTextStream(stderr) << "The opened design could not be saved.\n";
            return 1;
        }

        // The steps of the open that route the lines, once more on the opened tab: through the
        // channels where the design stores places other than those the layout gives, as each of
        // the bench's placed kinds does, else line by line, through the channels after all where
        // a line finds no way.
        const QList<GraphicsConnection*> lines = SharedTracks::linesOf(*tab.getDiagram());
        for (GraphicsConnection* line : lines)
        {
            line->createRoute(line->endpoint1(), line->endpoint2());
        }
        const auto throughChannels = [&tab, &lines]() {
            const QList<GraphicsConnection*> unplanned = ChannelRoutes::route(*tab.getDiagram()->getLayout(), lines);
            for (GraphicsConnection* line : unplanned)
            {
                line->createRoute(line->endpoint1(), line->endpoint2());
            }
            GraphicsConnection::fixOverlaps(unplanned, lines);
        };
        timer.restart();
        if (placesStored)
        {
            throughChannels();
        }
        else
        {
            GraphicsConnection::fixOverlaps(lines, lines);
        }
        overlapMs.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        if (!ClearRoutes::clear(lines, lines, placesStored ? ClearRoutes::Unshaped::SEARCH
                                                           : ClearRoutes::Unshaped::GIVE_UP))
        {
            throughChannels();
            ClearRoutes::clear(lines, lines);
        }
        clearMs.append(timer.nsecsElapsed() / 1e6);
    }

    // The saved design reopened: its routes are stored now.
    QList<double> reopenMs;
    for (int run = 0; generated && run < runs; ++run)
    {
        HWDesignWidget tab(&library, nullptr);
        QElapsedTimer timer;
        timer.start();
        if (!tab.setDesign(topVLNV, QStringLiteral("structural")))
        {
            QTextStream(stderr) << "The saved design did not open.\n";
            return 1;
        }
        reopenMs.append(timer.nsecsElapsed() / 1e6);
    }

    const double read = medianMs(readMs);
    const double open = medianMs(openMs);
    QTextStream(stdout) << "instances " << instances << " " << kindName << " (" << shown
                        << " shown), median of " << runs
                        << " runs: docmodel read " << read << " ms, open in the HW design tab " << open
                        << " ms, ratio " << (read > 0 ? open / read : 0)
                        << "; lines routed anew: " << (placesStored ? "through the channels" : "overlaps fixed")
                        << " in " << medianMs(overlapMs) << " ms, cleared in " << medianMs(clearMs) << " ms";
    if (generated)
    {
        QTextStream(stdout) << "; reopened after a save in " << medianMs(reopenMs) << " ms";
    }
    QTextStream(stdout) << "\n";
    return shown == instances ? 0 : 1;
}
