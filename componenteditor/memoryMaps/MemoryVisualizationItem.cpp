/*
 * Lays out one item of the memory picture and its children. A new, resized or destroyed child
 * leads to reorganizeChildren(), which, while the item is expanded, rebuilds the child map, fills
 * free ranges, marks overlaps and stacks the children by address. The expandStateChanged() signal
 * then carries the change from child to parent, so that each ancestor restacks in turn. During a
 * LayoutBatch, addChild() only queues the item, and the end of the outermost batch refreshes each
 * affected drawing from its top item. Gap and conflict items are owned by this layout and are
 * replaced on every rebuild.
 */
#include "MemoryVisualizationItem.h"

#include "MemoryGapItem.h"

#include <common/UiColors.h>

#include <QGraphicsSceneMouseEvent>
#include <QPen>

#include <algorithm>
#include <limits>

namespace
{
const qreal STRIP_WIDTH = 16;
// This is also the highest real address, so code that adds one to an address compares with it
// first to avoid wrapping to 0.
const quint64 NO_ADDRESS = std::numeric_limits<quint64>::max();
const int MAX_ADDRESS_DIGITS = 16;

// A plain function, because orderEqualKeys() takes a function pointer and getLastAddress() is a
// member.
quint64 lastAddressOf(const MemoryVisualizationItem* item)
{
    return item->getLastAddress();
}
}

int MemoryVisualizationItem::batchDepth_ = 0;
QList<QPointer<MemoryVisualizationItem>> MemoryVisualizationItem::pendingLayouts_;

MemoryVisualizationItem::LayoutBatch::LayoutBatch()
{
    ++batchDepth_;
}

MemoryVisualizationItem::LayoutBatch::~LayoutBatch()
{
    // Batches may nest; only the outermost one lays out. The depth is already 0 by then, so a
    // child added during that layout is laid out at once instead of being queued.
    if (--batchDepth_ == 0)
        layOutPendingItems();
}

void MemoryVisualizationItem::layOutPendingItems()
{
    // Weak pointers are kept because an item may be deleted between being queued and being laid
    // out, and a root may go while another one is refreshed.
    QList<QPointer<MemoryVisualizationItem>> roots;
    const QList<QPointer<MemoryVisualizationItem>> pending = std::move(pendingLayouts_);
    pendingLayouts_.clear();
    for (const QPointer<MemoryVisualizationItem>& item : pending)
    {
        if (!item)
            continue;
        item->layoutPending_ = false;
        MemoryVisualizationItem* root = item.data();
        while (MemoryVisualizationItem* above = root->parentMemoryItem())
            root = above;
        // Several queued items often share a top item; it is listed once so that the drawing is
        // refreshed once.
        if (!roots.contains(root))
            roots.append(root);
    }
    for (const QPointer<MemoryVisualizationItem>& root : roots)
    {
        if (!root)
            continue;
        root->recursiveRefresh();
        emit root->expandStateChanged();
    }
}

