#include "SystemGroupList.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QCoreApplication>

namespace SystemGroupList
{
Groups read(LibraryInterface* library, const VLNV& busType)
{
    Groups groups;
    if (!busType.isValid() || !library)
    {
        return groups;
    }
    if (!library->contains(busType))
    {
        groups.message = QCoreApplication::translate("BusIfInterfaceSystem",
            "The selected bus type does not exist in library.");
        return groups;
    }
    QSharedPointer<const BusDefinition> busDefinition;
    if (library->getDocumentType(busType) == VLNV::BUSDEFINITION)
    {
        busDefinition = library->getModelReadOnly(busType).dynamicCast<const BusDefinition>();
    }
    if (!busDefinition)
    {
        groups.message = QCoreApplication::translate("BusIfInterfaceSystem", "Bus type VLNV was wrong type");
        return groups;
    }
    groups.read = true;
    groups.names = busDefinition->getSystemGroupNames();
    return groups;
}
}
