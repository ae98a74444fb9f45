#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class AdHocItem;
class QObject;
class Component;
class HWConnectionEndpoint;
class Port;

// Keeps a component and, per port name, whether the port is shown as an ad-hoc endpoint. Carried
// by the design diagram for the top component and by the boxes of instances.
class AdHocEnabled
{
public:
    // Takes the ports' own flags, the given values over them, then the given names the component
    // lacks (a stored visibility may name a port that is gone).
    void setAdHocData(QSharedPointer<Component> component,
        const QMap<QString, bool>& portAdHocVisibilities = QMap<QString, bool>());

    QSharedPointer<QList<QSharedPointer<Port>>> getPorts() const;
    QSharedPointer<Component> getAdHocComponent() const;
    // False for a name never stored.
    bool isPortAdHocVisible(const QString& portName) const;
    QMap<QString, bool> getPortAdHocVisibilities() const;

    // Stores the port as shown and tells onAdHocVisibilityChanged, unless it is shown already.
    void showAdHocPort(const QString& portName);
    // Stores the visibility of the item showing the port (absent counts as hidden) and tells
    // onShowAdHocPort or onHideAdHocPort; the same value again does nothing. The name is given
    // with the item, since the items belong to the editors above this layer.
    void setPortAdHocVisible(const QString& portName, AdHocItem* port, bool visible);

    virtual void onAdHocVisibilityChanged(const QString& portName, bool visible);
    // Connects the source's change signal to the editor's onContentChanged() and its destruction
    // to the editor's clear(). The editor is named by its slots only: it belongs to the docks
    // above the diagrams.
    virtual void attach(QObject* editor) = 0;
    // Disconnects everything from the source to the editor.
    virtual void detach(QObject* editor) = 0;
    // The name the visibility editor shows for the source.
    virtual QString adHocIdentifier() const = 0;
    // The item that shows the port, or null.
    virtual HWConnectionEndpoint* getDiagramAdHocPort(const QString& portName);
    // The item of the port, created when missing, or null.
    virtual HWConnectionEndpoint* createAdhocItem(const QString& portName);
    virtual void onShowAdHocPort(AdHocItem* port);
    virtual void onHideAdHocPort(AdHocItem* port);

protected:
    AdHocEnabled() = default;
    // Not virtual: the carriers are never deleted through this interface.
    ~AdHocEnabled() = default;

private:
    QSharedPointer<Component> component_;
    QMap<QString, bool> portAdHocVisibilities_;
};