MemoryVisualizationItem::MemoryVisualizationItem(QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : ExpandableItem(parent),
      expressionParser_(expressionParser),
      displayOffset_(NO_ADDRESS),
      displayLastAddress_(NO_ADDRESS)
{
    const QPen pen(Qt::gray);
    setPen(pen);
    setExpansionPen(pen);
}

MemoryVisualizationItem::~MemoryVisualizationItem()
{
    // The graphics base deletes the graphics children after this object has lost its own
    // parts; their signals must not reach it then.
    for (MemoryVisualizationItem* child : childMap_)
        disconnect(child, nullptr, this, nullptr);
    childMap_.clear();
}

void MemoryVisualizationItem::addChild(MemoryVisualizationItem* child)
{
    childMap_.insert(childKey(child), child);
    child->setWidth(childWidth_);
    child->setVisible(isExpanded());

    if (batchDepth_ > 0)
    {
        // The flag keeps an item that gains many children in one batch from being queued more than
        // once.
        if (!layoutPending_)
        {
            layoutPending_ = true;
            pendingLayouts_.append(this);
        }
    }
    else
    {
        reorganizeChildren();
        emit expandStateChanged();
    }

    // Slots run in the order they were connected, so this item restacks its children before it
    // passes the signal on to its own parent. The unique connections keep a child that is added
    // again from triggering everything twice.
    connect(child, &MemoryVisualizationItem::expandStateChanged,
        this, &MemoryVisualizationItem::reorganizeChildren, Qt::UniqueConnection);
    connect(child, &MemoryVisualizationItem::expandStateChanged,
        this, &MemoryVisualizationItem::expandStateChanged, Qt::UniqueConnection);
    connect(child, &QObject::destroyed, this, &MemoryVisualizationItem::onChildDestroyed, Qt::UniqueConnection);
}

// The child is neither deleted nor disconnected, and the others are not moved; the range it leaves
// is filled when the child map is next rebuilt.
void MemoryVisualizationItem::removeChild(MemoryVisualizationItem* child)
{
    removeFromChildMap(child);
    updateExpansionArrow();
}

void MemoryVisualizationItem::removeFromChildMap(MemoryVisualizationItem* child)
{
    // Erased through the iterator: remove(it.key(), …) would go on reading the key of the node
    // it has just freed.
    for (auto it = childMap_.begin(); it != childMap_.end(); ++it)
    {
        if (it.value() == child)
        {
            childMap_.erase(it);
            return;
        }
    }
}

void MemoryVisualizationItem::onChildDestroyed(QObject* child)
{
    // Only the address is compared: the child is already half destroyed.
    for (auto it = childMap_.begin(); it != childMap_.end();)
    {
        if (static_cast<QObject*>(it.value()) == child)
            it = childMap_.erase(it);
        else
            ++it;
    }
    reorganizeChildren();
    emit expandStateChanged();
}

void MemoryVisualizationItem::setDisplayOffset(quint64 address)
{
    displayOffset_ = address;
    showFirstAddress(address);
    // An item whose shown range is a single address shows it once, in the top corner. Both setters
    // make this check, so they may be called in either order.
    if (displayLastAddress_ == displayOffset_)
        setLeftBottomCorner(QString());
}

quint64 MemoryVisualizationItem::getDisplayOffset() const
{
    return displayOffset_;
}

void MemoryVisualizationItem::setDisplayLastAddress(quint64 address)
{
    displayLastAddress_ = address;
    showLastAddress(address);
    if (displayLastAddress_ == displayOffset_)
        setLeftBottomCorner(QString());
}

quint64 MemoryVisualizationItem::getDisplayLastAddress() const
{
    return displayLastAddress_;
}

// The corners are blanked because no address of the item is left to show for itself. The state
// lasts until setConflicted(false) clears it together with the conflict.
void MemoryVisualizationItem::setCompleteOverlap()
{
    completelyOverlapped_ = true;
    setConflicted(true);
    setLeftTopCorner(QString());
    setLeftBottomCorner(QString());
}

bool MemoryVisualizationItem::isCompletelyOverlapped() const
{
    return completelyOverlapped_;
}

void MemoryVisualizationItem::setConflicted(bool conflicted)
{
    conflicted_ = conflicted;
    if (conflicted)
    {
        const QBrush conflictBrush(UiColors::INVALID_ITEM);
        setBrush(conflictBrush);
        setExpansionBrush(conflictBrush);
    }
    else
    {
        setBrush(getDefaultBrush());
        setExpansionBrush(getDefaultBrush());
        completelyOverlapped_ = false;
    }
}

bool MemoryVisualizationItem::isConflicted() const
{
    return conflicted_;
}

// A child that answers false stays in the child map, but it is hidden, takes no room in the stack
// and is passed over when gaps and overlaps are worked out.
bool MemoryVisualizationItem::isPresent() const
{
    return true;
}

void MemoryVisualizationItem::showFirstAddress(quint64 address)
{
    // The base setter is called directly because toHexString() has already grouped the digits;
    // this class's own setter would group them again and turn "1234 5678 " into "12 34 5 678  ".
    VisualizerItem::setLeftTopCorner(toHexString(address));
}

void MemoryVisualizationItem::showLastAddress(quint64 address)
{
    VisualizerItem::setLeftBottomCorner(toHexString(address));
}

void MemoryVisualizationItem::setWidth(qreal width)
{
    // An unchanged width ends the descent here, before the whole subtree is resized again.
    if (childWidth_ == width - STRIP_WIDTH)
        return;

    childWidth_ = width - STRIP_WIDTH;
    VisualizerItem::setWidth(width);
    // The base version suffices: a new width changes no address, so the child map and its gaps
    // need no rebuild.
    ExpandableItem::reorganizeChildren();
    for (MemoryVisualizationItem* child : childMap_)
        child->setWidth(childWidth_);
}

void MemoryVisualizationItem::setLeftTopCorner(const QString& text)
{
    VisualizerItem::setLeftTopCorner(groupByFour(text));
}

void MemoryVisualizationItem::setLeftBottomCorner(const QString& text)
{
    VisualizerItem::setLeftBottomCorner(groupByFour(text));
}

QRectF MemoryVisualizationItem::boundingRect() const
{
    return itemTotalRect();
}

QString MemoryVisualizationItem::toHexString(quint64 address) const
{
    // Rounded up without adding to the width, which may be the largest a qint64 holds.
    const qint64 bitWidth = getBitWidth();
    // A width of 10 bits gives 10 / 4 + 1 = 3 digits, so 0x1F is shown as 01F. A width of 0 or
    // less gives no padding, and an address longer than the width is not cut.
    const int digits = bitWidth > 0 ?
        static_cast<int>(std::min<qint64>(MAX_ADDRESS_DIGITS, bitWidth / 4 + (bitWidth % 4 == 0 ? 0 : 1))) : 0;
    return groupByFour(QString::number(address, 16).toUpper().rightJustified(digits, QLatin1Char('0')));
}

QString MemoryVisualizationItem::groupByFour(QString text)
{
    // Working from the right keeps the remaining positions valid after each insertion: 12345 gets
    // a blank at 5, then at 1, and becomes "1 2345 ".
    for (int position = text.length(); position > 0; position -= 4)
        text.insert(position, QLatin1Char(' '));
    return text;
}

bool MemoryVisualizationItem::isGapItem(const MemoryVisualizationItem* item)
{
    return dynamic_cast<const MemoryGapItem*>(item) != nullptr;
}

void MemoryVisualizationItem::recursiveRefresh()
{
    for (MemoryVisualizationItem* child : childMap_.values())
        child->recursiveRefresh();
    refresh();
}

void MemoryVisualizationItem::repositionChildren()
{
    qreal y = rect().bottom();
    for (MemoryVisualizationItem* child : childMap_)
    {
        if (!child->isPresent())
            continue;
        child->setPos(STRIP_WIDTH, y);
        // The child's total rectangle counts, not just its own box, so that the next one starts
        // below everything an expanded child shows.
        y = mapRectFromItem(child, child->itemTotalRect()).bottom();
    }
}

void MemoryVisualizationItem::reorganizeChildren()
{
    // Qt must be told before boundingRect() changes, or the scene goes on using the old area.
    prepareGeometryChange();
    updateExpansionArrow();
    if (!childMap_.isEmpty() && isExpanded())
    {
        setVisible(true);
        const int entries = childMap_.size();
        updateChildMap();
        repositionChildren();
        // Only a changed number of entries, that is of gap or conflict items, is reported upwards
        // from here.
        if (entries != childMap_.size())
            emit expandStateChanged();
    }
    ExpandableItem::reorganizeChildren();
}

void MemoryVisualizationItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mousePressEvent(event);
    emit selectEditor();
}

