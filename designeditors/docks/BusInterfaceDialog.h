#pragma once

#include <docmodel/common/General.h>

#include <QDialog>
#include <QList>

class QRadioButton;

// Asks the interface mode of a bus interface, out of the modes the caller offers.
class BusInterfaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BusInterfaceDialog(QWidget* parent);

    // Offers the mode and selects it, so the mode offered last is the preselected one.
    void addMode(General::InterfaceMode mode);
    // Master when no mode is selected.
    General::InterfaceMode getSelectedMode() const;

private:
    // One per mode, in mode order.
    QList<QRadioButton*> modeButtons_;
};
