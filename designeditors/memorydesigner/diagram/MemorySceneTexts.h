#pragma once

#include <QHash>
#include <QPair>
#include <QRectF>

#include <functional>
#include <vector>

class QGraphicsScene;
class QGraphicsTextItem;

// The texts of a scene with their scene rectangles, for the range labels that are pushed apart at
// the end of a build: a label finds the texts near it by their rectangles' tops instead of
// working out every text's rectangle again. The texts are ranked in the order the scene reports
// collisions, the topmost first. Every text that moves while the list serves must be reported.
class MemorySceneTexts
{
public:
    explicit MemorySceneTexts(QGraphicsScene* scene);

    // The first text, in collision order, whose rectangle meets the reach and that passes the test.
    QGraphicsTextItem* firstMeeting(const QRectF& reach, const std::function<bool(QGraphicsTextItem*)>& test) const;
    // The text has moved: its rectangle is taken again.
    void moved(QGraphicsTextItem* text);

private:
    struct Entry
    {
        qreal top;
        int rank;
        QGraphicsTextItem* text;
        QRectF rect;
    };

    void insert(const Entry& entry);

    // Ordered by the rectangles' tops.
    std::vector<Entry> byTop_;
    // Each text's rank and the top it is filed under.
    QHash<QGraphicsTextItem*, QPair<int, qreal>> filed_;
    qreal tallest_ = 0;
};
