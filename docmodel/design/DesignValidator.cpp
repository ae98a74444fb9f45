/*
 * Checks a Design in two ways: validate gives a yes or no and stops at the first failure, while
 * findErrorsIn goes through the whole design and collects messages. Both check names for
 * uniqueness within their list through the templates below and leave an item's own rules to a
 * specialised validator. Those validators are members shared by the two ways. The interconnection
 * and ad-hoc validators also hold the component instances of the design at hand, which must be
 * handed over before a connection is checked.
 */
#include "DesignValidator.h"

#include "AdHocConnection.h"
#include "AdHocConnectionValidator.h"
#include "ComponentInstance.h"
#include "ComponentInstanceValidator.h"
#include "Design.h"
#include "Interconnection.h"
#include "InterconnectionValidator.h"
#include "MonitorInterconnection.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/AssertionValidator.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QObject>
#include <QSet>

namespace
{
// Treats a null list as an empty one, so the callers need no null test. The returned list is a
// copy, but its pointers refer to the same items.
template <typename T>
QList<QSharedPointer<T>> listOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    return list ? *list : QList<QSharedPointer<T>>();
}

// Fails at the first repeated name or the first item that the check rejects.
template <typename T, typename NameOf, typename Check>
bool listIsValid(const QList<QSharedPointer<T>>& items, NameOf nameOf, Check check)
{
    QSet<QString> seen;
    for (const QSharedPointer<T>& item : items)
    {
        // A null entry is passed over: it neither fails the list nor takes up a name.
        if (!item)
        {
            continue;
        }
        const QString name = nameOf(*item);
        // The name is tested first, so the check does not run for a repeated one. Empty names are
        // compared like others, so two unnamed items also fail.
        if (seen.contains(name) || !check(item))
        {
            return false;
        }
        seen.insert(name);
    }
    return true;
}

// Reports a repeated name once, at its second occurrence, and every item's own messages.
template <typename T, typename NameOf, typename Find>
void findErrorsInList(QVector<QString>& errors, const QList<QSharedPointer<T>>& items, NameOf nameOf, Find find,
    const QString& repeatedMessage, const QString& context)
{
    // Two sets are needed: one for names met so far, one for names already reported. For a, b, a,
    // a the message comes at the third item, and the fourth finds the name in both sets and adds
    // none.
    QSet<QString> seen;
    QSet<QString> reported;
    for (const QSharedPointer<T>& item : items)
    {
        if (!item)
        {
            continue;
        }
        const QString name = nameOf(*item);
        if (seen.contains(name) && !reported.contains(name))
        {
            // Both arguments go into a single arg call, which fills the places in one pass. With
            // chained calls a name containing "%2" would itself be taken for a place to fill.
            errors.append(repeatedMessage.arg(name, context));
            reported.insert(name);
        }
        seen.insert(name);
        // Runs for items with a repeated name too, unlike in listIsValid, so their own errors are
        // not hidden.
        find(item);
    }
}

// Component instances are identified by their instance name; the other lists use the name from
// NameGroup.
QString instanceName(const ComponentInstance& instance) { return instance.getInstanceName(); }
QString nameOf(const NameGroup& item) { return item.name(); }
}

// The expression parser is shared by the five validators, and the library goes to the three that
// deal with instances and connections. The parameter validator gets a null list of choices, as a
// design supplies none here.
DesignValidator::DesignValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library)
    : instanceValidator_(new ComponentInstanceValidator(parser, library)),
      interconnectionValidator_(new InterconnectionValidator(parser, library)),
      adHocValidator_(new AdHocConnectionValidator(parser, library)),
      parameterValidator_(new ParameterValidator2014(parser, QSharedPointer<QList<QSharedPointer<Choice>>>())),
      assertionValidator_(new AssertionValidator(parser))
{
}

// Defined in this file, where the validators' headers are included and their types are complete.
// They are released in the reverse of the order in which the constructor lists them.
DesignValidator::~DesignValidator()
{
    assertionValidator_.reset();
    parameterValidator_.reset();
    adHocValidator_.reset();
    interconnectionValidator_.reset();
    instanceValidator_.reset();
}

