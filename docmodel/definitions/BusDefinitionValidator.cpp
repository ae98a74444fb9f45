/*
 * Checks a bus definition in two ways that cover the same parts. validate() stops at the first
 * fault and answers yes or no, while findErrorsIn() goes through everything and adds messages to
 * the caller's list. A change to a rule for the counts has to fit both, or the two answers drift
 * apart.
 */
#include "BusDefinitionValidator.h"

#include <QObject>

// The same parser serves the count checks here and the parameter validator, which is given a null
// list of choices.
BusDefinitionValidator::BusDefinitionValidator(QSharedPointer<ExpressionParser> expressionParser):
    expressionParser_(expressionParser),
    parameterValidator_(new ParameterValidator2014(expressionParser, QSharedPointer<QList<QSharedPointer<Choice>>>()))
{
}

bool BusDefinitionValidator::validate(QSharedPointer<const BusDefinition> busDefinition) const
{
    if (!busDefinition->getVlnv().isValid() || !isValidExpression(busDefinition->getMaxMasters()) ||
        !isValidExpression(busDefinition->getMaxSlaves()))
    {
        return false;
    }

    for (const QSharedPointer<Parameter>& parameter : *busDefinition->getParameters())
    {
        if (!parameterValidator_->validate(parameter))
        {
            return false;
        }
    }
    return true;
}

void BusDefinitionValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<const BusDefinition> busDefinition) const
{
    QString context = QObject::tr("containing bus definition");
    // This call does two jobs: it reports identifier errors under the general context, and its
    // result decides whether the identifier is fit to name the definition in the later messages.
    if (busDefinition->getVlnv().isValid(errors, context))
    {
        context = QObject::tr("bus definition %1").arg(busDefinition->getVlnv().toString(QStringLiteral(":")));
    }

    if (!isValidExpression(busDefinition->getMaxMasters()))
    {
        errors.append(QObject::tr("MaxMasters '%1' is not a valid expression within %2.")
            .arg(busDefinition->getMaxMasters()).arg(context));
    }
    if (!isValidExpression(busDefinition->getMaxSlaves()))
    {
        errors.append(QObject::tr("MaxSlaves '%1' is not a valid expression within %2.")
            .arg(busDefinition->getMaxSlaves()).arg(context));
    }

    for (const QSharedPointer<Parameter>& parameter : *busDefinition->getParameters())
    {
        parameterValidator_->findErrorsIn(errors, parameter, context);
    }
}

bool BusDefinitionValidator::isValidExpression(const QString& expression) const
{
    return expression.isEmpty() || expressionParser_->isValidExpression(expression);
}
