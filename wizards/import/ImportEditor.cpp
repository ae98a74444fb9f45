/*
 * Lets the user pick a source file, imports it into a component and shows the resulting ports for
 * editing. A new selection, the refresh button and the initial setup all lead to onRefresh(),
 * which runs the import, hands the new component to the ports editor, links the chosen file set
 * and then informs the owner. The base component is the input of each run, while importComponent_
 * is replaced by its result. The owner calls initializeFileSelection() to set the file filters and
 * start the first run.
 */
#include "ImportEditor.h"

#include "ImportRunner.h"

#include <common/FileSelector.h>
#include <common/UserDialogs.h>
#include <componenteditor/ports/PortsEditor.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/PortValidator.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

// The component must not be null, but the handler may be: the path of the component's file is then
// empty. The ports editor starts on a copy, so that it does not work on the base component itself.
ImportEditor::ImportEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : QWidget(parent),
      componentXmlPath_(handler ? handler->getPath(component->getVlnv()) : QString()),
      baseComponent_(component),
      importComponent_(QSharedPointer<Component>::create(*component)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      fileSelector_(new FileSelector(component, this)),
      editButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/settings-code_editor.png")),
          tr("Edit file"), this)),
      refreshButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/refresh.png")), tr("Refresh"),
          this)),
      sourceDisplayTabs_(new QTabWidget(this)),
      runner_(new ImportRunner(parameterFinder, sourceDisplayTabs_, this)),
      messageLabel_(new QLabel(this)),
      expressionParser_(new IPXactSystemVerilogParser(parameterFinder)),
      portValidator_(new PortValidator(expressionParser_, component->getViews())),
      portsEditor_(new PortsEditor(importComponent_, handler, parameterFinder, expressionFormatter, portValidator_,
          splitter_))
{
    portsEditor_->setImportExportEnabled(false);
    // Warnings and the word why nothing was imported can be long: they wrap, whole.
    messageLabel_->setWordWrap(true);

    // The runner is set up before initializeFileSelection() asks it for file types and starts a
    // run.
    runner_->setExpressionParser(expressionParser_);
    runner_->loadPlugins(pluginManager);

    // Edits in the ports table are passed on as this editor's own signals, so the owner needs no
    // connection to the table.
    connect(portsEditor_, &PortsEditor::contentChanged, this, &ImportEditor::contentChanged, Qt::UniqueConnection);
    connect(portsEditor_, &PortsEditor::increaseReferences, this, &ImportEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(portsEditor_, &PortsEditor::decreaseReferences, this, &ImportEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(fileSelector_, &FileSelector::fileSelected, this, &ImportEditor::onFileSelected, Qt::UniqueConnection);
    connect(refreshButton_, &QPushButton::clicked, this, &ImportEditor::onRefresh, Qt::UniqueConnection);
    connect(editButton_, &QPushButton::clicked, this, &ImportEditor::onOpenEditor, Qt::UniqueConnection);
    // Each message replaces the one before it in the label.
    connect(runner_, &ImportRunner::noticeMessage, messageLabel_, &QLabel::setText, Qt::UniqueConnection);

    setupLayout();
}

void ImportEditor::initializeFileSelection()
{
    // Cleared first, so that calling this again does not pile up filters.
    fileSelector_->clearFilters();
    for (const QString& suffix : importSuffixes())
    {
        // A file type without stored extensions yields one empty suffix, because splitting an
        // empty string gives a list with one empty entry.
        if (!suffix.isEmpty())
        {
            fileSelector_->addFilter(suffix);
        }
    }
    // Runs even when no file has been selected yet, so both signals of onRefresh() are sent at
    // this point too.
    onRefresh();
}

void ImportEditor::onFileSelected(const QString& filePath, QSharedPointer<FileSet> fileSet)
{
    // Both are kept, because the refresh button imports the same selection again. The file set may
    // be null; onRefresh() checks for that.
    selectedSourceFile_ = filePath;
    selectedFileSet_ = fileSet;
    onRefresh();
}

void ImportEditor::onOpenEditor()
{
    if (selectedSourceFile_.isEmpty())
    {
        return;
    }
    // The selected path is resolved against the component's file before it is opened as a local
    // one.
    UserDialogs::instance().openUrl(
        QUrl::fromLocalFile(General::getAbsolutePath(componentXmlPath_, selectedSourceFile_)));
}

void ImportEditor::onRefresh()
{
    // The run gets the base component and not the last result, so one import does not build on
    // another. The result is a new pointer that each holder of the old one has to be given.
    importComponent_ = runner_->run(selectedSourceFile_, componentXmlPath_, baseComponent_);
    {
        // The table reports the new ports as a change of its own; the owner hears of them below,
        // after the new component.
        const QSignalBlocker blocker(portsEditor_);
        // The blocker ends with this scope, so later edits in the table are passed on again.
        portsEditor_->setComponent(importComponent_);
    }

    // Done before the signals below, so that the owner receives a component whose instantiations
    // already refer to the file set.
    if (selectedFileSet_)
    {
        const QString fileSetName = selectedFileSet_->name();
        for (const auto& instantiation : *importComponent_->getComponentInstantiations())
        {
            QSharedPointer<QStringList> references = instantiation->getFileSetReferences();
            // An instantiation may already refer to the file set; the test keeps the name from
            // being listed twice.
            if (!references->contains(fileSetName, Qt::CaseSensitive))
            {
                references->append(fileSetName);
            }
        }
    }

    emit componentChanged(importComponent_);
    emit contentChanged();
}

QStringList ImportEditor::importSuffixes() const
{
    QStringList suffixes;
    QSettings settings;
    settings.beginGroup(QStringLiteral("FileTypes"));
    for (const QString& type : runner_->getImportFileTypes())
    {
        // The extensions of a type are stored as one text separated by semicolons. Two types with
        // "v;vh" and "vh;sv" give v, vh and sv.
        const QString extensions = settings.value(type + QStringLiteral("/Extensions")).toString();
        for (const QString& suffix : extensions.split(QLatin1Char(';')))
        {
            // Letter case counts, so "v" and "V" are both kept.
            if (!suffixes.contains(suffix, Qt::CaseSensitive))
            {
                suffixes.append(suffix);
            }
        }
    }
    return suffixes;
}

void ImportEditor::setupLayout()
{
    auto* sourceWidget = new QWidget(splitter_);
    auto* sourceLayout = new QVBoxLayout(sourceWidget);
    sourceLayout->setContentsMargins(0, 0, 0, 0);

    // Created without a parent; addLayout() below hands it over to the source layout.
    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(new QLabel(tr("Top-level file to import:"), sourceWidget));
    fileRow->addWidget(fileSelector_, 1);
    fileRow->addWidget(editButton_);
    fileRow->addWidget(refreshButton_);
    sourceLayout->addLayout(fileRow);

    sourceDisplayTabs_->setMinimumHeight(300);
    sourceLayout->addWidget(sourceDisplayTabs_);

    // Both widgets already have the splitter as parent. Adding them explicitly fixes their order,
    // the source above the ports, and the indices of the stretch factors rely on it.
    splitter_->addWidget(sourceWidget);
    splitter_->addWidget(portsEditor_);
    splitter_->setStretchFactor(0, 60);
    splitter_->setStretchFactor(1, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    // The label stands outside the splitter, so moving the handle cannot hide the messages.
    layout->addWidget(messageLabel_);
}
