#include "BusIfInterfaceMonitor.h"

#include "SystemGroupList.h"

#include <common/InterfaceModeSelector.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace
{
bool isSystemMode(General::InterfaceMode mode)
{
    return mode == General::SYSTEM || mode == General::MIRROREDSYSTEM;
}
}

BusIfInterfaceMonitor::BusIfInterfaceMonitor(QSharedPointer<BusInterface> busif,
    QSharedPointer<Component> component, LibraryInterface* libHandler, QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, tr("Monitor"), parent),
    monitor_(QSharedPointer<BusInterface::MonitorInterface>::create()),
    library_(libHandler),
    modeSelector_(new InterfaceModeSelector(this, QSharedPointer<BusInterface>(), false)),
    groupEditor_(new QComboBox(this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Interface mode:"), this), 0, 0);
    layout->addWidget(modeSelector_, 0, 1);
    layout->addWidget(new QLabel(tr("Group:"), this), 1, 0);
    layout->addWidget(groupEditor_, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 10);

    connect(modeSelector_, &InterfaceModeSelector::modeSelected, this,
        &BusIfInterfaceMonitor::onInterfaceModeChange, Qt::UniqueConnection);
    connectGroupChange();
}

bool BusIfInterfaceMonitor::isValid() const
{
    const General::InterfaceMode watched = monitor_->interfaceMode;
    if (watched == General::MONITOR || watched >= General::INTERFACE_MODE_COUNT)
    {
        return false;
    }
    return !isSystemMode(watched) || !monitor_->group.isEmpty();
}

void BusIfInterfaceMonitor::refresh()
{
    if (busif_->getMonitor())
    {
        monitor_ = busif_->getMonitor();
    }
    // The selector lists no monitor: a monitor watching monitor leaves it as it was.
    modeSelector_->setMode(monitor_->interfaceMode);
    refreshGroups();
}

void BusIfInterfaceMonitor::refreshGroups()
{
    disconnectGroupChange();
    groupEditor_->clear();
    if (isSystemMode(monitor_->interfaceMode))
    {
        groupEditor_->setEnabled(true);
        const SystemGroupList::Groups groups = SystemGroupList::read(library_, busif_->getBusType());
        if (groups.read)
        {
            groupEditor_->addItems(groups.names);
            groupEditor_->setCurrentIndex(
                groupEditor_->findText(monitor_->group, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    else
    {
        groupEditor_->setEnabled(false);
    }
    connectGroupChange();
}

General::InterfaceMode BusIfInterfaceMonitor::getInterfaceMode() const
{
    return General::MONITOR;
}

void BusIfInterfaceMonitor::saveModeSpecific()
{
    busif_->setMonitor(monitor_);
}

void BusIfInterfaceMonitor::onInterfaceModeChange(General::InterfaceMode mode)
{
    monitor_->interfaceMode = mode;
    refreshGroups();
    if (!isSystemMode(mode))
    {
        monitor_->group.clear();
        disconnectGroupChange();
        groupEditor_->setCurrentIndex(-1);
        connectGroupChange();
    }
    emit contentChanged();
}

void BusIfInterfaceMonitor::onSystemGroupChange(const QString& groupName)
{
    monitor_->group = groupName;
    emit contentChanged();
}

void BusIfInterfaceMonitor::connectGroupChange()
{
    connect(groupEditor_, &QComboBox::currentTextChanged, this, &BusIfInterfaceMonitor::onSystemGroupChange,
        Qt::UniqueConnection);
}

void BusIfInterfaceMonitor::disconnectGroupChange()
{
    disconnect(groupEditor_, &QComboBox::currentTextChanged, this, &BusIfInterfaceMonitor::onSystemGroupChange);
}
