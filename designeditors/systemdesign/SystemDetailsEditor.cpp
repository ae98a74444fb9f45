#include "SystemDetailsEditor.h"

SystemDetailsEditor::SystemDetailsEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library)
{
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
