// Measures the connection test of instance bus ports: 2,000 pairs of ports on two instances, of
// random modes over four bus types, each port of a master or slave reading its bus definition
// through the library (direct connection off, so every master and slave asks). Pairs per second,
// each pair tested from both sides.
#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/hwdesign/BusPortItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ComponentInstance.h>

#include <QApplication>
#include <QMap>
#include <QRandomGenerator>

#include <cstdio>

namespace
{
// Fills a map-backed library with a bus definition for each bus type, puts ports with random buses
// on two boxes, and times a lambda that goes over the prepared pairs. Ports and definitions meet
// through busType(): randomBus() refers to a type by the same identifier under which main() stores
// its definition, so a look-up by a port can find it. The ports are built before the timing
// starts. They get the library by address, so it is declared first and outlives the boxes.
constexpr int PAIRS = 2000;
constexpr int BUS_TYPES = 4;

class DefinitionLibrary : public BenchLibrary
{
public:
    // value() gives a null pointer for an identifier that is not in the map. Abstraction
    // definitions are such a case here, since main() inserts bus definitions alone.
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override { return documents.value(vlnv); }
    bool contains(const VLNV& vlnv) const override { return documents.contains(vlnv); }

    QMap<VLNV, QSharedPointer<const Document>> documents;
};

class BenchBox : public ComponentItem
{
public:
    BenchBox(QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component)
        : ComponentItem(QRectF(-110, 0, 220, 80), nullptr, instance, component)
    {
    }
    void setPackaged() override {}
    void setDraft() override {}
};

VLNV busType(int index)
{
    return VLNV(VLNV::BUSDEFINITION, "acme.example", "bus", QStringLiteral("bus%1").arg(index), "1.0");
}

QSharedPointer<BusInterface> randomBus(QRandomGenerator& random, int index)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(QStringLiteral("if%1").arg(index));
    bus->setInterfaceMode(General::InterfaceMode(random.bounded(8)));
    // One draw serves both references, so a port on bus2 also names bus2.absDef and not the
    // abstraction of another type.
    const int type = random.bounded(BUS_TYPES);
    bus->setBusType(ConfigurableVLNVReference(busType(type)));
    auto abstraction = QSharedPointer<AbstractionType>::create();
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
        VLNV(VLNV::ABSTRACTIONDEFINITION, "acme.example", "bus", QStringLiteral("bus%1.absDef").arg(type), "1.0")));
    bus->getAbstractionTypes()->append(abstraction);
    return bus;
}

BenchBox* makeBox(const QString& name)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", name, "1.0"));
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    return new BenchBox(instance, component);
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    DefinitionLibrary library;
    for (int i = 0; i < BUS_TYPES; ++i)
    {
        auto definition = QSharedPointer<BusDefinition>::create();
        definition->setVlnv(busType(i));
        definition->setDirectConnection(false);
        library.documents.insert(busType(i), definition);
    }

    QScopedPointer<BenchBox> first(makeBox("first"));
    QScopedPointer<BenchBox> second(makeBox("second"));
    // The fixed seed repeats the same sequence of numbers at each start, so the figures of two
    // runs can be compared.
    QRandomGenerator random(1685);
    QList<QPair<BusPortItem*, BusPortItem*>> pairs;
    for (int i = 0; i < PAIRS; ++i)
    {
        pairs.append(qMakePair(new BusPortItem(randomBus(random, i), &library, first.data()),
            new BusPortItem(randomBus(random, i), &library, second.data())));
    }

    int accepted = 0;
    const double rounds = perSecond([&]() {
        for (const auto& pair : pairs)
        {
            // The second side is asked only if the first accepts, and a pair adds 1 only if both
            // do. The sum runs on from round to round, so it depends on how often the lambda is
            // called.
            accepted += pair.first->canConnect(pair.second) && pair.second->canConnect(pair.first);
        }
    }, 2.0);
    std::printf("canConnect: %.0f port pairs per second (%d pairs per round, %d accepted in all)\n",
        rounds * PAIRS, PAIRS, accepted);
    return 0;
}
