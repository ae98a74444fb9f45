#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class BusInterface;
class PortReference;
class VhdlComponentInstance;
class VhdlGenerator2;
struct InstancePortSlice;

// Connects instance ports to the top component's ports: through the ad-hoc connections of the
// design (tied values, signals between instances, top port references) and through the port
// maps of hierarchical interfaces.
class VhdlTopPortConnector
{
public:
    explicit VhdlTopPortConnector(VhdlGenerator2& generator);

    void connectAdHocConnections();
    void connectHierarchicalPorts(QSharedPointer<VhdlComponentInstance> instance,
        QSharedPointer<BusInterface> instanceInterface, QSharedPointer<BusInterface> topInterface);

private:
    QList<InstancePortSlice> adHocSlices(const QList<QSharedPointer<PortReference>>& references);
    void connectTopPort(const QString& topPortName, const QString& topLeft, const QString& topRight,
        const QList<InstancePortSlice>& slices);

    VhdlGenerator2& generator_;
};
