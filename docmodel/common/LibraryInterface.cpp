#include "LibraryInterface.h"

LibraryInterface::~LibraryInterface() = default;

QSharedPointer<Document> LibraryInterface::getModel(const VLNV& /*vlnv*/)
{
    return QSharedPointer<Document>();
}

VLNV::IPXactType LibraryInterface::getDocumentType(const VLNV& /*vlnv*/)
{
    return VLNV::INVALID;
}
