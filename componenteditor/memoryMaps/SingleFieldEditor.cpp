/*
 * Builds the page for one register field and writes each edit straight into the shared field
 * object. The constructor creates the editors, sets the write constraint box from the field, then
 * lays out and connects the page; refresh() loads the stored values with the expression editors'
 * signals blocked. Edited expressions are stored by a slot before the page's change signals go
 * out, while combo box slots store and announce by themselves. Two edits reach further than their
 * own widget: an empty reset value also drops the reset mask, and a newly chosen write constraint
 * empties both limit editors. In both cases the parameter references in the dropped text are
 * released first.
 */
#include "SingleFieldEditor.h"

#include "FieldEditor.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/ModWriteComboBox.h>
#include <common/NameGroupEditor.h>
#include <common/ReadActionComboBox.h>
#include <common/TestConstraintComboBox.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/WriteValueConstraint.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{
// Position of "No constraints" in the write constraint box. It stands for a field without a
// constraint object, so it is not cast to a constraint type.
const int NO_CONSTRAINT_INDEX = 3;
}

// The name editor, the enumerations table and the expression editors must exist before the body
// runs, since layOutPage() and connectSignals() use them. The field and its validator are used
// here unchecked, so neither may be null.
SingleFieldEditor::SingleFieldEditor(QSharedPointer<Field> field, QSharedPointer<Component> component,
    LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<FieldValidator> fieldValidator) :
    SingleElementEditor(component, library, parameterFinder, expressionParser,
        QStringLiteral("componenteditor/field.html")),
    field_(field),
    nameEditor_(new NameGroupEditor(field, this, tr("Field name and description"))),
    enumerationsEditor_(new FieldEditor(field->getEnumeratedValues(), fieldValidator->getEnumeratedValueValidator(),
        component, library, this)),
    offsetEditor_(createCompletingExpressionEditor()),
    widthEditor_(createCompletingExpressionEditor()),
    isPresentEditor_(createCompletingExpressionEditor()),
    resetValueEditor_(createCompletingExpressionEditor()),
    resetMaskEditor_(createCompletingExpressionEditor()),
    writeConstraintMinEditor_(createCompletingExpressionEditor()),
    writeConstraintMaxEditor_(createCompletingExpressionEditor()),
    writeConstraintEditor_(new QComboBox(this))
{
    writeConstraintEditor_->setEditable(false);
    // Items 0 to 2 are cast to and from WriteValueConstraint::Type, so their order has to follow
    // that enum. A new constraint type needs its item before the last one, and NO_CONSTRAINT_INDEX
    // has to move with it.
    writeConstraintEditor_->addItems({tr("Write as read"), tr("Use enumerated values"),
        tr("Set minimum and maximum limits"), tr("No constraints")});
    const QSharedPointer<WriteValueConstraint> constraint = field_->getWriteConstraint();
    // A field without a constraint object selects index 3; otherwise the type itself is the index.
    writeConstraintEditor_->setCurrentIndex(constraint ? static_cast<int>(constraint->getType()) : NO_CONSTRAINT_INDEX);
    // The limits can be edited only while the minimum and maximum choice is selected, so a field
    // with no constraint starts with both editors disabled.
    enableLimits(writeConstraintEditor_->currentIndex() == WriteValueConstraint::MINIMUM_MAXIMUM);

    layOutPage();
    connectSignals();
    offsetEditor_->setProperty("mandatoryField", true);
    widthEditor_->setProperty("mandatoryField", true);
}

// The one list behind the loops that connect signals and block them during a refresh. An
// expression editor left out of it would pass on no references and would emit while it is being
// loaded.
QList<ExpressionEditor*> SingleFieldEditor::expressionEditors() const
{
    return {offsetEditor_, widthEditor_, isPresentEditor_, writeConstraintMinEditor_, writeConstraintMaxEditor_,
        resetValueEditor_, resetMaskEditor_};
}

