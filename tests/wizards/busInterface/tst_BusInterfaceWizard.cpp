/*
 * Drives BusInterfaceWizard through its pages and checks the page options, the definitions saved
 * in the library and the port maps left in the bus interface. A test creates a WizardFixture,
 * starts it with port specs, a mode and definitions, moves on with next(), and reads the results
 * back as short texts. Leaving the bus definition page is the central step: after it the signals
 * must be on disk and the port maps in place, unless a faulty definition or a failed save keeps
 * the page. Message boxes go through the shared ScriptedUserDialogs, whose answers are queued
 * before the step that needs them.
 */
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <componenteditor/busInterfaces/BusIfGeneralTab.h>
#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <componenteditor/portmaps/PortListSortProxyModel.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <definitioneditors/busdefinition/BusPortsView.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>
#include <library/LibraryHandler.h>
#include <wizards/busInterface/BusInterfaceWizard.h>
#include <wizards/busInterface/BusInterfaceWizardBusDefinitionEditorPage.h>
#include <wizards/busInterface/BusInterfaceWizardPortMapPage.h>

#include <QAbstractButton>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace
{
const VLNV OWN_BUS(VLNV::BUSDEFINITION, "vendor.test", "wiz", "stream", "1.0");
const VLNV OWN_ABS(VLNV::ABSTRACTIONDEFINITION, "vendor.test", "wiz", "stream.absDef", "1.0");
const VLNV SINGLE_BUS(VLNV::BUSDEFINITION, "vendor.test", "wiz", "single", "1.0");
const VLNV SINGLE_ABS(VLNV::ABSTRACTIONDEFINITION, "vendor.test", "wiz", "single.absDef", "1.0");
// Has no bus of its own: the fixture ties it to SINGLE_BUS, which therefore has two abstraction
// definitions.
const VLNV PAIR_ABS(VLNV::ABSTRACTIONDEFINITION, "vendor.test", "wiz", "pair.absDef", "1.0");

// The names stand in the order of the enum's values, which serve as the index. value() gives an
// empty string for an index outside the list.
QString directionText(DirectionTypes::Direction direction)
{
    const QStringList names{"in", "out", "inout", "phantom", "invalid"};
    return names.value(direction);
}

// The inverse for the three directions that port specs use. Callers must pass one of the listed
// words, because indexOf gives -1 for other text.
DirectionTypes::Direction directionOf(const QString& text)
{
    const QStringList names{"in", "out", "inout"};
    return DirectionTypes::Direction(names.indexOf(text));
}

// "NAME M out 8 S in 8" or "NAME Y out 2" for a system wire port.
QString signalText(const PortAbstraction& signal)
{
    QString text = signal.getLogicalName();
    QSharedPointer<WireAbstraction> wire = signal.getWire();
    // A signal without a wire part is shown by its name alone.
    if (!wire)
    {
        return text;
    }
    auto wirePortText = [](const QString& tag, const QSharedPointer<WirePort>& port) {
        return QStringLiteral(" %1 %2 %3").arg(tag, directionText(port->getDirection()), port->getWidth());
    };
    if (wire->getMasterPort())
    {
        text += wirePortText("M", wire->getMasterPort());
    }
    if (wire->getSlavePort())
    {
        text += wirePortText("S", wire->getSlavePort());
    }
    for (const QSharedPointer<WirePort>& port : *wire->getSystemPorts())
    {
        text += wirePortText("Y", port);
    }
    return text;
}

// Takes the direction as seen from the master and gives the slave the mirrored one at the same
// width: "B", IN and 8 read back through signalText as "B M in 8 S out 8".
QSharedPointer<PortAbstraction> signalOf(const QString& name, DirectionTypes::Direction direction, int width)
{
    auto master = QSharedPointer<WirePort>::create();
    master->setDirection(direction);
    master->setWidth(QString::number(width));
    auto slave = QSharedPointer<WirePort>::create();
    slave->setDirection(DirectionTypes::convert2Mirrored(direction));
    slave->setWidth(QString::number(width));
    auto wire = QSharedPointer<WireAbstraction>::create();
    wire->setMasterPort(master);
    wire->setSlavePort(slave);
    auto signal = QSharedPointer<PortAbstraction>::create();
    signal->setLogicalName(name);
    signal->setWire(wire);
    return signal;
}

// logicalPorts may be empty; the user's own abstraction starts that way, so every signal later
// found in it came from the wizard.
QSharedPointer<AbstractionDefinition> abstractionOf(const VLNV& vlnv, const VLNV& busType,
    const QList<QSharedPointer<PortAbstraction>>& logicalPorts)
{
    auto abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(vlnv);
    abstraction->setBusType(busType);
    abstraction->getLogicalPorts()->append(logicalPorts);
    return abstraction;
}

// Writes a map as "SIG[7:4]=b[3:0]", logical side first. Both ports must be set, but their ranges
// may be missing: default ones then leave the bounds empty, as in "OLD[:]=data[:]", which tells a
// map added by a test from one the wizard made.
QString portMapText(const PortMap& portMap)
{
    const auto& logical = *portMap.getLogicalPort();
    const auto& physical = *portMap.getPhysicalPort();
    const Range range = logical.range ? *logical.range : Range();
    const PartSelect partSelect = physical.partSelect ? *physical.partSelect : PartSelect();
    return QStringLiteral("%1[%2:%3]=%4[%5:%6]").arg(logical.name, range.getLeft(), range.getRight(), physical.name,
        partSelect.getLeftRange(), partSelect.getRightRange());
}

// A library with the definitions the wizard works on, a component with ports and the new
// interface already in its list, as the ports page leaves them.
struct WizardFixture
{
    // Sets up the three starting points that the tests choose from: an abstraction with no
    // signals, one with a single 8-bit signal, and one with two signals of opposite directions.
    // Each bus definition is added before the abstractions that refer to it.
    WizardFixture()
    {
        auto ownBus = QSharedPointer<BusDefinition>::create();
        ownBus->setVlnv(OWN_BUS);
        library.add(ownBus, "wiz");
        library.add(abstractionOf(OWN_ABS, OWN_BUS, {}), "wiz");
        auto singleBus = QSharedPointer<BusDefinition>::create();
        singleBus->setVlnv(SINGLE_BUS);
        library.add(singleBus, "wiz");
        library.add(abstractionOf(SINGLE_ABS, SINGLE_BUS, {signalOf("SIG", DirectionTypes::OUT, 8)}), "wiz");
        library.add(abstractionOf(PAIR_ABS, SINGLE_BUS,
            {signalOf("A", DirectionTypes::OUT, 8), signalOf("B", DirectionTypes::IN, 8)}), "wiz");
    }

    // Each port as "name:direction:left:right:description"; a leading "!" selects a port that the
    // component does not have.
    QStringList addPorts(const QStringList& specs)
    {
        QStringList selected;
        for (QString spec : specs)
        {
            const bool missing = spec.startsWith('!');
            spec.remove(0, missing ? 1 : 0);
            // Empty parts are kept, so "data:out:7:0:" gives five parts with an empty description.
            // The last colon is needed because part 4 is read, and a description cannot hold a
            // colon itself.
            const QStringList parts = spec.split(':');
            selected.append(parts.at(0));
            // A missing port's name is still returned as selected; just the port is left out of
            // the component.
            if (!missing)
            {
                auto port = QSharedPointer<Port>::create(parts.at(0), directionOf(parts.at(1)));
                port->setLeftBound(parts.at(2));
                port->setRightBound(parts.at(3));
                port->setDescription(parts.at(4));
                component->getPorts()->append(port);
            }
        }
        return selected;
    }

    // Call once for each fixture, since it appends the interface and its abstraction type. Both
    // are in place before the wizard is built, and the wizard shares these objects with the
    // fixture, so a test can change the bus interface afterwards and read the wizard's results
    // from it.
    void start(const QStringList& ports, General::InterfaceMode mode, const VLNV& bus, const VLNV& abstraction,
        bool own, bool descriptions)
    {
        busInterface->setName("stream_1");
        busInterface->setInterfaceMode(mode);
        busInterface->setBusType(ConfigurableVLNVReference(bus));
        auto abstractionType = QSharedPointer<AbstractionType>::create();
        abstractionType->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(abstraction));
        busInterface->getAbstractionTypes()->append(abstractionType);
        component->getBusInterfaces()->append(busInterface);
        selected = addPorts(ports);
        // The abstraction is passed on just for own definitions; an empty VLNV makes the wizard
        // treat the chosen ones as existing and locked.
        wizard.reset(new BusInterfaceWizard(component, busInterface, library.handler(), selected, nullptr,
            own ? abstraction : VLNV(), descriptions));
        // Showing a QWizard enters its first page, from which the next() calls in the tests count.
        wizard->show();
    }

    void startOwn(const QStringList& ports, General::InterfaceMode mode = General::MASTER, bool descriptions = false)
    {
        start(ports, mode, OWN_BUS, OWN_ABS, true, descriptions);
    }

    BusInterfaceWizardBusDefinitionEditorPage* definitionPage() const
    {
        return static_cast<BusInterfaceWizardBusDefinitionEditorPage*>(wizard->page(BusInterfaceWizard::BUS_DEFINITION));
    }

    // Finds the editor's table model by type, so that tests can edit signals as the table would,
    // without simulating key presses.
    BusPortsModel* signalTable() const { return definitionPage()->editor()->findChild<BusPortsModel*>(); }

    // To the bus definition page, through its initialize step.
    void toDefinitionPage()
    {
        // The first step leaves the opening page and the second leaves the general options, so
        // this works only directly after start().
        wizard->next();
        wizard->next();
        QCOMPARE(wizard->currentId(), int(BusInterfaceWizard::BUS_DEFINITION));
    }

    // Reads the saved file again instead of asking the editor, so unsaved edits do not show. A
    // file that cannot be read gives "unreadable", which keeps that case apart from an abstraction
    // without signals, an empty list.
    QStringList signalsOnDisk(const VLNV& vlnv) const
    {
        QFile file(library.handler()->getPath(vlnv));
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        {
            return {"unreadable"};
        }
        QSharedPointer<AbstractionDefinition> definition =
            AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
        QStringList texts;
        for (const QSharedPointer<PortAbstraction>& signal : *definition->getLogicalPorts())
        {
            texts.append(signalText(*signal));
        }
        return texts;
    }

    // Reads the first abstraction type, which start() adds; calling this earlier would find an
    // empty list.
    QStringList portMaps() const
    {
        QStringList texts;
        for (const QSharedPointer<PortMap>& portMap : *busInterface->getAbstractionTypes()->first()->getPortMaps())
        {
            texts.append(portMapText(*portMap));
        }
        return texts;
    }

    TestLibrary library;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "vendor.test", "ip", "dma", "1.0"))};
    QSharedPointer<BusInterface> busInterface{new BusInterface()};
    QStringList selected;
    // Declared last and so destroyed first: the wizard was given the library's handler, the
    // component and the bus interface, and these still exist while it is taken down.
    QScopedPointer<BusInterfaceWizard> wizard;
};

