/*
 * Checks a Channel either with a quick yes or no or with a full list of messages. Both ways
 * require a name, a valid or empty presence expression and at least two references to mirrored
 * interfaces. References are resolved by name through findBusInterface, on which both reference
 * predicates rest, in the list set at construction or by componentChange.
 */
#include "ChannelValidator.h"

#include "BusInterface.h"
#include "Channel.h"

#include <docmodel/common/ExpressionParser.h>

#include <QObject>

ChannelValidator::ChannelValidator(QSharedPointer<ExpressionParser> expressionParser,
                                   QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces)
    : busInterfaces_(busInterfaces), expressionParser_(expressionParser)
{
}

ChannelValidator::~ChannelValidator() = default;

void ChannelValidator::componentChange(QSharedPointer<QList<QSharedPointer<BusInterface> > > newBusInterfaces)
{
    // Shares the list with the caller, so interfaces added to it later are found without another
    // call.
    busInterfaces_ = newBusInterfaces;
}

bool ChannelValidator::validate(QSharedPointer<Channel> channel) const
{
    // Stops at the first failed test, so the reference lookup runs only for a channel with a valid
    // name and presence.
    return hasValidName(channel->name()) && hasValidIsPresent(channel->getIsPresent()) &&
        hasValidBusInterfaceReferences(channel);
}

void ChannelValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Channel> channel,
                                    const QString& context) const
{
    if (!hasValidName(channel->name())) {
        errors.append(QObject::tr("Invalid name %1 specified for channel within %2.").arg(channel->name(), context));
    }

    if (!hasValidIsPresent(channel->getIsPresent())) {
        errors.append(QObject::tr("Is present expression '%1' in channel %2 is invalid.")
                          .arg(channel->getIsPresent(), channel->name()));
    }

    const QStringList references = channel->getInterfaces();
    // One reference gives this message and is still checked below, so a channel with the single
    // unknown name "x" yields two messages.
    if (references.size() < 2) {
        errors.append(QObject::tr("At least two interfaces must be defined for channel %1.").arg(channel->name()));
    }

    for (const QString& reference : references) {
        // An unknown name gets only the "not found" message. The mirrored test would fail for it
        // too, so without the else the same reference would be reported twice.
        if (!isValidBusIntefaceReference(reference)) {
            errors.append(QObject::tr("Bus interface '%1' referenced within channel %2 not found.")
                              .arg(reference, channel->name()));
        } else if (!isReferenceToMirroredInterface(reference)) {
            errors.append(QObject::tr("Bus interface '%1' referenced within channel %2 is not a mirrored interface.")
                              .arg(reference, channel->name()));
        }
    }
}

bool ChannelValidator::hasValidBusInterfaceReferences(QSharedPointer<Channel> channel) const
{
    const QStringList references = channel->getInterfaces();
    if (references.size() < 2) {
        return false;
    }
    for (const QString& reference : references) {
        // Covers unknown names as well, since a name that is not found is not a mirrored interface
        // either.
        if (!isReferenceToMirroredInterface(reference)) {
            return false;
        }
    }
    return true;
}

bool ChannelValidator::hasValidName(const QString& name) const
{
    // Trimming first makes a name of blanks count as empty.
    return !name.trimmed().isEmpty();
}

bool ChannelValidator::hasValidIsPresent(const QString& isPresent) const
{
    // An empty expression is valid and never reaches the parser.
    return isPresent.isEmpty() || expressionParser_->isValidExpression(isPresent);
}

bool ChannelValidator::isValidBusIntefaceReference(const QString& reference) const
{
    return !findBusInterface(reference).isNull();
}

bool ChannelValidator::isReferenceToMirroredInterface(const QString& reference) const
{
    QSharedPointer<BusInterface> busInterface = findBusInterface(reference);
    if (!busInterface) {
        return false;
    }
    const General::InterfaceMode mode = busInterface->getInterfaceMode();
    // The three mirrored modes are listed one by one; any other mode makes the reference invalid
    // for a channel.
    return mode == General::MIRROREDMASTER || mode == General::MIRROREDSLAVE || mode == General::MIRROREDSYSTEM;
}

QSharedPointer<BusInterface> ChannelValidator::findBusInterface(const QString& name) const
{
    if (busInterfaces_) {
        for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_) {
            // Null entries are skipped, and of several interfaces with the same name the first one
            // decides.
            if (busInterface && busInterface->name() == name) {
                return busInterface;
            }
        }
    }
    // A null pointer stands for "not found", also when there is no list at all; callers test for
    // it before use.
    return QSharedPointer<BusInterface>();
}