// The six property boxes are null until this has run, so it has to come before the first
// refresh(). The write constraint box is not among them, as the constructor needs it earlier.
void SingleFieldEditor::layOutPage()
{
    volatileEditor_ = new BooleanComboBox(this);
    accessEditor_ = new AccessComboBox(this);
    modifiedWriteEditor_ = new ModWriteComboBox(this);
    readActionEditor_ = new ReadActionComboBox(this);
    testableEditor_ = new BooleanComboBox(this);
    testConstraintEditor_ = new TestConstraintComboBox(this);

    auto* definitionBox = new QGroupBox(tr("Field definition"));
    auto* definitionForm = new QFormLayout(definitionBox);
    definitionForm->addRow(tr("Offset [bits], f(x):"), offsetEditor_);
    definitionForm->addRow(tr("Width [bits], f(x):"), widthEditor_);
    definitionForm->addRow(tr("Is present, f(x):"), isPresentEditor_);
    definitionForm->addRow(tr("Reset value, f(x):"), resetValueEditor_);
    definitionForm->addRow(tr("Reset mask, f(x):"), resetMaskEditor_);

    auto* constraintsBox = new QGroupBox(tr("Field constraints"));
    auto* constraintsForm = new QFormLayout(constraintsBox);
    constraintsForm->addRow(tr("Volatile:"), volatileEditor_);
    constraintsForm->addRow(tr("Access:"), accessEditor_);
    constraintsForm->addRow(tr("Modified write value:"), modifiedWriteEditor_);
    constraintsForm->addRow(tr("Read action:"), readActionEditor_);
    constraintsForm->addRow(tr("Testable:"), testableEditor_);
    constraintsForm->addRow(tr("Test constraint:"), testConstraintEditor_);
    constraintsForm->addRow(tr("Write value constraint:"), writeConstraintEditor_);
    constraintsForm->addRow(tr("Write constraint minimum, f(x):"), writeConstraintMinEditor_);
    constraintsForm->addRow(tr("Write constraint maximum, f(x):"), writeConstraintMaxEditor_);

    const auto unique = Qt::UniqueConnection;
    // The overload that carries the text is chosen, because the slots below turn the chosen word
    // into a value. The signal comes from a user's choice and not from setCurrentIndex(), so
    // loading a property by index does not write it back.
    const auto activated = qOverload<const QString&>(&QComboBox::activated);
    connect(volatileEditor_, activated, this, &SingleFieldEditor::onVolatileSelected, unique);
    connect(accessEditor_, activated, this, &SingleFieldEditor::onAccessSelected, unique);
    connect(modifiedWriteEditor_, activated, this, &SingleFieldEditor::onModifiedWriteSelected, unique);
    connect(readActionEditor_, activated, this, &SingleFieldEditor::onReadActionSelected, unique);
    connect(testableEditor_, activated, this, &SingleFieldEditor::onTestableSelected, unique);
    connect(testConstraintEditor_, activated, this, &SingleFieldEditor::onTestConstrainedSelected, unique);

    // The name editor and the definition form in one column, the constraints to their right.
    auto* column = new QWidget();
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(nameEditor_, 0, Qt::AlignTop);
    columnLayout->addWidget(definitionBox);
    // The column takes the place of the name editor in the common frame, and the enumerated values
    // fill the lower part of the splitter.
    layOutFrame(column, constraintsBox, enumerationsEditor_, true);
}

