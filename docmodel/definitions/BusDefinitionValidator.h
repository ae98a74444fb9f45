#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges a bus definition: its identifier, its maximum counts and its parameters.
class DOCMODEL_EXPORT BusDefinitionValidator
{
public:
    explicit BusDefinitionValidator(QSharedPointer<ExpressionParser> expressionParser);
    virtual ~BusDefinitionValidator() = default;

    virtual bool validate(QSharedPointer<const BusDefinition> busDefinition) const;

    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<const BusDefinition> busDefinition) const;

private:
    // An empty text is acceptable; any other must be a valid expression.
    bool isValidExpression(const QString& expression) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
};
