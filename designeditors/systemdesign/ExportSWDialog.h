#pragma once

#include <docmodel/common/VLNV.h>

#include <QDialog>

class LibraryInterface;
class LibrarySelectorWidget;
class QPushButton;
class VLNVEditor;

// Asks the VLNV and folder of the system component that exporting the SW of a system design
// creates. It refuses a VLNV the library holds, for the component, its design or its
// configuration, and writes nothing itself.
class ExportSWDialog : public QDialog
{
    Q_OBJECT

public:
    ExportSWDialog(LibraryInterface* library, QWidget* parent);

    // The VLNV of the new system component.
    VLNV getVLNV() const;
    QString getPath() const;

public slots:
    void accept() override;

private slots:
    void updateDirectory();
    void validate();

private:
    LibraryInterface* library_;
    VLNVEditor* vlnvEditor_;
    LibrarySelectorWidget* directoryEditor_;
    QPushButton* okButton_;
};
