#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QtGlobal>

// Whether the picture shows the colour at the point. Antialiasing blends the edges of thin lines:
// a 3 x 3 neighbourhood is searched.
inline bool holdsColour(const QImage& image, const QPoint& at, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            const QColor found = image.pixelColor(at + QPoint(dx, dy));
            if (qAbs(found.red() - colour.red()) + qAbs(found.green() - colour.green()) +
                    qAbs(found.blue() - colour.blue()) < 40)
            {
                return true;
            }
        }
    }
    return false;
}
