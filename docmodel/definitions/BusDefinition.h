/*
 * Data object that the reader, the validator and the writer of bus definitions have in common. The
 * reader fills a new one through the setters, the validator checks it and the writer turns it into
 * XML. Its own fields are held by value, so the copy operations can be the default ones.
 */
#pragma once

#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// A kind of bus at the highest level: connection rules, counts and system groups.
class DOCMODEL_EXPORT BusDefinition : public Document
{
public:
    BusDefinition();
    BusDefinition(const BusDefinition& other) = default;
    BusDefinition& operator=(const BusDefinition& other) = default;
    ~BusDefinition() override = default;

    QSharedPointer<Document> clone() const override;

    // Stores the identifier with the bus definition type, whatever type it had.
    void setVlnv(const VLNV& vlnv) override;

    QStringList getDependentFiles() const override;
    QList<VLNV> getDependentVLNVs() const override;

    bool getDirectConnection() const;
    void setDirectConnection(bool directConnection);

    BooleanValue getBroadcast() const;
    void setBroadcast(bool broadcast);

    bool getIsAddressable() const;
    void setIsAddressable(bool isAddressable);

    QString getMaxMasters() const;
    void setMaxMasters(const QString& maxMasters);

    QString getMaxSlaves() const;
    void setMaxSlaves(const QString& maxSlaves);

    QStringList getSystemGroupNames() const;
    void setSystemGroupNames(const QStringList& names);

    VLNV getExtends() const;
    void setExtends(const VLNV& extends);

private:
    bool directConnection_ = true;
    // Unlike the two plain flags, this one can be left unstated: the reader sets it only when the
    // element exists, and the writer leaves the element out when the text is empty.
    BooleanValue broadcast_;
    bool isAddressable_ = true;
    // Both maximums are expression texts, not numbers, and may be empty.
    QString maxMasters_;
    QString maxSlaves_;
    QStringList systemGroupNames_;
    VLNV extends_;
};
