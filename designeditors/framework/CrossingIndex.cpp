/*
 * Keeps a single gathered list in static storage, tagged with its scene and revision. A call for
 * another scene, or the first one after changed(), refills the same list, so a reference returned
 * earlier then shows the new contents.
 */
#include "CrossingIndex.h"

#include "ComponentItem.h"
#include "GraphicsConnection.h"

#include <QGraphicsScene>

namespace
{
struct Gathered
{
    QGraphicsScene* scene = nullptr;
    quint64 revision = 0;
    QVector<CrossingIndex::Entry> entries;
};

// Starts above the 0 of a fresh Gathered, so that 0 stands for nothing gathered yet.
quint64 currentRevision = 1;

Gathered& gathered()
{
    static Gathered instance;
    return instance;
}
}

void CrossingIndex::changed()
{
    ++currentRevision;
}

quint64 CrossingIndex::revision()
{
    return currentRevision;
}

const QVector<CrossingIndex::Entry>& CrossingIndex::entries(QGraphicsScene* scene)
{
    Gathered& last = gathered();
    if (last.scene == scene && last.revision == currentRevision)
    {
        return last.entries;
    }

    last.scene = scene;
    last.revision = currentRevision;
    last.entries.clear();
    // Qt returns the items topmost first by default, which gives the entries their stacking order.
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items)
    {
        Entry entry;
        entry.item = item;
        entry.connection = dynamic_cast<GraphicsConnection*>(item);
        if (!entry.connection)
        {
            entry.box = dynamic_cast<ComponentItem*>(item);
            if (!entry.box)
            {
                continue;
            }
            entry.boxRect = entry.box->rect().translated(entry.box->scenePos());
        }
        entry.bounds = item->sceneBoundingRect();
        last.entries.append(entry);
    }
    return last.entries;
}
