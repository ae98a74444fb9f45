#pragma once

#include <componenteditor/other/NamedReferencesEditor.h>

class ChannelValidator;

// The channels of a component: mirrored bus interfaces joined by name.
class ChannelsEditor : public NamedReferencesEditor
{
    Q_OBJECT

public:
    ChannelsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ChannelValidator> validator);
    ~ChannelsEditor() override = default;
};
