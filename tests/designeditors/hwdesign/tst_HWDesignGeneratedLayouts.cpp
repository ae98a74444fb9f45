#include "DesignGenerator.h"
#include "ExampleSoc.h"
#include "SavedRoutes.h"
#include "SocFixture.h"
#include "WiredDesigns.h"
#include "designeditors/diagramkit/SharedTracks.h"
#include "designeditors/framework/DesignText.h"

#include <common/IEditProvider.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/ComponentChangeDescriptionNameCommand.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <library/LibraryHandler.h>

#include <QtTest>

#include <algorithm>
#include <memory>

namespace
{
// A design that stores none of its routes: one made from a seed, or one of two shapes of published
// reference designs.
enum class Named
{
    GENERATED,
    BUS_PLATFORM,
    PERIPHERALS
};

struct Subject
{
    Named named = Named::GENERATED;
    DesignGenerator::Shape shape;
};

struct Opened
{
    VLNV component;
    VLNV design;
};

// The subject's documents in the library; with its tie-offs listed last when asked, as some tools
// write them.
Opened addSubject(TestLibrary& library, const Subject& subject, bool tieOffsLast = false)
{
    if (subject.named == Named::BUS_PLATFORM)
    {
        return WiredDesigns::addBusPlatform(library)
            ? Opened {WiredDesigns::BUS_PLATFORM, WiredDesigns::BUS_PLATFORM_DESIGN}
            : Opened {};
    }
    if (subject.named == Named::PERIPHERALS)
    {
        return WiredDesigns::addPeripheralSubsystem(library)
            ? Opened {WiredDesigns::PERIPHERALS, WiredDesigns::PERIPHERALS_DESIGN}
            : Opened {};
    }
    const DesignGenerator generator(subject.shape);
    if (tieOffsLast)
    {
        QSharedPointer<QList<QSharedPointer<AdHocConnection>>> connections = generator.design()->getAdHocConnections();
        std::stable_partition(connections->begin(), connections->end(),
            [](const QSharedPointer<AdHocConnection>& connection) { return connection->getTiedValue().isEmpty(); });
    }
    return generator.addTo(library) ? Opened {generator.topComponent(), generator.designVlnv()} : Opened {};
}

// The subject opened for the first time, as a new user opens it.
std::unique_ptr<HWDesignWidget> openSubject(TestLibrary& library, const Subject& subject, Opened& opened,
    bool tieOffsLast = false)
{
    opened = addSubject(library, subject, tieOffsLast);
    return opened.design.isValid() ? ExampleSoc::open(library, opened.component) : nullptr;
}

QString endName(const ConnectionEndpoint* end)
{
    if (end->isHierarchical())
    {
        return "top:" + end->name();
    }
    return end->getOwnerItem() ? end->getOwnerItem()->name() + "." + end->name() : end->name();
}

// Each connection of the design that draws lines, with the ends it joins, sorted.
QStringList connectionsOf(const Design& design)
{
    QStringList connections;
    for (const QSharedPointer<Interconnection>& interconnection : *design.getInterconnections())
    {
        QStringList ends;
        for (const QSharedPointer<ActiveInterface>& active :
            QList<QSharedPointer<ActiveInterface>> {interconnection->getStartInterface()} +
                *interconnection->getActiveInterfaces())
        {
            ends.append(active->getComponentReference() + "." + active->getBusReference());
        }
        for (const QSharedPointer<HierInterface>& hierarchical : *interconnection->getHierInterfaces())
        {
            ends.append("top:" + hierarchical->getBusReference());
        }
        ends.sort();
        connections.append("bus " + interconnection->name() + ": " + ends.join(' '));
    }
    for (const QSharedPointer<AdHocConnection>& connection : *design.getAdHocConnections())
    {
        if (!connection->getTiedValue().isEmpty())
        {
            continue;
        }
        QStringList ends;
        for (const QSharedPointer<PortReference>& internal : *connection->getInternalPortReferences())
        {
            ends.append(internal->getComponentRef() + "." + internal->getPortRef());
        }
        for (const QSharedPointer<PortReference>& external : *connection->getExternalPortReferences())
        {
            ends.append("top:" + external->getPortRef());
        }
        ends.sort();
        connections.append("ad hoc " + connection->name() + ": " + ends.join(' '));
    }
    connections.sort();
    return connections;
}

// The same as the tab draws it: each connection with the ends of all its lines.
QStringList connectionsDrawn(const HWDesignWidget& tab)
{
    QMap<QString, QStringList> ends;
    for (const GraphicsConnection* line : SharedTracks::linesOf(*ExampleSoc::diagram(tab)))
    {
        const QString key = (dynamic_cast<const HWConnection*>(line) ? "bus " : "ad hoc ") + line->name();
        for (const ConnectionEndpoint* end : {line->endpoint1(), line->endpoint2()})
        {
            if (!ends[key].contains(endName(end)))
            {
                ends[key].append(endName(end));
            }
        }
    }
    QStringList connections;
    for (auto connection = ends.begin(); connection != ends.end(); ++connection)
    {
        connection->sort();
        connections.append(connection.key() + ": " + connection->join(' '));
    }
    connections.sort();
    return connections;
}

QStringList connectionsSaved(TestLibrary& library, const VLNV& designVlnv)
{
    const auto design = library.handler()->getModelReadOnly(designVlnv).dynamicCast<const Design>();
    return design ? connectionsOf(*design) : QStringList {"no design"};
}

// An instance's description changed as its dock changes it.
void editDescription(HWDesignWidget& tab, int edit)
{
    const QList<ComponentItem*> instances = tab.getInstances();
    auto* instance = static_cast<HWComponentItem*>(instances.at(edit % instances.size()));
    QSharedPointer<QUndoCommand> command(
        new ComponentChangeDescriptionNameCommand(instance, QStringLiteral("Edited %1 times.").arg(edit + 1)));
    tab.getEditProvider()->addCommand(command);
    command->redo();
}

// Saves, reopens and checks as SavedRoutes::saveAndReopen does, and that the file holds every
// connection the saving tab drew with exactly the ends drawn.
void saveAndReopen(std::unique_ptr<HWDesignWidget>& tab, TestLibrary& library, const Opened& opened)
{
    const QStringList drawn = connectionsDrawn(*tab);
    SavedRoutes::saveAndReopen(tab, library, opened.component, opened.design);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(connectionsSaved(library, opened.design), drawn);
    QCOMPARE(connectionsDrawn(*tab), drawn);
}

// Whatever of the design the tab keeps, and every line with its ends and route.
struct State
{
    QStringList design;
    QStringList lines;
};

State stateOf(const HWDesignWidget& tab)
{
    return State {canonicalDesign(ExampleSoc::diagram(tab)->getDesign()), SocFixture::lines(*ExampleSoc::diagram(tab))};
}

void compare(const State& actual, const State& expected)
{
    QCOMPARE(actual.design, expected.design);
    QCOMPARE(actual.lines, expected.lines);
}

// The kinds of line a delete treats apart, each from an element of the design of its own.
QList<QPair<QString, GraphicsConnection*>> oneLineOfEachKind(const HWDesignWidget& tab)
{
    QList<GraphicsConnection*> lines = SharedTracks::linesOf(*ExampleSoc::diagram(tab));
    auto key = [](const GraphicsConnection* line) {
        return line->name() + " " + endName(line->endpoint1()) + " " + endName(line->endpoint2());
    };
    std::sort(lines.begin(), lines.end(),
        [&key](const GraphicsConnection* a, const GraphicsConnection* b) { return key(a) < key(b); });
    auto kindOf = [](const GraphicsConnection* line) -> QString {
        const bool toTheTop = line->endpoint1()->isHierarchical() || line->endpoint2()->isHierarchical();
        if (const auto* bus = dynamic_cast<const HWConnection*>(line))
        {
            const Interconnection& interconnection = *bus->getInterconnection();
            const int actives = interconnection.getActiveInterfaces()->size();
            const int hierarchicals = interconnection.getHierInterfaces()->size();
            if (actives + hierarchicals == 1)
            {
                return toTheTop ? "a bus line to the top alone" : "a bus line of two instances";
            }
            if (hierarchicals == 0)
            {
                return "a bus line of an interconnection of three instances";
            }
            return toTheTop ? "the line to the top of an interconnection that also joins an instance"
                            : "the line between the instances of an interconnection that also joins the top";
        }
        const AdHocConnection& connection = *static_cast<const AdHocConnectionItem*>(line)->getInterconnection();
        if (toTheTop)
        {
            return "an ad-hoc line to a top-level port";
        }
        return connection.getInternalPortReferences()->size() == 2 ? "an ad-hoc line of two ends"
                                                                   : "a line of an ad-hoc net of more ends";
    };
    QList<QPair<QString, GraphicsConnection*>> picked;
    QStringList elements;
    for (GraphicsConnection* line : lines)
    {
        const QString kind = kindOf(line);
        const bool kindTaken = std::any_of(picked.cbegin(), picked.cend(),
            [&kind](const QPair<QString, GraphicsConnection*>& chosen) { return chosen.first == kind; });
        if (!kindTaken && !elements.contains(line->name()))
        {
            picked.append({kind, line});
            elements.append(line->name());
        }
    }
    return picked;
}
}

