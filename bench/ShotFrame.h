#pragma once

// A window on the screen of a shot program as the window manager frames it.

#include <QRect>
#include <QString>
#include <QWidget>

inline QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// What is wrong with the frame that the window manager gives a window, one line beginning with
// when; empty when nothing is. The screen programs run under a window manager, as a user's
// desktop has one: without it a window has no frame, and neither the title bar nor the manager's
// placement is checked.
inline QString frameFault(const QWidget& window, const QString& when)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (inside.top() - frame.top() <= 0 || !frame.contains(inside))
    {
        return when + QStringLiteral(": no title bar above the window at ") + rectText(inside) +
            QStringLiteral(" (frame ") + rectText(frame) + QStringLiteral("): is a window manager running?\n");
    }
    return QString();
}
