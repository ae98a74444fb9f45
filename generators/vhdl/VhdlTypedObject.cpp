/*
 * Adds a type and a default value, both plain text, to the name and description that the base
 * class takes; the setters store any text unchecked.
 */
#include "VhdlTypedObject.h"

VhdlTypedObject::VhdlTypedObject(const QString& name, const QString& type, const QString& defaultValue,
    const QString& description) : VhdlObject(name, description), type_(type), defaultValue_(defaultValue)
{
}

QString VhdlTypedObject::getType() const { return type_; }
void VhdlTypedObject::setType(const QString& type) { type_ = type; }
QString VhdlTypedObject::getDefaultValue() const { return defaultValue_; }
void VhdlTypedObject::setDefaultValue(const QString& defaultValue) { defaultValue_ = defaultValue; }
