#include "CatalogEditor.h"

CatalogEditor::CatalogEditor(LibraryInterface* libHandler, QSharedPointer<Catalog> catalog, QWidget* parent)
    : PendingDocumentTab<Catalog>(parent, libHandler, catalog, QStringLiteral("Catalog"))
{
}
