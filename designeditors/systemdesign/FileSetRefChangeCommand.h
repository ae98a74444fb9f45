#pragma once

#include <QString>
#include <QUndoCommand>

class SWComponentItem;

// The file set a SW instance refers to changed.
class FileSetRefChangeCommand : public QUndoCommand
{
public:
    FileSetRefChangeCommand(SWComponentItem* item, const QString& newFileSetRef, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    SWComponentItem* item_;
    QString oldFileSetRef_;
    QString newFileSetRef_;
};
