/*
 * Offers a verdict on a choice and, separately, messages that tell what is wrong with it, both
 * relying on one shared parser.
 */
#pragma once

#include "Choice.h"
#include "DocmodelExport.h"
#include "ExpressionParser.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges a choice: a name and at least one enumeration, each a valid expression.
class DOCMODEL_EXPORT ChoiceValidator
{
public:
    // The parser is needed for every enumeration and must not be null.
    explicit ChoiceValidator(QSharedPointer<ExpressionParser> expressionParser);
    virtual ~ChoiceValidator() = default;

    virtual bool validate(QSharedPointer<Choice> choice) const;

    // Appends to the list without clearing it; the context appears only in the messages.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Choice> choice,
        const QString& context) const;

    bool hasValidName(QSharedPointer<Choice> choice) const;
    bool hasValidEnumerations(QSharedPointer<Choice> choice) const;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
};
