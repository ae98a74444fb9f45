#pragma once

#include <QWidget>

class DesignWidget;
class LibraryInterface;

// The dock that maps an open system design onto hardware. It comes with the system design
// editor; until then its operations change nothing.
class SystemDetailsEditor : public QWidget
{
    Q_OBJECT

public:
    SystemDetailsEditor(LibraryInterface* library, QWidget* parent);

    // Attaches the dock to a system design tab.
    void setSystem(DesignWidget* designWidget);
    // Detaches the dock and disables it.
    void clear();

public slots:
    void onRefresh();
    void setLocked(bool locked);

signals:
    void contentChanged();

private:
    LibraryInterface* library_;
};
