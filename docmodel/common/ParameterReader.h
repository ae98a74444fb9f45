#pragma once

#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class Parameter;
class QDomNode;

// Reads an "ipxact:parameter" element.
class DOCMODEL_EXPORT ParameterReader : public QObject
{
    Q_OBJECT
public:
    explicit ParameterReader(QObject* parent = nullptr);

    QSharedPointer<Parameter> createParameterFrom(const QDomNode& parameterNode) const;

protected:
    // The steps shared with the module parameter reader, in reading order.
    void parseAttributes(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;
    void parseVectors(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;
    void parseArrays(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;
    void parseValue(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;
    // Every child becomes a generic extension.
    void parseVendorExtensions(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;

    void parseParameter(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const;
};
