#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class AddressBlock;
class AddressBlockModel;
class Component;
class EditableTableView;
class ExpressionFormatter;
class LibraryInterface;
class ParameterFinder;
class RegisterValidator;

// The "Registers summary" of an address block's page: one row per entry of the block's
// register data.
class AddressBlockEditor : public QGroupBox
{
    Q_OBJECT

public:
    AddressBlockEditor(QSharedPointer<AddressBlock> addressBlock, QSharedPointer<Component> component,
        LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<RegisterValidator> validator,
        QWidget* parent = nullptr);
    ~AddressBlockEditor() override = default;

    // The model reads the registers at every paint, so a repaint shows every change.
    virtual void refresh();

signals:
    // The page passes its own; the model needs them for the offset of a new register.
    void addressUnitBitsChanged(int newAddressUnitBits);
    void contentChanged();
    void graphicsChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void childAdded(int index);
    void childRemoved(int index);

private:
    EditableTableView* view_;
    AddressBlockModel* model_;
};
