/*
 * Checks how the ports page makes a bus interface from selected ports, either with newly written
 * bus and abstraction definitions or with definitions chosen later in the wizard. The dialogs run
 * inside the call under test, so a test first queues its answers with ScriptedUserDialogs and then
 * invokes the page's slot. The wizard's answer copies what it sees into a WizardRun before
 * closing. Afterwards the tests compare that record with the component, the page's signals and the
 * files in the library. Answers are consumed in the order they were queued, and cleanup() fails a
 * test that leaves one over.
 */
#include "expressions/editors/EditorFixture.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <componenteditor/ports/PortsEditor.h>
#include <componenteditor/ports/PortsView.h>

#include <common/NewBusDialog.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <library/LibraryHandler.h>
#include <wizards/busInterface/BusInterfaceWizard.h>

#include <QDomDocument>
#include <QRadioButton>
#include <QtTest>

namespace
{
// What the wizard was given when it ran.
struct WizardRun
{
    bool ran = false;
    // The values are copied while the wizard is open, because a rejected wizard's interface is
    // gone from the component by the time the test can look.
    QString interfaceName;
    bool interfaceInComponent = false;
    QStringList ports;
    VLNV abstraction;
    bool descriptions = false;
    ConfigurableVLNVReference busType;
    ConfigurableVLNVReference abstractionRef;
    // QWizard also uses -1 for "no current page", so the initial value cannot be mistaken for a
    // page that was reached.
    int pageReached = -1;
};

struct PageUnderTest
{
    // The library, fixture and component are declared before the page that uses them. The
    // destructor's body deletes the page before any member is destroyed, so the page never
    // outlives them.
    TestLibrary library;
    EditorFixture fixture;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart_ip", "1.0"))};
    QSharedPointer<PortValidator> validator{new PortValidator(fixture.parser,
        QSharedPointer<QList<QSharedPointer<View>>>(new QList<QSharedPointer<View>>()))};
    PortsEditor* page = nullptr;
    WizardRun wizard;

    PageUnderTest()
    {
        // The order matters to the tests: they pass "tx" before "rx" to show that the caller's
        // order is kept and not this one.
        component->getPorts()->append({QSharedPointer<Port>(new Port("rx")),
            QSharedPointer<Port>(new Port("tx", DirectionTypes::OUT)), QSharedPointer<Port>(new Port("cts"))});
        page = new PortsEditor(component, library.handler(), fixture.finder, fixture.formatter, validator);
    }
    ~PageUnderTest() { delete page; }

    PortsView* view() const { return page->findChild<PortsView*>(); }

    void addInterface(const QString& name)
    {
        QSharedPointer<BusInterface> existing(new BusInterface());
        existing->setName(name);
        component->getBusInterfaces()->append(existing);
    }

    // The new bus dialog, filled with the bus definition and its folder proposed from it.
    void answerNewBus(const VLNV& bus, bool descriptions = false)
    {
        // The answer runs only when the dialog opens, after this function has returned, so the
        // lambda holds copies of its arguments.
        ScriptedUserDialogs::current().answerDialog([bus, descriptions](QDialog& dialog) {
            // A cast to a reference throws if another dialog appears, so a wrong sequence of
            // dialogs cannot pass unnoticed.
            auto& busDialog = dynamic_cast<NewBusDialog&>(dialog);
            busDialog.setVLNV(bus);
            // The folder follows from the identifier, so it is updated after setVLNV() and before
            // the dialog is accepted.
            busDialog.updateDirectory();
            if (descriptions)
            {
                // The second radio button selects naming by descriptions. It is found by its
                // position among the dialog's children, so adding a radio button before it would
                // change the choice made here.
                busDialog.findChildren<QRadioButton*>().at(1)->setChecked(true);
            }
            busDialog.accept();
        });
    }

    // Steps Next that often before it accepts or closes the wizard.
    void answerWizard(bool accept, int steps = 0)
    {
        ScriptedUserDialogs::current().answerDialog([this, accept, steps](QDialog& dialog) {
            auto& busWizard = dynamic_cast<BusInterfaceWizard&>(dialog);
            // Showing a QWizard starts it on its first page. Before that it has no current page
            // from which next() could move on.
            busWizard.show();
            for (int step = 0; step < steps; ++step)
            {
                busWizard.next();
            }
            wizard.pageReached = busWizard.currentId();
            QCOMPARE(busWizard.windowTitle(), QString("Bus Interface Wizard"));
            // The new interface is already in the component while the wizard runs, appended behind
            // any existing ones. The tests after a rejection therefore check that it is taken out
            // again.
            QSharedPointer<BusInterface> made = component->getBusInterfaces()->last();
            wizard.ran = true;
            wizard.interfaceName = made->name();
            wizard.interfaceInComponent = true;
            wizard.ports = busWizard.portNames();
            wizard.abstraction = busWizard.abstractionDefinition();
            wizard.descriptions = busWizard.descriptionsNameSignals();
            wizard.busType = made->getBusType();
            // A failed comparison returns from this lambda only. It also guards the next line,
            // which reads the first entry.
            QCOMPARE(made->getAbstractionTypes()->size(), 1);
            wizard.abstractionRef = *made->getAbstractionTypes()->first()->getAbstractionRef();
            if (accept)
            {
                busWizard.accept();
            }
            else
            {
                busWizard.reject();
            }
        });
    }

