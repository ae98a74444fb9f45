#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class QGraphicsScene;
class StickyNote;
class VendorExtension;

// What the note add and remove commands share: putting a note on the diagram or taking it off,
// with its stored group following it into or out of the design. Owns the note while it is off.
class StickyNotePlacementCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ~StickyNotePlacementCommand() override;

signals:
    void addVendorExtension(QSharedPointer<VendorExtension> extension);
    void removeVendorExtension(QSharedPointer<VendorExtension> extension);

protected:
    StickyNotePlacementCommand(StickyNote* note, QGraphicsScene* scene, bool noteOff, QUndoCommand* parent);

    void putOn();
    void takeOff();
    StickyNote* note() const;

private:
    // Not owned while the note is in the scene.
    StickyNote* note_;
    QGraphicsScene* scene_;
    bool del_;
};
