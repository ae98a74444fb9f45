#pragma once

#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QStringList>

class Component;

// Filters the physical port list by name pattern, direction, a list of ports to show, and by
// whether a bus interface of the component maps the port already.
class PortListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PortListSortProxyModel(QSharedPointer<Component> component, QObject* parent = nullptr);
    ~PortListSortProxyModel() override = default;

    QStringList connectedPorts() const;

public slots:
    virtual void setFilterPortName(const QString& portName);
    virtual void setFilterPorts(const QStringList& ports);
    virtual void setFilterInDirection(bool enabled);
    virtual void setFilterOutDirection(bool filterOutDirection);
    virtual void setFilterHideConnected(bool hide = true);
    virtual void onConnectionsReset();
    virtual void onPortConnected(const QString& portName);
    virtual void onPortDisconnected(const QString& portName);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QSharedPointer<Component> component_;
    bool filterIn_ = false;
    bool filterOut_ = false;
    bool hideConnected_ = true;
    QStringList connectedPorts_;
    QStringList visiblePorts_;
};
