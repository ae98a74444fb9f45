#pragma once

#include <QString>
#include <QVector>

// Cuts an expression text into tokens in one pass: literals, words, strings, operators,
// parentheses, system function calls and the punctuation of calls, conditions and arrays.
// Blanks separate tokens and never become one.
class ExpressionLexer
{
public:
    enum class Kind
    {
        Literal,  // a number, a real, true or false
        Word,     // any other run of name characters: a parameter id or a fault
        String,   // from a double quote to the next one
        Operator, // unary or binary, such as "+", "**", "<<<", "&&", "~^"
        Open,
        Close,
        Call,     // "$clog2(" and the other system functions, up to and including the "("
        Comma,
        Question,
        Colon,
        Brace,
        Invalid   // a character no expression holds, an unknown function or an open string
    };

    struct Token
    {
        Kind kind;
        int start;
        int length;
    };

    static QVector<Token> tokens(const QString& text);

    // The number literals: decimal, hexadecimal, octal and binary, each optionally sized and
    // signed, without a leading sign.
    static QString unsignedNumberPattern();

    // A run of the form of a number literal, of any length, whose value lies beyond the 64-bit
    // integers: the lexer gives it as a word, which names nothing.
    static bool isNumberBeyondIntegers(const QString& word);

    // The blanks between tokens.
    static bool isBlank(QChar character);

    // The text of a token; a call reads as its name followed by "(".
    static QString textOf(const QString& text, const Token& token);

private:
    // The number literals with digits as many as a 64-bit value can need, or with any number.
    static QString numberPattern(bool bounded);
};
