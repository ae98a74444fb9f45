#pragma once

#include <QDialog>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>

class QAbstractItemModel;

// A sortable table under a description, closed with one button; shows the error listings.
class TableViewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableViewDialog(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    void setDescription(const QString& description);

    QLabel* descriptionLabel();
    QTableView* view();

private:
    QLabel description_;
    QTableView view_;
    QSortFilterProxyModel* sortProxy_;
};
