/*
 * Builds the components, component instances and designs that the design configuration tests
 * validate against, from plain names alone. The identifiers of components and designs go through
 * one function with a fixed vendor, library and version, so an instance refers to a component
 * simply by using the same name. Nothing is registered anywhere: the helpers return new objects,
 * and the caller has to place them in a library if they are to be found by identifier.
 */
#pragma once

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/MonitorInterface.h>
#include <docmodel/designconfiguration/SystemView.h>

#include "support/FakeLibrary.h"
#include "support/TestExpressionParser.h"

#include <QStringList>

// Components, instances and designs for the validators of design configurations.
namespace ConfigurationFixture
{
// Type and name are what tells two identifiers apart here, so components that must differ need
// different names.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "corvena.org", "test", name, "1.0");
}

inline QSharedPointer<ExpressionParser> parser()
{
    return QSharedPointer<ExpressionParser>(new TestExpressionParser());
}

// Views, bus interfaces and system views carry nothing but the names given, in the order of the
// lists.
inline QSharedPointer<Component> component(const QString& name, const QStringList& views,
    const QStringList& busInterfaces = {}, const QStringList& systemViews = {})
{
    QSharedPointer<Component> result(new Component(vlnv(VLNV::COMPONENT, name)));
    for (const QString& view : views)
    {
        result->getViews()->append(QSharedPointer<View>(new View(view)));
    }
    for (const QString& busInterface : busInterfaces)
    {
        QSharedPointer<BusInterface> bus(new BusInterface());
        bus->setName(busInterface);
        result->getBusInterfaces()->append(bus);
    }
    // System views live in a group among the vendor extensions. With an empty list no group is
    // added, so the component has no vendor extensions from here.
    if (!systemViews.isEmpty())
    {
        QSharedPointer<CorvenaGroup> group(new CorvenaGroup("corvena:systemViews"));
        for (const QString& systemView : systemViews)
        {
            group->addToGroup(QSharedPointer<VendorExtension>(new SystemView(systemView)));
        }
        result->getVendorExtensions()->append(group);
    }
    return result;
}

// An empty component name gives an instance without a component reference.
inline QSharedPointer<ComponentInstance> instance(const QString& name, const QString& componentName)
{
    // Stays null for an empty component name, and the instance is then created with that null
    // reference.
    QSharedPointer<ConfigurableVLNVReference> reference;
    if (!componentName.isEmpty())
    {
        reference.reset(new ConfigurableVLNVReference(vlnv(VLNV::COMPONENT, componentName)));
    }
    return QSharedPointer<ComponentInstance>(new ComponentInstance(name, reference));
}

inline QSharedPointer<Design> design(const QString& name, const QList<QSharedPointer<ComponentInstance>>& instances,
    const QStringList& interconnections = {}, const QStringList& monitors = {})
{
    QSharedPointer<Design> result(new Design(vlnv(VLNV::DESIGN, name)));
    result->getComponentInstances()->append(instances);
    for (const QString& interconnection : interconnections)
    {
        // The start interface exists but is default constructed, without references. Such a
        // connection serves to be looked up by name and not to be validated itself.
        result->getInterconnections()->append(QSharedPointer<Interconnection>(
            new Interconnection(interconnection, QSharedPointer<ActiveInterface>(new ActiveInterface()))));
    }
    for (const QString& monitor : monitors)
    {
        result->getMonitorInterconnecions()->append(QSharedPointer<MonitorInterconnection>(
            new MonitorInterconnection(monitor, QSharedPointer<MonitorInterface>(new MonitorInterface()))));
    }
    return result;
}
}
