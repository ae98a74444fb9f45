#pragma once

#include "BasicLineContentMatcher.h"

#include <docmodel/common/VLNV.h>

#include <QDialog>
#include <QSharedPointer>

class Component;
class LibraryInterface;
class LibrarySelectorWidget;
class LineEditEx;
class QLabel;
class QPushButton;
class VLNVEditor;

// Asks for a new view of a component and the VLNV and folder of the design and design
// configuration it will refer to: kind 0 hardware, 1 software, 2 system.
class NewDesignDialog : public QDialog
{
    Q_OBJECT

public:
    NewDesignDialog(LibraryInterface* libraryInterface, QSharedPointer<Component> component, int kind,
        QWidget* parent = nullptr);

    void setVLNV(const VLNV& vlnv);
    void setViewNameSuggestions(const QStringList& suggestions);
    void setViewName(const QString& viewName);
    QString getViewName() const;
    VLNV getDesignVLNV() const;
    VLNV getDesignConfVLNV() const;
    QString getPath() const;

    // Warns, as a modal box, that the VLNV is taken when the library holds it.
    static bool warnIfTaken(LibraryInterface* libraryInterface, const VLNV& vlnv, QWidget* parent);

public slots:
    void updateDirectory();
    void updateVlnvName();
    void onContentChanged();
    void accept() override;

private:
    VLNV withSuffix(VLNV::IPXactType type, const QString& suffix) const;

    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    QLabel* viewNameLabel_;
    BasicLineContentMatcher viewNameMatcher_;
    LineEditEx* viewNameEdit_;
    VLNVEditor* vlnvEditor_;
    LibrarySelectorWidget* directoryEditor_;
    QPushButton* okButton_;
    QString designExtension_;
    QString configurationExtension_;
};
