/*
 * Builds a small hardware design twice over, as a document model and as diagram items, and keeps
 * the two in step. The constructor places three instances and one top-level interface; no
 * connections exist until a test asks for them. Each helper records its element in the shared
 * design and puts the matching item into the diagram, so a test can act on the picture and check
 * the model. The connection helpers work on endpoints of items already placed, and write the names
 * of those endpoints into the design.
 */
#pragma once

#include "HWFixtures.h"

#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

// Instances u1 (master a, ad-hoc clk), u2 (slaves b and c) and u3 (slave d) of a design, and the
// design's own master interface top, in one diagram.
struct HWDesignScene
{
    HWDesignScene()
    {
        design->setVlnv(VLNV(VLNV::DESIGN, "corvena.org", "ip", "dut.design", "1.0"));
        // The masters' instance stands at x 100 and the slaves' instances at x 500, so lines run
        // left to right across a gap; u3 is 300 below u2, level with the top interface.
        u1 = instance("u1", {{"a", General::MASTER}}, QPointF(100, 100), {"clk", "rst"});
        u2 = instance("u2", {{"b", General::SLAVE}, {"c", General::SLAVE}}, QPointF(500, 100));
        u3 = instance("u3", {{"d", General::SLAVE}}, QPointF(500, 400));

        topComponent->getBusInterfaces()->append(HWFixtures::bus("top", General::MASTER));
        auto graphics = QSharedPointer<InterfaceGraphicsData>::create("top", QPointF(100, 400), QVector2D(1, 0));
        // first() reads back the interface appended above, so the list must be filled before the
        // item is built.
        top = new BusInterfaceItem(topComponent, topComponent->getBusInterfaces()->first(), graphics);
        diagram.addItem(top);
        top->setPos(100, 400);
    }

    HWComponentItem* instance(const QString& name, const QList<QPair<QString, General::InterfaceMode>>& interfaces,
        const QPointF& position, const QStringList& adHocPorts = {})
    {
        QSharedPointer<Component> model = HWFixtures::component();
        for (const QString& port : adHocPorts)
        {
            model->getPorts()->append(QSharedPointer<Port>::create(port));
            // Marks the port appended just before, which last() returns; the two lines must stay
            // together.
            model->getPorts()->last()->setAdHocVisible(true);
        }
        for (const auto& entry : interfaces)
        {
            model->getBusInterfaces()->append(HWFixtures::bus(entry.first, entry.second));
        }
        auto componentInstance = QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(model->getVlnv()));
        design->getComponentInstances()->append(componentInstance);
        auto* item = new HWComponentItem(nullptr, componentInstance, model);
        diagram.addItem(item);
        item->setPos(position);
        return item;
    }

    // The start must belong to an instance, since its owner is read without a null check; a
    // top-level interface can only be the second end. From u1's a to top, the interconnection gets
    // the active interface u1.a and the hierarchical interface top; from u1's a to u2's b, it gets
    // two active interfaces.
    HWConnection* busConnection(ConnectionEndpoint* from, ConnectionEndpoint* to, const QString& name)
    {
        auto interconnection = QSharedPointer<Interconnection>(new Interconnection(name,
            QSharedPointer<ActiveInterface>::create(from->getOwnerItem()->name(), from->name())));
        if (to->isHierarchical())
        {
            interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(to->name()));
        }
        else
        {
            interconnection->getActiveInterfaces()->append(
                QSharedPointer<ActiveInterface>::create(to->getOwnerItem()->name(), to->name()));
        }
        auto route = QSharedPointer<ConnectionRoute>::create(name);
        design->getInterconnections()->append(interconnection);
        // The design and the item receive the same route object, named like the connection.
        design->addRoute(route);
        auto* connection = new HWConnection(from, to, interconnection, route, &diagram);
        diagram.addItem(connection);
        return connection;
    }

    // Both ends must have an owner instance, as both become internal references. PortReference
    // takes the port before the instance, the reverse of ActiveInterface.
    AdHocConnectionItem* adHocConnection(HWConnectionEndpoint* from, HWConnectionEndpoint* to, const QString& name)
    {
        auto record = QSharedPointer<AdHocConnection>::create(name);
        record->getInternalPortReferences()->append(
            QSharedPointer<PortReference>::create(from->name(), from->getOwnerItem()->name()));
        record->getInternalPortReferences()->append(
            QSharedPointer<PortReference>::create(to->name(), to->getOwnerItem()->name()));
        auto route = QSharedPointer<ConnectionRoute>::create(name);
        design->getAdHocConnections()->append(record);
        design->addRoute(route);
        auto* connection = new AdHocConnectionItem(from, to, record, route, &diagram);
        diagram.addItem(connection);
        return connection;
    }

    // Members are destroyed in reverse order, so the diagram goes before the design and the top
    // component declared above it.
    QSharedPointer<Design> design = QSharedPointer<Design>::create();
    QSharedPointer<Component> topComponent = HWFixtures::component();
    TestDiagram diagram;
    HWComponentItem* u1;
    HWComponentItem* u2;
    HWComponentItem* u3;
    BusInterfaceItem* top;
};
