#pragma once

#include <QGraphicsScene>
#include <QVector>

// The scene of the component preview: a light grey dotted grid, 10 scene units apart.
class GridScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GridScene(QObject* parent = nullptr);

    // The grid points inside the rectangle, on multiples of 10 also at negative coordinates.
    static QVector<QPoint> gridPoints(const QRectF& rect);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