// findChildren searches the whole widget tree, so labels in nested layouts and group boxes are
// found too.
QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
    {
        texts << label->text();
    }
    return texts;
}
}

class tst_BusInterfaceWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesAndOptions();
    void definitionPageMakesSignalsAndPortMaps_data();
    void definitionPageMakesSignalsAndPortMaps();
    void writtenDefinitionsMatchTheSchema();
    void faultyOwnDefinitionsKeepThePage_data();
    void faultyOwnDefinitionsKeepThePage();
    void failedSaveKeepsThePage();
    void generalOptionsCompleteness_data();
    void generalOptionsCompleteness();
    void existingDefinitionsAreLocked();
    void portMapPageFiltersValidatesAndWarns();
    void summaryCountsSelectedPortsOnce_data();
    void summaryCountsSelectedPortsOnce();
    void referencesAreReemitted();
};

// Qt runs this before each test and each data row. The dialog script is shared by the whole
// process, so answers and requests left by one row would otherwise reach the next.
void tst_BusInterfaceWizard::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_BusInterfaceWizard::pagesAndOptions()
{
    WizardFixture fixture;
    fixture.startOwn({"data:out:7:0:"});
    BusInterfaceWizard& wizard = *fixture.wizard;

    QCOMPARE(wizard.windowTitle(), QString("Bus Interface Wizard"));
    QCOMPARE(wizard.size(), QSize(800, 800));
    QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2, 3, 4}));
    QVERIFY(wizard.testOption(QWizard::NoCancelButton));
    QVERIFY(wizard.testOption(QWizard::NoDefaultButton));
    QVERIFY(!wizard.testOption(QWizard::HaveFinishButtonOnEarlyPages));
    // No page before the summary may be final, or the wizard could be finished before the port
    // maps are made.
    for (int id : {0, 1, 2, 3})
    {
        QVERIFY(!wizard.page(id)->isFinalPage());
    }
    QVERIFY(wizard.page(BusInterfaceWizard::CONCLUSION)->isFinalPage());
    QCOMPARE(wizard.page(BusInterfaceWizard::PORT_MAPS)->subTitle(), QString("Create port maps for interface stream_1."));
}

