#include "BusIfInterfaceMSlave.h"

#include "ModeExpressionField.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QGridLayout>
#include <QLabel>

BusIfInterfaceMSlave::BusIfInterfaceMSlave(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, tr("Mirrored slave"), parent),
    mirroredSlave_(QSharedPointer<MirroredSlaveInterface>::create()),
    remap_(new ModeExpressionField(parameterFinder, expressionParser, this)),
    range_(new ModeExpressionField(parameterFinder, expressionParser, this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(ModeExpressionField::labelText(tr("Remap address")), this), 0, 0);
    layout->addWidget(remap_->editor(), 0, 1);
    layout->addWidget(new QLabel(ModeExpressionField::labelText(tr("Range")), this), 1, 0);
    layout->addWidget(range_->editor(), 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    connect(remap_->editor(), &ExpressionEditor::editingFinished, this, &BusIfInterfaceMSlave::onRemapChange,
        Qt::UniqueConnection);
    connect(range_->editor(), &ExpressionEditor::editingFinished, this, &BusIfInterfaceMSlave::onRangeChange,
        Qt::UniqueConnection);
    forwardReferences(remap_);
    forwardReferences(range_);
}

void BusIfInterfaceMSlave::forwardReferences(ModeExpressionField* field)
{
    connect(field->editor(), &ExpressionEditor::increaseReference, this, &BusIfInterfaceMSlave::increaseReferences,
        Qt::UniqueConnection);
    connect(field->editor(), &ExpressionEditor::decreaseReference, this, &BusIfInterfaceMSlave::decreaseReferences,
        Qt::UniqueConnection);
    connect(field, &ModeExpressionField::decreaseReferences, this, &BusIfInterfaceMSlave::decreaseReferences,
        Qt::UniqueConnection);
}

bool BusIfInterfaceMSlave::isValid() const
{
    return true;
}

QString BusIfInterfaceMSlave::remapAddress() const
{
    QSharedPointer<QList<QSharedPointer<MirroredSlaveInterface::RemapAddress>>> remaps =
        mirroredSlave_->getRemapAddresses();
    return remaps->isEmpty() ? QString() : remaps->first()->remapAddress;
}

void BusIfInterfaceMSlave::refresh()
{
    if (busif_->getMirroredSlave())
    {
        mirroredSlave_ = busif_->getMirroredSlave();
    }
    range_->show(mirroredSlave_->getRange());
    remap_->show(remapAddress());
    if (mirroredSlave_->getRemapAddresses()->isEmpty())
    {
        remap_->editor()->setToolTip(QString());
    }
}

General::InterfaceMode BusIfInterfaceMSlave::getInterfaceMode() const
{
    return General::MIRROREDSLAVE;
}

void BusIfInterfaceMSlave::saveModeSpecific()
{
    busif_->setMirroredSlave(mirroredSlave_);
}

void BusIfInterfaceMSlave::removeReferencesFromExpressions()
{
    range_->releaseReferences({mirroredSlave_->getRange(), remapAddress()});
    remap_->show(QString());
    QSharedPointer<QList<QSharedPointer<MirroredSlaveInterface::RemapAddress>>> remaps =
        mirroredSlave_->getRemapAddresses();
    if (!remaps->isEmpty())
    {
        remaps->first()->remapAddress.clear();
    }
    range_->show(QString());
    mirroredSlave_->setRange(QString());
}

void BusIfInterfaceMSlave::onRemapChange()
{
    mirroredSlave_->setRemapAddress(remap_->commit());
    remap_->updateTooltip();
    emit contentChanged();
}

void BusIfInterfaceMSlave::onRangeChange()
{
    mirroredSlave_->setRange(range_->commit());
    range_->updateTooltip();
    emit contentChanged();
}
