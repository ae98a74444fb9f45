#pragma once

#include "ILineContentMatcher.h"

#include <QStringList>

// Completes from a fixed list of texts, ignoring case.
class BasicLineContentMatcher : public ILineContentMatcher
{
public:
    BasicLineContentMatcher() = default;

    void setItems(const QStringList& items);

    bool canComplete(const QString& text) override;
    bool fillCompletions(const QString& text, QListWidget& list, int& startIndex) override;

    // The items that start with the text, ignoring case. The text is taken literally.
    static QStringList matchingItems(const QString& text, const QStringList& items);
    // Worth offering: two or more hits, or one that is not the text itself.
    static bool worthOffering(const QString& text, const QStringList& hits);
    // Adds the hits to the list, sorted, with the completion starting at 0.
    static bool fillList(const QString& text, const QStringList& hits, QListWidget& list, int& startIndex);

private:
    QStringList items_;
};
