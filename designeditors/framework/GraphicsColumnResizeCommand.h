#pragma once

#include <QUndoCommand>

class GraphicsColumn;

// A column's width before and after a resize.
class GraphicsColumnResizeCommand : public QUndoCommand
{
public:
    GraphicsColumnResizeCommand(GraphicsColumn* column, unsigned int oldWidth, unsigned int newWidth);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    GraphicsColumn* column_;
    unsigned int oldWidth_;
    unsigned int newWidth_;
};