    void createNew(const QStringList& ports = {"rx"})
    {
        // The slot is looked up by name at run time, so the string must match its spelling
        // exactly; the compiler cannot check it. The call is direct and returns after the last
        // dialog has closed, so all answers have to be queued before it.
        QMetaObject::invokeMethod(page, "onCreateNewInteface", Q_ARG(QStringList, ports));
    }
};

// A file that cannot be opened gives an empty document and no error of its own.
QDomDocument readFile(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
    {
        document.setContent(&file);
    }
    return document;
}

// Reads the file again instead of asking the library for its object, so the tests see what was
// really written. An identifier the library has no path for gives null.
QSharedPointer<BusDefinition> busOnDisk(LibraryHandler* handler, const VLNV& vlnv)
{
    const QString path = handler->getPath(vlnv);
    return path.isEmpty() ? QSharedPointer<BusDefinition>()
                          : BusDefinitionReader().createBusDefinitionFrom(readFile(path));
}

QSharedPointer<AbstractionDefinition> abstractionOnDisk(LibraryHandler* handler, const VLNV& vlnv)
{
    const QString path = handler->getPath(vlnv);
    return path.isEmpty() ? QSharedPointer<AbstractionDefinition>()
                          : AbstractionDefinitionReader().createAbstractionDefinitionFrom(readFile(path));
}

VLNV bus(const QString& name, const QString& vendor = QStringLiteral("acme.example"))
{
    return VLNV(VLNV::BUSDEFINITION, vendor, "buses", name, "1.0");
}

// The version can be given because a proposal may still lack one: an empty string stands for a
// version the user has to fill in.
VLNV abstraction(const QString& name, const QString& vendor = QStringLiteral("acme.example"),
    const QString& version = QStringLiteral("1.0"))
{
    return VLNV(VLNV::ABSTRACTIONDEFINITION, vendor, "buses", name, version);
}
}

class tst_BusInterfaceFromPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDefinitionsAndInterface_data();
    void newDefinitionsAndInterface();
    void rejectedWizardKeepsDefinitions();
    void closedAfterTheDefinitionPageKeepsItsSignals();
    void heldAbstractionAsksForAnother_data();
    void heldAbstractionAsksForAnother();
    void failedWriteStops_data();
    void failedWriteStops();
    void cancelledDialogChangesNothing();
    void existingDefinitionRoad_data();
    void existingDefinitionRoad();
    void wizardReferencesForwarded();
};

void tst_BusInterfaceFromPorts::init()
{
    // The script is shared by all tests of the program. Qt Test calls init() and cleanup() around
    // every data row, so no answer or count passes from one row to the next.
    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
}

void tst_BusInterfaceFromPorts::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
    // An answer still waiting means that an expected dialog never opened.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_BusInterfaceFromPorts::newDefinitionsAndInterface_data()
{
    QTest::addColumn<QString>("busName");
    QTest::addColumn<QStringList>("existingInterfaces");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<QString>("abstractionName");
    QTest::addColumn<QString>("interfaceName");

    // The interface takes the bus name unchanged, while the abstraction gets ".absDef" in place of
    // ".busDef".
    QTest::newRow("uart.busDef") << "uart.busDef" << QStringList() << false << "uart.absDef" << "uart.busDef";
    // Without an ending to replace, ".absDef" is simply added. "uart" and "uart_1" are taken, so
    // the interface becomes "uart_2".
    QTest::newRow("uart beside uart and uart_1") << "uart" << QStringList({"uart", "uart_1"}) << true
                                                 << "uart.absDef" << "uart_2";
    // The ending is recognised in any case and the rest of the name keeps its own, giving
    // "UART.absDef". The existing "uart" is a different name, so no number is added.
    QTest::newRow("UART.BUSDEF") << "UART.BUSDEF" << QStringList({"uart"}) << false << "UART.absDef"
                                 << "UART.BUSDEF";
    QTest::newRow("every .busDef goes") << "x.busDef.BusDef" << QStringList() << false << "x.absDef"
                                        << "x.busDef.BusDef";
}

