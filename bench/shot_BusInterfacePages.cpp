// The pictures of the bus interface pages for CI: the General tab of a slave interface with two
// transparent bridges, and the bus interfaces summary with a row whose bus definition is missing.
// Ends with 1 when the bridges table lacks its rows or the summary lacks the red of the missing
// bus definition.
//   shot_BusInterfacePages <bus-interface.png> <bus-interfaces.png>

#include "support/FakeLibrary.h"

#include "ShotCells.h"
#include "ShotSettle.h"

#include <common/EditableTableView.h>
#include <componenteditor/busInterfaces/BridgesEditor.h>
#include <componenteditor/busInterfaces/BusInterfaceEditor.h>
#include <componenteditor/busInterfaces/BusInterfacesEditor.h>
#include <componenteditor/busInterfaces/ComponentBusInterfaceValidator.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/SlaveInterface.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

static void initResources()
{
    // The macro declares a function of the global namespace and so has to be used outside any
    // namespace, which is why this wrapper stands ahead of the unnamed one. Resources linked in
    // from a static library are not registered without it.
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// The same two identifiers are used by the interfaces and by the definitions added to the library,
// so those references can be resolved. A reference that should count as missing has to use another
// one.
const VLNV apbBus(VLNV::BUSDEFINITION, "corvena.org", "buses", "apb", "1.0");
const VLNV apbAbstraction(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "buses", "apb.absDef", "1.0");

QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode, const VLNV& bus,
    const QString& description)
{
    QSharedPointer<BusInterface> added(new BusInterface());
    added->setName(name);
    added->setInterfaceMode(mode);
    added->setBusType(ConfigurableVLNVReference(bus));
    added->setDescription(description);
    auto abstraction = QSharedPointer<AbstractionType>::create();
    // Every interface gets the known abstraction, even the one with the missing bus, so the bus
    // type is the only reference of that interface with no document behind it.
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(apbAbstraction));
    added->getAbstractionTypes()->append(abstraction);
    return added;
}

// Hands back the very image that went to the file, so the later count of red pixels judges what
// the viewer of the picture sees. The image is filled even if writing fails.
bool save(QWidget& widget, const char* path, QImage& image, QTextStream& err)
{
    image = widget.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(path), "PNG"))
    {
        err << "The picture " << path << " could not be written.\n";
        return false;
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QTemporaryDir settingsFolder;
    // The settings folder is put in place before the application and the editors exist, so they
    // start out with it and not with the user's settings.
    useOwnSettings(settingsFolder.path());
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_BusInterfacePages <bus-interface.png> <bus-interfaces.png>\n";
        return 2;
    }

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "bridge", "1.0")));
    auto registers = QSharedPointer<MemoryMap>::create(QStringLiteral("registers"));
    component->getMemoryMaps()->append(registers);
    QSharedPointer<BusInterface> slave =
        busInterface("apb_slave", General::SLAVE, apbBus, "Register access from the system bus.");
    // The interface was created in slave mode, the mode that the slave part used here and below
    // belongs to. The memory map is referred to by name and has to match the map added above.
    slave->getSlave()->setMemoryMapRef(QStringLiteral("registers"));
    for (const QString& master : {"dma_master", "cpu_master"})
    {
        auto bridge = QSharedPointer<SlaveInterface::Bridge>::create();
        // The bridges name their masters by text, so the two master interfaces can be added
        // further down, as long as the names stay the same. Two names here make the two rows that
        // the check at the end asks for.
        bridge->masterRef = master;
        slave->getSlave()->getBridges()->append(bridge);
    }
    slave->setBitsInLau(QStringLiteral("8"));
    slave->setEndianness(BusInterface::LITTLE);
    slave->setConnectionRequired(true);
    // The slave has to be added first: the final check reads row 0 of the summary as an interface
    // whose bus is known.
    component->getBusInterfaces()->append(slave);
    component->getBusInterfaces()->append(busInterface("dma_master", General::MASTER, apbBus, "DMA engine."));
    // The line break gives the summary a description of more than one line to show.
    component->getBusInterfaces()->append(
        busInterface("cpu_master", General::MASTER, apbBus, "Processor port.\nSecond line of the description."));
    // No bus definition with this identifier is added to the library below, and that is what
    // should turn its cell in the summary red.
    component->getBusInterfaces()->append(busInterface("debug", General::MIRROREDSLAVE,
        VLNV(VLNV::BUSDEFINITION, "corvena.org", "buses", "jtag", "1.0"), "A bus missing from the library."));

    FakeLibrary library;
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setVlnv(apbBus);
    library.add(bus);
    auto abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(apbAbstraction);
    abstraction->setBusType(apbBus);
    library.add(abstraction);
    library.add(component);
    // Parser and formatter share this finder, and both pages take it as well, so they look up
    // parameters in the same component.
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    QSharedPointer<BusInterfaceValidator> validator =
        ComponentBusInterfaceValidator::create(parser, component, &library);

    // The page is a local object without a parent, so it is destroyed at the end of main and no
    // other widget deletes it.
    BusInterfaceEditor page(&library, component, slave, finder, formatter, parser, validator, nullptr);
    page.setProtection(false);
    page.setWindowTitle(QStringLiteral("Bus interface"));
    page.resize(1200, 860);
    page.show();
    settle(800);
    QImage pageImage;
    if (!save(page, argv[1], pageImage, err))
    {
        return 1;
    }
    // A missing editor or table leaves 0 rows instead of a null access, and the check at the end
    // then reports it.
    auto* bridges = page.findChild<BridgesEditor*>();
    auto* bridgeView = bridges ? bridges->findChild<EditableTableView*>() : nullptr;
    const int bridgeRows = bridgeView ? bridgeView->model()->rowCount() : 0;
    // A widget counts as visible only if its parents are shown too, so a table on a tab that is
    // not in front fails the check even with its two rows.
    const bool bridgesShown = bridges && bridges->isVisible();

    BusInterfacesEditor summary(&library, component, validator, finder);
    summary.setProtection(false);
    summary.refresh();
    summary.setWindowTitle(QStringLiteral("Bus interfaces"));
    summary.resize(1100, 420);
    summary.show();
    settle(800);
    QImage summaryImage;
    if (!save(summary, argv[2], summaryImage, err))
    {
        return 1;
    }
    auto* view = summary.findChild<EditableTableView*>();
    // The row is found by its name in the first column and not by a fixed number. If it is not
    // there, the index is negative, red stays 0 and the run fails.
    const int debugRow = rowShowing(view, 0, QStringLiteral("debug"));
    const int red = debugRow < 0 ? 0 : countInCell(summaryImage, &summary, view, debugRow, 1, isRedText);
    // Counts the same column for the known bus as a control: red there would mean that the colour
    // no longer sets the missing definition apart.
    const int slaveRed = countInCell(summaryImage, &summary, view, 0, 1, isRedText);

    QTextStream(stdout) << "Bus interface page " << pageImage.width() << " x " << pageImage.height() << " with "
                        << bridgeRows << " bridges; summary " << summaryImage.width() << " x "
                        << summaryImage.height() << " with " << red
                        << " pixels of red in the missing bus definition, " << slaveRed << " in a known one\n";
    // One or two stray pixels do not pass for red text, so a count of 2 fails and 3 is enough. The
    // known bus is held to none at all. Both pictures have been written by now and can be looked
    // at after a failure.
    if (!bridgesShown || bridgeRows != 2 || red < 3 || slaveRed > 0)
    {
        err << "The pictures lack the bridges or the red of the missing bus definition.\n";
        return 1;
    }
    return 0;
}
