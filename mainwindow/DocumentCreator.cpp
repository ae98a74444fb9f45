/*
 * Creates new library documents and runs commands on the current tab, on behalf of the main
 * window. A create method gives the VLNV its document type, builds the documents in memory, writes
 * them, and opens and unlocks the result after the write succeeded. Sets of related documents are
 * written together through NewDocumentFiles, while new components go through the component wizard.
 * Documents refer to each other by VLNV, from the component's view to the configuration and from
 * there to the design. Failures are reported through the window's errorMessage signal and end the
 * command.
 */
#include "DocumentCreator.h"

#include "DeferredDocumentationQuestion.h"
#include "DiagramPictureSource.h"
#include "DocumentTabManager.h"
#include "DocumentTreeBuilder.h"
#include "DrawingBoard.h"
#include "MainWindow.h"
#include "NewDocumentFiles.h"
#include "NewApiDefinitionPage.h"
#include "NewBusDefinitionPage.h"
#include "NewCatalogPage.h"
#include "NewComDefinitionPage.h"
#include "NewComponentPage.h"
#include "NewDesignPage.h"
#include "NewSWComponentPage.h"
#include "NewSWDesignPage.h"
#include "NewSystemPage.h"
#include "SaveHierarchyDialog.h"

#include <mainwindow/shared/MessageConsole.h>

#include <common/FileRestorePoint.h>
#include <common/FolderMaker.h>
#include <common/NewDesignDialog.h>
#include <common/NewObjectDialog.h>
#include <common/PropertyPageDialog.h>
#include <common/SafeFileWriter.h>
#include <common/TabDocument.h>
#include <common/UserDialogs.h>
#include <componenteditor/ComponentEditor.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>
#include <generators/documentation/DocumentGenerator.h>
#include <library/LibraryFileName.h>
#include <library/LibraryHandler.h>
#include <library/SystemDesignGeneration.h>
#include <settings/VersionHelper.h>
#include <wizards/ComponentWizard.h>
#include <wizards/ImportWizard.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

namespace
{
// Returns a copy under the given type and leaves the caller's VLNV as it was. The create methods
// start with it, so the type of the incoming VLNV does not matter.
VLNV withType(const VLNV& vlnv, VLNV::IPXactType type)
{
    VLNV typed(vlnv);
    typed.setType(type);
    return typed;
}

// A design or configuration VLNV derived from a component's: ".comp" removed, the suffix added.
VLNV derivedVLNV(const VLNV& componentVLNV, VLNV::IPXactType type, const QString& suffix)
{
    // With the suffix ".design", "cpu.comp" becomes "cpu.design" and a plain "cpu" gives the same.
    // Vendor, library and version are kept.
    VLNV derived = withType(componentVLNV, type);
    QString name = derived.getName();
    name.remove(QStringLiteral(".comp"), Qt::CaseSensitive);
    derived.setName(name + suffix);
    return derived;
}

// Names the abstraction definition after its bus definition: "spi.busDef" gives "spi.absDef". The
// letter case of ".busDef" is ignored, and a name without it just gets the new ending.
VLNV abstractionDefinitionFor(const VLNV& busDefVLNV)
{
    VLNV absDefVLNV = withType(busDefVLNV, VLNV::ABSTRACTIONDEFINITION);
    QString name = absDefVLNV.getName();
    name.remove(QStringLiteral(".busDef"), Qt::CaseInsensitive);
    absDefVLNV.setName(name + QStringLiteral(".absDef"));
    return absDefVLNV;
}

// One column of a new design as plain data, so that the column sets below can be written as
// tables; newDesign turns each entry into a ColumnDesc.
struct ColumnSpec
{
    const char* name;
    ColumnTypes::ColumnContentType contentType;
    unsigned int width;
};

// Used for a hardware design added to an existing component; createDesign, which makes a new
// component, passes an empty list instead.
const QList<ColumnSpec> HW_COLUMNS{{"IO", ColumnTypes::IO, 119}, {"Buses", ColumnTypes::BUSES, 319},
    {"Components", ColumnTypes::COMPONENTS, 319}, {"IO", ColumnTypes::IO, 119}};
const QList<ColumnSpec> SW_COLUMNS{{"Low-level", ColumnTypes::COMPONENTS, 319},
    {"Middle-level", ColumnTypes::COMPONENTS, 319}, {"High-level", ColumnTypes::COMPONENTS, 319},
    {"Out", ColumnTypes::IO, 119}};
// For software on a component that is not itself a software one; createSWDesign picks between this
// set and SW_COLUMNS.
const QList<ColumnSpec> PREMAPPED_SW_COLUMNS{{"Pre-mapped SW", ColumnTypes::COMPONENTS, 319},
    {"Pre-mapped SW", ColumnTypes::COMPONENTS, 319}};
const QList<ColumnSpec> SYSTEM_COLUMNS{{"SW Components", ColumnTypes::COMPONENTS, 379},
    {"SW Components", ColumnTypes::COMPONENTS, 379}};

// Builds the design in memory and adds the columns in the order of the list, which may be empty.
// Nothing reaches the disk until the caller writes the design.
QSharedPointer<Design> newDesign(const VLNV& vlnv, CorvenaAttribute::Implementation implementation,
    const QList<ColumnSpec>& columns)
{
    auto design = QSharedPointer<Design>::create(withType(vlnv, VLNV::DESIGN));
    design->setDesignImplementation(implementation);
    design->setVersion(getDocumentVersionString());
    for (const ColumnSpec& column : columns)
    {
        design->addColumn(QSharedPointer<ColumnDesc>::create(QString::fromLatin1(column.name), column.contentType,
            0, column.width));
    }
    return design;
}

QSharedPointer<DesignConfiguration> newConfiguration(const VLNV& vlnv, const VLNV& designVLNV,
    CorvenaAttribute::Implementation implementation)
{
    auto configuration = QSharedPointer<DesignConfiguration>::create(withType(vlnv, VLNV::DESIGNCONFIGURATION));
    // The link is a VLNV and not a pointer, so callers must pass the same VLNV they gave the
    // design, or the configuration leads nowhere.
    configuration->setDesignRef(designVLNV);
    configuration->setDesignConfigImplementation(implementation);
    configuration->setVersion(getDocumentVersionString());
    return configuration;
}

// A view of the component that reaches the configuration through a new instantiation named
// after it, "cpu.designcfg_1.0".
void addHierarchicalView(Component& component, const QString& viewName, const VLNV& configurationVLNV)
{
    const QString instantiationName = configurationVLNV.getName() + QLatin1Char('_') + configurationVLNV.getVersion();
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
        withType(configurationVLNV, VLNV::DESIGNCONFIGURATION)));
    component.getDesignConfigurationInstantiations()->append(instantiation);

    auto view = QSharedPointer<View>::create(viewName);
    // The view finds its instantiation by name, so both must use the same string. The chain then
    // runs from the view to the instantiation, the configuration and the design.
    view->setDesignConfigurationInstantiationRef(instantiationName);
    component.getViews()->append(view);
}