Q_DECLARE_METATYPE(Subject)

// Designs as other tools write them, which store no route, opened, edited, saved and reopened in
// the HW design tab, through its save, its Delete key and its undo history: every reopening draws
// every line as it was saved, and the file holds what the tab draws.
class tst_HWDesignGeneratedLayouts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void reopeningDrawsEveryLineAsSaved_data();
    void reopeningDrawsEveryLineAsSaved();
    void deletedLineTakesOnlyItselfOutOfTheFile_data();
    void deletedLineTakesOnlyItselfOutOfTheFile();
    void routesSavedBeforeTieOffPortsKeptTheirPlacesStay_data();
    void routesSavedBeforeTieOffPortsKeptTheirPlacesStay();

private:
    static void designs();
};

void tst_HWDesignGeneratedLayouts::init()
{
    ScriptedUserDialogs::current().reset();
}

// Seeded designs, among them some with tie-offs, with ports their components show themselves and
// with nothing of their picture stored, and the two reference shapes.
void tst_HWDesignGeneratedLayouts::designs()
{
    QTest::addColumn<Subject>("subject");

    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        Subject subject;
        subject.shape = DesignGenerator::seeded(seed);
        subject.shape.tieOffs = int(seed % 4);
        subject.shape.shownPorts = seed % 3 == 0;
        subject.shape.placed = seed % 5 != 0;
        QTest::newRow(qPrintable(DesignGenerator(subject.shape).description())) << subject;
    }
    Subject platform;
    platform.named = Named::BUS_PLATFORM;
    QTest::newRow("a platform of ten instances, a bus and a bridge in the bus column") << platform;
    Subject peripherals;
    peripherals.named = Named::PERIPHERALS;
    QTest::newRow("nine slaves behind a bridge, twelve top-level ports") << peripherals;
}

