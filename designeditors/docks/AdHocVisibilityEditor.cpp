#include "AdHocVisibilityEditor.h"

AdHocVisibilityEditor::AdHocVisibilityEditor(QWidget* parent) : QWidget(parent)
{
}

void AdHocVisibilityEditor::setDataSource(AdHocEnabled* /*dataSource*/, QSharedPointer<Design> /*design*/,
    QSharedPointer<IEditProvider> /*editProvider*/, bool /*locked*/)
{
}

void AdHocVisibilityEditor::clear()
{
}
