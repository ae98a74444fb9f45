// Times the drag of one port through a SW box of 200 API and COM ports: each mouse move snaps the
// port to the grid, lets the collision layout push its neighbours aside and stores its place.
//   build/bench/bench_swPortDrag [moves]

#include "BenchTiming.h"

#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWPortItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>

#include <cstdio>

namespace
{
// The total of both kinds: each pass of the setup loop adds one API and one COM interface, so the
// loop runs 100 times. The number should stay even for the printed count to hold.
constexpr int PORTS = 200;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int moves = argc > 1 ? QString(argv[1]).toInt() : 2000;

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "sw", "wide", "1.0"));
    QList<QSharedPointer<ApiInterface>> apis;
    QList<QSharedPointer<ComInterface>> coms;
    for (int i = 0; i < PORTS / 2; ++i)
    {
        auto api = QSharedPointer<ApiInterface>::create();
        api->setName(QStringLiteral("api%1").arg(i));
        // Even numbers request and odd ones provide: api0 is a requester, api1 a provider.
        api->setDependencyDirection(i % 2 ? DEPENDENCY_PROVIDER : DEPENDENCY_REQUESTER);
        apis.append(api);
        auto com = QSharedPointer<ComInterface>::create();
        com->setName(QStringLiteral("com%1").arg(i));
        com->setTransferType(QStringLiteral("int"));
        coms.append(com);
    }
    component->setApiInterfaces(apis);
    component->setComInterfaces(coms);
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(QStringLiteral("wide_0"));
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));

    QGraphicsScene scene;
    QElapsedTimer build;
    build.start();
    // The scene takes ownership in addItem(), so the box is never deleted here. Building the box
    // and adding it to the scene both count as build time.
    auto* box = new SWComponentItem(nullptr, component, instance);
    scene.addItem(box);
    const double buildMs = build.nsecsElapsed() / 1e6;

    SWPortItem* dragged = box->leftPorts().first();
    // Read once before the drag, so the turning point stays the same for all moves.
    const qreal bottom = box->rect().bottom();
    QList<double> samples;
    QElapsedTimer timer;
    // The target is tracked apart from the port. Each move starts from the last requested y, not
    // from where the layout left the port, so snapping cannot stall the drag.
    qreal y = dragged->y();
    qreal step = 10;
    for (int i = 0; i < moves; ++i)
    {
        y += step;
        // Turns the drag round at either end. With a bottom of 1000, y goes from 1000 to 1010, the
        // step becomes -10 and y is set to 990, one step back inside. At the top, 40 becomes 30
        // and then 50.
        if (y > bottom || y < 40)
        {
            step = -step;
            y += 2 * step;
        }
        timer.start();
        // The port is first put at the raw place, then the box is told, so onMovePort() finds the
        // new position. x is the same for every move; only the height changes.
        dragged->setPos(-110, y);
        box->onMovePort(dragged);
        samples.append(timer.nsecsElapsed() / 1e6);
    }

    // The mean is printed beside the median because a few slow moves raise the mean but hardly
    // shift the median.
    double total = 0;
    for (double sample : samples)
    {
        total += sample;
    }
    std::printf("box of %d ports built in %.1f ms\n", PORTS, buildMs);
    std::printf("port drag: %d moves, median %.3f ms, mean %.3f ms per move\n", moves, medianMs(samples),
        total / moves);
    return 0;
}