void tst_HWDesignGeneratedLayouts::reopeningDrawsEveryLineAsSaved_data()
{
    designs();
}

// Opened, an instance's description edited, saved; then reopened, edited and saved three times.
// Each save stores every line with the route it is drawn on and every connection with the ends
// drawn, and each reopening draws every line as saved.
void tst_HWDesignGeneratedLayouts::reopeningDrawsEveryLineAsSaved()
{
    QFETCH(Subject, subject);
    TestLibrary library;
    Opened opened;
    std::unique_ptr<HWDesignWidget> tab = openSubject(library, subject, opened);
    QVERIFY(tab);
    QVERIFY(SharedTracks::linesOf(*ExampleSoc::diagram(*tab)).size() >= 10);

    for (int edit = 0; edit < 4; ++edit)
    {
        editDescription(*tab, edit);
        saveAndReopen(tab, library, opened);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("after save %1").arg(edit + 1)));
    }
}

void tst_HWDesignGeneratedLayouts::deletedLineTakesOnlyItselfOutOfTheFile_data()
{
    designs();
}

// Saved once and reopened, the design loses one line of each kind by the Delete key. Each undo
// gives back the design and every line as before the delete, each redo takes away the same. Saved,
// the file holds the connections and routes of the lines left and no other, and reopened, the tab
// draws those lines as before the save.
void tst_HWDesignGeneratedLayouts::deletedLineTakesOnlyItselfOutOfTheFile()
{
    QFETCH(Subject, subject);
    TestLibrary library;
    Opened opened;
    std::unique_ptr<HWDesignWidget> tab = openSubject(library, subject, opened);
    QVERIFY(tab);
    saveAndReopen(tab, library, opened);
    QVERIFY(!QTest::currentTestFailed());

    const QList<QPair<QString, GraphicsConnection*>> picked = oneLineOfEachKind(*tab);
    QVERIFY(picked.size() >= 4);
    QSharedPointer<IEditProvider> history = tab->getEditProvider();
    for (const auto& kind : picked)
    {
        const State before = stateOf(*tab);
        ExampleSoc::diagram(*tab)->clearSelection();
        kind.second->setSelected(true);
        QTest::keyClick(tab.get(), Qt::Key_Delete);
        const State deleted = stateOf(*tab);
        QVERIFY2(deleted.lines.size() == before.lines.size() - 1, qPrintable(kind.first));
        history->undo();
        compare(stateOf(*tab), before);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(kind.first + ", undone"));
        history->redo();
        compare(stateOf(*tab), deleted);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(kind.first + ", redone"));
    }
    saveAndReopen(tab, library, opened);
}

