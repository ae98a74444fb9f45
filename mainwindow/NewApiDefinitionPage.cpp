#include "NewApiDefinitionPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewApiDefinitionPage::NewApiDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::APIDEFINITION, tr("New API definition"), tr("Creates an API definition"), dialog)
{
    pageLayout()->addStretch();
}

void NewApiDefinitionPage::apply()
{
    emit createApiDefinition(vlnvEditor()->getVLNV(), selectedPath());
}