void tst_BusInterfaceFromPorts::newDefinitionsAndInterface()
{
    QFETCH(QString, busName);
    QFETCH(QStringList, existingInterfaces);
    QFETCH(bool, descriptions);
    QFETCH(QString, abstractionName);

    PageUnderTest test;
    for (const QString& name : existingInterfaces)
    {
        test.addInterface(name);
    }
    // The spies start after the existing interfaces are in place, so they count only what the page
    // does.
    QSignalSpy created(test.page, &PortsEditor::createInterface);
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);
    QSignalSpy errors(test.page, &ItemEditor::errorMessage);
    test.answerNewBus(bus(busName), descriptions);
    test.answerWizard(true);

    test.createNew({"tx", "rx"});

    QVERIFY(test.wizard.ran);
    // QTEST compares with the column of that name in the current data row, which is why
    // interfaceName is not fetched above.
    QTEST(test.wizard.interfaceName, "interfaceName");
    QCOMPARE(test.wizard.ports, QStringList({"tx", "rx"}));
    QCOMPARE(test.wizard.abstraction, abstraction(abstractionName));
    QCOMPARE(test.wizard.descriptions, descriptions);
    // Converting to a plain VLNV limits the comparison to the identifier, without the configurable
    // part of the reference.
    QCOMPARE(VLNV(test.wizard.busType), bus(busName));
    QCOMPARE(VLNV(test.wizard.abstractionRef), abstraction(abstractionName));

    QCOMPARE(errors.count(), 0);
    QCOMPARE(created.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(test.component->getBusInterfaces()->size(), existingInterfaces.size() + 1);
    QTEST(test.component->getBusInterfaces()->last()->name(), "interfaceName");

    const QSharedPointer<BusDefinition> busDefinition = busOnDisk(test.library.handler(), bus(busName));
    QVERIFY(busDefinition);
    QCOMPARE(busDefinition->getVlnv(), bus(busName));
    const QSharedPointer<AbstractionDefinition> abstractionDefinition =
        abstractionOnDisk(test.library.handler(), abstraction(abstractionName));
    QVERIFY(abstractionDefinition);
    QCOMPARE(abstractionDefinition->getVlnv().getType(), VLNV::ABSTRACTIONDEFINITION);
    // The written abstraction must point back to the new bus definition, or the pair would not
    // belong together in the library.
    QCOMPARE(abstractionDefinition->getBusType(), bus(busName));
}

void tst_BusInterfaceFromPorts::rejectedWizardKeepsDefinitions()
{
    PageUnderTest test;
    test.addInterface("kept");
    QSignalSpy created(test.page, &PortsEditor::createInterface);
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);
    test.answerNewBus(bus("spi"));
    test.answerWizard(false);

    test.createNew();

    QVERIFY(test.wizard.ran);
    // Only the interface made for the wizard is withdrawn. "kept" was there before and stays.
    QCOMPARE(test.component->getBusInterfaces()->size(), 1);
    QCOMPARE(test.component->getBusInterfaces()->first()->name(), QString("kept"));
    QCOMPARE(created.count(), 0);
    QCOMPARE(changed.count(), 0);
    // Both definitions were saved before the wizard ran, so rejecting it does not take them back.
    QVERIFY(test.library.handler()->contains(bus("spi")));
    QVERIFY(test.library.handler()->contains(abstraction("spi.absDef")));
}

void tst_BusInterfaceFromPorts::closedAfterTheDefinitionPageKeepsItsSignals()
{
    PageUnderTest test;
    test.answerNewBus(bus("spi"));
    // Introduction, general options, bus definition: leaving the last saves the definitions.
    test.answerWizard(false, 3);

    test.createNew({"tx", "rx"});

    QCOMPARE(test.wizard.pageReached, int(BusInterfaceWizard::PORT_MAPS));
    QVERIFY(test.component->getBusInterfaces()->isEmpty());
    QSharedPointer<AbstractionDefinition> written = abstractionOnDisk(test.library.handler(), abstraction("spi.absDef"));
    QVERIFY(written);
    QStringList signalNames;
    for (const QSharedPointer<PortAbstraction>& signal : *written->getLogicalPorts())
    {
        signalNames.append(signal->getLogicalName());
    }
    // The signals take the port names in capitals and in the order passed in, and they are on disk
    // although the wizard was closed without being accepted.
    QCOMPARE(signalNames, QStringList({"TX", "RX"}));
}