bool DesignValidator::validate(QSharedPointer<Design> design) const
{
    // The null test has to stay first, since the other checks dereference the design. The chain
    // ends at the first false, so later checks do not run after a failure.
    return design && hasValidVLNV(design) && hasValidComponentInstances(design) && hasValidInterconnections(design)
        && hasValidMonitorInterconnections(design) && hasValidAdHocConnections(design) && hasValidParameters(design)
        && hasValidAssertions(design);
}

void DesignValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Design> design) const
{
    // A null design adds no message although validate rejects it, so an empty error list alone
    // does not prove that there was a valid design.
    if (!design)
    {
        return;
    }
    // Names the design in the messages: it fills the second place of the uniqueness texts and is
    // passed to the item validators as well.
    const QString context = QObject::tr("design %1").arg(design->getVlnv().toString(QStringLiteral(":")));
    findErrorsInVLNV(errors, design);
    findErrorsInComponentInstances(errors, design, context);
    findErrorsInInterconnections(errors, design, context);
    findErrorsInMonitorInterconnections(errors, design, context);
    findErrorsInAdHocConnections(errors, design, context);
    findErrorsInParameters(errors, design, context);
    findErrorsInAssertions(errors, design, context);
}

bool DesignValidator::hasValidVLNV(QSharedPointer<Design> design) const
{
    const VLNV vlnv = design->getVlnv();
    // A complete VLNV is not enough: one of another type, such as a component's, is rejected.
    return vlnv.getType() == VLNV::DESIGN && vlnv.isValid();
}

bool DesignValidator::hasValidComponentInstances(QSharedPointer<Design> design) const
{
    return listIsValid(listOf(design->getComponentInstances()), instanceName,
        [this](const QSharedPointer<ComponentInstance>& instance) { return instanceValidator_->validate(instance); });
}

bool DesignValidator::hasValidInterconnections(QSharedPointer<Design> design) const
{
    const auto interconnections = listOf(design->getInterconnections());
    if (interconnections.isEmpty())
    {
        return true;
    }
    // The validator is reused from one design to the next, so it has to receive this design's
    // instances before the first check. Otherwise the references would be looked up among those it
    // was given last.
    interconnectionValidator_->changeComponentInstances(design->getComponentInstances());
    return listIsValid(interconnections, nameOf, [this](const QSharedPointer<Interconnection>& interconnection) {
        return interconnectionValidator_->validateInterconnection(interconnection);
    });
}

bool DesignValidator::hasValidMonitorInterconnections(QSharedPointer<Design> design) const
{
    const auto connections = listOf(design->getMonitorInterconnecions());
    if (connections.isEmpty())
    {
        return true;
    }
    // Repeated although hasValidInterconnections uses the same validator: that method returns
    // early when there are no interconnections, and the instances would then still be those of an
    // earlier design.
    interconnectionValidator_->changeComponentInstances(design->getComponentInstances());
    return listIsValid(connections, nameOf, [this](const QSharedPointer<MonitorInterconnection>& connection) {
        return interconnectionValidator_->validateMonitorInterconnection(connection);
    });
}

bool DesignValidator::hasValidAdHocConnections(QSharedPointer<Design> design) const
{
    const auto connections = listOf(design->getAdHocConnections());
    if (connections.isEmpty())
    {
        return true;
    }
    // The ad-hoc validator is a separate object with instances of its own, so setting them on the
    // interconnection validator does not reach it.
    adHocValidator_->changeComponentInstances(design->getComponentInstances());
    return listIsValid(connections, nameOf, [this](const QSharedPointer<AdHocConnection>& connection) {
        return adHocValidator_->validate(connection);
    });
}

bool DesignValidator::hasValidParameters(QSharedPointer<Design> design) const
{
    return listIsValid(listOf(design->getParameters()), nameOf,
        [this](const QSharedPointer<Parameter>& parameter) { return parameterValidator_->validate(parameter); });
}