// The column use picks the definitions: "own" for new ones, "single" or "pair" for existing ones
// with one or two signals. The column edit is empty, "rename OLD NEW", "delete NAME" or "drawn",
// which adds a port map before the page is reached. Signals are listed in file order, port maps in
// sorted order.
void tst_BusInterfaceWizard::definitionPageMakesSignalsAndPortMaps_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("signalsWritten");
    QTest::addColumn<QStringList>("portMaps");

    const int master = General::MASTER;
    // Without descriptions each port gives a signal named after it in capitals. Bounds 7 and 0
    // give width 8, bounds 0 and 0 give width 1.
    QTest::newRow("names: data and valid") << "own" << master << false
        << QStringList{"data:out:7:0:", "valid:out:0:0:"} << ""
        << QStringList{"DATA M out 8 S in 8", "VALID M out 1 S in 1"}
        << QStringList{"DATA[7:0]=data[7:0]", "VALID[0:0]=valid[0:0]"};
    // The index in the description is the logical bit, whatever the order of the ports: b2 goes to
    // bit 2, and the highest index, 3, makes the signal 4 bits wide.
    QTest::newRow("descriptions: bus[0] to bus[3] in any order") << "own" << master << true
        << QStringList{"b2:out:0:0:bus[2]", "b0:out:0:0:bus[0]", "b3:out:0:0:bus[3]", "b1:out:0:0:bus[1]"} << ""
        << QStringList{"BUS M out 4 S in 4"}
        << QStringList{"BUS[0:0]=b0[0:0]", "BUS[1:1]=b1[0:0]", "BUS[2:2]=b2[0:0]", "BUS[3:3]=b3[0:0]"};
    // Without an index both ports start at logical bit 0 and overlap there: p1 takes bits 1 to 0,
    // p2 takes bits 3 to 0, and the width is 4, not 2 + 4.
    QTest::newRow("descriptions: equal, without index, as wide as the wider") << "own" << master << true
        << QStringList{"p1:out:1:0:strobe", "p2:out:3:0:strobe"} << ""
        << QStringList{"STROBE M out 4 S in 4"}
        << QStringList{"STROBE[1:0]=p1[1:0]", "STROBE[3:0]=p2[3:0]"};
    // The port's direction belongs to the slave here, so in goes to the slave side and its mirror,
    // out, to the master side.
    QTest::newRow("slave: wire ports mirrored") << "own" << int(General::SLAVE) << false
        << QStringList{"rx:in:7:0:"} << ""
        << QStringList{"RX M out 8 S in 8"} << QStringList{"RX[7:0]=rx[7:0]"};
    // A system signal has no master or slave side; sys[0] and sys[1] share one system port, whose
    // width grows from 1 to 2.
    QTest::newRow("system: a repeated description widens the one system port") << "own" << int(General::SYSTEM)
        << true << QStringList{"s0:out:0:0:sys[0]", "s1:out:0:0:sys[1]"} << ""
        << QStringList{"SYS Y out 2"} << QStringList{"SYS[0:0]=s0[0:0]", "SYS[1:1]=s1[0:0]"};
    // The name ghost is in the selection but yields neither a signal nor a port map, and the port
    // after it is still handled.
    QTest::newRow("a selected name the component lacks is skipped") << "own" << master << false
        << QStringList{"!ghost:out:0:0:", "data:out:7:0:"} << ""
        << QStringList{"DATA M out 8 S in 8"} << QStringList{"DATA[7:0]=data[7:0]"};
    // The port map must carry the new name, so it has to follow the edited table and not the name
    // first derived from the port.
    QTest::newRow("renamed before Next") << "own" << master << false
        << QStringList{"data:out:7:0:"} << "rename DATA PAYLOAD"
        << QStringList{"PAYLOAD M out 8 S in 8"} << QStringList{"PAYLOAD[7:0]=data[7:0]"};
    // Deleting a signal must also leave its port without a map; valid keeps both.
    QTest::newRow("deleted before Next") << "own" << master << false
        << QStringList{"data:out:7:0:", "valid:out:0:0:"} << "delete DATA"
        << QStringList{"VALID M out 1 S in 1"} << QStringList{"VALID[0:0]=valid[0:0]"};
    // The ports fill the 8 bits from below: a takes 3 to 0, b takes 7 to 4, and c finds no bit
    // left and gets no map.
    QTest::newRow("single signal: 4, 4 and 1 bits side by side until full") << "single" << master << false
        << QStringList{"a:out:3:0:", "b:out:3:0:", "c:out:0:0:"} << ""
        << QStringList{"SIG M out 8 S in 8"} << QStringList{"SIG[3:0]=a[3:0]", "SIG[7:4]=b[3:0]"};
    // The signal is out for a master, so the in port i is passed over and uses up no bit: io gets
    // bit 0 and o gets bit 1.
    QTest::newRow("single signal: other directions skipped, inout always mapped") << "single" << master << false
        << QStringList{"i:in:0:0:", "io:inout:0:0:", "o:out:0:0:"} << ""
        << QStringList{"SIG M out 8 S in 8"} << QStringList{"SIG[0:0]=io[0:0]", "SIG[1:1]=o[0:0]"};
    // The index 6 is the lowest logical bit of the 2-bit port, so it covers bits 7 to 6 instead of
    // starting at 0.
    QTest::newRow("single signal: a bit index in the description places the port") << "single" << master << false
        << QStringList{"hi:out:1:0:top[6]"} << ""
        << QStringList{"SIG M out 8 S in 8"} << QStringList{"SIG[7:6]=hi[1:0]"};
    // With two signals no port is mapped automatically, and the map from A to a that the test adds
    // beforehand must be gone as well.
    QTest::newRow("two signals: drawn port maps dropped") << "pair" << master << false
        << QStringList{"a:out:7:0:"} << "drawn"
        << QStringList{"A M out 8 S in 8", "B M in 8 S out 8"} << QStringList{};
}