void SingleFieldEditor::connectSignals()
{
    const auto unique = Qt::UniqueConnection;
    for (ExpressionEditor* editor : expressionEditors())
    {
        forwardReferences(editor);
    }

    // These storing slots are connected ahead of contentChanged and graphicsChanged. Qt runs
    // directly connected slots in the order of connection, so listeners see the new value in the
    // field. Moving this block further down would hand them the old one.
    connect(offsetEditor_, &ExpressionEditor::editingFinished, this, &SingleFieldEditor::onOffsetEdited, unique);
    connect(widthEditor_, &ExpressionEditor::editingFinished, this, &SingleFieldEditor::onWidthEdited, unique);
    connect(isPresentEditor_, &ExpressionEditor::editingFinished, this, &SingleFieldEditor::onIsPresentEdited,
        unique);
    connect(writeConstraintMinEditor_, &ExpressionEditor::editingFinished, this,
        &SingleFieldEditor::onWriteConstraintMinimumEdited, unique);
    connect(writeConstraintMaxEditor_, &ExpressionEditor::editingFinished, this,
        &SingleFieldEditor::onWriteConstraintMaximumEdited, unique);
    connect(resetValueEditor_, &ExpressionEditor::editingFinished, this, &SingleFieldEditor::onResetValueEdited,
        unique);
    connect(resetMaskEditor_, &ExpressionEditor::editingFinished, this, &SingleFieldEditor::onResetMaskEdited,
        unique);

    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ItemEditor::contentChanged, unique);
    connect(enumerationsEditor_, &FieldEditor::contentChanged, this, &ItemEditor::contentChanged, unique);
    for (ExpressionEditor* editor : expressionEditors())
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::contentChanged, unique);
    }

    // Only the bits the field takes change the drawing.
    connect(nameEditor_, &NameGroupEditor::nameChanged, this, &ItemEditor::graphicsChanged, unique);
    for (ExpressionEditor* editor : {offsetEditor_, widthEditor_, isPresentEditor_})
    {
        connect(editor, &ExpressionEditor::editingFinished, this, &ItemEditor::graphicsChanged, unique);
    }

    // This box reports its index instead of its text, since the index is what maps to the
    // constraint type. Its slot emits contentChanged on its own.
    connect(writeConstraintEditor_, qOverload<int>(&QComboBox::activated), this,
        &SingleFieldEditor::onWriteConstraintSelected, unique);
}

// Copies the field into the widgets and may be called again whenever the field was changed
// elsewhere. The property boxes are set outside the blocked section, because blocking covers only
// the expression editors.
void SingleFieldEditor::refresh()
{
    nameEditor_->refresh();
    enumerationsEditor_->refresh();

    // Showing the stored expressions is no edit: it must reach no reference counter.
    for (ExpressionEditor* editor : expressionEditors())
    {
        editor->blockSignals(true);
    }
    // Sets text and tooltip together, so that the tooltip shown belongs to the expression just
    // loaded. An expression that is neither valid nor a plain value gets "n/a".
    const auto show = [this](ExpressionEditor* editor, const QString& expression) {
        editor->setExpression(expression);
        editor->setToolTip(formattedValueFor(expression));
    };
    show(offsetEditor_, field_->getBitOffset());
    show(widthEditor_, field_->getBitWidth());
    show(isPresentEditor_, field_->getIsPresent());
    const QSharedPointer<WriteValueConstraint> constraint = field_->getWriteConstraint();
    // The limits live in the constraint object, which is null for a field without a constraint.
    if (constraint)
    {
        show(writeConstraintMinEditor_, constraint->getMinimum());
        show(writeConstraintMaxEditor_, constraint->getMaximum());
    }
    show(resetValueEditor_, field_->getResetValue());
    show(resetMaskEditor_, field_->getResetMask());
    for (ExpressionEditor* editor : expressionEditors())
    {
        // Without this, later edits would reach neither the storing slots nor the reference
        // counters.
        editor->blockSignals(false);
    }

    volatileEditor_->setCurrentValue(field_->getVolatile().toString());
    // Access, modified write, read action and test constraint use their enum value as the index,
    // so each box has to keep its items in enum order.
    accessEditor_->setCurrentIndex(field_->getAccess());
    modifiedWriteEditor_->setCurrentIndex(field_->getModifiedWrite());
    readActionEditor_->setCurrentIndex(field_->getReadAction());
    testableEditor_->setCurrentValue(field_->getTestable().toString());
    testConstraintEditor_->setCurrentIndex(field_->getTestConstraint());
    if (constraint)
    {
        // The type decides about both limits together: there is no state in which only one of them
        // can be edited.
        enableLimits(constraint->getType() == WriteValueConstraint::MINIMUM_MAXIMUM);
    }
}

void SingleFieldEditor::enableLimits(bool enabled)
{
    writeConstraintMinEditor_->setEnabled(enabled);
    writeConstraintMaxEditor_->setEnabled(enabled);
}

