#include "GeneralEditor.h"

#include <common/CorvenaAttributeEditor.h>
#include <componenteditor/ComponentEditor.h>
#include <componenteditor/PendingEditorForm.h>
#include <docmodel/component/Component.h>

#include <QSettings>
#include <QVBoxLayout>

GeneralEditor::GeneralEditor(LibraryInterface* handler, QSharedPointer<Component> component) :
    ItemEditor(component, handler),
    form_(new PendingEditorForm(tr("Component"), this)),
    attributes_(new CorvenaAttributeEditor(this))
{
    auto layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    layout->addWidget(attributes_);
    layout->addStretch(1);

    refresh();
    connect(attributes_, &CorvenaAttributeEditor::contentChanged, this, &GeneralEditor::onAttributesChange,
        Qt::UniqueConnection);
}

void GeneralEditor::refresh()
{
    const QSharedPointer<Component> edited = component();
    const QString kind = ComponentEditor::documentTypeText(edited->getImplementation());
    form_->showDocument(kind.isEmpty() ? tr("Component") : kind, edited->getVlnv(), handler());

    const bool hardware = edited->getImplementation() == CorvenaAttribute::HW;
    const QSignalBlocker blocker(attributes_);
    attributes_->setImplementation(edited->getImplementation());
    attributes_->setProductAttributesVisible(hardware);
    if (hardware)
    {
        attributes_->setAttributes(edited->getHierarchy(), edited->getFirmness());
    }
}

void GeneralEditor::onAttributesChange()
{
    const QSharedPointer<Component> edited = component();
    if (edited->getImplementation() == CorvenaAttribute::HW)
    {
        // A choice without selection keeps the stored value.
        const CorvenaAttribute::ProductHierarchy hierarchy = attributes_->getProductHierarchy();
        if (hierarchy >= CorvenaAttribute::FLAT && hierarchy < CorvenaAttribute::HIERARCHY_COUNT)
        {
            edited->setHierarchy(hierarchy);
        }
        const CorvenaAttribute::Firmness firmness = attributes_->getFirmness();
        if (firmness >= CorvenaAttribute::MUTABLE && firmness < CorvenaAttribute::FIRMNESS_COUNT)
        {
            edited->setFirmness(firmness);
        }
    }
    emit contentChanged();
    QSettings settings;
    emit hierarchyChanged(settings);
}
