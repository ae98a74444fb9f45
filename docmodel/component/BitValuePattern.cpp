/*
 * Tests texts against one pattern for bit values.
 */
#include "BitValuePattern.h"

#include <QRegularExpression>

namespace BitValuePattern
{

bool matches(const QString& text)
{
    // 8'hFF and 4'b10_1 match; 0'b1 does not, because a size cannot start with zero.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]+|[1-9]+[0-9]*'([bB][01_]+|[hH][0-9a-fA-F_]+))$"));
    return pattern.match(text).hasMatch();
}

bool isBitExpression(const ExpressionParser& parser, const QString& text)
{
    return matches(text) || matches(parser.parseExpression(text));
}

}
