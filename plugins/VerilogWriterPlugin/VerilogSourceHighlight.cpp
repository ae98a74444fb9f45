/*
 * Supplies the Verilog word lists as plain strings and sets colours and one extra rule directly on
 * the LanguageHighlighter it is handed; it keeps no state of its own.
 */
#include "VerilogSourceHighlight.h"

#include <mainwindow/shared/LanguageHighlighter.h>

#include <QRegularExpression>

QStringList VerilogSourceHighlight::getKeywords() const
{
    return QStringLiteral("always and assign begin case deassign default defparam edge else end endcase "
                          "endfunction endgenerate endmodule for function generate if inout input integer "
                          "localparam macromodule module negedge or output parameter posedge real realtime "
                          "reg signed time tri tri0 tri1 triand trior trireg wand while wire wor")
        .split(QLatin1Char(' '));
}

QStringList VerilogSourceHighlight::getPreprocessorDirectives() const
{
    QStringList directives;
    for (const char* word : {"define", "undef", "else", "elsif", "endif", "if", "ifdef", "ifndef", "include"})
    {
        // The grave accent is part of each entry, so "define" is listed as `define and the plain
        // keyword else stays distinct from `else.
        directives.append(QLatin1Char('`') + QLatin1String(word));
    }
    return directives;
}

void VerilogSourceHighlight::applyLanguageSpecificRules(LanguageHighlighter& highlighter) const
{
    highlighter.setStyle(LanguageHighlighter::STRING, HighlightStyleDesc{QColor(Qt::gray), false, false});
    highlighter.setStyle(LanguageHighlighter::PREPROCESSOR, HighlightStyleDesc{QColor("chocolate"), false, false});
    highlighter.setStyle(LanguageHighlighter::LANGUAGE_SPECIFIC,
                         HighlightStyleDesc{QColor("darkviolet"), false, false});
    // The brackets make the dollar sign a literal instead of an end anchor: $display matches
    // whole, a lone $ does not.
    highlighter.addRule(QRegularExpression(QStringLiteral("[$]\\w+")), LanguageHighlighter::LANGUAGE_SPECIFIC);
}
