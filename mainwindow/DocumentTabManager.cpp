#include "DocumentTabManager.h"

#include "DrawingBoard.h"
#include "MainWindow.h"
#include "RibbonActions.h"

#include <mainwindow/shared/MessageConsole.h>

#include <common/ListSelectDialog.h>
#include <common/TabDocument.h>
#include <common/UserDialogs.h>
#include <componenteditor/ComponentEditor.h>
#include <definitioneditors/ApiDefinitionEditor.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/CSourceWidget.h>
#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/ComDefinitionEditor.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <docmodel/common/General.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>

namespace
{
const QString MANDATORY_STYLE = QStringLiteral("*[mandatoryField=\"true\"] { background-color: LemonChiffon; }");

// Keeps the wait cursor up for one opening and takes it down on every way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QMessageBox::StandardButton askYesNo(QWidget* parent, const QString& text, const QString& details = QString())
{
    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = QApplication::applicationName();
    message.text = text;
    message.detailedText = details;
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.parent = parent;
    return UserDialogs::instance().showMessage(message);
}
}

DocumentTabManager::DocumentTabManager(MainWindow& window, RibbonActions& actions)
    : window_(window),
      actions_(actions)
{
}

const QString& DocumentTabManager::mandatoryFieldStyle()
{
    return MANDATORY_STYLE;
}

bool DocumentTabManager::saveBeforeCommand(QWidget* parent, TabDocument* tab, const QString& question)
{
    return !tab->isModified() || (askYesNo(parent, question) == QMessageBox::Yes && tab->save());
}

bool DocumentTabManager::activateOpenDocument(const VLNV& vlnv, bool componentEditorOnly)
{
    DrawingBoard* board = window_.drawingBoard();
    for (int i = 0; i < board->count(); ++i)
    {
        auto doc = qobject_cast<TabDocument*>(board->widget(i));
        // VLNVs compare without regard to letter case.
        if (doc && doc->getIdentifyingVLNV() == vlnv && (!componentEditorOnly || qobject_cast<ComponentEditor*>(doc)))
        {
            board->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QSharedPointer<Component> DocumentTabManager::componentOf(const VLNV& vlnv) const
{
    if (!vlnv.isValid())
    {
        return QSharedPointer<Component>();
    }
    return window_.library()->getModel(vlnv).dynamicCast<Component>();
}

bool DocumentTabManager::hasInvalidReferences(const QList<VLNV>& hierRefs, const VLNV& componentVLNV)
{
    LibraryHandler* library = window_.library();
    bool invalid = false;
    const QString component = componentVLNV.toString(QStringLiteral(":"));
    for (const VLNV& ref : hierRefs)
    {
        const QString reference = ref.toString(QStringLiteral(":"));
        if (!library->contains(ref))
        {
            emit window_.errorMessage(tr("Component %1 has hierarchical reference to object %2, which is not found "
                "in library. Component is not valid and can not be opened in design view. Edit component with "
                "component editor to remove invalid references.").arg(component, reference));
            invalid = true;
            continue;
        }
        const VLNV::IPXactType type = library->getDocumentType(ref);
        if (type != VLNV::DESIGN && type != VLNV::DESIGNCONFIGURATION)
        {
            emit window_.errorMessage(tr("Component %1 has hierarchical reference to object %2, which is not design "
                "or design configuration. Component is not valid and can not be opened in design view. Edit "
                "component with component editor to remove invalid references.").arg(component, reference));
            invalid = true;
        }
        else if (type == VLNV::DESIGNCONFIGURATION && !library->getDesignVLNV(ref).isValid())
        {
            auto configuration = library->getModelReadOnly(ref).dynamicCast<const DesignConfiguration>();
            const QString design = configuration ? configuration->getDesignRef().toString(QStringLiteral(":"))
                                                 : QString();
            emit window_.errorMessage(tr("Component %1 has hierarchical reference to object %2, which is design "
                "configuration and references to design %3. This design is not found in library so component "
                "can not be opened in design view. Edit component with component editor to remove invalid "
                "references").arg(component, reference, design));
            invalid = true;
        }
    }
    return invalid;
}

template <typename Model>
QSharedPointer<Model> DocumentTabManager::modelToEdit(const VLNV& vlnv, const QString& kindText)
{
    LibraryHandler* library = window_.library();
    if (!library->contains(vlnv))
    {
        emit window_.errorMessage(tr("VLNV %1 was not found in the library").arg(vlnv.toString(QStringLiteral(":"))));
        return QSharedPointer<Model>();
    }
    auto model = library->getModel(vlnv).dynamicCast<Model>();
    if (!model)
    {
        emit window_.errorMessage(tr("Document type did not match %1").arg(kindText));
    }
    return model;
}

// ---- Components and designs ----

void DocumentTabManager::openComponent(const VLNV& vlnv)
{
    // A memory design tab is known by its component's VLNV too; it is no editor of the component.
    if (vlnv.isValid() && activateOpenDocument(vlnv, true))
    {
        return;
    }
    WaitCursor wait;
    auto component = modelToEdit<Component>(vlnv, QStringLiteral("Component"));
    if (!component)
    {
        return;
    }
    auto editor = new ComponentEditor(window_.library(), window_.pluginManager(), component, &window_);
    editor->setStyleSheet(MANDATORY_STYLE);
    QObject::connect(editor, &ComponentEditor::openCSource, &window_,
        qOverload<const QString&, QSharedPointer<Component>>(&MainWindow::openCSource), Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openDesign, &window_,
        qOverload<const VLNV&, const QString&>(&MainWindow::openDesign), Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openBus, &window_,
        qOverload<const VLNV&, const VLNV&>(&MainWindow::openBus), Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openComDefinition, &window_, &MainWindow::openComDefinition,
        Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openSWDesign, &window_,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign), Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openSystemDesign, &window_,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign), Qt::UniqueConnection);
    window_.drawingBoard()->addAndOpenDocument(editor);
}

void DocumentTabManager::onOpenComponentItem(const VLNV& componentVLNV, const QVector<QString>& identifierChain)
{
    openComponent(componentVLNV);
    auto editor = qobject_cast<ComponentEditor*>(window_.currentDocument());
    if (!identifierChain.isEmpty() && editor)
    {
        editor->openItem(identifierChain);
    }
}

QSharedPointer<Component> DocumentTabManager::componentToOpenDesignOf(const VLNV& vlnv, const QString& viewName,
    bool systemView)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return component;
    }
    const VLNV reference = systemView ? component->getHierSystemRef(viewName) : component->getHierRef(viewName);
    const VLNV designVLNV = window_.library()->getDesignVLNV(reference);
    if (designVLNV.isValid() && activateOpenDocument(designVLNV))
    {
        return QSharedPointer<Component>();
    }
    return component;
}

