/*
 * Edits the general values of one address space directly in the model object. refresh loads the
 * fields from the space; a finished edit goes back through a slot that stores the text, updates
 * the field's tool tip and then emits contentChanged. Edits of unit bits, width and range also
 * raise graphicsChanged, after the store, so that a redraw reads the new values. The binding names
 * are handed in by the caller and only displayed.
 */
#include "AddressSpaceGeneralEditor.h"

#include <componenteditor/memoryMaps/SingleElementEditor.h>
#include <docmodel/component/AddressSpace.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr int EXPRESSION_EDITOR_HEIGHT = 20;
}

AddressSpaceGeneralEditor::AddressSpaceGeneralEditor(QSharedPointer<AddressSpace> addrSpace,
    const QStringList& masterInterfaceBindings, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QWidget* parent) :
    QGroupBox(tr("General"), parent),
    addressSpace_(addrSpace),
    expressionParser_(expressionParser),
    addrUnitEditor_(new QLineEdit(this)),
    rangeEditor_(nullptr),
    widthEditor_(nullptr),
    isPresentEditor_(nullptr),
    masterInterfaceLabel_(new QLabel(this))
{
    // One model serves all three completers, so the expression fields offer the same parameters.
    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    parameterModel->setExpressionParser(expressionParser_);
    rangeEditor_ = createExpressionEditor(parameterFinder);
    widthEditor_ = createExpressionEditor(parameterFinder);
    isPresentEditor_ = createExpressionEditor(parameterFinder);

    // An empty text is not acceptable to the validator, so leaving the field empty commits nothing.
    addrUnitEditor_->setValidator(new QIntValidator(addrUnitEditor_));
    addrUnitEditor_->setPlaceholderText(QStringLiteral("8"));

    widthEditor_->setProperty("mandatoryField", true);
    rangeEditor_->setProperty("mandatoryField", true);

    for (ExpressionEditor* editor : {rangeEditor_, widthEditor_, isPresentEditor_})
    {
        // A QCompleter works for one widget at a time, so each editor gets its own.
        auto* completer = new ParameterCompleter(this);
        completer->setModel(parameterModel);
        editor->setCompleter(completer);
    }

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Addressable unit bits (AUB):"), addrUnitEditor_);
    layout->addRow(tr("Range (=size) [AUB], f(x):"), rangeEditor_);
    layout->addRow(tr("Width [bits], f(x):"), widthEditor_);
    layout->addRow(tr("Is present, f(x):"), isPresentEditor_);
    layout->addRow(tr("Master interface binding(s):"), masterInterfaceLabel_);

    // Runs before the connections are made, so the first load cannot reach the slots.
    refresh(masterInterfaceBindings);

    // Order matters below: Qt calls slots in the order they were connected, so the slot that
    // stores a value must be connected before graphicsChanged for the same editor. Swapped, the
    // picture would be redrawn from the old value.
    const auto unique = Qt::UniqueConnection;
    connect(addrUnitEditor_, &QLineEdit::editingFinished, this, &AddressSpaceGeneralEditor::onAddrUnitChanged,
        unique);
    // Raised on every finished edit, also when onAddrUnitChanged returns early because the text is
    // unchanged.
    connect(addrUnitEditor_, &QLineEdit::editingFinished, this, &AddressSpaceGeneralEditor::graphicsChanged,
        unique);
    connect(widthEditor_, &ExpressionEditor::editingFinished, this, &AddressSpaceGeneralEditor::onWidthChanged,
        unique);
    connect(widthEditor_, &ExpressionEditor::editingFinished, this, &AddressSpaceGeneralEditor::graphicsChanged,
        unique);
    connect(rangeEditor_, &ExpressionEditor::editingFinished, this, &AddressSpaceGeneralEditor::onRangeChanged,
        unique);
    connect(rangeEditor_, &ExpressionEditor::editingFinished, this, &AddressSpaceGeneralEditor::graphicsChanged,
        unique);
    // No graphicsChanged here: the scene reads the presence of segments and blocks, not that of
    // the space itself.
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this,
        &AddressSpaceGeneralEditor::onIsPresentChanged, unique);
    for (ExpressionEditor* editor : {widthEditor_, rangeEditor_, isPresentEditor_})
    {
        connect(editor, &ExpressionEditor::increaseReference, this, &AddressSpaceGeneralEditor::increaseReferences,
            unique);
        connect(editor, &ExpressionEditor::decreaseReference, this, &AddressSpaceGeneralEditor::decreaseReferences,
            unique);
    }
}

