/*
 * Declares the writer that turns an address block into XML. A single public call writes the whole
 * element, and the private helpers each add one part of it to the same stream. The class adds no
 * fields, so nothing is carried over from one block to the next.
 */
#pragma once

#include "AddressBlock.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QMap>
#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an ipxact:addressBlock element.
class DOCMODEL_EXPORT AddressBlockWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit AddressBlockWriter(QObject* parent = nullptr);
    ~AddressBlockWriter() override;

    // Writes a balanced element and no document start or end, so the stream must already stand
    // where the element belongs.
    void writeAddressBlock(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
    void writeTypeIdentifier(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
    void writeWithAttributes(QXmlStreamWriter& writer, const QString& elementName,
                             const QString& text, const QMap<QString, QString>& attributes) const;
    void writeUsage(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
    void writeVolatile(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
    void writeAccess(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
    void writeRegisterData(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const;
};
