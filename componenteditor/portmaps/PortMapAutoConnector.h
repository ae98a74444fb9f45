#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

class AbstractionDefinition;
class BusInterface;
class Component;
class ExpressionParser;
class LibraryInterface;
class Port;
class PortAbstraction;
class PortMap;

// Proposes port maps for the unmapped logical ports of a bus interface: each gets the physical
// port that fits it best by direction, width and name, unless a later logical port fits that
// port strictly better. Changes nothing itself; the proposals travel by portMapCreated.
class PortMapAutoConnector : public QObject
{
    Q_OBJECT

public:
    PortMapAutoConnector(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
        QSharedPointer<ExpressionParser> expressionParser, LibraryInterface* library, QObject* parent = nullptr);
    ~PortMapAutoConnector() override;

    void setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode);

    // The Jaro similarity of two names ignoring case, from 0 to 1.
    static double nameSimilarity(const QString& first, const QString& second);
    // Leading characters the names share ignoring case, at most four.
    static int commonPrefixLength(const QString& first, const QString& second);
    // The similarity with the bonus of the common prefix; the physical name goes first.
    static double nameTerm(const QString& physicalName, const QString& logicalName);

    // The score of a physical port for a logical port, or a negative value when it is no candidate.
    double score(QSharedPointer<PortAbstraction> logicalPort, QSharedPointer<Port> physicalPort) const;

public slots:
    void onAutoConnect();
    void onAutoConnectLogicalSignals(const QStringList& logicalSignals);

signals:
    void portMapCreated(QSharedPointer<PortMap> portMap);

private:
    struct Candidate
    {
        double score;
        QString name;
    };

    void connectPorts(const QList<QSharedPointer<PortAbstraction>>& logicalPorts);
    // The scored physical ports, best first, leaving out those already used.
    QList<Candidate> candidatesFor(QSharedPointer<PortAbstraction> logicalPort,
        const QSet<QString>& usedPhysicalNames) const;
    QSharedPointer<PortMap> createPortMap(QSharedPointer<PortAbstraction> logicalPort,
        QSharedPointer<Port> physicalPort) const;
    int integerOf(const QString& expression, bool* isNumber = nullptr) const;

    QSharedPointer<Component> component_;
    QSharedPointer<BusInterface> busInterface_;
    QSharedPointer<ExpressionParser> expressionParser_;
    LibraryInterface* library_;
    QSharedPointer<const AbstractionDefinition> definition_;
    General::InterfaceMode mode_ = General::MASTER;
};
