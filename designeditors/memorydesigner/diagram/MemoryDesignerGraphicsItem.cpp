/*
 * Keeps one box's rectangle, labels, address range and connections in step. setupLabels() sets the
 * shown range, on which the row count, the cutting of unused rows and the hiding of labels beside
 * a connection work, while firstAddress_ and lastAddress_ keep the range before any shift. A
 * hidden range label's text waits in rangeLabels_ until getFirstAddressLabel() or
 * getLastAddressLabel() asks for it. Subclasses place the labels in setLabelPositions(), which
 * changeHeight() calls after resizing. The menu actions only emit openComponentDocument() and
 * leave the opening to whoever is connected.
 */
#include "MemoryDesignerGraphicsItem.h"

#include "MemoryConnectionItem.h"

#include <designeditors/memorydesigner/ConnectivityInstance.h>

#include <QAction>
#include <QFontMetricsF>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsTextItem>
#include <QMenu>
#include <QPen>

MemoryDesignerGraphicsItem::MemoryDesignerGraphicsItem(const QString& itemName, const QString& displayName,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
    QGraphicsItem* parent, const QFont* nameFont) :
    QObject(),
    QGraphicsRectItem(parent),
    nameLabel_(new QGraphicsTextItem(this)),
    startRangeLabel_(new QGraphicsTextItem(QString(), this)),
    endRangeLabel_(new QGraphicsTextItem(QString(), this)),
    itemName_(itemName),
    displayName_(displayName),
    containingInstance_(containingInstance),
    openComponentAction_(new QAction(this)),
    openItemEditorAction_(new QAction(this)),
    identifierChain_(identifierChain)
{
    rangeLabels_[0].label = startRangeLabel_;
    rangeLabels_[1].label = endRangeLabel_;
    if (containingInstance_)
    {
        containingComponentVlnv_ = VLNV(VLNV::COMPONENT, containingInstance_->getVlnv(), QStringLiteral(":"));
    }

    // The chain ends in this item's own name. An unnamed item keeps the chain it was given, and if
    // that is empty the menu has no editor entry.
    if (!itemName_.isEmpty())
    {
        identifierChain_.append(itemName_);
    }

    openComponentAction_->setText(tr("Open containing component"));
    openItemEditorAction_->setText(tr("Open editor for ") + itemName_);
    connect(openComponentAction_, &QAction::triggered, this, &MemoryDesignerGraphicsItem::openContainingComponent);
    connect(openItemEditorAction_, &QAction::triggered, this, &MemoryDesignerGraphicsItem::openItemEditor);

    // The font first: setting it lays out the text that is already there anew.
    QFont boldFont = nameLabel_->font();
    boldFont.setWeight(75);
    nameLabel_->setFont(nameFont ? *nameFont : boldFont);
    const QString shownName = displayName_.isEmpty() ? itemName_ : displayName_;
    if (!shownName.isEmpty())
    {
        nameLabel_->setPlainText(shownName);
    }
}

void MemoryDesignerGraphicsItem::changeHeight(qreal newHeight)
{
    // The bounding rectangle is a pen width wider than the rectangle, so the pen is taken off
    // again. For a rectangle 200 wide and a pen of 1, width is 201, the left edge -100.5 is cut to
    // -100, and the new rectangle is 200 wide again.
    const qreal width = boundingRect().width();
    const qreal penWidth = pen().widthF();
    setRect(qreal(MemoryDiagram::wholeNumber(-(width / 2))), 0, width - penWidth, newHeight);
    setLabelPositions();
}

void MemoryDesignerGraphicsItem::addMemoryConnection(MemoryConnectionItem* connection)
{
    MemoryDiagram::appendConnection(memoryConnections_, connection->getFirstAddress(), connection);
}

