#pragma once

#include "Writer.h"

#include <QSharedPointer>

struct MetaPort;

// Drives an output or inout of the module with its default value when no assignment does.
class VerilogTopDefaultWriter : public Writer
{
public:
    explicit VerilogTopDefaultWriter(QSharedPointer<MetaPort> port);

    void write(QTextStream& output) const override;

private:
    QSharedPointer<MetaPort> port;
};
