#pragma once

#include <docmodel/common/General.h>

#include <QComboBox>
#include <QSharedPointer>

class BusInterface;

// The interface modes of a bus interface; monitor only when asked for.
class InterfaceModeSelector : public QComboBox
{
    Q_OBJECT

public:
    InterfaceModeSelector(QWidget* parent = nullptr,
        QSharedPointer<BusInterface> busInterface = QSharedPointer<BusInterface>(), bool showMonitor = true);

public slots:
    void setMode(General::InterfaceMode mode);
    // User choices arrive here too, so every choice by name emits modeSelected.
    void setMode(const QString& modeName);

signals:
    void modeSelected(General::InterfaceMode mode);

private:
    bool showMonitor_;
};
