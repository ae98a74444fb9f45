#pragma once

#include <componenteditor/other/NamedReferencesDelegate.h>

#include <QSharedPointer>

class Component;

// Offers the bus interfaces of the component for a channel to join.
class ChannelsDelegate : public NamedReferencesDelegate
{
    Q_OBJECT

public:
    ChannelsDelegate(QSharedPointer<Component> component, QObject* parent = nullptr);
    ~ChannelsDelegate() override = default;

protected:
    QStringList availableNames() const override;

private:
    QSharedPointer<Component> component_;
};
