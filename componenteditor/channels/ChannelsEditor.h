#pragma once

#include <componenteditor/PendingItemEditor.h>

class ChannelValidator;

// The channels of a component, listed until the page edits them.
class ChannelsEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    ChannelsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ChannelValidator> validator);
    ~ChannelsEditor() override = default;

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<ChannelValidator> validator_;
};
