#pragma once

#include <QSortFilterProxyModel>

// Between the catalog's file tree and its model: passes the view's requests on with model indexes.
class CatalogFileFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CatalogFileFilter(QObject* parent = nullptr);

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onOpenItem(const QModelIndex& index);

signals:
    void addItem(const QModelIndex& index);
    void removeItem(const QModelIndex& index);
    void openItem(const QModelIndex& index);
};
