#pragma once

#include <QSharedPointer>
#include <QWidget>

class ConnectionEndpoint;
class Design;
class IEditProvider;
class LibraryInterface;

// The dock that shows the interface selected in a design. It comes with the design diagram;
// until then its operations change nothing.
class InterfaceEditor : public QWidget
{
    Q_OBJECT

public:
    InterfaceEditor(QWidget* parent, LibraryInterface* library);

    void setInterface(ConnectionEndpoint* endpoint, QSharedPointer<Design> design,
        QSharedPointer<IEditProvider> editProvider, bool locked);

public slots:
    void refresh();
    void clear();

signals:
    void contentChanged();

private:
    LibraryInterface* library_;
};
