/*
 * Plain accessors for one catalog entry: getters return copies, and setters store what they are
 * given without checking the identifier or path.
 */
#include "IpxactFile.h"

VLNV IpxactFile::getVlnv() const
{
    return vlnv_;
}

void IpxactFile::setVlnv(const VLNV& vlnv)
{
    vlnv_ = vlnv;
}

QString IpxactFile::getName() const
{
    return name_;
}

void IpxactFile::setName(const QString& name)
{
    name_ = name;
}

QString IpxactFile::getDescription() const
{
    return description_;
}

void IpxactFile::setDescription(const QString& description)
{
    description_ = description;
}
