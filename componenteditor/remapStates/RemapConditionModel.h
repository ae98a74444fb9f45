#pragma once

#include <docmodel/common/RetainedElements.h>
#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class ExpressionFormatter;
class Port;
class RemapPort;

// The condition of a remap state, one row per port. A state stores one remap port per bit; a row
// holds either the value of the whole port or an array text with one element per bit, lowest
// bit first. The stored list is rebuilt from the rows after every change.
class RemapConditionModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        LEFT_BOUND,
        RIGHT_BOUND,
        VALUE,
        COLUMN_COUNT
    };

    // The stored index of a row that holds the value of one bit outside an array text (a bit
    // outside its port's bounds, one of a port too wide or missing, a second value for a bit);
    // empty for every other row. Such a row is edited as one value.
    static constexpr int KEPT_INDEX_ROLE = Qt::UserRole;

    // The widest port whose bits a row shows as one array text. The width comes from the file
    // or from the user, so a wider port keeps one row per stored bit instead.
    static constexpr qint64 MAXIMUM_ARRAY_WIDTH = 4096;
    // Whether a port with these bounds has its bits edited as one array text.
    static bool hasArrayWidth(qint64 left, qint64 right);

    RemapConditionModel(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts,
        QSharedPointer<QList<QSharedPointer<Port>>> componentPorts, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QObject* parent = nullptr);
    ~RemapConditionModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

    void setComponentPorts(QSharedPointer<QList<QSharedPointer<Port>>> componentPorts);
    // The component's port names, in port order, that no row names.
    QStringList availablePortNames() const;
    void announceAvailablePorts();

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void newAvailablePorts(const QStringList& portNames);

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    // The bounds of a port as the parser's decimal values; found is false for a missing port.
    struct Bounds
    {
        bool found = false;
        qint64 left = 0;
        qint64 right = 0;
        qint64 lowest() const { return qMin(left, right); }
        // The distance of the bounds, the largest number when it does not fit.
        qint64 span() const;
        // Whether the bit lies within the bounds, and its distance from the lowest one.
        bool holds(qint64 bit, qint64* offset) const;
    };

    // A row: the port and its value, the index it keeps when its bit could not join an array
    // text, and what the stored bits held that has no field.
    struct Row
    {
        QString portName;
        QString value;
        QString keptIndex;
        RetainedElements retained;
        QHash<qint64, RetainedElements> bitRetained;
    };

    void buildRows();
    void storeRows();
    bool isRow(const QModelIndex& index) const;
    QSharedPointer<Port> findPort(const QString& name) const;
    Bounds boundsOf(const QString& portName) const;
    QString displayedValue(const Row& row) const;
    // Whether the row keeps a bit that lies outside its port's bounds, which are then given.
    bool keptBitOutOfBounds(const Row& row, Bounds* bounds) const;

    QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts_;
    QList<Row> rows_;
    QSharedPointer<QList<QSharedPointer<Port>>> componentPorts_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