// Used when a child is added. updateChildMap() rebuilds the map from getOffset() without asking
// this method, so an override of one has to agree with the other.
quint64 MemoryVisualizationItem::childKey(const MemoryVisualizationItem* child) const
{
    return child->getOffset();
}

void MemoryVisualizationItem::orderEqualKeys(ChildMap& map,
    quint64 (*tieValue)(const MemoryVisualizationItem*))
{
    for (const quint64 key : map.uniqueKeys())
    {
        if (map.count(key) < 2)
            continue;
        QList<MemoryVisualizationItem*> entries = map.values(key);
        map.remove(key);
        // With last addresses 0x0F and 0x1F under one key, 0x1F is inserted first and 0x0F then
        // goes before it.
        std::stable_sort(entries.begin(), entries.end(),
            [tieValue](const MemoryVisualizationItem* a, const MemoryVisualizationItem* b)
            { return tieValue(a) > tieValue(b); });
        for (MemoryVisualizationItem* entry : entries)
            map.insert(key, entry);
    }
}

void MemoryVisualizationItem::updateExpansionArrow()
{
    // Gap items do not count: an item with nothing but reserved ranges below it has nothing worth
    // opening.
    const bool hasRealChild = std::any_of(childMap_.cbegin(), childMap_.cend(),
        [](const MemoryVisualizationItem* child) { return !isGapItem(child); });
    setShowExpandableItem(hasRealChild);
}