void tst_HWDesignGeneratedLayouts::routesSavedBeforeTieOffPortsKeptTheirPlacesStay_data()
{
    QTest::addColumn<Subject>("subject");

    for (unsigned seed = 11; seed <= 16; ++seed)
    {
        Subject subject;
        subject.shape = DesignGenerator::seeded(seed);
        subject.shape.tieOffs = 4;
        QTest::newRow(qPrintable(DesignGenerator(subject.shape).description())) << subject;
    }
    Subject platform;
    platform.named = Named::BUS_PLATFORM;
    QTest::newRow("a platform of ten instances, a bus and a bridge in the bus column") << platform;
}

// A design whose tie-offs come last, saved as an earlier release saved it, which kept no place
// for the ports the tie-offs show: a reopening shows them where the first open did, the last on
// their boxes, but only once the lines are loaded. Every reopening draws every line as saved.
void tst_HWDesignGeneratedLayouts::routesSavedBeforeTieOffPortsKeptTheirPlacesStay()
{
    QFETCH(Subject, subject);
    TestLibrary library;
    Opened opened;
    std::unique_ptr<HWDesignWidget> tab = openSubject(library, subject, opened, true);
    QVERIFY(tab);
    editDescription(*tab, 0);
    QVERIFY(tab->save());
    tab.reset();

    const QSharedPointer<Design> saved = library.handler()->getModel(opened.design).dynamicCast<Design>();
    QVERIFY(saved);
    int forgotten = 0;
    for (const QSharedPointer<AdHocConnection>& connection : *saved->getAdHocConnections())
    {
        for (const QSharedPointer<PortReference>& tied :
            connection->getTiedValue().isEmpty() ? QList<QSharedPointer<PortReference>>()
                                                 : *connection->getInternalPortReferences())
        {
            const QSharedPointer<ComponentInstance> instance = saved->findComponentInstance(tied->getComponentRef());
            QVERIFY(instance);
            instance->hideAdHocPort(tied->getPortRef());
            ++forgotten;
        }
    }
    QVERIFY(forgotten > 0);
    QVERIFY(library.handler()->writeModelToFile(saved));
    const QStringList stored = SavedRoutes::storedRoutes(library, opened.design);

    for (int reopening = 1; reopening <= 2; ++reopening)
    {
        tab = ExampleSoc::open(library, opened.component);
        QVERIFY(tab);
        QCOMPARE(SavedRoutes::drawnRoutes(*tab), stored);
        editDescription(*tab, reopening);
        QVERIFY(tab->save());
        tab.reset();
    }
}

QTEST_MAIN(tst_HWDesignGeneratedLayouts)
#include "tst_HWDesignGeneratedLayouts.moc"
