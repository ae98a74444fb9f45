/*
 * Checks ad hoc connections in two ways: validate() gives a yes or no and stops at the first
 * failure, while findErrorsIn() goes on and collects messages. Both use the same checks for name,
 * presence, tied value and integer expressions, but port references and part selects are walked by
 * separate code on each path, so a new rule there has to be added twice. Internal references are
 * resolved from instance name to component to port, using the current instance list and the
 * library. External references name no instance and are checked by their own contents alone.
 */
#include "AdHocConnectionValidator.h"

#include "AdHocConnection.h"
#include "ComponentInstance.h"
#include "ConnectionChecks.h"
#include "PortReference.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <QObject>

namespace
{
// Turns a null list pointer into an empty list, so callers can loop without a null test. Returning
// by value also keeps the list alive for the whole of a range-based for loop.
template <typename T>
QList<QSharedPointer<T>> listOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    return list ? *list : QList<QSharedPointer<T>>();
}

// A part select without an index list is treated like one whose list is empty.
QStringList indicesOf(const PartSelect& partSelect)
{
    return partSelect.getIndices() ? *partSelect.getIndices() : QStringList();
}

// One reference in either list is enough. Entries are only counted here; the callers examine them
// afterwards.
bool hasReferences(const AdHocConnection& connection)
{
    return !listOf(connection.getInternalPortReferences()).isEmpty()
        || !listOf(connection.getExternalPortReferences()).isEmpty();
}
}

// The parser must not be null, since the expression checks dereference it without a test. The
// instance list starts empty, so internal references cannot be resolved until
// changeComponentInstances() has supplied one.
AdHocConnectionValidator::AdHocConnectionValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library)
    : parser_(parser), library_(library), availableInstances_(new QList<QSharedPointer<ComponentInstance>>())
{
}

AdHocConnectionValidator::~AdHocConnectionValidator() = default;

void AdHocConnectionValidator::changeComponentInstances(
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances)
{
    // The list is shared, not copied, so instances added to it later take part in the next check.
    // Null is accepted and read as an empty list.
    availableInstances_ = instances;
}

bool AdHocConnectionValidator::validate(QSharedPointer<AdHocConnection> connection) const
{
    // The null test has to come first, because the checks after it dereference the connection.
    return connection && hasValidName(connection) && hasValidIsPresent(connection->getIsPresent())
        && hasValidTiedValue(connection) && hasValidPortReferences(connection);
}

void AdHocConnectionValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
    const QString& context) const
{
    // Null adds no message here, whereas validate() returns false for it.
    if (!connection)
    {
        return;
    }
    // Names the connection in messages about its parts, while context names whatever encloses the
    // connection.
    const QString connectionContext = QObject::tr("ad hoc connection %1").arg(connection->name());
    findErrorsInName(errors, connection, context);
    findErrorsInIsPresent(errors, connection->getIsPresent(), connectionContext, context);
    findErrorsInTiedValue(errors, connection, context);
    findErrorsInPortReferences(errors, connection, connectionContext, context);
}

bool AdHocConnectionValidator::hasValidName(QSharedPointer<AdHocConnection> connection) const
{
    return ConnectionChecks::isValidName(connection->name());
}

bool AdHocConnectionValidator::hasValidIsPresent(const QString& isPresent) const
{
    return ConnectionChecks::isValidIsPresent(*parser_, isPresent);
}

bool AdHocConnectionValidator::hasValidTiedValue(QSharedPointer<AdHocConnection> connection) const
{
    const QString tiedValue = connection->getTiedValue();
    int value = 0;
    // An empty value passes as not tied, and the two keywords pass in any letter case, such as
    // "Open". The evaluated number itself is not looked at, so unlike in
    // unsignedIntExpressionIsValid() its sign does not matter.
    return tiedValue.isEmpty() || ConnectionChecks::evaluatesToInteger(*parser_, tiedValue, &value)
        || tiedValue.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0
        || tiedValue.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
}

