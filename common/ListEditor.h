#pragma once

#include "EditableListView.h"
#include "ListManagerModel.h"

#include <QWidget>

// A frameless list of texts with one fixed model and view, for use inside table delegates.
class ListEditor : public QWidget
{
    Q_OBJECT
    // What a table cell's editor holds: the cell's view tells by it whether the user changed it.
    Q_PROPERTY(QStringList items READ items WRITE setItems USER true)

public:
    explicit ListEditor(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    virtual void setItemDelegate(QAbstractItemDelegate* delegate);

signals:
    void contentChanged();

private:
    ListManagerModel model_;
    EditableListView view_;
};
