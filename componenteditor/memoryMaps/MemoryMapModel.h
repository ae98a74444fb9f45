/*
 * Declares the table model that sits between a memory map's block list and the summary table. The
 * list is shared with the map and not copied, so a successful edit is in the map at once. The
 * public slots take the table's row commands, and the signals tell which row came or went, that
 * content changed or that the drawing must follow.
 */
#pragma once

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <docmodel/component/MemoryBlockBase.h>

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <optional>

class AddressBlock;
class AddressBlockValidator;
class ExpressionFormatter;
class MemoryMapBase;

// The memory blocks of a memory map's default content or of a remap, one row each, edited in
// the map's own list.
class MemoryMapModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    // The values are the column positions and their order carries meaning: columns up to WIDTH are
    // coloured as mandatory, and RANGE to VOLATILE are taken as the cells of address blocks.
    // COLUMN_COUNT must stay last, as it serves as the number of columns.
    enum Column
    {
        NAME = 0,
        BASE_ADDRESS,
        RANGE,
        WIDTH,
        USAGE,
        ACCESS,
        VOLATILE,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    MemoryMapModel(QSharedPointer<MemoryMapBase> memoryMapBase, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<AddressBlockValidator> validator, const QString& addressUnitBits, QObject* parent = nullptr);
    ~MemoryMapModel() override = default;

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
    void addressUnitBitsUpdated(const QString& newAddressUnitBits);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    // Emitted by setData() for the name and expression columns; rows that come or go are told by
    // itemAdded() and itemRemoved().
    void graphicsChanged();
    void errorMessage(const QString& msg);
    // The index is the row in the map's block list, which can differ from the row in a sorted
    // view.
    void itemAdded(int index);
    void itemRemoved(int index);

private:
    bool isValidRow(const QModelIndex& index) const;
    QString cellValue(QSharedPointer<MemoryBlockBase> block, int column) const;
    QVariant displayValue(QSharedPointer<MemoryBlockBase> block, int column) const;
    QVariant foregroundColour(const QModelIndex& index) const;
    bool writeAddressBlockCell(QSharedPointer<AddressBlock> block, int column, const QVariant& value);
    // None when the highest block reaches the top of the address space.
    std::optional<quint64> nextBaseAddress() const;

    QSharedPointer<MemoryMapBase> memoryMapBase_;
    // Changes to its length belong between the begin and end row calls, or attached proxies and
    // views lose track of the rows.
    QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>> memoryBlocks_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<AddressBlockValidator> validator_;
    QString addressUnitBits_;
};

// Lets the pointer be stored in a QVariant.
Q_DECLARE_METATYPE(QSharedPointer<MemoryBlockBase>)
