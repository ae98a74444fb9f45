#include <designeditors/docks/PortmapDialog.h>

#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>

#include <QPushButton>
#include <QtTest>

namespace
{
// An empty logical name leaves the logical port unset, which is how the tests build a tie-off. The
// physical port is set in either case.
QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical)
{
    QSharedPointer<PortMap> map(new PortMap());
    if (!logical.isEmpty())
    {
        map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort(logical)));
    }
    map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>(new PortMap::PhysicalPort(physical)));
    return map;
}

// One abstraction type is appended in either case; an invalid VLNV merely leaves it without a
// reference.
QSharedPointer<BusInterface> busInterface(const QString& name, const VLNV& abstraction)
{
    QSharedPointer<BusInterface> bus(new BusInterface());
    bus->setName(name);
    bus->setInterfaceMode(General::SLAVE);
    QSharedPointer<AbstractionType> type(new AbstractionType());
    if (abstraction.isValid())
    {
        type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(abstraction)));
    }
    bus->getAbstractionTypes()->append(type);
    return bus;
}

void pressButton(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        // The parent check skips buttons of the same text that sit deeper, inside widgets the
        // dialog contains.
        if (button->text() == text && button->parent() == &dialog)
        {
            button->click();
            return;
        }
    }
    // QFAIL returns from this helper only, so the calling test goes on to its next statement with
    // the failure recorded.
    QFAIL(qPrintable("no button " + text));
}
}

class tst_PortmapDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void refusesWhileReferencePortsAreUnmapped();
    void withoutAbstractionReferenceAcceptsWhatIsMapped();
};

void tst_PortmapDialog::cleanup()
{
    // An answer still queued means that a message the test expected was never shown.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    ScriptedUserDialogs::current().reset();
}

void tst_PortmapDialog::refusesWhileReferencePortsAreUnmapped()
{
    const VLNV abstraction(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "test", "bus.absDef", "1.0");
    FakeLibrary library;
    QSharedPointer<Component> component(
        new Component(VLNV(VLNV::COMPONENT, "corvena.org", "test", "chip", "1.0")));
    QSharedPointer<BusInterface> edited = busInterface("new", abstraction);
    edited->getPortMaps()->append(portMap("A", "a_in"));
    QSharedPointer<BusInterface> reference = busInterface("other", abstraction);
    // A tie-off of the reference names no logical port and asks for nothing.
    reference->getPortMaps()->append({portMap("A", "x"), portMap("", "tied"), portMap("B", "y"),
        portMap("C", "z")});
    // The edited interface now maps A and C while the reference names A, B and C, which leaves B
    // as the one missing port.
    edited->getPortMaps()->append(portMap("C", "c_in"));

    QWidget parent;
    PortmapDialog dialog(&library, component, edited, reference, &parent);
    QCOMPARE(dialog.windowTitle(), QString("Define Port Maps"));
    QVERIFY(dialog.findChild<BusInterfacePortMapTab*>());

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answer has to be queued before the press, because the message is requested while click()
    // is still running.
    dialogs.answerButton(QMessageBox::Ok);
    pressButton(dialog, "OK");
    QCOMPARE(dialogs.requests().size(), 1);
    const UserDialogs::Message& message = dialogs.requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.text, QString("Some required port maps are missing."));
    QCOMPARE(message.detailedText, QString("The following logical ports must be mapped:\n * B"));
    QCOMPARE(message.parent, &dialog);
    // Rejected is also the initial result of a QDialog, so this shows that the refused OK did not
    // accept the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The dialog edits the interface itself, so a map added meanwhile counts.
    edited->getPortMaps()->append(portMap("B", "b_in"));
    pressButton(dialog, "OK");
    // The count stays at the one earlier request: the second press raised no message.
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_PortmapDialog::withoutAbstractionReferenceAcceptsWhatIsMapped()
{
    FakeLibrary library;
    QSharedPointer<Component> component(
        new Component(VLNV(VLNV::COMPONENT, "corvena.org", "test", "chip", "1.0")));
    QSharedPointer<BusInterface> edited = busInterface("new", VLNV());
    QSharedPointer<BusInterface> reference = busInterface("other", VLNV());
    // The reference holds nothing but a tie-off, so no logical name is required and an edited
    // interface without port maps passes.
    reference->getPortMaps()->append(portMap("", "tied"));

    PortmapDialog dialog(&library, component, edited, reference, nullptr);
    pressButton(dialog, "OK");
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A second dialog is needed because the first already carries the result Accepted.
    PortmapDialog cancelled(&library, component, edited, reference, nullptr);
    pressButton(cancelled, "Cancel");
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_PortmapDialog)
#include "tst_PortmapDialog.moc"