// A system view points straight at its configuration, without an instantiation in between, and
// also names the hardware view it belongs to. That name is empty for a component made only to hold
// the system.
void addSystemView(Component& component, const QString& viewName, const VLNV& configurationVLNV,
    const QString& hwViewName)
{
    auto view = QSharedPointer<SystemView>::create(viewName);
    view->setHierarchyRef(withType(configurationVLNV, VLNV::DESIGNCONFIGURATION));
    view->setHWViewRef(hwViewName);
    // The view is appended to a local list, so the list has to be set back for the component to
    // get it.
    QList<QSharedPointer<SystemView>> views = component.getSystemViews();
    views.append(view);
    component.setSystemViews(views);
}

// The first suggestion, numbered from 2 past the views of the component already named so.
QString proposedViewName(const Component& component, const QStringList& suggestions, bool systemView)
{
    // A setting without view names leaves the proposal empty, and the user types a name.
    if (suggestions.isEmpty())
    {
        return QString();
    }
    const QString base = suggestions.first();
    QString candidate = base;
    int number = 2;
    if (systemView)
    {
        // With "sys" and "sys2" already among the system views, "sys" and "sys2" are tried and
        // "sys3" is returned.
        while (component.findSystemView(candidate))
        {
            candidate = base + QString::number(number++);
        }
        return candidate;
    }
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == candidate)
        {
            candidate = base + QString::number(number++);
        }
    }
    return candidate;
}

// The component that holds a system when createSystem is given no existing component to map to. It
// has no views yet; the caller adds the system view.
QSharedPointer<Component> newSystemComponent(const VLNV& vlnv)
{
    auto component = QSharedPointer<Component>::create(withType(vlnv, VLNV::COMPONENT));
    component->setHierarchy(CorvenaAttribute::PRODUCT);
    component->setFirmness(CorvenaAttribute::FIXED);
    component->setImplementation(CorvenaAttribute::SYSTEM);
    component->setVersion(getDocumentVersionString());
    return component;
}
}

// Keeps a reference to the window, which therefore has to outlive this object.
DocumentCreator::DocumentCreator(MainWindow& window)
    : window_(window)
{
}

LibraryHandler* DocumentCreator::library() const
{
    return window_.library();
}

// ---- The New dialog, components and definitions ----