void tst_BusInterfaceWizard::definitionPageMakesSignalsAndPortMaps()
{
    QFETCH(QString, use);
    QFETCH(int, mode);
    QFETCH(bool, descriptions);
    QFETCH(QStringList, ports);
    QFETCH(QString, edit);
    QFETCH(QStringList, signalsWritten);

    WizardFixture fixture;
    const VLNV abstraction = use == "own" ? OWN_ABS : use == "single" ? SINGLE_ABS : PAIR_ABS;
    fixture.start(ports, General::InterfaceMode(mode), use == "own" ? OWN_BUS : SINGLE_BUS, abstraction,
        use == "own", descriptions);
    // Must come after start(), which creates the abstraction type, and before the wizard moves on,
    // so that the wizard meets a map it did not make.
    if (edit == "drawn")
    {
        auto drawn = QSharedPointer<PortMap>::create();
        drawn->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create("A"));
        drawn->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create("a"));
        fixture.busInterface->getAbstractionTypes()->first()->getPortMaps()->append(drawn);
    }
    fixture.toDefinitionPage();
    // Definitions that were already in the library are protected from editing; just the user's own
    // ones are open.
    QCOMPARE(fixture.definitionPage()->editor()->isProtected(), use != "own");

    // Splitting an empty text gives a list with one empty entry, so first() is valid for rows
    // without an edit.
    const QStringList action = edit.split(' ');
    if (action.first() == "rename" || action.first() == "delete")
    {
        BusPortsModel* table = fixture.signalTable();
        // Runs from the last row up, so that removing a row does not shift those still to be
        // visited.
        for (int row = table->rowCount() - 1; row >= 0; --row)
        {
            const QModelIndex name = table->index(row, BusPortsModel::NAME);
            if (name.data().toString() != action.at(1))
            {
                continue;
            }
            if (action.first() == "rename")
            {
                QVERIFY(table->setData(name, action.at(2)));
            }
            else
            {
                table->onRemoveItem(name);
            }
        }
    }

    fixture.wizard->next();

    QCOMPARE(fixture.wizard->currentId(), int(BusInterfaceWizard::PORT_MAPS));
    // For the existing definitions this also shows that passing through the page left their
    // signals as they were.
    QCOMPARE(fixture.signalsOnDisk(abstraction), signalsWritten);
    QStringList portMaps = fixture.portMaps();
    // The expected lists are written in sorted order, so the order in which the maps were made
    // does not count.
    portMaps.sort();
    // QTEST fetches the expected column itself, which is why portMaps has no QFETCH above.
    QTEST(portMaps, "portMaps");
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
}

