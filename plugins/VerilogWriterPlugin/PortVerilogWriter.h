#pragma once

#include "Writer.h"

#include <QSharedPointer>
#include <QString>

struct MetaPort;

// Declares one port in aligned columns, without indentation or line break. Phantom ports and
// ports without a wire direction are not declared.
class PortVerilogWriter : public Writer
{
public:
    explicit PortVerilogWriter(QSharedPointer<MetaPort> port);

    void write(QTextStream& output) const override;

private:
    bool nothingToWrite() const;
    QString createDeclaration() const;
    QString direction() const;
    QString typeName() const;
    QString vectorBounds() const;

    QSharedPointer<MetaPort> port;
};