void DocumentCreator::createNew()
{
    PropertyPageDialog dialog(QSize(48, 48), PropertyPageDialog::VIEW_ICONS, PropertyPageDialog::APPLY_CURRENT,
        &window_);
    dialog.setFixedWidth(620);
    dialog.setWindowTitle(tr("New"));
    LibraryHandler* lib = library();

    // The pages are children of the dialog on the stack, so they and their connections end with
    // this call. Their signals go to the main window's slots and not to this object.
    auto* busPage = new NewBusDefinitionPage(lib, &dialog);
    QObject::connect(busPage, &NewBusDefinitionPage::createBus, &window_, &MainWindow::createBus);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-bus.png")), tr("Bus Definition"), busPage);

    auto* catalogPage = new NewCatalogPage(lib, &dialog);
    QObject::connect(catalogPage, &NewCatalogPage::createCatalog, &window_, &MainWindow::createCatalog);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/catalog.png")), tr("Catalog"), catalogPage);

    auto* componentPage = new NewComponentPage(lib, &dialog);
    QObject::connect(componentPage, &NewComponentPage::createComponent, &window_, &MainWindow::createComponent);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/hw-component.png")), tr("HW Component"),
        componentPage);

    auto* designPage = new NewDesignPage(lib, &dialog);
    QObject::connect(designPage, &NewDesignPage::createDesign, &window_, &MainWindow::createDesign);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/hw-design.png")), tr("HW Design"), designPage);

    auto* swComponentPage = new NewSWComponentPage(lib, &dialog);
    QObject::connect(swComponentPage, &NewSWComponentPage::createSWComponent, &window_, &MainWindow::createSWComponent);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/sw-component48x48.png")), tr("SW Component"),
        swComponentPage);

    auto* swDesignPage = new NewSWDesignPage(lib, &dialog);
    // The slot is picked by its parameter types, here the form with a VLNV and a string.
    QObject::connect(swDesignPage, &NewSWDesignPage::createSWDesign, &window_,
        qOverload<const VLNV&, const QString&>(&MainWindow::createSWDesign));
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/sw-design48x48.png")), tr("SW Design"),
        swDesignPage);

    auto* systemPage = new NewSystemPage(lib, &dialog);
    QObject::connect(systemPage, &NewSystemPage::createSystem, &window_, &MainWindow::createSystem);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/system-component.png")), tr("System"), systemPage);

    auto* apiPage = new NewApiDefinitionPage(lib, &dialog);
    QObject::connect(apiPage, &NewApiDefinitionPage::createApiDefinition, &window_, &MainWindow::createApiDefinition);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-api_definition.png")), tr("API Definition"),
        apiPage);

    auto* comPage = new NewComDefinitionPage(lib, &dialog);
    QObject::connect(comPage, &NewComDefinitionPage::createComDefinition, &window_, &MainWindow::createComDefinition);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-com_definition.png")), tr("COM Definition"),
        comPage);

    dialog.finalizePages();
    UserDialogs::instance().runDialog(dialog);
}

// Stamps the document with the current version string and writes it as a single file. It reports
// nothing itself, so callers must send the error message when it returns false.
bool DocumentCreator::writeNewDocument(const QString& directory, QSharedPointer<Document> document)
{
    document->setVersion(getDocumentVersionString());
    return library()->writeModelToFile(directory, document);
}

// Completes a set of collected files. On failure it sends one message for each file problem and
// then a general one, so callers only need to return.
bool DocumentCreator::finishFiles(NewDocumentFiles& files)
{
    if (files.finish())
    {
        return true;
    }
    for (const QString& failure : files.failures())
    {
        emit window_.errorMessage(failure);
    }
    emit window_.errorMessage(tr("Error saving files to disk."));
    return false;
}

void DocumentCreator::createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setHierarchy(prodHier);
    component->setFirmness(firmness);
    component->setImplementation(CorvenaAttribute::HW);
    // A SOC or an IP starts with a view called "rtl"; other levels of the hierarchy, such as
    // PRODUCT, start with "flat".
    const bool rtl = prodHier == CorvenaAttribute::SOC || prodHier == CorvenaAttribute::IP;
    component->getViews()->append(QSharedPointer<View>::create(rtl ? QStringLiteral("rtl") : QStringLiteral("flat")));

    // The version is not set here because createWithWizard does it before the first write.
    createWithWizard(component, directory, tr("Error saving file to disk."));
}

void DocumentCreator::createSWComponent(const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    auto component = QSharedPointer<Component>::create(componentVLNV);
    // Hierarchy, firmness and views stay as a new Component has them, unlike in createComponent.
    component->setImplementation(CorvenaAttribute::SW);
    createWithWizard(component, directory, tr("Error saving files to disk."));
}

void DocumentCreator::createCatalog(const VLNV& catalogVLNV, const QString& directory)
{
    const VLNV vlnv = withType(catalogVLNV, VLNV::CATALOG);
    // The window's open method is handed over as a member pointer, so that catalogs, COM
    // definitions and API definitions share one sequence of writing, opening and unlocking.
    createPlainDocument(QSharedPointer<Catalog>::create(vlnv), directory, &MainWindow::openCatalog);
}

void DocumentCreator::createComDefinition(const VLNV& vlnv, const QString& directory)
{
    const VLNV comVLNV = withType(vlnv, VLNV::COMDEFINITION);
    createPlainDocument(QSharedPointer<ComDefinition>::create(comVLNV), directory, &MainWindow::openComDefinition);
}

