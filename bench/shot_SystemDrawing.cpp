// A SW design tab for CI's screenshot step after the user drew in it: a COM and an API connection
// dragged between ports and top-level interfaces, and a port added to a draft instance in draft
// mode. The program checks what the drawing made before it takes the picture.
#include "ShotSettle.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/ApiGraphicsConnection.h>
#include <designeditors/systemdesign/ComGraphicsConnection.h>
#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemComponentItem.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>

#include <common/DrawMode.h>
#include <designeditors/framework/DesignDiagram.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using namespace SystemDesignFixtures;

namespace
{
// The top component "stack" (draft) whose view "software" opens a design of the packaged "drv"
// and the draft instance "sketch".
void addStack(TestLibrary& library)
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "stack.swdesign"));
    // The columns are 260, 260 and 160 wide, so the middles of the first two lie at 130 and 260 +
    // 130 = 390, the x positions of the two instances below.
    addColumn(*design, "Drivers", ColumnTypes::COMPONENTS, 0, 260);
    addColumn(*design, "Drafts", ColumnTypes::COMPONENTS, 1, 260);
    addColumn(*design, "Interfaces", ColumnTypes::IO, 2, 160);
    addSW(*design, "drv", "driver", QString(), QPointF(130, 100));
    // The draft instance has no component reference. It is the box that main() clicks in draft
    // mode to get a new port.
    addSW(*design, "sketch", QString(), QString(), QPointF(390, 100))->setDraft(true);
    library.add(design, "stack");
    // The view leads to the design through a chain: view "software", instantiation "software_cfg",
    // this configuration, then the design. If one link is misspelled, the design cannot be found
    // from the view.
    auto configuration = QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, "stack.swdesigncfg"));
    configuration->setDesignRef(design->getVlnv());
    library.add(configuration, "stack");

    auto top = topComponent("stack");
    VLNV topVLNV = top->getVlnv();
    // The version has to be changed before the component is added to the library, and main() must
    // ask for the same "draft" version when it opens the design.
    topVLNV.setVersion(QStringLiteral("draft"));
    top->setVlnv(topVLNV);
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("software"));
    view->setDesignConfigurationInstantiationRef(QStringLiteral("software_cfg"));
    top->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("software_cfg"));
    instantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(configuration->getVlnv()));
    top->getDesignConfigurationInstantiations()->append(instantiation);
    library.add(top, "stack");
}

// Finds a port or top-level interface by its name and that of the item owning it. An empty owner
// stands for a top-level interface, which has no owner item. Returns the first match, or null when
// there is none.
ConnectionEndpoint* endpointNamed(DesignDiagram* diagram, const QString& owner, const QString& name)
{
    // The scene's list includes child items, so ports are found without walking through their
    // boxes.
    for (QGraphicsItem* item : diagram->items())
    {
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        if (endpoint && (item->type() == SWPortItem::TYPE || item->type() == SWInterfaceItem::TYPE) &&
            endpoint->name() == name && (endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() : QString()) == owner)
        {
            return endpoint;
        }
    }
    return nullptr;
}

// Press on the start, move to the end and press there, as the connect tool is used.
void draw(SceneMouse& mouse, ConnectionEndpoint* from, ConnectionEndpoint* to)
{
    mouse.press(from->scenePos());
    mouse.release(from->scenePos());
    // The button is already up again here, so this is a plain move and not a drag with the button
    // held.
    mouse.hover(to->scenePos());
    mouse.press(to->scenePos());
    mouse.release(to->scenePos());
    settle(50);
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
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    addStack(library);
    library.handler()->rescanLibrary();

    SystemDesignWidget tab(true, library.handler(), nullptr);
    tab.resize(900, 600);
    tab.show();
    VLNV stack = vlnv(VLNV::COMPONENT, "stack");
    stack.setVersion(QStringLiteral("draft"));
    if (!tab.setDesign(stack, QStringLiteral("software")))
    {
        std::fprintf(stderr, "the design did not load\n");
        return 1;
    }
    settle(300);
    tab.getView()->ensureVisible(0, 0, 10, 10);
    settle(100);

    DesignDiagram* diagram = tab.getDiagram();
    ConnectionEndpoint* tx = endpointNamed(diagram, "drv", "tx");
    ConnectionEndpoint* uart = endpointNamed(diagram, "drv", "uart");
    ConnectionEndpoint* c = endpointNamed(diagram, QString(), "c");
    ConnectionEndpoint* a = endpointNamed(diagram, QString(), "a");
    // draw() dereferences both of its ends, so a missing one has to stop the run here.
    if (!tx || !uart || !c || !a)
    {
        std::fprintf(stderr, "the ports and top-level interfaces were not drawn\n");
        return 1;
    }
    SceneMouse mouse(*tab.getView());
    // The mode is set before the first press, because it decides what a click on the diagram does.
    tab.setMode(MODE_CONNECT);
    // Each pair joins two ends of the same kind, COM here and API in the next line, which is why
    // one connection of each is expected below.
    draw(mouse, tx, c);
    draw(mouse, uart, a);

    tab.setMode(MODE_DRAFT);
    SystemComponentItem* sketch = nullptr;
    for (QGraphicsItem* item : diagram->items())
    {
        auto* box = dynamic_cast<SystemComponentItem*>(item);
        sketch = box && box->name() == QLatin1String("sketch") ? box : sketch;
    }
    // Ports are counted before and after the click and only the difference is checked, so ports
    // that the instance had from loading do not matter.
    int portsBefore = 0;
    // Without the box both counts run over an empty list and give 0. The check then compares 0
    // with 0 + 1 and fails, so a missing "sketch" needs no test of its own.
    for (QGraphicsItem* child : sketch ? sketch->childItems() : QList<QGraphicsItem*>())
    {
        portsBefore += child->type() == SWPortItem::TYPE ? 1 : 0;
    }
    if (sketch)
    {
        // The box's rectangle is in its own coordinates, while the mouse helper is given scene
        // positions as in draw().
        const QPointF point = sketch->mapToScene(sketch->rect().center());
        mouse.press(point);
        mouse.release(point);
    }
    tab.setMode(MODE_SELECT);
    settle(200);

    int api = 0;
    int com = 0;
    for (QGraphicsItem* item : diagram->items())
    {
        api += item->type() == ApiGraphicsConnection::TYPE ? 1 : 0;
        com += item->type() == ComGraphicsConnection::TYPE ? 1 : 0;
    }
    int portsAfter = 0;
    for (QGraphicsItem* child : sketch ? sketch->childItems() : QList<QGraphicsItem*>())
    {
        portsAfter += child->type() == SWPortItem::TYPE ? 1 : 0;
    }
    // The scene and the design are both asked, so a connection that is drawn but not recorded in
    // the design fails as well.
    if (api != 1 || com != 1 || portsAfter != portsBefore + 1 || diagram->getDesign()->getApiConnections().size() != 1 ||
        diagram->getDesign()->getComConnections().size() != 1)
    {
        // The numbers come from the scene only. A message that reports 1, 1 and 1 means that the
        // design's own connection lists were the ones that differed.
        std::fprintf(stderr, "expected one API and one COM connection and a new draft port, found %d, %d and %d\n", api,
            com, portsAfter - portsBefore);
        return 1;
    }

    const QImage picture = tab.grab().toImage();
    if (!picture.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
