#include "SingleRegisterEditor.h"

#include "RegisterEditor.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/NameGroupEditor.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterValidator.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QFormLayout>
#include <QGroupBox>

SingleRegisterEditor::SingleRegisterEditor(QSharedPointer<Register> selectedRegister,
    QSharedPointer<Component> component, LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<RegisterValidator> registerValidator) :
    SingleElementEditor(component, library, parameterFinder, expressionParser,
        QStringLiteral("componenteditor/register.html")),
    selectedRegister_(selectedRegister),
    nameEditor_(new NameGroupEditor(selectedRegister, this, tr("Register name and description"))),
    fieldsEditor_(new RegisterEditor(selectedRegister, component, library, parameterFinder, expressionFormatter,
        registerValidator->getFieldValidator(), this)),
    offsetEditor_(createCompletingExpressionEditor()),
    sizeEditor_(createCompletingExpressionEditor()),
    dimensionEditor_(createCompletingExpressionEditor()),
    isPresentEditor_(createCompletingExpressionEditor())
{
    layOutFrame(nameEditor_, createDefinitionBox(), fieldsEditor_, true);
    connectSignals();
    offsetEditor_->setProperty("mandatoryField", true);
    sizeEditor_->setProperty("mandatoryField", true);
}

QList<ExpressionEditor*> SingleRegisterEditor::expressionEditors() const
{
    return {offsetEditor_, sizeEditor_, dimensionEditor_, isPresentEditor_};
}

QGroupBox* SingleRegisterEditor::createDefinitionBox()
{
    volatileEditor_ = new BooleanComboBox(this);
    accessEditor_ = new AccessComboBox(this);

    auto* definitionBox = new QGroupBox(tr("Register definition"));
    auto* form = new QFormLayout(definitionBox);
    form->addRow(tr("Offset [AUB], f(x):"), offsetEditor_);
    form->addRow(tr("Size [bits], f(x):"), sizeEditor_);
    form->addRow(tr("Dimension, f(x):"), dimensionEditor_);
    form->addRow(tr("Is present, f(x):"), isPresentEditor_);
    form->addRow(tr("Volatile:"), volatileEditor_);
    form->addRow(tr("Access:"), accessEditor_);

    const auto unique = Qt::UniqueConnection;
    connect(volatileEditor_, qOverload<const QString&>(&QComboBox::activated), this,
        &SingleRegisterEditor::onVolatileSelected, unique);
    connect(accessEditor_, qOverload<const QString&>(&QComboBox::activated), this,
        &SingleRegisterEditor::onAccessSelected, unique);
    return definitionBox;
}

void SingleRegisterEditor::connectSignals()
{
    const auto unique = Qt::UniqueConnection;
    connect(fieldsEditor_, &RegisterEditor::childAdded, this, &ItemEditor::childAdded, unique);
    connect(fieldsEditor_, &RegisterEditor::childRemoved, this, &ItemEditor::childRemoved, unique);
    connect(fieldsEditor_, &RegisterEditor::increaseReferences, this, &ItemEditor::increaseReferences, unique);
    connect(fieldsEditor_, &RegisterEditor::decreaseReferences, this, &ItemEditor::decreaseReferences, unique);

    for (ExpressionEditor* editor : expressionEditors())
    {
        forwardReferences(editor);
    }

    connect(offsetEditor_, &ExpressionEditor::editingFinished, this, &SingleRegisterEditor::onOffsetEdited, unique);
    connect(sizeEditor_, &ExpressionEditor::editingFinished, this, &SingleRegisterEditor::onSizeEdited, unique);
    connect(dimensionEditor_, &ExpressionEditor::editingFinished, this, &SingleRegisterEditor::onDimensionEdited,
        unique);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &SingleRegisterEditor::onIsPresentEdited,
        unique);

    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ItemEditor::contentChanged, unique);
    for (ExpressionEditor* editor : expressionEditors())
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::contentChanged, unique);
    }
    connect(fieldsEditor_, &RegisterEditor::contentChanged, this, &ItemEditor::contentChanged, unique);

    connect(nameEditor_, &NameGroupEditor::nameChanged, this, &ItemEditor::graphicsChanged, unique);
    for (ExpressionEditor* editor : expressionEditors())
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::graphicsChanged, unique);
    }
    connect(fieldsEditor_, &RegisterEditor::graphicsChanged, this, &ItemEditor::graphicsChanged, unique);
}

void SingleRegisterEditor::refresh()
{
    nameEditor_->refresh();
    fieldsEditor_->refresh();

    // Showing the stored expressions is no edit: it must reach no reference counter.
    for (ExpressionEditor* editor : expressionEditors())
    {
        editor->blockSignals(true);
    }
    offsetEditor_->setExpression(selectedRegister_->getAddressOffset());
    offsetEditor_->setToolTip(formattedValueFor(selectedRegister_->getAddressOffset()));
    sizeEditor_->setExpression(selectedRegister_->getSize());
    sizeEditor_->setToolTip(formattedValueFor(selectedRegister_->getSize()));
    dimensionEditor_->setExpression(selectedRegister_->getDimension());
    dimensionEditor_->setToolTip(formattedValueFor(selectedRegister_->getDimension()));
    isPresentEditor_->setExpression(selectedRegister_->getIsPresent());
    isPresentEditor_->setToolTip(formattedValueFor(selectedRegister_->getIsPresent()));
    for (ExpressionEditor* editor : expressionEditors())
    {
        editor->blockSignals(false);
    }

    accessEditor_->setCurrentIndex(selectedRegister_->getAccess());
    volatileEditor_->setCurrentValue(selectedRegister_->getVolatile());
}

void SingleRegisterEditor::onOffsetEdited()
{
    offsetEditor_->commitCurrentWord();
    selectedRegister_->setAddressOffset(offsetEditor_->getExpression());
    offsetEditor_->setToolTip(formattedValueFor(selectedRegister_->getAddressOffset()));
}

void SingleRegisterEditor::onSizeEdited()
{
    sizeEditor_->commitCurrentWord();
    selectedRegister_->setSize(sizeEditor_->getExpression());
    sizeEditor_->setToolTip(formattedValueFor(selectedRegister_->getSize()));
}

void SingleRegisterEditor::onDimensionEdited()
{
    dimensionEditor_->commitCurrentWord();
    selectedRegister_->setDimension(dimensionEditor_->getExpression());
    dimensionEditor_->setToolTip(formattedValueFor(selectedRegister_->getDimension()));
}

void SingleRegisterEditor::onIsPresentEdited()
{
    isPresentEditor_->commitCurrentWord();
    selectedRegister_->setIsPresent(isPresentEditor_->getExpression());
    isPresentEditor_->setToolTip(formattedValueFor(selectedRegister_->getIsPresent()));
}

void SingleRegisterEditor::onVolatileSelected(const QString& newVolatileValue)
{
    applyBooleanChoice(newVolatileValue, [this](bool value) { selectedRegister_->setVolatile(value); },
        [this]() { selectedRegister_->clearVolatile(); });
    emit contentChanged();
}

void SingleRegisterEditor::onAccessSelected(const QString& newAccessValue)
{
    selectedRegister_->setAccess(AccessTypes::str2Access(newAccessValue, AccessTypes::ACCESS_COUNT));
    emit contentChanged();
}
