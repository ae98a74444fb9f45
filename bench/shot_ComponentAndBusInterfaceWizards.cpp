// The pictures of the wizards for CI: the bus interface wizard's bus definition page with the
// signals it derived from the selected ports, and the component wizard's summary. Ends with 1
// when a picture could not be written or the page shows no signal.
//   shot_ComponentAndBusInterfaceWizards <pictures folder>

#include "ShotFiles.h"
#include "ShotSettle.h"

#include "WizardDefinitions.h"

#include "support/TestLibrary.h"

#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ComponentWizard.h>
#include <wizards/busInterface/BusInterfaceWizard.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>

// Two scenes share one TestLibrary and the ports built by streamComponent, and each walks a wizard
// forward by calling next() from code instead of by clicks. A scene first puts what its wizard
// looks up into the library, then steps to the wanted page, checks that it got there and only then
// takes the picture. Both report failures as text and a false result, which main combines into the
// exit code.
static void initResources()
{
    // Resources linked in from a static archive are not registered by themselves, and the macro
    // declares a function, so it has to be used outside any namespace.
    Q_INIT_RESOURCE(corvena);
}

namespace
{

QSharedPointer<Component> streamComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("stream_fifo"), QStringLiteral("1.0")));
    component->setImplementation(CorvenaAttribute::HW);
    const QList<std::tuple<QString, DirectionTypes::Direction, int>> ports{{"tdata", DirectionTypes::OUT, 32},
        {"tvalid", DirectionTypes::OUT, 1}, {"tready", DirectionTypes::IN, 1}, {"tlast", DirectionTypes::OUT, 1},
        {"tkeep", DirectionTypes::OUT, 4}};
    for (const auto& [name, direction, width] : ports)
    {
        auto port = QSharedPointer<Port>::create(name, direction);
        // Vectors get bounds from width - 1 down to 0, so tdata of 32 bits becomes 31 to 0 and
        // tkeep of 4 bits 3 to 0. One-bit ports are left without bounds.
        if (width > 1)
        {
            port->setLeftBound(QString::number(width - 1));
            port->setRightBound(QStringLiteral("0"));
        }
        component->getPorts()->append(port);
    }
    return component;
}

// The wizard starts from empty definitions, so rows in the signal table come from the ports named
// in its constructor call.
bool busDefinitionPage(TestLibrary& library, const QDir& pictures, QTextStream& err)
{
    const VLNV busVLNV(VLNV::BUSDEFINITION, QStringLiteral("corvena.org"), QStringLiteral("buses"),
        QStringLiteral("stream"), QStringLiteral("1.0"));
    const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, QStringLiteral("corvena.org"), QStringLiteral("buses"),
        QStringLiteral("stream.absDef"), QStringLiteral("1.0"));
    if (!addEmptyDefinitions(library, busVLNV, absVLNV))
    {
        err << "Could not write the definitions.\n";
        return false;
    }
    QSharedPointer<Component> component = streamComponent();
    QSharedPointer<BusInterface> busInterface = addInterface(*component, QStringLiteral("stream"), busVLNV, absVLNV);

    BusInterfaceWizard wizard(component, busInterface, library.handler(),
        {"tdata", "tvalid", "tready", "tlast", "tkeep"}, nullptr, absVLNV, false);
    wizard.show();
    wizard.next();
    wizard.next();
    // The search covers just the current page: if the two steps ended on another page, the pointer
    // is null and this counts as a failure, like an empty table.
    auto* signalTable = wizard.currentPage()->findChild<BusPortsModel*>();
    if (!signalTable || signalTable->rowCount() == 0)
    {
        err << "The bus definition page shows no signal.\n";
        return false;
    }
    return grabShot(wizard, pictures, QStringLiteral("bus-interface-wizard-signals.png"), err);
}

bool componentSummary(TestLibrary& library, const QDir& pictures, QTextStream& err)
{
    QSharedPointer<Component> component = streamComponent();
    // The new identity has to be set before the component is added, because the folder given to
    // the wizard is looked up in the library by this same VLNV.
    component->setVlnv(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"), QStringLiteral("ip"),
        QStringLiteral("stream_sink"), QStringLiteral("1.0")));
    component->setImplementation(CorvenaAttribute::SW);
    if (!library.add(component, QStringLiteral("stream_sink")))
    {
        err << "Could not write the component.\n";
        return false;
    }
    PluginManager plugins;
    ComponentWizard wizard(component, QFileInfo(library.handler()->getPath(component->getVlnv())).absolutePath(),
        plugins, library.handler(), nullptr);
    wizard.show();
    wizard.next();
    wizard.currentPage()->findChild<QLineEdit*>()->setText(QStringLiteral("Ada Designer"));
    wizard.currentPage()->findChild<QPlainTextEdit*>()->setPlainText(
        QStringLiteral("Takes a stream and stores it in memory."));
    wizard.next();
    // The page reached here gets time to finish its own work before the next step; a step it
    // refuses leaves the wizard short of the summary, which the check below reports.
    settle(500);
    wizard.next();
    if (wizard.currentId() != ComponentWizard::CONCLUSION)
    {
        err << "The component wizard did not reach its summary.\n";
        return false;
    }
    return grabShot(wizard, pictures, QStringLiteral("component-wizard-summary.png"), err);
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    if (argc < 2)
    {
        return shotFailed(QStringLiteral("usage: shot_ComponentAndBusInterfaceWizards <pictures folder>"));
    }
    QTemporaryDir scratch;
    // The settings are redirected before the library and the wizards are created. The folder is
    // declared ahead of the library, so it is removed after the library is destroyed.
    useOwnSettings(scratch.filePath(QStringLiteral("settings")));
    TestLibrary library;
    QTextStream err(stderr);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const bool signalsShown = busDefinitionPage(library, pictures, err);
    // The summary stands on the left of the && so that it runs even when the first scene failed,
    // and one run reports both.
    return componentSummary(library, pictures, err) && signalsShown ? 0 : 1;
}
