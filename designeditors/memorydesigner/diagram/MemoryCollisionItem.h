#pragma once

#include <QGraphicsRectItem>
#include <QObject>

class MemoryConnectionItem;
class QGraphicsScene;

// A translucent marker over the part of the scene that two connections of one start box share.
class MemoryCollisionItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    MemoryCollisionItem(MemoryConnectionItem* firstConnection, MemoryConnectionItem* secondConnection,
        QGraphicsScene* containingScene);
    ~MemoryCollisionItem() override = default;

    MemoryConnectionItem* getFirstConnection() const;
    MemoryConnectionItem* getSecondConnection() const;

private:
    void setRectangle();

    MemoryConnectionItem* firstConnection_;
    MemoryConnectionItem* secondConnection_;
    quint64 firstConnectionBase_;
    quint64 firstConnectionLast_;
    quint64 secondConnectionBase_;
    quint64 secondConnectionLast_;
};
