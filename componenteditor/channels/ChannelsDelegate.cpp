#include "ChannelsDelegate.h"

#include <docmodel/component/Component.h>

ChannelsDelegate::ChannelsDelegate(QSharedPointer<Component> component, QObject* parent) :
    NamedReferencesDelegate(parent),
    component_(component)
{
}

QStringList ChannelsDelegate::availableNames() const
{
    return component_ ? component_->getBusInterfaceNames() : QStringList();
}
