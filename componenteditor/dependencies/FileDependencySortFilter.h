#pragma once

#include <QSortFilterProxyModel>

// Hides the file rows of the dependency tree by their change status; the same filter word tells
// the graph view which dependency arrows to draw.
class FileDependencySortFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The bits of the filter word.
    enum Filter
    {
        FILTER_GREEN = 1,
        FILTER_YELLOW = 2,
        FILTER_RED = 4,
        FILTER_TWO_WAY = 8,
        FILTER_ONE_WAY = 16,
        FILTER_MANUAL = 32,
        FILTER_AUTOMATIC = 64,
        FILTER_INTERNAL = 128,
        FILTER_EXTERNAL = 256,
        FILTER_DIFFERENCE = 512,
        FILTER_DEFAULT = 255
    };

    explicit FileDependencySortFilter(QObject* parent = nullptr);

    int getFilters() const;
    void setFilters(int filters);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int filters_ = FILTER_DEFAULT;
};
