#include "StackingPlace.h"

#include "CrossingIndex.h"
#include "GraphicsConnection.h"

#include <QGraphicsScene>
#include <QHash>
#include <QVector>

namespace
{
// Marks reach this far beside the lines they are painted on.
const qreal MARK_REACH = 10;

// Where the line and its marks may paint. The line's own bounding rectangle would stroke its
// path anew after every change of its route.
QRectF reach(const GraphicsConnection* line)
{
    return line->mapRectToScene(line->path().controlPointRect()).adjusted(-MARK_REACH, -MARK_REACH, MARK_REACH,
        MARK_REACH);
}

// The lines of a scene in their stacking order, bottom first. Taking a line out of the scene
// leaves the order of the others as it was, so a deletion of many lines orders the scene once,
// and not once for each line.
struct Order
{
    QGraphicsScene* scene = nullptr;
    quint64 revision = 0;
    QVector<QPointer<GraphicsConnection>> lines;
    QHash<const GraphicsConnection*, int> places;
};

quint64 currentRevision = 1;

const Order& orderOf(QGraphicsScene* scene)
{
    static Order order;
    if (order.scene == scene && order.revision == currentRevision)
    {
        return order;
    }
    order.scene = scene;
    order.revision = currentRevision;
    order.lines.clear();
    order.places.clear();
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
    {
        auto* line = dynamic_cast<GraphicsConnection*>(item);
        if (line && !line->parentItem())
        {
            order.places.insert(line, order.lines.size());
            order.lines.append(line);
        }
    }
    return order;
}
}

void StackingPlace::note(GraphicsConnection* line)
{
    above_.clear();
    QGraphicsScene* scene = line->scene();
    if (!scene || line->parentItem())
    {
        return;
    }

    const Order& order = orderOf(scene);
    const auto place = order.places.constFind(line);
    if (place == order.places.cend())
    {
        return;
    }
    const QRectF area = reach(line);
    for (int i = order.lines.size() - 1; i > place.value(); --i)
    {
        GraphicsConnection* other = order.lines.at(i);
        if (other && other->scene() == scene && reach(other).intersects(area))
        {
            above_.append(other);
        }
    }
}

void StackingPlace::restore(GraphicsConnection* line) const
{
    for (auto other = above_.crbegin(); other != above_.crend(); ++other)
    {
        if (*other && (*other)->scene() == line->scene() && !(*other)->parentItem())
        {
            line->stackBefore(*other);
            stackingChanged();
            CrossingIndex::changed();
            return;
        }
    }
}

void StackingPlace::stackingChanged()
{
    ++currentRevision;
}
