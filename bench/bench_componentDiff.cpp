// The difference of two components of 10,000 ports and 1,000 parameters, in ms, against building
// their name maps alone. A tenth of the subject's ports changed direction, a tenth of its
// parameters changed value, and it has ports of its own.
//   bench_componentDiff [ports] [parameters]

#include "BenchTiming.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <wizards/comparators/ComponentComparator.h>
#include <wizards/comparators/ParameterComparator.h>
#include <wizards/comparators/PortComparator.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
// The names are numbered and thus unique within their list, which lets the comparators match items
// by name. Left bounds run from 0 to 31 and start again, so port_33 has the bounds 1 and 0.
QSharedPointer<Component> makeComponent(int ports, int parameters)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "bench", "big", "1.0"));
    for (int i = 0; i < ports; ++i)
    {
        auto port = QSharedPointer<Port>::create(QStringLiteral("port_%1").arg(i));
        port->setLeftBound(QString::number(i % 32));
        port->setRightBound(QStringLiteral("0"));
        component->getPorts()->append(port);
    }
    for (int i = 0; i < parameters; ++i)
    {
        auto parameter = QSharedPointer<Parameter>::create();
        parameter->setName(QStringLiteral("param_%1").arg(i));
        parameter->setValue(QString::number(i));
        component->getParameters()->append(parameter);
    }
    return component;
}

// Runs the operation seven times and takes the median, so a single slow run does not shift the
// figure. Results must leave through what the operation captures, as its return value is void.
double timedMs(const std::function<void()>& operation)
{
    QList<double> samples;
    for (int run = 0; run < 7; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        operation();
        samples.append(timer.nsecsElapsed() / 1e6);
    }
    return medianMs(samples);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int ports = argc > 1 ? QString(argv[1]).toInt() : 10000;
    const int parameters = argc > 2 ? QString(argv[2]).toInt() : 1000;

    const auto reference = makeComponent(ports, parameters);
    // The subject starts as a copy, so that only the edits below make a difference. This rests on
    // the copy having ports and parameters of its own: if they were shared, each edit would change
    // the reference too.
    const auto subject = QSharedPointer<Component>::create(*reference);
    // Every tenth port from port_0 on is changed, which makes 1,000 of 10,000. The names stay, so
    // these are changed ports and not removed and added ones.
    for (int i = 0; i < ports; i += 10)
    {
        subject->getPorts()->at(i)->setDirection(DirectionTypes::OUT);
    }
    for (int i = 0; i < parameters; i += 10)
    {
        subject->getParameters()->at(i)->setValue(QStringLiteral("changed"));
    }
    // The extra ports exist in the subject alone and number one for each hundred: 100 for 10,000
    // ports, and none below 100.
    for (int i = 0; i < ports / 100; ++i)
    {
        subject->getPorts()->append(QSharedPointer<Port>::create(QStringLiteral("extra_%1").arg(i)));
    }

    // Each run overwrites the count, so the printed number is that of the last diff.
    int records = 0;
    const double diffMs = timedMs([&] { records = ComponentComparator().diff(reference, subject).size(); });
    // Four maps are built, for the ports and the parameters on both sides, and thrown away. What
    // the diff takes beyond this time is not spent on building maps by name.
    const double mapsMs = timedMs([&] {
        PortComparator portComparator;
        ParameterComparator parameterComparator;
        portComparator.mapByName(*reference->getPorts());
        portComparator.mapByName(*subject->getPorts());
        parameterComparator.mapByName(*reference->getParameters());
        parameterComparator.mapByName(*subject->getParameters());
    });

    QTextStream out(stdout);
    out << "ports " << ports << ", parameters " << parameters << ", records " << records << "\n";
    out << "diff: " << QString::number(diffMs, 'f', 2) << " ms (median of 7)\n";
    out << "name maps alone: " << QString::number(mapsMs, 'f', 2) << " ms (median of 7)\n";
    return 0;
}