bool AdHocConnectionValidator::hasValidPortReferences(QSharedPointer<AdHocConnection> connection) const
{
    // Without this test both loops would run zero times and a connection without references would
    // pass.
    if (!hasReferences(*connection))
    {
        return false;
    }
    for (const QSharedPointer<PortReference>& reference : listOf(connection->getInternalPortReferences()))
    {
        // The tied value matters only for internal references, since only these lead to a port
        // whose default value can be looked up.
        if (!internalPortReferenceIsValid(reference, connection->getTiedValue()))
        {
            return false;
        }
    }
    for (const QSharedPointer<PortReference>& reference : listOf(connection->getExternalPortReferences()))
    {
        if (!externalPortReferenceIsValid(reference))
        {
            return false;
        }
    }
    return true;
}

bool AdHocConnectionValidator::unsignedIntExpressionIsValid(const QString& expression) const
{
    int value = 0;
    // Evaluation has to succeed before value is compared. Zero is allowed: "0" and "7" pass, while
    // "-1" and an empty text fail.
    return !expression.isEmpty() && ConnectionChecks::evaluatesToInteger(*parser_, expression, &value) && value >= 0;
}

bool AdHocConnectionValidator::tiedValueIsValidWithReferencedPort(const QString& tiedValue,
    QSharedPointer<Port> port) const
{
    // Tying to "default" needs a port that has a default value. With "open", "5" or an empty tied
    // value the port is not consulted, so it may then lack a default.
    return tiedValue != QLatin1String("default") || !port->getDefaultValue().isEmpty();
}

bool AdHocConnectionValidator::portReferencePartSelectIsValid(QSharedPointer<PartSelect> partSelect) const
{
    // A part select is optional, but one that exists must hold a complete range or at least one
    // index.
    if (!partSelect)
    {
        return true;
    }
    // Both bounds are needed to form a range, so without indices a left bound of "7" alone fails.
    // The order of the bounds is not compared: 7 to 0 and 0 to 7 both pass.
    const bool hasRange = !partSelect->getLeftRange().isEmpty() && !partSelect->getRightRange().isEmpty();
    const QStringList indices = indicesOf(*partSelect);
    if (!hasRange && indices.isEmpty())
    {
        return false;
    }
    if (hasRange && (!unsignedIntExpressionIsValid(partSelect->getLeftRange())
                     || !unsignedIntExpressionIsValid(partSelect->getRightRange())))
    {
        return false;
    }
    // Indices are checked even when a valid range is present, and one bad index rejects the whole
    // part select.
    for (const QString& index : indices)
    {
        if (!unsignedIntExpressionIsValid(index))
        {
            return false;
        }
    }
    return true;
}

bool AdHocConnectionValidator::internalPortReferenceIsValid(QSharedPointer<PortReference> reference,
    const QString& tiedValue) const
{
    // Has to precede the lookups, which read the reference.
    if (!reference || reference->getComponentRef().isEmpty())
    {
        return false;
    }
    // Each lookup feeds the next. A missing component makes getReferencedPort() return null, and
    // the final expression rejects any missing link before the port is used.
    const QSharedPointer<ComponentInstance> instance = getReferencedComponentInstance(reference->getComponentRef());
    const QSharedPointer<const Component> component = getReferencedComponent(instance);
    const QSharedPointer<Port> port = getReferencedPort(component, reference);
    return instance && component && port && tiedValueIsValidWithReferencedPort(tiedValue, port)
        && hasValidIsPresent(reference->getIsPresent()) && portReferencePartSelectIsValid(reference->getPartSelect());
}

// The port name only has to be non-empty, as there is no component here in which to look it up.
bool AdHocConnectionValidator::externalPortReferenceIsValid(QSharedPointer<PortReference> reference) const
{
    return reference && !reference->getPortRef().isEmpty() && hasValidIsPresent(reference->getIsPresent())
        && portReferencePartSelectIsValid(reference->getPartSelect());
}

