#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentInstance;
class LibraryInterface;

// What the validators of a design configuration look up alike.
namespace ConfigurationChecks
{
// The component of the first instance of exactly that name whose valid component reference
// the library resolves to a component; instances that yield none are passed over. The
// library's own document is returned, not a copy.
DOCMODEL_EXPORT QSharedPointer<const Component> findComponent(LibraryInterface* library,
    const QList<QSharedPointer<ComponentInstance>>& instances, const QString& instanceName);
}
