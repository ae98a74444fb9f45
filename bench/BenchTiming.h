#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>

#include <functional>

// Runs the operation once to warm up, then for about the given time, and gives the rate per second.
inline double perSecond(const std::function<void()>& operation, double seconds)
{
    operation();
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    while (timer.nsecsElapsed() < seconds * 1e9)
    {
        operation();
        ++runs;
    }
    return runs / (timer.nsecsElapsed() / 1e9);
}

// The middle of the samples, in their unit.
inline double medianMs(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them: the machine
// is shared, so timings are read beside them.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
    {
        return QStringLiteral("unknown");
    }
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}
