/*
 * Adds the presence to what ParameterWriter writes into the caller's stream. writeIsPresent needs
 * a non-null parameter, which writeModuleParameter checks before calling it.
 */
#pragma once

#include "ParameterWriter.h"

class ModuleParameter;

// Writes an "ipxact:moduleParameter" element; its "ipxact:isPresent" comes last.
class DOCMODEL_EXPORT ModuleParameterWriter : public ParameterWriter
{
    Q_OBJECT
public:
    explicit ModuleParameterWriter(QObject* parent = nullptr);

    void writeModuleParameter(QXmlStreamWriter& writer, QSharedPointer<ModuleParameter> moduleParameter) const;

protected:
    void writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<ModuleParameter> moduleParameter) const;
};
