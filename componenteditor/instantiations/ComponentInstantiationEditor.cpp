/*
 * Edits one component instantiation in place, so there is no separate step that applies the
 * changes. The text fields, the strict box and the file set references are copied between widgets
 * and document by this class, in refresh() one way and in the change slots the other. The name,
 * build command and module parameter editors are handed the instantiation or its lists, and their
 * change signals are simply passed on. The constructor connects everything first, then lays out
 * the page and loads it.
 */
#include "ComponentInstantiationEditor.h"

#include "FileSetRefEditor.h"
#include "ModuleParameterEditor.h"

#include <common/ListManagerModel.h>
#include <common/NameGroupEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <componenteditor/fileSet/FileBuildersEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

// Component and instantiation must not be null, since their lists are read while the members are
// initialised. The sub-editors for builders and module parameters receive those shared lists.
ComponentInstantiationEditor::ComponentInstantiationEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<ComponentInstantiation> instantiation,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent) :
    ItemEditor(component, handler, parent),
    instantiation_(instantiation),
    nameEditor_(new NameGroupEditor(instantiation, this, tr("Component instance name and description"))),
    languageEditor_(new QLineEdit(this)),
    languageStrict_(new QCheckBox(tr("strict"), this)),
    libraryEditor_(new QLineEdit(this)),
    packageEditor_(new QLineEdit(this)),
    modelNameEditor_(new QLineEdit(this)),
    architectureEditor_(new QLineEdit(this)),
    configurationEditor_(new QLineEdit(this)),
    fileSetRefs_(new FileSetRefEditor(component, tr("File set references"), this)),
    fileBuilders_(new FileBuildersEditor(instantiation->getDefaultFileBuilders(), parameterFinder, expressionParser,
        expressionFormatter, this)),
    moduleParameters_(new ModuleParameterEditor(instantiation->getModuleParameters(), component->getChoices(),
        parameterFinder, expressionFormatter, this))
{
    fileSetRefs_->initialize();

    const auto unique = Qt::UniqueConnection;
    // Only the user's edits are handled, so loading the fields reports nothing.
    connect(languageEditor_, &QLineEdit::textEdited, this, &ComponentInstantiationEditor::onLanguageChange, unique);
    connect(libraryEditor_, &QLineEdit::textEdited, this, &ComponentInstantiationEditor::onLibraryChange, unique);
    connect(packageEditor_, &QLineEdit::textEdited, this, &ComponentInstantiationEditor::onPackageChange, unique);
    connect(modelNameEditor_, &QLineEdit::textEdited, this, &ComponentInstantiationEditor::onModelNameChange,
        unique);
    connect(architectureEditor_, &QLineEdit::textEdited, this,
        &ComponentInstantiationEditor::onArchitectureChange, unique);
    connect(configurationEditor_, &QLineEdit::textEdited, this,
        &ComponentInstantiationEditor::onConfigurationChange, unique);
    // Unlike textEdited, toggled is also emitted when code changes the box, which is why refresh()
    // silences the box separately.
    connect(languageStrict_, &QCheckBox::toggled, this, &ComponentInstantiationEditor::onLanguageChange, unique);
    // This change goes through a slot rather than straight to contentChanged, because the
    // references must first be copied from the editor into the instantiation.
    connect(fileSetRefs_, &FileSetRefEditor::contentChanged, this, &ComponentInstantiationEditor::onFileSetRefChange,
        unique);

    // From here on signals are connected to signals: the sub-editors' changes need no copying on
    // this page and are only forwarded.
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ComponentInstantiationEditor::contentChanged,
        unique);
    connect(fileBuilders_, &FileBuildersEditor::contentChanged, this, &ComponentInstantiationEditor::contentChanged,
        unique);
    connect(moduleParameters_, &ModuleParameterEditor::contentChanged, this,
        &ComponentInstantiationEditor::contentChanged, unique);
    // Expressions in the builders and module parameters can gain or lose references to parameters.
    // Passing these signals on lets a listener to this page keep count without knowing the
    // sub-editors.
    connect(fileBuilders_, &FileBuildersEditor::increaseReferences, this,
        &ComponentInstantiationEditor::increaseReferences, unique);
    connect(fileBuilders_, &FileBuildersEditor::decreaseReferences, this,
        &ComponentInstantiationEditor::decreaseReferences, unique);
    connect(moduleParameters_, &ModuleParameterEditor::increaseReferences, this,
        &ComponentInstantiationEditor::increaseReferences, unique);
    connect(moduleParameters_, &ModuleParameterEditor::decreaseReferences, this,
        &ComponentInstantiationEditor::decreaseReferences, unique);
    connect(moduleParameters_, &ModuleParameterEditor::openReferenceTree, this,
        &ComponentInstantiationEditor::openReferenceTree, unique);

    setupLayout();
    refresh();
}