// The word being typed is committed before the expression is read, and the tooltip is then worked
// out from the stored text. The slot emits nothing itself: contentChanged and graphicsChanged
// follow from the connections made in connectSignals().
void SingleFieldEditor::onOffsetEdited()
{
    offsetEditor_->commitCurrentWord();
    field_->setBitOffset(offsetEditor_->getExpression());
    offsetEditor_->setToolTip(formattedValueFor(field_->getBitOffset()));
}

void SingleFieldEditor::onWidthEdited()
{
    widthEditor_->commitCurrentWord();
    field_->setBitWidth(widthEditor_->getExpression());
    widthEditor_->setToolTip(formattedValueFor(field_->getBitWidth()));
}

// The presence expression also counts as a change of the drawing, so graphicsChanged follows this
// slot as it does for offset and width.
void SingleFieldEditor::onIsPresentEdited()
{
    isPresentEditor_->commitCurrentWord();
    field_->setIsPresent(isPresentEditor_->getExpression());
    isPresentEditor_->setToolTip(formattedValueFor(field_->getIsPresent()));
}

// Stores the reset value and keeps the mask in step with it. If the value is emptied while the
// mask names one parameter twice, two decreaseReferences go out for that parameter and the mask is
// then cleared in both the editor and the field. References in the reset value itself are reported
// by its editor.
void SingleFieldEditor::onResetValueEdited()
{
    resetValueEditor_->commitCurrentWord();
    const QString resetValue = resetValueEditor_->getExpression();
    // A field without reset value has no reset mask: the mask's references go with it.
    if (resetValue.isEmpty())
    {
        // The old mask has to be read here, before setResetMask() overwrites it. Later there would
        // be no text left in which to count the ids.
        releaseReferencesIn(field_->getResetMask());
        // The references were released by hand above, so the editor must stay silent while it is
        // emptied or they could be counted down twice. Restoring the earlier state, and not plain
        // false, keeps a block that was already in force.
        const bool wasBlocked = resetMaskEditor_->blockSignals(true);
        resetMaskEditor_->setExpression(QString());
        resetMaskEditor_->setToolTip(QString());
        resetMaskEditor_->blockSignals(wasBlocked);
        field_->setResetMask(QString());
    }
    field_->setResetValue(resetValue);
    resetValueEditor_->setToolTip(formattedValueFor(resetValue));
}

// Stores the mask alone. The dependency runs one way, so emptying the mask leaves the reset value
// as it is.
void SingleFieldEditor::onResetMaskEdited()
{
    resetMaskEditor_->commitCurrentWord();
    field_->setResetMask(resetMaskEditor_->getExpression());
    resetMaskEditor_->setToolTip(formattedValueFor(field_->getResetMask()));
}

// Returns the constraint that a limit is to be written to and never returns null. A constraint
// that exists is handed back with its type unchanged; a missing one is created as a minimum and
// maximum constraint.
QSharedPointer<WriteValueConstraint> SingleFieldEditor::limitConstraint()
{
    QSharedPointer<WriteValueConstraint> constraint = field_->getWriteConstraint();
    if (!constraint)
    {
        constraint = QSharedPointer<WriteValueConstraint>::create();
        constraint->setType(WriteValueConstraint::MINIMUM_MAXIMUM);
        // The new object is given to the field before it is returned, because the callers only set
        // a limit on it and do not store it themselves.
        field_->setWriteConstraint(constraint);
    }
    return constraint;
}

// The setter works on the object the field holds, so no further call is needed to store the
// minimum. Only this limit is written and the maximum keeps its value.
void SingleFieldEditor::onWriteConstraintMinimumEdited()
{
    writeConstraintMinEditor_->commitCurrentWord();
    const QString minimum = writeConstraintMinEditor_->getExpression();
    limitConstraint()->setMinimum(minimum);
    writeConstraintMinEditor_->setToolTip(formattedValueFor(minimum));
}

// Mirrors the slot for the minimum. Whichever limit is edited first creates the constraint if
// there is none, and the other edit then finds and reuses it.
void SingleFieldEditor::onWriteConstraintMaximumEdited()
{
    writeConstraintMaxEditor_->commitCurrentWord();
    const QString maximum = writeConstraintMaxEditor_->getExpression();
    limitConstraint()->setMaximum(maximum);
    writeConstraintMaxEditor_->setToolTip(formattedValueFor(maximum));
}

