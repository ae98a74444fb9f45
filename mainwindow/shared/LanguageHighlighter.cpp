/*
 * Formats a block in two passes: the pattern rules in the order they were added, then the
 * multi-line comments. A later format replaces an earlier one on the same characters, so a comment
 * wins over keywords and strings inside it. Rules hold only a style index and the formats are
 * looked up during highlighting, so setStyle() need not touch the rules. The block state hands an
 * open comment on to the next block.
 */
#include "LanguageHighlighter.h"

namespace
{
HighlightStyleDesc style(const QColor& color, bool bold = false)
{
    HighlightStyleDesc description;
    description.color = color;
    description.bold = bold;
    return description;
}

// Qt reports -1 as the state before the first block, so code should test for INSIDE_COMMENT and
// not for OUTSIDE_COMMENT.
enum BlockState
{
    OUTSIDE_COMMENT = 0,
    INSIDE_COMMENT = 1
};
}

// The three tables are indexed by StyleType and must keep its order: index 3 is
// SINGLE_LINE_COMMENT in each.
const QString LanguageHighlighter::STYLE_IDS[STYLE_COUNT] = {QStringLiteral("Keywords"),
    QStringLiteral("Preprocessor"), QStringLiteral("Strings"), QStringLiteral("SinglelineComments"),
    QStringLiteral("MultilineComments"), QStringLiteral("APITypes"), QStringLiteral("APIFunc"),
    QStringLiteral("LanguageSpecific")};

const QString LanguageHighlighter::STYLE_NAMES[STYLE_COUNT] = {QStringLiteral("Keywords"),
    QStringLiteral("Preprocessor"), QStringLiteral("Strings"), QStringLiteral("Single-line Comments"),
    QStringLiteral("Multi-line Comments"), QStringLiteral("API Data Types"), QStringLiteral("API Functions"),
    QStringLiteral("Language Specific")};

const HighlightStyleDesc LanguageHighlighter::DEFAULT_STYLES[STYLE_COUNT] = {style(Qt::blue), style(Qt::blue),
    style(QColor(163, 21, 21)), style(Qt::darkGreen), style(Qt::darkGreen), style(Qt::blue),
    style(Qt::darkMagenta, true), style(Qt::darkMagenta)};

LanguageHighlighter::LanguageHighlighter(QTextDocument* parent)
    : QSyntaxHighlighter(parent),
      commentStartExpression_(QStringLiteral("/\\*")),
      commentEndExpression_(QStringLiteral("\\*/"))
{
    for (int index = 0; index < STYLE_COUNT; ++index)
    {
        setStyle(StyleType(index), DEFAULT_STYLES[index]);
    }
}

void LanguageHighlighter::addRule(const QRegularExpression& pattern, StyleType style)
{
    rules_.append({pattern, style});
}

void LanguageHighlighter::setStyle(StyleType style, const HighlightStyleDesc& description)
{
    QTextCharFormat& format = styleFormats_[style];
    format.setFontWeight(description.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(description.italic);
    format.setForeground(QBrush(description.color, Qt::SolidPattern));
}

void LanguageHighlighter::highlightBlock(const QString& text)
{
    for (const Rule& rule : rules_)
    {
        QRegularExpressionMatch match = rule.pattern.match(text);
        while (match.hasMatch())
        {
            const int position = match.capturedStart();
            const int length = match.capturedLength();
            setFormat(position, length, styleFormats_[rule.style]);
            // A pattern that matches the empty text moves on by one character instead of stalling.
            match = rule.pattern.match(text, position + qMax(length, 1));
        }
    }

    // A block keeps its state between runs, and the comment pass only ever sets INSIDE_COMMENT;
    // without this reset a comment since closed would still colour the blocks below.
    setCurrentBlockState(OUTSIDE_COMMENT);
    highlightMultilineComments(text);
}

void LanguageHighlighter::highlightMultilineComments(const QString& text)
{
    int start = 0;
    if (previousBlockState() != INSIDE_COMMENT)
    {
        start = commentStartExpression_.match(text).capturedStart();
    }

    while (start >= 0)
    {
        const QRegularExpressionMatch end = commentEndExpression_.match(text, start);
        int length = 0;
        if (!end.hasMatch())
        {
            setCurrentBlockState(INSIDE_COMMENT);
            length = text.length() - start;
        }
        else
        {
            length = end.capturedStart() - start + end.capturedLength();
        }
        setFormat(start, length, styleFormats_[MULTI_LINE_COMMENT]);
        start = commentStartExpression_.match(text, start + length).capturedStart();
    }
}
