#pragma once

#include <QWidget>

class DesignDiagram;
class GraphicsConnection;
class LibraryInterface;

// The dock that shows the connection selected in a design. It comes with the design diagram;
// until then its operations change nothing.
class ConnectionEditor : public QWidget
{
    Q_OBJECT

public:
    ConnectionEditor(LibraryInterface* library, QWidget* parent);

public slots:
    void setConnection(GraphicsConnection* connection, DesignDiagram* diagram);
    void clear();
    void refresh();

private:
    LibraryInterface* library_;
};
