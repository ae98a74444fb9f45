#pragma once

#include "HierInterface.h"

// A reference to an instance's bus interface that is monitored or that monitors, with a path.
class DOCMODEL_EXPORT MonitorInterface : public HierInterface
{
public:
    explicit MonitorInterface(QString componentRef = QString(), QString busRef = QString());
    MonitorInterface(const MonitorInterface& other) = default;
    MonitorInterface& operator=(const MonitorInterface& other) = default;
    ~MonitorInterface() override;

    // By bus and component reference, ignoring letter case.
    bool operator==(const MonitorInterface& other) const;
    bool operator!=(const MonitorInterface& other) const;
    bool operator<(const MonitorInterface& other) const;

    // Both references equal exactly.
    bool references(const QString& instanceName, const QString& busInterfaceName) const;

    QString getComponentReference() const;
    void setComponentReference(const QString& componentRef);
    QString getPath() const;
    void setPath(const QString& path);

private:
    QString componentRef_;
    QString path_;
};
