#include "ConnectionEditor.h"

ConnectionEditor::ConnectionEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library)
{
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
