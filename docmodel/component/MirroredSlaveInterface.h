#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

// The record of a mirrored slave bus interface: where the slave appears, per remap state.
class DOCMODEL_EXPORT MirroredSlaveInterface
{
public:
    struct DOCMODEL_EXPORT RemapAddress
    {
        explicit RemapAddress(const QString& address = QString());

        QString remapAddress;
        // The name of a remap state of the component; empty for the default state.
        QString state;
        // The further attributes of the remap address element.
        QMap<QString, QString> remapAttributes;
        RetainedElements retained;
    };

    MirroredSlaveInterface();
    MirroredSlaveInterface(const MirroredSlaveInterface& other);
    MirroredSlaveInterface& operator=(const MirroredSlaveInterface& other);
    ~MirroredSlaveInterface();

    QString getRange() const;
    void setRange(const QString& range);

    QSharedPointer<QList<QSharedPointer<RemapAddress> > > getRemapAddresses() const;

    // For interfaces with a single remap address: sets the first address, an empty text removes it.
    void setRemapAddress(const QString& address);

private:
    void copyRemapAddressesFrom(const MirroredSlaveInterface& other);

    QString range_;
    QSharedPointer<QList<QSharedPointer<RemapAddress> > > remapAddresses_;
};