void DocumentTabManager::connectDesignTab(TabDocument* tab)
{
    auto design = qobject_cast<DesignWidget*>(tab);
    QObject::connect(design, &DesignWidget::zoomChanged, &window_, &MainWindow::updateZoomTools, Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::modeChanged, &window_, &MainWindow::onDrawModeChanged,
        Qt::UniqueConnection);
    QObject::connect(design, &QObject::destroyed, &window_, &MainWindow::onClearItemSelection, Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::openComponent, &window_, &MainWindow::openComponent,
        Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::clearItemSelection, window_.library(), &LibraryHandler::onClearSelection,
        Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::clearItemSelection, &window_, &MainWindow::onClearItemSelection,
        Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::componentSelected, &window_, &MainWindow::onComponentSelected,
        Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::interfaceSelected, &window_, &MainWindow::onInterfaceSelected,
        Qt::UniqueConnection);
    QObject::connect(design, &DesignWidget::connectionSelected, &window_, &MainWindow::onConnectionSelected,
        Qt::UniqueConnection);
    QObject::connect(design, &TabDocument::refreshed, &window_, &MainWindow::onDesignDocumentRefreshed,
        Qt::UniqueConnection);
}

void DocumentTabManager::openDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentToOpenDesignOf(vlnv, viewName, false);
    if (!component || hasInvalidReferences(component->getHierRefs(), vlnv))
    {
        return;
    }
    // The first open of a large design lays out and routes every line.
    WaitCursor wait;
    auto design = new HWDesignWidget(window_.library(), &window_);
    // Until the tab area forwards them, problems found while loading go to the console directly.
    MessageConsole* console = window_.messageConsole();
    QMetaObject::Connection errors = QObject::connect(design, &TabDocument::errorMessage, console,
        &MessageConsole::onErrorMessage);
    QMetaObject::Connection notices = QObject::connect(design, &TabDocument::noticeMessage, console,
        &MessageConsole::onNoticeMessage);
    design->setDesign(vlnv, viewName);
    QObject::disconnect(errors);
    QObject::disconnect(notices);
    if (!design->getComponentVLNV().isValid())
    {
        delete design;
        return;
    }
    connectDesignTab(design);
    QObject::connect(design, &TabDocument::openDesign, &window_,
        qOverload<const VLNV&, const QString&>(&MainWindow::openDesign));
    QObject::connect(design, &DesignWidget::openBus, &window_,
        qOverload<const VLNV&, const VLNV&, bool>(&MainWindow::openBus), Qt::UniqueConnection);
    window_.drawingBoard()->addAndOpenDocument(design);
}

