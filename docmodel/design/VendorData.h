#pragma once

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/VendorExtension.h>

#include <QList>
#include <QSharedPointer>

// Lookups of the system's own data in an element's vendor-extension list. The first extension
// of a type counts; one of the type but of another class counts as absent.
namespace VendorData
{
using ExtensionList = QList<QSharedPointer<VendorExtension>>;

DOCMODEL_EXPORT QSharedPointer<VendorExtension> findFirst(const ExtensionList& list, const QString& type);

template <typename T>
QSharedPointer<T> findFirstAs(const ExtensionList& list, const QString& type)
{
    return findFirst(list, type).template dynamicCast<T>();
}

// Removes the first extension of the type; true when there was one.
DOCMODEL_EXPORT bool removeFirst(ExtensionList& list, const QString& type);

// The members of the given type of the first group of the group type, when that is a group.
DOCMODEL_EXPORT ExtensionList groupMembers(const ExtensionList& list, const QString& groupType,
    const QString& memberType);
}
