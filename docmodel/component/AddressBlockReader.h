/*
 * Declares the reader that builds an AddressBlock from its XML element. The one public method
 * creates the block and passes it through the private steps, which fill it in place and return
 * nothing. All of them are const and the class has no data members, so one reader can be used for
 * many blocks in turn.
 */
#pragma once

#include "AddressBlock.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads an ipxact:addressBlock element with its registers and register files.
class DOCMODEL_EXPORT AddressBlockReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit AddressBlockReader(QObject* parent = nullptr);
    ~AddressBlockReader() override;

    // The result is a new block on each call, shared with nobody else when it is returned.
    QSharedPointer<AddressBlock> createAddressBlockFrom(const QDomNode& addressBlockNode) const;

private:
    void parseNameGroup(const QDomNode& node, QSharedPointer<AddressBlock> block) const;
    void parsePresence(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseBaseAddress(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseTypeIdentifier(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseRange(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseWidth(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseUsage(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseVolatile(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseAccess(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseParameters(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
    void parseRegisterData(const QDomElement& element, QSharedPointer<AddressBlock> block) const;
};