void DocumentCreator::createApiDefinition(const VLNV& vlnv, const QString& directory)
{
    const VLNV apiVLNV = withType(vlnv, VLNV::APIDEFINITION);
    createPlainDocument(QSharedPointer<ApiDefinition>::create(apiVLNV), directory, &MainWindow::openApiDefinition);
}

void DocumentCreator::createPlainDocument(QSharedPointer<Document> document, const QString& directory,
    void (MainWindow::*open)(const VLNV&))
{
    const VLNV vlnv = document->getVlnv();
    // The open method gets nothing but the VLNV, so the library must hold the document first.
    // After a failed write nothing is opened.
    if (!writeNewDocument(directory, document))
    {
        emit window_.errorMessage(tr("Error saving files to disk."));
        return;
    }
    (window_.*open)(vlnv);
    window_.unlockNewlyCreatedDocument(vlnv);
}

// Settles the VLNV and folder for an abstraction definition and returns them in the last two
// parameters. It returns false when the user cancels, and those parameters are then of no use.
bool DocumentCreator::chooseAbstractionDefinition(const VLNV& busDefVLNV, const QString& directory, VLNV& absDefVLNV,
    QString& absDefDirectory)
{
    absDefVLNV = abstractionDefinitionFor(busDefVLNV);
    absDefDirectory = directory;
    // A free derived name is taken without asking, in the same folder as the caller's. The dialog
    // below appears only when that VLNV is already in the library.
    if (!library()->contains(absDefVLNV))
    {
        return true;
    }

    NewObjectDialog dialog(library(), VLNV::ABSTRACTIONDEFINITION, false, &window_);
    dialog.setWindowTitle(tr("Set VLNV for abstraction definition"));
    VLNV proposal = absDefVLNV;
    // The version is emptied because the full proposal is the VLNV that is already taken; vendor,
    // library and name remain as a starting point.
    proposal.setVersion(QString());
    dialog.setVLNV(proposal);
    dialog.updateDirectory();
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return false;
    }
    absDefVLNV = withType(dialog.getVLNV(), VLNV::ABSTRACTIONDEFINITION);
    absDefDirectory = dialog.getPath();
    return true;
}

void DocumentCreator::createBus(const VLNV& vlnv, const QString& directory)
{
    const VLNV busDefVLNV = withType(vlnv, VLNV::BUSDEFINITION);
    VLNV absDefVLNV;
    QString absDefDirectory;
    // Asked before anything is built or written, so cancelling leaves neither of the two
    // definitions behind.
    if (!chooseAbstractionDefinition(busDefVLNV, directory, absDefVLNV, absDefDirectory))
    {
        return;
    }

    auto busDefinition = QSharedPointer<BusDefinition>::create();
    busDefinition->setVlnv(busDefVLNV);
    busDefinition->setVersion(getDocumentVersionString());
    auto absDefinition = QSharedPointer<AbstractionDefinition>::create();
    absDefinition->setVlnv(absDefVLNV);
    absDefinition->setBusType(busDefVLNV);
    absDefinition->setVersion(getDocumentVersionString());

    // Both definitions form one set, and the bus is opened only when the whole set was finished.
    // Since the abstraction definition names its bus by VLNV, one without the other would be
    // incomplete.
    NewDocumentFiles files(library());
    files.writeNew(directory, busDefinition);
    files.writeNew(absDefDirectory, absDefinition);
    if (!finishFiles(files))
    {
        return;
    }
    // The last argument is what createAbsDef calls disableBusDef; it is false here, where the bus
    // definition is new as well.
    window_.openBus(busDefVLNV, absDefVLNV, false);
    window_.unlockNewlyCreatedDocument(absDefVLNV);
}

// Adds an abstraction definition to a bus definition that is only referred to: it is neither
// loaded, checked nor written here. The caller decides through disableBusDef how the bus
// definition is opened beside it.
void DocumentCreator::createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef)
{
    const VLNV busVLNV = withType(busDefVLNV, VLNV::BUSDEFINITION);
    VLNV absDefVLNV;
    QString absDefDirectory;
    if (!chooseAbstractionDefinition(busVLNV, directory, absDefVLNV, absDefDirectory))
    {
        return;
    }

    auto absDefinition = QSharedPointer<AbstractionDefinition>::create();
    absDefinition->setVlnv(absDefVLNV);
    absDefinition->setBusType(busVLNV);
    if (!writeNewDocument(absDefDirectory, absDefinition))
    {
        emit window_.errorMessage(tr("Error saving files to disk."));
        return;
    }
    window_.openBus(busVLNV, absDefVLNV, disableBusDef);
    window_.unlockNewlyCreatedDocument(absDefVLNV);
}

// ---- Designs and systems ----