ExpressionEditor* AddressSpaceGeneralEditor::createExpressionEditor(QSharedPointer<ParameterFinder> parameterFinder)
{
    auto* editor = new ExpressionEditor(parameterFinder, this);
    editor->setFixedHeight(EXPRESSION_EDITOR_HEIGHT);
    return editor;
}

void AddressSpaceGeneralEditor::refresh(const QStringList& masterInterfaceBindings)
{
    // Setting an expression from code must not count as an edit or as a change of references,
    // hence the block. The unit bits field needs none, because QLineEdit::setText does not emit
    // editingFinished.
    for (ExpressionEditor* editor : {rangeEditor_, widthEditor_, isPresentEditor_})
    {
        editor->blockSignals(true);
    }
    addrUnitEditor_->setText(addressSpace_->getAddressUnitBits());
    widthEditor_->setExpression(addressSpace_->getWidth());
    widthEditor_->setToolTip(formattedValueFor(addressSpace_->getWidth()));
    rangeEditor_->setExpression(addressSpace_->getRange());
    rangeEditor_->setToolTip(formattedValueFor(addressSpace_->getRange()));
    isPresentEditor_->setExpression(addressSpace_->getIsPresent());
    isPresentEditor_->setToolTip(formattedValueFor(addressSpace_->getIsPresent()));
    for (ExpressionEditor* editor : {rangeEditor_, widthEditor_, isPresentEditor_})
    {
        editor->blockSignals(false);
    }
    masterInterfaceLabel_->setText(masterInterfaceBindings.isEmpty() ? tr("No binding")
                                                                      : masterInterfaceBindings.join(QStringLiteral(", ")));
}

QString AddressSpaceGeneralEditor::formattedValueFor(const QString& expression) const
{
    return SingleElementEditor::formattedValueFor(expressionParser_, expression);
}

// With 8 stored, typing 16 stores 16 and announces it; leaving the field with 8 still in it stops
// at the comparison, so no edit is reported.
void AddressSpaceGeneralEditor::onAddrUnitChanged()
{
    const QString text = addrUnitEditor_->text();
    // Leaving the field with nothing typed is no edit.
    if (text == addressSpace_->getAddressUnitBits())
    {
        return;
    }
    // Stored before either signal goes out, so a receiver that reads the space finds the new unit
    // bits.
    addressSpace_->setAddressUnitBits(text);
    addrUnitEditor_->setToolTip(formattedValueFor(text));
    emit assignNewAddressUnitBits(text);
    emit contentChanged();
}

// Finishes the word still being typed first, so that the expression read next includes it. Storing
// the result and emitting contentChanged are left to the calling slot.
QString AddressSpaceGeneralEditor::commitExpression(ExpressionEditor* editor)
{
    editor->commitCurrentWord();
    const QString expression = editor->getExpression();
    editor->setToolTip(formattedValueFor(expression));
    return expression;
}

void AddressSpaceGeneralEditor::onWidthChanged()
{
    addressSpace_->setWidth(commitExpression(widthEditor_));
    emit contentChanged();
}

void AddressSpaceGeneralEditor::onRangeChanged()
{
    addressSpace_->setRange(commitExpression(rangeEditor_));
    emit contentChanged();
}

void AddressSpaceGeneralEditor::onIsPresentChanged()
{
    addressSpace_->setIsPresent(commitExpression(isPresentEditor_));
    emit contentChanged();
}
