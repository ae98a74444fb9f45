#pragma once

#include <QString>

class QListWidget;

// Offers completions, and optionally a hint, for the document text left of the cursor of an
// assisted text edit.
class ITextContentMatcher
{
public:
    virtual ~ITextContentMatcher() = default;

    virtual bool canComplete(const QString& text) = 0;
    // A hint index below 1 means no hint.
    virtual bool fillCompletions(const QString& text, QListWidget& list, int& startIndex, QString& toolTipText,
        int& toolTipIndex) = 0;
};
