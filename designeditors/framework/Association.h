#pragma once

#include <QGraphicsLineItem>
#include <QSharedPointer>

class Associable;
class CorvenaPosition;

// The dashed line from a sticky note to an item the note is about. Its end point is kept in the
// note's stored associations.
class Association : public QGraphicsLineItem
{
public:
    enum
    {
        Type = UserType + 11
    };

    Association(Associable* startItem, Associable* endItem, QSharedPointer<CorvenaPosition> endPosition);

    int type() const override;

    // Follows the two items; the geometry changes only when an end moved.
    void updateLine();

    QSharedPointer<CorvenaPosition> getEndPosition() const;
    Associable* getStartItem() const;
    Associable* getEndItem() const;
    void setEndItem(Associable* item);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

private:
    // Not owned.
    Associable* startItem_;
    Associable* endItem_;
    QSharedPointer<CorvenaPosition> endPosition_;
};