bool DocumentCreator::writeNewDesignWithComponent(const QString& directory, QSharedPointer<Document> configuration,
    QSharedPointer<Document> design, QSharedPointer<Document> component)
{
    // The three files share one directory. The component comes last, after the configuration its
    // view refers to and the design behind that.
    NewDocumentFiles files(library());
    files.writeNew(directory, configuration);
    files.writeNew(directory, design);
    files.writeNew(directory, component);
    return finishFiles(files);
}

void DocumentCreator::createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    // For a component "cpu.comp" these are "cpu.design" and "cpu.designcfg", with the component's
    // vendor, library and version.
    const VLNV designVLNV = derivedVLNV(componentVLNV, VLNV::DESIGN, QStringLiteral(".design"));
    const VLNV configurationVLNV = derivedVLNV(componentVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".designcfg"));

    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setHierarchy(prodHier);
    component->setFirmness(firmness);
    component->setImplementation(CorvenaAttribute::HW);
    component->setVersion(getDocumentVersionString());
    // A SOC or an IP gets a view named "structural", and other levels get "hierarchical".
    const bool structural = prodHier == CorvenaAttribute::SOC || prodHier == CorvenaAttribute::IP;
    addHierarchicalView(*component, structural ? QStringLiteral("structural") : QStringLiteral("hierarchical"), configurationVLNV);

    auto design = newDesign(designVLNV, CorvenaAttribute::HW, {});
    auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::HW);

    if (!writeNewDesignWithComponent(directory, configuration, design, component))
    {
        return;
    }
    // The component is new, so its first hierarchical view is the one added above. The design is
    // opened through the component and that view, but unlocked under its own VLNV.
    window_.openDesign(componentVLNV, component->getHierViews().value(0));
    window_.unlockNewlyCreatedDocument(designVLNV);
}

// Makes a software component together with its design and configuration. The overload with a VLNV
// alone adds a software design to a component that exists.
void DocumentCreator::createSWDesign(const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    const VLNV designVLNV = derivedVLNV(componentVLNV, VLNV::DESIGN, QStringLiteral(".swdesign"));
    const VLNV configurationVLNV =
        derivedVLNV(componentVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".swdesigncfg"));
    const QString viewName = QStringLiteral("software");

    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setImplementation(CorvenaAttribute::SW);
    component->setVersion(getDocumentVersionString());
    addHierarchicalView(*component, viewName, configurationVLNV);

    auto design = newDesign(designVLNV, CorvenaAttribute::SW, SW_COLUMNS);
    auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::SW);

    if (!writeNewDesignWithComponent(directory, configuration, design, component))
    {
        return;
    }
    window_.openSWDesign(componentVLNV, viewName);
    window_.unlockNewlyCreatedDocument(designVLNV);
}

// Fetches the component for a command that will add a view to it. A null result has already been
// reported to the user, so callers just return.
QSharedPointer<Component> DocumentCreator::existingComponent(const VLNV& vlnv)
{
    // The library's item may be gone since it was clicked, or be no component at all.
    QSharedPointer<Component> component = library()->getModel(vlnv).dynamicCast<Component>();
    if (!component)
    {
        emit window_.errorMessage(tr("VLNV %1 was not found in the library").arg(vlnv.toString(QStringLiteral(":"))));
        return component;
    }
    // Changes the model in memory; the file gets this version when the caller rewrites the
    // component.
    component->setVersion(getDocumentVersionString());
    return component;
}

// Fills the dialog with proposals and runs it; true means the user accepted, and the caller then
// reads the choices from the dialog. systemView says which kind of view names the proposal must
// avoid.
bool DocumentCreator::runNewDesignDialog(NewDesignDialog& dialog, const Component& component,
    const QString& viewNamesKey, bool systemView)
{
    const VLNV componentVLNV = component.getVlnv();
    // Vendor and library come from the component, while name and version are left for the user.
    dialog.setVLNV(VLNV(VLNV::DESIGN, componentVLNV.getVendor(), componentVLNV.getLibrary(), QString(), QString()));
    dialog.updateDirectory();
    const QStringList suggestions = QSettings().value(viewNamesKey).toStringList();
    dialog.setViewNameSuggestions(suggestions);
    dialog.setViewName(proposedViewName(component, suggestions, systemView));
    return UserDialogs::instance().runDialog(dialog) == QDialog::Accepted;
}

// Shared end of the three methods that add a design to an existing component. The design and
// configuration are new files in the given directory, while the component, which must already hold
// the new view, is rewritten.
void DocumentCreator::writeDesignForExistingComponent(const QString& directory, QSharedPointer<Design> design,
    QSharedPointer<Document> configuration, QSharedPointer<Component> component, const QString& viewName,
    OpenSlot open)
{
    NewDocumentFiles files(library());
    files.writeNew(directory, design);
    files.writeNew(directory, configuration);
    files.rewrite(component);
    if (!finishFiles(files))
    {
        return;
    }
    (window_.*open)(component->getVlnv(), viewName);
    window_.unlockNewlyCreatedDocument(design->getVlnv());
}

