#pragma once

#include <QGraphicsRectItem>
#include <QObject>

class MemoryConnectionItem;
class QGraphicsScene;
class QGraphicsTextItem;

// A translucent red marker over the part of the scene that two connections of one start box
// share, labelled with the first and last address they both map, and again left of every memory
// map column it crosses.
class MemoryCollisionItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    MemoryCollisionItem(MemoryConnectionItem* firstConnection, MemoryConnectionItem* secondConnection,
        QGraphicsScene* containingScene);
    ~MemoryCollisionItem() override = default;

    // Follows the connections after they moved: the rectangle and labels anew, the opacity kept.
    void refresh();

    MemoryConnectionItem* getFirstConnection() const;
    MemoryConnectionItem* getSecondConnection() const;

private:
    void setRectangle();
    void setColors();
    void createLabels();
    QGraphicsTextItem* createLabel(const QString& text);

    MemoryConnectionItem* firstConnection_;
    MemoryConnectionItem* secondConnection_;
    quint64 firstConnectionBase_;
    quint64 firstConnectionLast_;
    quint64 secondConnectionBase_;
    quint64 secondConnectionLast_;
};
