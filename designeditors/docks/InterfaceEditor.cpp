#include "InterfaceEditor.h"

InterfaceEditor::InterfaceEditor(QWidget* parent, LibraryInterface* library)
    : QWidget(parent),
      library_(library)
{
}

void InterfaceEditor::setInterface(ConnectionEndpoint* /*endpoint*/, QSharedPointer<Design> /*design*/,
    QSharedPointer<IEditProvider> /*editProvider*/, bool /*locked*/)
{
}

void InterfaceEditor::refresh()
{
}

void InterfaceEditor::clear()
{
}
