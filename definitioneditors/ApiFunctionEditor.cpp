/*
 * Edits the functions of an API definition, with a list of them beside the details and parameters
 * of the current one. selectionFunctionChanged() makes a function current, loads its fields and
 * hands it to the parameter model; from then on the fields write straight into that shared object.
 * With no current function the fields are disabled and their edits ignored. The return type combo
 * also announces changes made by code, so its connection is cut while code fills it.
 */
#include "ApiFunctionEditor.h"

#include "ApiFunctionModel.h"
#include "ApiFunctionParameterDelegate.h"
#include "ApiFunctionParameterModel.h"

#include <common/EditableListView.h>
#include <common/EditableTableView.h>
#include <common/LineEditDelegate.h>
#include <docmodel/designconfiguration/ApiFunction.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

ApiFunctionEditor::ApiFunctionEditor(QWidget* parent)
    : QGroupBox(tr("Functions"), parent),
      functionModel_(new ApiFunctionModel(this)),
      functionList_(new EditableListView(this)),
      descriptionEdit_(new QLineEdit(this)),
      returnTypeCombo_(new QComboBox(this)),
      returnDescriptionEdit_(new QLineEdit(this)),
      parameterModel_(new ApiFunctionParameterModel(this)),
      parameterDelegate_(new ApiFunctionParameterDelegate(this)),
      parameterTable_(new EditableTableView(this))
{
    // A change in the function list, such as a new name, counts as a content change; the model's
    // contentChanged() is connected to the editor's own further down.
    connect(functionModel_, &ApiFunctionModel::dataChanged, functionModel_, &ApiFunctionModel::contentChanged,
        Qt::UniqueConnection);

    returnTypeCombo_->setEditable(true);
    // A type typed in and confirmed with Enter joins the entries in alphabetical place, until
    // setDataTypeList() refills them.
    returnTypeCombo_->setInsertPolicy(QComboBox::InsertAlphabetically);
    returnTypeCombo_->setEditText(QString());
    functionList_->setModel(functionModel_);
    functionList_->setItemDelegate(new LineEditDelegate(this));

    // Takes the first button found among the table's children, and does nothing if there is none.
    if (QAbstractButton* corner = parameterTable_->findChild<QAbstractButton*>())
    {
        corner->setText(QString());
    }
    parameterTable_->setModel(parameterModel_);
    // Rows can be dragged into the order the user wants, which sorting by a column would upset.
    parameterTable_->setSortingEnabled(false);
    parameterTable_->setItemDelegate(parameterDelegate_);
    parameterTable_->verticalHeader()->show();
    parameterTable_->setItemsDraggable(true);

    setupLayout();

    connect(parameterModel_, &ApiFunctionParameterModel::contentChanged, this, &ApiFunctionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(functionModel_, &ApiFunctionModel::contentChanged, this, &ApiFunctionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(parameterTable_, &EditableTableView::addItem, parameterModel_, &ApiFunctionParameterModel::onAddItem,
        Qt::UniqueConnection);
    connect(parameterTable_, &EditableTableView::removeItem, parameterModel_,
        &ApiFunctionParameterModel::onRemoveItem, Qt::UniqueConnection);
    connect(parameterTable_, &EditableTableView::moveItem, parameterModel_, &ApiFunctionParameterModel::onMoveItem,
        Qt::UniqueConnection);
    connect(functionList_, &EditableListView::removeItem, functionModel_, &ApiFunctionModel::remove,
        Qt::UniqueConnection);
    connect(functionList_, &EditableListView::addItem, functionModel_, &ApiFunctionModel::addItem,
        Qt::UniqueConnection);
    connect(functionList_, &EditableListView::moveItem, functionModel_, &ApiFunctionModel::moveItem,
        Qt::UniqueConnection);
    connect(functionList_, &EditableListView::selectionChanged, this, &ApiFunctionEditor::selectionFunctionChanged,
        Qt::UniqueConnection);
    // textEdited() is sent for typing but not for setText(), so loading a function into the line
    // edits does not count as an edit. These connections can therefore stay in place.
    connect(descriptionEdit_, &QLineEdit::textEdited, this, &ApiFunctionEditor::descriptionEdited,
        Qt::UniqueConnection);
    connect(returnDescriptionEdit_, &QLineEdit::textEdited, this, &ApiFunctionEditor::returnValueDescriptionEdited,
        Qt::UniqueConnection);

    // The list does not announce a new current function when the placeholder row becomes one,
    // nor when a reset takes the shown function away.
    connect(functionModel_, &ApiFunctionModel::dataChanged, this, &ApiFunctionEditor::followCurrentFunction);
    connect(functionModel_, &ApiFunctionModel::modelReset, this, &ApiFunctionEditor::followCurrentFunction);

    // Starts with no function chosen, and makes the first connection of the return type combo.
    selectionFunctionChanged(QModelIndex());
}

// The delegate takes the types first because the combo is filled from its typeList(). The combo is
// refilled even when the types are unchanged, so the first call gives it entries in any case.
void ApiFunctionEditor::setDataTypeList(const QStringList& dataTypes)
{
    if (dataTypes != parameterDelegate_->customTypes())
    {
        parameterDelegate_->setCustomTypes(dataTypes);
    }
    // Refilling the combo is no edit of the function's return type.
    disconnectReturnType();
    // clear() empties the edit text and adding entries to an empty combo selects the first one, so
    // the text shown is put aside and restored. A return type of myType stays even if the new list
    // lacks it.
    const QString shown = returnTypeCombo_->currentText();
    returnTypeCombo_->clear();
    returnTypeCombo_->addItems(parameterDelegate_->typeList());
    returnTypeCombo_->setEditText(shown);
    connectReturnType();
}

void ApiFunctionEditor::setComDefinition(QSharedPointer<const ComDefinition> comDefinition)
{
    parameterDelegate_->setComDefinition(comDefinition);
}

ApiFunctionModel* ApiFunctionEditor::functionModel() const
{
    return functionModel_;
}

EditableListView* ApiFunctionEditor::functionList() const
{
    return functionList_;
}

ApiFunctionParameterModel* ApiFunctionEditor::parameterModel() const
{
    return parameterModel_;
}

ApiFunctionParameterDelegate* ApiFunctionEditor::parameterDelegate() const
{
    return parameterDelegate_;
}

// Called when the list's selection changes, by followCurrentFunction() and by the owning tab after
// it has read a document. It reloads the fields even if the function is the same as before.
void ApiFunctionEditor::selectionFunctionChanged(const QModelIndex& cur)
{
    currentFunction_ = functionModel_->functionAt(cur);
    // With the connection in place, setting the combo's text below would arrive as an edit by the
    // user and report a content change.
    disconnectReturnType();

    descriptionEdit_->setText(currentFunction_ ? currentFunction_->getDescription() : QString());
    returnTypeCombo_->setEditText(currentFunction_ ? currentFunction_->getReturnValueType() : QString());
    returnDescriptionEdit_->setText(currentFunction_ ? currentFunction_->getReturnValueDescription() : QString());

    // Without a function the fields are emptied above and disabled here, so nothing can be typed
    // that has no place to go.
    const bool shown = !currentFunction_.isNull();
    descriptionEdit_->setEnabled(shown);
    returnTypeCombo_->setEnabled(shown);
    returnDescriptionEdit_->setEnabled(shown);
    parameterTable_->setEnabled(shown);

    // Called with null too, so that the parameter model learns that no function is current.
    parameterModel_->setFunction(currentFunction_);
    // The table's rows come with the function: its columns open wide enough for them.
    parameterTable_->widenColumnsToContents();
    connectReturnType();
}

// Writes into the function object shared with the function model, so no separate step is needed to
// commit the text.
void ApiFunctionEditor::descriptionEdited(const QString& text)
{
    if (currentFunction_)
    {
        emit contentChanged();
        currentFunction_->setDescription(text);
    }
}

// Gets each change of the combo's text, whether typed or picked from the list, but only while
// connectReturnType() is in effect.
void ApiFunctionEditor::returnTypeEdited(const QString& text)
{
    if (currentFunction_)
    {
        emit contentChanged();
        currentFunction_->setReturnValueType(text);
    }
}

void ApiFunctionEditor::returnValueDescriptionEdited(const QString& text)
{
    if (currentFunction_)
    {
        emit contentChanged();
        currentFunction_->setReturnValueDescription(text);
    }
}

void ApiFunctionEditor::followCurrentFunction()
{
    const QModelIndex current = functionList_->currentIndex();
    // Pointers are compared, not names: renaming the current function leaves the fields alone,
    // while a different function, or none, in the current row reloads them.
    if (functionModel_->functionAt(current) != currentFunction_)
    {
        selectionFunctionChanged(current);
    }
}

void ApiFunctionEditor::setupLayout()
{
    auto* functionsBox = new QGroupBox(tr("Available functions"), this);
    auto* functionsLayout = new QVBoxLayout(functionsBox);
    functionsLayout->addWidget(functionList_);

    auto* detailsBox = new QGroupBox(tr("Function details"), this);
    auto* detailsLayout = new QFormLayout(detailsBox);
    detailsLayout->addRow(tr("Function description:"), descriptionEdit_);
    detailsLayout->addRow(tr("Return value type:"), returnTypeCombo_);
    detailsLayout->addRow(tr("Return value description:"), returnDescriptionEdit_);

    auto* parametersBox = new QGroupBox(tr("Function parameters"), this);
    auto* parametersLayout = new QVBoxLayout(parametersBox);
    parametersLayout->addWidget(parameterTable_);

    auto* layout = new QGridLayout(this);
    // The function list takes the full height on the left; details and parameters share the right
    // side, which gets three quarters of the spare width.
    layout->addWidget(functionsBox, 0, 0, 2, 1);
    layout->addWidget(detailsBox, 0, 1);
    layout->addWidget(parametersBox, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);
}

// The unique connection makes a repeated call harmless: an edit still arrives once.
void ApiFunctionEditor::connectReturnType()
{
    connect(returnTypeCombo_, &QComboBox::editTextChanged, this, &ApiFunctionEditor::returnTypeEdited,
        Qt::UniqueConnection);
}

void ApiFunctionEditor::disconnectReturnType()
{
    // Cuts all connections from the combo to this editor, whatever the signal. A further one made
    // elsewhere would be lost here, and connectReturnType() restores only its own.
    disconnect(returnTypeCombo_, nullptr, this, nullptr);
}
