/*
 * Holds what the large memory boxes of the diagram share: placing their two name labels, and
 * treating boxes joined by connections as one group. A depth-first search gathers the group's
 * connections, and moving, condensing and measuring then work on that result. Boxes are moved
 * first and bands redrawn afterwards, because a band's shape depends on the boxes it crosses. Far
 * from the scene's origin, where a double no longer holds positions exactly, boxes are placed
 * again by counting rows from a fixed box.
 */
#include "MainMemoryGraphicsItem.h"

#include "MemoryBoxIndex.h"
#include "MemoryCollisionItem.h"
#include "MemoryColumn.h"
#include "MemoryConnectionItem.h"
#include "MemoryDesignerChildGraphicsItem.h"
#include "MemorySceneTexts.h"

#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPen>
#include <QSet>


MainMemoryGraphicsItem::MainMemoryGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
    QSharedPointer<ConnectivityInstance> containingInstance, const QString& subItemType, bool filterSubItems,
    const QVector<QString>& identifierChain, QGraphicsItem* parent) :
    MemoryDesignerGraphicsItem(memoryItem->getName(), memoryItem->getDisplayName(), identifierChain,
        containingInstance, parent),
    SubMemoryLayout(memoryItem, subItemType, filterSubItems, this),
    instanceNameLabel_(new QGraphicsTextItem(this)),
    memoryItem_(memoryItem)
{
    instanceNameLabel_->setFont(getNameLabel()->font());
    if (containingInstance && !containingInstance->getName().isEmpty())
    {
        instanceNameLabel_->setPlainText(containingInstance->getName());
    }
    // Qt reports position changes through itemChange only when these flags are set; the second
    // also covers moves of a parent.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
}

void MainMemoryGraphicsItem::addMemoryConnection(MemoryConnectionItem* connection)
{
    MemoryDesignerGraphicsItem::addMemoryConnection(connection);
    addConnectionToSubItems(connection);
}

void MainMemoryGraphicsItem::changeAddressRange(quint64 offset)
{
    MemoryDesignerGraphicsItem::changeAddressRange(offset);
    changeChildItemRanges(offset);
}

void MainMemoryGraphicsItem::compressToUnCutAddresses(QVector<quint64> unCutAddresses, int cutModifier)
{
    if (!subItemsAreFiltered())
    {
        condenseChildItems(unCutAddresses, cutModifier);
    }
    MemoryDesignerGraphicsItem::compressToUnCutAddresses(unCutAddresses, cutModifier);
    // Marks the box as done when a connected box has condensed it, so that it does not condense
    // itself a second time.
    compressed_ = true;
}

bool MainMemoryGraphicsItem::labelCollidesWithRangeLabels(QGraphicsTextItem* label, qreal fontHeight) const
{
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        if (connection->labelCollidesWithRanges(label, fontHeight, this))
        {
            return true;
        }
    }
    return MemoryDesignerGraphicsItem::labelCollidesWithRangeLabels(label, fontHeight);
}

qreal MainMemoryGraphicsItem::getItemWidth() const
{
    qreal width = boundingRect().width() - 1;
    if (!subItemsAreFiltered())
    {
        const SubItemMap subItems = getSubMemoryItems();
        if (!subItems.isEmpty())
        {
            // The first sub item stands for the width of all; what remains is the room beside
            // them.
            width -= subItems.first()->boundingRect().width();
        }
    }
    return width;
}

