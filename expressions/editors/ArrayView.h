#pragma once

#include <QTableView>

// The editor of an array value: one row per element. Installed on the table around it, it keeps
// that table's key presses away while it is open.
class ArrayView : public QTableView
{
    Q_OBJECT

public:
    explicit ArrayView(QWidget* parent = nullptr);
    ~ArrayView() override = default;

    bool eventFilter(QObject* watched, QEvent* event) override;

    using QTableView::edit;

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected slots:
    void commitData(QWidget* editor) override;
};
