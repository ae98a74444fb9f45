#pragma once

#include "BusIfInterfaceModeEditor.h"

class BridgesEditor;
class ReferenceSelector;
class SlaveInterface;

// The slave page: the memory map the interface opens and its transparent bridges.
class BusIfInterfaceSlave : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceSlave(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        QWidget* parent = nullptr);
    ~BusIfInterfaceSlave() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    void saveModeSpecific() override;

private slots:
    void onMemoryMapChange(const QString& newMemoryMapName);

private:
    QSharedPointer<SlaveInterface> slave_;
    ReferenceSelector* memoryMapSelector_;
    BridgesEditor* bridges_;
};
