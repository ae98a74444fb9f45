#pragma once

#include <mainwindow/shared/SourceHighlightStyle.h>

// The Verilog colours of the generation preview.
class VerilogSourceHighlight : public SourceHighlightStyle
{
public:
    QStringList getKeywords() const override;
    QStringList getPreprocessorDirectives() const override;
    void applyLanguageSpecificRules(LanguageHighlighter& highlighter) const override;
};
