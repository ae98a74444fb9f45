#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class QGraphicsScene;
class StickyNote;
class VendorExtension;

// A note taken off the diagram with its association lines (child commands). Owns the note while
// done.
class StickyNoteRemoveCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    StickyNoteRemoveCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~StickyNoteRemoveCommand() override;

    void undo() override;
    void redo() override;

signals:
    void addVendorExtension(QSharedPointer<VendorExtension> extension);
    void removeVendorExtension(QSharedPointer<VendorExtension> extension);

private:
    // Not owned while the note is in the scene.
    StickyNote* note_;
    QGraphicsScene* scene_;
    bool del_ = true;
};
