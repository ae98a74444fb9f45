#pragma once

#include "BusIfInterfaceModeEditor.h"

// The mirrored master page, which has nothing to edit.
class BusIfInterfaceMirroredMaster : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceMirroredMaster(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        QWidget* parent = nullptr);
    ~BusIfInterfaceMirroredMaster() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    void saveModeSpecific() override;
};