void DocumentTabManager::openSWDesign(const VLNV& vlnv, const QString& viewName)
{
    if (componentToOpenDesignOf(vlnv, viewName, false))
    {
        addSystemDesignTab(true, vlnv, viewName, &TabDocument::openSWDesign,
            qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign));
    }
}

void DocumentTabManager::openSystemDesign(const VLNV& vlnv, const QString& viewName)
{
    if (componentToOpenDesignOf(vlnv, viewName, true))
    {
        WaitCursor wait;
        addSystemDesignTab(false, vlnv, viewName, &TabDocument::openSystemDesign,
            qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign));
    }
}

void DocumentTabManager::addSystemDesignTab(bool onlySW, const VLNV& vlnv, const QString& viewName,
    OpenSignal openSignal, OpenSlot openSlot)
{
    auto design = new SystemDesignWidget(onlySW, window_.library(), &window_);
    // Until the tab area forwards them, problems found while loading go to the console directly.
    MessageConsole* console = window_.messageConsole();
    QMetaObject::Connection errors = QObject::connect(design, &TabDocument::errorMessage, console,
        &MessageConsole::onErrorMessage);
    QMetaObject::Connection notices = QObject::connect(design, &TabDocument::noticeMessage, console,
        &MessageConsole::onNoticeMessage);
    if (!design->setDesign(vlnv, viewName))
    {
        delete design;
        return;
    }
    QObject::disconnect(errors);
    QObject::disconnect(notices);
    connectDesignTab(design);
    QObject::connect(design, openSignal, &window_, openSlot);
    QObject::connect(design, &DesignWidget::openCSource, &window_, qOverload<ComponentItem*>(&MainWindow::openCSource),
        Qt::UniqueConnection);
    QObject::connect(design, &TabDocument::modifiedChanged, actions_.saveAction(), &QAction::setEnabled,
        Qt::UniqueConnection);
    window_.drawingBoard()->addAndOpenDocument(design);
}

void DocumentTabManager::openMemoryDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return;
    }
    LibraryHandler* library = window_.library();
    VLNV designVLNV = library->getDesignVLNV(component->getHierRef(viewName));
    if (designVLNV.isValid())
    {
        designVLNV.setName(designVLNV.getName().left(designVLNV.getName().size() - 7) +
            QStringLiteral(".memoryDesign"));
        if (activateOpenDocument(designVLNV))
        {
            return;
        }
    }
    if (hasInvalidReferences(component->getHierRefs(), vlnv))
    {
        return;
    }
    WaitCursor wait;
    auto memory = new MemoryDesignDocument(library, &window_);
    // Until the tab area forwards them, problems and notices found while loading go to the
    // console directly.
    MessageConsole* console = window_.messageConsole();
    QMetaObject::Connection errors = QObject::connect(memory, &TabDocument::errorMessage, console,
        &MessageConsole::onErrorMessage);
    QMetaObject::Connection notices = QObject::connect(memory, &TabDocument::noticeMessage, console,
        &MessageConsole::onNoticeMessage);
    const bool loaded = memory->setDesign(vlnv, viewName);
    QObject::disconnect(errors);
    QObject::disconnect(notices);
    if (!loaded)
    {
        delete memory;
        return;
    }
    QObject::connect(memory, &MemoryDesignDocument::zoomChanged, &window_, &MainWindow::updateZoomTools,
        Qt::UniqueConnection);
    QObject::connect(memory, &QObject::destroyed, &window_, &MainWindow::onClearItemSelection, Qt::UniqueConnection);
    QObject::connect(memory, &MemoryDesignDocument::clearItemSelection, library, &LibraryHandler::onClearSelection,
        Qt::UniqueConnection);
    QObject::connect(memory, &MemoryDesignDocument::clearItemSelection, &window_, &MainWindow::onClearItemSelection,
        Qt::UniqueConnection);
    QObject::connect(memory, &MemoryDesignDocument::openComponentDocument, &window_,
        &MainWindow::onOpenComponentItem, Qt::UniqueConnection);
    window_.drawingBoard()->addAndOpenDocument(memory);
}

void DocumentTabManager::openMemoryDesign()
{
    if (TabDocument* doc = window_.currentDocument())
    {
        window_.library()->onOpenMemoryDesign(doc->getDocumentVLNV());
    }
}

// ---- Definitions and sources ----

