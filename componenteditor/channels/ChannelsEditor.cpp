#include "ChannelsEditor.h"

#include <docmodel/component/Channel.h>
#include <docmodel/component/Component.h>

ChannelsEditor::ChannelsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ChannelValidator> validator) :
    PendingItemEditor(tr("Channels"), component, handler),
    validator_(validator)
{
    refresh();
}

QStringList ChannelsEditor::elementNames() const
{
    QStringList names;
    for (const auto& channel : *component()->getChannels())
    {
        names.append(channel->name());
    }
    return names;
}
