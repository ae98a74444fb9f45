#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QSharedPointer>
#include <QUndoCommand>

class Design;
class DesignDiagram;
class GraphicsColumn;
class GraphicsColumnLayout;

// A column taken out of the layout and the design with everything in it: each connection at its
// items once, the association lines and instances of its instance items. Owns the column while
// done.
class ColumnDeleteCommand : public QUndoCommand
{
public:
    ColumnDeleteCommand(DesignDiagram* diagram, GraphicsColumnLayout* layout, GraphicsColumn* column,
        QUndoCommand* parent = nullptr);
    ~ColumnDeleteCommand() override;

    // Children first.
    void redo() override;
    // The children follow, in reverse. The lines of the columns that moved back get the routes
    // they had.
    void undo() override;

private:
    QSharedPointer<Design> design_;
    // Not owned.
    GraphicsColumnLayout* layout_;
    // Not owned while in the layout.
    GraphicsColumn* column_;
    bool ownsColumn_ = true;
    MovedRoutes movedRoutes_;
};
