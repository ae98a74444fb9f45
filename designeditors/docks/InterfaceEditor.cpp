#include "InterfaceEditor.h"

InterfaceEditor::InterfaceEditor(QWidget* parent, LibraryInterface* library)
    : QWidget(parent),
      library_(library)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Interface Editor"));
    setObjectName(QStringLiteral("Interface Editor"));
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
