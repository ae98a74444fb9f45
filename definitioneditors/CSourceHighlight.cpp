/*
 * Supplies the word lists of C and one extra colouring rule to whichever highlighter the shared
 * style code passes in.
 */
#include "CSourceHighlight.h"

#include <mainwindow/shared/LanguageHighlighter.h>

QStringList CSourceHighlight::getKeywords() const
{
    return {QStringLiteral("auto"), QStringLiteral("break"), QStringLiteral("case"), QStringLiteral("char"),
        QStringLiteral("const"), QStringLiteral("continue"), QStringLiteral("default"), QStringLiteral("do"),
        QStringLiteral("double"), QStringLiteral("else"), QStringLiteral("enum"), QStringLiteral("extern"),
        QStringLiteral("float"), QStringLiteral("for"), QStringLiteral("goto"), QStringLiteral("if"),
        QStringLiteral("int"), QStringLiteral("long"), QStringLiteral("register"), QStringLiteral("return"),
        QStringLiteral("short"), QStringLiteral("signed"), QStringLiteral("sizeof"), QStringLiteral("static"),
        QStringLiteral("struct"), QStringLiteral("switch"), QStringLiteral("typedef"), QStringLiteral("union"),
        QStringLiteral("unsigned"), QStringLiteral("void"), QStringLiteral("volatile"), QStringLiteral("while")};
}

QStringList CSourceHighlight::getPreprocessorDirectives() const
{
    // Each word carries its "#", so the directive is listed as it stands in the text, without
    // space after the sign.
    return {QStringLiteral("#include"), QStringLiteral("#ifndef"), QStringLiteral("#ifdef"), QStringLiteral("#if"),
        QStringLiteral("#endif"), QStringLiteral("#pragma"), QStringLiteral("#define")};
}

void CSourceHighlight::applyLanguageSpecificRules(LanguageHighlighter& highlighter) const
{
    // The rule needs the directive at the very start and exactly one space before the bracket. It
    // covers the whole match, "#include" as well as the file, up to the last ">" on the line;
    // includes in quotation marks do not match.
    highlighter.addRule(QRegularExpression(QStringLiteral("^#include <.*>")), LanguageHighlighter::STRING);
}
