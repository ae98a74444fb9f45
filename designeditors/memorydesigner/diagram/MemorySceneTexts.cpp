/*
 * Keeps a snapshot of a scene's visible texts sorted by top edge, so that a search only visits the
 * entries near a given height. The constructor takes the snapshot, firstMeeting searches it, and
 * moved refiles a single text under its new top while keeping its rank. The texts are held as
 * plain pointers and must outlive the list.
 */
#include "MemorySceneTexts.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>

namespace
{
bool topBelow(qreal top, qreal y)
{
    return top < y;
}
}

MemorySceneTexts::MemorySceneTexts(QGraphicsScene* scene)
{
    if (!scene)
    {
        return;
    }
    int rank = 0;
    // Descending order yields the topmost item first, so rank 0 is the topmost text.
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder))
    {
        // A hidden text takes no room that a label could be pushed out of.
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible())
        {
            const QRectF rect = text->sceneBoundingRect();
            byTop_.push_back({rect.top(), rank, text, rect});
            filed_.insert(text, qMakePair(rank, rect.top()));
            tallest_ = std::max(tallest_, rect.height());
            ++rank;
        }
    }
    std::stable_sort(byTop_.begin(), byTop_.end(), [](const Entry& a, const Entry& b) { return a.top < b.top; });
}

QGraphicsTextItem* MemorySceneTexts::firstMeeting(const QRectF& reach,
    const std::function<bool(QGraphicsTextItem*)>& test) const
{
    // A text meeting the reach starts at most the tallest text's height above it.
    const auto from = std::lower_bound(byTop_.cbegin(), byTop_.cend(), reach.top() - tallest_,
        [](const Entry& entry, qreal y) { return topBelow(entry.top, y); });
    const Entry* first = nullptr;
    for (auto it = from; it != byTop_.cend() && it->top <= reach.bottom(); ++it)
    {
        // Entries come by height, not rank, so the loop cannot stop at the first hit. The test
        // runs last and must not call moved, which would invalidate the iterator.
        if ((!first || it->rank < first->rank) && reach.intersects(it->rect) && test(it->text))
        {
            first = &*it;
        }
    }
    return first ? first->text : nullptr;
}

void MemorySceneTexts::moved(QGraphicsTextItem* text)
{
    const auto filed = filed_.find(text);
    if (filed == filed_.end())
    {
        return;
    }
    // The text's own rectangle has already changed, so the search uses the top it was filed under,
    // then steps through entries with equal tops.
    auto at = std::lower_bound(byTop_.begin(), byTop_.end(), filed.value().second,
        [](const Entry& entry, qreal y) { return topBelow(entry.top, y); });
    while (at != byTop_.end() && at->text != text)
    {
        ++at;
    }
    if (at == byTop_.end())
    {
        return;
    }
    byTop_.erase(at);
    const QRectF rect = text->sceneBoundingRect();
    filed.value().second = rect.top();
    insert({rect.top(), filed.value().first, text, rect});
}

void MemorySceneTexts::insert(const Entry& entry)
{
    // The tallest height only grows; a value that is too large merely widens the search, while one
    // too small would miss texts.
    tallest_ = std::max(tallest_, entry.rect.height());
    const auto at = std::upper_bound(byTop_.begin(), byTop_.end(), entry.top,
        [](qreal y, const Entry& other) { return y < other.top; });
    byTop_.insert(at, entry);
}
