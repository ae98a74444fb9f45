/*
 * Builds the page on which a user edits one address block, and writes each edit straight into the
 * shared block object. The constructor creates the editors, lays them out and connects them;
 * refresh() copies the stored values of the block into the widgets. An edited expression goes
 * first to a slot that stores it and renews the tooltip, and then to the page's change signals, so
 * that listeners find the block already updated. The registers table works on the same block and
 * is switched on or off by the usage.
 */
#include "SingleAddressBlockEditor.h"

#include "AddressBlockEditor.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/NameGroupEditor.h>
#include <common/UsageComboBox.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QFormLayout>
#include <QGroupBox>

// The expression editors are made in the initialiser list, so they exist when
// createDefinitionBox() puts them into its form. The base class is complete by then, which
// createCompletingExpressionEditor() relies on for its finder and parser.
SingleAddressBlockEditor::SingleAddressBlockEditor(QSharedPointer<AddressBlock> addressBlock,
    QSharedPointer<Component> component, LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<AddressBlockValidator> addressBlockValidator) :
    SingleElementEditor(component, library, parameterFinder, expressionParser,
        QStringLiteral("componenteditor/addressblock.html")),
    addressBlock_(addressBlock),
    nameEditor_(new NameGroupEditor(addressBlock, this, tr("Address block name and description"))),
    registersEditor_(new AddressBlockEditor(addressBlock, component, library, parameterFinder, expressionFormatter,
        addressBlockValidator->getRegisterValidator(), this)),
    baseAddressEditor_(createCompletingExpressionEditor()),
    rangeEditor_(createCompletingExpressionEditor()),
    widthEditor_(createCompletingExpressionEditor()),
    isPresentEditor_(createCompletingExpressionEditor())
{
    layOutFrame(nameEditor_, createDefinitionBox(), registersEditor_, true);
    connectSignals();
    // Base address, range and width carry the mandatory mark as a dynamic property, which a style
    // sheet can select on. The presence expression goes without it.
    for (ExpressionEditor* mandatory : {baseAddressEditor_, rangeEditor_, widthEditor_})
    {
        mandatory->setProperty("mandatoryField", true);
    }
}

// The three combo boxes are null until this has run, and refresh() uses them unchecked. The group
// box has no parent yet and gets one when layOutFrame() puts it on the page.
QGroupBox* SingleAddressBlockEditor::createDefinitionBox()
{
    usageEditor_ = new UsageComboBox(this);
    accessEditor_ = new AccessComboBox(this);
    volatileEditor_ = new BooleanComboBox(this);

    auto* definitionBox = new QGroupBox(tr("Address block definition"));
    auto* form = new QFormLayout(definitionBox);
    form->addRow(tr("Base Address [AUB], f(x):"), baseAddressEditor_);
    form->addRow(tr("Range [AUB], f(x):"), rangeEditor_);
    form->addRow(tr("Width [bits], f(x):"), widthEditor_);
    form->addRow(tr("Is present, f(x):"), isPresentEditor_);
    form->addRow(tr("Usage:"), usageEditor_);
    form->addRow(tr("Access:"), accessEditor_);
    form->addRow(tr("Volatile:"), volatileEditor_);

    // QComboBox emits activated on a user's choice but not on setCurrentIndex(), so refresh() can
    // set the usage and access without writing them back to the block.
    const auto unique = Qt::UniqueConnection;
    connect(usageEditor_, qOverload<const QString&>(&QComboBox::activated), this,
        &SingleAddressBlockEditor::onUsageSelected, unique);
    connect(accessEditor_, qOverload<const QString&>(&QComboBox::activated), this,
        &SingleAddressBlockEditor::onAccessSelected, unique);
    connect(volatileEditor_, qOverload<const QString&>(&QComboBox::activated), this,
        &SingleAddressBlockEditor::onVolatileSelected, unique);
    return definitionBox;
}

// Qt calls directly connected slots in the order of their connection, and this method depends on
// it. For each expression editor the slot that stores the text is connected before contentChanged
// and graphicsChanged. The other way round, listeners would still read the old value from the
// block.
void SingleAddressBlockEditor::connectSignals()
{
    const auto unique = Qt::UniqueConnection;
    connect(registersEditor_, &AddressBlockEditor::childAdded, this, &ItemEditor::childAdded, unique);
    connect(registersEditor_, &AddressBlockEditor::childRemoved, this, &ItemEditor::childRemoved, unique);
    connect(registersEditor_, &AddressBlockEditor::increaseReferences, this, &ItemEditor::increaseReferences,
        unique);
    connect(registersEditor_, &AddressBlockEditor::decreaseReferences, this, &ItemEditor::decreaseReferences,
        unique);
    connect(registersEditor_, &AddressBlockEditor::errorMessage, this, &ItemEditor::errorMessage, unique);

    // All four expressions can name parameters, so all four report gained and lost references.
    for (ExpressionEditor* editor : {baseAddressEditor_, rangeEditor_, widthEditor_, isPresentEditor_})
    {
        forwardReferences(editor);
    }

    connect(baseAddressEditor_, &ExpressionEditor::editingFinished, this,
        &SingleAddressBlockEditor::onBaseAddressChanged, unique);
    connect(rangeEditor_, &ExpressionEditor::editingFinished, this, &SingleAddressBlockEditor::onRangeChanged,
        unique);
    connect(widthEditor_, &ExpressionEditor::editingFinished, this, &SingleAddressBlockEditor::onWidthChanged,
        unique);

    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ItemEditor::contentChanged, unique);
    connect(registersEditor_, &AddressBlockEditor::contentChanged, this, &ItemEditor::contentChanged, unique);
    for (ExpressionEditor* editor : {baseAddressEditor_, rangeEditor_, widthEditor_})
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::contentChanged, unique);
    }

    connect(nameEditor_, &NameGroupEditor::nameChanged, this, &ItemEditor::graphicsChanged, unique);
    connect(registersEditor_, &AddressBlockEditor::graphicsChanged, this, &ItemEditor::graphicsChanged, unique);
    for (ExpressionEditor* editor : {baseAddressEditor_, rangeEditor_, widthEditor_})
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::graphicsChanged, unique);
    }

    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this,
        &SingleAddressBlockEditor::onIsPresentEdited, unique);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &ItemEditor::contentChanged, unique);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &ItemEditor::graphicsChanged, unique);

    connect(this, &SingleAddressBlockEditor::addressUnitBitsChanged, registersEditor_,
        &AddressBlockEditor::addressUnitBitsChanged, unique);
}

