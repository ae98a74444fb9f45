#include "BusIfInterfaceMaster.h"

#include "ModeExpressionField.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MasterInterface.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QGridLayout>
#include <QLabel>

BusIfInterfaceMaster::BusIfInterfaceMaster(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, tr("Master"), parent),
    master_(QSharedPointer<MasterInterface>::create()),
    addressSpaceSelector_(new ReferenceSelector(this)),
    baseAddress_(new ModeExpressionField(parameterFinder, expressionParser, this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Address space:"), this), 0, 0);
    layout->addWidget(addressSpaceSelector_, 0, 1);
    layout->addWidget(new QLabel(ModeExpressionField::labelText(tr("Base address")), this), 1, 0);
    layout->addWidget(baseAddress_->editor(), 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 10);

    connect(addressSpaceSelector_, &ReferenceSelector::itemSelected, this,
        &BusIfInterfaceMaster::onAddressSpaceChange, Qt::UniqueConnection);
    connect(baseAddress_->editor(), &ExpressionEditor::editingFinished, this,
        &BusIfInterfaceMaster::onBaseAddressChange, Qt::UniqueConnection);
    connect(baseAddress_->editor(), &ExpressionEditor::increaseReference, this,
        &BusIfInterfaceMaster::increaseReferences, Qt::UniqueConnection);
    connect(baseAddress_->editor(), &ExpressionEditor::decreaseReference, this,
        &BusIfInterfaceMaster::decreaseReferences, Qt::UniqueConnection);
    connect(baseAddress_, &ModeExpressionField::decreaseReferences, this,
        &BusIfInterfaceMaster::decreaseReferences, Qt::UniqueConnection);
}

bool BusIfInterfaceMaster::isValid() const
{
    const QString reference = master_->getAddressSpaceRef();
    return reference.isEmpty() || component_->getAddressSpaceNames().contains(reference);
}

void BusIfInterfaceMaster::refresh()
{
    if (busif_->getMaster())
    {
        master_ = busif_->getMaster();
    }
    addressSpaceSelector_->refresh(component_->getAddressSpaceNames());
    const bool hasSpace = !master_->getAddressSpaceRef().isEmpty();
    baseAddress_->editor()->setEnabled(hasSpace);
    if (hasSpace)
    {
        baseAddress_->show(master_->getBaseAddress());
    }
    addressSpaceSelector_->selectItem(master_->getAddressSpaceRef());
}

General::InterfaceMode BusIfInterfaceMaster::getInterfaceMode() const
{
    return General::MASTER;
}

void BusIfInterfaceMaster::saveModeSpecific()
{
    busif_->setMaster(master_);
}

void BusIfInterfaceMaster::removeReferencesFromExpressions()
{
    baseAddress_->releaseReferences({master_->getBaseAddress()});
    baseAddress_->show(QString());
    master_->setBaseAddress(QString());
}

void BusIfInterfaceMaster::onAddressSpaceChange(const QString& addrSpaceName)
{
    master_->setAddressSpaceRef(addrSpaceName);
    if (addrSpaceName.isEmpty())
    {
        removeReferencesFromExpressions();
    }
    baseAddress_->editor()->setEnabled(!addrSpaceName.isEmpty());
    emit contentChanged();
}

void BusIfInterfaceMaster::onBaseAddressChange()
{
    master_->setBaseAddress(baseAddress_->commit());
    baseAddress_->updateTooltip();
    emit contentChanged();
}
