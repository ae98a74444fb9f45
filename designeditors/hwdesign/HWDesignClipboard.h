#pragma once

#include "HWDesignDiagram.h"

class QMimeData;

// Copy and paste of a hardware diagram's instances, interfaces and columns through the system
// clipboard. The records hold the live model objects; each paste makes its own copies.
class HWDesignClipboard
{
public:
    explicit HWDesignClipboard(HWDesignDiagram* diagram);

    static void copyInterfaces(const QList<QGraphicsItem*>& items,
        HWDesignDiagram::BusInterfaceCollectionCopyData& collection);
    static void copyComponents(const QList<QGraphicsItem*>& items,
        HWDesignDiagram::ComponentCollectionCopyData& collection);

    // The selection's data by its common type, or null.
    QMimeData* createCopyData() const;
    bool canCopy() const;
    bool canPaste() const;
    void copy();
    void paste();

    void pasteInterfacesToDraftComponent(HWComponentItem* target);
    void pasteComponentsToColumn(const QMimeData* mimeData);
    void pasteColumns(const QMimeData* mimeData);
    void pasteHierarchicalInterfaces(const QMimeData* mimeData);

    void pasteBusPorts(const HWDesignDiagram::BusInterfaceCollectionCopyData& records, HWComponentItem* target,
        QUndoCommand* parentCommand);
    void pasteTopLevelInterfaces(const HWDesignDiagram::BusInterfaceCollectionCopyData& records,
        GraphicsColumn* column, QUndoCommand* parentCommand, bool useCursorPosition);
    void pasteInstances(const HWDesignDiagram::ComponentCollectionCopyData& records, GraphicsColumn* column,
        QUndoCommand* parentCommand, bool useCursorPosition);

private:
    // Not owned.
    HWDesignDiagram* diagram_;
};
