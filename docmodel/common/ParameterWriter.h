/*
 * Declares a parameter writer whose steps are protected, so that a derived writer can open an
 * element of its own and reuse the content.
 */
#pragma once

#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class Parameter;
class QXmlStreamWriter;

// Writes an "ipxact:parameter" element.
class DOCMODEL_EXPORT ParameterWriter : public QObject
{
    Q_OBJECT
public:
    explicit ParameterWriter(QObject* parent = nullptr);

    void writeParameter(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;

protected:
    // The content shared with the module parameter writer, in writing order.
    void writeParameterContent(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
    // This and the steps below dereference the parameter without a null check. They are not
    // virtual, so redeclaring one in a derived class does not change what writeParameterContent
    // calls.
    void writeAttributes(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
    void writeVectors(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
    void writeArrays(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
    void writeValue(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
    void writeVendorExtensions(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const;
};
