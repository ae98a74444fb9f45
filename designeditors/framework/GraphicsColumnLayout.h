#pragma once

#include "IHGraphicsLayout.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSharedPointer>

class GraphicsColumn;
class QGraphicsItem;
class QGraphicsScene;

// Keeps the columns of one diagram side by side from x 0 without gaps, in the user's order.
// Owns the columns in its list.
class GraphicsColumnLayout : public QObject
{
    Q_OBJECT

public:
    explicit GraphicsColumnLayout(QGraphicsScene* scene);
    // Deletes every column still listed.
    ~GraphicsColumnLayout() override;

    // With placeAtEnd the column goes to the right end, else to the slot nearest where it stands.
    void addColumn(GraphicsColumn* column, bool placeAtEnd = false);
    // A column not listed is left alone; a listed one leaves the scene but is not deleted.
    void removeColumn(GraphicsColumn* column);
    // Into the first column that accepts the item; otherwise the item stays where it is.
    void addItem(QGraphicsItem* item);
    // Each into the first column that accepts it, at the places adding one after the other gives
    // (GraphicsColumn::addItems).
    void addItems(const QList<QGraphicsItem*>& items);
    // The first column that accepts the item, or null.
    GraphicsColumn* firstColumnTaking(QGraphicsItem* item) const;
    // The column whose scene rectangle spans the point's x, or null.
    GraphicsColumn* findColumnAt(const QPointF& scenePoint) const;
    // A drag step of the column: clamped to the diagram's width and reordered.
    void onMoveColumn(GraphicsColumn* column);
    // A column dropped where it stands, as when a diagram puts a new one in: clamped and reordered
    // as on a drag step.
    void onReleaseColumn(GraphicsColumn* column);
    void updateColumnPositions();
    // Keeps the headers in sight while the view scrolls vertically.
    void setOffsetY(qreal y);
    void updateItemPositions();

    QList<GraphicsColumn*> getColumns() const;
    QSharedPointer<IHGraphicsLayout<GraphicsColumn>> getHorizontalLayout() const;
    qreal getTotalWidth() const;
    QGraphicsScene* getScene() const;

private:
    static qreal boundingWidth(GraphicsColumn* column);

    // Not owned.
    QGraphicsScene* scene_;
    QSharedPointer<IHGraphicsLayout<GraphicsColumn>> layout_;
    QList<GraphicsColumn*> columns_;
    qreal totalWidth_ = 0;
    int offsetY_ = 0;
};