QSharedPointer<ComponentInstance> AdHocConnectionValidator::getReferencedComponentInstance(
    const QString& instanceName) const
{
    return ConnectionChecks::findInstance(listOf(availableInstances_), instanceName);
}

QSharedPointer<const Component> AdHocConnectionValidator::getReferencedComponent(
    QSharedPointer<ComponentInstance> instance) const
{
    return ConnectionChecks::findComponent(library_, instance);
}

QSharedPointer<Port> AdHocConnectionValidator::getReferencedPort(QSharedPointer<const Component> component,
    QSharedPointer<PortReference> reference) const
{
    // An empty name is turned away before the search, so it cannot match a port that has no name.
    if (!component || reference->getPortRef().isEmpty())
    {
        return QSharedPointer<Port>();
    }
    for (const QSharedPointer<Port>& port : listOf(component->getPorts()))
    {
        // The comparison is exact, including letter case, and the first port with the name wins.
        // Null entries in the list are skipped.
        if (port && port->name() == reference->getPortRef())
        {
            return port;
        }
    }
    return QSharedPointer<Port>();
}

void AdHocConnectionValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
    const QString& context) const
{
    if (!hasValidName(connection))
    {
        // The text has no %2: the two values take %1 and %3.
        errors.append(QObject::tr("Invalid name '%1' set for ad hoc connection within %3")
                          .arg(connection->name(), context));
    }
}

// Serves the connection as well as its port references, which is why the subject comes in as text.
// Element "ad hoc connection c1" and context "design d" give "Invalid isPresent set for ad hoc
// connection c1 within design d".
void AdHocConnectionValidator::findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent,
    const QString& element, const QString& context) const
{
    if (!hasValidIsPresent(isPresent))
    {
        errors.append(QObject::tr("Invalid isPresent set for %1 within %2").arg(element, context));
    }
}

void AdHocConnectionValidator::findErrorsInTiedValue(QVector<QString>& errors,
    QSharedPointer<AdHocConnection> connection, const QString& context) const
{
    if (!hasValidTiedValue(connection))
    {
        errors.append(QObject::tr("Invalid tied value set for ad hoc connection %1 within %2")
                          .arg(connection->name(), context));
    }
}

void AdHocConnectionValidator::findErrorsInPortReferences(QVector<QString>& errors,
    QSharedPointer<AdHocConnection> connection, const QString& connectionContext, const QString& context) const
{
    // One message covers both lists being empty, and there is nothing left to walk.
    if (!hasReferences(*connection))
    {
        errors.append(QObject::tr("No port references set for %1 within %2").arg(connectionContext, context));
        return;
    }
    for (const QSharedPointer<PortReference>& reference : listOf(connection->getInternalPortReferences()))
    {
        findErrorsInInternalPortReference(errors, reference, connection->getTiedValue(),
            QObject::tr("internal port reference"), connectionContext, context);
    }
    for (const QSharedPointer<PortReference>& reference : listOf(connection->getExternalPortReferences()))
    {
        findErrorsInExternalPortReference(errors, reference, QObject::tr("external port reference"),
            connectionContext, context);
    }
}

