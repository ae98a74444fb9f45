#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

// Hides the navigation rows that the workspace settings switch off, unless they hold errors, and
// puts hierarchical views first; every other level keeps the order of the component's lists.
class ComponentEditorTreeProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ComponentEditorTreeProxyModel(QObject* parent);
    ~ComponentEditorTreeProxyModel() override = default;

    // Row texts to hide, compared case-sensitively at any depth.
    void setRowVisibility(const QStringList& hiddenItems);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QStringList hiddenItems_;
};
