#pragma once

#include "Writer.h"

#include <QSharedPointer>
#include <QString>

class Parameter;

// Declares one module parameter in aligned columns, without indentation or line break.
class ModuleParameterVerilogWriter : public Writer
{
public:
    explicit ModuleParameterVerilogWriter(QSharedPointer<Parameter> parameter);

    void write(QTextStream& output) const override;

private:
    bool nothingToWrite() const;
    QString createDeclaration() const;
    QString dataType() const;
    QString arrayBounds() const;
    QString formattedValue() const;

    QSharedPointer<Parameter> parameter;
};
