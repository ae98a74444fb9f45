/*
 * Checks a component instance's name, presence expression and component reference in two ways:
 * validate gives a yes or no, and findErrorsIn appends a readable message for what it finds. Both
 * go through the three properties in the same order. The name and presence messages hang on the
 * same hasValid methods that validate uses, so a rule changed there changes both answers. The
 * reference rules are spelled out separately in hasValidComponentReference and
 * findErrorsInComponentReference, so a change to one has to be carried over to the other by hand.
 */
#include "ComponentInstanceValidator.h"

#include "ComponentInstance.h"
#include "ConnectionChecks.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QObject>

ComponentInstanceValidator::ComponentInstanceValidator(QSharedPointer<ExpressionParser> parser,
    LibraryInterface* library)
    : parser_(parser), library_(library)
{
}

ComponentInstanceValidator::~ComponentInstanceValidator() = default;

bool ComponentInstanceValidator::validate(QSharedPointer<ComponentInstance> instance) const
{
    // The null test has to stay first: the chain stops at the first false, and the checks after it
    // dereference the instance.
    return instance && hasValidName(instance) && hasValidIsPresent(instance) && hasValidComponentReference(instance);
}

void ComponentInstanceValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
    const QString& context) const
{
    if (!instance)
    {
        // A null instance adds no message, while validate answers false for it.
        return;
    }
    findErrorsInName(errors, instance, context);
    findErrorsInIsPresent(errors, instance, context);
    findErrorsInComponentReference(errors, instance, context);
}

bool ComponentInstanceValidator::hasValidName(QSharedPointer<ComponentInstance> instance) const
{
    return ConnectionChecks::isValidName(instance->getInstanceName());
}

bool ComponentInstanceValidator::hasValidIsPresent(QSharedPointer<ComponentInstance> instance) const
{
    // The parser is dereferenced even for an empty expression, so it must not be null.
    return ConnectionChecks::isValidIsPresent(*parser_, instance->getIsPresent());
}

bool ComponentInstanceValidator::hasValidComponentReference(QSharedPointer<ComponentInstance> instance) const
{
    // Each pointer is tested before it is used. The cast turns a null model and a model of another
    // class alike into null, which counts as false.
    const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
    // The read-only model gives the same answer as a copy, without copying.
    return reference && reference->isValid() && library_
        && library_->getModelReadOnly(*reference).dynamicCast<const Component>();
}

void ComponentInstanceValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
    const QString& context) const
{
    if (!hasValidName(instance))
    {
        errors.append(QObject::tr("Invalid instance name '%1' set for component instance within %2")
                          .arg(instance->getInstanceName(), context));
    }
}

void ComponentInstanceValidator::findErrorsInIsPresent(QVector<QString>& errors,
    QSharedPointer<ComponentInstance> instance, const QString& context) const
{
    if (!hasValidIsPresent(instance))
    {
        errors.append(QObject::tr("Invalid isPresent set for component instance %1 within %2")
                          .arg(instance->getInstanceName(), context));
    }
}

void ComponentInstanceValidator::findErrorsInComponentReference(QVector<QString>& errors,
    QSharedPointer<ComponentInstance> instance, const QString& context) const
{
    const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
    // A null and an empty reference get the same message. The return also protects the code below,
    // which dereferences the reference.
    if (!reference || reference->isEmpty())
    {
        errors.append(QObject::tr("No component reference given in component instance %1 within %2")
                          .arg(instance->getInstanceName(), context));
        return;
    }

    // With no library the reference is reported as not found. The branch after this one is
    // therefore reached only with a library that contains the reference, and can use the pointer
    // untested.
    if (!library_ || !library_->contains(*reference))
    {
        errors.append(QObject::tr("Component reference %1 in component instance %2 within %3 was not found in the "
                                  "library")
                          .arg(reference->toString(QStringLiteral(":")), instance->getInstanceName(), context));
    }
    else if (!library_->getModelReadOnly(*reference).dynamicCast<const Component>())
    {
        // Otherwise a reference to a design would fail validation without a word.
        errors.append(QObject::tr("Component reference %1 in component instance %2 within %3 is not a component")
                          .arg(reference->toString(QStringLiteral(":")), instance->getInstanceName(), context));
    }

    // This runs after a library message too, so one bad reference can add several errors: one from
    // the lookup and more from its own fields.
    reference->isValid(errors, QObject::tr("component reference in component instance %1")
                                   .arg(instance->getInstanceName()));
}
