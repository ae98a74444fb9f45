#include "BusIfInterfaceSlave.h"

#include "BridgesEditor.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/SlaveInterface.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BusIfInterfaceSlave::BusIfInterfaceSlave(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
    QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, tr("Slave"), parent),
    slave_(QSharedPointer<SlaveInterface>::create()),
    memoryMapSelector_(new ReferenceSelector(this)),
    bridges_(new BridgesEditor(slave_, component, this))
{
    auto* layout = new QVBoxLayout(this);
    auto* mapRow = new QHBoxLayout();
    mapRow->addWidget(new QLabel(tr("Memory map:"), this));
    mapRow->addWidget(memoryMapSelector_, 1);
    layout->addLayout(mapRow);
    layout->addWidget(bridges_);
    layout->addStretch();

    connect(memoryMapSelector_, &ReferenceSelector::itemSelected, this, &BusIfInterfaceSlave::onMemoryMapChange,
        Qt::UniqueConnection);
    connect(bridges_, &BridgesEditor::contentChanged, this, &BusIfInterfaceSlave::contentChanged,
        Qt::UniqueConnection);
}

bool BusIfInterfaceSlave::isValid() const
{
    return true;
}

void BusIfInterfaceSlave::refresh()
{
    if (busif_->getSlave())
    {
        slave_ = busif_->getSlave();
    }
    memoryMapSelector_->refresh(component_->getMemoryMapNames());
    memoryMapSelector_->selectItem(slave_->getMemoryMapRef());
    bridges_->refresh(slave_);
}

General::InterfaceMode BusIfInterfaceSlave::getInterfaceMode() const
{
    return General::SLAVE;
}

void BusIfInterfaceSlave::saveModeSpecific()
{
    busif_->setSlave(slave_);
}

void BusIfInterfaceSlave::onMemoryMapChange(const QString& newMemoryMapName)
{
    slave_->setMemoryMapRef(newMemoryMapName);
    emit contentChanged();
}
