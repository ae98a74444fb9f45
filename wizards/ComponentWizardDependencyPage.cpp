/*
 * Rebuilds the component's file sets from a scan of its source folders and lets the user edit them
 * above the dependency analysis. The editor scans and announces the file sets it finds, the model
 * adds them to the table, and a change in the model refreshes the editor. While a scan runs the
 * page counts as incomplete, which holds back Next and Finish. Model and editor work on the same
 * component, so the page has nothing to write back when it is left.
 */
#include "ComponentWizardDependencyPage.h"

#include "ComponentWizard.h"
#include "WizardFit.h"

#include <common/EditableTableView.h>
#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/fileSet/FileSetsDelegate.h>
#include <componenteditor/fileSet/FileSetsModel.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <expressions/ComponentParameterFinder.h>

#include <QLabel>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QVBoxLayout>

namespace
{
// A label above the content, which takes the spare height.
QWidget* labelledPart(const QString& label, QWidget* content, QWidget* parent)
{
    auto* part = new QWidget(parent);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, part));
    layout->addWidget(content, 1);
    return part;
}
}

ComponentWizardDependencyPage::ComponentWizardDependencyPage(QSharedPointer<Component> component,
    QSharedPointer<ComponentParameterFinder> parameterFinder, const QString& basePath,
    const PluginManager& pluginManager, QWidget* parent)
    : QWizardPage(parent),
      component_(component),
      splitter_(new QSplitter(Qt::Vertical, this)),
      view_(new EditableTableView(splitter_)),
      proxy_(new QSortFilterProxyModel(this)),
      model_(new FileSetsModel(component, parameterFinder, this)),
      editor_(new FileDependencyEditor(component, basePath, pluginManager, splitter_))
{
    setTitle(tr("File Sets & Dependency Analysis"));
    setSubTitle(tr("Add files to the component by specifying the source directories, check file dependencies "
                   "and create file sets."));
    setFinalPage(true);

    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setItemDelegate(new FileSetsDelegate(view_));
    view_->setItemsDraggable(false);
    view_->setImportExportEnabled(false);

    editor_->setToolBarVisible(false);
    editor_->setInformationVisible(false);
    editor_->setManualDependencyColumnVisible(false);

    const auto unique = Qt::UniqueConnection;
    connect(editor_, &FileDependencyEditor::fileSetAdded, model_, &FileSetsModel::onFileSetAdded, unique);
    connect(model_, &FileSetsModel::contentChanged, editor_, &FileDependencyEditor::refresh, unique);
    // QWizard asks isComplete() again when this signal arrives. Without it the buttons would keep
    // the state they had before the scan began or ended.
    connect(editor_, &FileDependencyEditor::scanStarted, this, &ComponentWizardDependencyPage::completeChanged,
        unique);
    connect(editor_, &FileDependencyEditor::scanCompleted, this, &ComponentWizardDependencyPage::completeChanged,
        unique);
    // The file sets come with the scan: their columns open wide enough for them.
    connect(editor_, &FileDependencyEditor::scanCompleted, view_, &EditableTableView::widenColumnsToContents,
        unique);
    connect(view_, &EditableTableView::addItem, model_, &FileSetsModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &FileSetsModel::onRemoveItem, unique);

    // View and editor were created as children of the splitter. The layout in labelledPart() moves
    // each into its own part, so the splitter ends up with two parts, file sets at index 0 and
    // analysis at index 1.
    splitter_->addWidget(labelledPart(tr("File sets:"), view_, splitter_));
    splitter_->addWidget(labelledPart(tr("Dependency analysis:"), editor_, splitter_));
    splitter_->setStretchFactor(1, 1);
    // The sizes act as weights for the height at hand, one third to two thirds; the stretch factor
    // then gives later growth to the analysis.
    splitter_->setSizes({150, 300});

    auto* layout = new QVBoxLayout(WizardFit::scrollingBody(this));
    layout->addWidget(splitter_);
}

// Hardware goes on to IMPORT (3); other components jump to CONCLUSION (5), past import and views.
int ComponentWizardDependencyPage::nextId() const
{
    if (component_->getImplementation() == CorvenaAttribute::HW)
    {
        return ComponentWizard::IMPORT;
    }
    return ComponentWizard::CONCLUSION;
}

// QWizard calls this on entry with Next, not on return with Back. Coming back from a later page
// keeps the file sets, while going back and forward again discards them, edits included.
void ComponentWizardDependencyPage::initializePage()
{
    // A scan still running from the last entry (Back pressed during it) built its file sets from
    // the folders already and would not build them again once they are cleared: it stops, and a
    // new scan builds them anew.
    editor_->stopScan();
    // The list is cleared behind the model's back, so the reset has to enclose it: views then drop
    // their rows instead of asking for file sets that are gone.
    model_->beginReset();
    component_->getFileSets()->clear();
    model_->endReset();
    editor_->scan();
}

bool ComponentWizardDependencyPage::isComplete() const
{
    return !editor_->isScanning();
}

FileDependencyEditor* ComponentWizardDependencyPage::dependencyEditor() const
{
    // The page's widget tree owns the editor; callers must not delete it or keep the pointer
    // longer than the page.
    return editor_;
}

EditableTableView* ComponentWizardDependencyPage::fileSetView() const
{
    return view_;
}
