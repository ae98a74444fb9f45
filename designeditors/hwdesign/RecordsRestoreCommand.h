#pragma once

#include <QUndoCommand>

// A change already made in a design's records: undo brings back the records as they stood before
// it, redo as they stood after it. Records is a snapshot that restores what it noted.
template <typename Records>
class RecordsRestoreCommand : public QUndoCommand
{
public:
    RecordsRestoreCommand(const Records& before, const Records& after, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent), before_(before), after_(after)
    {
    }

    void undo() override { before_.restore(); }
    void redo() override { after_.restore(); }

private:
    Records before_;
    Records after_;
};