void DocumentCreator::createDesignForExistingComponent(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(library(), component, 0, &window_);
    if (!runNewDesignDialog(dialog, *component, QStringLiteral("Policies/HWViewNames"), false))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    // The view is added only after the dialog was accepted, so a cancelled command adds none. It
    // uses the configuration VLNV from the dialog, the same one newConfiguration gets below.
    addHierarchicalView(*component, viewName, dialog.getDesignConfVLNV());
    auto configuration = newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::HW);
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::HW, HW_COLUMNS);
    writeDesignForExistingComponent(dialog.getPath(), design, configuration, component, viewName,
        qOverload<const VLNV&, const QString&>(&MainWindow::openDesign));
}

void DocumentCreator::createSWDesign(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(library(), component, 1, &window_);
    dialog.setWindowTitle(tr("New SW Design"));
    if (!runNewDesignDialog(dialog, *component, QStringLiteral("Policies/SWViewNames"), false))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    addHierarchicalView(*component, viewName, dialog.getDesignConfVLNV());
    auto configuration = newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::SW);
    // A software component gets the four columns from "Low-level" to "Out"; a component of another
    // kind, such as HW, gets the two "Pre-mapped SW" columns.
    const bool softwareComponent = component->getImplementation() == CorvenaAttribute::SW;
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::SW,
        softwareComponent ? SW_COLUMNS : PREMAPPED_SW_COLUMNS);
    writeDesignForExistingComponent(dialog.getPath(), design, configuration, component, viewName,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign));
}

// Creates a system design in one of two ways. With a valid compVLNV the system view is added to
// that existing component; otherwise a new component named sysVLNV holds it. The design and
// configuration take their names from sysVLNV in both cases.
void DocumentCreator::createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV,
    const QString& directory)
{
    const VLNV designVLNV = derivedVLNV(sysVLNV, VLNV::DESIGN, QStringLiteral(".sysdesign"));
    const VLNV configurationVLNV = derivedVLNV(sysVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".sysdesigncfg"));
    const bool mapped = compVLNV.isValid();
    QString systemViewName = QStringLiteral("system");
    NewDocumentFiles files(library());
    QSharedPointer<Component> component = mapped ? existingComponent(compVLNV) : newSystemComponent(sysVLNV);
    if (!component)
    {
        return;
    }
    // Looks for a free name: "system" first, then "system2", "system3" and so on. A new component
    // has no system views, so it gets "system" at once.
    for (int number = 2; component->findSystemView(systemViewName); ++number)
    {
        systemViewName = QStringLiteral("system") + QString::number(number);
    }
    addSystemView(*component, systemViewName, configurationVLNV, mapped ? viewName : QString());

    auto design = newDesign(designVLNV, CorvenaAttribute::SYSTEM, SYSTEM_COLUMNS);
    const VLNV hwReference = component->getHierRef(viewName);
    // Without a valid reference behind the named view there is no hardware design to start from,
    // and the system design keeps just its two columns.
    if (hwReference.isValid())
    {
        generateSystemDesign(library(), hwReference, design);
    }
    auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::SYSTEM);

    files.writeNew(directory, configuration);
    files.writeNew(directory, design);
    // An existing component is rewritten, whereas a new one is created in the directory next to
    // its design and configuration.
    if (mapped)
    {
        files.rewrite(component);
    }
    else
    {
        files.writeNew(directory, component);
    }
    if (!finishFiles(files))
    {
        return;
    }
    window_.openSystemDesign(component->getVlnv(), systemViewName);
    window_.unlockNewlyCreatedDocument(designVLNV);
}

void DocumentCreator::createSystemDesign(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(library(), component, 2, &window_);
    dialog.setWindowTitle(tr("New System Design"));
    // The last argument makes the proposed name avoid the component's system views instead of its
    // ordinary views.
    if (!runNewDesignDialog(dialog, *component, QStringLiteral("Policies/SysViewNames"), true))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    // The system view is tied to the component's first hierarchical view; value(0) gives an empty
    // name when there is none.
    addSystemView(*component, viewName, dialog.getDesignConfVLNV(), component->getHierViews().value(0));
    auto configuration =
        newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::SYSTEM);
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::SYSTEM, SYSTEM_COLUMNS);
    writeDesignForExistingComponent(dialog.getPath(), design, configuration, component, viewName,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign));
}

// ---- Commands on the current tab ----

void DocumentCreator::saveCurrentDocumentHierarchy()
{
    TabDocument* doc = window_.currentDocument();
    if (!doc)
    {
        return;
    }

    DocumentTreeBuilder builder(library());
    // Deleting the root deletes the whole tree once the dialog has closed.
    QScopedPointer<QObject> root(builder.createFrom(doc->getDocumentVLNV()));
    // The dialog works on the tree through a plain pointer. Being declared after root, it is
    // destroyed first and never outlives the tree.
    SaveHierarchyDialog dialog(root.data(), library(), &window_);
    QObject::connect(&dialog, &SaveHierarchyDialog::errorMessage, &window_, &MainWindow::errorMessage);
    UserDialogs::instance().runDialog(dialog);
}

