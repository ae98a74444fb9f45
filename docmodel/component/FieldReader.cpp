/*
 * Turns one field element of the document tree into a Field object. createFieldFrom makes an empty
 * Field and passes it through a row of parse steps, which look up their own child element or
 * attribute and write what they find into that shared object. Optional parts are written only when
 * the document states them, so whatever Field's constructor set stays in force otherwise; the bit
 * offset and bit width are written in either case. Offsets, widths and reset values are stored as
 * text and are not evaluated here. No step reports an error, so judging the values is left to
 * FieldValidator.
 */
#include "FieldReader.h"

#include "EnumeratedValueReader.h"
#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>


FieldReader::FieldReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

FieldReader::~FieldReader() = default;

// Builds the Field and returns it whatever the steps found, so callers get an object even for an
// element with no usable content. The name group and vendor extension steps take the node itself,
// while the others work on the element made from it once here.
QSharedPointer<Field> FieldReader::createFieldFrom(const QDomNode& fieldNode) const
{
    const QDomElement fieldElement = fieldNode.toElement();
    QSharedPointer<Field> field(new Field());
    // Set up before the first child is looked up and alive until the return, so the whole row of
    // steps below runs within its lifetime. It is tied to the field's own retained elements, so
    // the field must be created first.
    const RetentionScope retention(fieldElement, field->getRetainedElements());

    parseID(fieldElement, field);
    parseNameGroup(fieldNode, field);
    parsePresence(fieldElement, field);
    parseBitOffset(fieldElement, field);
    parseResets(fieldElement, field);
    parseTypeIdentifier(fieldElement, field);
    parseBitWidth(fieldElement, field);
    parseVolatile(fieldElement, field);
    parseAccess(fieldElement, field);
    parseEnumeratedValues(fieldElement, field);
    parseModifiedWriteValue(fieldElement, field);
    parseWriteValueConstraint(fieldElement, field);
    parseReadAction(fieldElement, field);
    parseTestable(fieldElement, field);
    parseReserved(fieldElement, field);
    parseParameters(fieldElement, field);
    parseVendorExtensions(fieldNode, field);
    return field;
}

// The attribute is tested for rather than read blindly, so a field without one keeps the id it was
// constructed with.
void FieldReader::parseID(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    if (fieldElement.hasAttribute(QStringLiteral("fieldID")))
        field->setId(fieldElement.attribute(QStringLiteral("fieldID")));
}

// A Field is itself a NameGroup, so it is handed to the common reader as the target and needs no
// copying afterwards.
void FieldReader::parseNameGroup(const QDomNode& fieldNode, QSharedPointer<Field> field) const
{
    NameGroupReader().parseNameGroup(fieldNode, field);
}

void FieldReader::parsePresence(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    // The lookup gives a null element when the child is absent, and that is passed on without a
    // test. The check on the resulting text is what keeps an empty result from reaching the field.
    const QString isPresent =
        parseIsPresent(fieldElement.firstChildElement(QStringLiteral("ipxact:isPresent")));
    if (!isPresent.isEmpty())
        field->setIsPresent(isPresent);
}

void FieldReader::parseBitOffset(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    // Stored without a presence test, unlike the optional children: a field needs an offset, and
    // FieldValidator::hasValidBitOffset decides whether the text can be evaluated.
    field->setBitOffset(childText(fieldElement, QStringLiteral("ipxact:bitOffset")));
}

// Every reset is kept, in document order.
void FieldReader::parseResets(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement resetsElement = fieldElement.firstChildElement(QStringLiteral("ipxact:resets"));
    if (resetsElement.isNull())
        return;

    // This relies on getResets() giving the field's own list, not null; appending to a copy would
    // lose the reset.
    for (const QDomElement& resetElement : ItemElements::find(resetsElement, QStringLiteral("ipxact:reset")))
        field->getResets()->append(parseReset(resetElement));
}

// Reads one reset with a retention scope of its own, so its retained elements are kept apart from
// those of the field. A reset with resetTypeRef "SOFT", a value and no mask child ends up with
// that reference, that value and an empty mask, which the validator accepts.
QSharedPointer<FieldReset> FieldReader::parseReset(const QDomElement& resetElement) const
{
    QSharedPointer<FieldReset> reset(new FieldReset());
    const RetentionScope retention(resetElement, reset->getRetainedElements());
    if (resetElement.hasAttribute(QStringLiteral("resetTypeRef")))
        reset->setResetTypeReference(resetElement.attribute(QStringLiteral("resetTypeRef")));

    reset->setResetValue(childText(resetElement, QStringLiteral("ipxact:value")));

    const QDomElement maskElement = resetElement.firstChildElement(QStringLiteral("ipxact:mask"));
    if (!maskElement.isNull())
        reset->setResetMask(elementText(maskElement));
    return reset;
}

void FieldReader::parseTypeIdentifier(const QDomElement& fieldElement,
                                      QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:typeIdentifier"));
    if (!element.isNull())
        field->setTypeIdentifier(elementText(element));
}

void FieldReader::parseBitWidth(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    field->setBitWidth(childText(fieldElement, QStringLiteral("ipxact:bitWidth")));
}

