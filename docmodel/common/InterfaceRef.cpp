/*
 * Holds the two names and the presence expression as plain text, without checking them. The text
 * getters return copies, so changes go through the setters, whereas the non-const
 * getRetainedElements gives direct access to the stored content.
 */
#include "InterfaceRef.h"

InterfaceRef::InterfaceRef(const QString& componentRef, const QString& busRef, const QString& isPresent) :
    componentRef_(componentRef),
    busRef_(busRef),
    isPresent_(isPresent)
{
}

QString InterfaceRef::getComponentRef() const { return componentRef_; }
void InterfaceRef::setComponentRef(const QString& componentRef) { componentRef_ = componentRef; }

QString InterfaceRef::getBusRef() const { return busRef_; }
void InterfaceRef::setBusRef(const QString& busRef) { busRef_ = busRef; }

QString InterfaceRef::getIsPresent() const { return isPresent_; }
void InterfaceRef::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

RetainedElements& InterfaceRef::getRetainedElements() { return retained_; }

const RetainedElements& InterfaceRef::getRetainedElements() const { return retained_; }