void DocumentTabManager::openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef)
{
    if ((absDefVLNV.isValid() && activateOpenDocument(absDefVLNV)) || activateOpenDocument(busDefVLNV) ||
        !busDefVLNV.isValid())
    {
        return;
    }
    DrawingBoard* board = window_.drawingBoard();
    for (int i = 0; i < board->count(); ++i)
    {
        auto doc = qobject_cast<TabDocument*>(board->widget(i));
        if (doc && ((absDefVLNV.isValid() && doc->getDocumentVLNV() == absDefVLNV) ||
                       doc->getDocumentVLNV() == busDefVLNV))
        {
            board->setCurrentIndex(i);
            return;
        }
    }
    LibraryHandler* library = window_.library();
    if (!library->contains(busDefVLNV) || library->getDocumentType(busDefVLNV) != VLNV::BUSDEFINITION)
    {
        emit window_.errorMessage(tr("Bus definition %1 was not found in the library")
                                      .arg(busDefVLNV.toString(QStringLiteral(":"))));
        return;
    }
    auto busDef = library->getModel(busDefVLNV).dynamicCast<BusDefinition>();
    QSharedPointer<AbstractionDefinition> absDef;
    if (absDefVLNV.isValid())
    {
        if (!library->contains(absDefVLNV) || library->getDocumentType(absDefVLNV) != VLNV::ABSTRACTIONDEFINITION)
        {
            emit window_.errorMessage(tr("Abstraction definition %1 was not found in the library")
                                          .arg(absDefVLNV.toString(QStringLiteral(":"))));
            return;
        }
        absDef = library->getModel(absDefVLNV).dynamicCast<AbstractionDefinition>();
    }
    auto editor = new BusDefinitionEditor(&window_, library, busDef, absDef, absDef ? disableBusDef : false);
    board->addAndOpenDocument(editor);
}

void DocumentTabManager::openCatalog(const VLNV& vlnv)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    auto catalog = modelToEdit<Catalog>(vlnv, QStringLiteral("Catalog"));
    if (!catalog)
    {
        return;
    }
    auto editor = new CatalogEditor(window_.library(), catalog, &window_);
    QObject::connect(editor, &CatalogEditor::openCatalog, &window_, &MainWindow::openCatalog, Qt::UniqueConnection);
    QObject::connect(editor, &TabDocument::openBus, &window_,
        qOverload<const VLNV&, const VLNV&>(&MainWindow::openBus), Qt::UniqueConnection);
    QObject::connect(editor, &CatalogEditor::openComponent, &window_, &MainWindow::openComponent,
        Qt::UniqueConnection);
    window_.drawingBoard()->addAndOpenDocument(editor);
}

void DocumentTabManager::openComDefinition(const VLNV& vlnv)
{
    openDefinition<ComDefinition, ComDefinitionEditor>(vlnv, QStringLiteral("COM Definition"));
}

void DocumentTabManager::openApiDefinition(const VLNV& vlnv)
{
    openDefinition<ApiDefinition, ApiDefinitionEditor>(vlnv, QStringLiteral("API Definition"));
}

template <typename Model, typename Editor>
void DocumentTabManager::openDefinition(const VLNV& vlnv, const QString& kindText)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    auto definition = modelToEdit<Model>(vlnv, kindText);
    if (definition)
    {
        window_.drawingBoard()->addAndOpenDocument(new Editor(&window_, window_.library(), definition));
    }
}

void DocumentTabManager::openCSource(ComponentItem* componentItem)
{
    const QSharedPointer<Component> component = componentItem ? componentItem->getComponentModel()
                                                               : QSharedPointer<Component>();
    const QSharedPointer<FileSet> fileSet =
        component ? component->getFileSet(QStringLiteral("cSources")) : QSharedPointer<FileSet>();
    if (!fileSet || fileSet->getFiles()->isEmpty())
    {
        return;
    }

    QString fileName = fileSet->getFiles()->first()->name();
    if (fileSet->getFiles()->size() > 1)
    {
        ListSelectDialog dialog(&window_);
        dialog.setWindowTitle(tr("Open Source"));
        dialog.label.setText(tr("Select C source file to open:"));
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            dialog.list.addItem(file->name());
        }
        if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted || !dialog.list.currentItem())
        {
            return;
        }
        fileName = dialog.list.currentItem()->text();
    }

    if (component->getVlnv().isValid())
    {
        fileName = General::getAbsolutePath(window_.library()->getPath(component->getVlnv()), fileName);
    }
    openCSource(fileName, component);
}