void tst_BusInterfaceFromPorts::heldAbstractionAsksForAnother_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("another version") << true;
    QTest::newRow("cancelled") << false;
}

void tst_BusInterfaceFromPorts::heldAbstractionAsksForAnother()
{
    QFETCH(bool, accept);
    PageUnderTest test;
    // The library holds acme:buses:apb.absDef:1.0 already.
    const VLNV newBus(VLNV::BUSDEFINITION, "acme", "buses", "apb.busDef", "1.0");
    test.answerNewBus(newBus);
    QString title;
    VLNV proposal;
    // Capturing by reference works here because the dialog opens during createNew() below, while
    // these locals still exist.
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& saveAs = dynamic_cast<NewObjectDialog&>(dialog);
        title = saveAs.windowTitle();
        proposal = saveAs.getVLNV();
        if (!accept)
        {
            saveAs.reject();
            return;
        }
        VLNV chosen = proposal;
        // The proposal comes without a version, since 1.0 is taken. Version 2.0 makes the
        // identifier free, and the folder is then derived from it.
        chosen.setVersion("2.0");
        saveAs.setVLNV(chosen);
        saveAs.updateDirectory();
        saveAs.accept();
    });
    // After a cancelled save-as dialog no wizard opens, and an answer queued for it would fail
    // cleanup().
    if (accept)
    {
        test.answerWizard(true);
    }

    test.createNew();

    QCOMPARE(title, QString("Set VLNV for abstraction definition"));
    QCOMPARE(proposal, abstraction("apb.absDef", "acme", QString()));
    QCOMPARE(test.wizard.ran, accept);
    // Cancelling leaves the bus definition unwritten too, so the question about the abstraction
    // comes before either file is saved.
    QCOMPARE(test.library.handler()->contains(newBus), accept);
    QCOMPARE(test.component->getBusInterfaces()->size(), accept ? 1 : 0);
    if (accept)
    {
        const VLNV chosen = abstraction("apb.absDef", "acme", "2.0");
        QCOMPARE(test.wizard.abstraction, chosen);
        const QSharedPointer<AbstractionDefinition> written = abstractionOnDisk(test.library.handler(), chosen);
        QVERIFY(written);
        QCOMPARE(written->getBusType(), newBus);
        QVERIFY(test.library.handler()->getPath(chosen).contains("/acme/buses/apb.absDef/2.0/"));
    }
}

void tst_BusInterfaceFromPorts::failedWriteStops_data()
{
    QTest::addColumn<QString>("blockedVendor");
    QTest::addColumn<QString>("busName");
    QTest::addColumn<bool>("busWritten");

    QTest::newRow("bus folder is a file") << "acme.example" << "uart" << false;
    // The bus definition goes to acme.example and succeeds; only the abstraction meets the blocked
    // folder. The bus definition written first is not removed again.
    QTest::newRow("abstraction folder is a file") << "vendor.test" << "uart" << true;
    QTest::newRow("name with a path separator") << QString() << "ua/rt" << false;
}

void tst_BusInterfaceFromPorts::failedWriteStops()
{
    QFETCH(QString, blockedVendor);
    QFETCH(QString, busName);
    QFETCH(bool, busWritten);
    PageUnderTest test;
    if (!blockedVendor.isEmpty())
    {
        // A plain file where the vendor's folder would go: no one can make the folder there.
        QFile blocker(test.library.path() + "/" + blockedVendor);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    }
    QSignalSpy errors(test.page, &ItemEditor::errorMessage);

    const VLNV newBus = bus(busName);
    QString expectedFolder;
    if (blockedVendor == "vendor.test")
    {
        // The abstraction is held in acme.example, so the save-as dialog moves it to the blocked vendor.
        auto held = QSharedPointer<AbstractionDefinition>::create();
        held->setVlnv(abstraction("uart.absDef"));
        QVERIFY(test.library.add(held));
        test.answerNewBus(newBus);
        ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
            auto& saveAs = dynamic_cast<NewObjectDialog&>(dialog);
            saveAs.setVLNV(abstraction("uart.absDef", "vendor.test"));
            saveAs.updateDirectory();
            // The path is read before accepting, because the error message is expected to name
            // exactly the folder shown in the dialog.
            expectedFolder = saveAs.getPath();
            saveAs.accept();
        });
    }
    else
    {
        ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
            auto& busDialog = dynamic_cast<NewBusDialog&>(dialog);
            busDialog.setVLNV(newBus);
            busDialog.updateDirectory();
            expectedFolder = busDialog.getPath();
            busDialog.accept();
        });
    }
    // With a separator in the name the write fails without this box, so an answer queued for it
    // would be left over.
    if (!busName.contains('/'))
    {
        // The library's own box on the folder it could not make.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }

    test.createNew();

    QVERIFY(!test.wizard.ran);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QString("Could not write model to %1").arg(expectedFolder));
    QVERIFY(test.component->getBusInterfaces()->isEmpty());
    QCOMPARE(test.library.handler()->contains(newBus), busWritten);
}

