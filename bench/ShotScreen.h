#pragma once

// The main window on the screen of a shot program: placing it as a user does and telling what of
// it lies off the screen.

#include "ShotFrame.h"
#include "ShotSettle.h"
#include "support/HeaderTexts.h"

#include <mainwindow/MainWindow.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QString>

inline QRect onScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint()), widget.size());
}

// The window, shown and placed as on a first start, scans its library and is maximised by the
// window manager. Answers the primary screen's available room.
inline QRect maximiseAfterTheScan(MainWindow& window)
{
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowMaximized);
    // The manager tells the window's new frame after it has maximised it, on a busy machine well
    // after: the frame is read once it fills the room or the manager has had its time.
    settleUntil(5000, [&window] {
        return frameOnScreen(window) == QGuiApplication::primaryScreen()->availableGeometry();
    });
    settle(800);
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// What of the window lies off the room or is cut, one line each, each beginning with when; empty
// when nothing does: its frame with the title bar, its status line, the Output dock, and any table
// header cut without "…".
inline QString windowOffTheScreen(const MainWindow& window, const QRect& room, const QString& when)
{
    QString problems = frameFault(window, when);
    if (!room.contains(frameOnScreen(window)))
    {
        problems += when + QStringLiteral(": the window's frame at ") + rectText(frameOnScreen(window)) + "\n";
    }
    const QStatusBar* statusLine = window.statusBar();
    if (!statusLine->isVisible() || !room.contains(onScreen(*statusLine)))
    {
        problems += when + QStringLiteral(": the status line at ") + rectText(onScreen(*statusLine)) + "\n";
    }
    const QDockWidget* output = window.dock(OutputWindow);
    if (output->isVisible() && !room.contains(onScreen(*output)))
    {
        problems += when + QStringLiteral(": the Output dock at ") + rectText(onScreen(*output)) + "\n";
    }
    for (const QString& header : cutHeaderTexts(window))
    {
        problems += when + QStringLiteral(": the header ") + header + "\n";
    }
    return problems;
}
