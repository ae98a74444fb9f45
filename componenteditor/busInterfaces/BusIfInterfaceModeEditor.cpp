#include "BusIfInterfaceModeEditor.h"

BusIfInterfaceModeEditor::BusIfInterfaceModeEditor(QSharedPointer<BusInterface> busif,
    QSharedPointer<Component> component, const QString& title, QWidget* parent) :
    QGroupBox(title, parent),
    busif_(busif),
    component_(component)
{
}
