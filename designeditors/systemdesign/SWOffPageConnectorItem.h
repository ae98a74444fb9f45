#pragma once

#include "SWConnectionEndpoint.h"

#include <designeditors/framework/OffPageConnectorBase.h>

// The off-page connector of an API or COM endpoint. It forwards its type too, so that it follows
// the parent when the parent is typed later.
class SWOffPageConnectorItem : public OffPageConnectorBase<SWConnectionEndpoint>
{
    Q_OBJECT

public:
    explicit SWOffPageConnectorItem(SWConnectionEndpoint* parent);

    QSharedPointer<BusInterface> getBusInterface() const override;
    QSharedPointer<Port> getPort() const override;
    QSharedPointer<ComInterface> getComInterface() const override;
    QSharedPointer<ApiInterface> getApiInterface() const override;
    int getType() const override;

    void setTypeDefinition(const VLNV& type) override;
    VLNV getTypeDefinition() const override;
    void showConnectionStub() override;
    void hideConnectionStub() override;

    static SWOffPageConnectorItem* createFor(SWConnectionEndpoint* owner);
};
