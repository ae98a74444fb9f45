/*
 * Combines the table of a component's file sets with the editor of its file dependencies, one
 * above the other in a splitter. Table edits go through a proxy to the model, whose contentChanged
 * is passed on and also refreshes the dependency editor. In return, file sets added by the
 * dependency editor are reported to the model, so both halves show the same sets. Additions and
 * removals leave the page as child signals. Listing the files is put off until the page is first
 * shown.
 */
#include "FileSetsEditor.h"

#include "FileSetsDelegate.h"
#include "FileSetsModel.h"

#include <common/EditableTableView.h>
#include <common/SummaryLabel.h>
#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/dependencies/FileDependencyModel.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QFileInfo>
#include <QSplitter>
#include <QVBoxLayout>

FileSetsEditor::FileSetsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    PluginManager& pluginManager, QSharedPointer<ParameterFinder> parameterFinder) :
    ItemEditor(component, handler),
    splitter_(new QSplitter(Qt::Vertical, this)),
    view_(new EditableTableView(splitter_)),
    model_(new FileSetsModel(component, parameterFinder, this)),
    dependencyEditor_(nullptr)
{
    // Without a handler, or with an empty path from it, the base path stays empty. Otherwise it is
    // the folder of the XML file: /lib/a/a.xml gives /lib/a.
    const QString xmlPath = handler ? handler->getPath(component->getVlnv()) : QString();
    const QString basePath = xmlPath.isEmpty() ? QString() : QFileInfo(xmlPath).path();
    // Created in the body because it needs the base path worked out just above; until then the
    // pointer is null.
    dependencyEditor_ = new FileDependencyEditor(component, basePath, pluginManager, splitter_);

    auto* summaryLabel = new SummaryLabel(tr("File sets summary"), this);
    auto* dependencyPane = new QWidget(splitter_);
    auto* paneLayout = new QVBoxLayout(dependencyPane);
    paneLayout->setContentsMargins(0, 2, 0, 0);
    paneLayout->addWidget(new SummaryLabel(tr("File dependencies"), dependencyPane), 0, Qt::AlignCenter);
    // Adding the editor to this layout moves it from the splitter, its first parent, into the
    // pane. The splitter is thus left with two parts, the table and the pane.
    paneLayout->addWidget(dependencyEditor_);
    splitter_->addWidget(view_);
    splitter_->addWidget(dependencyPane);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summaryLabel, 0, Qt::AlignCenter);
    layout->addWidget(splitter_, 1);

    // The view talks to the proxy, so its row numbers need not equal those of the model. The proxy
    // is a member of the page, which keeps it alive after the constructor returns.
    proxy_.setSourceModel(model_);
    view_->setModel(&proxy_);
    view_->setItemDelegate(new FileSetsDelegate(this));
    view_->setItemsDraggable(false);
    view_->setImportExportEnabled(true);
    const QString folder = handler ? handler->getDirectoryPath(component->getVlnv()) : QString();
    // The proposed export file lies in the component's folder, so /lib/a leads to
    // /lib/a/fileSetList.csv.
    view_->setDefaultImportExportPath(QStringLiteral("%1/fileSetList.csv").arg(folder));

    const auto unique = Qt::UniqueConnection;
    connect(model_, &FileSetsModel::contentChanged, this, &FileSetsEditor::contentChanged, unique);
    connect(model_, &FileSetsModel::fileSetAdded, this, &FileSetsEditor::childAdded, unique);
    connect(model_, &FileSetsModel::fileSetRemoved, this, &FileSetsEditor::childRemoved, unique);
    connect(model_, &FileSetsModel::decreaseReferences, this, &FileSetsEditor::decreaseReferences, unique);
    // A renamed, added or removed file set shows at once in the dependency editor.
    connect(model_, &FileSetsModel::contentChanged, dependencyEditor_, &FileDependencyEditor::refresh, unique);
    connect(dependencyEditor_, &FileDependencyEditor::contentChanged, this, &FileSetsEditor::contentChanged,
        unique);
    connect(dependencyEditor_, &FileDependencyEditor::dependenciesChanged, this,
        &FileSetsEditor::dependenciesChanged, unique);
    connect(dependencyEditor_, &FileDependencyEditor::fileAdded, this, &FileSetsEditor::fileAdded, unique);
    connect(dependencyEditor_, &FileDependencyEditor::filesUpdated, this, &FileSetsEditor::filesUpdated, unique);
    // Closes the circle between the two halves: a file set created while working with dependencies
    // is announced to the table's model.
    connect(dependencyEditor_, &FileDependencyEditor::fileSetAdded, model_, &FileSetsModel::onFileSetAdded,
        unique);
    // The view only asks for rows to be added or removed; the model carries it out and reports the
    // result through its own signals.
    connect(view_, &EditableTableView::addItem, model_, &FileSetsModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &FileSetsModel::onRemoveItem, unique);
}

void FileSetsEditor::refresh()
{
    view_->update();
}

EditableTableView* FileSetsEditor::view() const
{
    return view_;
}

FileSetsModel* FileSetsEditor::model() const
{
    return model_;
}

FileDependencyEditor* FileSetsEditor::dependencyEditor() const
{
    return dependencyEditor_;
}

void FileSetsEditor::refreshDependencyModel()
{
    // Reloads only the dependency model and leaves the table alone, for callers that changed files
    // elsewhere.
    dependencyEditor_->getModel()->refresh();
}

void FileSetsEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/filesets.html"));
    // The flag is cleared before the work starts, so a further show event cannot list the files a
    // second time. Later shows only request the help page.
    if (firstShow_)
    {
        firstShow_ = false;
        // Showing the page records nothing: the analysis waits for the user's "Rescan".
        dependencyEditor_->listFiles();
    }
}