// Shortens a label to the room it has. The label's present text is the input, so a name shortened
// earlier does not grow back here.
void MemoryDesignerGraphicsItem::fitLabel(QGraphicsTextItem* label)
{
    const QFontMetricsF metrics(label->font());
    const QString text = label->toPlainText();
    const qreal oldWidth = metrics.horizontalAdvance(text);

    const bool besideRangeLabel = labelCollidesWithRangeLabels(label, metrics.height());
    const qreal available = labelRoom(besideRangeLabel);
    if (besideRangeLabel || oldWidth > available)
    {
        const QString elided = elidedText(metrics, text, available);
        label->setPlainText(elided);
        // For a label that starts left of 0, moving it by the lost width keeps its right end in
        // place: from x -50, shrinking 80 to 60 gives x -30, and the end stays at 30.
        if (label->x() < 0)
        {
            label->setX(label->x() + oldWidth - metrics.horizontalAdvance(elided));
        }
    }
}

qreal MemoryDesignerGraphicsItem::labelRoom(bool besideRangeLabel) const
{
    const qreal room = getItemWidth() - 6;
    // getFirstAddressLabel() fills in a waiting text, so the real address is measured. An item 200
    // wide with a first label of 70 leaves 200 - 6 - 70 = 124.
    return besideRangeLabel ? room - getFirstAddressLabel()->boundingRect().width() : room;
}

QString MemoryDesignerGraphicsItem::elidedText(const QFontMetricsF& metrics, const QString& text, qreal room)
{
    // The bounds keep the conversion to int defined, and a negative room becomes 0.
    return metrics.elidedText(text, Qt::ElideRight, int(qBound(qreal(0), room, qreal(1 << 24))));
}

// Starts from the unshifted range, so offsets do not add up: shifting by 0x1000 twice shows the
// same addresses as once.
void MemoryDesignerGraphicsItem::changeAddressRange(quint64 offset)
{
    // No address lies past the top of the 64-bit range: a shifted range ends there.
    setupLabels(MemoryDiagram::addClamped(firstAddress_, offset), MemoryDiagram::addClamped(lastAddress_, offset));
}

// Shrinks the box by the rows between neighbouring uncut addresses, which must ascend, since the
// loop stops at the first one beyond the shown range. For a box 0x0 to 0xFF, addresses 0x0, 0x10,
// 0xF0 and 0xFF and a modifier of 2, the cuts are 14, 222 and 13, which leaves 256 - 249 = 7 rows.
void MemoryDesignerGraphicsItem::compressToUnCutAddresses(QVector<quint64> unCutAddresses, int cutModifier)
{
    if (unCutAddresses.isEmpty())
    {
        return;
    }

    quint64 previous = unCutAddresses.first();
    quint64 cut = 0;
    for (quint64 address : unCutAddresses)
    {
        if (address > shownLastAddress_)
        {
            break;
        }
        // A gap that begins below this box is not cut from it.
        if (previous >= shownFirstAddress_)
        {
            cut += MemoryDiagram::gapBeyond(previous, address, cutModifier);
        }
        previous = address;
    }

    // The rectangle's own height: the bounding height holds the pen, which would grow the box by
    // a pen width at every cut. While the box has the height of its rows the cut is taken in
    // rows, which stay whole where the scene units of a box far up a space do not.
    if (cut != 0)
    {
        const quint64 rows = getShownRowCount();
        // The exact comparison works while the height comes from the same product. After a cut it
        // no longer matches, and the next cut is taken from the height itself.
        changeHeight(rect().height() == MemoryDiagram::rowsHeight(rows) ?
                MemoryDiagram::rowsHeight(MemoryDiagram::RowOffset(rows) - MemoryDiagram::RowOffset(cut)) :
                rect().height() - MemoryDiagram::rowsHeight(cut));
    }
}

// 0x10 to 0x1F gives 16. For the full 64-bit range adding 1 would wrap to 0, so the sum is
// clamped; a reversed range counts as one row.
quint64 MemoryDesignerGraphicsItem::getShownRowCount() const
{
    return shownLastAddress_ >= shownFirstAddress_ ?
        MemoryDiagram::addClamped(shownLastAddress_ - shownFirstAddress_, quint64(1)) : 1;
}

