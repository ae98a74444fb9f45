/*
 * Reads the address space names from the component at each call, giving none when there is no
 * component.
 */
#include "CpusDelegate.h"

#include <docmodel/component/Component.h>

CpusDelegate::CpusDelegate(QSharedPointer<Component> component, QObject* parent) :
    NamedReferencesDelegate(parent),
    component_(component)
{
}

QStringList CpusDelegate::availableNames() const
{
    return component_ ? component_->getAddressSpaceNames() : QStringList();
}
