#pragma once

#include "MemoryDesignerGraphicsItem.h"

#include <QColor>

class MemoryItem;

// A box drawn inside a larger memory box: a segment, address block, register or field.
class MemoryDesignerChildGraphicsItem : public MemoryDesignerGraphicsItem
{
    Q_OBJECT

public:
    // A range of 0 still takes one address row.
    MemoryDesignerChildGraphicsItem(QSharedPointer<MemoryItem> subMemoryItem, const QString& identifier,
        quint64 baseAddress, quint64 range, qreal width, const QVector<QString>& identifierChain,
        QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent,
        const QFont* nameFont = nullptr);
    ~MemoryDesignerChildGraphicsItem() override = default;

    virtual void setRangeLabelColor(QColor color);

    // An empty item (a gap or reserved filler) is drawn in whiteSmoke with grey texts.
    void setColors(QColor itemColor, bool itemIsEmpty);

protected:
    // The name right-aligned to rightEdge and vertically centred; the range labels at the left
    // corners, the last one 2 lower when the first is hidden (a one-address item).
    void placeNameAndRangeLabels(qreal rightEdge);
};
