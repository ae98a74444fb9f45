// Measures building the boxes of HW instances: 200 instance items whose component has 64 bus
// interfaces, against 200 whose component has none. Median milliseconds of five runs, each
// building all 200 items into one scene and deleting them with it.
#include "BenchTiming.h"

#include <designeditors/hwdesign/HWComponentItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>

#include <cstdio>

namespace
{
constexpr int ITEMS = 200;
constexpr int INTERFACES = 64;
constexpr int RUNS = 5;

// The interfaces alternate between master and slave, starting with master for bus_0, so 64 of them
// make 32 of each. A count of 0 gives a component without interfaces.
QSharedPointer<Component> componentWith(int interfaceCount)
{
    auto component =
        QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "wide", "1.0"));
    for (int i = 0; i < interfaceCount; ++i)
    {
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(QStringLiteral("bus_%1").arg(i));
        busInterface->setInterfaceMode(i % 2 ? General::SLAVE : General::MASTER);
        component->getBusInterfaces()->append(busInterface);
    }
    return component;
}

double buildMs(int interfaceCount)
{
    QList<double> samples;
    for (int run = 0; run < RUNS; ++run)
    {
        QList<QSharedPointer<Component>> components;
        // Every item gets a component of its own, built before the timer starts, so only the items
        // are measured.
        for (int i = 0; i < ITEMS; ++i)
        {
            components.append(componentWith(interfaceCount));
        }
        QElapsedTimer timer;
        timer.start();
        {
            // The inner block ends the scene's life before the time is read, so deleting the items
            // is part of the sample.
            QGraphicsScene scene;
            for (int i = 0; i < ITEMS; ++i)
            {
                auto instance = QSharedPointer<ComponentInstance>::create(QStringLiteral("u%1").arg(i),
                    QSharedPointer<ConfigurableVLNVReference>::create(components.at(i)->getVlnv()));
                // The scene takes ownership of the item and deletes it in its destructor, so there
                // is no delete here.
                scene.addItem(new HWComponentItem(nullptr, instance, components.at(i)));
            }
        }
        samples.append(timer.nsecsElapsed() / 1e6);
    }
    return medianMs(samples);
}
}

int main(int argc, char* argv[])
{
    // Graphics items with text need the application object, so it is created before the first
    // scene.
    QApplication application(argc, argv);
    const double wide = buildMs(INTERFACES);
    // The same 200 items without interfaces; the gap to the first figure is what the interfaces
    // cost.
    const double bare = buildMs(0);
    std::printf("%d instance items of %d bus interfaces: %.1f ms\n", ITEMS, INTERFACES, wide);
    std::printf("%d instance items without interfaces: %.1f ms\n", ITEMS, bare);
    return 0;
}