// The items' shapes must touch and their text lines must share some height. The bounds hold a
// margin around the text, so labels can touch while their lines stay clear of each other.
bool MemoryDesignerGraphicsItem::labelCollidesWithRangeLabels(QGraphicsTextItem* label, qreal fontHeight) const
{
    // A hidden range label takes no room: a name beside it is shown whole.
    const bool startShown = startRangeLabel_->isVisibleTo(this);
    const bool endShown = endRangeLabel_->isVisibleTo(this);
    if (!(startShown && label->collidesWithItem(startRangeLabel_)) && !(endShown && label->collidesWithItem(endRangeLabel_)))
    {
        return false;
    }

    const qreal labelTop = label->sceneBoundingRect().top();
    const qreal startTop = startRangeLabel_->sceneBoundingRect().top();
    const qreal endTop = endRangeLabel_->sceneBoundingRect().top();
    return (startShown && MemoryDiagram::bandsOverlap(labelTop, labelTop + fontHeight, startTop, startTop + fontHeight)) ||
        (endShown && MemoryDiagram::bandsOverlap(labelTop, labelTop + fontHeight, endTop, endTop + fontHeight));
}

void MemoryDesignerGraphicsItem::hideCrowdedLastAddressLabel()
{
    // Both labels must have been placed already, as their y positions are compared below.
    if (!startRangeLabel_->isVisibleTo(this) || !endRangeLabel_->isVisibleTo(this))
    {
        return;
    }
    // The labels' text lines lie at the same offset within their bounds.
    const qreal lineHeight = QFontMetricsF(endRangeLabel_->font()).height();
    if (endRangeLabel_->y() - startRangeLabel_->y() < lineHeight)
    {
        endRangeLabel_->hide();
    }
}

qreal MemoryDesignerGraphicsItem::getItemWidth() const
{
    return boundingRect().width();
}

// Call it after hiding labels, to spare their layout, and before setupToolTip(), which reads the
// texts stored here.
void MemoryDesignerGraphicsItem::setupLabels(quint64 baseAddress, quint64 lastAddress)
{
    shownFirstAddress_ = baseAddress;
    shownLastAddress_ = lastAddress;
    const QPair<QString, QString> texts = MemoryDiagram::addressTexts(baseAddress, lastAddress);
    rangeLabels_[0].text = texts.first;
    rangeLabels_[1].text = texts.second;
    for (RangeLabel& label : rangeLabels_)
    {
        // Asked relative to this box, so a label does not count as hidden just because the box is.
        label.textPending = !label.label->isVisibleTo(this);
        if (!label.textPending)
        {
            label.label->setPlainText(label.text);
        }
    }
}

// Runs from const getters, which is why rangeLabels_ is mutable. Code that shows a hidden label
// again has to fetch it through them, or an old or empty text may appear.
void MemoryDesignerGraphicsItem::showWaitingText(RangeLabel& label) const
{
    if (!label.textPending)
    {
        return;
    }
    label.textPending = false;
    if (rangeLabelColor_.isValid())
    {
        label.label->setDefaultTextColor(rangeLabelColor_);
    }
    label.label->setPlainText(label.text);
}

void MemoryDesignerGraphicsItem::setRangeLabelTextColor(const QColor& color)
{
    rangeLabelColor_ = color;
    for (RangeLabel& label : rangeLabels_)
    {
        // A waiting label takes the remembered colour in showWaitingText().
        if (!label.textPending)
        {
            label.label->setDefaultTextColor(color);
        }
    }
}

