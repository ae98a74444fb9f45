/*
 * Declares a dialog that collects a view name, a configuration VLNV and the choice of design; the
 * getters read the widgets directly, so they are to be called after the dialog is accepted and
 * before it is destroyed.
 */
#pragma once

#include "BasicLineContentMatcher.h"

#include <docmodel/common/VLNV.h>

#include <QDialog>
#include <QSharedPointer>

class Component;
class LibraryInterface;
class LineEditEx;
class QLabel;
class QPushButton;
class QRadioButton;
class VLNVEditor;

// Adds a design configuration, and a view referring to it, to a component whose design is open:
// kind 0 hardware, 1 software, 2 system.
class CreateConfigurationDialog : public QDialog
{
    Q_OBJECT

public:
    enum DesignSelection
    {
        USE_CURRENT = 0,
        CREATE_EMPTY,
        CREATE_COPY
    };

    CreateConfigurationDialog(LibraryInterface* libraryInterface, QSharedPointer<Component> component, int kind,
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    VLNV getConfigurationVLNV() const;
    // Derived from the configuration VLNV; of use only with CREATE_EMPTY or CREATE_COPY.
    VLNV getDesignVLNV() const;
    QString getViewName() const;
    DesignSelection getDesignSelection() const;

public slots:
    void onOk();
    void onConfNameChanged(const QString& newName);
    void prevalidate();

private:
    QWidget* actionBox();

    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    // Selects the list of suggested names, the existing names to refuse and the message.
    int kind_;
    LineEditEx* viewNameEdit_;
    // Handed to viewNameEdit_ by address, so it has to outlive the constructor.
    BasicLineContentMatcher viewNameMatcher_;
    QRadioButton* useCurrentButton_;
    QLabel* useCurrentLabel_;
    QRadioButton* createNewButton_;
    QLabel* createNewLabel_;
    QRadioButton* copyButton_;
    QLabel* copyLabel_;
    VLNVEditor* vlnvEditor_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
