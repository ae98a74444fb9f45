#pragma once

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <library/LibraryHandler.h>

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

// The HW design tab the deletion tests work in: two leaf instances under a top component, joined
// by bus, ad-hoc and temporary connections, and the helpers that name and compare what it shows.
namespace HWDeletionFixture
{
inline const VLNV LEAF = TestLibrary::component("corvena.org:ip:leaf:1.0");
inline const VLNV TOP = TestLibrary::component("corvena.org:ip:top.comp:1.0");

inline QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode,
    const QStringList& ports = {})
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    if (!ports.isEmpty())
    {
        auto abstraction = QSharedPointer<AbstractionType>::create();
        auto portMaps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
        for (const QString& port : ports)
        {
            auto portMap = QSharedPointer<PortMap>::create();
            portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(port));
            portMaps->append(portMap);
        }
        abstraction->setPortMaps(portMaps);
        bus->getAbstractionTypes()->append(abstraction);
    }
    return bus;
}

inline QSharedPointer<Port> port(const QString& name, DirectionTypes::Direction direction, bool adHoc = false)
{
    auto result = QSharedPointer<Port>::create(name, direction);
    result->setAdHocVisible(adHoc);
    return result;
}

// Bus interfaces m (master) and s (slave); port a shown ad hoc, port b not.
inline QSharedPointer<Component> leafComponent()
{
    auto leaf = QSharedPointer<Component>::create(LEAF);
    leaf->setImplementation(CorvenaAttribute::HW);
    leaf->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    leaf->getPorts()->append({port("a", DirectionTypes::IN, true), port("b", DirectionTypes::OUT)});
    return leaf;
}

// Interfaces up (mapped to ext_in and ext_out) and down (mapped to ext_out); ext_in shown ad hoc.
inline QSharedPointer<Component> topComponent()
{
    auto top = QSharedPointer<Component>::create(TOP);
    top->setImplementation(CorvenaAttribute::HW);
    top->getBusInterfaces()->append({busInterface("up", General::MIRROREDSLAVE, {"ext_in", "ext_out"}),
        busInterface("down", General::MIRROREDMASTER, {"ext_out"})});
    top->getPorts()->append({port("ext_in", DirectionTypes::IN, true), port("ext_out", DirectionTypes::OUT)});
    return top;
}

inline QSharedPointer<Interconnection> connection(const QString& name, const QString& first, const QString& second)
{
    const QStringList from = first.split('.');
    auto result = QSharedPointer<Interconnection>::create(name,
        QSharedPointer<ActiveInterface>::create(from.at(0), from.at(1)));
    const QStringList to = second.split('.');
    if (to.size() == 2)
    {
        result->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(to.at(0), to.at(1)));
    }
    else
    {
        result->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(second));
    }
    return result;
}

inline QSharedPointer<AdHocConnection> adHocConnection(const QString& name, const QStringList& internals,
    const QStringList& externals = {})
{
    auto result = QSharedPointer<AdHocConnection>::create(name);
    for (const QString& reference : internals)
    {
        const QStringList parts = reference.split('.');
        result->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(parts.at(1), parts.at(0)));
    }
    for (const QString& reference : externals)
    {
        result->getExternalPortReferences()->append(QSharedPointer<PortReference>::create(reference));
    }
    return result;
}

// Each ad-hoc connection of the design with its ends, in the design's order: "instance.port" for
// an instance's port, "top:port" for one of the top.
inline QStringList adHocEnds(const Design& design)
{
    QStringList connections;
    for (const QSharedPointer<AdHocConnection>& connection : *design.getAdHocConnections())
    {
        QStringList ends;
        for (const QSharedPointer<PortReference>& internal : *connection->getInternalPortReferences())
        {
            ends.append(internal->getComponentRef() + "." + internal->getPortRef());
        }
        for (const QSharedPointer<PortReference>& external : *connection->getExternalPortReferences())
        {
            ends.append("top:" + external->getPortRef());
        }
        connections.append(connection->name() + ": " + ends.join(' '));
    }
    return connections;
}

// leaf_0 and leaf_1 joined by c0 (m to s) and by the ad-hoc wire w0 (a to a); c1 joins leaf_1's m
// to the top interface up; t0 and t1 both end at leaf_0's tmp, a port only the design knows.
inline QSharedPointer<Design> sampleDesign()
{
    auto design = QSharedPointer<Design>::create(TestLibrary::design("corvena.org:ip:top.design:1.0"));
    for (const QString& name : {"leaf_0", "leaf_1"})
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(LEAF)));
    }
    design->getInterconnections()->append({connection("c0", "leaf_0.m", "leaf_1.s"),
        connection("c1", "leaf_1.m", "up"), connection("t0", "leaf_0.tmp", "leaf_1.s"),
        connection("t1", "leaf_0.tmp", "down")});
    design->getAdHocConnections()->append({adHocConnection("w0", {"leaf_0.a", "leaf_1.a"}),
        adHocConnection("w1", {"leaf_1.a"}, {"ext_in"})});
    return design;
}

