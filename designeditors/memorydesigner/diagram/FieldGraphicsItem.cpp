/*
 * Draws one bit field of a register and, where other fields share its bits, lets the user unfold
 * them below it. Each overlapping field adds a marker to a hidden stack over a white backing area.
 * A left press shows the stack and hides the real fields it stands for, and leaving the field
 * reverses both. Markers and backing lie in scene coordinates rather than inside the field, so
 * repositionOverlapItems has to be called after widths or horizontal positions change.
 */
#include "FieldGraphicsItem.h"

#include "FieldOverlapItem.h"
#include "RegisterGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPen>
#include <QPixmap>

namespace
{
// Only the path is kept at file level: a QPixmap must not be made before the application object
// exists.
const QString ARROW_IMAGE = QStringLiteral(":/icons/common/graphics/triangle_arrow_down.png");
}

FieldGraphicsItem::FieldGraphicsItem(QSharedPointer<MemoryItem> fieldItem, quint64 firstBit, quint64 lastBit,
    qreal fieldWidth, quint64 registerRange, bool isEmpty, const QVector<QString>& identifierChain,
    const QFont& font, QSharedPointer<ConnectivityInstance> containingInstance, bool isOutsideRegister,
    RegisterGraphicsItem* registerItem) :
    MemoryDesignerChildGraphicsItem(fieldItem, QStringLiteral("Field"), firstBit, registerRange, fieldWidth,
        identifierChain, containingInstance, registerItem, &font),
    bitRangeLabel_(new QGraphicsTextItem(this)),
    fullName_(fieldItem->getDisplayName().isEmpty() ? fieldItem->getName() : fieldItem->getDisplayName()),
    arrowIcon_(new QGraphicsPixmapItem(QPixmap(ARROW_IMAGE), this))
{
    const QRectF bounds = boundingRect();
    arrowIcon_->setPos(bounds.left() + bounds.width() - arrowIcon_->boundingRect().width() - 5, bounds.top() + 5);
    // Stays hidden until addOverlappingFieldItem records the first overlap.
    arrowIcon_->hide();

    bitRangeLabel_->setFont(font);

    // Hidden before they get their texts: a field shows its bit range in a label of its own.
    firstAddressLabel()->hide();
    lastAddressLabel()->hide();
    setupLabels(firstBit, lastBit);
    // The base was given the register's range, so the field's own bits are set here. They must be
    // in place before setLabelPositions, which writes the bit range text once and then keeps it.
    firstAddress_ = firstBit;
    lastAddress_ = lastBit;
    setupToolTip(QStringLiteral("Field"));
    setLabelPositions();

    QColor colour = UiColors::FIELD;
    if (isOutsideRegister)
    {
        // Appended to the existing tool tip, so it has to come after setupToolTip.
        setToolTip(toolTip() +
            QStringLiteral("<br><br><b><font color=\"red\">This field is not contained within register</font></b>"));
        colour = UiColors::INVALID_ITEM;
    }
    setColors(colour, isEmpty);
}

void FieldGraphicsItem::changeHeight(qreal newHeight)
{
    const QRectF bounds = boundingRect();
    // The bounding width includes the pen, so 1 is taken off; otherwise the box would widen with
    // every change of height.
    setRect(-bounds.width() / 2, 0, bounds.width() - 1, newHeight);
    setLabelPositions();
}

void FieldGraphicsItem::setLabelPositions()
{
    firstAddressLabel()->hide();
    lastAddressLabel()->hide();

    if (bitRangeLabel_->toPlainText().isEmpty())
    {
        const quint64 first = getShownFirstAddress();
        const quint64 last = getShownLastAddress();
        // Bits are shown in hexadecimal with the highest first: 4 to 11 reads "B..4", and a single
        // bit 7 reads "7".
        QString text = QString::number(first, 16).toUpper();
        if (first != last)
        {
            text = QString::number(last, 16).toUpper() + QStringLiteral("..") + text;
        }
        bitRangeLabel_->setPlainText(text);
    }

    MemoryDiagram::placeNameAndBitRange(getNameLabel(), bitRangeLabel_, fullName_, boundingRect());
}

void FieldGraphicsItem::setRangeLabelColor(QColor color)
{
    bitRangeLabel_->setDefaultTextColor(color);
}

int FieldGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

void FieldGraphicsItem::changeWidth(qreal widthChange)
{
    const QRectF bounds = boundingRect();
    // A bounding width of 61 and a change of 20 give a box of 80. It grows about its own centre,
    // and the name is then fitted anew, which also restores it after getNeededChangeInWidthPerBit.
    const qreal width = bounds.width() + widthChange - 1;
    setRect(-width / 2, 0, width, bounds.height() - 1);
    fitNameLabel();
}

qreal FieldGraphicsItem::getNeededChangeInWidthPerBit()
{
    QGraphicsTextItem* nameLabel = getNameLabel();
    // A label that already shows the full name needs no more room.
    if (nameLabel->toPlainText().compare(fullName_, Qt::CaseInsensitive) == 0)
    {
        return 0;
    }
    nameLabel->setPlainText(fullName_);
    const quint64 bits = getShownLastAddress() - getShownFirstAddress() + 1;
    // The count wraps to 0 for a span of all 64 bits, and the division below must not see it.
    if (bits == 0)
    {
        return 0;
    }
    // The 12 is spare room. A name 100 wide in a box of 61 with 3 bits needs (100 - 61 + 12) / 3 =
    // 17 per bit, and 3 times 17 makes the box 112 wide.
    return (nameLabel->boundingRect().width() - boundingRect().width() + 12) / qreal(bits);
}