void MemoryDesignerGraphicsItem::setupToolTip(const QString& identifier)
{
    QString toolTip = QStringLiteral("<b>") + identifier + QStringLiteral(":</b> ") + itemName_ + QStringLiteral("<br>");
    if (!displayName_.isEmpty())
    {
        toolTip += QStringLiteral("<b>Display Name:</b> ") + displayName_ + QStringLiteral("<br>");
    }
    const QString instanceName = containingInstance_ ? containingInstance_->getName() : QString();
    toolTip += QStringLiteral("<b>Component Instance:</b> ") + instanceName + QStringLiteral("<br><br>");
    toolTip += QStringLiteral("<b>Generic Base Address:</b> ") + rangeLabels_[0].text + QStringLiteral("<br>");
    toolTip += QStringLiteral("<b>Generic Last Address:</b> ") + rangeLabels_[1].text;
    setToolTip(toolTip);
}

namespace
{
bool differsByLessThanTwo(quint64 first, quint64 second)
{
    // Taking the smaller from the larger keeps the unsigned difference from wrapping.
    return (first > second ? first - second : second - first) < 2;
}
}

// Hides a range label that an end of the connection comes close to. In a box 0x100 to 0x1FF, a
// connection 0x101 to 0x180 hides the first label and keeps the last.
void MemoryDesignerGraphicsItem::hideMemoryRangeLabels(quint64 connectionBase, quint64 connectionLast)
{
    // The first difference is unsigned: a connection that starts just below the box wraps to a
    // huge number and does not pass this test.
    if (connectionBase - shownFirstAddress_ < 2 || differsByLessThanTwo(connectionLast, shownFirstAddress_))
    {
        startRangeLabel_->hide();
    }
    if (differsByLessThanTwo(connectionBase, shownLastAddress_) || differsByLessThanTwo(connectionLast, shownLastAddress_))
    {
        endRangeLabel_->hide();
    }
}

QString MemoryDesignerGraphicsItem::getName() const
{
    return itemName_;
}

QString MemoryDesignerGraphicsItem::getDisplayName() const
{
    return displayName_;
}

MemoryDiagram::ConnectionMap MemoryDesignerGraphicsItem::getMemoryConnections() const
{
    return memoryConnections_;
}

QSharedPointer<ConnectivityInstance> MemoryDesignerGraphicsItem::getContainingInstance() const
{
    return containingInstance_;
}

QVector<QString> MemoryDesignerGraphicsItem::getIdentifierChain() const
{
    return identifierChain_;
}

void MemoryDesignerGraphicsItem::setIdentifierChain(const QVector<QString>& identifierChain)
{
    identifierChain_ = identifierChain;
}

QGraphicsTextItem* MemoryDesignerGraphicsItem::getNameLabel() const
{
    return nameLabel_;
}

QGraphicsTextItem* MemoryDesignerGraphicsItem::getFirstAddressLabel() const
{
    showWaitingText(rangeLabels_[0]);
    return startRangeLabel_;
}

QGraphicsTextItem* MemoryDesignerGraphicsItem::getLastAddressLabel() const
{
    showWaitingText(rangeLabels_[1]);
    return endRangeLabel_;
}

QGraphicsTextItem* MemoryDesignerGraphicsItem::firstAddressLabel() const
{
    return startRangeLabel_;
}

QGraphicsTextItem* MemoryDesignerGraphicsItem::lastAddressLabel() const
{
    return endRangeLabel_;
}

VLNV MemoryDesignerGraphicsItem::getContainingComponentVlnv() const
{
    return containingComponentVlnv_;
}

QMenu* MemoryDesignerGraphicsItem::createContextMenu()
{
    auto* menu = new QMenu();
    // The actions belong to this item, so deleting the menu leaves them alive.
    menu->addAction(openComponentAction_);
    if (!identifierChain_.isEmpty())
    {
        menu->addAction(openItemEditorAction_);
    }
    return menu;
}

void MemoryDesignerGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    // popup() returns at once, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->screenPos());
    event->accept();
}

void MemoryDesignerGraphicsItem::openContainingComponent()
{
    emit openComponentDocument(containingComponentVlnv_, QVector<QString>());
}

void MemoryDesignerGraphicsItem::openItemEditor()
{
    if (!identifierChain_.isEmpty())
    {
        emit openComponentDocument(containingComponentVlnv_, identifierChain_);
    }
}
