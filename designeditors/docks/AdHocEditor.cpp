#include "AdHocEditor.h"

AdHocEditor::AdHocEditor(QWidget* parent) : QWidget(parent)
{
}

void AdHocEditor::setAdHocPort(AdHocItem* /*port*/, DesignDiagram* /*diagram*/,
    QSharedPointer<IEditProvider> /*editProvider*/)
{
}

void AdHocEditor::clear()
{
}
