#include "ComponentInstanceEditor.h"

ComponentInstanceEditor::ComponentInstanceEditor(QWidget* parent) : QWidget(parent)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Component Instance Details"));
    setObjectName(QStringLiteral("Instance Editor"));
}

void ComponentInstanceEditor::setComponentInstance(ComponentItem* /*item*/,
    QSharedPointer<IEditProvider> /*editProvider*/, QSharedPointer<Design> /*design*/,
    QSharedPointer<DesignConfiguration> /*designConfiguration*/, const QString& /*activeViewName*/)
{
}

void ComponentInstanceEditor::setContext(QSharedPointer<Component> /*topComponent*/,
    QSharedPointer<DesignConfiguration> /*designConfiguration*/, QSharedPointer<IEditProvider> /*editProvider*/)
{
}

void ComponentInstanceEditor::setProtection(bool /*locked*/)
{
}

void ComponentInstanceEditor::setTopComponentActiveView(QSharedPointer<View> /*activeView*/)
{
}

void ComponentInstanceEditor::changeDesignConfiguration(QSharedPointer<DesignConfiguration> /*designConfiguration*/)
{
}

void ComponentInstanceEditor::clear()
{
}
