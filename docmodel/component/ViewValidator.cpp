/*
 * Checks a view in two ways: validate gives one verdict, and findErrorsIn appends a message for
 * each check that fails. Both rest on the same small checks, so a rule changed there changes both
 * results. Instantiation references are looked up in the model held at that moment, which
 * componentChange can replace. The presence value goes through the expression parser.
 */
#include "ViewValidator.h"

#include <QObject>
#include <QRegularExpression>

ViewValidator::ViewValidator(QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<Model> model) :
    expressionParser_(expressionParser),
    model_(model)
{
}

// Only the pointer is swapped: later checks use the new model, and nothing is checked again here.
void ViewValidator::componentChange(QSharedPointer<Model> newModel)
{
    model_ = newModel;
}

// Stops at the first check that fails. The view itself must not be null.
bool ViewValidator::validate(QSharedPointer<View> view) const
{
    return hasValidName(view->name()) && hasValidIsPresent(view) && hasValidEnvironmentIdentifiers(view) &&
        hasValidComponentInstantiationReference(view) && hasValidDesignInstantiationReference(view) &&
        hasValidDesignConfigurationInstantiationReference(view);
}

// Appends to the errors already in the vector and does not clear it. Unlike validate it runs on
// after a failure, so one view can add several messages.
void ViewValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<View> view, const QString& context) const
{
    if (!hasValidName(view->name()))
        errors.append(QObject::tr("Invalid name specified for view %1 within %2").arg(view->name()).arg(context));

    if (!hasValidIsPresent(view))
        errors.append(QObject::tr("The presence %1 is invalid in view %2").arg(view->getIsPresent()).arg(view->name()));

    // Tested one by one rather than through hasValidEnvironmentIdentifiers, so that each bad
    // identifier gets its own message. A null entry is reported with an empty text.
    for (const auto& identifier : *view->getEnvIdentifiers())
    {
        if (!isValidEnvId(identifier))
        {
            errors.append(QObject::tr("The env identifier %1 is invalid in view %2")
                              .arg(identifier ? identifier->toString() : QString()).arg(view->name()));
        }
    }

    if (!hasValidComponentInstantiationReference(view))
    {
        errors.append(QObject::tr("Referring non-existing component instantiation %1 in view %2")
                          .arg(view->getComponentInstantiationRef()).arg(view->name()));
    }
    if (!hasValidDesignInstantiationReference(view))
    {
        errors.append(QObject::tr("Referring non-existing design instantiation %1 in view %2")
                          .arg(view->getDesignInstantiationRef()).arg(view->name()));
    }
    if (!hasValidDesignConfigurationInstantiationReference(view))
    {
        errors.append(QObject::tr("Referring non-existing design configuration instantiation %1 in view %2")
                          .arg(view->getDesignConfigurationInstantiationRef()).arg(view->name()));
    }
}

// A name of nothing but whitespace fails, while spaces around other text do no harm.
bool ViewValidator::hasValidName(const QString& name) const
{
    return !name.trimmed().isEmpty();
}

// Presence is optional, so an empty expression passes without reaching the parser. Otherwise the
// parsed value has to be 0 or 1: a result of "1" meets the range test and "2" does not.
bool ViewValidator::hasValidIsPresent(QSharedPointer<View> view) const
{
    const QString isPresent = view->getIsPresent();
    if (isPresent.isEmpty())
        return true;

    const QString value = expressionParser_->parseExpression(isPresent);
    // toInt also gives 0 for text it can't convert, so for such a value the outcome rests on
    // isValidExpression alone.
    const int number = value.toInt();
    return expressionParser_->isValidExpression(value) && (number == 0 || number == 1);
}

bool ViewValidator::hasValidEnvironmentIdentifiers(QSharedPointer<View> view) const
{
    for (const auto& identifier : *view->getEnvIdentifiers())
    {
        if (!isValidEnvId(identifier))
            return false;
    }
    return true;
}

bool ViewValidator::isValidEnvId(QSharedPointer<View::EnvironmentIdentifier> environmentIdentifier) const
{
    if (!environmentIdentifier)
        return false;

    // Built once and shared by later calls. The anchoring makes the pattern cover the whole part,
    // so "my tool" fails on its space, and the star lets an empty part pass.
    static const QRegularExpression partPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_+*.]*")));
    return partPattern.match(environmentIdentifier->language).hasMatch() &&
        partPattern.match(environmentIdentifier->tool).hasMatch() &&
        partPattern.match(environmentIdentifier->vendorSpecific).hasMatch();
}

// An empty reference means none was made and passes. The model is tested before it is used, so a
// null model gives false instead of a null access.
bool ViewValidator::hasValidComponentInstantiationReference(QSharedPointer<View> view) const
{
    const QString reference = view->getComponentInstantiationRef();
    return reference.isEmpty() || (model_ && model_->findComponentInstantiation(reference));
}

// Follows the component reference rule, but searches the design instantiations.
bool ViewValidator::hasValidDesignInstantiationReference(QSharedPointer<View> view) const
{
    const QString reference = view->getDesignInstantiationRef();
    return reference.isEmpty() || (model_ && model_->findDesignInstantiation(reference));
}

bool ViewValidator::hasValidDesignConfigurationInstantiationReference(QSharedPointer<View> view) const
{
    const QString reference = view->getDesignConfigurationInstantiationRef();
    return reference.isEmpty() || (model_ && model_->findDesignConfigurationInstantiation(reference));
}
