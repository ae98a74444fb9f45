/*
 * Declares the writer that puts a Cpu out as one XML element. The helpers write to the stream
 * passed in and rely on writeCPU having opened the element, so their call order is the order of
 * the children.
 */
#pragma once

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>

class Cpu;

// Writes one "ipxact:cpu" element.
class DOCMODEL_EXPORT CPUWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit CPUWriter(QObject* parent = nullptr);
    ~CPUWriter() override;

    void writeCPU(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const;
    void writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const;
    void writeAddressSpaceRefs(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const;
};
