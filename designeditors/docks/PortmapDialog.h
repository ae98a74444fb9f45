#pragma once

#include <QDialog>
#include <QSharedPointer>

class BusInterface;
class BusInterfacePortMapTab;
class Component;
class LibraryInterface;

// Edits the port maps of a new bus interface in place, and accepts only once every logical port
// that the interface on the other end maps is mapped too.
class PortmapDialog : public QDialog
{
    Q_OBJECT

public:
    PortmapDialog(LibraryInterface* library, QSharedPointer<Component> component,
        QSharedPointer<BusInterface> busInterface, QSharedPointer<BusInterface> otherBusInterface,
        QWidget* parent);

public slots:
    void accept() override;

private:
    QStringList missingLogicalPorts() const;

    QSharedPointer<BusInterface> busInterface_;
    QSharedPointer<BusInterface> otherBusInterface_;
    BusInterfacePortMapTab* portMapTab_;
};
