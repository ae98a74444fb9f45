#pragma once

#include "Associable.h"

#include <QGraphicsItemGroup>
#include <QObject>
#include <QPointF>
#include <QSharedPointer>

class ColorFillTextItem;
class CorvenaGroup;
class CorvenaPosition;
class CorvenaValue;
class QDomNode;
class QGraphicsPixmapItem;
class QGraphicsSimpleTextItem;
class QUndoCommand;
class VendorExtension;

// A yellow note on a design diagram with a time stamp and free text, kept in the design as a
// vendor extension, and tied by association lines to the items it is about.
class StickyNote : public QObject, public QGraphicsItemGroup, public Associable
{
    Q_OBJECT

public:
    enum
    {
        Type = UserType + 10
    };

    StickyNote();
    ~StickyNote() override;

    int type() const override;

    // The stored group of the note.
    QSharedPointer<VendorExtension> getVendorExtension() const;
    // Takes the stored position, text, association ends and time stamp of a note element.
    void readFromNode(const QDomNode& node);

    QString getText() const;
    void setText(const QString& text);
    QString getTimestamp() const;
    void setTimestamp(const QString& timestamp);
    // The end points stored for the association lines, in stored order.
    QList<QSharedPointer<CorvenaPosition>> getAssociationPositions() const;

    // Also keeps the line's end point among the note's stored associations.
    void addAssociation(Association* association) override;
    void removeAssociation(Association* association) override;
    // The centre of the note, whatever the other end.
    QPointF connectionPoint(const QPointF& otherEnd) const override;

    // The local date and time in the system's short format.
    static QString currentTimestamp();

signals:
    void beginAssociation(Associable* originator);
    void modified(QUndoCommand* undoCommand);

public slots:
    void onTextEdited();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF oldPos_;
    QSharedPointer<CorvenaGroup> extension_;
    QSharedPointer<CorvenaPosition> position_;
    QSharedPointer<CorvenaValue> content_;
    QSharedPointer<CorvenaGroup> associations_;
    QSharedPointer<CorvenaValue> timestamp_;
    ColorFillTextItem* textArea_;
    QGraphicsSimpleTextItem* timeLabel_;
    QGraphicsPixmapItem* associationButton_;
};
