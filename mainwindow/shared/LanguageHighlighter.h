#pragma once

#include "HighlightStyleDesc.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours source text with eight named styles: an ordered list of pattern rules per block,
// then C-style multi-line comments, which may span blocks.
class LanguageHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum StyleType
    {
        KEYWORD = 0,
        PREPROCESSOR,
        STRING,
        SINGLE_LINE_COMMENT,
        MULTI_LINE_COMMENT,
        API_TYPE,
        API_FUNCTION,
        LANGUAGE_SPECIFIC,
        STYLE_COUNT
    };

    // The key of each style in the settings, under "Editor/Highlight/".
    static const QString STYLE_IDS[STYLE_COUNT];
    // The name of each style shown to the user.
    static const QString STYLE_NAMES[STYLE_COUNT];
    static const HighlightStyleDesc DEFAULT_STYLES[STYLE_COUNT];

    explicit LanguageHighlighter(QTextDocument* parent);

    void addRule(const QRegularExpression& pattern, StyleType style);
    // Changes the style's format and so every rule of that style; the caller rehighlights.
    void setStyle(StyleType style, const HighlightStyleDesc& description);

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        StyleType style;
    };

    void highlightMultilineComments(const QString& text);

    QVector<Rule> rules_;
    QRegularExpression commentStartExpression_;
    QRegularExpression commentEndExpression_;
    QTextCharFormat styleFormats_[STYLE_COUNT];
};
