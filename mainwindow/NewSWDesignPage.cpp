#include "NewSWDesignPage.h"

#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewSWDesignPage::NewSWDesignPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMPONENT, tr("New SW Design"), tr("Creates a hierarchical SW design"), dialog)
{
    vlnvEditor()->setImplementationFilter(true, CorvenaAttribute::SW);
    pageLayout()->addStretch();
}

void NewSWDesignPage::apply()
{
    emit createSWDesign(vlnvEditor()->getVLNV(), selectedPath());
}

QList<VLNV> NewSWDesignPage::vlnvsToCheck() const
{
    return {vlnvEditor()->getVLNV(), derivedVLNV(VLNV::DESIGN, QStringLiteral(".swdesign"))};
}
