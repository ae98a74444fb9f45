/*
 * Keeps two views of one note in step: the graphics children that show it and the group of stored
 * elements that is written to the design. The setters change both sides, and itemChange stores the
 * snapped position whenever the note is placed, be it by a drag, a command or loading. User
 * changes leave as undo commands through the modified signal: an edit is built and applied in
 * onTextEdited, a drag is recorded between mouse press and release. A press and release without
 * movement on the pin icon asks for a new association instead.
 */
#include "StickyNote.h"

#include "Association.h"
#include "ColorFillTextItem.h"
#include "StickyNoteEditCommand.h"
#include "StickyNoteMoveCommand.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/XmlUtils.h>

#include <QBrush>
#include <QDateTime>
#include <QDomNode>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace
{
constexpr qreal NOTE_WIDTH = 160;
constexpr qreal HEADER_HEIGHT = 20;
// Notes stay below the column headers.
constexpr qreal MIN_Y = 31;

const QString NOTE_ELEMENT = QStringLiteral("corvena:note");
const QString POSITION_ELEMENT = QStringLiteral("corvena:position");
const QString CONTENT_ELEMENT = QStringLiteral("corvena:content");
const QString ASSOCIATIONS_ELEMENT = QStringLiteral("corvena:associations");
const QString TIMESTAMP_ELEMENT = QStringLiteral("corvena:timestamp");

QColor noteColor()
{
    return QColor("lemonChiffon");
}
}

StickyNote::StickyNote()
    : QObject()
    , QGraphicsItemGroup()
    , extension_(new CorvenaGroup(NOTE_ELEMENT))
    , position_(new CorvenaPosition(QPointF()))
    , content_(new CorvenaValue(CONTENT_ELEMENT, QString()))
    , associations_(new CorvenaGroup(ASSOCIATIONS_ELEMENT))
    , timestamp_(new CorvenaValue(TIMESTAMP_ELEMENT, QString()))
    , textArea_(nullptr)
    , timeLabel_(nullptr)
    , associationButton_(nullptr)
{
    // These four members stay the same objects for the note's whole life. The setters and
    // readFromNode change them in place, so extension_ holds the current state without a step that
    // gathers it before a save.
    extension_->addToGroup(position_);
    extension_->addToGroup(content_);
    extension_->addToGroup(associations_);
    extension_->addToGroup(timestamp_);

    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemIsFocusable);
    // Without this flag Qt does not report position changes to itemChange, and the note would
    // neither snap nor store its place.
    setFlag(ItemSendsGeometryChanges);
    // A QGraphicsItemGroup takes its children's events by default. Turned off, the text area gets
    // its own mouse and key events and can be edited.
    setHandlesChildEvents(false);

    auto* header = new QGraphicsRectItem(0, 0, NOTE_WIDTH, HEADER_HEIGHT);
    header->setBrush(QBrush(noteColor().darker(103)));
    header->setPen(Qt::NoPen);
    // addToGroup makes the item a child of the note, which deletes it in the end, so the raw
    // pointers to the children need no delete.
    addToGroup(header);

    timeLabel_ = new QGraphicsSimpleTextItem();
    timeLabel_->setBrush(QBrush(Qt::gray));
    const int lineHeight = QFontMetrics(timeLabel_->font()).height();
    timeLabel_->setPos(5, 10 - lineHeight / 2);
    addToGroup(timeLabel_);

    textArea_ = new ColorFillTextItem();
    textArea_->setFill(noteColor());
    textArea_->setTextWidth(NOTE_WIDTH);
    textArea_->setPos(0, HEADER_HEIGHT);
    addToGroup(textArea_);

    associationButton_ = new QGraphicsPixmapItem(QPixmap(":/icons/common/graphics/pin--plus.png"));
    associationButton_->setPos(NOTE_WIDTH - associationButton_->pixmap().width(), 0);
    associationButton_->setZValue(1);
    associationButton_->setToolTip(tr("Click to add a new association to a component."));
    addToGroup(associationButton_);

    // A new note carries the time of its making; readFromNode replaces it when the element has a
    // stored stamp.
    setTimestamp(currentTimestamp());

    connect(textArea_, &ColorFillTextItem::contentChanged, this, &StickyNote::onTextEdited, Qt::UniqueConnection);
}

StickyNote::~StickyNote() = default;

int StickyNote::type() const
{
    return Type;
}

// Hands out the live group and not a snapshot: later changes to the note show in it.
QSharedPointer<VendorExtension> StickyNote::getVendorExtension() const
{
    return extension_;
}