void MainMemoryGraphicsItem::placeNameLabels(qreal edge, bool fromRight, qreal instanceLineOffset)
{
    // An earlier, shorter room may have shortened the texts.
    QGraphicsTextItem* name = getNameLabel();
    const QString wholeName = getDisplayName().isEmpty() ? getName() : getDisplayName();
    const QString wholeInstance = getContainingInstance() ? getContainingInstance()->getName() : QString();
    if (name->toPlainText() != wholeName)
    {
        name->setPlainText(wholeName);
    }
    if (instanceNameLabel_->toPlainText() != wholeInstance)
    {
        instanceNameLabel_->setPlainText(wholeInstance);
    }

    const qreal height = boundingRect().height();
    const qreal labelHeight = name->boundingRect().height();
    // The text lines lie within the labels' margins.
    const qreal margin = name->document()->documentMargin();
    // Two lines half a label apart are 1.5 labels high, so starting 0.75 of a label above the
    // middle centres them. In a box of 100 with labels of 24, y is 50 - 18 = 32.
    const qreal y = height / 2 - 0.75 * labelHeight;
    // The margins may stick out of the box, the text may not. A box of 20 gives y = -8, and with a
    // margin of 4 the text would begin at -4, so both names go on one line.
    if (y + margin < 0 || y + instanceLineOffset + labelHeight - margin > height)
    {
        placeNameLabelsOnOneLine(edge, fromRight);
        return;
    }
    const auto alignedX = [edge, fromRight](const QGraphicsTextItem* label) {
        return fromRight ? edge - label->boundingRect().width() : edge;
    };
    name->setPos(alignedX(name), y);
    instanceNameLabel_->setPos(alignedX(instanceNameLabel_), y + instanceLineOffset);
    // Fitting comes last, as whether a label collides with range labels depends on where it
    // stands.
    fitLabel(name);
    fitLabel(instanceNameLabel_);
}

void MainMemoryGraphicsItem::placeNameLabelsOnOneLine(qreal edge, bool fromRight)
{
    QGraphicsTextItem* name = getNameLabel();
    QGraphicsTextItem* instance = instanceNameLabel_;
    const QFontMetricsF metrics(name->font());
    // A line of the font is taller than a box of one address, the glyphs are not: they are the
    // ones centred in the box.
    const QRectF ink = metrics.tightBoundingRect(name->toPlainText() + instance->toPlainText());
    // The ink rectangle is measured from the baseline, which lies one margin and one ascent below
    // the label's top. For a centre of 10, an ink centre of -4, an ascent of 12 and a margin of 4,
    // y is -2: the baseline falls on 14 and the ink is centred on 10.
    const qreal y = rect().center().y() - ink.center().y() - metrics.ascent() - name->document()->documentMargin();
    // The name reads to the left of the instance name in both directions. The label at the edge is
    // placed first, since the other takes its position from it.
    const auto place = [=]() {
        QGraphicsTextItem* atEdge = fromRight ? instance : name;
        QGraphicsTextItem* beside = fromRight ? name : instance;
        atEdge->setPos(fromRight ? edge - atEdge->boundingRect().width() : edge, y);
        beside->setPos(fromRight ? atEdge->x() - beside->boundingRect().width() :
            atEdge->x() + atEdge->boundingRect().width(), y);
    };
    place();

    const qreal room = labelRoom(labelCollidesWithRangeLabels(name, metrics.height()) ||
        labelCollidesWithRangeLabels(instance, metrics.height()));
    // The margins of the two labels stand between the texts.
    const qreal gap = 2 * name->document()->documentMargin();
    const QString nameText = name->toPlainText();
    const QString instanceText = instance->toPlainText();
    const qreal instanceWidth = metrics.horizontalAdvance(instanceText);
    if (metrics.horizontalAdvance(nameText) + gap + instanceWidth <= room)
    {
        return;
    }
    // The name keeps at least half the room; the instance name takes what the name leaves.
    const QString shortName = elidedText(metrics, nameText, qMax((room - gap) / 2, room - gap - instanceWidth));
    name->setPlainText(shortName);
    // Uses the width the shortened name really takes, so whatever it did not fill goes to the
    // instance name.
    instance->setPlainText(elidedText(metrics, instanceText, room - gap - metrics.horizontalAdvance(shortName)));
    // The widths have changed, and the position of at least one label depends on them.
    place();
}

void MainMemoryGraphicsItem::changeChildItemRanges(quint64 offset)
{
    SubMemoryLayout::changeChildItemRanges(offset);
}

QSharedPointer<MemoryItem> MainMemoryGraphicsItem::getMemoryItem() const
{
    return memoryItem_;
}

QGraphicsTextItem* MainMemoryGraphicsItem::getInstanceNameLabel() const
{
    return instanceNameLabel_;
}

QVector<MemoryCollisionItem*> MainMemoryGraphicsItem::getMemoryCollisions() const
{
    return memoryCollisions_;
}

