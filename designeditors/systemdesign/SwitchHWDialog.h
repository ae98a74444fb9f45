#pragma once

#include <common/BasicLineContentMatcher.h>
#include <docmodel/common/VLNV.h>

#include <QDialog>
#include <QSharedPointer>

class Component;
class LibraryInterface;
class LibrarySelectorWidget;
class LineEditEx;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class VLNVEditor;

// Asks how a system design is mapped onto another HW component: the name of the system view
// made in it, and whether the design moves there or is copied under a new VLNV into a folder.
// It refuses taken VLNVs for the copy and writes nothing itself.
class SwitchHWDialog : public QDialog
{
    Q_OBJECT

public:
    SwitchHWDialog(QSharedPointer<Component> hwComponent, const QString& proposedName, LibraryInterface* library,
        QWidget* parent);

    QString getSystemViewName() const;
    QString getHWViewRef() const;
    // The VLNV of the copied design; used only with the copy action.
    VLNV getVLNV() const;
    QString getPath() const;
    bool isCopy() const;

    void setViewNameSuggestions(const QStringList& names);
    // Lets the user pick which of the HW component's views the design maps to.
    void showHWViewSelector(const QStringList& viewNames);

public slots:
    void accept() override;

private slots:
    void actionChanged(QAbstractButton* button);
    void updateDirectory();
    void validate();

private:
    void fitHeight();

    LibraryInterface* library_;
    QSharedPointer<Component> hwComponent_;
    BasicLineContentMatcher nameMatcher_;
    QLabel* hwViewLabel_;
    QComboBox* hwViewSelector_;
    LineEditEx* nameEdit_;
    QRadioButton* moveButton_;
    QRadioButton* copyButton_;
    QButtonGroup* actionGroup_;
    VLNVEditor* vlnvEditor_;
    LibrarySelectorWidget* directoryEditor_;
    QPushButton* okButton_;
};
