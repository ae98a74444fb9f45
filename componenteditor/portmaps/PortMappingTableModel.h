#pragma once

#include <QAbstractTableModel>

// A table of port names with their direction, bounds and size, read-only; the rows are the
// derived model's.
class PortMappingTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        DIRECTION,
        LEFT_BOUND,
        RIGHT_BOUND,
        SIZE,
        COLUMN_COUNT
    };

    explicit PortMappingTableModel(QObject* parent = nullptr);
    ~PortMappingTableModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override = 0;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override = 0;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
