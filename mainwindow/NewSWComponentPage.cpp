#include "NewSWComponentPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewSWComponentPage::NewSWComponentPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMPONENT, tr("New SW Component"), tr("Creates a SW component"), dialog)
{
    vlnvEditor()->setImplementationFilter(true, CorvenaAttribute::SW);
    pageLayout()->addStretch();
}

void NewSWComponentPage::apply()
{
    emit createSWComponent(vlnvEditor()->getVLNV(), selectedPath());
}
