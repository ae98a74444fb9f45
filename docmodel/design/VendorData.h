#pragma once

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/VendorExtension.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>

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

template <typename T>
QList<QSharedPointer<T>> groupMembersAs(const ExtensionList& list, const QString& groupType,
    const QString& memberType)
{
    QList<QSharedPointer<T>> members;
    for (const QSharedPointer<VendorExtension>& extension : groupMembers(list, groupType, memberType))
    {
        if (const QSharedPointer<T> member = extension.template dynamicCast<T>())
        {
            members.append(member);
        }
    }
    return members;
}

// The texts of the group's plain-value members of the given type.
DOCMODEL_EXPORT QStringList groupValues(const ExtensionList& list, const QString& groupType,
    const QString& memberType);

// Puts a group of the non-null items in place of the first group of the type; no group at all
// when no item is left, so that an emptied list leaves no empty element behind.
DOCMODEL_EXPORT void replaceGroup(ExtensionList& list, const QString& groupType, const ExtensionList& items);

template <typename T>
void replaceGroupWith(ExtensionList& list, const QString& groupType, const QList<QSharedPointer<T>>& items)
{
    ExtensionList extensions;
    for (const QSharedPointer<T>& item : items)
    {
        extensions.append(item);
    }
    replaceGroup(list, groupType, extensions);
}

// The same with one plain value of the member type for each text.
DOCMODEL_EXPORT void replaceGroupValues(ExtensionList& list, const QString& groupType, const QString& memberType,
    const QStringList& values);
}
