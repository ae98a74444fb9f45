/*
 * Declares a checker that answers in two ways: the predicates return a bool about one aspect of a
 * parameter, while the findErrors functions take the caller's message list by reference, along
 * with a context text. Checks are const, so they cannot swap the parser or choice list held here;
 * componentChange is the non-const member meant for that. The parser and choices are held through
 * shared pointers, so neither is destroyed while a validator still holds it. Virtual checks can be
 * replaced in a derived class, the others cannot.
 */
#pragma once

#include "Choice.h"
#include "DocmodelExport.h"
#include "ExpressionParser.h"

#include <QList>
#include <QRegularExpressionValidator>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// The name alone is enough here because Parameter appears only inside QSharedPointer; code that
// looks into a parameter must include its header.
class Parameter;

// Judges a parameter: its name, a value fitting its type, boundaries, choice, resolve mode and
// bit-vector bounds. Values are judged by what the expression parser makes of them.
class DOCMODEL_EXPORT ParameterValidator2014
{
public:
    ParameterValidator2014(QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<QList<QSharedPointer<Choice>>> availableChoices);
    virtual ~ParameterValidator2014();

    // Copying is ruled out, and QRegularExpressionValidator, a QObject held by value, could not be
    // copied anyway. Pass a validator by reference or pointer.
    ParameterValidator2014(const ParameterValidator2014&) = delete;
    ParameterValidator2014& operator=(const ParameterValidator2014&) = delete;

    // The choices of another component, when the validator is reused.
    void componentChange(QSharedPointer<QList<QSharedPointer<Choice>>> newChoices);

    virtual bool validate(QSharedPointer<const Parameter> parameter) const;
    virtual bool hasValidValue(QSharedPointer<const Parameter> parameter) const;
    virtual bool hasValidType(QSharedPointer<const Parameter> parameter) const;
    virtual bool hasValidValueForType(QSharedPointer<const Parameter> parameter) const;
    // Works on plain texts, so a value can be judged without a Parameter around it. A derived
    // class that overrides just one of the two overloads hides the other unless it adds a using
    // declaration.
    virtual bool hasValidValueForType(const QString& value, const QString& type) const;
    virtual bool hasValidMinimumValue(QSharedPointer<const Parameter> parameter) const;
    virtual bool hasValidMaximumValue(QSharedPointer<const Parameter> parameter) const;
    virtual bool valueIsLessThanMinimum(QSharedPointer<const Parameter> parameter) const;
    virtual bool valueIsGreaterThanMaximum(QSharedPointer<const Parameter> parameter) const;
    // Takes a pointer to a non-const Parameter, unlike the predicates, so a caller holding a
    // QSharedPointer<const Parameter> cannot pass it here.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    virtual bool hasValidVector(QSharedPointer<const Parameter> parameter) const;

    bool hasValidName(QSharedPointer<const Parameter> parameter) const;
    bool hasValidChoice(QSharedPointer<const Parameter> parameter) const;
    bool hasValidValueForChoice(QSharedPointer<const Parameter> parameter) const;
    bool hasValidResolve(QSharedPointer<const Parameter> parameter) const;
    bool hasValidValueId(QSharedPointer<const Parameter> parameter) const;

    // True when both bounds are empty or both evaluate to integers.
    bool validateArrayValues(const QString& arrayLeft, const QString& arrayRight) const;

protected:
    virtual bool shouldCompareValueAndBoundary(const QString& boundaryValue,
        const QString& type) const;
    // The result is a double, which holds every whole number exactly only up to 2^53.
    virtual double valueOf(const QString& value, const QString& type) const;
    virtual void findErrorsInValue(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    virtual void findErrorsInType(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;

    bool hasValidValueForFormat(const QString& value) const;
    bool isArrayValidForType(const QString& arrayExpression, const QString& type) const;

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    void findErrorsInMinimumValue(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    void findErrorsInMaximumValue(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    void findErrorsInChoice(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    void findErrorsInResolve(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;
    void findErrorsInVector(QVector<QString>& errors, QSharedPointer<Parameter> parameter,
        const QString& context) const;

private:
    QStringList splitArrayToList(const QString& arrayValue) const;
    bool arrayValuesAreSameSize(const QStringList& values, const QString& type) const;
    // A value, or one part of an array value, that the choice allows.
    bool choiceHoldsValue(const Choice& choice, const QString& value) const;
    QSharedPointer<Choice> findChoiceByName(const QString& choiceName) const;

    // Non-virtual overloads of the public checks: value and type come as arguments, so a text
    // other than the parameter's own value can be compared. Overriding the public form leaves
    // these unchanged.
    bool valueIsLessThanMinimum(QSharedPointer<const Parameter> parameter, const QString& value,
        const QString& type) const;
    bool valueIsGreaterThanMaximum(QSharedPointer<const Parameter> parameter, const QString& value,
        const QString& type) const;
    bool isBitValue(const QString& value, const QString& evaluated) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<Choice>>> availableChoices_;
    QRegularExpressionValidator typeValidator_;
};
