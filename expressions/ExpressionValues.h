#pragma once

#include <QString>
#include <QStringList>

// The arithmetic of value texts. Every operation reads its operands from text and writes its
// result back as text: integers exactly from the smallest signed to the largest unsigned 64-bit
// value, reals in double precision with as many decimals as their operands carry, strings with
// their quotes, and "x" for no value.
class ExpressionValues
{
public:
    // Wide enough to hold every signed and every unsigned 64-bit value and the exact result of
    // one operation on two of them.
    using Integer = __int128;

    enum class Kind
    {
        None,
        Number,
        String,
        Array
    };

    static const QString& noValue();

    static Kind kindOf(const QString& value);

    // A literal or value text without "." read exactly; false when it is no integer or lies
    // outside the 64-bit range.
    static bool readInteger(const QString& text, Integer* value);
    // Whether an integer lies between the smallest signed and the largest unsigned 64-bit value.
    static bool inRange(Integer value);
    // An integer in that range as decimal text.
    static QString integerText(Integer value);
    // One literal as a double; a text that cannot be read gives 0.
    static double toReal(const QString& value);
    // The base a literal is written in: 2, 8, 10 or 16.
    static int literalBase(const QString& literal);

    enum class Operation
    {
        Power,
        Multiply,
        Divide,
        Remainder,
        Add,
        Subtract,
        ShiftLeft,
        ShiftRight,
        ArithmeticShiftRight,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        BitwiseAnd,
        BitwiseXor,
        BitwiseXnor,
        BitwiseOr,
        LogicalAnd,
        LogicalOr,
        Plus,
        Minus,
        Not,
        Complement,
        None
    };

    // The binary operation an operator text stands for ("<<<" is "<<"), None for another text.
    static Operation binaryOperation(const QString& text);
    // The unary operation of "+", "-", "!" or "~", None for another text.
    static Operation unaryOperation(const QString& text);
    // How tightly a binary operation binds: from 13 for Power down to 3 for LogicalOr.
    static int precedenceOf(Operation operation);

    static QString applyBinary(Operation operation, const QString& left, const QString& right);
    static QString applyUnary(Operation operation, const QString& operand);

    // Why an operation on operands with values gave no value: true when its result lies beyond
    // what a value holds (an integer outside the 64-bit range, a real whose whole part no 64-bit
    // integer holds), false when the operation has none (a division by zero, 0 ** -1).
    static bool isBeyondValues(Operation operation, const QString& left, const QString& right);
    static bool isBeyondValues(Operation operation, const QString& operand);
    static QString choose(const QString& condition, const QString& whenTrue, const QString& whenFalse);

    // The system functions by their names with "$"; arguments are final values.
    static bool isFunction(const QString& name);
    static int argumentCount(const QString& name);
    static QString applyFunction(const QString& name, const QStringList& arguments);

    // An operand or result as the evaluation gives it out: decimal, real with its decimals, or
    // the string itself.
    static QString finalValue(const QString& value);
};
