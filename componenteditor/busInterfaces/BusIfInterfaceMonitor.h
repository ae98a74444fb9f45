#pragma once

#include "BusIfInterfaceModeEditor.h"

#include <docmodel/component/BusInterface.h>

class InterfaceModeSelector;
class LibraryInterface;
class QComboBox;

// The monitor page: the mode the interface watches and, for system modes, the group.
class BusIfInterfaceMonitor : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceMonitor(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        LibraryInterface* libHandler, QWidget* parent = nullptr);
    ~BusIfInterfaceMonitor() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    void saveModeSpecific() override;

private slots:
    void onInterfaceModeChange(General::InterfaceMode mode);
    void onSystemGroupChange(const QString& groupName);

private:
    void refreshGroups();
    void connectGroupChange();
    void disconnectGroupChange();

    QSharedPointer<BusInterface::MonitorInterface> monitor_;
    LibraryInterface* library_;
    InterfaceModeSelector* modeSelector_;
    QComboBox* groupEditor_;
};
