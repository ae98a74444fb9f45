#pragma once

#include "RegisterBase.h"

#include <docmodel/common/DocmodelExport.h>

// An ipxact:registerFile: a named, offset group of registers and further register files.
class DOCMODEL_EXPORT RegisterFile : public RegisterBase
{
public:
    RegisterFile(const QString& name = QString(), const QString& addressOffset = QString(),
                 const QString& range = QString());
    RegisterFile(const RegisterFile& other);
    RegisterFile& operator=(const RegisterFile& other);
    virtual ~RegisterFile();

    QSharedPointer<RegisterBase> clone() override;

    QString getDimension() const;
    void setDimension(const QString& dimension);

    QString getAddressOffset() const;
    void setAddressOffset(const QString& addressOffset);

    QString getRange() const;
    void setRange(const QString& range);

    // Registers and register files, interleaved in document order.
    QSharedPointer<QList<QSharedPointer<RegisterBase> > > getRegisterData() const;
    // Holds the given list; the previous list keeps its entries.
    void setRegisterData(QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData);
private:
    QString dimension_;
    QString addressOffset_;
    QString range_;
    QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData_;
};
