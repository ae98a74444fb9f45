#pragma once

#include "DocmodelExport.h"
#include "VLNV.h"

#include <QSharedPointer>

class Design;
class Document;

// The library service of the program: what validators and editors may ask of the library.
// The document model only declares it; the program implements it and hands it in as a plain
// pointer that the receiver does not own. Lookups ignore letter case and the document type.
class DOCMODEL_EXPORT LibraryInterface
{
public:
    virtual ~LibraryInterface();

    // True when a document with this identifier is known, loaded or found in the library folders.
    virtual bool contains(const VLNV& vlnv) const = 0;

    // A private copy of the document, null when the library does not hold it.
    virtual QSharedPointer<Document> getModel(const VLNV& vlnv);

    // The type recorded for the identifier by the folder scan; invalid when it is not known.
    virtual VLNV::IPXactType getDocumentType(const VLNV& vlnv);

    // The library's own document, not to be changed; null when absent. By default a copy,
    // which gives the same answers.
    virtual QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv);

    // The design of a design or of a design configuration, as the caller's own copy; null, with
    // an error message, when it cannot be resolved.
    virtual QSharedPointer<Design> getDesign(const VLNV& vlnv);
};
