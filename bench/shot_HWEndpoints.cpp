// Renders the endpoints of a hardware design for CI's screenshot step: an instance carrying a bus
// port of every interface mode and of each signal direction, a top-level interface in an IO
// column, an ad-hoc input tied to a value and an off-page connection between two ports with its
// connectors shown. The program checks the mode colours and the tie-off label where it drew them.
#include "ShotPixels.h"
#include "ShotRender.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestColumn.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/AdHocTieOffResolver.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace
{
// Builds a small scene in memory, renders it into one picture and compares chosen pixels with the
// colours that the drawn items report. Each bus port gets an interface made by bus(), and the two
// boxes come from instanceBox(), both showing the same component. main() places everything first,
// because the render and the checks read the finished scene. A missing argument ends with 2, an
// unwritten picture or a wrong pixel with 1.
const VLNV BUS(VLNV::BUSDEFINITION, "acme.example", "bus", "apb", "1.0");

// The named physical port hangs on a single port map inside a single abstraction type. Callers
// pass names of the component's own ports, so "din", "dout" and "dio" stand for the directions in,
// out and inout.
QSharedPointer<BusInterface> bus(const QString& name, General::InterfaceMode mode, const QString& port)
{
    auto result = QSharedPointer<BusInterface>::create();
    result->setName(name);
    result->setInterfaceMode(mode);
    result->setBusType(ConfigurableVLNVReference(BUS));
    auto abstraction = QSharedPointer<AbstractionType>::create();
    auto portMaps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
    auto portMap = QSharedPointer<PortMap>::create();
    portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(port));
    portMaps->append(portMap);
    abstraction->setPortMaps(portMaps);
    result->getAbstractionTypes()->append(abstraction);
    return result;
}

TestBox* instanceBox(const QString& name, QSharedPointer<Component> component, const QPointF& at, qreal height)
{
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    // The position is set on the instance before the box is built from it, as nothing here moves
    // the box afterwards.
    instance->setPosition(at);
    auto* box = new TestBox(instance, component);
    // The rectangle is centred on x = 0, so children placed at x = -110 or x = 110 sit exactly on
    // the left or right edge.
    box->setRect(-110, 0, 220, height);
    box->setBrush(QColor(216, 236, 255));
    return box;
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

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "bridge", "1.0"));
    component->getPorts()->append(QSharedPointer<Port>::create("din", DirectionTypes::IN));
    component->getPorts()->append(QSharedPointer<Port>::create("dout", DirectionTypes::OUT));
    component->getPorts()->append(QSharedPointer<Port>::create("dio", DirectionTypes::INOUT));
    component->getPorts()->append(QSharedPointer<Port>::create("test_mode", DirectionTypes::IN));

    TestDiagram diagram;
    QSharedPointer<GraphicsColumnLayout> layout(new GraphicsColumnLayout(&diagram));
    TestColumn* io = TestColumn::create("IO", ColumnTypes::IO, 199, layout.data());
    layout->addColumn(io, true);

    TestBox* bridge = instanceBox("bridge_0", component, QPointF(420, 60), 220);
    TestBox* peer = instanceBox("peer_0", component, QPointF(800, 60), 100);
    diagram.addItem(bridge);
    diagram.addItem(peer);

    // The port names rotate through the three directions while the modes advance. The last row
    // uses the enumeration's count value as the undefined mode.
    const struct
    {
        const char* name;
        General::InterfaceMode mode;
        const char* port;
    } ports[] = {
        {"master", General::MASTER, "din"},
        {"slave", General::SLAVE, "dout"},
        {"system", General::SYSTEM, "dio"},
        {"mirrored_master", General::MIRROREDMASTER, "din"},
        {"mirrored_slave", General::MIRROREDSLAVE, "dout"},
        {"mirrored_system", General::MIRROREDSYSTEM, "dio"},
        {"monitor", General::MONITOR, "din"},
        {"undefined", General::INTERFACE_MODE_COUNT, "dout"},
    };
    QList<BusPortItem*> items;
    // The bound must equal the number of rows in the table above.
    for (int i = 0; i < 8; ++i)
    {
        auto* item = new BusPortItem(bus(ports[i].name, ports[i].mode, ports[i].port), nullptr, bridge);
        // The first four go down the left edge, the rest down the right. For i = 5 this gives x =
        // 110 and y = 40 + 1 * 40 = 80; the lowest row is at 160, inside the bridge's height of
        // 220.
        item->setPos(i < 4 ? -110 : 110, 40 + (i % 4) * 40);
        items.append(item);
    }

    auto* top = new BusInterfaceItem(component, bus("cpu_bus", General::MIRROREDMASTER, "din"),
        QSharedPointer<InterfaceGraphicsData>::create("cpu_bus", QPointF(), QVector2D()));
    io->addItem(top, false);

    // This port shares the peer's left edge with the bus port placed 40 below it.
    auto* tied = new AdHocPortItem(component->getPort("test_mode"), peer);
    tied->setPos(-110, 40);
    AdHocTieOffResolver resolver;
    resolver.applyTieOff("1", tied);

    auto* peerPort = new BusPortItem(bus("peer_bus", General::SLAVE, "dout"), nullptr, peer);
    peerPort->setPos(-110, 80);
    // Item 4 is "mirrored_slave", the topmost port on the bridge's right edge, which faces the
    // peer's slave port.
    auto* offPage = new GraphicsConnection(items.at(4), peerPort, true, QString(), QString(), &diagram);
    diagram.addItem(offPage);
    // The connector check further down reads item 4's connector, so the switch has to happen
    // before the render.
    offPage->toggleOffPage();

    const QRectF source(0, 0, 1000, 320);
    const QImage image = renderAtDoubleSize(diagram, source);
    // The picture is saved before the checks, so a run that fails them still leaves it for
    // inspection.
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    // Scene points become image pixels at the factor of two used by the render: (420, 60) maps to
    // (840, 120).
    const auto pixel = [&source](const QPointF& at) { return (at - source.topLeft()) * 2; };
    // The results are gathered with &=, which does not short-circuit, so a failed check does not
    // keep the later ones from running.
    bool complete = true;
    for (BusPortItem* item : items)
    {
        // The sample point is given in the item's own coordinates and mapped to the scene, so it
        // follows the item's position and any rotation. The expected colour is the item's brush,
        // so no palette is repeated here.
        const QPointF centre = item->mapToScene(QPointF(0, -2));
        complete &= expectColour(image, qPrintable(item->name()), pixel(centre), item->brush().color());
    }
    complete &= expectColour(image, "top-level interface", pixel(top->mapToScene(QPointF(0, 0))),
        top->brush().color());
    complete &= expectColour(image, "tied port", pixel(tied->scenePos()), Qt::black);
    complete &= expectColour(image, "off-page connector",
        pixel(items.at(4)->getOffPageConnector()->scenePos()), items.at(4)->brush().color());
    std::printf("HW endpoints: %s\n", argv[1]);
    return complete ? 0 : 1;
}