void MemoryVisualizationItem::deleteGapItems()
{
    for (auto it = childMap_.begin(); it != childMap_.end();)
    {
        if (isGapItem(it.value()))
        {
            delete it.value();
            it = childMap_.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

MemoryVisualizationItem* MemoryVisualizationItem::parentMemoryItem() const
{
    return dynamic_cast<MemoryVisualizationItem*>(parentItem());
}

void MemoryVisualizationItem::updateChildMap()
{
    // Gaps of the last layout have to go first, or they would be taken for real children and hide
    // the free ranges.
    deleteGapItems();

    const quint64 parentLast = getLastAddress();
    ChildMap ordered;
    for (MemoryVisualizationItem* child : childMap_)
    {
        child->updateDisplay();
        // This also wipes the overlap marks of the last layout, so it must come before
        // fillGapsAndOverlaps() sets new ones. What remains marked here is a child that ends
        // beyond its parent.
        child->setConflicted(child->getLastAddress() > parentLast);
        child->setVisible(isExpanded() && child->isPresent());
        ordered.insert(child->getOffset(), child);
    }
    // Children with equal first and last addresses keep their order: refilling the map reverses
    // them, and the reinsertion in here reverses them back.
    orderEqualKeys(ordered, lastAddressOf);
    childMap_ = ordered;

    fillGapsAndOverlaps();
}

// Walks the children by rising address and compares each with the one before and with the highest
// address reached. In a parent of 0 to 31 with children 0-9, 5-14 and 20-29, the first is shown as
// 0-4, a conflict item covers 5-9, the second is shown from 10, and gaps fill 15-19 and 30-31.
void MemoryVisualizationItem::fillGapsAndOverlaps()
{
    const quint64 ownFirst = getOffset();
    const quint64 ownLast = getLastAddress();

    bool highestSet = false;
    quint64 highest = 0;
    MemoryVisualizationItem* previous = nullptr;
    MemoryVisualizationItem* previousMarker = nullptr;

    // The loop runs over a copy because the gap and conflict items go into childMap_ on the way.
    const QList<MemoryVisualizationItem*> snapshot = childMap_.values();
    for (MemoryVisualizationItem* child : snapshot)
    {
        if (!child->isPresent())
            continue;

        const quint64 first = child->getOffset();
        const quint64 last = child->getLastAddress();
        if (!highestSet)
        {
            if (first > ownFirst)
                createMemoryGap(ownFirst, first - 1);
        }
        else if (highest != NO_ADDRESS && first > highest + 1)
        {
            createMemoryGap(highest + 1, first - 1);
        }
        else if (previous)
        {
            const quint64 previousLast = previous->getLastAddress();
            if (previousLast >= first)
            {
                child->setConflicted(true);
                previous->setConflicted(true);
                if (last > previousLast)
                {
                    child->setDisplayOffset(previousLast + 1);
                    previous->setDisplayLastAddress(std::min(previousLast, first - 1));
                    // The previous child is covered from both sides when the last conflict item
                    // reaches up to this child. With 0-9, 5-14 and 10-19, conflict items 5-9 and
                    // 10-14 leave nothing of the middle one.
                    if (previousMarker && previousMarker->getLastAddress() + 1 >= first)
                        previous->setCompleteOverlap();
                    previousMarker = createConflictItem(first, previousLast);
                }
                else
                {
                    // A child that ends inside the previous one gets no conflict item; both are
                    // only marked.
                    child->setDisplayOffset(std::max(first, previous->getDisplayOffset()));
                }
            }
            else if (first <= highest)
            {
                child->setConflicted(true);
            }
        }

        // The maximum is kept because a nested child ends below an address already reached.
        highest = highestSet ? std::max(highest, last) : last;
        highestSet = true;
        previous = child;
    }

    if (childMap_.isEmpty())
        return;
    // This is reached with children in the map but none present, and the whole range is then one
    // gap. An item without children has returned above and gets no gap.
    if (!highestSet)
        createMemoryGap(ownFirst, ownLast);
    else if (ownLast > highest)
        createMemoryGap(highest + 1, ownLast);
}

MemoryVisualizationItem* MemoryVisualizationItem::createMemoryGap(quint64 first, quint64 last)
{
    return createGapItem(first, last, false);
}

MemoryVisualizationItem* MemoryVisualizationItem::createConflictItem(quint64 first, quint64 last)
{
    return createGapItem(first, last, true);
}

MemoryVisualizationItem* MemoryVisualizationItem::createGapItem(quint64 first, quint64 last, bool conflict)
{
    auto* gap = new MemoryGapItem(expressionParser_, this);
    gap->setWidth(childWidth_);
    if (conflict)
    {
        gap->setConflicted(true);
        gap->setName(QStringLiteral("conflicted"));
    }
    gap->setStartAddress(first);
    gap->setDisplayOffset(first);
    gap->refresh();
    gap->setEndAddress(last);
    gap->setDisplayLastAddress(last);
    gap->refresh();
    gap->setVisible(isExpanded());
    // Inserted directly and not through addChild(), so deleting the item later sets off no new
    // layout. Under an equal key the newest entry comes first, which puts a conflict item above
    // the child that starts at the same address.
    childMap_.insert(first, gap);
    return gap;
}