// Writes the documentation page of the current tab's document and opens it. The steps depend on
// their order: the page is built in memory, written and committed, and only then may the user have
// it recorded in the component.
void DocumentCreator::generateDoc()
{
    TabDocument* doc = window_.currentDocument();
    if (!doc)
    {
        return;
    }

    const VLNV vlnv = doc->getDocumentVLNV();
    // The generator gets the library and a VLNV but not the tab, so a document with unsaved
    // changes is turned away before a file name is asked for.
    if (doc->isModified())
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Information;
        message.title = QApplication::applicationName();
        message.text = tr("Changes have been made to the component. Save the changes before generating "
                          "documentation.");
        message.parent = &window_;
        UserDialogs::instance().showMessage(message);
        return;
    }

    // The page proposed is named after the component, in the component's folder.
    const QString proposal = QFileInfo(library()->getPath(vlnv)).absolutePath() + QLatin1Char('/') +
        vlnv.getName() + QStringLiteral(".html");
    const QString fileName = UserDialogs::instance().saveFileName(&window_, tr("Save the documentation to..."),
        proposal, tr("web pages (*.html)"));
    // An empty name means the user cancelled the file dialog, which is no error.
    if (fileName.isEmpty())
    {
        return;
    }

    // The page replaces an earlier one only when it has been written whole.
    SafeFileWriter file(fileName);
    // Opened before the page is generated, so a target that cannot be written is reported before
    // pictures and text are made.
    if (!file.open())
    {
        emit window_.errorMessage(tr("Could not open file %1 for writing.").arg(fileName) + QLatin1Char(' ')
            + file.reason());
        return;
    }

    DiagramPictureSource pictures(library());
    ExpressionFormatterFactoryImplementation formatterFactory;
    // The generator may ask its question while it writes. This object answers No for the moment
    // and keeps the question for askNow below.
    DeferredDocumentationQuestion question(&window_);
    DocumentGenerator generator(library(), vlnv, &pictures, &formatterFactory, &question, &window_);
    MessageConsole* console = window_.messageConsole();
    // The generator's messages go straight to the console, while this method's own go out through
    // the window's signals.
    QObject::connect(&generator, &DocumentGenerator::errorMessage, console, &MessageConsole::onErrorMessage,
        Qt::UniqueConnection);
    QObject::connect(&generator, &DocumentGenerator::noticeMessage, console, &MessageConsole::onNoticeMessage,
        Qt::UniqueConnection);
    QByteArray content;
    {
        // The inner block ends the stream's life before content is used. QTextStream buffers its
        // output, and without the flush in its destructor the end of the page could be missing
        // from the file.
        QTextStream stream(&content, QIODevice::WriteOnly);
        generator.writeDocumentation(stream, fileName);
    }
    // commit runs only after a complete write; either failure ends the command before the user is
    // asked anything.
    if (!file.write(content) || !file.commit())
    {
        emit window_.errorMessage(tr("Could not write file %1.").arg(fileName) + QLatin1Char(' ') + file.reason());
        return;
    }

    emit window_.noticeMessage(tr("The documentation was written to %1.").arg(QDir::toNativeSeparators(fileName)));
    // recordDocumentation is called only on a Yes. When the generator raised no question, askNow
    // returns false without a dialog.
    const bool recorded = question.askNow() && generator.recordDocumentation();
    const QUrl page = QUrl::fromLocalFile(fileName);
    // The page is shown whether or not it was recorded, and a failure to show it does not stop the
    // refresh below.
    if (!UserDialogs::instance().openUrl(page))
    {
        emit window_.errorMessage(UserDialogs::openUrlFailedMessage(page));
    }
    // Recording the page rewrote the component.
    if (recorded && qobject_cast<ComponentEditor*>(doc))
    {
        window_.drawingBoard()->refreshCurrentDocument();
    }
}

void DocumentCreator::generateVHDL()
{
    TabDocument* doc = window_.currentDocument();
    // qobject_cast returns null for a null pointer as well, so with no open tab both tests fail
    // and nothing happens.
    if (auto design = qobject_cast<HWDesignWidget*>(doc))
    {
        design->onVhdlGenerate();
    }
    else if (auto editor = qobject_cast<ComponentEditor*>(doc))
    {
        // The tab is refreshed only when the editor returns true; the design branch above needs no
        // such answer.
        if (editor->onVhdlGenerate())
        {
            window_.drawingBoard()->refreshCurrentDocument();
        }
    }
}

