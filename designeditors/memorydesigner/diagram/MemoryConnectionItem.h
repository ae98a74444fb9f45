#pragma once

#include "MemoryDiagram.h"

#include <QGraphicsPathItem>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>

class GraphicsColumnLayout;
class MainMemoryGraphicsItem;
class MemoryBoxIndex;
class MemorySceneTexts;
class QGraphicsScene;
class QGraphicsTextItem;

// A band from the right edge of a start box to the left edge of an end box, as tall as the address
// range it stands for, with the range's first and last address at both ends.
class MemoryConnectionItem : public QGraphicsPathItem
{
public:
    using ItemList = QSharedPointer<QVector<MainMemoryGraphicsItem*>>;

    // yTransferRows is the distance from the start box's scene top to the band in address rows,
    // each 15 scene units high: counted in rows, a distance to any 64-bit address stays whole,
    // where its scene units lie beyond every integer and beyond what a double holds exactly.
    MemoryConnectionItem(MainMemoryGraphicsItem* startItem, quint64 firstAddress, quint64 lastAddress,
        MainMemoryGraphicsItem* endItem, QGraphicsScene* containingScene, quint64 yTransferRows);
    ~MemoryConnectionItem() override = default;

    // boxes, when given, holds the boxes of the columns as they stand while a batch of bands is
    // drawn; without it the band walks the columns itself.
    void reDrawConnection(const MemoryBoxIndex* boxes = nullptr);
    void repositionLabels();
    void reDrawWhenDetached(const MemoryBoxIndex* boxes = nullptr);
    // Whether the band is no longer where its boxes are: a box it joins has moved or changed its
    // edge, or its distance or height changed since it was drawn.
    bool isDetached() const;
    // texts, when given, holds the scene's texts with their rectangles; it spares a sorted walk of
    // the whole scene per label, and is told of the labels that move.
    void separateRangeLabel(QGraphicsTextItem* label, MemorySceneTexts* texts = nullptr);
    bool labelCollidesWithRanges(QGraphicsTextItem* label, qreal fontHeight,
        const MainMemoryGraphicsItem* item) const;
    quint64 getConnectionLowPoint() const;
    qreal getMaximumBottom(const MainMemoryGraphicsItem* ignoredItem) const;
    // Without redraw the band is left for the caller to redraw once every box has moved.
    void moveConnectionWithItem(ItemList movedItems, MainMemoryGraphicsItem* movedItem, qreal yTransfer,
        bool redraw = true);
    void condenseToUnCutAddresses(ItemList condensedItems, QVector<quint64> unCutAddresses);
    void compressEndItems(ItemList condensedItems, QVector<quint64> unCutAddresses);
    // With deferRedraw the band keeps where it would be drawn now and is drawn there by
    // finishDeferredRedraw: a space cut at many addresses then draws each band once, not once per cut.
    void compressConnectionAtCut(ItemList movedItems, MainMemoryGraphicsItem* condensedItem,
        quint64 previousAddress, quint64 cutAddress, qreal yDelta, bool deferRedraw = false);
    void finishDeferredRedraw(const MemoryBoxIndex* boxes = nullptr);
    // Keeps the rows between the band's boxes after a cut of the given rows at cutAddress in the
    // condensing of condensedItem, which moved the boxes of movedItems lying at or below the cut.
    void followCut(const QVector<MainMemoryGraphicsItem*>& movedItems, const MainMemoryGraphicsItem* condensedItem,
        quint64 cutAddress, quint64 cutRows);

    MainMemoryGraphicsItem* getConnectionStartItem() const;
    MainMemoryGraphicsItem* getConnectionEndItem() const;
    quint64 getFirstAddress() const;
    quint64 getLastAddress() const;
    // The distance from the start box's top to the band, in scene units and in rows.
    qreal getYTransfer() const;
    quint64 getYTransferRows() const;
    qreal getConnectionHeight() const;
    // How far the end box's top lies below the start box's top, in rows; negative above it.
    MemoryDiagram::RowOffset getEndItemRows() const;
    void setEndItemRows(MemoryDiagram::RowOffset rows);
    // The start-side first and last, then the end-side first and last address labels.
    QVector<QGraphicsTextItem*> getRangeLabels() const;
    // The end box is the local memory map of the start box's address space.
    bool isLocalMapConnection() const;

private:
    struct Corners
    {
        QPointF startTop;
        QPointF startLow;
        QPointF endTop;
        QPointF endLow;

        bool operator==(const Corners& other) const
        {
            return startTop == other.startTop && startLow == other.startLow && endTop == other.endTop &&
                endLow == other.endLow;
        }
    };

    Corners currentCorners() const;
    void drawAt(const Corners& corners, const MemoryBoxIndex* boxes);
    QPainterPath createConnectionPath(QPointF startTop, QPointF startLow, QPointF endTop, QPointF endLow);
    using GapMap = QMap<qreal, QPair<QPointF, QPointF>>;

    void avoidCollisions(QPointF startTop, QPointF endTop, QPointF startLow, QPointF endLow,
        const MemoryBoxIndex* boxes);
    QList<QGraphicsItem*> boxesOfOtherColumns(GraphicsColumnLayout* layout, QGraphicsItem* startColumn,
        QGraphicsItem* endColumn) const;
    // False, with unambiguous set, when two boxes with one left edge would leave different gaps.
    bool collectGaps(const QList<QGraphicsItem*>& hits, QGraphicsItem* startColumn, QGraphicsItem* endColumn,
        qreal topY, qreal lowY, GapMap& topGaps, GapMap& lowGaps, bool unambiguous) const;
    QGraphicsItem* columnOf(QGraphicsItem* item) const;

    QGraphicsTextItem* startFirstLabel_;
    QGraphicsTextItem* startLastLabel_;
    QGraphicsTextItem* endFirstLabel_;
    QGraphicsTextItem* endLastLabel_;
    MainMemoryGraphicsItem* startItem_;
    MainMemoryGraphicsItem* endItem_;
    quint64 firstAddress_;
    quint64 lastAddress_;
    quint64 yTransferRows_;
    quint64 connectionRows_;
    MemoryDiagram::RowOffset endItemRows_;
    bool redrawPending_ = false;
    Corners pendingCorners_;
    bool drawn_ = false;
    Corners drawnCorners_;
};