void tst_BusInterfaceWizard::writtenDefinitionsMatchTheSchema()
{
    WizardFixture fixture;
    fixture.startOwn({"data:out:7:0:", "valid:out:0:0:"});
    fixture.toDefinitionPage();
    fixture.wizard->next();

    // Stands after the wizard steps, so these still run where the schema check has to be skipped.
    SKIP_WITHOUT_SCHEMA();
    for (const VLNV& vlnv : {OWN_BUS, OWN_ABS})
    {
        QFile file(fixture.library.handler()->getPath(vlnv));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString report;
        QVERIFY2(SchemaCheck::validate(file.readAll(), &report), qPrintable(report));
    }
}

void tst_BusInterfaceWizard::faultyOwnDefinitionsKeepThePage_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<bool>("descriptions");
    // With descriptions in use, the signal takes its name from the description, and here that is
    // empty.
    QTest::newRow("an empty description gives a signal without a name") << QStringList{"q:in:0:0:"} << true;
    // Both names become RDY in capitals, but the two ports are not merged into one signal, so the
    // name occurs twice.
    QTest::newRow("names differing in case give two signals of one name")
        << QStringList{"rdy:out:0:0:", "RDY:out:0:0:"} << false;
}

void tst_BusInterfaceWizard::faultyOwnDefinitionsKeepThePage()
{
    QFETCH(QStringList, ports);
    QFETCH(bool, descriptions);
    WizardFixture fixture;
    fixture.startOwn(ports, General::MASTER, descriptions);
    fixture.toDefinitionPage();
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // One answer is queued for the one warning expected; that none is pending afterwards shows
    // that the warning was raised.
    dialogs.answerButton(QMessageBox::Ok);

    fixture.wizard->next();

    QCOMPARE(fixture.wizard->currentId(), int(BusInterfaceWizard::BUS_DEFINITION));
    QCOMPARE(dialogs.pendingAnswers(), 0);
    const ScriptedUserDialogs::Request warning = dialogs.requests().last();
    QCOMPARE(warning.message.icon, QMessageBox::Warning);
    QCOMPARE(warning.message.title, QString("Warning"));
    QVERIFY(warning.message.text.startsWith("Bus definition has the following error(s):\n"));
    // The file starts without signals and must still be readable and empty, so nothing of the
    // faulty definition was written.
    QCOMPARE(fixture.signalsOnDisk(OWN_ABS), QStringList());
    QVERIFY(fixture.portMaps().isEmpty());
}

