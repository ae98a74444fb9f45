/*
 * Extends ParameterReader by the presence step; createModuleParameterFrom returns a newly made
 * object for each node, while the inherited createParameterFrom still makes a plain Parameter.
 */
#pragma once

#include "ParameterReader.h"

class ModuleParameter;

// Reads an "ipxact:moduleParameter" element.
class DOCMODEL_EXPORT ModuleParameterReader : public ParameterReader
{
    Q_OBJECT
public:
    explicit ModuleParameterReader(QObject* parent = nullptr);

    QSharedPointer<ModuleParameter> createModuleParameterFrom(const QDomNode& moduleParameterNode) const;

protected:
    void parseIsPresent(const QDomNode& moduleParameterNode, QSharedPointer<ModuleParameter> moduleParameter) const;
};
