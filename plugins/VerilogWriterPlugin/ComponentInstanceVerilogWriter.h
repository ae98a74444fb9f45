#pragma once

#include "Writer.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>

class MetaInstance;
class PortInterfaceNames;
class PortSorter;
struct MetaPort;

// Writes one module instantiation of a design level: module name, the block of parameters the
// design sets, the instance name and one named connection per port.
class ComponentInstanceVerilogWriter : public Writer
{
public:
    ComponentInstanceVerilogWriter(QSharedPointer<MetaInstance> instance, QSharedPointer<const PortSorter> sorter,
                                   bool writerFlag);

    void write(QTextStream& output) const override;

    // The name through which the port is connected in place of "<instance>_<port>".
    void setPortWireName(const QString& portName, const QString& wireName);

private:
    QString parameterAssignments() const;
    QString formattedInstanceName() const;
    QString portConnections() const;
    QString createInterfaceSeparator(const QString& interfaceName, const QString& previousInterfaceName) const;
    QString assignmentForInstancePort(QSharedPointer<MetaPort> port) const;
    QString getInOutAssignment(QSharedPointer<MetaPort> port) const;
    QString indentation(int depth = 1) const;

    QString instanceName() const;

    QSharedPointer<MetaInstance> instance;
    QSharedPointer<const PortSorter> sorter;
    // Kept for the factory's sake; it changes nothing in the output.
    bool writerFlag;
    QHash<QString, QString> portWireNames;
};
