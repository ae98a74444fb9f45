#pragma once

#include "NewObjectDialog.h"

#include <QRadioButton>

// The new object dialog of a bus definition generated from ports, with the choice of what names
// the logical signals.
class NewBusDialog : public NewObjectDialog
{
    Q_OBJECT

public:
    enum SignalSelection
    {
        NAME = 0,
        DESCRIPTION
    };

    explicit NewBusDialog(LibraryInterface* libraryInterface, QWidget* parent = nullptr);

    SignalSelection getSignalSelection() const;

private:
    QRadioButton nameButton_;
    QRadioButton descriptionButton_;
};
