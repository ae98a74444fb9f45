// Measures the component finders over a component with 1,000 parameters spread over the places
// they search: look-ups per second of the walking finder and of the cache, the time to rebuild
// the cache, and expressions per second resolved through each.
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/View.h>

#include <QElapsedTimer>

#include <cstdio>

namespace
{
// Each of the five places gets this many parameters, 1,000 in all. Keep it a multiple of 5, since
// parameter() takes its references from groups of five and a group should not straddle two places.
constexpr int PER_PLACE = 200;
// Twenty passes over the 1,000 ids.
constexpr int LOOKUPS = 20000;

template <typename T = Parameter>
QSharedPointer<T> parameter(int index)
{
    QSharedPointer<T> made(new T());
    made->setValueId(QString("uuid_%1").arg(index));
    made->setName(QString("P%1").arg(index));
    // One parameter in five is a plain number and the other four refer to it: parameter 10 has the
    // value 10, and parameter 13 has uuid_10 + 1. References are thus one level deep and cannot
    // form a cycle.
    made->setValue(index % 5 == 0 ? QString::number(index) : QString("uuid_%1 + 1").arg(index - index % 5));
    return made;
}

// 200 parameters each: the component, two instantiations, a bus interface and the registers.
QSharedPointer<Component> largeComponent()
{
    QSharedPointer<Component> component(new Component());
    QSharedPointer<BusInterface> bus(new BusInterface());
    QSharedPointer<AddressBlock> block(new AddressBlock("block"));
    QSharedPointer<ComponentInstantiation> first(new ComponentInstantiation("first"));
    QSharedPointer<ComponentInstantiation> second(new ComponentInstantiation("second"));
    // The offsets keep the ids unique: 0-199 on the component, 200-399 as module parameters of the
    // first instantiation, 400-599 on the second, 600-799 on the bus interface and 800-999 on the
    // registers, one each.
    for (int index = 0; index < PER_PLACE; ++index)
    {
        component->getParameters()->append(parameter(index));
        first->getModuleParameters()->append(parameter<ModuleParameter>(PER_PLACE + index));
        second->getParameters()->append(parameter(2 * PER_PLACE + index));
        bus->getParameters()->append(parameter(3 * PER_PLACE + index));
        QSharedPointer<Register> registerElement(new Register(QString("r%1").arg(index)));
        registerElement->getParameters()->append(parameter(4 * PER_PLACE + index));
        block->getRegisterData()->append(registerElement);
    }
    // Each instantiation also gets a view of the same name that refers to it, so both are
    // reachable through a view.
    for (const QSharedPointer<ComponentInstantiation>& instantiation : {first, second})
    {
        component->getComponentInstantiations()->append(instantiation);
        QSharedPointer<View> view(new View(instantiation->name()));
        view->setComponentInstantiationRef(instantiation->name());
        component->getViews()->append(view);
    }
    component->getBusInterfaces()->append(bus);
    QSharedPointer<MemoryMap> map(new MemoryMap("map"));
    map->getMemoryBlocks()->append(block);
    component->getMemoryMaps()->append(map);
    return component;
}

// Takes the base class so that the walking finder and the cache run through the same loop.
// Building the id string is part of the measured time for both.
double lookupsPerSecond(const ParameterFinder& finder)
{
    const int total = 5 * PER_PLACE;
    int found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int index = 0; index < LOOKUPS; ++index)
    {
        // Steps through the ids by 7, which shares no factor with 1,000, so 1,000 consecutive
        // look-ups hit each id once while jumping between the places: 0, 7, 14, and so on, with
        // index 143 wrapping to id 1.
        found += finder.hasId(QString("uuid_%1").arg(index * 7 % total)) ? 1 : 0;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Every id asked for was generated, so a shortfall means that a finder does not search one of
    // the places and its rate is not comparable.
    if (found != LOOKUPS)
    {
        std::printf("  (only %d of %d ids found)\n", found, LOOKUPS);
    }
    return LOOKUPS / seconds;
}

double expressionsPerSecond(QSharedPointer<ParameterFinder> finder)
{
    IPXactSystemVerilogParser parser(finder);
    const int count = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int index = 0; index < count; ++index)
    {
        // Two references per expression, taken from different positions: index 334 gives uuid_334
        // * 2 + uuid_2, since 1002 wraps to 2. The literal 1000 has to follow 5 * PER_PLACE, or
        // the expressions name ids that do not exist.
        parser.parseExpression(QString("uuid_%1 * 2 + uuid_%2").arg(index % 1000).arg(index * 3 % 1000));
    }
    return count / (timer.nsecsElapsed() / 1e9);
}
}

int main()
{
    const QSharedPointer<Component> component = largeComponent();
    QSharedPointer<ComponentParameterFinder> walking(new ComponentParameterFinder(component));

    QElapsedTimer timer;
    timer.start();
    // The constructor is timed apart from the resets below, because the first build also includes
    // the creation of the cache object.
    QSharedPointer<ParameterCache> cache(new ParameterCache(component));
    const double firstBuild = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const int rebuilds = 100;
    for (int index = 0; index < rebuilds; ++index)
    {
        cache->resetCache();
    }
    // The average of 100 resets, as one alone may be too short to time reliably.
    const double rebuild = timer.nsecsElapsed() / 1e6 / rebuilds;

    std::printf("component of %d parameters\n", cache->getNumberOfParameters());
    std::printf("cache built in %.3f ms, rebuilt in %.3f ms\n", firstBuild, rebuild);
    // Both rates are computed before printf runs, so a message about missing ids appears above
    // this line.
    std::printf("look-ups per second: walking finder %.0f, cache %.0f\n", lookupsPerSecond(*walking),
        lookupsPerSecond(*cache));
    std::printf("expressions per second: walking finder %.0f, cache %.0f\n", expressionsPerSecond(walking),
        expressionsPerSecond(cache));
    return 0;
}
