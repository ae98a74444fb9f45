#pragma once

#include "ActiveViewModel.h"

#include <QGroupBox>
#include <QSortFilterProxyModel>
#include <QTableView>

class DesignWidget;

// The table of the configuration dock that lists the open design's instances with their active
// views and lets the user pick another view.
class ActiveViewEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit ActiveViewEditor(QWidget* parent);

    // Null shows an empty, disabled table.
    void setDesign(DesignWidget* designWidget);
    ActiveViewModel* model();
    QTableView* view();

signals:
    void contentChanged();

private:
    QTableView view_;
    QSortFilterProxyModel filter_;
    ActiveViewModel model_;
};
