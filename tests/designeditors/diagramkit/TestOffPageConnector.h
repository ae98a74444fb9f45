#pragma once

#include "TestEndpoint.h"

// The off-page connector of a test endpoint, 30 units in front of it and hidden until a
// connection comes to it. It answers for its parent and switches the routing mode of the
// connections it takes and gives back.
class TestOffPageConnector : public TestEndpoint
{
    Q_OBJECT

public:
    // The item type the connections recognise an off-page connector by.
    static constexpr int Type = UserType + 9;

    explicit TestOffPageConnector(TestEndpoint* parentEndpoint);

    int type() const override;
    void addConnection(GraphicsConnection* connection) override;
    void removeConnection(GraphicsConnection* connection) override;
    QString name() const override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;

private:
    TestEndpoint* parentEndpoint_;
};
