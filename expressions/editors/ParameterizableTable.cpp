/*
 * Turns expression texts into display values and cell styling for table models, asking the
 * expression parser what kind of text it has. The parser arrives through setExpressionParser after
 * construction, so the methods that use it check for null first, except formatSingleValue, which
 * relies on its caller. The models supply the cell's text, its column kind and its validity
 * through the pure virtual methods.
 */
#include "ParameterizableTable.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ValueFormatter.h>
#include <expressions/ParameterFinder.h>

#include <QColor>
#include <QFont>
#include <QStringList>

ParameterizableTable::ParameterizableTable(QSharedPointer<ParameterFinder> parameterFinder) :
    parameterFinder_(parameterFinder)
{
}

void ParameterizableTable::setExpressionParser(QSharedPointer<ExpressionParser> expressionParser)
{
    expressionParser_ = expressionParser;
}

QSharedPointer<ParameterFinder> ParameterizableTable::getParameterFinder() const
{
    return parameterFinder_;
}

QString ParameterizableTable::formatValue(const QString& value) const
{
    if (!expressionParser_)
    {
        return value;
    }

    // Tested before the plain check, so text that is both gets evaluated and formatted instead of
    // returned as typed.
    if (expressionParser_->isValidExpression(value))
    {
        return formatSingleValue(value);
    }
    if (expressionParser_->isPlainValue(value))
    {
        return value;
    }
    if (value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}')))
    {
        // An array that is not valid as a whole: each element is shown on its own.
        QStringList parts = arrayElements(value);
        for (QString& part : parts)
        {
            part = formatSingleValue(part);
        }
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return QStringLiteral("n/a");
}

QString ParameterizableTable::getExpressionSymbol()
{
    // U+0192 is written as a code point, so the result does not depend on the source file's
    // encoding; a title "Value" becomes "Value, ƒ(x)".
    return QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
}

QVariant ParameterizableTable::getFontForExpressionCell(const QModelIndex& index) const
{
    // The column is checked before the text is fetched, and an empty QVariant leaves the view with
    // its default font.
    if (expressionParser_ && isValidExpressionColumn(index) &&
        !expressionParser_->isPlainValue(expressionOrValueForIndex(index).toString()))
    {
        QFont italicFont;
        italicFont.setItalic(true);
        return italicFont;
    }
    return QVariant();
}

QVariant ParameterizableTable::getValidityColor(const QModelIndex& index) const
{
    return validateIndex(index) ? QColor(Qt::black) : QColor(Qt::red);
}

bool ParameterizableTable::isValuePlainOrExpression(const QString& value) const
{
    // Without a parser nothing counts as valid here, whereas parseExpression then hands the text
    // back unchanged.
    return expressionParser_ &&
        (expressionParser_->isPlainValue(value) || expressionParser_->isValidExpression(value));
}

QString ParameterizableTable::parseExpression(const QString& expression) const
{
    return expressionParser_ ? expressionParser_->parseExpression(expression) : expression;
}

QStringList ParameterizableTable::arrayElements(const QString& arrayValue)
{
    // Splitting an empty text still gives one empty element, so first() and last() are valid for
    // every input. With a single element both calls work on the same string: "{5}" becomes "5".
    QStringList elements = arrayValue.split(QLatin1Char(','));
    elements.first().remove(QLatin1Char('{'));
    elements.last().remove(QLatin1Char('}'));
    return elements;
}

QString ParameterizableTable::formatSingleValue(const QString& value) const
{
    // Needs a parser to be set; formatValue returns early without one. The base comes from the
    // original text, because the evaluated result no longer shows how the value was written.
    return ValueFormatter().format(expressionParser_->parseExpression(value),
        expressionParser_->baseForExpression(value));
}
