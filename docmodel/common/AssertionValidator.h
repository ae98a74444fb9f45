/*
 * Checks assertions with a shared expression parser, either as one verdict or as messages for the
 * caller.
 */
#pragma once

#include "DocmodelExport.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

class Assertion;
class ExpressionParser;

class DOCMODEL_EXPORT AssertionValidator
{
public:
    explicit AssertionValidator(QSharedPointer<ExpressionParser> expressionParser);
    virtual ~AssertionValidator();

    virtual bool validate(QSharedPointer<Assertion> assertion) const;
    // Appends at most two messages, one for the name and one for the assert; entries already in
    // the list stay.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Assertion> assertion,
        const QString& context) const;

    bool hasValidName(QSharedPointer<Assertion> assertion) const;
    // The assert must evaluate to exactly 1.
    bool hasValidAssert(QSharedPointer<Assertion> assertion) const;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
};
