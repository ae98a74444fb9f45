#pragma once

#include <QElapsedTimer>
#include <QList>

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
