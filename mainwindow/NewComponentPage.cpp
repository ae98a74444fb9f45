#include "NewComponentPage.h"

#include <common/CorvenaAttributeEditor.h>
#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewComponentPage::NewComponentPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMPONENT, tr("New HW Component"),
          tr("Creates a flat (non-hierarchical) HW component"), dialog)
{
    vlnvEditor()->setImplementationFilter(true, CorvenaAttribute::HW);
    addAttributeEditor();
    connect(attributeEditor(), &CorvenaAttributeEditor::productHierarchyChanged, this,
        &NewComponentPage::onProductHierarchyChanged);
    pageLayout()->addSpacing(12);
    pageLayout()->addStretch();
    onProductHierarchyChanged();
}

void NewComponentPage::apply()
{
    emit createComponent(attributeEditor()->getProductHierarchy(), attributeEditor()->getFirmness(),
        vlnvEditor()->getVLNV(), selectedPath());
}

void NewComponentPage::onProductHierarchyChanged()
{
    updateLibraryFromHierarchy();
}
