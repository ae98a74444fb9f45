/*
 * Filters the stored items by prefix anew on each call. canComplete() and fillCompletions() share
 * the same static steps, so both judge a text alike. An empty text matches every item.
 */
#include "BasicLineContentMatcher.h"

#include <QListWidget>

void BasicLineContentMatcher::setItems(const QStringList& items)
{
    items_ = items;
}

bool BasicLineContentMatcher::canComplete(const QString& text)
{
    return worthOffering(text, matchingItems(text, items_));
}

bool BasicLineContentMatcher::fillCompletions(const QString& text, QListWidget& list, int& startIndex)
{
    return fillList(text, matchingItems(text, items_), list, startIndex);
}

QStringList BasicLineContentMatcher::matchingItems(const QString& text, const QStringList& items)
{
    const QString prefix = text.toLower();
    QStringList hits;
    for (const QString& item : items)
    {
        if (item.toLower().startsWith(prefix))
        {
            hits.append(item);
        }
    }
    return hits;
}

bool BasicLineContentMatcher::worthOffering(const QString& text, const QStringList& hits)
{
    // With the single hit "reset", the text "res" is worth offering and so is "RESET", since this
    // comparison heeds case; "reset" itself is not.
    return hits.size() > 1 || (hits.size() == 1 && hits.first() != text);
}

bool BasicLineContentMatcher::fillList(const QString& text, const QStringList& hits, QListWidget& list,
    int& startIndex)
{
    // The list is not cleared first: entries already in it stay and are sorted in with the hits.
    list.addItems(hits);
    startIndex = 0;
    list.sortItems(Qt::AscendingOrder);
    return worthOffering(text, hits);
}
