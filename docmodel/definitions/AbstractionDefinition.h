#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/definitions/PortAbstraction.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The logical ports that interfaces of one bus type carry, and how each looks per interface mode.
class DOCMODEL_EXPORT AbstractionDefinition : public Document
{
public:
    AbstractionDefinition();
    AbstractionDefinition(const AbstractionDefinition& other);
    AbstractionDefinition& operator=(const AbstractionDefinition& other);
    ~AbstractionDefinition() override = default;

    QSharedPointer<Document> clone() const override;

    // Stores the identifier with the abstraction definition type, whatever type it had.
    void setVlnv(const VLNV& vlnv) override;

    QStringList getDependentFiles() const override;
    QList<VLNV> getDependentVLNVs() const override;

    VLNV getBusType() const;
    void setBusType(const VLNV& busType);

    VLNV getExtends() const;
    void setExtends(const VLNV& extends);

    QSharedPointer<QList<QSharedPointer<PortAbstraction>>> getLogicalPorts() const;

    // Per-mode questions of port maps; absent ports give false, the invalid direction,
    // an empty list or a null pointer.
    bool hasPort(const QString& portName, General::InterfaceMode mode) const;
    QStringList getPortNames(General::InterfaceMode mode) const;
    DirectionTypes::Direction getPortDirection(const QString& portName, General::InterfaceMode mode) const;
    QSharedPointer<PortAbstraction> getPort(const QString& portName);

private:
    VLNV busType_;
    VLNV extends_;
    QSharedPointer<QList<QSharedPointer<PortAbstraction>>> logicalPorts_;
};
