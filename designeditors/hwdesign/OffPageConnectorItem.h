/*
 * Declares a connector that answers the endpoint interface through its parent and holds no
 * interface data itself.
 */
#pragma once

#include "HWConnectionEndpoint.h"

#include <designeditors/framework/OffPageConnectorBase.h>

// The off-page connector of a bus or ad-hoc endpoint of a hardware design.
class OffPageConnectorItem : public OffPageConnectorBase<HWConnectionEndpoint>
{
    Q_OBJECT

public:
    explicit OffPageConnectorItem(HWConnectionEndpoint* parent);

    void updateInterface() override;
    QSharedPointer<BusInterface> getBusInterface() const override;
    QSharedPointer<Port> getPort() const override;
    void setInterfaceMode(General::InterfaceMode mode) override;
    General::InterfaceMode getInterfaceMode() const override;
    void shortenNameLabel(qreal width) override;

    // Creates the connector with the owner as its parent endpoint and places it above the owner
    // before returning it.
    static OffPageConnectorItem* createFor(HWConnectionEndpoint* owner);
};
