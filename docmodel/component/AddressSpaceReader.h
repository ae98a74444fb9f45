/*
 * Declares the reader that turns an address space element into a model object. The one public
 * method creates the space, and the private helpers each fill a part of the object they are given.
 * The reader adds no fields, so it can be used for one element after another.
 */
#pragma once

#include "AddressSpace.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads an ipxact:addressSpace element with its segments and local memory map.
class DOCMODEL_EXPORT AddressSpaceReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit AddressSpaceReader(QObject* parent = nullptr);
    ~AddressSpaceReader() override;

    // Returns a newly created space on each call. The node should be the address space element
    // itself, since its parts are looked up among the direct children.
    QSharedPointer<AddressSpace> createAddressSpaceFrom(const QDomNode& addressSpaceNode) const;

private:
    void parseNameGroup(const QDomNode& node, QSharedPointer<AddressSpace> space) const;
    void readBlockSize(const QDomNode& node, QSharedPointer<AddressSpace> space) const;
    void readSegments(const QDomNode& node, QSharedPointer<AddressSpace> space) const;
    void parseAddressOffset(const QDomNode& segmentNode, QSharedPointer<Segment> segment) const;
    void parseRange(const QDomNode& segmentNode, QSharedPointer<Segment> segment) const;
    void parseAddressUnitBits(const QDomNode& node, QSharedPointer<AddressSpace> space) const;
    void parseLocalMemoryMap(const QDomNode& node, QSharedPointer<AddressSpace> space) const;
    void readParameters(const QDomNode& node, QSharedPointer<AddressSpace> space) const;

    // Returns a segment that is not yet part of any space; readSegments does the appending.
    QSharedPointer<Segment> createSegmentFrom(const QDomNode& segmentNode) const;
};
