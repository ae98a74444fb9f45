#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class MessagePasser;
class MetaDesign;
class MetaInstance;
struct MetaPort;
struct MetaPortAssignment;
struct MetaWire;

// The nets of one design level's module as they are written: every bit driven once, and every
// name declared once. Of two connections that drive the same bits, the first keeps them and the
// other's assignment leaves the model, with a message. Wires and port wires get legal names that
// no port, parameter, instance or earlier wire of the module holds; a wire named after a port of
// the module that it joins whole is that port, and a port wire named after one is left out for a
// direct connection. Runs once on a parsed level, before its writers are made.
class ModuleNets
{
public:
    ModuleNets(QSharedPointer<MetaDesign> level, MessagePasser* messages);

    // False for a wire written as the module's port of its name and for one whose every
    // assignment went to other drivers.
    bool isDeclared(const QSharedPointer<MetaWire>& wire) const;

    // False for the assignment that would join a port to the wire written as that port.
    bool isWritten(const QSharedPointer<MetaPortAssignment>& assignment) const;

    // The name through which the instance's port is connected: its port wire, or the wire it
    // joins directly.
    QString portWireName(const QString& instanceName, const QString& portName) const;

    // False when the instance's port is connected to a wire directly, without a port wire.
    bool declaresPortWire(const QString& instanceName, const QString& portName) const;

    // Why the module cannot be written: names of its ports, parameters and instances that are
    // written as one identifier.
    QStringList refusals() const;

    // What is said of two names written as one identifier in the module: the same name twice, or
    // two names that one form stands for.
    static QString sameIdentifierMessage(const QPair<QString, QString>& names, const QString& moduleName);

private:
    // One assignment that drives bits of a net, with the map that holds it and the text that
    // names its source.
    struct Driver
    {
        QSharedPointer<MetaPortAssignment> assignment;
        QMap<QString, QSharedPointer<MetaPortAssignment>>* owner = nullptr;
        QPair<QString, QString> bits;
        QString source;
        bool preferred = false;
    };

    void keepOneDriverPerBit();
    void keepFirstDrivers(const QString& net, QList<Driver> drivers);
    QList<QSharedPointer<MetaWire>> allWires() const;
    void dropUnusedWires(const QSet<QSharedPointer<MetaWire>>& candidates);

    void nameNets();
    void nameWire(const QSharedPointer<MetaWire>& wire);
    void namePortWire(const QString& instanceName, const QSharedPointer<MetaPort>& port);
    bool joinsWhole(const QSharedPointer<MetaPort>& port, const QSharedPointer<MetaPortAssignment>& assignment) const;
    QString uniqueName(const QString& name) const;

    QString designName() const;
    void sendError(const QString& message) const;
    void sendNotice(const QString& message) const;

    QSharedPointer<MetaDesign> level;
    MessagePasser* messages;
    // Identities of the names declared so far, as tools compare them.
    QSet<QString> usedNames;
    QStringList refusalTexts;
    QSet<QSharedPointer<MetaWire>> undeclaredWires;
    QSet<QSharedPointer<MetaPortAssignment>> unwrittenAssignments;
    QHash<QString, QString> portWireNames;
    QSet<QString> directPorts;
};