void DocumentTabManager::openCSource(const QString& filename, QSharedPointer<Component> component)
{
    DrawingBoard* board = window_.drawingBoard();
    for (int i = 0; i < board->count(); ++i)
    {
        auto source = qobject_cast<CSourceWidget*>(board->widget(i));
        if (source && source->getFileName() == filename)
        {
            board->setCurrentIndex(i);
            return;
        }
    }
    if (!QFileInfo::exists(filename))
    {
        UserDialogs::critical(&window_, QApplication::applicationName(),
            tr("The source file %1 is not found!").arg(filename), QMessageBox::Ok);
        return;
    }
    auto source = new CSourceWidget(filename, component, window_.library(), &window_, &window_);
    board->addAndOpenDocument(source);
    source->setProtection(false);
}

// ---- Locks ----

bool DocumentTabManager::changeProtection(TabDocument* tab, bool locked)
{
    if (!locked)
    {
        return unlock(tab);
    }
    if (tab->isModified() &&
        (askYesNo(&window_, tr("The document has been modified. The changes need to be saved before the document "
                               "can be locked. Save changes and continue?")) == QMessageBox::No ||
            !tab->save()))
    {
        return false;
    }
    tab->setProtection(true);
    return true;
}

bool DocumentTabManager::unlock(TabDocument* tab)
{
    const VLNV vlnv = tab->getDocumentVLNV();
    DrawingBoard* board = window_.drawingBoard();
    QList<TabDocument*> others;
    TabDocument* editedElsewhere = nullptr;
    for (int i = 0; i < board->count(); ++i)
    {
        auto other = qobject_cast<TabDocument*>(board->widget(i));
        if (other && other != tab && other->getDocumentVLNV() == vlnv)
        {
            others.append(other);
            if (!other->isProtected() && other->isModified())
            {
                editedElsewhere = other;
            }
        }
    }
    if (editedElsewhere &&
        (askYesNo(&window_, tr("The document is being edited in another tab and has unsaved changes. Changes need "
                               "to be saved before this tab can be unlocked. Save changes and switch locks?")) ==
                QMessageBox::No ||
            !editedElsewhere->save()))
    {
        return false;
    }
    for (TabDocument* other : others)
    {
        other->setProtection(true);
    }

    bool unlockedBefore = tab->hasBeenUnlocked() || unlockedDocuments_.contains(vlnv);
    for (TabDocument* other : others)
    {
        unlockedBefore = unlockedBefore || other->hasBeenUnlocked();
    }
    if (!unlockedBefore)
    {
        QString text;
        QString details;
        unlockQuestion(vlnv, text, details);
        if (askYesNo(&window_, text, details) == QMessageBox::No)
        {
            return false;
        }
    }
    for (TabDocument* other : others)
    {
        other->markUnlocked();
    }
    tab->setProtection(false);
    if (!unlockedDocuments_.contains(vlnv))
    {
        unlockedDocuments_.append(vlnv);
    }
    return true;
}

void DocumentTabManager::unlockQuestion(const VLNV& vlnv, QString& text, QString& details) const
{
    text = tr("Are you sure you want to unlock the document?\n");
    LibraryHandler* library = window_.library();
    QList<VLNV> owners;
    if (vlnv.isValid() && library->getDocumentType(vlnv) == VLNV::COMPONENT)
    {
        library->getOwners(owners, vlnv);
    }
    // The usage hierarchy also names the catalogs that list the component; only the designs
    // that instantiate it are touched by its changes.
    QList<VLNV> instantiating;
    for (const VLNV& owner : qAsConst(owners))
    {
        if (library->getDocumentType(owner) == VLNV::DESIGN)
        {
            instantiating.append(owner);
        }
    }
    if (instantiating.isEmpty())
    {
        text += tr("Changes to the document can affect other documents. ");
    }
    else
    {
        text += instantiating.size() == 1
            ? tr("Changes to the document can affect 1 other document. ")
            : tr("Changes to the document can affect %1 other documents. ").arg(instantiating.size());
        // The documents listed are the designs that hold an instance of the component.
        details = instantiating.size() == 1
            ? tr("The component has been instantiated in the following 1 design:\n")
            : tr("The component has been instantiated in the following %1 designs:\n").arg(instantiating.size());
        for (const VLNV& owner : qAsConst(instantiating))
        {
            details += QStringLiteral("* ") + owner.toString(QStringLiteral(":")) + QLatin1Char('\n');
        }
    }
    text += tr("If you choose yes, this will not be asked next time for this document.");
}

TabDocument* DocumentTabManager::unlockNewlyCreatedDocument(const VLNV& vlnv)
{
    TabDocument* doc = window_.currentDocument();
    if (!doc || !(doc->getIdentifyingVLNV() == vlnv))
    {
        return nullptr;
    }
    doc->setProtection(false);
    return doc;
}
