#pragma once

#include <docmodel/common/Document.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>

class ComProperty;

// A kind of communication interface: the transfer types it allows and the properties that
// each interface of the kind gives a value.
class DOCMODEL_EXPORT ComDefinition : public Document
{
public:
    using PropertyList = QList<QSharedPointer<ComProperty>>;

    explicit ComDefinition(const VLNV& vlnv = VLNV());
    // Deep: the copy shares no list or property with the source.
    ComDefinition(const ComDefinition& other);
    // Deep, like the copy.
    ComDefinition& operator=(const ComDefinition& other);
    ~ComDefinition() override;

    QSharedPointer<Document> clone() const override;
    QStringList getDependentFiles() const override;
    QList<VLNV> getDependentVLNVs() const override;

    // The live list itself.
    QSharedPointer<QStringList> getTransferTypes() const;
    // A new list; holders of the old one keep it.
    void setTransferTypes(const QStringList& types);
    // Only when no equal text is in the list.
    void addTransferType(const QString& type);
    // Every equal entry.
    void removeTransferType(const QString& type);

    // The live list itself.
    QSharedPointer<PropertyList> getProperties() const;
    // A new list holding the given property objects themselves.
    void setProperties(const PropertyList& properties);
    void addProperty(QSharedPointer<ComProperty> property);
    // The first property of that name.
    void removeProperty(const QString& name);

private:
    void copyLists(const ComDefinition& other);

    QSharedPointer<QStringList> transferTypes_;
    QSharedPointer<PropertyList> properties_;
};
