/*
 * Builds an ad hoc wiring scene in which the design model and the diagram items are filled side by
 * side. The constructor loads an empty design, places two instances and the top component's ports,
 * and then hands the top component to the diagram as its ad hoc data. Tests fetch ports with
 * port() or topPorts and join them with connect(), which writes to both design and diagram,
 * whereas tieOff() writes to the design alone. The diagram shares the counting provider, so
 * commands it records there show up in the provider's count.
 */
#pragma once

#include "designeditors/diagramkit/TestDiagram.h"

#include <common/GenericEditProvider.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

// Counts the commands it is given.
class CountingEditProvider : public GenericEditProvider
{
public:
    CountingEditProvider() : GenericEditProvider(50) {}

    void addCommand(QSharedPointer<QUndoCommand> command) override
    {
        // Counts first, then forwards, so the command still enters the real undo history.
        ++added;
        GenericEditProvider::addCommand(command);
    }

    int added = 0;
};

// A HW design of instances u1 and u2 of one component and the top component, each with the ports
// in_p, out_p, io_p and ph_p of those directions shown as ad hoc ports, in a diagram.
struct AdHocScene
{
    // The members' initialisers have run by the time the body starts, so instance() can rely on
    // component, design and diagram.
    explicit AdHocScene(QSharedPointer<Component> instanceComponent = ports("block")) :
        component(instanceComponent)
    {
        // The design has no instances yet, so loading builds no test boxes; instance() adds the
        // HWComponentItems afterwards.
        diagram->setDesign(topComponent, design, QSharedPointer<DesignConfiguration>());
        u1 = instance("u1");
        u2 = instance("u2");
        auto group = QSharedPointer<CorvenaPlaceholder>::create(QStringLiteral("corvena:adHocVisibilities"));
        qreal y = 60;
        for (const QSharedPointer<Port>& port : *topComponent->getPorts())
        {
            auto* item = new AdHocInterfaceItem(topComponent, port, group);
            diagram->addItem(item);
            // Advances y before using it: the four ports land at y = 100, 140, 180 and 220.
            item->setPos(40, y += 40);
            topPorts.insert(port->name(), item);
        }
        diagram->setAdHocData(topComponent);
    }

    // Static because it serves as the constructor's default argument, where no object exists yet.
    // Each call makes a fresh component, so the top component and the instances' component share
    // no ports.
    static QSharedPointer<Component> ports(const QString& name)
    {
        auto component =
            QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
        for (const auto& entry : QList<QPair<QString, DirectionTypes::Direction>> {{"in_p", DirectionTypes::IN},
                 {"out_p", DirectionTypes::OUT}, {"io_p", DirectionTypes::INOUT}, {"ph_p", DirectionTypes::PHANTOM}})
        {
            auto port = QSharedPointer<Port>::create(entry.first, entry.second);
            port->setAdHocVisible(true);
            component->getPorts()->append(port);
        }
        return component;
    }

    HWComponentItem* instance(const QString& name)
    {
        auto componentInstance = QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
        design->getComponentInstances()->append(componentInstance);
        auto* item = new HWComponentItem(nullptr, componentInstance, component);
        diagram->addItem(item);
        // Any name but "u1" goes to (600, 100), so a third instance would cover u2 until moved.
        item->setPos(name == "u1" ? 300 : 600, 100);
        return item;
    }

    AdHocItem* port(HWComponentItem* owner, const QString& name) const
    {
        // Null when the endpoint found is no AdHocItem or there is none.
        return qobject_cast<AdHocItem*>(owner->getAdHocPort(name));
    }

    AdHocConnectionItem* connect(AdHocItem* from, AdHocItem* to)
    {
        // Joining out_p of u1 to in_p of u2 names the record "out_p_in_p" and gives it two
        // internal references, out_p at u1 and in_p at u2, in that order.
        auto record = QSharedPointer<AdHocConnection>::create(from->name() + "_" + to->name());
        for (AdHocItem* end : {from, to})
        {
            auto* owner = qobject_cast<HWComponentItem*>(end->getOwnerItem());
            record->getInternalPortReferences()->append(
                QSharedPointer<PortReference>::create(end->name(), owner ? owner->name() : QString()));
        }
        design->getAdHocConnections()->append(record);
        // The route takes the record's name, which ties the two together in the design.
        auto route = QSharedPointer<ConnectionRoute>::create(record->name());
        design->addRoute(route);
        auto* connection = new AdHocConnectionItem(from, to, record, route, diagram.data());
        diagram->addItem(connection);
        return connection;
    }

    // A tie-off connection of the design; an empty instance name refers to the top component.
    QSharedPointer<AdHocConnection> tieOff(const QString& instanceName, const QString& portName, const QString& value)
    {
        // Tying in_p of u1 gives the name "u1_in_p_to_tiedValue". No diagram item is made for it.
        auto connection = QSharedPointer<AdHocConnection>::create(instanceName + "_" + portName + "_to_tiedValue");
        connection->setTiedValue(value);
        auto reference = QSharedPointer<PortReference>::create(portName, instanceName);
        (instanceName.isEmpty() ? connection->getExternalPortReferences()
                                : connection->getInternalPortReferences())->append(reference);
        design->getAdHocConnections()->append(connection);
        return connection;
    }

    // Declared ahead of diagram on purpose: members are initialised in declaration order, and the
    // diagram's initialiser passes this provider on.
    QSharedPointer<CountingEditProvider> provider {new CountingEditProvider()};
    QSharedPointer<Design> design = QSharedPointer<Design>::create();
    QSharedPointer<Component> topComponent = ports("top");
    QSharedPointer<Component> component;
    // Destroyed before the models above it, and it takes the items added to it along; u1, u2 and
    // the entries of topPorts are plain pointers that must not be deleted separately.
    QScopedPointer<TestDiagram> diagram {new TestDiagram(nullptr, provider, nullptr)};
    HWComponentItem* u1;
    HWComponentItem* u2;
    QMap<QString, AdHocInterfaceItem*> topPorts;
};