bool MainMemoryGraphicsItem::isCompressed() const
{
    return compressed_;
}

void MainMemoryGraphicsItem::setCompressed(bool compressed)
{
    compressed_ = compressed;
}

MemoryExtensionGraphicsItem* MainMemoryGraphicsItem::getExtensionItem() const
{
    return extensionItem_;
}

void MainMemoryGraphicsItem::setExtensionItem(MemoryExtensionGraphicsItem* extension)
{
    extensionItem_ = extension;
}

void MainMemoryGraphicsItem::moveConnectedItems(qreal yTransfer)
{
    ItemList visited(new QVector<MainMemoryGraphicsItem*>({this}));
    const MemoryDiagram::ConnectionMap connections = getAllConnectionsFromConnectedItems(visited);
    // Has to be decided before anything moves; a large move counts as well, since it can carry
    // near boxes out of the exact range.
    const bool beyondExactScene =
        qAbs(yTransfer) >= MemoryDiagram::EXACT_SCENE_LIMIT || liesBeyondExactScene(connections);

    // Every box moves first and every band is drawn once after: a band drawn while boxes it
    // crosses have yet to move would break over where they were.
    moveBy(0, yTransfer);
    // One list goes through the whole loop, so a connection can tell which boxes an earlier one
    // has already moved.
    ItemList moved(new QVector<MainMemoryGraphicsItem*>());
    for (MemoryConnectionItem* connection : connections)
    {
        connection->moveConnectionWithItem(moved, this, yTransfer, false);
    }
    if (beyondExactScene)
    {
        placeConnectedItemsAtTheirRows(connections);
    }
    const MemoryBoxIndex boxes(getColumnLayout(), scene());
    for (MemoryConnectionItem* connection : connections)
    {
        connection->reDrawWhenDetached(&boxes);
    }
}

GraphicsColumnLayout* MainMemoryGraphicsItem::getColumnLayout() const
{
    auto* column = dynamic_cast<MemoryColumn*>(parentItem());
    // Null when the box stands outside a column or has no parent.
    return column ? column->getLayout() : nullptr;
}

bool MainMemoryGraphicsItem::liesBeyondExactScene(const MemoryDiagram::ConnectionMap& connections)
{
    const auto beyond = [](const QRectF& rect) {
        return qAbs(rect.top()) >= MemoryDiagram::EXACT_SCENE_LIMIT ||
            qAbs(rect.bottom()) >= MemoryDiagram::EXACT_SCENE_LIMIT;
    };
    // Only boxes at the ends of the given connections are tested, so an empty map gives false
    // wherever this box lies.
    for (MemoryConnectionItem* connection : connections)
    {
        const MainMemoryGraphicsItem* start = connection->getConnectionStartItem();
        const MainMemoryGraphicsItem* end = connection->getConnectionEndItem();
        if ((start && beyond(start->getSceneRectWithSubItems())) || (end && beyond(end->getSceneRectWithSubItems())) ||
            connection->getYTransfer() >= MemoryDiagram::EXACT_SCENE_LIMIT)
        {
            return true;
        }
    }
    return false;
}

void MainMemoryGraphicsItem::placeConnectedItemsAtTheirRows(const MemoryDiagram::ConnectionMap& connections)
{
    const auto setSceneY = [](MainMemoryGraphicsItem* item, qreal y) {
        // setY takes a position within the parent, so the parent's own scene position is taken
        // off.
        const qreal parentY = item->parentItem() ? item->parentItem()->scenePos().y() : 0;
        item->setY(y - parentY);
    };

    // This box stays where it is and the others are set from it. Each pass places boxes that share
    // a connection with one already placed, and passes repeat until none is added. If B to C comes
    // before A to B and A is fixed, the first pass places only B and the second places C. Each box
    // is set once, so a ring of connections ends too.
    QSet<MainMemoryGraphicsItem*> placed({this});
    bool placedMore = true;
    while (placedMore)
    {
        placedMore = false;
        for (MemoryConnectionItem* connection : connections)
        {
            MainMemoryGraphicsItem* start = connection->getConnectionStartItem();
            MainMemoryGraphicsItem* end = connection->getConnectionEndItem();
            if (!start || !end || start == end || placed.contains(start) == placed.contains(end))
            {
                continue;
            }
            // The end box lies this far below the start box. Working from row counts rather than
            // from earlier moves keeps rounding errors from adding up.
            const qreal distance = MemoryDiagram::rowsHeight(connection->getEndItemRows());
            if (placed.contains(start))
            {
                setSceneY(end, start->scenePos().y() + distance);
                placed.insert(end);
            }
            else
            {
                setSceneY(start, end->scenePos().y() - distance);
                placed.insert(start);
            }
            placedMore = true;
        }
    }
}

