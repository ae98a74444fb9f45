// Renders a loaded hardware design for CI's screenshot step: the default columns, two top-level
// interfaces, a library instance routed to one of them, a grey draft instance and an ad-hoc port
// tied to a value. The program checks the draft's grey fill where it drew the box.
#include "ShotRender.h"

#include "support/FakeLibrary.h"

#include <common/GenericEditProvider.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace
{
// Puts together a design that shows several kinds of items at once, loads it into a diagram
// without a window and renders the scene to a picture. The helpers make the interfaces and
// instances; main ties them together by name, so the strings in the connections must match the
// names given to the interfaces, ports and instances. After saving, it finds the draft's item in
// the diagram and compares one pixel of the picture with the item's own fill.
QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    auto result = QSharedPointer<BusInterface>::create();
    result->setName(name);
    result->setInterfaceMode(mode);
    result->setBusType(ConfigurableVLNVReference(VLNV(VLNV::BUSDEFINITION, "acme.example", "bus", "apb", "1.0")));
    return result;
}

// The identity may be empty, as for the draft below; the instance still gets a reference object,
// never a null one.
QSharedPointer<ComponentInstance> instanceOf(const QString& name, const VLNV& vlnv, const QPointF& position)
{
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
    instance->setPosition(position);
    return instance;
}
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }

    FakeLibrary library;
    auto timer = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "timer", "1.0"));
    timer->setImplementation(CorvenaAttribute::HW);
    timer->getBusInterfaces()->append(busInterface("slave_if", General::SLAVE));
    timer->getPorts()->append(QSharedPointer<Port>::create("enable", DirectionTypes::IN));
    // Applies to the port appended just before. The port is made visible as an ad-hoc port so that
    // the diagram has something to draw the tied value at.
    timer->getPorts()->last()->setAdHocVisible(true);
    library.add(timer);

    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "soc", "board", "1.0"));
    top->setImplementation(CorvenaAttribute::HW);
    top->getBusInterfaces()->append(busInterface("host", General::SLAVE));
    top->getBusInterfaces()->append(busInterface("debug", General::MASTER));

    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "acme.example", "soc", "board.design", "1.0"));
    design->getComponentInstances()->append(instanceOf("timer_0", timer->getVlnv(), QPointF(600, 120)));
    // An empty identity, so there is no library component behind this instance. It shares the x of
    // timer_0 and stands 200 units lower.
    auto draft = instanceOf("draft_0", VLNV(), QPointF(600, 320));
    draft->setDraft(true);
    design->getComponentInstances()->append(draft);

    // The connection starts at the instance's interface and ends at the top component's own
    // interface host. The interface debug is left without a connection.
    auto link = QSharedPointer<Interconnection>(new Interconnection("timer_0_slave_if_to_host",
        QSharedPointer<ActiveInterface>::create("timer_0", "slave_if")));
    link->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("host"));
    design->getInterconnections()->append(link);
    // One port and a value are enough for a tie: the port enable of timer_0 is referenced and no
    // second end is given.
    auto tie = QSharedPointer<AdHocConnection>::create("timer_0_enable_tie");
    tie->setTiedValue("1");
    tie->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("enable", "timer_0"));
    design->getAdHocConnections()->append(tie);

    QSharedPointer<GenericEditProvider> provider(new GenericEditProvider(50));
    HWDesignDiagram diagram(&library, provider);
    diagram.setDesign(top, design, QSharedPointer<DesignConfiguration>());

    // Starts at the scene's origin, so that a scene point maps to a pixel by doubling alone. The
    // pixel check below relies on this; with another corner the offset would have to be subtracted
    // first.
    const QRectF source(0, 0, 900, 480);
    const QImage image = renderAtDoubleSize(diagram, source);
    // Saved before the draft is checked, so the picture is there to look at when the check fails.
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }

    HWComponentItem* draftItem = nullptr;
    for (ComponentItem* item : diagram.getInstances())
    {
        // The cast after this test is needed because the list hands out the base type.
        if (item->name() == "draft_0")
        {
            draftItem = static_cast<HWComponentItem*>(item);
        }
    }
    if (!draftItem)
    {
        std::fprintf(stderr, "the draft instance is missing\n");
        return 1;
    }
    // A point 6 units above the lower edge of the box, taken from the item so that it follows
    // wherever the layout placed the box.
    const QPointF inside = draftItem->mapToScene(QPointF(0, draftItem->rect().bottom() - 6));
    // Scene units become pixels at twice the size: a point at (600, 380) is read at pixel (1200,
    // 760).
    const QColor drawn = image.pixelColor((inside * 2).toPoint());
    // The comparison is exact, so the sampled point has to lie on plain fill, clear of text and
    // outline. The expected colour is asked of the item and not written down here.
    if (drawn != draftItem->brush().color())
    {
        std::fprintf(stderr, "the draft is drawn %s, not in its fill\n", qPrintable(drawn.name()));
        return 1;
    }
    return 0;
}