void tst_BusInterfaceWizard::failedSaveKeepsThePage()
{
    WizardFixture fixture;
    fixture.startOwn({"data:out:7:0:"});
    auto drawn = QSharedPointer<PortMap>::create();
    // A name the wizard would not derive from the port data, so a surviving map can be told from a
    // new one, DATA[7:0]=data[7:0].
    drawn->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create("OLD"));
    drawn->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create("data"));
    fixture.busInterface->getAbstractionTypes()->first()->getPortMaps()->append(drawn);
    fixture.toDefinitionPage();
    // A folder standing where the file goes makes the write fail, also for root.
    const QString path = fixture.library.handler()->getPath(OWN_ABS);
    // The file has to go first, because a folder cannot be made while a file holds its name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    // No answer is queued here, so a dialog raised by the failing save must not fail the test by
    // itself.
    ScriptedUserDialogs::current().setFailOnUnexpected(false);

    fixture.wizard->next();

    QCOMPARE(fixture.wizard->currentId(), int(BusInterfaceWizard::BUS_DEFINITION));
    // The old map is still the only one: port maps may be replaced only once the definitions are
    // saved.
    QCOMPARE(fixture.portMaps(), QStringList({"OLD[:]=data[:]"}));
}

void tst_BusInterfaceWizard::generalOptionsCompleteness_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("abstraction");
    QTest::addColumn<bool>("complete");

    const int master = General::MASTER;
    const QString bus = SINGLE_BUS.toString();
    const QString abstraction = SINGLE_ABS.toString();
    // The complete case; each row below spoils one value of it, so a wrong result points to one
    // condition.
    QTest::newRow("both definitions in the library") << "in_1" << master << bus << abstraction << true;
    QTest::newRow("name of another interface") << "taken" << master << bus << abstraction << false;
    QTest::newRow("no name") << "" << master << bus << abstraction << false;
    // The count constant is not a mode an interface can have, so it serves as the undefined one.
    QTest::newRow("mode undefined") << "in_1" << int(General::INTERFACE_MODE_COUNT) << bus << abstraction << false;
    QTest::newRow("bus not in the library") << "in_1" << master << "vendor.test:wiz:none:1.0" << abstraction << false;
    QTest::newRow("abstraction empty") << "in_1" << master << bus << "" << false;
    QTest::newRow("abstraction not in the library") << "in_1" << master << bus << "vendor.test:wiz:no.absDef:1.0"
        << false;
}

