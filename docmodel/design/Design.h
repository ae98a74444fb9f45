#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>

class AdHocConnection;
class ComponentInstance;
class Interconnection;
class MonitorInterconnection;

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
    // The valid component references of the instances, each once, in the spelling first met.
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

    // Standard elements of the design element that have no field here.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copySharedLists(const Design& other);
    QSharedPointer<ComponentInstance> findInstanceIgnoringCase(const QString& instanceName) const;

    QSharedPointer<InstanceList> componentInstances_;
    QSharedPointer<InterconnectionList> interconnections_;
    QSharedPointer<MonitorInterconnectionList> monitorInterconnections_;
    QSharedPointer<AdHocConnectionList> adHocConnections_;
    RetainedElements retained_;
};
