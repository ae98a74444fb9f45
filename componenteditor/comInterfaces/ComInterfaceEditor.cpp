/*
 * Edits one COM interface, writing each change into the shared object as soon as a field reports
 * it and then emitting contentChanged(). refresh() goes the other way and loads the object into
 * the fields. The COM definition governs two other fields: applyComDefinition() looks it up and
 * refills the transfer types and the allowed properties. Because refilling a combo box fires its
 * change signal, the transfer type slot must be disconnected around such updates, or the interface
 * would be overwritten with passing states of the combo box.
 */
#include "ComInterfaceEditor.h"

#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <componenteditor/software/PropertyValueEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace
{
// True while a reference has some content but is not yet valid. applyComDefinition() then keeps
// the current transfer types and properties, so a half-typed reference does not wipe them.
bool isPartlyFilled(const VLNV& vlnv)
{
    return !vlnv.isValid() && !vlnv.isEmpty();
}
}

ComInterfaceEditor::ComInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ComInterface> comInterface, QWidget* parent) :
    ItemEditor(component, libHandler, parent),
    comInterface_(comInterface),
    nameEditor_(new NameGroupEditor(comInterface, this, tr("Name and description"))),
    comTypeEditor_(new VLNVEditor(VLNV::COMDEFINITION, libHandler, SinglePageFrame::mainWindow(), this)),
    implementationEditor_(new VLNVEditor(VLNV::COMPONENT, libHandler, SinglePageFrame::mainWindow(), this)),
    transferTypeCombo_(new QComboBox(this)),
    directionCombo_(new QComboBox(this)),
    propertyValueEditor_(new PropertyValueEditor(this))
{
    comTypeEditor_->setTitle(tr("COM definition"));
    comTypeEditor_->setMandatory(false);
    implementationEditor_->addContentType(VLNV::DESIGN);
    implementationEditor_->addContentType(VLNV::DESIGNCONFIGURATION);
    implementationEditor_->setTitle(tr("COM interface implementation reference"));
    implementationEditor_->setMandatory(false);

    transferTypeCombo_->setEditable(false);
    transferTypeCombo_->setInsertPolicy(QComboBox::InsertAlphabetically);
    // The blank entry at index 0 stands for no transfer type, and loadComDefinition() falls back
    // to it.
    transferTypeCombo_->addItem(QString());
    // The order matters: refresh() and onDirectionChange() cast between this index and
    // DirectionTypes::Direction, so entries must not be sorted or moved without changing the enum
    // to match.
    directionCombo_->addItems({tr("in"), tr("out"), tr("inout")});
    directionCombo_->setCurrentIndex(0);
    directionCombo_->setProperty("mandatoryField", true);

    auto* details = new QGroupBox(tr("Details"), this);
    auto* detailsLayout = new QFormLayout(details);
    detailsLayout->addRow(tr("Transfer type:"), transferTypeCombo_);
    detailsLayout->addRow(tr("Direction:"), directionCombo_);

    auto* grid = new QGridLayout(SinglePageFrame::expandingScrolledContent(this));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(nameEditor_, 0, 0);
    grid->addWidget(details, 0, 1);
    grid->addWidget(comTypeEditor_, 1, 0);
    grid->addWidget(implementationEditor_, 1, 1);
    grid->addWidget(propertyValueEditor_, 2, 0, 1, 2);

    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ComInterfaceEditor::contentChanged,
        Qt::UniqueConnection);
    connectTransferType();
    connect(directionCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ComInterfaceEditor::onDirectionChange, Qt::UniqueConnection);
    connect(propertyValueEditor_, &PropertyValueEditor::contentChanged, this, &ComInterfaceEditor::onPropertiesChange,
        Qt::UniqueConnection);
    connect(comTypeEditor_, &VLNVEditor::vlnvEdited, this, &ComInterfaceEditor::onComDefinitionChanged,
        Qt::UniqueConnection);
    connect(implementationEditor_, &VLNVEditor::vlnvEdited, this, &ComInterfaceEditor::onComImplementationChange,
        Qt::UniqueConnection);
}

void ComInterfaceEditor::refresh()
{
    nameEditor_->refresh();
    comTypeEditor_->setVLNV(comInterface_->getComType());
    propertyValueEditor_->setData(comInterface_->getPropertyValues());
    implementationEditor_->setVLNV(comInterface_->getComImplementation());

    // Selecting the stored direction must not count as a user edit, which would write it back and
    // emit contentChanged() during a mere load.
    disconnect(directionCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ComInterfaceEditor::onDirectionChange);
    directionCombo_->setCurrentIndex(static_cast<int>(comInterface_->getDirection()));
    connect(directionCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ComInterfaceEditor::onDirectionChange, Qt::UniqueConnection);

    // Has to precede the refill: clear() moves the combo box to no selection, and the connected
    // slot would store that empty text in the interface before the stored transfer type is read
    // below.
    disconnectTransferType();
    const VLNV& comType = comInterface_->getComType();
    applyComDefinition(comType);
    if (comType.isValid())
    {
        const int stored = transferTypeCombo_->findText(comInterface_->getTransferType(),
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A stored type that the definition does not offer gives -1. The combo box then keeps the
        // entry it has, and the interface keeps its stored text, since the slot is disconnected.
        if (stored >= 0)
        {
            transferTypeCombo_->setCurrentIndex(stored);
        }
    }
    connectTransferType();
}

void ComInterfaceEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/cominterface.html"));
}

