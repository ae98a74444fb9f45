#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

// The scene's source rectangle drawn antialiased at twice its size on white.
inline QImage renderAtDoubleSize(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), image.size()), source);
    return image;
}

// The scene's source rectangle drawn at its own size on white.
inline QImage renderAtOwnSize(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}