void MainMemoryGraphicsItem::reDrawConnections(MemorySceneTexts* texts, const MemoryBoxIndex* boxes)
{
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        // A connection is known to the boxes at both ends; leaving it to its start box avoids
        // drawing it twice.
        if (connection->getConnectionStartItem() != this)
        {
            continue;
        }
        // The boxes a band crosses have settled only now, so each band is drawn again even where
        // its own boxes stayed.
        if (connection->getConnectionEndItem())
        {
            connection->reDrawConnection(boxes);
            connection->repositionLabels();
            // The text record is optional. Where there is one, it must learn the labels' new
            // places before they are separated below.
            if (texts)
            {
                for (QGraphicsTextItem* label : connection->getRangeLabels())
                {
                    texts->moved(label);
                }
            }
        }
        for (QGraphicsTextItem* label : connection->getRangeLabels())
        {
            connection->separateRangeLabel(label, texts);
        }
    }
}

quint64 MainMemoryGraphicsItem::getSceneEndPoint() const
{
    // Worked out with signs, because a box may end above the scene's origin. The result is
    // unsigned, so a negative bottom becomes 0 instead of wrapping into a huge number.
    const qint64 bottom = MemoryDiagram::wholeNumber(sceneBoundingRect().bottom());
    qint64 result = bottom;
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        result = qMax(result, qint64(connection->getConnectionLowPoint()));
    }
    result = qMax(result, MemoryDiagram::addClamped(bottom, MemoryDiagram::toSigned(getSubItemExtension())));
    return result < 0 ? 0 : quint64(result);
}

MemoryConnectionItem* MainMemoryGraphicsItem::getFirstConnection() const
{
    MemoryConnectionItem* first = nullptr;
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        // Among equal first addresses the last one in map order wins; getLastConnection settles
        // ties the same way. Without connections both return null.
        if (!first || connection->getFirstAddress() <= first->getFirstAddress())
        {
            first = connection;
        }
    }
    return first;
}

MemoryConnectionItem* MainMemoryGraphicsItem::getLastConnection() const
{
    MemoryConnectionItem* last = nullptr;
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        if (!last || connection->getLastAddress() >= last->getLastAddress())
        {
            last = connection;
        }
    }
    return last;
}

void MainMemoryGraphicsItem::hideFirstAndLastSubItemRangeLabels()
{
    const SubItemMap subItems = getSubMemoryItems();
    if (subItems.isEmpty())
    {
        return;
    }
    subItems.first()->getFirstAddressLabel()->hide();
    subItems.last()->getLastAddressLabel()->hide();
}

void MainMemoryGraphicsItem::createOverlappingConnectionMarkers()
{
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    if (connections.size() < 2)
    {
        return;
    }

    const QVector<MemoryConnectionItem*> ordered = connections.values().toVector();
    for (int i = 0; i < ordered.size(); ++i)
    {
        MemoryConnectionItem* first = ordered.at(i);
        if (first->getConnectionStartItem() != this)
        {
            continue;
        }
        const QRectF firstRect = first->sceneBoundingRect();
        const qreal firstPen = first->pen().widthF();
        // Starting at i + 1 looks at each pair once. Markers are appended, so calling the method
        // again would add them a second time.
        for (int j = i + 1; j < ordered.size(); ++j)
        {
            MemoryConnectionItem* second = ordered.at(j);
            if (second == first || second->getConnectionStartItem() != this)
            {
                continue;
            }
            const QRectF secondRect = second->sceneBoundingRect();
            const qreal secondPen = second->pen().widthF();
            // The pen is taken off both ends, so that bands which merely share a border line do
            // not count as overlapping.
            if (MemoryDiagram::bandsOverlap(firstRect.top() + firstPen, firstRect.bottom() - firstPen,
                    secondRect.top() + secondPen, secondRect.bottom() - secondPen))
            {
                memoryCollisions_.append(new MemoryCollisionItem(first, second, scene()));
            }
        }
    }
}

