#pragma once

#include <QString>
#include <QUndoCommand>

class StickyNote;

// A note's text edited, with the time stamp of the edit.
class StickyNoteEditCommand : public QUndoCommand
{
public:
    StickyNoteEditCommand(StickyNote* note, const QString& newText, const QString& oldText,
        const QString& newTimestamp, const QString& oldTimestamp, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    StickyNote* note_;
    QString newText_;
    QString oldText_;
    QString newTimestamp_;
    QString oldTimestamp_;
};
