// Renders the items of a system design for CI's screenshot step: a CPU's mapping box holding two
// SW boxes, API and COM ports of every shape, an API connection with its stubs and an off-page COM
// connection between a mapped and an unmapped box. The program checks the fills where it drew
// them.
#include "ShotPixels.h"
#include "ShotRender.h"

#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWPortItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace
{
// Components and instances are made directly in memory, their items go into a test scene, and the
// rendered image is compared with the items' own brushes. The small helpers build the model
// objects, while main() places the boxes, fills the mapping box, and connects ports last, since it
// needs the ports that the boxes hold. The picture is saved before the colour checks, so it is
// there to look at even when one of them fails. All API interfaces share the type below, so the
// requesting and the providing end agree.
const VLNV API_TYPE(VLNV::APIDEFINITION, "acme.example", "sw", "uart.api", "1.0");

QSharedPointer<Component> component(const QString& name)
{
    return QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "sw", name, "1.0"));
}

// The position becomes the interface's default place, given relative to the box: the calls below
// use x = 110 for one side and -110 for the other.
QSharedPointer<ApiInterface> api(const QString& name, DependencyDirection direction, const QPointF& at)
{
    auto result = QSharedPointer<ApiInterface>::create();
    result->setName(name);
    result->setApiType(API_TYPE);
    result->setDependencyDirection(direction);
    result->setDefaultPos(at);
    return result;
}

QSharedPointer<ComInterface> com(const QString& name, DirectionTypes::Direction direction, const QString& transfer,
    const QPointF& at)
{
    auto result = QSharedPointer<ComInterface>::create();
    result->setName(name);
    result->setDirection(direction);
    result->setTransferType(transfer);
    result->setDefaultPos(at);
    return result;
}

// The caller gets a bare pointer and must put the item into the scene, which then owns it.
SWComponentItem* swBox(const QSharedPointer<Component>& of, const QString& name)
{
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(name);
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(of->getVlnv()));
    return new SWComponentItem(nullptr, of, instance);
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }

    TestDiagram diagram;

    auto core = component("core");
    core->getCpus()->append(QSharedPointer<Cpu>::create("cpu0"));
    core->setComInterfaces({com("irq", DirectionTypes::IN, "event", QPointF(-120, 0))});
    auto hwInstance = QSharedPointer<ComponentInstance>::create("core_0",
        QSharedPointer<ConfigurableVLNVReference>::create(core->getVlnv()));
    auto* mapping = new HWMappingItem(nullptr, core, hwInstance);
    diagram.addItem(mapping);
    mapping->setPos(200, 40);

    auto driver = component("driver");
    driver->setApiInterfaces({api("uses_uart", DEPENDENCY_REQUESTER, QPointF(110, 40))});
    driver->setComInterfaces({com("tx", DirectionTypes::OUT, "int", QPointF(-110, 40)),
        com("rx", DirectionTypes::IN, "int", QPointF(-110, 70))});
    auto uart = component("uart");
    uart->setApiInterfaces({api("uart", DEPENDENCY_PROVIDER, QPointF(-110, 40))});
    uart->setComInterfaces({com("ctrl", DirectionTypes::INOUT, "float", QPointF(110, 40))});
    SWComponentItem* driverBox = swBox(driver, "driver_0");
    SWComponentItem* uartBox = swBox(uart, "uart_0");
    diagram.addItem(driverBox);
    diagram.addItem(uartBox);
    uartBox->setPos(200, 400);
    mapping->addItem(driverBox, false);
    mapping->addItem(uartBox, false);

    // This box is never handed to the mapping box, so it serves as the unmapped end of the
    // off-page connection.
    auto app = component("app");
    app->setComInterfaces({com("data", DirectionTypes::IN, "int", QPointF(-110, 40))});
    SWComponentItem* appBox = swBox(app, "app_0");
    diagram.addItem(appBox);
    appBox->setPos(640, 60);
    // This port is built from a name alone, with no interface behind it. Its parent is the box, so
    // its position is relative: (110, 40) on a box at (640, 60) is the scene point (750, 100).
    auto* untyped = new SWPortItem(QStringLiteral("spare"), appBox);
    untyped->setPos(110, 40);

    // The second argument goes with the kind of port: the calls here pass 1 for API ports and 2
    // for COM ports.
    SWPortItem* usesUart = driverBox->getSWPort("uses_uart", 1);
    SWPortItem* provided = uartBox->getSWPort("uart", 1);
    auto* apiConnection = new GraphicsConnection(usesUart, provided, true, QString(), QString(), &diagram);
    diagram.addItem(apiConnection);

    SWPortItem* tx = driverBox->getSWPort("tx", 2);
    SWPortItem* data = appBox->getSWPort("data", 2);
    auto* offPage = new GraphicsConnection(tx, data, true, QString(), QString(), &diagram);
    diagram.addItem(offPage);
    offPage->toggleOffPage();

    const QRectF source(0, 0, 900, 360);
    const QImage image = renderAtDoubleSize(diagram, source);
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    // The image has two pixels per scene unit, so the scene point (750, 100) is looked up at pixel
    // (1500, 200). Subtracting the corner keeps this right if the rendered area is moved.
    const auto pixel = [&source](const QPointF& at) { return ((at - source.topLeft()) * 2).toPoint(); };
    const auto check = [&image, &pixel](const char* what, const QPointF& at, const QColor& colour) {
        if (holds(image, pixel(at), colour))
        {
            return true;
        }
        std::fprintf(stderr, "%s: not drawn in its colour\n", what);
        return false;
    };
    // The results are joined with &=, which does not stop at the first false, so one run names
    // each item that fails.
    bool complete = true;
    complete &= check("mapping box", mapping->mapToScene(QPointF(-100, mapping->rect().bottom() - 8)),
        mapping->brush().color());
    complete &= check("SW box", driverBox->mapToScene(QPointF(0, 50)), driverBox->brush().color());
    // "ctrl" and "rx" have no connection and are fetched only here, so that the INOUT and the
    // unconnected IN port are checked too.
    for (SWPortItem* port : {usesUart, provided, tx, data, untyped, uartBox->getSWPort("ctrl", 2),
             driverBox->getSWPort("rx", 2)})
    {
        // The expected colour is the port's own brush. This shows that the port was painted where
        // it should be, not that its brush has the right colour for its type.
        complete &= check(qPrintable(port->name()), port->mapToScene(QPointF(0, 2)), port->brush().color());
    }
    complete &= check("off-page connector", tx->getOffPageConnector()->scenePos(), tx->brush().color());
    std::printf("system endpoints: %s\n", argv[1]);
    return complete ? 0 : 1;
}