void ComInterfaceEditor::onComDefinitionChanged()
{
    const VLNV comType = comTypeEditor_->getVLNV();
    // The reference is stored in whatever state it is, even when incomplete or not found in the
    // library; only the dependent fields rely on its validity.
    comInterface_->setComType(comType);
    disconnectTransferType();
    applyComDefinition(comType);
    connectTransferType();
    emit contentChanged();
}

void ComInterfaceEditor::onTransferTypeChange()
{
    // Stores the text, not the index, because the position of a transfer type changes with the
    // definition that is loaded.
    comInterface_->setTransferType(transferTypeCombo_->currentText());
    emit contentChanged();
}

void ComInterfaceEditor::onDirectionChange(int index)
{
    comInterface_->setDirection(static_cast<DirectionTypes::Direction>(index));
    emit contentChanged();
}

void ComInterfaceEditor::onPropertiesChange()
{
    // Replaces all property values at once with the editor's current set, so the signal need not
    // say which one changed.
    comInterface_->setPropertyValues(propertyValueEditor_->getPropertyValues());
    emit contentChanged();
}

void ComInterfaceEditor::onComImplementationChange()
{
    comInterface_->setComImplementation(implementationEditor_->getVLNV());
    emit contentChanged();
}

void ComInterfaceEditor::loadComDefinition(const VLNV& comType)
{
    QSharedPointer<const ComDefinition> definition;
    if (handler())
    {
        // The cast gives null when the reference leads to a document of another kind, so that case
        // ends in the same message as a missing document or a missing library handler.
        definition = handler()->getModelReadOnly(comType).dynamicCast<const ComDefinition>();
    }
    if (!definition)
    {
        emit errorMessage(tr("COM definition with the given VLNV does not exist"));
        return;
    }

    // A definition without a property list leaves this empty, so the allowed properties of the
    // previous definition are replaced and not kept.
    QList<QSharedPointer<ComProperty>> properties;
    if (definition->getProperties())
    {
        properties = *definition->getProperties();
    }
    propertyValueEditor_->setAllowedProperties(properties);

    // Must be read before clear(), which empties the current text.
    const QString chosen = transferTypeCombo_->currentText();
    transferTypeCombo_->clear();
    transferTypeCombo_->addItem(QString());
    const QStringList transferTypes = definition->getTransferTypes() ? *definition->getTransferTypes() : QStringList();
    transferTypeCombo_->addItems(transferTypes);
    // Keeps the selection if the new definition offers it too. With "b" chosen and the types "a"
    // and "b", the combo box holds blank, "a", "b", so the result is 2; if "b" is not offered, it
    // is 0. The search runs on the combo box, not on the list, because the blank entry shifts the
    // positions by one.
    const int kept = transferTypes.contains(chosen) ? transferTypeCombo_->findText(chosen,
        Qt::MatchExactly | Qt::MatchCaseSensitive) : 0;
    transferTypeCombo_->setCurrentIndex(qMax(kept, 0));
}

// Leaves the combo box with the blank entry alone. Like loadComDefinition(), it expects the
// transfer type slot to be disconnected.
void ComInterfaceEditor::clearComDefinition()
{
    propertyValueEditor_->setAllowedProperties(QList<QSharedPointer<ComProperty>>());
    transferTypeCombo_->clear();
    transferTypeCombo_->addItem(QString());
}

// Call this only between disconnectTransferType() and connectTransferType(), as refresh() and
// onComDefinitionChanged() do, since two of its three outcomes can rebuild the combo box.
void ComInterfaceEditor::applyComDefinition(const VLNV& comType)
{
    if (comType.isValid())
    {
        loadComDefinition(comType);
    }
    else if (!isPartlyFilled(comType))
    {
        clearComDefinition();
    }
}

void ComInterfaceEditor::connectTransferType()
{
    // The unique connection keeps a repeated call from attaching the slot twice, which would store
    // and report each change twice.
    connect(transferTypeCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ComInterfaceEditor::onTransferTypeChange, Qt::UniqueConnection);
}

void ComInterfaceEditor::disconnectTransferType()
{
    disconnect(transferTypeCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ComInterfaceEditor::onTransferTypeChange);
}
