#include "LibraryInterface.h"

LibraryInterface::~LibraryInterface() = default;

QSharedPointer<Design> LibraryInterface::getDesign(const VLNV& /*hierarchyRef*/)
{
    return QSharedPointer<Design>();
}

void LibraryInterface::onSelectionChanged(const VLNV& /*vlnv*/)
{
}

void LibraryInterface::onClearSelection()
{
}

void LibraryInterface::onOpenDesign(const VLNV& /*vlnv*/)
{
}

void LibraryInterface::onCreateNewItem(const VLNV& /*vlnv*/)
{
}

void LibraryInterface::removeObjects(const QList<VLNV>& /*vlnvs*/)
{
}
