#pragma once

#include "ObjectRemoveModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

// Lists what a removal from the library takes along and lets the user keep some of it.
class ObjectRemoveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ObjectRemoveDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void addVLNV(const VLNV& vlnv, bool locked = false);
    void addFile(const QString& filePath);
    QList<ObjectRemoveModel::Item> getItemsToRemove() const;
    QSize sizeHint() const override;

    QTableView* view();
    QCheckBox* selectAllBox();

private:
    QPushButton okButton_;
    QPushButton cancelButton_;
    QCheckBox checkAllBox_;
    QTableView view_;
    QSortFilterProxyModel filter_;
    ObjectRemoveModel model_;
};
