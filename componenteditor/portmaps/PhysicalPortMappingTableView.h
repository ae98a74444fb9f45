#pragma once

#include "PortMappingTableView.h"

// The list of the component's physical ports on the port maps tab: names are dragged from it,
// and dropping names back on it changes nothing.
class PhysicalPortMappingTableView : public PortMappingTableView
{
    Q_OBJECT

public:
    explicit PhysicalPortMappingTableView(QWidget* parent = nullptr);
    ~PhysicalPortMappingTableView() override = default;

public slots:
    // Selects the shown port whose name comes closest to the filter text.
    void onFilterNameChanged(const QString& portName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