void StickyNote::readFromNode(const QDomNode& node)
{
    const QDomNodeList children = node.childNodes();
    for (int i = 0; i < children.count(); ++i)
    {
        const QDomNode child = children.at(i);
        if (!child.isElement())
        {
            // Text and comments between the elements are passed over and, unlike unknown elements,
            // not kept.
            continue;
        }
        const QString name = child.nodeName();
        if (name == POSITION_ELEMENT)
        {
            const QPointF point = XmlUtils::parsePoint(child);
            position_->setPosition(point);
            // setPos goes through itemChange, so a stored point off the grid is corrected in
            // position_ too: (43, 12) becomes (40, 31).
            setPos(point);
        }
        else if (name == CONTENT_ELEMENT)
        {
            setText(elementText(child));
        }
        else if (name == ASSOCIATIONS_ELEMENT)
        {
            const QDomNodeList ends = child.childNodes();
            for (int j = 0; j < ends.count(); ++j)
            {
                if (ends.at(j).isElement())
                {
                    // Only the end points are kept here. No Association is made;
                    // getAssociationPositions gives the points to whoever builds the lines.
                    associations_->addToGroup(QSharedPointer<CorvenaPosition>(
                        new CorvenaPosition(XmlUtils::parsePoint(ends.at(j)))));
                }
            }
        }
        else if (name == TIMESTAMP_ELEMENT)
        {
            setTimestamp(elementText(child));
        }
        else
        {
            // Kept as it stands, after the note's own elements, so a save writes it back.
            extension_->addToGroup(QSharedPointer<VendorExtension>(new GenericVendorExtension(child)));
        }
    }
}

QString StickyNote::getText() const
{
    return content_->value();
}

void StickyNote::setText(const QString& text)
{
    content_->setValue(text);
    textArea_->setPlainText(text);
}

QString StickyNote::getTimestamp() const
{
    return timestamp_->value();
}

void StickyNote::setTimestamp(const QString& timestamp)
{
    timestamp_->setValue(timestamp);
    timeLabel_->setText(timestamp);
}

QList<QSharedPointer<CorvenaPosition>> StickyNote::getAssociationPositions() const
{
    QList<QSharedPointer<CorvenaPosition>> positions;
    for (const QSharedPointer<VendorExtension>& member : associations_->getByType(POSITION_ELEMENT))
    {
        positions.append(member.dynamicCast<CorvenaPosition>());
    }
    return positions;
}

void StickyNote::addAssociation(Association* association)
{
    Associable::addAssociation(association);
    associations_->addToGroup(association->getEndPosition());
}

void StickyNote::removeAssociation(Association* association)
{
    Associable::removeAssociation(association);
    associations_->removeFromGroup(association->getEndPosition());
}

QPointF StickyNote::connectionPoint(const QPointF&) const
{
    return sceneBoundingRect().center();
}

QString StickyNote::currentTimestamp()
{
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

void StickyNote::onTextEdited()
{
    // content_ still holds the text from before the edit, since typing changes only the text area.
    // That makes it the source of the old text, so it must be read before redo overwrites it.
    auto* command = new StickyNoteEditCommand(this, textArea_->toPlainText(), content_->value(),
        currentTimestamp(), timestamp_->value());
    // Applied here so that the stored text and stamp are current when modified is emitted. A
    // QUndoStack runs redo again on push, which sets the same values once more.
    command->redo();
    emit modified(command);
}

QVariant StickyNote::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        const QPointF proposed = value.toPointF();
        // Rounds to the nearest multiple of 10, then applies the upper limit of the diagram area:
        // (47, 23) becomes (50, 20) and then (50, 31). The limit is itself off the grid, so the
        // next place below it is y = 40. The returned value is what Qt uses as the new position.
        QPointF snapped = QPointF((proposed / 10).toPoint() * 10);
        snapped.setY(std::max(snapped.y(), MIN_Y));
        position_->setPosition(snapped);
        return snapped;
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

void StickyNote::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taken before the base class can start a drag; the release compares against it.
    oldPos_ = pos();
    QGraphicsItemGroup::mousePressEvent(event);
}

void StickyNote::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItemGroup::mouseReleaseEvent(event);

    const QPointF current = pos();
    // Positions snap to the grid, so a small drag that ends on its starting place counts as a
    // click and makes no command.
    if (std::abs(current.x() - oldPos_.x()) <= 1e-12 && std::abs(current.y() - oldPos_.y()) <= 1e-12)
    {
        // The event position is in the note's coordinates, so the icon's rectangle is mapped to
        // them first.
        const QRectF button = associationButton_->mapRectToParent(associationButton_->boundingRect());
        if (button.contains(event->pos()))
        {
            emit beginAssociation(this);
        }
        return;
    }
    // The command sets this point with setPos, which takes parent coordinates; the two agree while
    // the note has no parent item.
    emit modified(new StickyNoteMoveCommand(this, oldPos_, scenePos()));
}
