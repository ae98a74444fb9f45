#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Lets the window system show and paint the shot's windows for the given time.
inline void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
    {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}
