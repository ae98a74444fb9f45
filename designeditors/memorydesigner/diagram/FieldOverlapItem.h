#pragma once

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QString>

class FieldGraphicsItem;
class QGraphicsScene;
class QGraphicsTextItem;

// A marker in the stack below a field that names one field sharing its bits.
class FieldOverlapItem : public QGraphicsRectItem
{
public:
    FieldOverlapItem(FieldGraphicsItem* field, QGraphicsScene* scene, QBrush brush, QFont font);
    ~FieldOverlapItem() override = default;

    virtual void setLabelPositions();
    int type() const override;

    QGraphicsTextItem* getNameLabel() const;
    QGraphicsTextItem* getBitRangeLabel() const;

private:
    QGraphicsTextItem* nameLabel_;
    QGraphicsTextItem* bitRangeLabel_;
    QString shownName_;
};
