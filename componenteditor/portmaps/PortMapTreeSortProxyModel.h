#pragma once

#include <QSharedPointer>
#include <QSortFilterProxyModel>

class BusInterface;

// Sorts the port map tree with the illegal logical ports last in either order, and hides the
// logical ports the definition lacks in the mode while they have no port maps.
class PortMapTreeSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PortMapTreeSortProxyModel(QSharedPointer<BusInterface> busInterface, QObject* parent = nullptr);
    ~PortMapTreeSortProxyModel() override = default;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QSharedPointer<BusInterface> busInterface_;
};
