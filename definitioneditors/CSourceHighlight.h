#pragma once

#include <mainwindow/shared/SourceHighlightStyle.h>

// The C language for the highlighter: its keywords and preprocessor words, and include lines
// with a file in angle brackets coloured as strings.
class CSourceHighlight : public SourceHighlightStyle
{
public:
    QStringList getKeywords() const override;
    QStringList getPreprocessorDirectives() const override;
    void applyLanguageSpecificRules(LanguageHighlighter& highlighter) const override;
};
