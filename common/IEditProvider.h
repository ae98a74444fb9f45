#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

// The undo and redo history of one open document.
class IEditProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void addCommand(QSharedPointer<QUndoCommand> command) = 0;
    virtual void clear() = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;

signals:
    // Whether undo or redo is possible may have changed.
    void editStateChanged();
};
