/*
 * Edits a document's product hierarchy and firmness in two combo boxes and shows its
 * implementation as plain text. The combo box index is the enum value itself: the constructor
 * fills the items in enum order, setAttributes() selects by value and the getters cast the index
 * back. Both selectors report through contentChanged, whether the user or setAttributes() changed
 * them.
 */
#include "CorvenaAttributeEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

CorvenaAttributeEditor::CorvenaAttributeEditor(QWidget* parent)
    : QGroupBox(tr("Corvena attributes"), parent),
      hierarchyLabel_(new QLabel(tr("Product Hierarchy:"), this)),
      hierarchySelector_(new QComboBox(this)),
      firmnessLabel_(new QLabel(tr("Firmness:"), this)),
      firmnessSelector_(new QComboBox(this)),
      implementationLabel_(new QLabel(tr("Implementation:"), this)),
      implementationValue_(new QLabel(this))
{
    // Sorting or skipping items here would break the casts in getProductHierarchy() and
    // getFirmness().
    for (int i = 0; i < CorvenaAttribute::HIERARCHY_COUNT; ++i)
    {
        hierarchySelector_->addItem(
            CorvenaAttribute::hierarchyToString(static_cast<CorvenaAttribute::ProductHierarchy>(i)));
    }
    for (int i = 0; i < CorvenaAttribute::FIRMNESS_COUNT; ++i)
    {
        firmnessSelector_->addItem(CorvenaAttribute::firmnessToString(static_cast<CorvenaAttribute::Firmness>(i)));
    }

    auto* layout = new QFormLayout(this);
    layout->addRow(hierarchyLabel_, hierarchySelector_);
    layout->addRow(firmnessLabel_, firmnessSelector_);
    layout->addRow(implementationLabel_, implementationValue_);
    implementationLabel_->hide();
    implementationValue_->hide();

    // Connected after the filling, since adding the first item already changes the index from -1
    // to 0 and would emit contentChanged.
    connect(hierarchySelector_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CorvenaAttributeEditor::contentChanged);
    connect(hierarchySelector_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CorvenaAttributeEditor::productHierarchyChanged);
    connect(firmnessSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CorvenaAttributeEditor::contentChanged);
}

void CorvenaAttributeEditor::setAttributes(CorvenaAttribute::ProductHierarchy hierarchy,
    CorvenaAttribute::Firmness firmness)
{
    // An unset value, equal to HIERARCHY_COUNT, has no item and clears the selection to -1, which
    // getProductHierarchy() turns back into HIERARCHY_COUNT.
    hierarchySelector_->setCurrentIndex(hierarchy);
    firmnessSelector_->setCurrentIndex(firmness);
}

CorvenaAttribute::ProductHierarchy CorvenaAttributeEditor::getProductHierarchy() const
{
    // No choice (an unset value was shown) stays unset.
    const int index = hierarchySelector_->currentIndex();
    return index < 0 ? CorvenaAttribute::HIERARCHY_COUNT : static_cast<CorvenaAttribute::ProductHierarchy>(index);
}

CorvenaAttribute::Firmness CorvenaAttributeEditor::getFirmness() const
{
    // FIRMNESS_COUNT stands for unset in the same way.
    const int index = firmnessSelector_->currentIndex();
    return index < 0 ? CorvenaAttribute::FIRMNESS_COUNT : static_cast<CorvenaAttribute::Firmness>(index);
}

void CorvenaAttributeEditor::setImplementation(CorvenaAttribute::Implementation implementation)
{
    implementationValue_->setText(CorvenaAttribute::implementationToString(implementation));
    implementationLabel_->show();
    implementationValue_->show();
}

// The implementation row is left alone. Hidden selectors keep their values, so the getters still
// answer them.
void CorvenaAttributeEditor::setProductAttributesVisible(bool visible)
{
    hierarchyLabel_->setVisible(visible);
    hierarchySelector_->setVisible(visible);
    firmnessLabel_->setVisible(visible);
    firmnessSelector_->setVisible(visible);
}
