#pragma once

#include "RecordedConnection.h"

#include <QSharedPointer>

class AdHocConnection;
class ConnectionRoute;
class HWConnectionEndpoint;

// An ad-hoc connection of a HW design between two ports; as a bus connection it writes name,
// description, route and off-page state through to its design records.
class AdHocConnectionItem : public RecordedConnection
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 8;

    // Joined at once; a record without a name takes the default name.
    AdHocConnectionItem(HWConnectionEndpoint* endpoint1, HWConnectionEndpoint* endpoint2,
        QSharedPointer<AdHocConnection> connection, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent);
    ~AdHocConnectionItem() override;

    int type() const override;

    // An end dropped on another port is named anew in the record.
    bool connectEnds() override;
    // The other lines of the same ad-hoc connection keep routes of their own under its name: they
    // are renamed with it.
    void setName(const QString& name) override;
    void changeConnectionComponentReference(const QString& oldName, const QString& newName) override;

    QSharedPointer<AdHocConnection> getInterconnection() const;

private:
    void nameEndsInRecord();

    QSharedPointer<AdHocConnection> connection_;
};
