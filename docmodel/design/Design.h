#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/Document.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>

class AdHocConnection;
class ApiInterconnection;
class ColumnDesc;
class ComInterconnection;
class ComponentInstance;
class ConnectionRoute;
class CorvenaGroup;
class InterfaceGraphicsData;
class Interconnection;
class MonitorInterconnection;
class SWInstance;

// The document of a hierarchical component's contents: component instances, interconnections,
// monitor interconnections and ad-hoc connections. The diagram data of the design editors live
// in the vendor-extension list.
class DOCMODEL_EXPORT Design : public Document
{
public:
    using InstanceList = QList<QSharedPointer<ComponentInstance>>;
    using InterconnectionList = QList<QSharedPointer<Interconnection>>;
    using MonitorInterconnectionList = QList<QSharedPointer<MonitorInterconnection>>;
    using AdHocConnectionList = QList<QSharedPointer<AdHocConnection>>;

    Design();
    // Keeps the type of the given identifier.
    explicit Design(const VLNV& vlnv);
    // Deep: the copy shares no instance, connection or extension with the source.
    Design(const Design& other);
    // Keeps this design's list objects, refilled with copies.
    Design& operator=(const Design& other);
    ~Design() override;

    QSharedPointer<Document> clone() const override;
    // Stores the identifier with the type design.
    void setVlnv(const VLNV& vlnv) override;
    QStringList getDependentFiles() const override;
    // The valid component references of the instances, hardware before software, each once, in
    // the spelling first met.
    QList<VLNV> getDependentVLNVs() const override;

    QSharedPointer<InstanceList> getComponentInstances() const;
    void setComponentInstances(QSharedPointer<InstanceList> instances);
    QSharedPointer<InterconnectionList> getInterconnections() const;
    void setInterconnections(QSharedPointer<InterconnectionList> interconnections);
    QSharedPointer<MonitorInterconnectionList> getMonitorInterconnecions() const;
    void setMonitorInterconnections(QSharedPointer<MonitorInterconnectionList> interconnections);
    QSharedPointer<AdHocConnectionList> getAdHocConnections() const;
    void setAdHocConnections(QSharedPointer<AdHocConnectionList> connections);

    CorvenaAttribute::Implementation getDesignImplementation() const;
    void setDesignImplementation(CorvenaAttribute::Implementation implementation);

    // The visible ad-hoc ports of the design's own component.
    QMap<QString, bool> getPortAdHocVisibilities() const;
    // The group of those ports itself, null when there is none.
    QSharedPointer<VendorExtension> getAdHocPortPositions() const;
    // Rebuilds the group at the end of the extensions; an empty map removes it.
    void setAdHocPortPositions(const QMap<QString, QPointF>& positions);

    // Exact name match.
    QSharedPointer<ComponentInstance> findComponentInstance(const QString& instanceName) const;
    // The queries below match instance names ignoring letter case.
    bool containsHWInstance(const QString& instanceName) const;
    VLNV getHWComponentVLNV(const QString& instanceName) const;
    QString getHWInstanceDescription(const QString& instanceName) const;
    bool hasConfElementValue(const QString& instanceName, const QString& referenceId) const;
    QString getConfElementValue(const QString& instanceName, const QString& referenceId) const;

    bool hasInterconnection(const QString& instanceName, const QString& busInterfaceName) const;

    // Diagram columns; the layout group stays, also when its last column is removed.
    QList<QSharedPointer<ColumnDesc>> getColumns() const;
    // Adds the column once, creating the layout group at the end of the extensions if needed.
    void addColumn(QSharedPointer<ColumnDesc> column);
    void removeColumn(QSharedPointer<ColumnDesc> column);

    // Connection routes; the routes group goes with its last route.
    QList<QSharedPointer<ConnectionRoute>> getRoutes() const;
    void addRoute(QSharedPointer<ConnectionRoute> route);
    void removeRoute(QSharedPointer<ConnectionRoute> route);

    // The software of a system design. Each setter rebuilds its group at the end of the
    // extensions; an empty list removes it.
    QList<QSharedPointer<SWInstance>> getSWInstances() const;
    void setSWInstances(const QList<QSharedPointer<SWInstance>>& instances);
    QList<QSharedPointer<ApiInterconnection>> getApiConnections() const;
    void setApiConnections(const QList<QSharedPointer<ApiInterconnection>>& connections);
    QList<QSharedPointer<ComInterconnection>> getComConnections() const;
    void setComConnections(const QList<QSharedPointer<ComInterconnection>>& connections);

    // The graphics of the top component's interfaces, one extension each; editors append new
    // ones to the extensions themselves.
    QList<QSharedPointer<InterfaceGraphicsData>> getInterfaceGraphicsData() const;
    // The first record of that interface name.
    void removeInterfaceGraphicsData(const QString& name);
private:
    void copySharedLists(const Design& other);
    QSharedPointer<ComponentInstance> findInstanceIgnoringCase(const QString& instanceName) const;
    QSharedPointer<CorvenaGroup> getLayoutExtension() const;
    QSharedPointer<CorvenaGroup> getRoutesExtension() const;
    // Replaces the first group of the type by one holding the items, at the end of the extensions.
    template <typename T>
    void replaceGroup(const QString& groupType, const QList<QSharedPointer<T>>& items);

    QSharedPointer<InstanceList> componentInstances_;
    QSharedPointer<InterconnectionList> interconnections_;
    QSharedPointer<MonitorInterconnectionList> monitorInterconnections_;
    QSharedPointer<AdHocConnectionList> adHocConnections_;
};
