#pragma once

#include "AlternateRegister.h"
#include "RegisterDefinition.h"

#include <docmodel/common/DocmodelExport.h>

// An ipxact:register: a register definition at an offset of its block or register file.
class DOCMODEL_EXPORT Register : public RegisterDefinition
{
public:
    Register(const QString& name = QString(), const QString& addressOffset = QString(),
             const QString& size = QString());
    Register(const Register& other);
    Register& operator=(const Register& other);
    virtual ~Register();

    QSharedPointer<RegisterBase> clone() override;

    QString getDimension() const;
    void setDimension(const QString& dimension);

    QString getAddressOffset() const;
    void setAddressOffset(const QString& addressOffset);

    QString getSize() const;
    void setSize(const QString& size);

    QSharedPointer<QList<QSharedPointer<AlternateRegister> > > getAlternateRegisters() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setAlternateRegisters(QSharedPointer<QList<QSharedPointer<AlternateRegister> > > registers);
private:
    QString dimension_;
    QString addressOffset_;
    QString size_;
    QSharedPointer<QList<QSharedPointer<AlternateRegister> > > alternateRegisters_;
};