bool DesignValidator::hasValidAssertions(QSharedPointer<Design> design) const
{
    return listIsValid(listOf(design->getAssertions()), nameOf,
        [this](const QSharedPointer<Assertion>& assertion) { return assertionValidator_->validate(assertion); });
}

void DesignValidator::findErrorsInVLNV(QVector<QString>& errors, QSharedPointer<Design> design) const
{
    // Passes the plain word "design" in place of the full context, which is itself made from the
    // VLNV being checked.
    design->getVlnv().isValid(errors, QObject::tr("design"));
}

void DesignValidator::findErrorsInComponentInstances(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    // The lambda captures by reference, which holds because findErrorsInList calls it before
    // returning and does not store it.
    findErrorsInList(errors, listOf(design->getComponentInstances()), instanceName,
        [&](const QSharedPointer<ComponentInstance>& instance) {
            instanceValidator_->findErrorsIn(errors, instance, context);
        },
        QObject::tr("Component instance name '%1' within %2 is not unique."), context);
}

void DesignValidator::findErrorsInInterconnections(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    const auto interconnections = listOf(design->getInterconnections());
    if (interconnections.isEmpty())
    {
        return;
    }
    // Has to precede the search, as in the yes-or-no check; findErrorsIn may be called without
    // validate having run.
    interconnectionValidator_->changeComponentInstances(design->getComponentInstances());
    findErrorsInList(errors, interconnections, nameOf,
        [&](const QSharedPointer<Interconnection>& interconnection) {
            interconnectionValidator_->findErrorsInInterconnection(errors, interconnection, context);
        },
        QObject::tr("Interconnection name %1 within %2 is not unique"), context);
}

void DesignValidator::findErrorsInMonitorInterconnections(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    const auto connections = listOf(design->getMonitorInterconnecions());
    if (connections.isEmpty())
    {
        return;
    }
    // Needed again here, because the preceding step leaves the validator untouched when the design
    // has no ordinary interconnections.
    interconnectionValidator_->changeComponentInstances(design->getComponentInstances());
    findErrorsInList(errors, connections, nameOf,
        [&](const QSharedPointer<MonitorInterconnection>& connection) {
            interconnectionValidator_->findErrorsInMonitorInterconnection(errors, connection, context);
        },
        QObject::tr("Monitor interconnection name %1 within %2 is not unique"), context);
}

void DesignValidator::findErrorsInAdHocConnections(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    const auto connections = listOf(design->getAdHocConnections());
    if (connections.isEmpty())
    {
        return;
    }
    // Sets the instances against which the ad-hoc connections' internal port references are
    // resolved.
    adHocValidator_->changeComponentInstances(design->getComponentInstances());
    findErrorsInList(errors, connections, nameOf,
        [&](const QSharedPointer<AdHocConnection>& connection) {
            adHocValidator_->findErrorsIn(errors, connection, context);
        },
        QObject::tr("Ad hoc connection name %1 within %2 is not unique"), context);
}

void DesignValidator::findErrorsInParameters(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    // Parameters need no component instances, so there is nothing to prepare, and an empty or null
    // list simply yields no messages.
    findErrorsInList(errors, listOf(design->getParameters()), nameOf,
        [&](const QSharedPointer<Parameter>& parameter) { parameterValidator_->findErrorsIn(errors, parameter, context); },
        QObject::tr("Parameter name %1 within %2 is not unique."), context);
}

void DesignValidator::findErrorsInAssertions(QVector<QString>& errors, QSharedPointer<Design> design,
    const QString& context) const
{
    // Uniqueness is judged within the assertions alone: a parameter and an assertion may bear the
    // same name, because a new set of names is started for each list.
    findErrorsInList(errors, listOf(design->getAssertions()), nameOf,
        [&](const QSharedPointer<Assertion>& assertion) { assertionValidator_->findErrorsIn(errors, assertion, context); },
        QObject::tr("Assertion name %1 within %2 is not unique."), context);
}
