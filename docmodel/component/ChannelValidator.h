/*
 * Declares the check of a channel against the bus interfaces of its component. The list is shared
 * with the creator and not copied, so componentChange is needed only when another list is to be
 * used.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class BusInterface;
class Channel;
class ExpressionParser;

// Checks that a channel is named and joins at least two mirrored bus interfaces of its component.
class DOCMODEL_EXPORT ChannelValidator
{
public:
    ChannelValidator(QSharedPointer<ExpressionParser> expressionParser,
                     QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces);
    virtual ~ChannelValidator();

    // Call this before checking channels of another component, since names are looked up in the
    // list held here.
    void componentChange(QSharedPointer<QList<QSharedPointer<BusInterface> > > newBusInterfaces);

    virtual bool validate(QSharedPointer<Channel> channel) const;
    // Appends one message per problem and leaves what errors already holds in place.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Channel> channel,
                              const QString& context) const;

    // Gives the yes or no for the references alone, without looking at name or presence.
    bool hasValidBusInterfaceReferences(QSharedPointer<Channel> channel) const;

private:
    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(const QString& isPresent) const;
    bool isValidBusIntefaceReference(const QString& reference) const;
    bool isReferenceToMirroredInterface(const QString& reference) const;
    QSharedPointer<BusInterface> findBusInterface(const QString& name) const;

    // May be null; then no reference can be resolved.
    QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