bool MainMemoryGraphicsItem::hasConnectionFromItems(const QVector<MainMemoryGraphicsItem*>& items) const
{
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        MainMemoryGraphicsItem* start = connection->getConnectionStartItem();
        if (!start || start == this)
        {
            continue;
        }
        // Searches upwards, from each box to the boxes its connections start from. No visited list
        // is kept, so the connections must not form a ring; getChainedStartItems relies on the
        // same.
        if (items.contains(start) || start->hasConnectionFromItems(items))
        {
            return true;
        }
    }
    return false;
}

QVector<MainMemoryGraphicsItem*> MainMemoryGraphicsItem::getChainedStartItems() const
{
    QVector<MainMemoryGraphicsItem*> chained;
    const MemoryDiagram::ConnectionMap connections = getMemoryConnections();
    for (MemoryConnectionItem* connection : connections)
    {
        MainMemoryGraphicsItem* start = connection->getConnectionStartItem();
        if (start && start != this)
        {
            // With A connected to B and B to C, C yields B and then A. A box reached by two paths
            // is listed twice.
            chained.append(start);
            chained.append(start->getChainedStartItems());
        }
    }
    return chained;
}

MemoryDiagram::ConnectionMap MainMemoryGraphicsItem::getAllConnectionsFromConnectedItems(ItemList visitedItems) const
{
    // Merging each reached box's own result into its caller's keeps, under each key, the order in
    // which the connections first appear in a depth-first walk; one shared list gives the same
    // order without merging whole maps at every level.
    QVector<MemoryConnectionItem*> found;
    QSet<MemoryConnectionItem*> held;
    // The caller's list is filled along the way and holds the boxes reached when this returns.
    collectConnections(visitedItems, found, held);

    QMap<quint64, QVector<MemoryConnectionItem*>> byKey;
    for (MemoryConnectionItem* connection : found)
    {
        byKey[connection->getFirstAddress()].append(connection);
    }

    MemoryDiagram::ConnectionMap result;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    {
        // QMultiMap puts a new value first among equal keys.
        for (int i = it.value().size() - 1; i >= 0; --i)
        {
            result.insert(it.key(), it.value().at(i));
        }
    }
    return result;
}

void MainMemoryGraphicsItem::collectConnections(ItemList visitedItems, QVector<MemoryConnectionItem*>& found,
    QSet<MemoryConnectionItem*>& held) const
{
    const MemoryDiagram::ConnectionMap own = getMemoryConnections();
    // All of this box's connections are taken before going on to a neighbour, which fixes the
    // order of the result. A connection turns up again at its other end, and the set drops that
    // repeat.
    for (MemoryConnectionItem* connection : own)
    {
        if (!held.contains(connection))
        {
            held.insert(connection);
            found.append(connection);
        }
    }

    for (MemoryConnectionItem* connection : own)
    {
        MainMemoryGraphicsItem* other = connection->getConnectionStartItem();
        if (other == this)
        {
            other = connection->getConnectionEndItem();
        }
        // Marking a box before entering it makes the search end on rings. A caller that leaves the
        // starting box out of the list has it visited once more, which adds nothing, as its
        // connections are already held.
        if (!other || visitedItems->contains(other))
        {
            continue;
        }
        visitedItems->append(other);
        other->collectConnections(visitedItems, found, held);
    }
}

qreal MainMemoryGraphicsItem::getLowestPointOfConnectedItems()
{
    const qreal bottom = sceneBoundingRect().bottom();
    // Starting from its own bottom gives a box without connections a valid result.
    qreal lowest = bottom;
    ItemList visited(new QVector<MainMemoryGraphicsItem*>());
    const MemoryDiagram::ConnectionMap connections = getAllConnectionsFromConnectedItems(visited);
    for (MemoryConnectionItem* connection : connections)
    {
        lowest = qMax(lowest, connection->getMaximumBottom(this));
    }
    return qMax(lowest, bottom);
}
