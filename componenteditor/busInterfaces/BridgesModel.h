/*
 * Declares the one-column model behind the bridge table. It works directly on the list taken from
 * the slave, and refresh() swaps that list while attached views stay connected.
 */
#pragma once

#include <docmodel/component/SlaveInterface.h>

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

// The transparent bridges of a slave element, one row naming the master interface of each.
class BridgesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BridgesModel(QSharedPointer<SlaveInterface> slave, QObject* parent = nullptr);
    ~BridgesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the bridges of another slave element.
    void refresh(QSharedPointer<SlaveInterface> slave);

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    // True for a cell that maps to an existing bridge; data() and setData() test it before
    // touching the list.
    bool isRow(const QModelIndex& index) const;

    // Set from the slave or to an empty list, so it can be used even when no slave was given.
    QSharedPointer<QList<QSharedPointer<SlaveInterface::Bridge>>> bridges_;
};