void SingleAddressBlockEditor::refresh()
{
    nameEditor_->refresh();
    registersEditor_->refresh();
    // The table's state is taken from the stored usage, not from the combo box, which is only set
    // on the next line.
    enableRegistersFor(addressBlock_->getUsage());
    // The enum value serves as the index, so the box has to list its items in the order of the
    // enum.
    usageEditor_->setCurrentIndex(addressBlock_->getUsage());

    // Showing the stored expressions is no edit: it must reach no reference counter.
    const QList<ExpressionEditor*> editors({baseAddressEditor_, rangeEditor_, widthEditor_, isPresentEditor_});
    for (ExpressionEditor* editor : editors)
    {
        editor->blockSignals(true);
    }
    baseAddressEditor_->setExpression(addressBlock_->getBaseAddress());
    baseAddressEditor_->setToolTip(formattedValueFor(addressBlock_->getBaseAddress()));
    rangeEditor_->setExpression(addressBlock_->getRange());
    rangeEditor_->setToolTip(formattedValueFor(addressBlock_->getRange()));
    widthEditor_->setExpression(addressBlock_->getWidth());
    widthEditor_->setToolTip(formattedValueFor(addressBlock_->getWidth()));
    isPresentEditor_->setExpression(addressBlock_->getIsPresent());
    // Unblocked only after the last setExpression(), so that from here on edits reach the slots
    // and the reference counters again.
    for (ExpressionEditor* editor : editors)
    {
        editor->blockSignals(false);
    }

    accessEditor_->setCurrentIndex(addressBlock_->getAccess());
    volatileEditor_->setCurrentValue(addressBlock_->getVolatile());
}

// Registers that exist count for more than the usage: a memory block holding one register keeps
// its table enabled, while an empty memory or reserved block has it disabled. USAGE_COUNT is
// neither of those two usages and leaves the table enabled.
void SingleAddressBlockEditor::enableRegistersFor(int usage)
{
    registersEditor_->setEnabled(!addressBlock_->getRegisterData()->isEmpty() ||
        (usage != General::MEMORY && usage != General::RESERVED));
}

// The pending word is committed before the expression is read, and the tooltip is worked out from
// what the block then holds. No signal is emitted here, because editingFinished is also connected
// to the page's change signals. The slots for range, width and presence follow the same steps.
void SingleAddressBlockEditor::onBaseAddressChanged()
{
    baseAddressEditor_->commitCurrentWord();
    addressBlock_->setBaseAddress(baseAddressEditor_->getExpression());
    baseAddressEditor_->setToolTip(formattedValueFor(addressBlock_->getBaseAddress()));
}

void SingleAddressBlockEditor::onRangeChanged()
{
    rangeEditor_->commitCurrentWord();
    addressBlock_->setRange(rangeEditor_->getExpression());
    rangeEditor_->setToolTip(formattedValueFor(addressBlock_->getRange()));
}

void SingleAddressBlockEditor::onWidthChanged()
{
    widthEditor_->commitCurrentWord();
    addressBlock_->setWidth(widthEditor_->getExpression());
    widthEditor_->setToolTip(formattedValueFor(addressBlock_->getWidth()));
}

void SingleAddressBlockEditor::onIsPresentEdited()
{
    isPresentEditor_->commitCurrentWord();
    addressBlock_->setIsPresent(isPresentEditor_->getExpression());
    isPresentEditor_->setToolTip(formattedValueFor(addressBlock_->getIsPresent()));
}

// Stores the usage before it rechecks the table and tells listeners. Changing an empty block from
// register to memory disables the table at once. The combo boxes are not connected to
// contentChanged, so this slot and the two below emit it themselves.
void SingleAddressBlockEditor::onUsageSelected(const QString& newUsage)
{
    const General::Usage usage = General::str2Usage(newUsage, General::USAGE_COUNT);
    addressBlock_->setUsage(usage);
    enableRegistersFor(usage);
    emit contentChanged();
}

void SingleAddressBlockEditor::onAccessSelected(const QString& newAccess)
{
    addressBlock_->setAccess(AccessTypes::str2Access(newAccess, AccessTypes::ACCESS_COUNT));
    emit contentChanged();
}

// The property has three states, true, false and unset, and so two callbacks are handed over: one
// sets the value, the other clears it.
void SingleAddressBlockEditor::onVolatileSelected(const QString& newVolatileValue)
{
    applyBooleanChoice(newVolatileValue, [this](bool value) { addressBlock_->setVolatile(value); },
        [this]() { addressBlock_->clearVolatile(); });
    emit contentChanged();
}
