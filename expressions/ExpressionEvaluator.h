#pragma once

#include <QString>

// Decides whether a text is a valid expression and computes its value in the same single pass,
// so that the two always agree: an invalid text has the value "x", and a valid one has a value
// unless an operation has none (a division by zero, a negative $sqrt).
//
// Operators bind as in SystemVerilog, from the unary + - ! ~ over ** (left to right), * / %,
// + -, shifts, relations, equality, & ^ | && || down to ?: (right to left). The text is read
// with explicit stacks and no recursion, in time linear in its length, however deep its
// parentheses nest.
class ExpressionEvaluator
{
public:
    // What a word that is no literal stands for.
    class Resolver
    {
    public:
        enum class Outcome
        {
            Unknown,  // the word names nothing: the text is invalid
            Broken,   // it names something without a valid value: the text is invalid
            Resolved
        };

        virtual ~Resolver() = default;

        // On Resolved, value is the value text, "x" when there is none.
        virtual Outcome resolve(const QString& word, QString* value) = 0;

        // Whether the word, resolved without a value or broken, lacks it because a number of
        // what it stands for lies beyond the 64-bit integers.
        virtual bool isBeyondIntegers(const QString& word);
    };

    struct Result
    {
        bool valid = false;
        QString value;
        // Without a value, or invalid: a literal, an operation's result or a word's value lay
        // beyond what values hold, which no other tool holds either.
        bool beyondIntegers = false;
    };

    // Without a resolver every word is unknown. A whole text in double quotes is one string,
    // and a text in braces an array of such expressions, whose words are never resolved.
    static Result evaluate(const QString& text, Resolver* resolver);

    // Decimal digits only, at most 18 of them: valid, and its own value.
    static bool isPlainDecimal(const QString& text);

    // From the first double quote to the last, with nothing but blanks around: one string.
    static bool isStringLiteral(const QString& text);

private:
    static Result evaluateArray(const QString& text);
    static Result evaluateOperators(const QString& text, Resolver* resolver);
};
