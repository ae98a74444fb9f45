#include "ChannelsEditor.h"

#include "ChannelsDelegate.h"
#include "ChannelsModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/ChannelValidator.h>

ChannelsEditor::ChannelsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ChannelValidator> validator) :
    NamedReferencesEditor(component, handler)
{
    auto* model = new ChannelsModel(component->getChannels(), validator, this);
    setUp(tr("Channels"), QStringLiteral("channelListing.csv"), QStringLiteral("channels.html"), model,
        new ChannelsDelegate(component, this));

    connect(model, &ChannelsModel::channelAdded, this, &ChannelsEditor::childAdded, Qt::UniqueConnection);
    connect(model, &ChannelsModel::channelRemoved, this, &ChannelsEditor::childRemoved, Qt::UniqueConnection);
}
