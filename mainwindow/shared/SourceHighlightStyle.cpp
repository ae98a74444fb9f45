/*
 * Turns a language's word lists into highlighter rules, general ones first, since later rules
 * override earlier ones.
 */
#include "SourceHighlightStyle.h"

#include "LanguageHighlighter.h"

// Adds nothing, so a language without special rules need not override it.
void SourceHighlightStyle::applyLanguageSpecificRules(LanguageHighlighter& /*highlighter*/) const
{
}

void SourceHighlightStyle::applyLanguageRules(LanguageHighlighter& highlighter) const
{
    for (const QString& keyword : getKeywords())
    {
        // The word boundaries keep "int" from matching inside "print". The keyword enters the
        // pattern unescaped, so special characters in it act as pattern syntax.
        highlighter.addRule(QRegularExpression(QStringLiteral("\\b") + keyword + QStringLiteral("\\b")),
            LanguageHighlighter::KEYWORD);
    }
    for (const QString& directive : getPreprocessorDirectives())
    {
        highlighter.addRule(QRegularExpression(directive), LanguageHighlighter::PREPROCESSOR);
    }
    highlighter.addRule(QRegularExpression(QStringLiteral("\"([^\"]|(\\\\\"))*\"")), LanguageHighlighter::STRING);
    highlighter.addRule(QRegularExpression(QStringLiteral("'([^']|(\\\\'))*'")), LanguageHighlighter::STRING);
    highlighter.addRule(QRegularExpression(QStringLiteral("//[^\n]*")), LanguageHighlighter::SINGLE_LINE_COMMENT);
    applyLanguageSpecificRules(highlighter);
}
