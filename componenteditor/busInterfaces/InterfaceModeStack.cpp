#include "InterfaceModeStack.h"

#include "BusIfInterfaceMaster.h"
#include "BusIfInterfaceMirroredMaster.h"
#include "BusIfInterfaceMonitor.h"
#include "BusIfInterfaceMSlave.h"
#include "BusIfInterfaceSlave.h"
#include "BusIfInterfaceSystem.h"

#include <docmodel/component/BusInterface.h>

#include <QGroupBox>

InterfaceModeStack::InterfaceModeStack(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, LibraryInterface* handler,
    QSharedPointer<ExpressionParser> expressionParser, QWidget* parent) :
    QStackedWidget(parent),
    busif_(busif),
    mode_(busif->getInterfaceMode()),
    master_(new BusIfInterfaceMaster(busif, component, parameterFinder, expressionParser, this)),
    mirroredSlave_(new BusIfInterfaceMSlave(busif, component, parameterFinder, expressionParser, this))
{
    pages_ = {master_, new BusIfInterfaceSlave(busif, component, this),
        new BusIfInterfaceSystem(General::SYSTEM, handler, busif, component, this),
        new BusIfInterfaceMirroredMaster(busif, component, this), mirroredSlave_,
        new BusIfInterfaceSystem(General::MIRROREDSYSTEM, handler, busif, component, this),
        new BusIfInterfaceMonitor(busif, component, handler, this)};
    for (BusIfInterfaceModeEditor* modePage : pages_)
    {
        addWidget(modePage);
        connect(modePage, &BusIfInterfaceModeEditor::contentChanged, this, &InterfaceModeStack::contentChanged,
            Qt::UniqueConnection);
    }
    addWidget(new QGroupBox(tr("Interface mode specific options"), this));

    connect(master_, &BusIfInterfaceMaster::increaseReferences, this, &InterfaceModeStack::increaseReferences,
        Qt::UniqueConnection);
    connect(master_, &BusIfInterfaceMaster::decreaseReferences, this, &InterfaceModeStack::decreaseReferences,
        Qt::UniqueConnection);
    connect(mirroredSlave_, &BusIfInterfaceMSlave::increaseReferences, this,
        &InterfaceModeStack::increaseReferences, Qt::UniqueConnection);
    connect(mirroredSlave_, &BusIfInterfaceMSlave::decreaseReferences, this,
        &InterfaceModeStack::decreaseReferences, Qt::UniqueConnection);
}

BusIfInterfaceModeEditor* InterfaceModeStack::page(General::InterfaceMode mode) const
{
    return mode >= 0 && mode < pages_.size() ? pages_.at(mode) : nullptr;
}

void InterfaceModeStack::refresh()
{
    mode_ = busif_->getInterfaceMode();
    if (mode_ > General::MASTER && mode_ < pages_.size())
    {
        setCurrentIndex(mode_);
        pages_.at(mode_)->refresh();
        pages_.at(mode_)->saveModeSpecific();
        return;
    }
    // An undefined interface keeps a master element, as a new one has from the start.
    setCurrentIndex(mode_ == General::MASTER ? int(General::MASTER) : pages_.size());
    master_->refresh();
    master_->saveModeSpecific();
}

void InterfaceModeStack::setMode(General::InterfaceMode mode)
{
    if (mode_ == General::MIRROREDSLAVE)
    {
        mirroredSlave_->removeReferencesFromExpressions();
    }
    else if (mode_ == General::MASTER)
    {
        master_->removeReferencesFromExpressions();
    }
    mode_ = mode;
    busif_->setInterfaceMode(mode);
    refresh();
    emit contentChanged();
}