// Starts with empty references, for which the page must be incomplete, and then writes the row's
// values straight into the bus interface. The page's widgets are not used, so isComplete has to
// judge the interface's present state each time it is called.
void tst_BusInterfaceWizard::generalOptionsCompleteness()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, bus);
    QFETCH(QString, abstraction);

    WizardFixture fixture;
    auto taken = QSharedPointer<BusInterface>::create();
    // Sits in the same component as the wizard's interface, which is what makes this name a
    // duplicate in the second row.
    taken->setName("taken");
    fixture.component->getBusInterfaces()->append(taken);
    fixture.start({"a:out:7:0:"}, General::MASTER, VLNV(), VLNV(), false, false);
    fixture.wizard->next();
    QWizardPage* page = fixture.wizard->currentPage();
    QVERIFY(!page->isComplete());

    fixture.busInterface->setName(name);
    fixture.busInterface->setInterfaceMode(General::InterfaceMode(mode));
    fixture.busInterface->setBusType(ConfigurableVLNVReference(VLNV(VLNV::BUSDEFINITION, bus, ":")));
    fixture.busInterface->getAbstractionTypes()->first()->setAbstractionRef(
        QSharedPointer<ConfigurableVLNVReference>::create(VLNV(VLNV::ABSTRACTIONDEFINITION, abstraction, ":")));

    QTEST(page->isComplete(), "complete");
}

void tst_BusInterfaceWizard::existingDefinitionsAreLocked()
{
    WizardFixture fixture;
    fixture.start({"a:out:7:0:"}, General::MASTER, SINGLE_BUS, SINGLE_ABS, false, false);
    QWidget* generalPage = fixture.wizard->page(BusInterfaceWizard::GENERAL_OPTIONS);
    fixture.toDefinitionPage();

    BusDefinitionEditor* editor = fixture.definitionPage()->editor();
    QVERIFY(editor->isProtected());
    // Locked against edits, still read: the signals can be selected and copied.
    QVERIFY(editor->isEnabled());
    QVERIFY(editor->findChild<BusPortsView*>()->isEditingLocked());

    // Own definitions: the general page keeps the user from choosing others.
    WizardFixture own;
    own.startOwn({"a:out:7:0:"});
    QWidget* ownGeneralPage = own.wizard->page(BusInterfaceWizard::GENERAL_OPTIONS);
    const QStringList titles{"Bus definition", "Abstraction definition"};
    for (QWidget* page : {generalPage, ownGeneralPage})
    {
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
        {
            if (titles.contains(box->title()))
            {
                // The first page belongs to the wizard on existing definitions and expects the
                // boxes enabled; the second belongs to the one on own definitions and expects them
                // disabled. Group boxes with other titles are passed over.
                QCOMPARE(box->isEnabled(), page == generalPage);
            }
        }
    }
}