void DocumentCreator::onRunImportWizard()
{
    TabDocument* doc = window_.currentDocument();
    // Checked from left to right: a missing or protected document ends the command before the user
    // is asked to save. Refusing or failing to save ends it too, so the wizard does not start from
    // outdated data.
    if (!doc || doc->isProtected() ||
        !DocumentTabManager::saveBeforeCommand(&window_, doc,
            tr("The document has been modified. The changes need to be saved before the import wizard can be "
               "run. Save changes and continue?")))
    {
        return;
    }
    // The cast gives null for a document that is not a component, and the command then ends
    // quietly.
    auto stored = library()->getModelReadOnly(doc->getIdentifyingVLNV()).dynamicCast<const Component>();
    if (!stored)
    {
        return;
    }
    // The wizard edits a copy, so cancelling it leaves the library's own model unchanged.
    auto component = QSharedPointer<Component>::create(*stored);
    ImportWizard wizard(component, window_.pluginManager(), library(), &window_);
    // The result is written only after acceptance, and the tab is refreshed only when that write
    // succeeded.
    if (UserDialogs::instance().runDialog(wizard) == QDialog::Accepted && writeWizardResult(wizard.getComponent()))
    {
        doc->refresh();
    }
}

// Returns whether the user finished the wizard, not whether the result was written. A failed write
// is reported by writeWizardResult and still gives true, so createWithWizard does not undo the
// component it stored before the wizard.
bool DocumentCreator::runComponentWizard(QSharedPointer<Component> component, const QString& directory)
{
    QSharedPointer<Component> result = wizardResult(component, directory);
    if (!result)
    {
        return false;
    }
    writeWizardResult(result);
    return true;
}

// Runs the wizard and hands back its component, or null when the user cancels. Writing is left to
// the caller, which lets createOverUsersFile treat a cancel and a failed write alike.
QSharedPointer<Component> DocumentCreator::wizardResult(QSharedPointer<Component> component,
    const QString& directory)
{
    ComponentWizard wizard(component, directory, window_.pluginManager(), library(), &window_);
    wizard.setStyleSheet(DocumentTabManager::mandatoryFieldStyle());
    if (UserDialogs::instance().runDialog(wizard) != QDialog::Accepted)
    {
        return QSharedPointer<Component>();
    }
    return wizard.getComponent();
}

void DocumentCreator::createWithWizard(QSharedPointer<Component> component, const QString& directory,
    const QString& writeFailure)
{
    component->setVersion(getDocumentVersionString());
    const QFileInfo standing(LibraryFileName::pathIn(directory, component->getVlnv()));
    // A file already at the target path takes the other route, because this one writes before the
    // user has finished. A directory of that name does not count as such a file.
    if (standing.exists() && !standing.isDir())
    {
        createOverUsersFile(component, directory, writeFailure);
        return;
    }

    const VLNV vlnv = component->getVlnv();
    // Noted before the write, since afterwards new folders could not be told from those that stood
    // there earlier.
    const QStringList newFolders = FolderMaker::missing(directory);
    // A link that leads nowhere comes back, without the file a write through it made.
    FileRestorePoint earlier(standing.filePath());
    if (!library()->writeModelToFile(directory, component))
    {
        emit window_.errorMessage(writeFailure);
        return;
    }
    // The component is written first, since the wizard's pages find its files relative to it;
    // a user who cancels the wizard has made nothing, so nothing stays.
    if (!runComponentWizard(component, directory))
    {
        // The undo goes in this order: the library drops the component, the path gets its earlier
        // state back, and then the folders can be removed if they are empty.
        library()->removeObject(vlnv);
        if (!earlier.restore())
        {
            emit window_.errorMessage(earlier.reason());
        }
        for (const QString& folder : newFolders)
        {
            // QDir::rmdir fails on a folder that still has something in it, so anything else
            // placed there in the meantime is kept.
            QDir().rmdir(folder);
        }
        return;
    }
    window_.openComponent(vlnv);
    window_.unlockNewlyCreatedDocument(vlnv);
}

// The user's file stays at its path until the wizard is finished, whenever the program may end:
// the library takes the component at its path at once, where the wizard's pages find its files
// relative to it, but writes it only with what the wizard made of it.
void DocumentCreator::createOverUsersFile(QSharedPointer<Component> component, const QString& directory,
    const QString& writeFailure)
{
    const VLNV vlnv = component->getVlnv();
    // On failure the wizard is not started and the user gets the caller's message.
    if (!library()->reserveNewFile(directory, component))
    {
        emit window_.errorMessage(writeFailure);
        return;
    }
    QSharedPointer<Component> result = wizardResult(component, directory);
    // Cancelling and failing to write end the same way: the library is told to forget the reserved
    // document and no tab is opened. Only the failed write produces a message, from
    // writeWizardResult.
    if (!result || !writeWizardResult(result))
    {
        library()->forgetDocument(vlnv);
        return;
    }
    window_.openComponent(vlnv);
    window_.unlockNewlyCreatedDocument(vlnv);
}

bool DocumentCreator::writeWizardResult(QSharedPointer<Component> component)
{
    // No directory is passed, so the library must know the component's path already. The callers
    // see to that by writing, reserving or loading the component before the wizard runs.
    if (library()->writeModelToFile(component))
    {
        return true;
    }
    emit window_.errorMessage(tr("Error saving file to disk."));
    return false;
}
