// Renders the instance boxes of a hardware design for CI's screenshot step: a library
// component, a draft and a component missing from the library, each with ports on both edges,
// long names facing each other with their labels cut, a bus connection and an ad-hoc connection.
// The program checks the three fills and the two lines where it drew them.
#include "ShotPixels.h"
#include "ShotRender.h"

#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>

#include <common/UiColors.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include "support/FakeLibrary.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace
{
// Builds three components in memory, places an instance of each in a row, joins the outer two with
// two lines and checks colours in the rendered picture. componentOf() makes a component from plain
// names, and place() turns it into a box in the diagram. The lines are made last, since they need
// the boxes' ports, which are looked up by the same names. Only the processor is put into the
// library, which is what sets it apart from the timer.
QSharedPointer<Component> componentOf(const QString& name, const QStringList& interfaces,
    const QList<QPair<QString, DirectionTypes::Direction>>& ports)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", name, "1.0"));
    for (const QString& interfaceName : interfaces)
    {
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(interfaceName);
        // The first letter alone decides the mode: "master_data" and also "mirrored" become
        // masters, "slave_registers" a slave.
        busInterface->setInterfaceMode(interfaceName.startsWith("m") ? General::MASTER : General::SLAVE);
        component->getBusInterfaces()->append(busInterface);
    }
    for (const auto& port : ports)
    {
        component->getPorts()->append(QSharedPointer<Port>::create(port.first, port.second));
        // The flag is set while the component is built, before any box is made from it; main()
        // later asks the boxes for "clk" and "tick" as ad-hoc ports.
        component->getPorts()->last()->setAdHocVisible(true);
    }
    return component;
}

// The returned box belongs to the diagram once it has been added, so callers must not delete it.
HWComponentItem* place(TestDiagram& diagram, LibraryInterface* library, const QString& name,
    QSharedPointer<Component> component, const QPointF& at, bool draft = false)
{
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    // The draft mark is set before the box is built, so that the constructor already sees it.
    instance->setDraft(draft);
    auto* item = new HWComponentItem(library, instance, component);
    diagram.addItem(item);
    item->setPos(at);
    return item;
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

    QSharedPointer<Component> processor = componentOf("processor",
        {"master_instruction_bus", "slave_debug_access_port", "master_data"}, {{"clk", DirectionTypes::IN}});
    // The draft has no name, interfaces or ports of its own; its two ports are added to the box by
    // hand below.
    QSharedPointer<Component> draft = componentOf(QString(), {}, {});
    QSharedPointer<Component> missing =
        componentOf("timer", {"mirrored", "slave_registers"}, {{"tick", DirectionTypes::OUT}});
    FakeLibrary library;
    library.add(processor);

    TestDiagram diagram;
    HWComponentItem* cpu = place(diagram, &library, "cpu0", processor, QPointF(150, 40));
    HWComponentItem* sketch = place(diagram, &library, "draft0", draft, QPointF(470, 40), true);
    // The points are passed in scene coordinates. With the box at (470, 40), the two ports are
    // asked for at (360, 80) and (580, 80), one on each side.
    sketch->addPort(sketch->scenePos() + QPointF(-110, 40));
    sketch->addPort(sketch->scenePos() + QPointF(110, 40));
    HWComponentItem* timer = place(diagram, &library, "timer0", missing, QPointF(790, 40));
    // The clock output faces the processor's input.
    HWConnectionEndpoint* tick = timer->getAdHocPort("tick");
    tick->setPos(-110, 100);
    // The box is told about the port only after it has its new position.
    timer->onMovePort(tick);

    // The interconnection starts at one interface and gets the other appended. Instance and
    // interface names must agree with the boxes placed above and with the ports handed to the
    // line.
    auto interconnection = QSharedPointer<Interconnection>(
        new Interconnection("cpu0_master_data_to_timer0_slave_registers",
            QSharedPointer<ActiveInterface>::create("cpu0", "master_data")));
    interconnection->getActiveInterfaces()->append(
        QSharedPointer<ActiveInterface>::create("timer0", "slave_registers"));
    auto* busLine = new HWConnection(cpu->getBusPort("master_data"), timer->getBusPort("slave_registers"),
        interconnection, QSharedPointer<ConnectionRoute>::create(interconnection->name()), &diagram);
    diagram.addItem(busLine);
    // The ends are connected once the line is in the diagram together with both boxes.
    busLine->connectEnds();

    auto wire = QSharedPointer<AdHocConnection>::create("tick_to_clk");
    // A port reference takes the port first and the instance second, the reverse of the interface
    // references above.
    wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "cpu0"));
    wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("tick", "timer0"));
    auto* adHocLine = new AdHocConnectionItem(cpu->getAdHocPort("clk"), timer->getAdHocPort("tick"), wire,
        QSharedPointer<ConnectionRoute>::create(wire->name()), &diagram);
    diagram.addItem(adHocLine);

    const QRectF source(0, 0, 960, 240);
    const QImage image = renderAtDoubleSize(diagram, source);
    // Saving comes before the checks, so that a picture with wrong colours can still be looked at.
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    // The render doubles the scene, so the scene point (470, 40) is found at pixel (940, 80).
    const auto pixel = [&source](const QPointF& at) { return (at - source.topLeft()) * 2; };
    // Inside each box, clear of its name and ports.
    const auto fillPoint = [](const HWComponentItem* item)
    { return item->mapToScene(QPointF(0, item->rect().bottom() - 6)); };
    bool complete = true;
    // The fills are compared with the shared palette, whereas the two lines are compared with
    // their own pens.
    complete &= expectColour(image, "library component", pixel(fillPoint(cpu)), UiColors::HW_COMPONENT);
    complete &= expectColour(image, "draft", pixel(fillPoint(sketch)), UiColors::DRAFT_COMPONENT);
    complete &= expectColour(image, "missing component", pixel(fillPoint(timer)), UiColors::INVALID_ITEM);
    // The sample is the midpoint of a middle segment, away from the ends at the ports. A route of
    // four points uses points 1 and 2, one of two points uses 0 and 1; a shorter route would make
    // the first index negative.
    const QList<QPointF> busRoute = busLine->route();
    complete &= expectColour(image, "bus connection",
        pixel((busRoute.at(busRoute.size() / 2 - 1) + busRoute.at(busRoute.size() / 2)) / 2), busLine->pen().color());
    const QList<QPointF> wireRoute = adHocLine->route();
    complete &= expectColour(image, "ad-hoc connection",
        pixel((wireRoute.at(wireRoute.size() / 2 - 1) + wireRoute.at(wireRoute.size() / 2)) / 2),
        adHocLine->pen().color());
    std::printf("HW instances: %s\n", argv[1]);
    return complete ? 0 : 1;
}
