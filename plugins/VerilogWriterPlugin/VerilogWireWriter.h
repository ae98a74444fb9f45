#pragma once

#include "Writer.h"

#include <QPair>
#include <QString>

// Declares one wire on a line of its own.
class VerilogWireWriter : public Writer
{
public:
    VerilogWireWriter(const QString& name, const QPair<QString, QString>& bounds);

    void write(QTextStream& output) const override;

private:
    QString createDeclaration() const;
    QString formattedSize() const;

    QString name;
    QPair<QString, QString> bounds;
};
