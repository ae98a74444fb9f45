#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class Design;
class Document;
class LibraryHandler;
class MainWindow;
class NewDesignDialog;
class NewDocumentFiles;

// Documents made from the window's commands: the New dialog and the documents it and the library
// ask for, written through the library, opened and unlocked; the component and import wizards;
// and the hierarchical save and built-in generators of the current tab.
class DocumentCreator
{
    // Its texts translate in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit DocumentCreator(MainWindow& window);

    void createNew();
    void createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
    void createSWComponent(const VLNV& vlnv, const QString& directory);
    void createCatalog(const VLNV& catalogVLNV, const QString& directory);
    void createBus(const VLNV& vlnv, const QString& directory);
    void createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef);
    void createComDefinition(const VLNV& vlnv, const QString& directory);
    void createApiDefinition(const VLNV& vlnv, const QString& directory);
    void createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
    void createDesignForExistingComponent(const VLNV& vlnv);
    void createSWDesign(const VLNV& vlnv, const QString& directory);
    void createSWDesign(const VLNV& vlnv);
    void createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV, const QString& directory);
    void createSystemDesign(const VLNV& vlnv);

    // Runs the wizard on a created component and writes what it made of it; false when the user
    // cancelled it.
    bool runComponentWizard(QSharedPointer<Component> component, const QString& directory);
    void onRunImportWizard();

    void saveCurrentDocumentHierarchy();
    void generateDoc();
    void generateVHDL();

private:
    using OpenSlot = void (MainWindow::*)(const VLNV&, const QString&);

    LibraryHandler* library() const;

    // Stamps the new document with the program's document version and writes it into the folder.
    bool writeNewDocument(const QString& directory, QSharedPointer<Document> document);
    // Ends the files' batch; false, with the messages, when they were not all written.
    bool finishFiles(NewDocumentFiles& files);
    // Writes a document that needs nothing but its VLNV, then opens it unlocked.
    void createPlainDocument(QSharedPointer<Document> document, const QString& directory,
        void (MainWindow::*open)(const VLNV&));
    // The abstraction definition of a new bus definition: the derived VLNV, or the user's choice
    // when the library holds that one already; false when the user cancelled.
    bool chooseAbstractionDefinition(const VLNV& busDefVLNV, const QString& directory, VLNV& absDefVLNV,
        QString& absDefDirectory);
    // Writes a new component with its design and configuration into the folder, as one batch.
    bool writeNewDesignWithComponent(const QString& directory, QSharedPointer<Document> configuration,
        QSharedPointer<Document> design, QSharedPointer<Document> component);
    // The library's copy of a component to add a design to; null, with a message, when it is gone.
    QSharedPointer<Component> existingComponent(const VLNV& vlnv);
    // Presets the design dialog for a component, proposing a view name from the settings' suggestions,
    // and runs it; true when accepted.
    bool runNewDesignDialog(NewDesignDialog& dialog, const Component& component, const QString& viewNamesKey,
        bool systemView);
    // Writes the design and its configuration into the folder and rewrites the component, as one
    // batch; then opens the design's view through the window's slot, unlocked.
    void writeDesignForExistingComponent(const QString& directory, QSharedPointer<Design> design,
        QSharedPointer<Document> configuration, QSharedPointer<Component> component, const QString& viewName,
        OpenSlot open);
    // Writes a wizard's component to its file; false, with the message, when that fails.
    bool writeWizardResult(QSharedPointer<Component> component);
    // Runs the wizard on a created component; what it made of it, null when the user cancelled.
    QSharedPointer<Component> wizardResult(QSharedPointer<Component> component, const QString& directory);
    // Writes the new component into the folder and runs the wizard on it: finished, the component
    // opens unlocked; cancelled, its file and the folders made for it are removed again.
    void createWithWizard(QSharedPointer<Component> component, const QString& directory,
        const QString& writeFailure);
    // The same where a file of the user's stands in the component's place: the component is
    // written over it only when the wizard is finished.
    void createOverUsersFile(QSharedPointer<Component> component, const QString& directory,
        const QString& writeFailure);

    MainWindow& window_;
};
