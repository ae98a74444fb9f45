#include "VendorData.h"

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
    const QSharedPointer<VendorExtension> first = findFirst(list, type);
    if (!first)
    {
        return false;
    }
    list.removeAll(first);
    return true;
}

VendorData::ExtensionList VendorData::groupMembers(const ExtensionList& list, const QString& groupType,
    const QString& memberType)
{
    const QSharedPointer<CorvenaGroup> group = findFirstAs<CorvenaGroup>(list, groupType);
    return group ? group->getByType(memberType) : ExtensionList();
}
