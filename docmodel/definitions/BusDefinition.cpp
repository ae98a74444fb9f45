/*
 * Holds the values of a bus definition and copies them through clone(). The setters store what
 * they are given without checking it, except that setVlnv() forces the document type; judging the
 * counts and the identifier is left to BusDefinitionValidator. The one possible dependency is the
 * bus definition that this one extends.
 */
#include "BusDefinition.h"

BusDefinition::BusDefinition() = default;

QSharedPointer<Document> BusDefinition::clone() const
{
    return QSharedPointer<Document>(new BusDefinition(*this));
}

void BusDefinition::setVlnv(const VLNV& vlnv)
{
    // The argument is const, so the type is set on a local copy and the caller's identifier keeps
    // its own.
    VLNV typed(vlnv);
    typed.setType(VLNV::BUSDEFINITION);
    Document::setVlnv(typed);
}

QStringList BusDefinition::getDependentFiles() const
{
    return QStringList();
}

QList<VLNV> BusDefinition::getDependentVLNVs() const
{
    // An invalid identifier gives an empty list, not an entry that names no document.
    return extends_.isValid() ? QList<VLNV>{extends_} : QList<VLNV>();
}

bool BusDefinition::getDirectConnection() const
{
    return directConnection_;
}

void BusDefinition::setDirectConnection(bool directConnection)
{
    directConnection_ = directConnection;
}

BooleanValue BusDefinition::getBroadcast() const
{
    return broadcast_;
}

void BusDefinition::setBroadcast(bool broadcast)
{
    broadcast_.setValue(broadcast);
}

bool BusDefinition::getIsAddressable() const
{
    return isAddressable_;
}

void BusDefinition::setIsAddressable(bool isAddressable)
{
    isAddressable_ = isAddressable;
}

QString BusDefinition::getMaxMasters() const
{
    return maxMasters_;
}

void BusDefinition::setMaxMasters(const QString& maxMasters)
{
    maxMasters_ = maxMasters;
}

QString BusDefinition::getMaxSlaves() const
{
    return maxSlaves_;
}

void BusDefinition::setMaxSlaves(const QString& maxSlaves)
{
    maxSlaves_ = maxSlaves;
}

QStringList BusDefinition::getSystemGroupNames() const
{
    return systemGroupNames_;
}

void BusDefinition::setSystemGroupNames(const QStringList& names)
{
    systemGroupNames_ = names;
}

VLNV BusDefinition::getExtends() const
{
    return extends_;
}

void BusDefinition::setExtends(const VLNV& extends)
{
    extends_ = extends;
}
