#pragma once

#include <componenteditor/PendingDocumentTab.h>
#include <docmodel/definitions/Catalog.h>

// The tab of a catalog. Until its editor is built it shows what the catalog is and where it is
// stored, and changes nothing.
class CatalogEditor : public PendingDocumentTab<Catalog>
{
    Q_OBJECT

public:
    CatalogEditor(LibraryInterface* libHandler, QSharedPointer<Catalog> catalog, QWidget* parent);

signals:
    void openCatalog(const VLNV& vlnv);
    void openComponent(const VLNV& vlnv);
};
