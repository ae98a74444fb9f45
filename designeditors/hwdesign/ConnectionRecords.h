#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class ActiveInterface;
class AdHocConnection;
class ConnectionRoute;
class Design;
class HierInterface;
class Interconnection;
class NameGroup;
class PortReference;
class RecordedConnection;

// What dropping an end of a line may change in the design's records, as it stands, to bring back
// exactly: the design element the line stands for, the names and references of the given
// interconnections and ad-hoc connections, the design's lists of them and the names of the given
// route records.
class ConnectionRecords
{
public:
    ConnectionRecords() = default;
    ConnectionRecords(RecordedConnection* line, const QList<QSharedPointer<NameGroup>>& elements,
        const QList<QSharedPointer<ConnectionRoute>>& routes, QSharedPointer<Design> design);

    void restore() const;

private:
    struct Interface
    {
        QSharedPointer<HierInterface> reference;
        QString instanceName;
        QString busName;
    };
    struct Bus
    {
        QSharedPointer<Interconnection> interconnection;
        QSharedPointer<ActiveInterface> start;
        QList<QSharedPointer<ActiveInterface>> actives;
        QList<QSharedPointer<HierInterface>> hierarchicals;
        QList<Interface> interfaces;
    };
    struct Port
    {
        QSharedPointer<PortReference> reference;
        QString portName;
        QString instanceName;
    };
    struct AdHoc
    {
        QSharedPointer<AdHocConnection> connection;
        QList<QSharedPointer<PortReference>> internals;
        QList<QSharedPointer<PortReference>> externals;
        QList<Port> ports;
    };

    void noteBus(QSharedPointer<Interconnection> interconnection);
    void noteAdHoc(QSharedPointer<AdHocConnection> connection);
    static Interface interfaceOf(QSharedPointer<HierInterface> reference);

    QPointer<RecordedConnection> line_;
    QSharedPointer<NameGroup> standsFor_;
    QList<QPair<QSharedPointer<NameGroup>, QString>> names_;
    QList<Bus> buses_;
    QList<AdHoc> adHocs_;
    QList<QPair<QSharedPointer<ConnectionRoute>, QString>> routeNames_;
    QSharedPointer<Design> design_;
    QList<QSharedPointer<Interconnection>> designInterconnections_;
    QList<QSharedPointer<AdHocConnection>> designAdHocConnections_;
};
