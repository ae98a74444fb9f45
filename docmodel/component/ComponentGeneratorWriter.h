/*
 * Declares the writer counterpart of ComponentGeneratorReader, with one public call that writes a
 * whole generator element.
 */
#pragma once

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>

class ComponentGenerator;

// Writes one "ipxact:componentGenerator" element.
class DOCMODEL_EXPORT ComponentGeneratorWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit ComponentGeneratorWriter(QObject* parent = nullptr);
    ~ComponentGeneratorWriter() override;

    // Writes from the start tag to the end tag at the writer's current position. The generator
    // must not be null.
    void writeComponentGenerator(QXmlStreamWriter& writer, QSharedPointer<ComponentGenerator> generator) const;

private:
    void writeAttributes(QXmlStreamWriter& writer, QSharedPointer<ComponentGenerator> generator) const;
    void writeApiType(QXmlStreamWriter& writer, QSharedPointer<ComponentGenerator> generator) const;
    void writeTransportMethods(QXmlStreamWriter& writer, QSharedPointer<ComponentGenerator> generator) const;
};
