#pragma once

#include <common/EditableTableView.h>

#include <QStringList>

// The table of the ports page: its rows are headed by the port names, and its menu turns the
// selected ports into a new bus interface.
class PortsView : public EditableTableView
{
    Q_OBJECT

public:
    explicit PortsView(QWidget* parent = nullptr);
    ~PortsView() override = default;

    QMenu* createContextMenu(const QPoint& position) override;

signals:
    void createBus(const QStringList& selectedPorts);
    void createExistingBus(const QStringList& selectedPorts);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void onCreateNewBus();
    void onCreateExistingBus();

private:
    // The names of the rows of all selected cells, each once, in selection order.
    QStringList selectedPortNames() const;

    QAction createNewBusAction_;
    QAction createExistingBusAction_;
};
