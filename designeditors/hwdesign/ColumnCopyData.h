#pragma once

#include "BusInterfaceCopyData.h"
#include "ComponentInstanceCopyData.h"

class ColumnDesc;

// One copied column: its own description and what stood in it.
struct ColumnCopyData
{
    QSharedPointer<ColumnDesc> columnDesc;
    QList<ComponentInstanceCopyData> instances;
    QList<BusInterfaceCopyData> interfaces;
};
