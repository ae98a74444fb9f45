#include "LibraryInterface.h"

#include "Document.h"

LibraryInterface::~LibraryInterface() = default;

QSharedPointer<Document> LibraryInterface::getModel(const VLNV& /*vlnv*/)
{
    return QSharedPointer<Document>();
}

VLNV::IPXactType LibraryInterface::getDocumentType(const VLNV& /*vlnv*/)
{
    return VLNV::INVALID;
}

QSharedPointer<const Document> LibraryInterface::getModelReadOnly(const VLNV& vlnv)
{
    return getModel(vlnv);
}

QSharedPointer<Design> LibraryInterface::getDesign(const VLNV& /*vlnv*/)
{
    return QSharedPointer<Design>();
}