// An absent element leaves the flag unset, which differs from setting it to false: setVolatile
// would record a statement that the document did not make.
void FieldReader::parseVolatile(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:volatile"));
    if (!element.isNull())
        field->setVolatile(XmlBoolean::of(element).toBool(false));
}

void FieldReader::parseAccess(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:access"));
    if (!element.isNull())
    {
        // ACCESS_COUNT is handed over as the fallback for a word that names no access type.
        // FieldValidator::hasValidAccess puts no restriction on a field that holds it.
        field->setAccess(AccessTypes::str2Access(elementWord(element),
                                                 AccessTypes::ACCESS_COUNT));
    }
}

void FieldReader::parseEnumeratedValues(const QDomElement& fieldElement,
                                        QSharedPointer<Field> field) const
{
    const QDomElement valuesElement =
        fieldElement.firstChildElement(QStringLiteral("ipxact:enumeratedValues"));
    if (valuesElement.isNull())
        return;

    EnumeratedValueReader valueReader;
    // Values with repeated names are all appended; uniqueness is checked later by FieldValidator.
    for (const QDomElement& valueElement : ItemElements::find(valuesElement, QStringLiteral("ipxact:enumeratedValue")))
        field->getEnumeratedValues()->append(valueReader.createEnumeratedValueFrom(valueElement));
}

void FieldReader::parseModifiedWriteValue(const QDomElement& fieldElement,
                                          QSharedPointer<Field> field) const
{
    const QDomElement element =
        fieldElement.firstChildElement(QStringLiteral("ipxact:modifiedWriteValue"));
    if (element.isNull())
        return;

    // The word and the modify attribute are stored separately, and the attribute is looked at only
    // when the element itself exists.
    field->setModifiedWrite(General::str2ModifiedWrite(elementWord(element)));
    if (element.hasAttribute(QStringLiteral("modify")))
        field->setModifiedWriteModify(element.attribute(QStringLiteral("modify")));
}

// Picks one form of constraint by a fixed priority: writeAsRead, then useEnumeratedValues, then
// the minimum and maximum pair. An element holding both writeAsRead and a minimum therefore keeps
// just the first as its constraint. An element with none of these children still gives the field a
// constraint object.
void FieldReader::parseWriteValueConstraint(const QDomElement& fieldElement,
                                            QSharedPointer<Field> field) const
{
    const QDomElement element =
        fieldElement.firstChildElement(QStringLiteral("ipxact:writeValueConstraint"));
    if (element.isNull())
        return;

    // A flag stated false says that no such constraint holds; its word is kept all the same, so
    // that the element is written back as it stood.
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    const QDomElement writeAsRead = element.firstChildElement(QStringLiteral("ipxact:writeAsRead"));
    const QDomElement useEnumeratedValues =
        element.firstChildElement(QStringLiteral("ipxact:useEnumeratedValues"));
    if (!writeAsRead.isNull())
    {
        constraint->setType(WriteValueConstraint::WRITE_AS_READ);
        constraint->setFlagWord(elementWord(writeAsRead));
    }
    else if (!useEnumeratedValues.isNull())
    {
        constraint->setType(WriteValueConstraint::USE_ENUMERATED_VALUES);
        constraint->setFlagWord(elementWord(useEnumeratedValues));
    }
    else
    {
        constraint->setMinimum(childText(element, QStringLiteral("ipxact:minimum")));
        constraint->setMaximum(childText(element, QStringLiteral("ipxact:maximum")));
    }
    field->setWriteConstraint(constraint);
}

void FieldReader::parseReadAction(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:readAction"));
    if (element.isNull())
        return;

    field->setReadAction(General::str2ReadAction(elementWord(element)));
    if (element.hasAttribute(QStringLiteral("modify")))
        field->setReadActionModify(element.attribute(QStringLiteral("modify")));
}

void FieldReader::parseTestable(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:testable"));
    if (element.isNull())
        return;

    // The testConstraint attribute below is read whatever this flag turns out to be, so a field
    // stated as not testable can still carry a constraint.
    field->setTestable(XmlBoolean::of(element).toBool(false));
    if (element.hasAttribute(QStringLiteral("testConstraint")))
    {
        field->setTestConstraint(
            General::str2TestConstraint(element.attribute(QStringLiteral("testConstraint"))));
    }
}

void FieldReader::parseReserved(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    const QDomElement element = fieldElement.firstChildElement(QStringLiteral("ipxact:reserved"));
    if (!element.isNull())
        field->setReserved(elementText(element));
}

void FieldReader::parseParameters(const QDomElement& fieldElement, QSharedPointer<Field> field) const
{
    if (fieldElement.firstChildElement(QStringLiteral("ipxact:parameters")).isNull())
        return;

    // The helper is given the field element, not the parameters element tested above. Appending
    // copies the shared pointers, so the Parameter objects live on in the field's list after this
    // temporary list is gone.
    const QSharedPointer<QList<QSharedPointer<Parameter> > > parameters =
        parseAndCreateParameters(fieldElement);
    field->getParameters()->append(*parameters);
}
