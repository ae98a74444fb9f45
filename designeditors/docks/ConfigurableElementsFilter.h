#pragma once

#include <QModelIndex>
#include <QSortFilterProxyModel>

// Hides the elements whose value cannot be configured unless asked to show them; a group stays
// even when all its elements are hidden.
class ConfigurableElementsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ConfigurableElementsFilter(QObject* parent = nullptr);
    ~ConfigurableElementsFilter() override = default;

public slots:
    void setShowImmediateValues(bool show);
    virtual void onRemoveItem(const QModelIndex& filterIndex);

signals:
    void removeItem(const QModelIndex& sourceIndex);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool showImmediateValues_ = false;
};
