#pragma once

#include "SingleElementEditor.h"

class AccessComboBox;
class AddressBlock;
class AddressBlockEditor;
class AddressBlockValidator;
class BooleanComboBox;
class ExpressionEditor;
class ExpressionFormatter;
class NameGroupEditor;
class UsageComboBox;

// The page of one address block: names, base address, range, width, presence, usage, access and
// volatility above the block's registers.
class SingleAddressBlockEditor : public SingleElementEditor
{
    Q_OBJECT

public:
    SingleAddressBlockEditor(QSharedPointer<AddressBlock> addressBlock, QSharedPointer<Component> component,
        LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<AddressBlockValidator> addressBlockValidator);
    ~SingleAddressBlockEditor() override = default;

    void refresh() override;

signals:
    // Emitted into the page by its tree item and passed on to the registers table.
    void addressUnitBitsChanged(int newAddressUnitBits);

private slots:
    void onBaseAddressChanged();
    void onRangeChanged();
    void onWidthChanged();
    void onIsPresentEdited();
    void onUsageSelected(const QString& newUsage);
    void onAccessSelected(const QString& newAccess);
    void onVolatileSelected(const QString& newVolatileValue);

private:
    QGroupBox* createDefinitionBox();
    void connectSignals();
    // Registers may be added to a block that holds some, or whose usage is register or not set.
    void enableRegistersFor(int usage);

    QSharedPointer<AddressBlock> addressBlock_;
    NameGroupEditor* nameEditor_;
    AddressBlockEditor* registersEditor_;
    ExpressionEditor* baseAddressEditor_;
    ExpressionEditor* rangeEditor_;
    ExpressionEditor* widthEditor_;
    ExpressionEditor* isPresentEditor_;
    UsageComboBox* usageEditor_ = nullptr;
    AccessComboBox* accessEditor_ = nullptr;
    BooleanComboBox* volatileEditor_ = nullptr;
};
