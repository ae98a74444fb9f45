#pragma once

#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class ExpressionParser;
class Parameter;
class ParameterFinder;

// The values of parameters that are no Verilog expression as they stand: a boolean, which
// Verilog knows only as a bit, and a text such as a file name or a bare word, which Verilog
// would read as the name of something undeclared.
namespace ParameterValues
{
// "1'b1" or "1'b0" for true or false in any case; empty for anything else.
QString booleanLiteral(const QString& value);

// The character as a string literal holds it: a quote and a backslash escaped, a line feed and
// a tab by their escapes and every other control in octal, since a literal ends at a line end.
QString escapedCharacter(QChar character);

// The text as a string literal, every character as the literal holds it.
QString stringLiteral(const QString& text);

// True when the parser cannot evaluate the value and it holds words of which none names a
// parameter in scope, by an id that the finder knows or by one of the names.
bool isText(const QString& value, const ExpressionParser& parser, const ParameterFinder& finder,
            const QSet<QString>& names);

// The parameters of the list whose values refer to themselves, directly or through others of
// the list, by value ids that stand as runs of the value or between the colons of a run, as the
// formatter reads them. No tool takes such a value.
QList<QSharedPointer<Parameter>> selfReferring(const QList<QSharedPointer<Parameter>>& parameters);

// The literal that is written in place of a value of the given parameter type: a boolean as a
// bit, a text as a string; empty when the value is written as the expression it is. In a string
// parameter a boolean word is a text.
QString literalFor(const QString& value, const QString& type, const ExpressionParser& parser,
                   const ParameterFinder& finder, const QSet<QString>& names);
}
