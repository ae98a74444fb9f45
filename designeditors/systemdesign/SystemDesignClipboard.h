#pragma once

#include "SystemDesignDiagram.h"

class GraphicsColumn;
class QUndoCommand;

// Copy and paste of a SW or system diagram's columns, SW instances and SW ports or interfaces
// through the system clipboard. The records hold private copies; each paste copies them again.
class SystemDesignClipboard
{
public:
    explicit SystemDesignClipboard(SystemDesignDiagram* diagram);

    static void copyInstances(const QList<QGraphicsItem*>& items,
        SystemDesignDiagram::ComponentCollectionCopyData& collection);
    static void copyInterfaces(const QList<QGraphicsItem*>& items,
        SystemDesignDiagram::PortCollectionCopyData& collection);

    bool canCopy() const;
    bool canPaste() const;
    void copy();
    void paste();

    void pasteColumns(const SystemDesignDiagram::ColumnCollectionCopyData& records);
    void pasteInstances(const SystemDesignDiagram::ComponentCollectionCopyData& records, IGraphicsItemStack* target,
        QUndoCommand* parentCommand, bool useCursorPosition);
    void pastePortsToDraftComponent(const SystemDesignDiagram::PortCollectionCopyData& records,
        SystemComponentItem* target, QUndoCommand* parentCommand);
    void pasteTopLevelInterfaces(const SystemDesignDiagram::PortCollectionCopyData& records, GraphicsColumn* column,
        QUndoCommand* parentCommand, bool useCursorPosition);

private:
    // Not owned.
    SystemDesignDiagram* diagram_;
};