void FieldGraphicsItem::repositionOverlapItems()
{
    // Entries are added only after overlapArea_ exists, so this test also guards the pointer used
    // below.
    if (overlapEntries_.isEmpty())
    {
        return;
    }

    const QRectF own = sceneBoundingRect();
    qreal left = own.left();
    qreal right = own.right();
    for (const QPair<FieldOverlapItem*, FieldGraphicsItem*>& entry : overlapEntries_)
    {
        FieldOverlapItem* marker = entry.first;
        FieldGraphicsItem* other = entry.second;
        const QRectF otherBounds = other->sceneBoundingRect();
        const qreal penWidth = other->pen().widthF();
        const qreal width = otherBounds.width() - penWidth;
        marker->setRect(-width / 2, 0, width, otherBounds.height() - penWidth);
        marker->setX(other->scenePos().x());
        marker->setLabelPositions();
        const QRectF markerBounds = marker->sceneBoundingRect();
        left = qMin(left, markerBounds.left());
        right = qMax(right, markerBounds.right());
    }

    // Height is kept and only the horizontal extent follows the markers. An extent of 100 to 160
    // becomes a rectangle from -30 to 30 placed at x 130.
    overlapArea_->setRect(-(right - left) / 2, 0, right - left,
        overlapArea_->boundingRect().height() - overlapArea_->pen().widthF());
    overlapArea_->setX((right - left) / 2 + left);
}

void FieldGraphicsItem::addOverlappingFieldItem(FieldGraphicsItem* otherField, QBrush brush, QGraphicsScene* scene)
{
    const QRectF own = sceneBoundingRect();
    const qreal bottom = own.top() + own.height();
    if (!overlapArea_)
    {
        const qreal penWidth = pen().widthF();
        const qreal width = own.width() - penWidth;
        // Has no parent item, so its position is in scene coordinates, just below the field.
        overlapArea_ = new QGraphicsRectItem(-width / 2, 0, width, own.height() - penWidth);
        overlapArea_->setOpacity(0.9);
        overlapArea_->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        overlapArea_->setPos(scenePos().x(), bottom);
        if (scene)
        {
            scene->addItem(overlapArea_);
        }
        overlapArea_->hide();
    }

    // The heights already stacked give the next marker's place: after two markers of 30 the third
    // starts 60 below the field, and the area grows to match.
    qreal extra = 0;
    for (const QPair<FieldOverlapItem*, FieldGraphicsItem*>& entry : overlapEntries_)
    {
        extra += entry.first->boundingRect().height();
    }

    const QRectF otherBounds = otherField->sceneBoundingRect();
    const qreal otherPen = otherField->pen().widthF();
    const QRectF area = overlapArea_->sceneBoundingRect();
    // The area's present edges take part, so it can widen for a new field without uncovering an
    // earlier one.
    const qreal left = qMin(otherBounds.left() + otherPen, area.left());
    const qreal right = qMax(otherBounds.left() + otherBounds.width() - otherPen, area.left() + area.width());
    overlapArea_->setRect(-(right - left) / 2, 0, right - left, otherBounds.height() + extra);
    overlapArea_->setX((right - left) / 2 + left);

    auto* marker = new FieldOverlapItem(otherField, scene, QBrush(brush), bitRangeLabel_->font());
    marker->setY(bottom + extra);
    overlapEntries_.append(qMakePair(marker, otherField));

    // isVisibleTo ignores hidden ancestors; isVisible would report a shown arrow as hidden
    // whenever the register is. Hover events are needed from here on, as leaving the field closes
    // the stack.
    if (!arrowIcon_->isVisibleTo(this))
    {
        arrowIcon_->show();
        setAcceptHoverEvents(true);
    }
}

QString FieldGraphicsItem::getBitRangeText() const
{
    return bitRangeLabel_->toPlainText();
}

QString FieldGraphicsItem::getFullName() const
{
    return fullName_;
}

QGraphicsTextItem* FieldGraphicsItem::getBitRangeLabel() const
{
    return bitRangeLabel_;
}

QGraphicsPixmapItem* FieldGraphicsItem::getArrowIcon() const
{
    return arrowIcon_;
}

QGraphicsRectItem* FieldGraphicsItem::getOverlapArea() const
{
    return overlapArea_;
}

QVector<QPair<FieldOverlapItem*, FieldGraphicsItem*>> FieldGraphicsItem::getOverlapEntries() const
{
    return overlapEntries_;
}

void FieldGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (overlapEntries_.isEmpty())
    {
        return;
    }
    for (const QPair<FieldOverlapItem*, FieldGraphicsItem*>& entry : overlapEntries_)
    {
        entry.first->hide();
        entry.second->show();
    }
    overlapArea_->hide();
}

void FieldGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || overlapEntries_.isEmpty())
    {
        return;
    }
    for (const QPair<FieldOverlapItem*, FieldGraphicsItem*>& entry : overlapEntries_)
    {
        entry.first->show();
        // The real field gives way to its marker, so that it is not shown twice; hoverLeaveEvent
        // brings it back.
        entry.second->hide();
    }
    overlapArea_->show();
}

void FieldGraphicsItem::fitNameLabel()
{
    MemoryDiagram::fitCentredName(getNameLabel(), fullName_, boundingRect());
}
