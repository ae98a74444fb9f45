/*
 * Declares the table through which an address block's registers are shown and edited. Cells are
 * read and written by model index, while the slots add, remove, copy and paste whole rows and take
 * in a new address unit. Changes leave as signals, so the owner of the model can follow them
 * without knowing the table. The columns are numbered by one enum, and the row data is a list of
 * shared pointers.
 */
#pragma once

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <docmodel/component/RegisterBase.h>

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <optional>

class AddressBlock;
class ExpressionFormatter;
class Register;
class RegisterValidator;

// The register data of an address block, one row per entry, edited in the block's own list.
// Only registers are edited; another kind of entry shows its name alone.
class AddressBlockModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    // The values run on from zero without gaps, so COLUMN_COUNT comes out as 8 for the columns 0
    // to 7. A new column has to go before COLUMN_COUNT, and putting it between others renumbers
    // the ones after it.
    enum Column
    {
        NAME = 0,
        OFFSET,
        SIZE,
        DIMENSION,
        VOLATILE,
        ACCESS,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    // Without a parent, Qt's object tree does not delete the model, and its creator has to.
    AddressBlockModel(QSharedPointer<AddressBlock> addressBlock, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<RegisterValidator> validator, QObject* parent = nullptr);
    ~AddressBlockModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;

    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;
    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void addressUnitBitsChanged(int newAddressUnitbits);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    void graphicsChanged();
    void errorMessage(const QString& msg);
    void itemAdded(int index);
    void itemRemoved(int index);

private:
    bool isValidRow(const QModelIndex& index) const;
    QSharedPointer<Register> registerOnRow(int row) const;
    QString cellValue(QSharedPointer<Register> targetRegister, int column) const;
    QVariant displayValue(QSharedPointer<Register> targetRegister, int column) const;
    QVariant foregroundColour(const QModelIndex& index) const;
    bool hasUniqueName(QSharedPointer<Register> targetRegister) const;
    bool writeCell(QSharedPointer<Register> targetRegister, int column, const QVariant& value);
    // None when the highest register reaches the top of the address space.
    std::optional<QString> nextOffset() const;

    QSharedPointer<AddressBlock> addressBlock_;
    // The element type is the base class, so an entry has to be cast to Register, and the cast
    // checked, before its register data is used.
    QSharedPointer<QList<QSharedPointer<RegisterBase>>> registerData_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<RegisterValidator> validator_;
    // The constructor takes no unit, so the value starts at zero and addressUnitBitsChanged is the
    // way to supply one.
    int addressUnitBits_ = 0;
};

// Lets a QVariant carry an entry of the list. The macro has to stand outside the class, at
// namespace scope.
Q_DECLARE_METATYPE(QSharedPointer<RegisterBase>)
