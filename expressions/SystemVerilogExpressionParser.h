#pragma once

#include <docmodel/common/ExpressionParser.h>

#include <QStringList>

// Evaluates the SystemVerilog constant expressions of documents that hold literals only:
// decimal, based and real numbers, true and false, $clog2 calls, string literals and arrays,
// joined by ** * / + - and one comparison. The value is computed on text and written back as a
// decimal number, the string itself, an array of element values, or "x" when there is none.
//
// Nested parts (groups, $clog2 arguments, array elements, comparison sides) are evaluated
// through the object's own virtual operations, so a derived parser sees every one of them.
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

    // The number literal and string literal forms of the grammar, unanchored, for callers that
    // tell literals from other words.
    static QString numberPattern();
    static QString stringPattern();

    // The number one literal stands for; a text that cannot be read gives 0.
    virtual qreal convertToReal(const QString& value) const;

protected:
    // Cuts the text into operands, operators, "(", "$clog2(" and ")"; blanks never reach the list.
    static QStringList tokenize(const QString& text);

private:
    QString evaluateArray(const QString& expression) const;
    QString evaluateComparison(const QString& expression) const;
    QString evaluateArithmetic(const QString& expression) const;

    bool reduceClog2Calls(QStringList& tokens) const;
    bool reduceGroups(QStringList& tokens) const;
    QString applyOperators(QStringList tokens) const;
    QString applyOperator(const QString& operation, const QString& left, const QString& right) const;
    QString applyRealOperator(const QString& operation, const QString& left, const QString& right) const;
    QString clog2(const QString& value) const;
    QString finalValue(const QString& token) const;
};