void tst_BusInterfaceFromPorts::cancelledDialogChangesNothing()
{
    PageUnderTest test;
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    // Taken before the call, so the check below proves that exactly one dialog opened and nothing
    // followed the cancelled one.
    const int before = ScriptedUserDialogs::current().requests().size();

    test.createNew();

    QCOMPARE(ScriptedUserDialogs::current().requests().size(), before + 1);
    QCOMPARE(ScriptedUserDialogs::current().requests().last().dialogClass, QString("NewBusDialog"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(test.component->getBusInterfaces()->isEmpty());
}

void tst_BusInterfaceFromPorts::existingDefinitionRoad_data()
{
    // Cells as "port:column", selected in this order.
    QTest::addColumn<QStringList>("selectedCells");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<bool>("accept");

    QTest::newRow("none selected, accepted") << QStringList() << QStringList() << true;
    QTest::newRow("one cell, rejected") << QStringList({"tx:1"}) << QStringList({"tx"}) << false;
    // Three cells but two rows: "tx" is passed once, at the place of its first cell, followed by
    // "rx".
    QTest::newRow("cells of two rows, accepted") << QStringList({"tx:2", "rx:5", "tx:1"})
                                                 << QStringList({"tx", "rx"}) << true;
}

void tst_BusInterfaceFromPorts::existingDefinitionRoad()
{
    QFETCH(QStringList, selectedCells);
    QFETCH(bool, accept);
    PageUnderTest test;
    QSignalSpy created(test.page, &PortsEditor::createInterface);
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);
    PortsView* view = test.view();
    for (const QString& cell : selectedCells)
    {
        // Port names are in column 1. For "tx:2" the part before the colon finds the row, and the
        // part after it is the column to select.
        const QModelIndexList found = view->model()->match(view->model()->index(0, 1), Qt::DisplayRole,
            cell.section(':', 0, 0), 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        view->selectionModel()->select(view->model()->index(found.first().row(), cell.section(':', 1).toInt()),
            QItemSelectionModel::Select);
    }
    test.answerWizard(accept);

    // Called on the view and not on the page, so the test also covers how the view collects the
    // selected ports and hands them to the page.
    QMetaObject::invokeMethod(view, "onCreateExistingBus");

    QVERIFY(test.wizard.ran);
    QTEST(test.wizard.ports, "ports");
    // On this road nothing is filled in beforehand: the interface has no name and its reference is
    // empty. The reference still carries the abstraction definition type.
    QVERIFY(test.wizard.interfaceName.isEmpty());
    QVERIFY(!test.wizard.abstraction.isValid());
    QVERIFY(!test.wizard.descriptions);
    QVERIFY(test.wizard.abstractionRef.isEmpty());
    QCOMPARE(test.wizard.abstractionRef.getType(), VLNV::ABSTRACTIONDEFINITION);
    QCOMPARE(test.component->getBusInterfaces()->size(), accept ? 1 : 0);
    QCOMPARE(created.count(), accept ? 1 : 0);
    QCOMPARE(changed.count(), accept ? 1 : 0);
}

void tst_BusInterfaceFromPorts::wizardReferencesForwarded()
{
    PageUnderTest test;
    QSignalSpy increased(test.page, &ItemEditor::increaseReferences);
    QSignalSpy decreased(test.page, &ItemEditor::decreaseReferences);
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        auto& wizard = dynamic_cast<BusInterfaceWizard&>(dialog);
        // Emitted by hand while the wizard is open, which shows that the page has connected both
        // signals before running it. Different identifiers reveal a swapped connection.
        emit wizard.increaseReferences("uuid_a");
        emit wizard.decreaseReferences("uuid_b");
        wizard.reject();
    });

    QMetaObject::invokeMethod(test.page, "onCreateInterface", Q_ARG(QStringList, QStringList()));

    QCOMPARE(increased.count(), 1);
    QCOMPARE(increased.first().first().toString(), QString("uuid_a"));
    QCOMPARE(decreased.first().first().toString(), QString("uuid_b"));
}

QTEST_MAIN(tst_BusInterfaceFromPorts)
#include "tst_BusInterfaceFromPorts.moc"