// Applies the chosen kind of constraint to the field. The steps depend on their order: the
// references in the old limits are released, the constraint is replaced or retyped, the limit
// editors are emptied, and only then do listeners hear of it. QComboBox emits activated even when
// the user picks the current item again, so this also runs without a change of type.
void SingleFieldEditor::onWriteConstraintSelected(int newIndex)
{
    QSharedPointer<WriteValueConstraint> constraint = field_->getWriteConstraint();
    // A new type or no constraint drops both limits: their references go with them.
    if (constraint)
    {
        // Both limits are read while the old constraint is still untouched; after the branches
        // below, the field may no longer hold it.
        releaseReferencesIn(constraint->getMinimum());
        releaseReferencesIn(constraint->getMaximum());
    }
    // Everything outside 0 to 2 counts as no constraint, so -1, 3 and 4 all end up here. This
    // keeps the cast in the other branch within the three items that stand for a type.
    if (newIndex == NO_CONSTRAINT_INDEX || newIndex < 0 || newIndex > NO_CONSTRAINT_INDEX)
    {
        // A constraint whose flag the document states false is none already: it stays as the
        // document has it.
        if (constraint)
        {
            field_->setWriteConstraint(QSharedPointer<WriteValueConstraint>());
        }
        enableLimits(false);
    }
    else
    {
        if (!constraint)
        {
            // A field that had no constraint gets a new object, which the field shares from the
            // next line on. The type set afterwards therefore reaches the field as well.
            constraint = QSharedPointer<WriteValueConstraint>::create();
            field_->setWriteConstraint(constraint);
        }
        constraint->setType(static_cast<WriteValueConstraint::Type>(newIndex));
        // Choosing the limits item enables both editors, and either of the two other types
        // disables them.
        enableLimits(newIndex == WriteValueConstraint::MINIMUM_MAXIMUM);
    }
    // The limit editors show what the field now holds.
    for (ExpressionEditor* editor : {writeConstraintMinEditor_, writeConstraintMaxEditor_})
    {
        // Emptying the editors must not be reported as an edit, since the references in the old
        // limits were already released above. The earlier blocking state is put back afterwards.
        const bool wasBlocked = editor->blockSignals(true);
        editor->setExpression(QString());
        editor->setToolTip(QString());
        editor->blockSignals(wasBlocked);
    }
    emit contentChanged();
}

// Volatile can be true, false or unset. The third state needs its own call, because a bool could
// not tell unset from false.
void SingleFieldEditor::onVolatileSelected(const QString& newVolatileValue)
{
    applyBooleanChoice(newVolatileValue, [this](bool value) { field_->setVolatile(value); },
        [this]() { field_->clearVolatile(); });
    emit contentChanged();
}

// Stores before it emits, as the combo box slots below do, so that a listener reading the field
// gets the new value. These properties do not alter the drawing, and so graphicsChanged is not
// sent.
void SingleFieldEditor::onAccessSelected(const QString& newAccessValue)
{
    field_->setAccess(AccessTypes::str2Access(newAccessValue, AccessTypes::ACCESS_COUNT));
    emit contentChanged();
}

void SingleFieldEditor::onModifiedWriteSelected(const QString& newModWriteValue)
{
    field_->setModifiedWrite(General::str2ModifiedWrite(newModWriteValue));
    emit contentChanged();
}

void SingleFieldEditor::onReadActionSelected(const QString& newReadActionValue)
{
    field_->setReadAction(General::str2ReadAction(newReadActionValue));
    emit contentChanged();
}

void SingleFieldEditor::onTestableSelected(const QString& newTestableValue)
{
    // Unlike the fields table, the test constraint stays as it is.
    applyBooleanChoice(newTestableValue, [this](bool value) { field_->setTestable(value); },
        [this]() { field_->clearTestable(); });
    emit contentChanged();
}

// Writes the test constraint whatever the testable property holds, as the two are stored
// independently on this page.
void SingleFieldEditor::onTestConstrainedSelected(const QString& newTestConstrainedValue)
{
    field_->setTestConstraint(General::str2TestConstraint(newTestConstrainedValue));
    emit contentChanged();
}
