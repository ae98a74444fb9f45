#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class DesignWidget;
class Document;
class LibraryInterface;
class QWidget;
class SystemView;

// Rewrites the documents behind a system design tab: moves or copies its design onto another HW
// component, and the writes the dock's other actions need. The new documents are written first and
// the old system view is removed last, in one save bracket; every write is checked and the first
// failure stops the operation with a message, leaving the tab as it was. The tab's unsaved edits
// are offered for saving before anything is written.
class SystemDesignSwitch
{
public:
    // How the design goes onto the other component.
    struct Target
    {
        QSharedPointer<Component> hwComponent;
        QString systemViewName;
        QString hwViewRef;
        bool copy = false;
        // Used with the copy only: the VLNV the design's documents are named after, and their folder.
        VLNV copyVLNV;
        QString directory;
    };

    // Boxes go to the parent; the tab and the library are not owned.
    SystemDesignSwitch(LibraryInterface* library, DesignWidget* tab, QWidget* parent);

    // The proposal for a new system view: the first suggestion, then it followed by 2, 3 ... until
    // the component has no system view of that name; empty without suggestions.
    static QString proposeViewName(const QSharedPointer<Component>& hwComponent, const QStringList& suggestions);
    // The views without the first one of the name.
    static QList<QSharedPointer<SystemView>> withoutView(const QList<QSharedPointer<SystemView>>& views,
        const QString& name);

    // Maps the design onto the target's component under a new system view and reopens the tab on
    // it. False when refused or when a write failed; the tab then shows what it showed.
    bool switchTo(const Target& target);

    // The tab's component's system view of the open view's name, or null.
    QSharedPointer<SystemView> openSystemView() const;
    // Warns and answers false when the tab's component has no system view of the open name.
    bool requireSystemView();
    // Asks to save the tab's unsaved edits. False when saving failed.
    bool saveTabFirst();
    // Writes the design and, when the open design has one, its configuration under new VLNVs
    // derived from the given one, and answers the reference a system view should hold.
    bool writeDesignCopy(const VLNV& vlnv, const QString& directory, bool withoutHW, VLNV& reference);
    // Into its own file, or into the folder; a failure is reported.
    bool write(const QSharedPointer<Document>& document, const QString& directory = QString());
    // Takes the open system view out of the tab's component and writes the component.
    bool removeOpenSystemView();
    // The tab opens the component's view, unlocked.
    void reopen(const VLNV& componentVLNV, const QString& viewName);

private:
    bool addView(const QSharedPointer<Component>& component, const QSharedPointer<SystemView>& view);

    LibraryInterface* library_;
    DesignWidget* tab_;
    QWidget* parent_;
};
