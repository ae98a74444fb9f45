/*
 * Judges a view configuration in three independent steps: instance name, presence expression and
 * view reference. validate() answers yes or no, while findErrorsIn() turns the same three checks
 * into messages, so the two agree. The name and view checks depend on the instances set through
 * changeComponentInstances(); until that is called, or after a null list, both fail.
 * Configurations are dereferenced unchecked and must not be null.
 */
#include "ViewConfigurationValidator.h"

#include "ConfigurationChecks.h"
#include "ViewConfiguration.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/ConnectionChecks.h>

#include <QObject>

ViewConfigurationValidator::ViewConfigurationValidator(LibraryInterface* library,
    QSharedPointer<ExpressionParser> expressionParser) :
    libraryHandler_(library),
    expressionParser_(expressionParser)
{
}

ViewConfigurationValidator::~ViewConfigurationValidator() = default;

void ViewConfigurationValidator::changeComponentInstances(QSharedPointer<InstanceList> instances)
{
    availableInstances_ = instances;
}

bool ViewConfigurationValidator::validate(QSharedPointer<ViewConfiguration> configuration)
{
    // Stops at the first failed check, so the library lookup behind the view reference runs only
    // when name and presence are valid.
    return hasValidName(configuration) && hasValidIsPresent(configuration) && hasValidViewReference(configuration);
}

void ViewConfigurationValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<ViewConfiguration> configuration, const QString& context)
{
    // All three checks run whatever the earlier ones found. An empty instance name therefore gives
    // at least two messages: one for the name and one for the view reference, since no views can
    // be looked up without a name.
    findErrorsInName(errors, configuration, context);
    findErrorsInIsPresent(errors, configuration, context);
    findErrorsInViewReference(errors, configuration, context);
}

bool ViewConfigurationValidator::hasValidName(QSharedPointer<ViewConfiguration> configuration) const
{
    const QString name = configuration->getInstanceName();
    if (name.isEmpty() || !availableInstances_)
    {
        return false;
    }
    for (const QSharedPointer<ComponentInstance>& instance : *availableInstances_)
    {
        if (instance && instance->getInstanceName() == name)
        {
            // Being listed is not enough: the matched name must also pass the general name rule.
            // The first match decides, so later instances with the same name are not looked at.
            return ConnectionChecks::isValidName(name);
        }
    }
    return false;
}

bool ViewConfigurationValidator::hasValidIsPresent(QSharedPointer<ViewConfiguration> configuration) const
{
    return ConnectionChecks::isValidIsPresent(*expressionParser_, configuration->getIsPresent());
}

bool ViewConfigurationValidator::hasValidViewReference(QSharedPointer<ViewConfiguration> configuration)
{
    // Refreshed on each call because availableViews_ describes only the instance of the
    // configuration last checked.
    changeAvailableViews(configuration);
    const QString reference = configuration->getViewReference();
    // An empty reference is refused outright, so a configuration that selects no view is invalid.
    return !reference.isEmpty() && availableViews_.contains(reference);
}

LibraryInterface* ViewConfigurationValidator::getLibraryHandler() const { return libraryHandler_; }

QSharedPointer<ViewConfigurationValidator::InstanceList> ViewConfigurationValidator::getAvailableInstances() const
{
    return availableInstances_;
}

void ViewConfigurationValidator::changeAvailableViews(QSharedPointer<ViewConfiguration> configuration)
{
    // Cleared before the early return; otherwise the views of the previously checked instance
    // would remain and could validate a reference of this one.
    availableViews_.clear();
    if (configuration->getInstanceName().isEmpty() || !availableInstances_)
    {
        return;
    }
    // When no component is found the list stays empty, which makes every view reference of the
    // instance invalid.
    if (const auto component = ConfigurationChecks::findComponent(libraryHandler_, *availableInstances_,
            configuration->getInstanceName()))
    {
        availableViews_ = component->getViewNames();
    }
}

void ViewConfigurationValidator::findErrorsInName(QVector<QString>& errors,
    QSharedPointer<ViewConfiguration> configuration, const QString& context) const
{
    if (!hasValidName(configuration))
    {
        errors.append(QObject::tr("Invalid name '%1' set for view configuration within %2")
            .arg(configuration->getInstanceName(), context));
    }
}

void ViewConfigurationValidator::findErrorsInIsPresent(QVector<QString>& errors,
    QSharedPointer<ViewConfiguration> configuration, const QString& context) const
{
    if (!hasValidIsPresent(configuration))
    {
        errors.append(QObject::tr("Invalid isPresent set for view configuration %1 within %2")
            .arg(configuration->getInstanceName(), context));
    }
}

void ViewConfigurationValidator::findErrorsInViewReference(QVector<QString>& errors,
    QSharedPointer<ViewConfiguration> configuration, const QString& context)
{
    // A virtual call, so a subclass that overrides only hasValidViewReference() gets matching
    // messages too.
    if (!hasValidViewReference(configuration))
    {
        errors.append(QObject::tr("Invalid view reference '%1' set for view configuration %2 within %3")
            .arg(configuration->getViewReference(), configuration->getInstanceName(), context));
    }
}
