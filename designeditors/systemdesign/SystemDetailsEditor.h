#pragma once

#include <QSharedPointer>
#include <QWidget>

class Component;
class Design;
class DesignConfiguration;
class DesignWidget;
class Document;
class LibraryInterface;
class QComboBox;
class QPushButton;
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

    // Asks to save the tab's unsaved edits before it is reopened. False when saving failed.
    bool saveTabFirst();
    // Warns and answers false when the tab's component has no system view of the open name.
    bool requireSystemView();
    // Writes the design and, when the open design has one, its configuration under new VLNVs
    // derived from the given one, and answers the reference a system view should hold.
    bool writeDesignCopy(const VLNV& vlnv, const QString& directory, bool withoutHW, VLNV& reference);
    bool write(const QSharedPointer<Document>& document, const QString& directory = QString());
    void reportWriteFailure(const QSharedPointer<Document>& document);
    void reopen(const VLNV& componentVLNV, const QString& viewName);
    void applyToSameComponent();
    void applyToOtherComponent(const VLNV& hwVLNV);
    QString proposeViewName(const QSharedPointer<Component>& hwComponent, const QStringList& suggestions) const;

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
