#include "ConnectionEditor.h"

ConnectionEditor::ConnectionEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Connection Editor"));
    setObjectName(QStringLiteral("Connection Editor"));
}

void ConnectionEditor::setConnection(GraphicsConnection* /*connection*/, DesignDiagram* /*diagram*/)
{
}

void ConnectionEditor::clear()
{
}

void ConnectionEditor::refresh()
{
}
