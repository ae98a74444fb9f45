#pragma once

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class ExpressionParser;
class IPXactSystemVerilogParser;
class ParameterFinder;

// Turns the expressions of one parameter scope (a component, or a component instance as the
// design configures it) into VHDL: integers for bounds and widths, and literals of a VHDL type
// for default values, generic defaults and generic map values. A text is a parameter id when the
// scope's finder knows it, whatever its form.
class VhdlValueResolver : public QObject
{
    Q_OBJECT

public:
    explicit VhdlValueResolver(QSharedPointer<ParameterFinder> finder, QObject* parent = nullptr);

    QSharedPointer<ParameterFinder> finder() const;
    QSharedPointer<ExpressionParser> parser() const;

    // The expression with each token (a name, an id or a number) replaced as the function says.
    static QString replaceTokens(const QString& expression, const std::function<QString(const QString&)>& replacement);

    // The expression as VHDL writes it, each id replaced by its name in the map: integer arithmetic
    // of decimal numbers and the mapped ids alone (+, -, *, ** and parentheses, a sign only where
    // VHDL takes one and ** where it reads as the expression language does). Empty for any other
    // text, and for one that names no id of the map.
    static QString vhdlExpression(const QString& expression, const QMap<QString, QString>& names);

    // The tokens of the expression that name parameters of the scope, in order.
    QStringList idsIn(const QString& expression) const;
    static QStringList idsIn(const QString& expression, const ParameterFinder& finder);

    // True when the expression names the id, directly or through the values of the parameters
    // it names.
    bool dependsOn(const QString& expression, const QString& id) const;

    // The integer value; 0, with a message naming the owner, when the text does not evaluate.
    qint64 evaluate(const QString& expression, const QString& owner);

    // The number of elements of the range left..right, in either direction.
    qint64 width(const QString& left, const QString& right, const QString& owner);

    // False, with a message naming the owner, when the range left..right of an array has a bound
    // beyond the 64-bit integers, whether it has a value or none (2**64), or more elements than a
    // natural index reaches: no VHDL file can hold the array. A bound that does not evaluate for
    // another reason is left to the message of evaluate.
    bool isIndexable(const QString& left, const QString& right, const QString& owner);

    // The value as a VHDL literal of the type. Width is the element count of an array type, -1
    // when it is not known. Empty, with a message naming the owner, when the value has no form
    // of that type; an empty expression gives empty text without a message. A fallback is what
    // the file holds in place of a valid expression without a value, which the message names.
    QString literal(const QString& expression, const QString& type, qint64 width, const QString& owner,
        const QString& fallback = QString());

    // The type a generic without a data type gets from its value: "boolean", "string", "real",
    // "integer", or "std_logic_vector" for a whole number beyond the range of integer.
    QString typeForValue(const QString& expression) const;

signals:
    void errorMessage(QString errorMessage);

private:
    // Names the value that the file holds in place of the expression's.
    void reportUnevaluated(const QString& expression, const QString& owner, const QString& used);
    // The value of a bound, or the bound with parameter names where it has none.
    QString shownBound(const QString& expression, const QString& value) const;

    // The expression with a lone id replaced by the expression it stands for, to the end of
    // the chain.
    QString followReferences(const QString& expression) const;

    // The name of a parameter that the expression names and whose value names it again, directly
    // or through others; empty for none.
    QString recursiveParameter(const QString& expression) const;

    QSharedPointer<ParameterFinder> finder_;
    QSharedPointer<IPXactSystemVerilogParser> parser_;
};

// The literal of an evaluated value for the type; false in ok when there is none. The text is the
// expression as written, which may already be a VHDL literal ('Z', x"0F", (others => '0')). The
// type may carry a constraint ("std_logic_vector(7 downto 0)", "integer range 0 to 7"); an array
// without a known width takes that of its constraint, else the size of a sized value (8'b1). A
// whole number outside the range of an integer type has no literal; range then holds that range.
QString vhdlLiteralOf(const QString& text, const QString& value, const QString& type, int width, bool* ok,
    QString* range = nullptr);

// The literal of the type's zero: '0', "0000", 0 (or the bound of the range nearest to it), 0.0,
// false, "", 0 ns; empty for a type of the user's.
QString vhdlZeroLiteral(const QString& type, int width = -1);

// What an input that nothing drives is tied to: 'Z' for the std_logic family, zero for bits and
// numbers, false for boolean; empty for other types.
QString vhdlUndrivenValue(const QString& type);
