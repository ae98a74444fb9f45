#pragma once

#include "HWDeletionFixture.h"

#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QtTest>

// A processor and two timers on one bus, as the example library's soc has them once a second
// timer is added: the processor and the first timer stacked in one column, the second timer in a
// column of its own beyond an empty bus column, and the second timer's bus line on a track of its
// own, right of the second timer. The clock reaches each box by a line of its own name, so that
// each line has a route record of its own. The tab opens the design through the library and saves
// into it.
namespace SocFixture
{
inline const VLNV CPU = TestLibrary::component("corvena.org:ip:cpu:1.0");
inline const VLNV TIMER = TestLibrary::component("corvena.org:ip:timer:1.0");
inline const VLNV SOC = TestLibrary::component("corvena.org:ip:soc:1.0");
inline const VLNV SOC_DESIGN = TestLibrary::design("corvena.org:ip:soc.design:1.0");

// The track the second timer's bus line was dragged to, away from the tracks the router picks.
inline const QList<QPointF> OWN_TRACK {QPointF(500, 220), QPointF(1060, 220), QPointF(1060, 100), QPointF(1020, 100)};

inline QSharedPointer<Component> leaf(const VLNV& vlnv, QSharedPointer<BusInterface> bus,
    DirectionTypes::Direction irq)
{
    auto component = QSharedPointer<Component>::create(vlnv);
    component->setImplementation(CorvenaAttribute::HW);
    component->getBusInterfaces()->append(bus);
    component->getPorts()->append({HWDeletionFixture::port("clk", DirectionTypes::IN, true),
        HWDeletionFixture::port("irq", irq, true)});
    return component;
}

inline QSharedPointer<Component> soc()
{
    auto component = QSharedPointer<Component>::create(SOC);
    component->setImplementation(CorvenaAttribute::HW);
    component->getPorts()->append(HWDeletionFixture::port("clk", DirectionTypes::IN, true));
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(SOC_DESIGN));
    component->getDesignInstantiations()->append(instantiation);
    return component;
}

inline QSharedPointer<ComponentInstance> instance(const QString& name, const VLNV& vlnv, const QPointF& position)
{
    auto result = QSharedPointer<ComponentInstance>::create(name, QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
    result->setPosition(position);
    return result;
}

inline QSharedPointer<Design> design()
{
    using HWDeletionFixture::adHocConnection;
    using HWDeletionFixture::connection;
    auto result = QSharedPointer<Design>::create(SOC_DESIGN);
    const QList<QPair<QString, ColumnTypes::ColumnContentType>> columns {{"IO", ColumnTypes::IO},
        {"Processors", ColumnTypes::COMPONENTS}, {"Buses", ColumnTypes::BUSES},
        {"Peripherals", ColumnTypes::COMPONENTS}, {"IO", ColumnTypes::IO}};
    for (int i = 0; i < columns.size(); ++i)
    {
        auto column = QSharedPointer<ColumnDesc>::create(columns.at(i).first, columns.at(i).second, 0, 259);
        column->setPosition(unsigned(i * 260));
        result->addColumn(column);
    }
    result->getComponentInstances()->append({instance("cpu_0", CPU, QPointF(390, 180)),
        instance("timer_0", TIMER, QPointF(390, 60)), instance("timer_1", TIMER, QPointF(910, 60))});
    result->getInterconnections()->append({connection("cpu_0_bus_to_timer_0_ctrl", "cpu_0.bus", "timer_0.ctrl"),
        connection("cpu_0_bus_to_timer_1_ctrl", "cpu_0.bus", "timer_1.ctrl")});
    result->getAdHocConnections()->append({adHocConnection("timer_0_irq_to_cpu_0_irq", {"timer_0.irq", "cpu_0.irq"}),
        adHocConnection("cpu_0_clk", {"cpu_0.clk"}, {"clk"}), adHocConnection("timer_0_clk", {"timer_0.clk"}, {"clk"})});
    auto ownTrack = QSharedPointer<ConnectionRoute>::create(QStringLiteral("cpu_0_bus_to_timer_1_ctrl"));
    ownTrack->setRoute(OWN_TRACK);
    result->addRoute(ownTrack);
    return result;
}

// The processor, the timer, the soc and its design, or another design of the soc, written into the
// library.
inline bool addTo(TestLibrary& library, QSharedPointer<Design> socDesign = design())
{
    return library.add(leaf(CPU, HWDeletionFixture::busInterface("bus", General::MASTER), DirectionTypes::IN)) &&
        library.add(leaf(TIMER, HWDeletionFixture::busInterface("ctrl", General::SLAVE), DirectionTypes::OUT)) &&
        library.add(soc()) && library.add(socDesign);
}

// Every line of the scene with its ends and its route, one line of text each, sorted.
inline QStringList lines(const QGraphicsScene& scene)
{
    QStringList result;
    for (QGraphicsItem* item : scene.items())
    {
        if (auto* line = dynamic_cast<GraphicsConnection*>(item))
        {
            QStringList points;
            for (const QPointF& point : line->route())
            {
                points.append(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
            }
            result.append(line->name() + " " + HWDeletionFixture::DeletionTab::nameOf(line->endpoint1()) + " " +
                HWDeletionFixture::DeletionTab::nameOf(line->endpoint2()) + ": " + points.join(' '));
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The HW design tab on the soc's structural view, shown large enough for the whole diagram.
struct SocTab
{
    SocTab()
    {
        ScriptedUserDialogs::current().reset();
        addTo(library);
        opened = tab.setDesign(SOC, QStringLiteral("structural"));
        tab.resize(1600, 1000);
        tab.show();
        shown = QTest::qWaitForWindowExposed(&tab);
    }

    HWDesignDiagram* diagram() const
    {
        return static_cast<HWDesignDiagram*>(tab.getDiagram());
    }

    QStringList lines() const
    {
        return SocFixture::lines(*diagram());
    }

    // The instance or the column of that name, selected alone.
    void select(const QString& name)
    {
        QGraphicsItem* selected = nullptr;
        for (QGraphicsItem* item : diagram()->items())
        {
            auto* instance = dynamic_cast<HWComponentItem*>(item);
            auto* column = dynamic_cast<GraphicsColumn*>(item);
            if ((instance && instance->name() == name) || (column && column->name() == name))
            {
                selected = item;
            }
        }
        QVERIFY2(selected, qPrintable(name));
        diagram()->clearSelection();
        selected->setSelected(true);
    }

    TestLibrary library;
    HWDesignWidget tab {library.handler(), nullptr};
    bool opened = false;
    bool shown = false;
};
}
