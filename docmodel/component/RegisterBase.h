#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// What every register-like element has: an entry of the register data of an address block or
// register file is a Register or a RegisterFile.
class DOCMODEL_EXPORT RegisterBase : public NameGroup, public Extendable
{
public:
    explicit RegisterBase(const QString& name = QString());
    RegisterBase(const RegisterBase& other);
    RegisterBase& operator=(const RegisterBase& other);
    virtual ~RegisterBase();

    virtual QSharedPointer<RegisterBase> clone() = 0;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getTypeIdentifier() const;
    void setTypeIdentifier(const QString& typeIdentifier);

    QSharedPointer<QList<QSharedPointer<Parameter> > > getParameters() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters);

private:
    QString isPresent_;
    QString typeIdentifier_;
    QSharedPointer<QList<QSharedPointer<Parameter> > > parameters_;
};
