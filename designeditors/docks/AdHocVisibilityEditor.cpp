#include "AdHocVisibilityEditor.h"

AdHocVisibilityEditor::AdHocVisibilityEditor(QWidget* parent) : QWidget(parent)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Ad hoc Visibility"));
    setObjectName(QStringLiteral("Ad-hoc Visibility"));
}

void AdHocVisibilityEditor::setDataSource(AdHocEnabled* /*dataSource*/, QSharedPointer<Design> /*design*/,
    QSharedPointer<IEditProvider> /*editProvider*/, bool /*locked*/)
{
}

void AdHocVisibilityEditor::clear()
{
}

void AdHocVisibilityEditor::onContentChanged()
{
}
