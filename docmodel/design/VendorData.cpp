/*
 * Finds, removes and replaces typed entries in a list that the caller owns; nothing is kept
 * between calls. The lookups rest on findFirst, and replaceGroupValues wraps its texts and leaves
 * the rest to replaceGroup. Entries are shared, not copied, so a change to a found extension shows
 * in the list.
 */
#include "VendorData.h"

#include <docmodel/common/CorvenaValue.h>

QSharedPointer<VendorExtension> VendorData::findFirst(const ExtensionList& list, const QString& type)
{
    for (const QSharedPointer<VendorExtension>& extension : list)
    {
        if (extension && extension->type() == type)
        {
            return extension;
        }
    }
    return QSharedPointer<VendorExtension>();
}

bool VendorData::removeFirst(ExtensionList& list, const QString& type)
{
    // Held by value, so the extension stays alive while its entries are taken out of the list.
    const QSharedPointer<VendorExtension> first = findFirst(list, type);
    if (!first)
    {
        return false;
    }
    // Pointers compare by address: a second, different extension of the type stays, but the same
    // object listed twice loses both entries.
    list.removeAll(first);
    return true;
}

VendorData::ExtensionList VendorData::groupMembers(const ExtensionList& list, const QString& groupType,
    const QString& memberType)
{
    const QSharedPointer<CorvenaGroup> group = findFirstAs<CorvenaGroup>(list, groupType);
    return group ? group->getByType(memberType) : ExtensionList();
}

QStringList VendorData::groupValues(const ExtensionList& list, const QString& groupType, const QString& memberType)
{
    QStringList values;
    for (const QSharedPointer<CorvenaValue>& value : groupMembersAs<CorvenaValue>(list, groupType, memberType))
    {
        values.append(value->value());
    }
    return values;
}

void VendorData::replaceGroup(ExtensionList& list, const QString& groupType, const ExtensionList& items)
{
    // Done before the items are looked at, so an empty or all-null item list still removes the old
    // entry.
    removeFirst(list, groupType);

    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(groupType));
    bool hasItems = false;
    for (const QSharedPointer<VendorExtension>& item : items)
    {
        if (item)
        {
            group->addToGroup(item);
            hasItems = true;
        }
    }
    if (hasItems)
    {
        // The new group goes to the end, not to the old one's position: group, x becomes x, group.
        list.append(group);
    }
}

void VendorData::replaceGroupValues(ExtensionList& list, const QString& groupType, const QString& memberType,
    const QStringList& values)
{
    ExtensionList items;
    for (const QString& value : values)
    {
        items.append(QSharedPointer<VendorExtension>(new CorvenaValue(memberType, value)));
    }
    replaceGroup(list, groupType, items);
}
