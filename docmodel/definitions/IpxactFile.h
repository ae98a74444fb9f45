#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/VLNV.h>

#include <QString>

// One document listed in a catalog: its identifier and the file that holds it.
class DOCMODEL_EXPORT IpxactFile : public Extendable
{
public:
    IpxactFile() = default;
    IpxactFile(const IpxactFile& other) = default;
    IpxactFile& operator=(const IpxactFile& other) = default;
    ~IpxactFile() override = default;

    VLNV getVlnv() const;
    void setVlnv(const VLNV& vlnv);

    // The path of the file as written in the catalog.
    QString getName() const;
    void setName(const QString& name);

    QString getDescription() const;
    void setDescription(const QString& description);

private:
    VLNV vlnv_;
    QString name_;
    QString description_;
};
