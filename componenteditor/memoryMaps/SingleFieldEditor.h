#pragma once

#include "SingleElementEditor.h"

class AccessComboBox;
class BooleanComboBox;
class ExpressionEditor;
class Field;
class FieldEditor;
class FieldValidator;
class WriteValueConstraint;
class ModWriteComboBox;
class NameGroupEditor;
class QComboBox;
class ReadActionComboBox;
class TestConstraintComboBox;

// The page of one field: names, offset, width, presence, reset value and mask, the access
// behaviour and the write value constraint above the field's enumerated values.
class SingleFieldEditor : public SingleElementEditor
{
    Q_OBJECT

public:
    SingleFieldEditor(QSharedPointer<Field> field, QSharedPointer<Component> component, LibraryInterface* library,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<FieldValidator> fieldValidator);
    ~SingleFieldEditor() override = default;

    void refresh() override;

private slots:
    void onOffsetEdited();
    void onWidthEdited();
    void onIsPresentEdited();
    void onResetValueEdited();
    void onResetMaskEdited();
    void onWriteConstraintMinimumEdited();
    void onWriteConstraintMaximumEdited();
    void onWriteConstraintSelected(int newIndex);
    void onVolatileSelected(const QString& newVolatileValue);
    void onAccessSelected(const QString& newAccessValue);
    void onModifiedWriteSelected(const QString& newModWriteValue);
    void onReadActionSelected(const QString& newReadActionValue);
    void onTestableSelected(const QString& newTestableValue);
    void onTestConstrainedSelected(const QString& newTestConstrainedValue);

private:
    void layOutPage();
    void connectSignals();
    QList<ExpressionEditor*> expressionEditors() const;
    // The field's constraint, made a minimum-maximum one when the field has none.
    QSharedPointer<WriteValueConstraint> limitConstraint();
    void enableLimits(bool enabled);

    QSharedPointer<Field> field_;
    NameGroupEditor* nameEditor_;
    FieldEditor* enumerationsEditor_;
    ExpressionEditor* offsetEditor_;
    ExpressionEditor* widthEditor_;
    ExpressionEditor* isPresentEditor_;
    ExpressionEditor* resetValueEditor_;
    ExpressionEditor* resetMaskEditor_;
    ExpressionEditor* writeConstraintMinEditor_;
    ExpressionEditor* writeConstraintMaxEditor_;
    QComboBox* writeConstraintEditor_;
    BooleanComboBox* volatileEditor_ = nullptr;
    AccessComboBox* accessEditor_ = nullptr;
    ModWriteComboBox* modifiedWriteEditor_ = nullptr;
    ReadActionComboBox* readActionEditor_ = nullptr;
    BooleanComboBox* testableEditor_ = nullptr;
    TestConstraintComboBox* testConstraintEditor_ = nullptr;
};
