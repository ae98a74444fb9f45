#pragma once

#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QUndoCommand>

class QGraphicsScene;
class StickyNote;
class VendorExtension;

// A note put on the diagram; its stored group follows it into and out of the design. Owns the
// note while undone.
class StickyNoteAddCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    StickyNoteAddCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~StickyNoteAddCommand() override;

    void undo() override;
    void redo() override;

signals:
    void addVendorExtension(QSharedPointer<VendorExtension> extension);
    void removeVendorExtension(QSharedPointer<VendorExtension> extension);

private:
    // Not owned while the note is in the scene.
    StickyNote* note_;
    QGraphicsScene* scene_;
    QPointF position_;
    bool del_ = false;
};
