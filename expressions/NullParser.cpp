#include "NullParser.h"

QString NullParser::parseExpression(const QString& expression) const
{
    return expression;
}

bool NullParser::isValidExpression(const QString& /*expression*/) const
{
    return true;
}

bool NullParser::isPlainValue(const QString& /*expression*/) const
{
    return true;
}

bool NullParser::isArrayExpression(const QString& /*expression*/) const
{
    return false;
}

int NullParser::baseForExpression(const QString& /*expression*/) const
{
    return 0;
}