// The design text's lines in sorted order, without the points of the routes: restored items may
// stand in another order of their lists, and a route the design did not hold yet is written into
// it as its line moves.
inline QStringList sortedLines(const QString& text)
{
    QStringList lines;
    bool inRoute = false;
    for (QString line : text.split('\n'))
    {
        line = line.trimmed();
        if (line.startsWith("<corvena:route "))
        {
            inRoute = !line.endsWith("/>");
            line.remove(QRegularExpression("/?>$"));
        }
        else if (line == "</corvena:route>")
        {
            inRoute = false;
            continue;
        }
        else if (inRoute)
        {
            continue;
        }
        lines.append(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

inline QStringList sortedNames(const QList<QString>& names)
{
    QStringList result = names;
    std::sort(result.begin(), result.end());
    return result;
}

// The HW design tab on the sample design, its library holding the leaf component.
struct DeletionTab
{
    DeletionTab()
    {
        ScriptedUserDialogs::current().reset();
        library.add(leafComponent());
        design = sampleDesign();
        diagram()->setDesign(top, design, QSharedPointer<DesignConfiguration>());
    }

    HWDesignDiagram* diagram() const
    {
        return static_cast<HWDesignDiagram*>(tab.getDiagram());
    }

    template <typename T>
    T* item(const QString& name) const
    {
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() != T::TYPE)
            {
                continue;
            }
            auto* typed = static_cast<T*>(candidate);
            if (nameOf(typed) == name)
            {
                return typed;
            }
        }
        return nullptr;
    }

    static QString nameOf(GraphicsConnection* connection) { return connection->name(); }
    static QString nameOf(ConnectionEndpoint* endpoint)
    {
        return endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() + "." + endpoint->name()
                                        : endpoint->name();
    }
    static QString nameOf(ComponentItem* instance) { return instance->name(); }
    static QString nameOf(GraphicsColumn* column) { return column->name(); }

    QGraphicsItem* named(const QString& spec) const
    {
        const QString kind = spec.section(':', 0, 0);
        const QString name = spec.section(':', 1);
        if (kind == "instance") return item<HWComponentItem>(name);
        if (kind == "connection") return item<HWConnection>(name);
        if (kind == "port") return item<BusPortItem>(name);
        if (kind == "interface") return item<BusInterfaceItem>(name);
        if (kind == "adhoc") return item<AdHocConnectionItem>(name);
        if (kind == "adhocport") return item<AdHocPortItem>(name);
        if (kind == "toport") return item<AdHocInterfaceItem>(name);
        if (kind == "column") return diagram()->getLayout()->getColumns().value(name.toInt());
        return nullptr;
    }

    // The names of the scene's items of the kinds the deletions touch, sorted.
    QStringList sceneContent() const
    {
        QStringList names;
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() == HWComponentItem::TYPE)
                names.append("instance:" + nameOf(static_cast<HWComponentItem*>(candidate)));
            else if (candidate->type() == HWConnection::TYPE || candidate->type() == AdHocConnectionItem::TYPE)
                names.append("connection:" + nameOf(static_cast<GraphicsConnection*>(candidate)));
            else if (candidate->type() == BusPortItem::TYPE || candidate->type() == BusInterfaceItem::TYPE ||
                (candidate->isVisible() &&
                    (candidate->type() == AdHocPortItem::TYPE || candidate->type() == AdHocInterfaceItem::TYPE)))
                names.append("endpoint:" + nameOf(static_cast<ConnectionEndpoint*>(candidate)));
            else if (candidate->type() == HWColumn::TYPE)
                names.append("column:" + nameOf(static_cast<GraphicsColumn*>(candidate)));
        }
        return sortedNames(names);
    }

    // Shown large enough for the whole diagram, so that the mouse reaches every item.
    bool show()
    {
        tab.resize(1600, 1000);
        tab.show();
        return QTest::qWaitForWindowExposed(&tab);
    }

    // Click at the start, move, click at the end, as the user draws in connect mode.
    void draw(ConnectionEndpoint* from, ConnectionEndpoint* to)
    {
        tab.setMode(MODE_CONNECT);
        SceneMouse mouse(*tab.getView());
        mouse.press(from->scenePos());
        mouse.release(from->scenePos());
        mouse.hover((from->scenePos() + to->scenePos()) / 2);
        mouse.press(to->scenePos());
        mouse.release(to->scenePos());
        tab.setMode(MODE_SELECT);
    }

    template <typename T>
    QList<T*> all() const
    {
        QList<T*> found;
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() == T::TYPE && candidate->isVisible())
            {
                found.append(static_cast<T*>(candidate));
            }
        }
        // The scene lists its items by stacking order, which the drags change.
        std::sort(found.begin(), found.end(), [](T* a, T* b) { return nameOf(a) < nameOf(b); });
        return found;
    }

    // The visible items of two types, as items of their common base.
    template <typename Base, typename First, typename Second>
    QList<Base*> allOf() const
    {
        QList<Base*> found;
        for (First* item : all<First>())
        {
            found.append(item);
        }
        for (Second* item : all<Second>())
        {
            found.append(item);
        }
        return found;
    }

    // Without the diagram's own selection handling, which would keep one type of the items only.
    void select(const QStringList& specs)
    {
        const QSignalBlocker blocker(diagram());
        diagram()->clearSelection();
        for (const QString& spec : specs)
        {
            QGraphicsItem* selected = named(spec);
            QVERIFY2(selected, qPrintable(spec));
            selected->setSelected(true);
        }
    }

    TestLibrary library;
    QSharedPointer<Component> top = topComponent();
    QSharedPointer<Design> design;
    HWDesignWidget tab {library.handler(), nullptr};
};
}
