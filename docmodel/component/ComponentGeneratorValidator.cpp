/*
 * Judges a generator in two ways that share the same three checks: validate() gives a plain yes or
 * no, and findErrorsIn() appends a readable message for each check that fails. Because each
 * message helper asks the matching hasValid method, a rule changed there takes effect in both. The
 * generator pointer is dereferenced without a null test, so callers must pass a real object.
 */
#include "ComponentGeneratorValidator.h"

#include "ComponentGenerator.h"

#include <docmodel/common/ExpressionParser.h>

#include <QObject>
#include <QRegularExpression>

ComponentGeneratorValidator::ComponentGeneratorValidator(QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterValidator2014> parameterValidator)
    : expressionParser_(expressionParser), parameterValidator_(parameterValidator)
{
}

bool ComponentGeneratorValidator::validate(QSharedPointer<ComponentGenerator> generator) const
{
    // Stops at the first failure, so the phase expression is not parsed when the name is already
    // invalid.
    return hasValidName(generator) && hasValidPhase(generator) && hasValidGeneratorExe(generator);
}

void ComponentGeneratorValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<ComponentGenerator> generator, const QString& context) const
{
    // Unlike validate(), all three checks run: a generator with an empty name and an empty
    // executable gets two messages.
    findErrorsInName(errors, generator, context);
    findErrorsInPhase(errors, generator, context);
    findErrorsInGeneratorExe(errors, generator, context);
}

bool ComponentGeneratorValidator::hasValidName(QSharedPointer<ComponentGenerator> generator) const
{
    // Being static, the pattern is built once, on the first call, and reused after that.
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !generator->name().isEmpty() && !whiteSpaceOnly.match(generator->name()).hasMatch();
}

bool ComponentGeneratorValidator::hasValidPhase(QSharedPointer<ComponentGenerator> generator) const
{
    // The phase is optional, so an empty one is valid and must not reach the parser.
    if (generator->getPhase().isEmpty())
    {
        return true;
    }

    bool isNumber = false;
    // The phase may be an expression, so its evaluated result is what has to be a number: a result
    // of "12" sets the flag to true, one of "abc" to false.
    expressionParser_->parseExpression(generator->getPhase()).toDouble(&isNumber);
    return isNumber;
}

bool ComponentGeneratorValidator::hasValidGeneratorExe(QSharedPointer<ComponentGenerator> generator) const
{
    return !generator->getGeneratorExe().isEmpty();
}

void ComponentGeneratorValidator::findErrorsInName(QVector<QString>& errors,
    QSharedPointer<ComponentGenerator> generator, const QString& context) const
{
    if (!hasValidName(generator))
    {
        // Both texts go into one arg() call, which fills the places in a single pass. Chained
        // calls would also replace a "%2" that happens to stand in the name.
        errors.append(QObject::tr("Invalid name specified for component generator %1 within %2")
                          .arg(generator->name(), context));
    }
}

void ComponentGeneratorValidator::findErrorsInPhase(QVector<QString>& errors,
    QSharedPointer<ComponentGenerator> generator, const QString& context) const
{
    if (!hasValidPhase(generator))
    {
        errors.append(QObject::tr("Invalid phase value set for component generator '%1' within %2")
                          .arg(generator->name(), context));
    }
}

void ComponentGeneratorValidator::findErrorsInGeneratorExe(QVector<QString>& errors,
    QSharedPointer<ComponentGenerator> generator, const QString& context) const
{
    if (!hasValidGeneratorExe(generator))
    {
        errors.append(QObject::tr("Invalid generator exe set for component generator '%1' within %2")
                          .arg(generator->name(), context));
    }
}
