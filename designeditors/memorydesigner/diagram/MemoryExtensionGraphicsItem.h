#pragma once

#include "MemoryDesignerGraphicsItem.h"

// The dashed box that extends an address space or memory map box over the part of its
// connections that lies beyond the box.
class MemoryExtensionGraphicsItem : public MemoryDesignerGraphicsItem
{
    Q_OBJECT

public:
    MemoryExtensionGraphicsItem(qreal positionX, qreal positionY, qreal extensionWidth, qreal extensionHeight,
        QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent);
    ~MemoryExtensionGraphicsItem() override = default;

    void setLabelPositions() override;
    // The parent's type for an address space or memory map parent, so that the extension counts
    // as part of its box.
    int type() const override;
};
