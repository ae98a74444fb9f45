/*
 * Builds small designs in memory and turns connection ends back into short texts. addComponents
 * puts the components to instantiate into a test library, and the other add functions append
 * instances, connections and columns to a design. These refer to components and instances by name
 * alone, and nothing here checks that a name exists. The vlnv function keeps the names consistent,
 * since library and design both get their identifiers from it.
 */
#pragma once

#include "SystemFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <functional>

// Designs of the SW and system design tests, built in code on the components of a test library.
namespace SystemDesignFixtures
{
using DesignBuilder = std::function<void(Design&)>;

// Vendor, library and version are fixed, so a type and a name are enough to refer to a document.
// This is how addSW with "driver" meets the component that addComponents stored.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "corvena.org", "sys", name, "1.0");
}

// "driver" (SW, API provider "uart" and COM out "tx"), "core" (a HW CPU with API requester
// "bsp") and the top components "stack" (SW, API "a", COM "c") and "board" (system).
inline void addComponents(TestLibrary& library)
{
    using namespace SystemFixtures;
    auto driver = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "driver"));
    driver->setImplementation(CorvenaAttribute::SW);
    driver->setApiInterfaces({api("uart", DEPENDENCY_PROVIDER)});
    driver->setComInterfaces({com("tx", DirectionTypes::OUT)});
    library.add(driver, "driver");

    auto core = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "core"));
    core->setImplementation(CorvenaAttribute::HW);
    core->getCpus()->append(QSharedPointer<Cpu>::create(QStringLiteral("cpu0")));
    core->setApiInterfaces({api("bsp", DEPENDENCY_REQUESTER)});
    library.add(core, "core");
}

// Makes a new component on each call and adds it to no library. Any name other than "stack" gives
// a system component without interfaces.
inline QSharedPointer<Component> topComponent(const QString& name)
{
    using namespace SystemFixtures;
    auto top = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, name));
    if (name == QLatin1String("stack"))
    {
        top->setImplementation(CorvenaAttribute::SW);
        top->setApiInterfaces({api("a", DEPENDENCY_PROVIDER)});
        top->setComInterfaces({com("c", DirectionTypes::OUT)});
    }
    else
    {
        top->setImplementation(CorvenaAttribute::SYSTEM);
    }
    return top;
}

// An empty component name gives the instance an invalid VLNV, so it refers to no component. The
// mapping is the UUID of a HW instance, in the form that addHW writes.
inline QSharedPointer<SWInstance> addSW(Design& design, const QString& name, const QString& component,
    const QString& mapping = QString(), QPointF at = QPointF())
{
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(name);
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(
        component.isEmpty() ? VLNV() : vlnv(VLNV::COMPONENT, component)));
    instance->setMapping(mapping);
    instance->setPosition(at);
    // This is a local copy of the list, so it has to be set back for the design to get the new
    // instance.
    QList<QSharedPointer<SWInstance>> instances = design.getSWInstances();
    instances.append(instance);
    design.setSWInstances(instances);
    return instance;
}

inline QSharedPointer<ComponentInstance> addHW(Design& design, const QString& name, const QString& component,
    QPointF at = QPointF())
{
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, component)));
    // The UUID follows from the name so that a builder can write it down in advance: "cpu0" gets
    // "{uuid-cpu0}", which addSW takes as mapping.
    instance->setUuid(QStringLiteral("{uuid-") + name + QLatin1Char('}'));
    instance->setPosition(at);
    // Here the getter gives a pointer to the list, so appending is enough.
    design.getComponentInstances()->append(instance);
    return instance;
}

// An end of a connection: "instance.interface", or "interface" of the top component.
inline QSharedPointer<HierInterface> end(const QString& text)
{
    // "drv.uart" becomes an ActiveInterface of instance "drv" and interface "uart"; "a" has no dot
    // and becomes a plain HierInterface.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
    {
        return QSharedPointer<HierInterface>::create(text);
    }
    return QSharedPointer<ActiveInterface>::create(text.left(dot), text.mid(dot + 1));
}

// A connection end as the tests write it: "instance.interface", "interface" of the top component,
// "~" before the endpoint an off-page connector stands for, "none" for no end.
inline QString endText(ConnectionEndpoint* end)
{
    if (!end)
    {
        return QStringLiteral("none");
    }
    if (end->type() == QGraphicsItem::UserType + 9)
    {
        // The text comes from the parent item, so a connector under drv.uart reads "~drv.uart". A
        // parent that is missing or no endpoint makes the cast null and gives "~none".
        return QLatin1Char('~') + endText(dynamic_cast<ConnectionEndpoint*>(end->parentItem()));
    }
    // An endpoint without an owner item is written by its name alone, the form that end() reads as
    // an interface of the top component.
    return end->getOwnerItem() ? end->getOwnerItem()->name() + QLatin1Char('.') + end->name() : end->name();
}

// Stores the ends by name without looking them up, so a builder may add connections before the
// instances they join.
inline QSharedPointer<ApiInterconnection> addApi(Design& design, const QString& name, const QString& from,
    const QString& to)
{
    auto connection = QSharedPointer<ApiInterconnection>::create(name, QString(), QString(), end(from), end(to));
    QList<QSharedPointer<ApiInterconnection>> connections = design.getApiConnections();
    connections.append(connection);
    design.setApiConnections(connections);
    return connection;
}

// Works as addApi does, on the design's separate list of COM connections.
inline QSharedPointer<ComInterconnection> addCom(Design& design, const QString& name, const QString& from,
    const QString& to)
{
    auto connection = QSharedPointer<ComInterconnection>::create(name, QString(), QString(), end(from), end(to));
    QList<QSharedPointer<ComInterconnection>> connections = design.getComConnections();
    connections.append(connection);
    design.setComConnections(connections);
    return connection;
}

// The position comes from the caller and is not derived from the columns already there; nothing
// here keeps two columns from sharing one.
inline void addColumn(Design& design, const QString& name, ColumnTypes::ColumnContentType type, unsigned int position,
    unsigned int width = 200)
{
    auto column = QSharedPointer<ColumnDesc>::create(name, type, 0, width);
    column->setPosition(position);
    design.addColumn(column);
}
}

// Stands outside the namespace, as the macro requires, and lets a builder be a column of a test's
// data table.
Q_DECLARE_METATYPE(SystemDesignFixtures::DesignBuilder)