void tst_BusInterfaceWizard::portMapPageFiltersValidatesAndWarns()
{
    WizardFixture fixture;
    // Neither this port nor rst is selected. The filter matches parts of names, so clk_en is
    // listed because it contains the selected clk, while rst matches neither clk nor data and
    // stays out.
    fixture.component->getPorts()->append(QSharedPointer<Port>::create("clk_en", DirectionTypes::IN));
    fixture.component->getPorts()->append(QSharedPointer<Port>::create("rst", DirectionTypes::IN));
    fixture.startOwn({"clk:in:0:0:", "data:out:7:0:"});
    fixture.toDefinitionPage();
    fixture.wizard->next();
    auto* page = static_cast<BusInterfaceWizardPortMapPage*>(fixture.wizard->currentPage());

    auto* physicalPorts = page->portMapTab()->findChild<PortListSortProxyModel*>();
    // Mapped ports are hidden by default; the name filter is what is looked at here.
    physicalPorts->setFilterHideConnected(false);
    QStringList listed;
    for (int row = 0; row < physicalPorts->rowCount(); ++row)
    {
        listed.append(physicalPorts->index(row, 0).data().toString());
    }
    listed.sort();
    QCOMPARE(listed, QStringList({"clk", "clk_en", "data"}));

    QVERIFY(page->isComplete());
    QSharedPointer<PortMap> first = fixture.busInterface->getAbstractionTypes()->first()->getPortMaps()->first();
    // Bit 9 lies outside both signals made here, CLK with 1 bit and DATA with 8, so the map is
    // invalid whichever signal it belongs to. The page must notice the change when it is next
    // asked.
    first->getLogicalPort()->range->setLeft("9");
    QVERIFY(!page->isComplete());

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Two answers for two messages: each error must get its own box, and the second must not be
    // swallowed because one was shown before.
    dialogs.answerButton(QMessageBox::Ok);
    dialogs.answerButton(QMessageBox::Ok);
    const int before = dialogs.requests().size();
    emit page->portMapTab()->errorMessage("first");
    emit page->portMapTab()->errorMessage("second");
    QCOMPARE(dialogs.requests().size(), before + 2);
    QCOMPARE(dialogs.requests().last().message.text, QString("second"));
    QCOMPARE(dialogs.requests().last().message.icon, QMessageBox::Warning);
}

void tst_BusInterfaceWizard::summaryCountsSelectedPortsOnce_data()
{
    QTest::addColumn<QStringList>("mappedPorts");
    QTest::addColumn<QString>("count");
    QTest::newRow("none") << QStringList{} << "0/3";
    // Port a counts once despite its two maps, and other is mapped but not among the three
    // selected ports, so the count is 1 of 3.
    QTest::newRow("one port in two maps, one not selected") << QStringList{"a", "a", "other"} << "1/3";
    QTest::newRow("all") << QStringList{"a", "b", "c"} << "3/3";
}

void tst_BusInterfaceWizard::summaryCountsSelectedPortsOnce()
{
    QFETCH(QStringList, mappedPorts);
    WizardFixture fixture;
    fixture.start({"a:out:0:0:", "b:out:0:0:", "c:out:0:0:"}, General::SLAVE, SINGLE_BUS, SINGLE_ABS, false, false);
    for (const QString& name : mappedPorts)
    {
        auto portMap = QSharedPointer<PortMap>::create();
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create("SIG"));
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(name));
        fixture.busInterface->getAbstractionTypes()->first()->getPortMaps()->append(portMap);
    }
    QWizardPage* summary = fixture.wizard->page(BusInterfaceWizard::CONCLUSION);

    // Called directly, without walking through the pages, which could change the port maps added
    // above. The summary reads the maps at this moment, so they have to be in place first.
    summary->initializePage();

    const QStringList texts = labelTexts(*summary);
    QVERIFY(texts.contains("stream_1"));
    QVERIFY(texts.contains("slave"));
    QVERIFY(texts.contains("vendor.test:wiz:single:1.0"));
    QVERIFY(texts.contains("vendor.test:wiz:single.absDef:1.0"));
    QFETCH(QString, count);
    QVERIFY2(texts.contains(count), qPrintable(texts.join(", ")));
}

void tst_BusInterfaceWizard::referencesAreReemitted()
{
    WizardFixture fixture;
    fixture.startOwn({"a:out:0:0:"});
    // The spies listen to the wizard while the signals are sent from the general tab, so an entry
    // appears only if the wizard passes the signal on.
    QSignalSpy increased(fixture.wizard.data(), &BusInterfaceWizard::increaseReferences);
    QSignalSpy decreased(fixture.wizard.data(), &BusInterfaceWizard::decreaseReferences);
    auto* generalTab = fixture.wizard->page(BusInterfaceWizard::GENERAL_OPTIONS)->findChild<BusIfGeneralTab*>();

    emit generalTab->increaseReferences("uuid_a");
    emit generalTab->decreaseReferences("uuid_b");

    // value() gives an empty default when nothing was recorded, so a missing signal fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(increased.value(0).value(0).toString(), QString("uuid_a"));
    QCOMPARE(decreased.value(0).value(0).toString(), QString("uuid_b"));
}

// The tests show widgets, so they need the application object with a GUI that this macro creates.
QTEST_MAIN(tst_BusInterfaceWizard)
#include "tst_BusInterfaceWizard.moc"
