/*
 * Stores a port reference and copies it together with its part select. The copy constructor and
 * the assignment both use copyOf, so a later change to one object's part select does not reach the
 * other. setPartSelect and getPartSelect, by contrast, share the object with the caller.
 */
#include "PortReference.h"

#include <docmodel/common/PartSelect.h>

namespace
{
QSharedPointer<PartSelect> copyOf(const QSharedPointer<PartSelect>& partSelect)
{
    // Null stays null, so a reference to the whole port remains one. Copying needs the complete
    // PartSelect type, which the header only declares.
    return partSelect ? QSharedPointer<PartSelect>(new PartSelect(*partSelect)) : QSharedPointer<PartSelect>();
}
}

PortReference::PortReference(const QString& portRef, const QString& componentRef)
    : portRef_(portRef), componentRef_(componentRef)
{
}

PortReference::PortReference(const PortReference& other)
    : portRef_(other.portRef_),
      componentRef_(other.componentRef_),
      isPresent_(other.isPresent_),
      partSelect_(copyOf(other.partSelect_)),
      retained_(other.retained_)
{
}

PortReference& PortReference::operator=(const PortReference& other)
{
    // Without this check, assigning an object to itself would swap its part select for a new copy,
    // and pointers from getPartSelect would no longer reach the one in use.
    if (this != &other)
    {
        portRef_ = other.portRef_;
        componentRef_ = other.componentRef_;
        isPresent_ = other.isPresent_;
        partSelect_ = copyOf(other.partSelect_);
        retained_ = other.retained_;
    }
    return *this;
}

PortReference::~PortReference() = default;

QString PortReference::getPortRef() const { return portRef_; }
void PortReference::setPortRef(const QString& portRef) { portRef_ = portRef; }
QString PortReference::getComponentRef() const { return componentRef_; }
void PortReference::setComponentRef(const QString& componentRef) { componentRef_ = componentRef; }
QString PortReference::getIsPresent() const { return isPresent_; }
void PortReference::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }
QSharedPointer<PartSelect> PortReference::getPartSelect() const { return partSelect_; }
void PortReference::setPartSelect(QSharedPointer<PartSelect> partSelect) { partSelect_ = partSelect; }

RetainedElements& PortReference::getRetainedElements() { return retained_; }

const RetainedElements& PortReference::getRetainedElements() const { return retained_; }