void ComponentInstantiationEditor::refresh()
{
    // Blocking the page's own signals stops what it emits or forwards, but its slots would still
    // run when a child signals. That is why the check box gets a blocker of its own below.
    const bool wasBlocked = blockSignals(true);
    nameEditor_->refresh();
    languageEditor_->setText(instantiation_->getLanguage());
    {
        // The blocker ends with this scope, so the box reports the user's clicks again straight
        // afterwards.
        const QSignalBlocker quietCheckBox(languageStrict_);
        languageStrict_->setChecked(instantiation_->isLanguageStrict());
    }
    libraryEditor_->setText(instantiation_->getLibraryName());
    packageEditor_->setText(instantiation_->getPackageName());
    modelNameEditor_->setText(instantiation_->getModuleName());
    architectureEditor_->setText(instantiation_->getArchitectureName());
    configurationEditor_->setText(instantiation_->getConfigurationName());
    fileSetRefs_->model()->setItems(*instantiation_->getFileSetReferences());
    fileBuilders_->refresh();
    moduleParameters_->refresh();
    // Restores the earlier state instead of simply unblocking, so a caller that had already
    // blocked the page's signals finds them still blocked.
    blockSignals(wasBlocked);
}

void ComponentInstantiationEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/componentInstantiation.html"));
}

// Serves both the language field and the strict box. It writes both values each time, so it need
// not know which of them changed.
void ComponentInstantiationEditor::onLanguageChange()
{
    instantiation_->setLanguage(languageEditor_->text());
    instantiation_->setLanguageStrictness(languageStrict_->isChecked());
    emit contentChanged();
}

void ComponentInstantiationEditor::onLibraryChange()
{
    instantiation_->setLibraryName(libraryEditor_->text());
    emit contentChanged();
}

void ComponentInstantiationEditor::onPackageChange()
{
    instantiation_->setPackageName(packageEditor_->text());
    emit contentChanged();
}

void ComponentInstantiationEditor::onModelNameChange()
{
    instantiation_->setModuleName(modelNameEditor_->text());
    emit contentChanged();
}

void ComponentInstantiationEditor::onArchitectureChange()
{
    instantiation_->setArchitectureName(architectureEditor_->text());
    emit contentChanged();
}

void ComponentInstantiationEditor::onConfigurationChange()
{
    instantiation_->setConfigurationName(configurationEditor_->text());
    emit contentChanged();
}

void ComponentInstantiationEditor::onFileSetRefChange()
{
    // The instantiation's own list is emptied and refilled through the shared pointer, so no
    // setter is called. The editor's order of items becomes the stored order.
    const QSharedPointer<QStringList> references = instantiation_->getFileSetReferences();
    references->clear();
    references->append(fileSetRefs_->items());
    emit contentChanged();
}

QWidget* ComponentInstantiationEditor::createImplementationBox()
{
    auto* box = new QGroupBox(tr("Implementation details"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Language:"), box), 0, 0);
    grid->addWidget(languageEditor_, 0, 1);
    grid->addWidget(languageStrict_, 0, 2);
    const QList<QPair<QString, QLineEdit*>> fields = {{tr("Library:"), libraryEditor_},
        {tr("Package:"), packageEditor_}, {tr("Module name:"), modelNameEditor_},
        {tr("Architecture:"), architectureEditor_}, {tr("Configuration:"), configurationEditor_}};
    // Row 0 holds the language, so field i goes to row i + 1: the library at i = 0 lands on row 1,
    // the configuration at i = 4 on row 5. Each field spans two columns, reaching under the strict
    // box.
    for (int i = 0; i < fields.size(); ++i)
    {
        grid->addWidget(new QLabel(fields.at(i).first, box), i + 1, 0);
        grid->addWidget(fields.at(i).second, i + 1, 1, 1, 2);
    }
    return box;
}

void ComponentInstantiationEditor::setupLayout()
{
    // The editors were created as children of the page; adding them to this grid moves them into
    // the scrolled content.
    QWidget* content = SinglePageFrame::scrolledContent(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    // Lifts the height limit so that the name editor can fill its row beside the implementation
    // box.
    nameEditor_->setMaximumHeight(QWIDGETSIZE_MAX);
    grid->addWidget(nameEditor_, 0, 0);
    grid->addWidget(createImplementationBox(), 0, 1);
    grid->addWidget(fileSetRefs_, 1, 0);
    grid->addWidget(fileBuilders_, 1, 1);
    grid->addWidget(moduleParameters_, 2, 0, 1, 2);
    // The rows share the height 1 : 2 : 5 as far as their minimum heights allow. Of 800 pixels,
    // the names would get 100, the file sets and builders 200 and the module parameters 500.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(2, 5);
}
