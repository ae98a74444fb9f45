#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QMap>
#include <QString>

// The record of a master bus interface: the address space it reaches and where it starts.
class DOCMODEL_EXPORT MasterInterface
{
public:
    MasterInterface();

    QString getAddressSpaceRef() const;
    void setAddressSpaceRef(const QString& addressSpaceRef);

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getBaseAddress() const;
    void setBaseAddress(const QString& baseAddress);

    QMap<QString, QString> getBaseAttributes() const;
    void setBaseAttributes(const QMap<QString, QString>& attributes);

    // The base address attribute "ipxact:prompt", empty when there is none.
    QString getPrompt() const;

private:
    QString addressSpaceRef_;
    QString isPresent_;
    QString baseAddress_;
    QMap<QString, QString> baseAttributes_;
};
