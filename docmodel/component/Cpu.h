#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Parameter;

// A processor of a component and the address spaces it sees.
class DOCMODEL_EXPORT Cpu : public NameGroup, public Extendable
{
public:
    struct AddressSpaceRef
    {
        explicit AddressSpaceRef(const QString& addressSpaceRef = QString()) : addressSpaceRef_(addressSpaceRef) {}

        QString addressSpaceRef_;
        QString isPresent_;
        RetainedElements retained_;
    };

    explicit Cpu(const QString& name = QString());
    Cpu(const Cpu& other);
    // Keeps this CPU's list objects, refilled with copies.
    Cpu& operator=(const Cpu& other);
    ~Cpu() override;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<AddressSpaceRef>>> getAddressSpaceReferences() const;
    // Empties the list held before, unless it is the given one.
    void setAddressSpaceReferences(QSharedPointer<QList<QSharedPointer<AddressSpaceRef>>> references);

    QStringList getAddressSpaceRefs() const;
    // Replaces the references in place with new ones of these names; their presence is lost.
    void setAddressSpaceRefs(const QStringList& addressSpaceNames);

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;

private:
    void copyLists(const Cpu& other);

    QString isPresent_;
    QSharedPointer<QList<QSharedPointer<AddressSpaceRef>>> addressSpaceRefs_;
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_;
};
