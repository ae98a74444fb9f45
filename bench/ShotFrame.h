#pragma once

// A window on the screen of a shot program as the window manager frames it.

#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

inline QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The frame of a window as the window system last told it. The widget's own frameGeometry() keeps
// the frame's margins it last computed on a move or resize: when the manager's notice of the new
// margins comes after its last resize, as it may on a busy machine, the widget still gives the
// margins from before, the frame of a maximised window one border and a title bar too large.
inline QRect frameOnScreen(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

// What is wrong with the frame that the window manager gives a window, one line beginning with
// when; empty when nothing is. The screen programs run under a window manager, as a user's
// desktop has one: without it a window has no frame, and neither the title bar nor the manager's
// placement is checked.
inline QString frameFault(const QWidget& window, const QString& when)
{
    const QRect frame = frameOnScreen(window);
    const QRect inside = window.geometry();
    if (inside.top() - frame.top() <= 0 || !frame.contains(inside))
    {
        return when + QStringLiteral(": no title bar above the window at ") + rectText(inside) +
            QStringLiteral(" (frame ") + rectText(frame) + QStringLiteral("): is a window manager running?\n");
    }
    return QString();
}
