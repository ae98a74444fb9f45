#pragma once

#include <designeditors/framework/ConnectionEndpoint.h>

#include <QSharedPointer>
#include <QString>

class Component;
class TestOffPageConnector;

// An endpoint of the diagram tests: exclusive, hierarchical (a top-level interface), with a fixed
// direction or an off-page connector as asked; it sits on the box that is its parent item. It
// counts what the connections ask of it and accepts a partner unless told to refuse.
class TestEndpoint : public ConnectionEndpoint
{
    Q_OBJECT

public:
    struct Options
    {
        bool exclusive = false;
        bool hierarchical = false;
        bool fixedDirection = false;
        bool offPageConnector = false;
        int endpointType = ENDPOINT_TYPE_BUS;
    };

    // Qt's user type plus 100: no type of the design editors.
    static constexpr int Type = UserType + 100;
    static constexpr int HALF_SIZE = 5;

    TestEndpoint(const QString& name, QGraphicsItem* parent, const Options& options);
    explicit TestEndpoint(const QString& name, QGraphicsItem* parent = nullptr);

    int type() const override;

    bool onConnect(const ConnectionEndpoint* other) override;
    void onDisconnect(const ConnectionEndpoint* other) override;
    bool isExclusive() const override;
    bool isDirectionFixed() const override;
    QString name() const override;
    // Renamed between the connections' begin and update of their default names.
    void setName(const QString& name) override;
    QString description() const override;
    void setDescription(const QString& description) override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;

    // The component of a top-level interface, or one in place of the box's.
    void setOwnerComponent(QSharedPointer<Component> component);
    void setRefusing(bool refusing);
    void setEndpointType(int endpointType);

    int connectCount() const;
    int disconnectCount() const;
    int updateCount() const;

private:
    QString name_;
    QString description_;
    Options options_;
    QSharedPointer<Component> ownerComponent_;
    TestOffPageConnector* offPageConnector_ = nullptr;
    bool refusing_ = false;
    int connectCount_ = 0;
    int disconnectCount_ = 0;
    int updateCount_ = 0;
};
