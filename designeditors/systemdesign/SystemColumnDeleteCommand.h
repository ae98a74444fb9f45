#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QSharedPointer>
#include <QUndoCommand>

class ColumnDesc;
class Design;
class GraphicsColumn;
class GraphicsColumnLayout;

// A column of a SW or system design removed with everything stacked in it: the connections at
// its instances and interfaces, each once, the instances' association lines and the instances.
// Undo gives the lines of the columns that moved back the routes they had. Owns the column while
// applied.
class SystemColumnDeleteCommand : public QUndoCommand
{
public:
    SystemColumnDeleteCommand(GraphicsColumnLayout* layout, GraphicsColumn* column, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~SystemColumnDeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    // Not owned.
    GraphicsColumnLayout* layout_;
    GraphicsColumn* column_;
    bool ownsColumn_ = true;
    QSharedPointer<Design> design_;
    // Null when the design has no description of the column.
    QSharedPointer<ColumnDesc> columnDesc_;
    MovedRoutes movedRoutes_;
};
