#pragma once

#include "MemoryDesignerChildGraphicsItem.h"

#include <QBrush>
#include <QFont>
#include <QPair>
#include <QVector>

class FieldOverlapItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class RegisterGraphicsItem;

// One field of a register: its name and bit range; when other fields share its bits, an arrow
// and a stack of markers naming them that a left press opens and leaving closes.
class FieldGraphicsItem : public MemoryDesignerChildGraphicsItem
{
    Q_OBJECT

public:
    FieldGraphicsItem(QSharedPointer<MemoryItem> fieldItem, quint64 firstBit, quint64 lastBit, qreal fieldWidth,
        quint64 registerRange, bool isEmpty, const QVector<QString>& identifierChain, const QFont& font,
        QSharedPointer<ConnectivityInstance> containingInstance, bool isOutsideRegister,
        RegisterGraphicsItem* registerItem);
    ~FieldGraphicsItem() override = default;

    void changeHeight(qreal newHeight) override;
    void setLabelPositions() override;
    void setRangeLabelColor(QColor color) override;
    int type() const override;

    void changeWidth(qreal widthChange);
    // The extra width each bit needs for the full name to fit; the label keeps the full name.
    qreal getNeededChangeInWidthPerBit();
    void repositionOverlapItems();
    void addOverlappingFieldItem(FieldGraphicsItem* otherField, QBrush brush, QGraphicsScene* scene);

    QString getBitRangeText() const;
    QString getFullName() const;
    QGraphicsTextItem* getBitRangeLabel() const;
    QGraphicsPixmapItem* getArrowIcon() const;
    QGraphicsRectItem* getOverlapArea() const;
    QVector<QPair<FieldOverlapItem*, FieldGraphicsItem*>> getOverlapEntries() const;

protected:
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void fitNameLabel();

    QGraphicsTextItem* bitRangeLabel_;
    QString fullName_;
    QVector<QPair<FieldOverlapItem*, FieldGraphicsItem*>> overlapEntries_;
    QGraphicsPixmapItem* arrowIcon_;
    QGraphicsRectItem* overlapArea_ = nullptr;
};
