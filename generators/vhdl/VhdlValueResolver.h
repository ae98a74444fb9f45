#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class ExpressionParser;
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

    // The tokens of the expression that name parameters of the scope, in order.
    QStringList idsIn(const QString& expression) const;
    static QStringList idsIn(const QString& expression, const ParameterFinder& finder);

    // True when the expression names the id, directly or through the values of the parameters
    // it names.
    bool dependsOn(const QString& expression, const QString& id) const;

    // The integer value; 0, with a message naming the owner, when the text does not evaluate.
    int evaluate(const QString& expression, const QString& owner);

    // The number of elements of the range left..right, in either direction.
    int width(const QString& left, const QString& right, const QString& owner);

    // The value as a VHDL literal of the type. Width is the element count of an array type, -1
    // when it is not known. Empty, with a message naming the owner, when the value has no form
    // of that type; an empty expression gives empty text without a message.
    QString literal(const QString& expression, const QString& type, int width, const QString& owner);

    // The type a generic without a data type gets from its value: "boolean", "string", "real" or
    // "integer".
    QString typeForValue(const QString& expression) const;

signals:
    void errorMessage(QString errorMessage);

private:
    // The expression with a lone id replaced by the expression it stands for, to the end of
    // the chain.
    QString followReferences(const QString& expression) const;

    QSharedPointer<ParameterFinder> finder_;
    QSharedPointer<ExpressionParser> parser_;
};

// The literal of an evaluated value for the type; false in ok when there is none. The text is the
// expression as written, which may already be a VHDL literal ('Z', x"0F", (others => '0')).
QString vhdlLiteralOf(const QString& text, const QString& value, const QString& type, int width, bool* ok);

// What an input that nothing drives is tied to: 'Z' for the std_logic family, zero for bits and
// numbers, false for boolean; empty for other types.
QString vhdlUndrivenValue(const QString& type);
