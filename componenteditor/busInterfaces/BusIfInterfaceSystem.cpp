#include "BusIfInterfaceSystem.h"

#include "SystemGroupList.h"

#include <docmodel/component/BusInterface.h>

#include <QComboBox>
#include <QFormLayout>

BusIfInterfaceSystem::BusIfInterfaceSystem(General::InterfaceMode mode, LibraryInterface* libHandler,
    QSharedPointer<BusInterface> busif, QSharedPointer<Component> component, QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, mode == General::SYSTEM ? tr("System") : tr("Mirrored system"),
        parent),
    mode_(mode),
    library_(libHandler),
    groupEditor_(new QComboBox(this))
{
    groupEditor_->setProperty("mandatoryField", true);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("System group:"), groupEditor_);
    connectGroupChange();
}

bool BusIfInterfaceSystem::isValid() const
{
    return !groupEditor_->currentText().isEmpty();
}

void BusIfInterfaceSystem::refresh()
{
    disconnectGroupChange();
    groupEditor_->clear();
    const SystemGroupList::Groups groups = SystemGroupList::read(library_, busif_->getBusType());
    if (!groups.message.isEmpty())
    {
        emit errorMessage(groups.message);
    }
    if (!groups.read)
    {
        return;
    }
    groupEditor_->addItems(groups.names);
    groupEditor_->setCurrentIndex(
        groupEditor_->findText(busif_->getSystem(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    connectGroupChange();
}

General::InterfaceMode BusIfInterfaceSystem::getInterfaceMode() const
{
    return mode_;
}

void BusIfInterfaceSystem::saveModeSpecific()
{
    const QString group = groupEditor_->currentIndex() < 0 ? busif_->getSystem() : groupEditor_->currentText();
    busif_->setSystem(group);
}

void BusIfInterfaceSystem::onGroupChange(const QString& newGroup)
{
    busif_->setSystem(newGroup);
    emit contentChanged();
}

void BusIfInterfaceSystem::connectGroupChange()
{
    connect(groupEditor_, &QComboBox::currentTextChanged, this, &BusIfInterfaceSystem::onGroupChange,
        Qt::UniqueConnection);
}

void BusIfInterfaceSystem::disconnectGroupChange()
{
    disconnect(groupEditor_, &QComboBox::currentTextChanged, this, &BusIfInterfaceSystem::onGroupChange);
}
