#include "SingleMemoryMapEditor.h"

#include "MemoryMapEditor.h"

#include <common/NameGroupEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

SingleMemoryMapEditor::SingleMemoryMapEditor(QSharedPointer<Component> component,
    QSharedPointer<MemoryMapBase> memoryRemap, QSharedPointer<MemoryMap> parentMemoryMap, LibraryInterface* library,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<MemoryMapValidator> memoryMapValidator) :
    SingleElementEditor(component, library, parameterFinder, expressionParser,
        QStringLiteral("componenteditor/memorymap.html")),
    memoryRemap_(memoryRemap),
    parentMemoryMap_(parentMemoryMap),
    nameEditor_(new NameGroupEditor(memoryRemap, this, tr("Memory remap name and description"))),
    memoryMapEditor_(new MemoryMapEditor(component, library, memoryRemap, parameterFinder, expressionFormatter,
        expressionParser, memoryMapValidator->getAddressBlockValidator(), parentMemoryMap->getAddressUnitBits(),
        this)),
    addressUnitBitsEditor_(new QLineEdit(this)),
    isPresentEditor_(createExpressionEditor()),
    slaveInterfaceLabel_(new QLabel(this)),
    remapStateSelector_(new ReferenceSelector(this))
{
    addressUnitBitsEditor_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), addressUnitBitsEditor_));
    // A remap shows its map's address unit bits but cannot change them.
    addressUnitBitsEditor_->setEnabled(isMemoryMap());
    remapStateSelector_->setProperty("mandatoryField", true);

    connectSignals();
    layOutFrame(nameEditor_, createDefinitionBox(), memoryMapEditor_, false);
}

void SingleMemoryMapEditor::refresh()
{
    nameEditor_->refresh();
    memoryMapEditor_->refresh();
    refreshSlaveBinding();
    addressUnitBitsEditor_->setText(parentMemoryMap_->getAddressUnitBits());

    // Showing the stored expression is no edit: it must reach no reference counter.
    const bool wasBlocked = isPresentEditor_->blockSignals(true);
    if (isMemoryMap())
    {
        remapStateSelector_->setEnabled(false);
        remapStateSelector_->refresh(QStringList(tr("Default")));
        remapStateSelector_->selectItem(tr("Default"));
        isPresentEditor_->setExpression(parentMemoryMap_->getIsPresent());
    }
    else
    {
        refreshRemapStates();
        isPresentEditor_->setExpression(memoryRemap_->getIsPresent());
    }
    isPresentEditor_->blockSignals(wasBlocked);
}

void SingleMemoryMapEditor::refreshSlaveBinding()
{
    const QStringList interfaces = component()->getSlaveInterfaces(parentMemoryMap_->name());
    slaveInterfaceLabel_->setText(interfaces.isEmpty() ? tr("No binding") : interfaces.join(QStringLiteral(", ")));
}

void SingleMemoryMapEditor::updateAddressUnitBits()
{
    const QString newAddressUnitBits = addressUnitBitsEditor_->text();
    // Leaving the field with nothing typed is no edit.
    if (newAddressUnitBits == parentMemoryMap_->getAddressUnitBits())
    {
        return;
    }
    parentMemoryMap_->setAddressUnitBits(newAddressUnitBits);
    emit addressUnitBitsChanged();
    emit contentChanged();
    emit assignNewAddressUnitBits(newAddressUnitBits);
}

void SingleMemoryMapEditor::onIsPresentEdited()
{
    isPresentEditor_->commitCurrentWord();
    const QString isPresent = isPresentEditor_->getExpression();
    if (isMemoryMap())
    {
        parentMemoryMap_->setIsPresent(isPresent);
    }
    else
    {
        memoryRemap_->setIsPresent(isPresent);
    }
}

void SingleMemoryMapEditor::onRemapStateSelected(const QString& newRemapState)
{
    const QSharedPointer<MemoryRemap> remap = memoryRemap_.dynamicCast<MemoryRemap>();
    if (!remap)
    {
        return;
    }
    // The placeholder of a remap without a state is no state of the component.
    remap->setRemapState(newRemapState == tr("No remap state selected.") ? QString() : newRemapState);
    emit contentChanged();
}

bool SingleMemoryMapEditor::isMemoryMap() const
{
    const QSharedPointer<MemoryMap> map = memoryRemap_.dynamicCast<MemoryMap>();
    return map && map == parentMemoryMap_;
}

void SingleMemoryMapEditor::connectSignals()
{
    connect(memoryMapEditor_, &MemoryMapEditor::contentChanged, this, &SingleMemoryMapEditor::contentChanged,
        Qt::UniqueConnection);
    connect(memoryMapEditor_, &MemoryMapEditor::errorMessage, this, &SingleMemoryMapEditor::errorMessage,
        Qt::UniqueConnection);
    connect(memoryMapEditor_, &MemoryMapEditor::increaseReferences, this,
        &SingleMemoryMapEditor::increaseReferences, Qt::UniqueConnection);
    connect(memoryMapEditor_, &MemoryMapEditor::decreaseReferences, this,
        &SingleMemoryMapEditor::decreaseReferences, Qt::UniqueConnection);
    connect(memoryMapEditor_, &MemoryMapEditor::childAdded, this, &SingleMemoryMapEditor::childAdded,
        Qt::UniqueConnection);
    connect(memoryMapEditor_, &MemoryMapEditor::childRemoved, this, &SingleMemoryMapEditor::childRemoved,
        Qt::UniqueConnection);
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &SingleMemoryMapEditor::refreshSlaveBinding,
        Qt::UniqueConnection);
    forwardNameEditor(nameEditor_);
    connect(memoryMapEditor_, &MemoryMapEditor::graphicsChanged, this, &SingleMemoryMapEditor::graphicsChanged,
        Qt::UniqueConnection);
    connect(addressUnitBitsEditor_, &QLineEdit::editingFinished, this, &SingleMemoryMapEditor::updateAddressUnitBits,
        Qt::UniqueConnection);
    forwardReferences(isPresentEditor_);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &SingleMemoryMapEditor::onIsPresentEdited,
        Qt::UniqueConnection);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &SingleMemoryMapEditor::contentChanged,
        Qt::UniqueConnection);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &SingleMemoryMapEditor::graphicsChanged,
        Qt::UniqueConnection);
    connect(this, &SingleMemoryMapEditor::assignNewAddressUnitBits, memoryMapEditor_,
        &MemoryMapEditor::assignNewAddressUnitBits, Qt::UniqueConnection);
}

QGroupBox* SingleMemoryMapEditor::createDefinitionBox()
{
    auto* definitionBox = new QGroupBox(tr("Memory map definition"));
    auto* form = new QFormLayout(definitionBox);
    form->addRow(tr("Address Unit Bits [AUB]:"), addressUnitBitsEditor_);
    form->addRow(tr("Is present, f(x):"), isPresentEditor_);
    form->addRow(tr("Remap state:"), remapStateSelector_);
    form->addRow(tr("Slave interface binding:"), slaveInterfaceLabel_);
    connect(remapStateSelector_, &ReferenceSelector::itemSelected, this,
        &SingleMemoryMapEditor::onRemapStateSelected, Qt::UniqueConnection);
    return definitionBox;
}

void SingleMemoryMapEditor::refreshRemapStates()
{
    remapStateSelector_->refresh(component()->getRemapStateNames());
    const QSharedPointer<MemoryRemap> remap = memoryRemap_.dynamicCast<MemoryRemap>();
    const QString remapState = remap ? remap->getRemapState() : QString();
    remapStateSelector_->selectItem(remapState.isEmpty() ? tr("No remap state selected.") : remapState);
}
