#include "CSourceHighlighter.h"

#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>

#include <algorithm>

namespace
{
// The word characters of the pattern syntax: "\b" knows only ASCII ones.
bool isWordCharacter(QChar character)
{
    return character.unicode() < 128 && (character.isLetterOrNumber() || character == QLatin1Char('_'));
}
}

CSourceHighlighter::CSourceHighlighter(QTextDocument* parent) : LanguageHighlighter(parent)
{
}

void CSourceHighlighter::addApiRules(QSharedPointer<const ApiDefinition> apiDefinition)
{
    addNameRules(*apiDefinition->getDataTypes(), API_TYPE);
    QStringList functionNames;
    for (const QSharedPointer<ApiFunction>& function : *apiDefinition->getFunctions())
    {
        functionNames.append(function->name());
    }
    addNameRules(functionNames, API_FUNCTION);
}

QString CSourceHighlighter::namePattern(const QString& name)
{
    if (name.isEmpty())
    {
        return QString();
    }
    const QString boundary = QStringLiteral("\\b");
    return (isWordCharacter(name.front()) ? boundary : QString()) + QRegularExpression::escape(name)
        + (isWordCharacter(name.back()) ? boundary : QString());
}

void CSourceHighlighter::addNameRules(const QStringList& names, StyleType style)
{
    // Whole words never overlap, so one pattern of alternatives colours just what a rule for
    // each would, in one pass over a line instead of one pass for each name. Other names get a
    // rule of their own; an empty one would colour nothing at the cost of a search.
    QStringList words;
    for (const QString& name : names)
    {
        if (name.isEmpty())
        {
            continue;
        }
        if (std::all_of(name.cbegin(), name.cend(), isWordCharacter))
        {
            words.append(name);
        }
        else
        {
            addRule(QRegularExpression(namePattern(name)), style);
        }
    }
    // In parts, so that no pattern grows past what the expression engine compiles.
    const int wordsInPattern = 256;
    for (int first = 0; first < words.size(); first += wordsInPattern)
    {
        addRule(QRegularExpression(QStringLiteral("\\b(?:") + words.mid(first, wordsInPattern).join(QLatin1Char('|'))
                    + QStringLiteral(")\\b")),
            style);
    }
}
