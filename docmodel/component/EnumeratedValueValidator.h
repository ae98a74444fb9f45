/*
 * Declares the check of a single enumerated value against an expression parser given at
 * construction. The name and value tests are public, so a caller can ask about one part alone,
 * while the message builders stay private behind findErrorsIn.
 */
#pragma once

#include "EnumeratedValue.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges one enumerated value of a field.
class DOCMODEL_EXPORT EnumeratedValueValidator
{
public:
    explicit EnumeratedValueValidator(QSharedPointer<ExpressionParser> expressionParser);
    ~EnumeratedValueValidator();

    bool validate(QSharedPointer<EnumeratedValue> enumeratedValue) const;
    // The context is the caller's text for where the value sits; it appears in the messages and
    // plays no part in the checks.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<EnumeratedValue> enumeratedValue,
                      const QString& context) const;

    bool hasValidName(QSharedPointer<EnumeratedValue> enumeratedValue) const;
    bool hasValidValue(QSharedPointer<EnumeratedValue> enumeratedValue) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<EnumeratedValue> enumeratedValue,
                          const QString& context) const;
    void findErrorsInValue(QVector<QString>& errors, QSharedPointer<EnumeratedValue> enumeratedValue,
                           const QString& context) const;

    // Shared with whoever supplied it, and used to judge whether the value is a bit expression.
    QSharedPointer<ExpressionParser> expressionParser_;
};
