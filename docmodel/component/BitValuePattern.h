#pragma once

#include <docmodel/common/ExpressionParser.h>

#include <QString>

// The forms in which field values are written: decimal digits, or a size followed by an
// apostrophe and a binary or hexadecimal number.
namespace BitValuePattern
{

bool matches(const QString& text);

// True when the text itself or its value matches.
bool isBitExpression(const ExpressionParser& parser, const QString& text);

}
