#pragma once

#include "MemoryBlockBase.h"
#include "RegisterBase.h"

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/General.h>

#include <QMap>
#include <QStringList>

// A contiguous block of a memory map holding registers and register files.
class DOCMODEL_EXPORT AddressBlock : public MemoryBlockBase
{
public:
    AddressBlock(const QString& name = QString(), const QString& baseAddress = QString());
    AddressBlock(const AddressBlock& other);
    AddressBlock& operator=(const AddressBlock& other);
    virtual ~AddressBlock();

    QSharedPointer<MemoryBlockBase> clone() const override;

    QString getTypeIdentifier() const;
    void setTypeIdentifier(const QString& typeIdentifier);

    QString getRange() const;
    void setRange(const QString& range);

    // The attributes of the ipxact:range element, by name.
    QMap<QString, QString> getRangeAttributes() const;
    void setRangeAttributes(const QMap<QString, QString>& attributes);

    QString getWidth() const;
    void setWidth(const QString& width);

    // The attributes of the ipxact:width element, by name.
    QMap<QString, QString> getWidthAttributes() const;
    void setWidthAttributes(const QMap<QString, QString>& attributes);

    General::Usage getUsage() const;
    void setUsage(General::Usage usage);

    // "true", "false", or empty when not given.
    QString getVolatile() const;
    void setVolatile(bool isVolatile);
    void clearVolatile();

    AccessTypes::Access getAccess() const;
    void setAccess(AccessTypes::Access access);

    QSharedPointer<QList<QSharedPointer<RegisterBase> > > getRegisterData() const;
    void setRegisterData(QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData);

    // The offsets of the entries that are registers, in list order.
    QStringList getAllRegisterOffsets() const;

private:
    void copyRegisterData(const AddressBlock& other);

    QString typeIdentifier_;
    QString range_;
    QMap<QString, QString> rangeAttributes_;
    QString width_;
    QMap<QString, QString> widthAttributes_;
    General::Usage usage_;
    BooleanValue volatile_;
    AccessTypes::Access access_;
    QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData_;
};
