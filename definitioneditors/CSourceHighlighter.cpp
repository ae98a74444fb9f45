#include "CSourceHighlighter.h"

#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>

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
    for (const QString& dataType : *apiDefinition->getDataTypes())
    {
        addNameRule(dataType, API_TYPE);
    }
    for (const QSharedPointer<ApiFunction>& function : *apiDefinition->getFunctions())
    {
        addNameRule(function->name(), API_FUNCTION);
    }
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

void CSourceHighlighter::addNameRule(const QString& name, StyleType style)
{
    // An empty name would colour nothing, at the cost of a search in every line.
    if (!name.isEmpty())
    {
        addRule(QRegularExpression(namePattern(name)), style);
    }
}
