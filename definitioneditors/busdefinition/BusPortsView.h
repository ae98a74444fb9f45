#pragma once

#include <common/EditableTableView.h>

// The signal table's view: the shared table actions plus adding the missing modes of the
// selected signals.
class BusPortsView : public EditableTableView
{
    Q_OBJECT

public:
    explicit BusPortsView(QWidget* parent = nullptr);

    void setImportExportEnabled(bool enabled) override;
    QMenu* createContextMenu(const QPoint& position) override;

signals:
    void addSignalOptions();

protected slots:
    void onRemoveAction() override;

private:
    QAction addSignalOptionsAction_;
    bool importExportEnabled_ = false;
};
