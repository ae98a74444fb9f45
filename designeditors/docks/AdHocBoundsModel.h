/*
 * Declares a table model that reads its rows straight from the connection it was last given, which
 * makes setConnection the one place where the connection and its edit provider are exchanged
 * together.
 */
#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>

class AdHocConnectionItem;
class IEditProvider;
class Port;
class PortReference;

// The port references of an ad-hoc connection with their bounds; an edited bound becomes an
// undo command on the design's edit provider.
class AdHocBoundsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AdHocBoundsModel(QObject* parent = nullptr);

    void setConnection(AdHocConnectionItem* connection, QSharedPointer<IEditProvider> editProvider);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Null for a row outside the table, so callers check the result instead of the row.
    QSharedPointer<PortReference> referenceAt(int row) const;
    int internalCount() const;
    QSharedPointer<Port> portNamedBy(const QSharedPointer<PortReference>& reference, bool internal) const;

    // Without a provider the table can still be read, but setData refuses every edit.
    QSharedPointer<IEditProvider> editProvider_;
    // Not owned.
    AdHocConnectionItem* connection_ = nullptr;
};
