#pragma once

#include <QString>

class QListWidget;

// Offers completions for the text left of the cursor of an assisted line edit.
class ILineContentMatcher
{
public:
    virtual ~ILineContentMatcher() = default;

    virtual bool canComplete(const QString& text) = 0;
    // Adds the completions to the list and sets where in the field's text a taken completion starts.
    virtual bool fillCompletions(const QString& text, QListWidget& list, int& startIndex) = 0;
};
