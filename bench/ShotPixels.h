#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QtGlobal>

#include <cstdio>

// Whether the picture shows about the colour at the point. Antialiasing blends the edges of thin
// lines: a 3 x 3 neighbourhood is searched.
inline bool holds(const QImage& image, const QPoint& at, const QColor& colour)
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

// How many pixels are plainly red: the colour of an invalid row.
inline int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80 ? 1 : 0;
        }
    }
    return count;
}

// Whether the picture holds the colour at the point; says what it found there when not.
inline bool expectColour(const QImage& image, const char* what, const QPointF& at, const QColor& colour)
{
    if (holds(image, at.toPoint(), colour))
    {
        return true;
    }
    const QColor found = image.pixelColor(at.toPoint());
    std::fprintf(stderr, "%s: (%d, %d, %d) at (%.0f, %.0f)\n", what, found.red(), found.green(), found.blue(), at.x(),
        at.y());
    return false;
}
