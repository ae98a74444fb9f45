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
};
