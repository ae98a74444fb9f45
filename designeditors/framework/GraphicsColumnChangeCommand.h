#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class ColumnDesc;
class Design;
class GraphicsColumn;

// New name, kind, allowed items and width of a column, written into the column's own description,
// which the design holds too.
class GraphicsColumnChangeCommand : public QUndoCommand
{
public:
    GraphicsColumnChangeCommand(GraphicsColumn* column, QSharedPointer<ColumnDesc> newDesc,
        QSharedPointer<Design> design);

    void undo() override;
    void redo() override;

private:
    void apply(const ColumnDesc& values);

    // Not owned.
    GraphicsColumn* column_;
    QSharedPointer<ColumnDesc> columnDesc_;
    QSharedPointer<ColumnDesc> oldDesc_;
    QSharedPointer<ColumnDesc> newDesc_;
    QSharedPointer<Design> design_;
};
