#include "NewDesignPage.h"

#include <common/CorvenaAttributeEditor.h>
#include <common/VLNVEditor.h>

#include <QVBoxLayout>

NewDesignPage::NewDesignPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMPONENT, tr("New HW Design"), tr("Creates a hierarchical HW design"), dialog)
{
    vlnvEditor()->setImplementationFilter(true, CorvenaAttribute::HW);
    addAttributeEditor();
    connect(attributeEditor(), &CorvenaAttributeEditor::productHierarchyChanged, this,
        &NewDesignPage::onProductHierarchyChanged);
    pageLayout()->addStretch();
    onProductHierarchyChanged();
}

void NewDesignPage::apply()
{
    emit createDesign(attributeEditor()->getProductHierarchy(), attributeEditor()->getFirmness(),
        vlnvEditor()->getVLNV(), selectedPath());
}

void NewDesignPage::onProductHierarchyChanged()
{
    updateLibraryFromHierarchy();
}

QList<VLNV> NewDesignPage::vlnvsToCheck() const
{
    return {vlnvEditor()->getVLNV(), derivedVLNV(VLNV::DESIGN, QStringLiteral(".design")),
        derivedVLNV(VLNV::DESIGNCONFIGURATION, QStringLiteral(".designcfg"))};
}
