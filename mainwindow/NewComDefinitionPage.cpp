#include "NewComDefinitionPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewComDefinitionPage::NewComDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMDEFINITION, tr("New COM definition"), tr("Creates a communication definition"), dialog)
{
    pageLayout()->addStretch();
}

void NewComDefinitionPage::apply()
{
    emit createComDefinition(vlnvEditor()->getVLNV(), selectedPath());
}
