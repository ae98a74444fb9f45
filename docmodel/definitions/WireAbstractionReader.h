/*
 * Declares the reader that turns a wire element into a new WireAbstraction. The private methods
 * fill the objects passed to them or return new ones, and the class adds no fields, so nothing
 * carries over from one call to the next.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/WireAbstraction.h>

#include <QDomNode>
#include <QObject>
#include <QSharedPointer>

// Reads the "ipxact:wire" element of a logical port.
class DOCMODEL_EXPORT WireAbstractionReader : public QObject
{
public:
    explicit WireAbstractionReader(QObject* parent = nullptr);

    QSharedPointer<WireAbstraction> createWireAbstractionFrom(const QDomNode& wireElement) const;

private:
    void parseQualifier(const QDomElement& wireElement, QSharedPointer<WireAbstraction> wire) const;
    void parseDriver(const QDomElement& wireElement, QSharedPointer<WireAbstraction> wire) const;
    QSharedPointer<WirePort> parseWirePort(const QDomElement& portElement) const;
    void parseConstraints(const QDomElement& portElement, QSharedPointer<WirePort> port) const;
    void parseMirroredConstraints(const QDomElement& portElement, QSharedPointer<WirePort> port) const;
    // Returns null for a null element, so callers can pass the result of a lookup without testing
    // it.
    QSharedPointer<TimingConstraint> parseTimingConstraint(const QDomElement& constraintElement) const;
    QSharedPointer<CellSpecification> parseCellSpecification(const QDomElement& constraintElement) const;
    // Keeps the timing constraints after the first one, which the model has no place for.
    void retainFurtherTimingConstraints(const QDomElement& constraintsElement, RetainedElements& retained) const;
};
