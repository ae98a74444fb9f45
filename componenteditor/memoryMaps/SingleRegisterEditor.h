#pragma once

#include "SingleElementEditor.h"

class AccessComboBox;
class BooleanComboBox;
class ExpressionEditor;
class ExpressionFormatter;
class NameGroupEditor;
class Register;
class RegisterEditor;
class RegisterValidator;

// The page of one register: names, offset, size, dimension, presence, volatility and access above
// the register's fields.
class SingleRegisterEditor : public SingleElementEditor
{
    Q_OBJECT

public:
    SingleRegisterEditor(QSharedPointer<Register> selectedRegister, QSharedPointer<Component> component,
        LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<RegisterValidator> registerValidator);
    ~SingleRegisterEditor() override = default;

    void refresh() override;

private slots:
    void onOffsetEdited();
    void onSizeEdited();
    void onDimensionEdited();
    void onIsPresentEdited();
    void onVolatileSelected(const QString& newVolatileValue);
    void onAccessSelected(const QString& newAccessValue);

private:
    QGroupBox* createDefinitionBox();
    void connectSignals();
    QList<ExpressionEditor*> expressionEditors() const;

    QSharedPointer<Register> selectedRegister_;
    NameGroupEditor* nameEditor_;
    RegisterEditor* fieldsEditor_;
    ExpressionEditor* offsetEditor_;
    ExpressionEditor* sizeEditor_;
    ExpressionEditor* dimensionEditor_;
    ExpressionEditor* isPresentEditor_;
    BooleanComboBox* volatileEditor_ = nullptr;
    AccessComboBox* accessEditor_ = nullptr;
};
