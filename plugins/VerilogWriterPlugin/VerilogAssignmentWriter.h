#pragma once

#include "Writer.h"

#include <QSharedPointer>
#include <QString>

struct MetaPort;
struct MetaPortAssignment;

// Writes one continuous assignment between a port's slice and its wire or tie-off value. An
// instance's inputs are driven by the wire and its outputs drive it; the module's own ports are
// seen from inside, so there the sides swap.
class VerilogAssignmentWriter : public Writer
{
public:
    VerilogAssignmentWriter(const QString& portWireName, QSharedPointer<MetaPortAssignment> assignment,
                            QSharedPointer<MetaPort> port, bool isHierarchicalPort);

    // Without "assign" and ";"; empty when nothing is to be assigned.
    QString assignmentForPort() const;

    void write(QTextStream& output) const override;

private:
    QString logicalSide() const;
    QString physicalSide() const;

    QString portWireName;
    QSharedPointer<MetaPortAssignment> assignment;
    QSharedPointer<MetaPort> port;
    bool isHierarchicalPort;
};
