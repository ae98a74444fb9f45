#pragma once

#include "HierInterface.h"

#include <QSharedPointer>
#include <QStringList>

// A reference to a bus interface of a component instance, with the logical ports that the
// connection leaves out.
class DOCMODEL_EXPORT ActiveInterface : public HierInterface
{
public:
    explicit ActiveInterface(const QString& componentRef = QString(), const QString& busRef = QString());
    // Deep: the copy has its own exclude-port list.
    ActiveInterface(const ActiveInterface& other);
    ActiveInterface& operator=(const ActiveInterface& other);
    ~ActiveInterface() override;

    // By bus and component reference, ignoring letter case.
    bool operator==(const ActiveInterface& other) const;
    bool operator!=(const ActiveInterface& other) const;
    bool operator<(const ActiveInterface& other) const;

    // Both references equal exactly.
    bool references(const QString& instanceName, const QString& busInterfaceName) const;

    QString getComponentReference() const;
    void setComponentReference(const QString& componentRef);

    QSharedPointer<QStringList> getExcludePorts() const;
    void setExcludePorts(QSharedPointer<QStringList> excludePorts);

private:
    QString componentRef_;
    QSharedPointer<QStringList> excludePorts_;
};
