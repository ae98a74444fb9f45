#pragma once

#include <QStringList>

class LanguageHighlighter;

// Describes a language to the highlighter: its keywords, its preprocessor words and any rules
// of its own.
class SourceHighlightStyle
{
public:
    virtual ~SourceHighlightStyle() = default;

    virtual QStringList getKeywords() const = 0;
    virtual QStringList getPreprocessorDirectives() const = 0;
    // Rules of the language itself; they come last and so win over all others.
    virtual void applyLanguageSpecificRules(LanguageHighlighter& highlighter) const;

    // Keywords, preprocessor words, strings, characters, single-line comments, then the
    // language's own rules.
    void applyLanguageRules(LanguageHighlighter& highlighter) const;
};
