#pragma once

#include <QColor>
#include <QString>

// Marks parts of the source text an importer shows while it reads it.
class Q_DECL_EXPORT Highlighter
{
public:
    virtual ~Highlighter() = default;

    // Gives the characters [begin, end) the colour as background; nothing when either is -1 or
    // the end lies beyond the text.
    virtual void applyHighlight(int beginPosition, int endPosition, const QColor& highlightColor) = 0;
    // Highlights the first occurrence of the text (case-sensitive).
    virtual void applyHighlight(const QString& text, const QColor& highlightColor) = 0;
    // Gives the first occurrence of the text the colour as foreground.
    virtual void applyFontColor(const QString& text, const QColor& color) = 0;
};
