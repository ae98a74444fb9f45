#pragma once

#include "ExpressionEvaluator.h"

#include <docmodel/common/ExpressionParser.h>

#include <QStringList>

// Evaluates the SystemVerilog constant expressions of documents that hold literals only:
// decimal, based and real numbers, true and false, string literals and arrays, joined by the
// unary, arithmetic, shift, relational, equality, bitwise, logical and conditional operators
// and the system functions $clog2, $pow, $sqrt, $ln, $log10, $exp, $floor and $ceil. The value
// is written back as a decimal number, the string itself, an array of element values, or "x"
// when there is none.
class SystemVerilogExpressionParser : public ExpressionParser
{
public:
    SystemVerilogExpressionParser() = default;
    ~SystemVerilogExpressionParser() override = default;

    QString parseExpression(const QString& expression) const override;
    bool isValidExpression(const QString& expression) const override;
    bool isPlainValue(const QString& expression) const override;
    bool isArrayExpression(const QString& expression) const override;
    int baseForExpression(const QString& expression) const override;

    // True when the expression has no value, or is invalid, because a number of it lies beyond
    // the 64-bit integers: a literal, the result of an operation or the value of a reference.
    bool isBeyondIntegers(const QString& expression) const;

    // Validity, value and range in one evaluation, for callers that need more than one of them.
    virtual ExpressionEvaluator::Result evaluate(const QString& expression) const;

    // The number literal and string literal forms of the grammar, unanchored, for callers that
    // tell literals from other words.
    static QString numberPattern();
    static QString stringPattern();

    // The number one literal stands for; a text that cannot be read gives 0.
    virtual qreal convertToReal(const QString& value) const;

protected:
    // Cuts the text into literals, words, strings, operators, "(", "$clog2(" and the other calls,
    // ")" and the punctuation of calls, conditions and arrays; blanks never reach the list.
    static QStringList tokenize(const QString& text);

    // The number base of one token: 2, 8, 10 or 16 for a number literal, 0 for anything else.
    static int literalBaseOf(const QString& token);

    // The tokens of the text outside array braces, in order.
    static QStringList tokensOutsideArrays(const QString& text);
};
