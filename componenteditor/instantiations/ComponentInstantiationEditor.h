/*
 * Declares a page that works directly on a shared component instantiation. Its slots each write
 * one part of the page back and then emit contentChanged, while refresh() goes the other way and
 * reloads the widgets from the document.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

class ComponentInstantiation;
class ExpressionFormatter;
class ExpressionParser;
class FileBuildersEditor;
class FileSetRefEditor;
class ModuleParameterEditor;
class NameGroupEditor;
class ParameterFinder;
class QCheckBox;
class QLineEdit;
class QShowEvent;

// The page of one component instantiation: its names, the implementation it names, its file
// set references, default build commands and module parameters.
class ComponentInstantiationEditor : public ItemEditor
{
    Q_OBJECT

public:
    ComponentInstantiationEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ComponentInstantiation> instantiation, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QWidget* parent = nullptr);
    ~ComponentInstantiationEditor() override = default;

    // Reloads every field without reporting a change.
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // Also runs when the strict box is toggled, as language and strictness are stored together.
    void onLanguageChange();
    void onLibraryChange();
    void onPackageChange();
    void onModelNameChange();
    void onArchitectureChange();
    void onConfigurationChange();
    // Replaces the whole list of references, not just the entry that changed.
    void onFileSetRefChange();

private:
    void setupLayout();
    QWidget* createImplementationBox();

    // Shared with the document, so edits take effect in it at once.
    QSharedPointer<ComponentInstantiation> instantiation_;
    // These widgets belong to Qt's parent tree, which deletes them with the page; the destructor
    // therefore has nothing to do.
    NameGroupEditor* nameEditor_;
    QLineEdit* languageEditor_;
    QCheckBox* languageStrict_;
    QLineEdit* libraryEditor_;
    QLineEdit* packageEditor_;
    QLineEdit* modelNameEditor_;
    QLineEdit* architectureEditor_;
    QLineEdit* configurationEditor_;
    FileSetRefEditor* fileSetRefs_;
    FileBuildersEditor* fileBuilders_;
    ModuleParameterEditor* moduleParameters_;
};
