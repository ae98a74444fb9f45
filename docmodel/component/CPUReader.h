/*
 * Declares the reader that makes a Cpu from one DOM node. The public method creates the object and
 * the private helpers fill it in turn; they are const and the class adds no fields.
 */
#pragma once

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

class Cpu;

// Reads one "ipxact:cpu" element.
class DOCMODEL_EXPORT CPUReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit CPUReader(QObject* parent = nullptr);
    ~CPUReader() override;

    // Never null.
    QSharedPointer<Cpu> createCPUFrom(const QDomNode& cpuNode) const;

private:
    void parseNameGroup(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const;
    void parseIsPresent(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const;
    void parseAddressSpaceRefs(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const;
    void parseParameters(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const;
};
