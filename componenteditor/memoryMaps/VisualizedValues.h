#pragma once

#include <QString>

class ExpressionParser;

// How the memory pictures read the expressions of the elements they draw.
namespace VisualizedValues
{

// The value as an unsigned 64-bit number; 0 when the result is no such number.
quint64 unsignedValue(const ExpressionParser& parser, const QString& expression);

// The value as a count of bits: an unsigned 64-bit number held at the largest signed one.
qint64 bitCountValue(const ExpressionParser& parser, const QString& expression);

// The value read as a signed 64-bit number; 0 when the result is no such number.
qint64 signedValue(const ExpressionParser& parser, const QString& expression);

// An element is drawn when its presence is empty or evaluates to 1.
bool isPresent(const ExpressionParser& parser, const QString& isPresent);

}
