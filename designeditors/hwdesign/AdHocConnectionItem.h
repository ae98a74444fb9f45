#pragma once

#include "RecordedConnection.h"

#include <QSharedPointer>

#include <functional>

class AdHocConnection;
class ConnectionRoute;
class HWConnectionEndpoint;
class PortReference;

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

    // An ad-hoc connection with more than two ends is drawn as several lines sharing its record:
    // whether another of them stands in this line's scene.
    bool hasOtherLines() const;
    // Whether the reference, internal or external, names an end of this line at which no other
    // line of the connection in the scene ends: the reference stands for this line alone.
    bool standsForThisLineAlone(const QSharedPointer<PortReference>& reference, bool internal) const;

private:
    // Whether another line of the connection in this line's scene passes the test.
    bool anyOtherLine(const std::function<bool(const AdHocConnectionItem*)>& test) const;
    void nameEndsInRecord();

    QSharedPointer<AdHocConnection> connection_;
};
