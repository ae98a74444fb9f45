#pragma once

#include <docmodel/common/VLNV.h>

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class Component;
class ComponentItem;
class MainWindow;
class QWidget;
class RibbonActions;
class TabDocument;

// Which editor opens which document: finds the tab already showing a document or builds the
// editor of its kind on a private copy of the model, wires its requests to the window's slots and
// hands it to the tab area. It also keeps one tab of a document at most unlocked.
class DocumentTabManager
{
    // Its texts translate in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    DocumentTabManager(MainWindow& window, RibbonActions& actions);

    // The style sheet that marks mandatory fields, for the windows that host editors.
    static const QString& mandatoryFieldStyle();
    // Asks to save a modified tab before a command that needs it stored; false to stop.
    static bool saveBeforeCommand(QWidget* parent, TabDocument* tab, const QString& question);

    // A private copy of the library's component; null for an invalid VLNV or another kind.
    QSharedPointer<Component> componentOf(const VLNV& vlnv) const;

    void openComponent(const VLNV& vlnv);
    void onOpenComponentItem(const VLNV& componentVLNV, const QVector<QString>& identifierChain);
    void openDesign(const VLNV& vlnv, const QString& viewName);
    void openSWDesign(const VLNV& vlnv, const QString& viewName);
    void openSystemDesign(const VLNV& vlnv, const QString& viewName);
    void openMemoryDesign(const VLNV& vlnv, const QString& viewName);
    // The memory design of the current tab's component.
    void openMemoryDesign();
    void openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef);
    void openCatalog(const VLNV& vlnv);
    void openComDefinition(const VLNV& vlnv);
    void openApiDefinition(const VLNV& vlnv);
    void openCSource(const QString& filename, QSharedPointer<Component> component);
    // One of the "cSources" files of the instance's component: the only one, or the one the user
    // picks.
    void openCSource(ComponentItem* componentItem);

    // Locks or unlocks the tab, first asking where the change needs it; false when refused or a
    // save failed, with the tab as it was.
    bool changeProtection(TabDocument* tab, bool locked);
    // Unlocks the current tab when it shows the VLNV; the tab it unlocked, or null.
    TabDocument* unlockNewlyCreatedDocument(const VLNV& vlnv);

private:
    using OpenSignal = void (TabDocument::*)(const VLNV&, const QString&);
    using OpenSlot = void (MainWindow::*)(const VLNV&, const QString&);

    bool activateOpenDocument(const VLNV& vlnv, bool componentEditorOnly = false);
    bool hasInvalidReferences(const QList<VLNV>& hierRefs, const VLNV& componentVLNV);
    // The component whose design a view leads to; null when there is none or when the design's
    // tab has been brought forward instead.
    QSharedPointer<Component> componentToOpenDesignOf(const VLNV& vlnv, const QString& viewName, bool systemView);
    void connectDesignTab(TabDocument* tab);
    // Builds a SW or system design tab and adds it; nothing when the design does not load.
    void addSystemDesignTab(bool onlySW, const VLNV& vlnv, const QString& viewName, OpenSignal openSignal,
        OpenSlot openSlot);
    // The model of a VLNV for an editor, or null after the message.
    template <typename Model>
    QSharedPointer<Model> modelToEdit(const VLNV& vlnv, const QString& kindText);
    // Opens a COM or API definition, whose editors take the same arguments.
    template <typename Model, typename Editor>
    void openDefinition(const VLNV& vlnv, const QString& kindText);
    bool unlock(TabDocument* tab);
    // The question asked before a document is first unlocked, with its details.
    void unlockQuestion(const VLNV& vlnv, QString& text, QString& details) const;

    MainWindow& window_;
    RibbonActions& actions_;
    // The documents the user has agreed to unlock in this session: the question promises not to
    // ask again, also once their tabs have been closed and opened anew.
    QList<VLNV> unlockedDocuments_;
};
