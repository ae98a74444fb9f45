/*
 * Adapts a shared list of channels to the row hooks of NamedReferencesModel, with a channel's
 * interface names serving as its references. Reads and writes go straight to the list passed in,
 * so no separate step stores an edit. The insert and remove hooks change only the list; the
 * announce hooks only emit signals.
 */
#include "ChannelsModel.h"

#include <docmodel/component/Channel.h>
#include <docmodel/component/ChannelValidator.h>

ChannelsModel::ChannelsModel(QSharedPointer<QList<QSharedPointer<Channel>>> channels, QSharedPointer<ChannelValidator> validator, QObject* parent) :
    NamedReferencesModel(parent),
    elements_(channels),
    validator_(validator)
{
}

int ChannelsModel::elementCount() const
{
    // A null list counts as empty. The row-based methods below index the list unchecked and rely
    // on rows within this count.
    return elements_ ? elements_->size() : 0;
}

QSharedPointer<NameGroup> ChannelsModel::elementOnRow(int row) const
{
    return elements_->at(row);
}

QStringList ChannelsModel::referencesOnRow(int row) const
{
    return elements_->at(row)->getInterfaces();
}

void ChannelsModel::setReferencesOnRow(int row, const QStringList& references)
{
    elements_->at(row)->setInterfaces(references);
}

bool ChannelsModel::hasValidReferences(int row) const
{
    // Without a validator, the references of every row count as valid.
    return !validator_ || validator_->hasValidBusInterfaceReferences(elements_->at(row));
}

QString ChannelsModel::referencesHeader() const
{
    return tr("Interface references");
}

void ChannelsModel::insertElement(int row)
{
    elements_->insert(row, QSharedPointer<Channel>::create());
}

void ChannelsModel::removeElement(int row)
{
    elements_->removeAt(row);
}

void ChannelsModel::announceAdded(int row)
{
    emit channelAdded(row);
}

void ChannelsModel::announceRemoved(int row)
{
    emit channelRemoved(row);
}
