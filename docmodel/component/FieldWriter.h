/*
 * Declares the writer that puts one field on an XML stream, with writeField as the single public
 * way to write. The private helpers each cover one part of the field and are const, so the writer
 * carries nothing over from one field to the next. The caller supplies the stream.
 */
#pragma once

#include "Field.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an ipxact:field element.
class DOCMODEL_EXPORT FieldWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit FieldWriter(QObject* parent = nullptr);
    ~FieldWriter() override;

    void writeField(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;

private:
    // Takes the bare ID text and adds an attribute, so it is only valid right after the field's
    // start element.
    void writeID(QXmlStreamWriter& writer, const QString& id) const;
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeResets(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    // Expects a reset that is not null; writeResets sorts out the others beforehand.
    void writeReset(QXmlStreamWriter& writer, QSharedPointer<FieldReset> reset) const;
    void writeTypeIdentifier(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeVolatile(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeAccess(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeEnumerations(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeModifiedWriteValue(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    // Takes the constraint itself instead of the field, and null is allowed.
    void writeWriteValueConstraint(QXmlStreamWriter& writer,
                                   QSharedPointer<WriteValueConstraint> constraint) const;
    void writeReadAction(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeTestable(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
    void writeReserved(QXmlStreamWriter& writer, QSharedPointer<Field> field) const;
};
