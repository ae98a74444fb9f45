#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class Design;
class GraphicsColumn;
class GraphicsColumnLayout;

// A column added to the diagram and its description to the design. Owns the column while undone.
class GraphicsColumnAddCommand : public QUndoCommand
{
public:
    GraphicsColumnAddCommand(GraphicsColumnLayout* layout, GraphicsColumn* column, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~GraphicsColumnAddCommand() override;

    void undo() override;
    void redo() override;

private:
    // Not owned.
    GraphicsColumnLayout* layout_;
    GraphicsColumn* column_;
    QSharedPointer<Design> design_;
    bool del_ = false;
};
