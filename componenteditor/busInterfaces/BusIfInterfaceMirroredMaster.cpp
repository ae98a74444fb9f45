#include "BusIfInterfaceMirroredMaster.h"

#include <QLabel>
#include <QVBoxLayout>

BusIfInterfaceMirroredMaster::BusIfInterfaceMirroredMaster(QSharedPointer<BusInterface> busif,
    QSharedPointer<Component> component, QWidget* parent) :
    BusIfInterfaceModeEditor(busif, component, tr("Mirrored Master"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("No mode specific options."), this), 0, Qt::AlignTop);
}

bool BusIfInterfaceMirroredMaster::isValid() const
{
    return true;
}

void BusIfInterfaceMirroredMaster::refresh()
{
}

General::InterfaceMode BusIfInterfaceMirroredMaster::getInterfaceMode() const
{
    return General::MIRROREDMASTER;
}

void BusIfInterfaceMirroredMaster::saveModeSpecific()
{
}
