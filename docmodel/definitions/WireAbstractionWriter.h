/*
 * Serializes a wire abstraction to XML through one public entry point and private helpers for its
 * parts. The class declares no data members; the output state lives in the QXmlStreamWriter passed
 * by reference, so elements appear in the order of the calls.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/WireAbstraction.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes the "ipxact:wire" element of a logical port.
class DOCMODEL_EXPORT WireAbstractionWriter
{
public:
    void writeWire(QXmlStreamWriter& writer, QSharedPointer<WireAbstraction> wire) const;

private:
    void writeQualifier(QXmlStreamWriter& writer, const Qualifier& qualifier) const;
    void writeSystemPort(QXmlStreamWriter& writer, QSharedPointer<WirePort> port) const;
    void writeWirePort(QXmlStreamWriter& writer, const QString& elementName, QSharedPointer<WirePort> port) const;
    void writeWirePortContent(QXmlStreamWriter& writer, QSharedPointer<WirePort> port) const;
    // Takes the constraints separately instead of a port, so the signature fits the direct as well
    // as the mirrored set of a WirePort.
    void writeConstraints(QXmlStreamWriter& writer, const QString& elementName,
        QSharedPointer<TimingConstraint> timing, QSharedPointer<CellSpecification> drive,
        QSharedPointer<CellSpecification> load, const RetainedElements& retained) const;
    void writeTimingConstraint(QXmlStreamWriter& writer, QSharedPointer<TimingConstraint> timing) const;
    void writeCellConstraint(QXmlStreamWriter& writer, const QString& elementName,
        QSharedPointer<CellSpecification> cell) const;
    void writeDriver(QXmlStreamWriter& writer, QSharedPointer<WireAbstraction> wire) const;
};
