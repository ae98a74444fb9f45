#pragma once

#include <QSharedPointer>
#include <QWidget>

class Component;
class DesignWidget;
class LibraryInterface;
class QComboBox;
class QPushButton;
class SystemDesignSwitch;
class SystemView;
class VLNV;
class VLNVEditor;

// The dock that shows onto which HW component and which of its views the open system design is
// mapped, and moves or copies the design to other hardware, cuts it loose into a system component
// of its own, or exports its SW. Every document it writes is checked; a failed write stops the
// operation with a message, and the tab is reopened only after all writes succeeded.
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
    void onHWRefChanged();
    void onViewRefChanged(const QString& viewName);
    void applyHW();
    void revert();
    void removeMapping();
    void exportSW();

signals:
    void contentChanged();

private:
    bool isSystemComponent() const;
    // The HW view the stored mapping names; empty without a system view of the open name.
    QString storedHWViewRef() const;
    void updateButtons();
    void connectViewCombo();
    void disconnectViewCombo();
    void fillViews(const QStringList& viewNames, const QString& selected);

    // The documents of the attached tab, rewritten with every write checked.
    SystemDesignSwitch tabDocuments() const;
    void applyToSameComponent();
    void applyToOtherComponent(const VLNV& hwVLNV);

    LibraryInterface* library_;
    VLNVEditor* vlnvEditor_;
    QComboBox* viewSelector_;
    QPushButton* applyButton_;
    QPushButton* revertButton_;
    QPushButton* removeButton_;
    QPushButton* exportButton_;
    DesignWidget* tab_ = nullptr;
    QSharedPointer<Component> component_;
    QSharedPointer<SystemView> systemView_;
};
