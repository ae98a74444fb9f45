#include "SystemDetailsEditor.h"

SystemDetailsEditor::SystemDetailsEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("HW Mapping Details"));
    setObjectName(QStringLiteral("HW Mapping Details Editor"));
}

void SystemDetailsEditor::setSystem(DesignWidget* /*designWidget*/)
{
}

void SystemDetailsEditor::clear()
{
}

void SystemDetailsEditor::onRefresh()
{
}

void SystemDetailsEditor::setLocked(bool /*locked*/)
{
}
