#pragma once

#include "BusIfInterfaceModeEditor.h"

class LibraryInterface;
class QComboBox;

// The page of a system or mirrored system interface: the system group of its bus definition.
class BusIfInterfaceSystem : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceSystem(General::InterfaceMode mode, LibraryInterface* libHandler,
        QSharedPointer<BusInterface> busif, QSharedPointer<Component> component, QWidget* parent = nullptr);
    ~BusIfInterfaceSystem() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    // A group that the list cannot show stays as stored.
    void saveModeSpecific() override;

private slots:
    void onGroupChange(const QString& newGroup);

private:
    void connectGroupChange();
    void disconnectGroupChange();

    General::InterfaceMode mode_;
    LibraryInterface* library_;
    QComboBox* groupEditor_;
};
