/*
 * Declares a reader that adds no data members, so what it learns from a document goes into the
 * Field being built. createFieldFrom is the single public way in and calls the private steps. They
 * take the shared pointer by value yet change the Field it points to, which is why they can return
 * nothing and be const.
 */
#pragma once

#include "Field.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads an ipxact:field element with its resets, enumerated values and write value constraint.
class DOCMODEL_EXPORT FieldReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit FieldReader(QObject* parent = nullptr);
    ~FieldReader() override;

    // Gives a new Field on each call, held by the returned pointer alone as far as this reader
    // goes, so one reader can serve many fields.
    QSharedPointer<Field> createFieldFrom(const QDomNode& fieldNode) const;

private:
    void parseID(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseNameGroup(const QDomNode& fieldNode, QSharedPointer<Field> field) const;
    void parsePresence(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseBitOffset(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseResets(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    // Unlike its neighbours this step gets no field: it returns a new reset, and parseResets
    // appends it.
    QSharedPointer<FieldReset> parseReset(const QDomElement& resetElement) const;
    void parseTypeIdentifier(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseBitWidth(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseVolatile(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseAccess(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseEnumeratedValues(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseModifiedWriteValue(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseWriteValueConstraint(const QDomElement& fieldElement,
                                   QSharedPointer<Field> field) const;
    void parseReadAction(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseTestable(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseReserved(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
    void parseParameters(const QDomElement& fieldElement, QSharedPointer<Field> field) const;
};
