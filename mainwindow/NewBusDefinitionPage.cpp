#include "NewBusDefinitionPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewBusDefinitionPage::NewBusDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::BUSDEFINITION, tr("New Bus Definition"), tr("Creates a new bus definition"), dialog)
{
    pageLayout()->addStretch();
}

void NewBusDefinitionPage::apply()
{
    emit createBus(vlnvEditor()->getVLNV(), selectedPath());
}
