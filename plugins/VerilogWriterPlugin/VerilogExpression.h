#pragma once

#include <QString>

#include <optional>

class ExpressionParser;
class SystemVerilogExpressionParser;

// The form in which a document's expression stands in the generated code. Only a text that the
// generator's own expression handling takes is written, and only as the tokens it takes, so that
// no text of a document reaches the code outside a literal.
namespace VerilogExpression
{
// The expression as Verilog: its tokens as they stand, one blank where the text had blanks and
// between two operators, each string literal written anew with its controls escaped. A text that
// the expression language reads as one string, from its first quote to its last, is that one
// string; an array is written element by element. A based number with unknown digits (4'b10x1),
// which the parser cannot evaluate, counts as a number. Nothing for a text that the parser does
// not take or that holds a word no expression holds.
std::optional<QString> written(const QString& expression, const ExpressionParser& parser);

// The same in one evaluation, which also tells whether the expression has a value: a valid one
// without, a division by zero say, is still written.
std::optional<QString> written(const QString& expression, const SystemVerilogExpressionParser& parser,
                               bool* hasValue);

// A value that stands alone, as a tied value or a default does: the expression as written when
// it names no parameter, else its value, since the scope it is written in need not declare the
// parameters it names. Empty for a blank text; nothing when either has no written form.
std::optional<QString> writtenValue(const QString& expression, const ExpressionParser& parser);
}
