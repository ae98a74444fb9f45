/*
 * Declares the checks for one generator, each usable alone, together with the two combined forms
 * that report a verdict or a list of messages.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ComponentGenerator;
class ExpressionParser;
class ParameterValidator2014;

// Checks one component generator: its name, phase and executable.
class DOCMODEL_EXPORT ComponentGeneratorValidator
{
public:
    ComponentGeneratorValidator(QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterValidator2014> parameterValidator);

    // True if the name, the phase and the executable all pass.
    bool validate(QSharedPointer<ComponentGenerator> generator) const;
    // Appends to errors and does not clear it, so one vector can gather the messages of many
    // generators. The context says where the generator belongs and ends each message.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<ComponentGenerator> generator,
        const QString& context) const;

    bool hasValidName(QSharedPointer<ComponentGenerator> generator) const;
    bool hasValidPhase(QSharedPointer<ComponentGenerator> generator) const;
    bool hasValidGeneratorExe(QSharedPointer<ComponentGenerator> generator) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<ComponentGenerator> generator,
        const QString& context) const;
    void findErrorsInPhase(QVector<QString>& errors, QSharedPointer<ComponentGenerator> generator,
        const QString& context) const;
    void findErrorsInGeneratorExe(QVector<QString>& errors, QSharedPointer<ComponentGenerator> generator,
        const QString& context) const;

    // Evaluates the phase, and is used as soon as a phase is not empty.
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
