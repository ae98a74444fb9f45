#pragma once

#include "DocmodelExport.h"

class VLNV;

// The library service of the program: what validators and editors may ask of the library.
// The document model only declares it; the program implements it and hands it in as a plain
// pointer that the receiver does not own.
class DOCMODEL_EXPORT LibraryInterface
{
public:
    virtual ~LibraryInterface();

    // True when a document with this identifier is known, loaded or found in the library folders.
    virtual bool contains(const VLNV& vlnv) const = 0;
};
