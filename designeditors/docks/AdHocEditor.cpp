#include "AdHocEditor.h"

AdHocEditor::AdHocEditor(QWidget* parent) : QWidget(parent)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Ad hoc Port Details"));
    setObjectName(QStringLiteral("Ad hoc Port Details"));
}

void AdHocEditor::setAdHocPort(AdHocItem* /*port*/, DesignDiagram* /*diagram*/,
    QSharedPointer<IEditProvider> /*editProvider*/)
{
}

void AdHocEditor::clear()
{
}
