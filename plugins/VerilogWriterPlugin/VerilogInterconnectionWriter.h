#pragma once

#include "Writer.h"

#include <QSharedPointer>
#include <QString>

struct MetaInterconnection;

// Writes an interconnection as an instantiation line without type or connections. Nothing in
// the generator creates it.
class VerilogInterconnectionWriter : public Writer
{
public:
    explicit VerilogInterconnectionWriter(QSharedPointer<MetaInterconnection> interconnection);

    void write(QTextStream& output) const override;

private:
    QString parameterAssignments() const;
    QString indentation(int depth = 1) const;

    QSharedPointer<MetaInterconnection> interconnection;
};
