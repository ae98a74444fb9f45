/*
 * Keeps an element's name and description and picks the name to write: the one given by
 * setVhdlName() if there is one, otherwise the legal form of the model's name.
 */
#include "VhdlObject.h"

#include "VhdlGeneral.h"

VhdlObject::VhdlObject(const QString& name, const QString& description) : name_(name), description_(description)
{
}

VhdlObject::~VhdlObject() = default;

QString VhdlObject::getName() const { return name_; }
void VhdlObject::setName(const QString& name) { name_ = name; }
QString VhdlObject::getDescription() const { return description_; }
void VhdlObject::setDescription(const QString& description) { description_ = description; }

QString VhdlObject::getVhdlLegalName() const
{
    return vhdlName_.isEmpty() ? vhdlLegalName(name_) : vhdlName_;
}

void VhdlObject::setVhdlName(const QString& vhdlName)
{
    vhdlName_ = vhdlName;
}

bool VhdlObject::isRenamed() const
{
    // A given name that equals the legal one is no renaming.
    return !vhdlName_.isEmpty() && vhdlName_ != vhdlLegalName(name_);
}