void AdHocConnectionValidator::findErrorsInInternalPortReference(QVector<QString>& errors,
    QSharedPointer<PortReference> reference, const QString& tiedValue, const QString& element,
    const QString& connectionContext, const QString& context) const
{
    // Null entries are passed over, since everything below reads the reference.
    if (!reference)
    {
        return;
    }
    // Kept in a variable because the component lookup further down needs the instance too. An
    // empty name gets its own message instead of being reported as an instance that was not found.
    const QSharedPointer<ComponentInstance> instance = getReferencedComponentInstance(reference->getComponentRef());
    if (reference->getComponentRef().isEmpty())
    {
        errors.append(QObject::tr("No component reference set for internal port reference in %1 within %2")
                          .arg(connectionContext, context));
    }
    else if (!instance)
    {
        errors.append(QObject::tr("Component instance %1 referenced by internal port reference in %2 within %3 "
                                  "was not found")
                          .arg(reference->getComponentRef(), connectionContext, context));
    }

    const QSharedPointer<const Component> component = getReferencedComponent(instance);
    // The port is searched for only in a resolved component, so a component that could not be
    // found does not also produce a message about a missing port.
    if (reference->getPortRef().isEmpty())
    {
        errors.append(QObject::tr("No port reference set for internal port reference in %1 within %2")
                          .arg(connectionContext, context));
    }
    else if (component)
    {
        const QSharedPointer<Port> port = getReferencedPort(component, reference);
        // A missing port must be handled first, because the default-value check dereferences it.
        // At most one of the two messages is added.
        if (!port)
        {
            errors.append(QObject::tr("Port '%1' referenced by the internal port reference  in %2 within %3 was "
                                      "not found")
                              .arg(reference->getPortRef(), connectionContext, context));
        }
        else if (!tiedValueIsValidWithReferencedPort(tiedValue, port))
        {
            errors.append(QObject::tr("No default value found for port '%1' referenced by internal port reference "
                                      "in %2 within %3")
                              .arg(reference->getPortRef(), connectionContext, context));
        }
    }

    // These checks run whatever was reported above, so one reference can add several messages. The
    // connection text is passed as the context here, so the presence message names the connection
    // as the enclosing element.
    findErrorsInIsPresent(errors, reference->getIsPresent(), element, connectionContext);
    findErrorsInPortReferencePartSelect(errors, reference->getPartSelect(), element, connectionContext, context);
}

void AdHocConnectionValidator::findErrorsInExternalPortReference(QVector<QString>& errors,
    QSharedPointer<PortReference> reference, const QString& element, const QString& connectionContext,
    const QString& context) const
{
    if (!reference)
    {
        return;
    }
    // Reporting does not end the method; presence and part select are still checked for a
    // reference without a port name.
    if (reference->getPortRef().isEmpty())
    {
        errors.append(QObject::tr("No port reference set for external port reference in %1 within %2")
                          .arg(connectionContext, context));
    }
    findErrorsInIsPresent(errors, reference->getIsPresent(), element, connectionContext);
    findErrorsInPortReferencePartSelect(errors, reference->getPartSelect(), element, connectionContext, context);
}

void AdHocConnectionValidator::findErrorsInPortReferencePartSelect(QVector<QString>& errors,
    QSharedPointer<PartSelect> partSelect, const QString& element, const QString& connectionContext,
    const QString& context) const
{
    if (!partSelect)
    {
        return;
    }
    const QString left = partSelect->getLeftRange();
    const QString right = partSelect->getRightRange();
    const QStringList indices = indicesOf(*partSelect);
    // A part select with nothing in it gets a single message, with no separate complaints about
    // its bounds.
    if (left.isEmpty() && right.isEmpty() && indices.isEmpty())
    {
        errors.append(QObject::tr("No range or index set for part select in %1 in %2 within %3")
                          .arg(element, connectionContext, context));
        return;
    }
    // One bound is enough to have both checked: left "7" with an empty right reports the right
    // value, since an empty expression is not valid. A part select with indices only skips this
    // block and so is not blamed for empty bounds.
    if (!left.isEmpty() || !right.isEmpty())
    {
        if (!unsignedIntExpressionIsValid(left))
        {
            errors.append(QObject::tr("Invalid left value '%1' set for %2 part select in %3 within %4")
                              .arg(left, element, connectionContext, context));
        }
        if (!unsignedIntExpressionIsValid(right))
        {
            errors.append(QObject::tr("Invalid right value '%1' set for %2 part select in %3 within %4")
                              .arg(right, element, connectionContext, context));
        }
    }
    // Each bad index gets its own message: "1", "-2" and an empty entry give two.
    for (const QString& index : indices)
    {
        if (!unsignedIntExpressionIsValid(index))
        {
            errors.append(QObject::tr("Invalid index value '%1' set for %2 part select in %3 within %4")
                              .arg(index, element, connectionContext, context));
        }
    }
}
