#include "NewCatalogPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewCatalogPage::NewCatalogPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::CATALOG, tr("New Catalog"), tr("Creates a catalog for organizing IP"), dialog)
{
    pageLayout()->addStretch();
}

void NewCatalogPage::apply()
{
    emit createCatalog(vlnvEditor()->getVLNV(), selectedPath());
}
