#include "MainWindowFixture.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/RibbonGroup.h>

#include <common/NewDesignDialog.h>
#include <common/NewObjectDialog.h>
#include <common/TabDocument.h>
#include <common/VLNVEditor.h>
#include <library/HierarchyModel.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <wizards/ComponentWizard.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using MainWindowFixture::currentTab;
using MainWindowFixture::dialogs;
using MainWindowFixture::vlnvOf;

namespace
{
template <typename T>
QSharedPointer<T> readBack(MainWindow& window, const VLNV& vlnv)
{
    return window.library()->getModel(vlnv).dynamicCast<T>();
}

QStringList viewNames(const Component& component)
{
    QStringList names;
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        names.append(view->name());
    }
    return names;
}

// "name/type/width" of each column, in order.
QStringList columnsOf(const Design& design)
{
    QStringList columns;
    for (const QSharedPointer<ColumnDesc>& column : design.getColumns())
    {
        columns.append(QStringLiteral("%1/%2/%3").arg(column->name()).arg(column->getContentType())
                           .arg(column->getWidth()));
    }
    return columns;
}

// The dialogs of the existing-component slots: a view name and a version, then OK.
ScriptedUserDialogs::DialogScript acceptDesignDialog(const QString& viewName, QString* proposed = nullptr)
{
    return [viewName, proposed](QDialog& dialog) {
        auto& designDialog = static_cast<NewDesignDialog&>(dialog);
        if (proposed)
        {
            *proposed = designDialog.getViewName();
        }
        designDialog.setViewName(viewName);
        designDialog.findChild<VLNVEditor*>()->setVersion(QStringLiteral("1.0"));
        designDialog.accept();
    };
}

void rejectDialog(QDialog& dialog)
{
    dialog.reject();
}

// Finish on the wizard's first page: the component as it was written.
void finishWizardAtOnce(QDialog& dialog)
{
    auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
    wizard.show();
    QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
}
}

// The creation slots of the main window, checked by reading the written documents back.
class tst_MainWindowCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createComponentWritesViewAndAttributes_data();
    void createComponentWritesViewAndAttributes();
    void createSWComponentHasNoViewNorHierarchy();
    void componentWizardResultIsWritten();
    void cancelledComponentWizardLeavesNothing_data();
    void cancelledComponentWizardLeavesNothing();
    void createdDocumentShowsItsLockOnTheRibbon_data();
    void createdDocumentShowsItsLockOnTheRibbon();
    void createDefinitionOpensItUnlocked_data();
    void createDefinitionOpensItUnlocked();
    void busNamesItsAbstractionDefinition_data();
    void busNamesItsAbstractionDefinition();
    void takenAbstractionDefinitionIsAskedFor_data();
    void takenAbstractionDefinitionIsAskedFor();
    void failedWriteOpensNothing_data();
    void failedWriteOpensNothing();
    void writesComeInTheSlotsOrder_data();
    void writesComeInTheSlotsOrder();

    void createDesignWritesComponentDesignAndConfiguration_data();
    void createDesignWritesComponentDesignAndConfiguration();
    void createSWDesignForNewComponent();
    void designForExistingComponent_data();
    void designForExistingComponent();
    void cancelledDesignDialogWritesNothing_data();
    void cancelledDesignDialogWritesNothing();
    void vanishedComponentIsReported_data();
    void vanishedComponentIsReported();
    void librarySignalsReachTheSlots_data();
    void librarySignalsReachTheSlots();
    void systemUnmappedCreatesSystemComponent();
    void systemMappedAddsNumberedSystemViews();
    void systemMappedImportsTheHWOfItsView();
    void systemDesignForExistingComponent();

private:
    QString folder(const QString& name) const;
    // A directory below a plain file, which no write can create.
    QString blockedFolder() const;
    void verifyNoBatchOpen(MainWindow& window);
    // A hierarchical HW component of its own, a copy of soc with its view "structure".
    VLNV copyOfSoc(MainWindow& window, const QString& name);

    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindowCreation::initTestCase()
{
    library_.reset(new TestLibrary);
    QVERIFY(library_->errors().isEmpty());
    QFile blocker(library_->path() + "/blocked");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("a plain file where a folder must go");
}

void tst_MainWindowCreation::init()
{
    dialogs().reset();
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    settings.remove(QStringLiteral("Policies"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}

void tst_MainWindowCreation::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

QString tst_MainWindowCreation::folder(const QString& name) const
{
    return library_->path() + "/created/" + name;
}

QString tst_MainWindowCreation::blockedFolder() const
{
    return library_->path() + "/blocked/below";
}

void tst_MainWindowCreation::verifyNoBatchOpen(MainWindow& window)
{
    // Outside a batch a write registers its document at once.
    static int probe = 0;
    auto probeComponent = QSharedPointer<Component>::create(
        vlnvOf(VLNV::COMPONENT, QStringLiteral("acme:probe:probe%1:1.0").arg(++probe)));
    QVERIFY(window.library()->writeModelToFile(folder("probe"), probeComponent));
    QVERIFY(window.library()->contains(probeComponent->getVlnv()));
    QVERIFY(window.library()->getTreeRoot()->findItem(probeComponent->getVlnv()));
}

VLNV tst_MainWindowCreation::copyOfSoc(MainWindow& window, const QString& name)
{
    auto copy = readBack<Component>(window, TestLibrary::component("acme:ip:soc:1.0"));
    copy->setVlnv(TestLibrary::component("acme:ip:" + name + ":1.0"));
    copy->setSystemViews({});
    window.library()->writeModelToFile(folder(name), copy);
    return copy->getVlnv();
}

void tst_MainWindowCreation::createComponentWritesViewAndAttributes_data()
{
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<QString>("view");
    QTest::newRow("IP gives rtl") << int(CorvenaAttribute::IP) << "rtl";
    QTest::newRow("SoC gives rtl") << int(CorvenaAttribute::SOC) << "rtl";
    QTest::newRow("Chip gives flat") << int(CorvenaAttribute::CHIP) << "flat";
    QTest::newRow("Flat gives flat") << int(CorvenaAttribute::FLAT) << "flat";
}

void tst_MainWindowCreation::createComponentWritesViewAndAttributes()
{
    QFETCH(int, hierarchy);
    QFETCH(QString, view);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:comp" + QString::number(hierarchy) + ":1.0");
    dialogs().answerDialog(finishWizardAtOnce);

    window.createComponent(CorvenaAttribute::ProductHierarchy(hierarchy), CorvenaAttribute::TEMPLATE, vlnv,
        folder("comp"));

    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QCOMPARE(viewNames(*component), QStringList{view});
    QCOMPARE(int(component->getHierarchy()), hierarchy);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::TEMPLATE);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::HW);
    QCOMPARE(component->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(window.library()->getPath(vlnv).startsWith(folder("comp") + "/"));
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnv);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::createSWComponentHasNoViewNorHierarchy()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:driver:1.0");
    dialogs().answerDialog(finishWizardAtOnce);

    window.createSWComponent(vlnv, folder("sw"));

    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QVERIFY(component->getViews()->isEmpty());
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SW);
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::FIRMNESS_COUNT);
    QCOMPARE(component->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::componentWizardResultIsWritten()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:wizarded:1.0");
    QString styleSheet;
    dialogs().answerDialog([&styleSheet](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        styleSheet = wizard.styleSheet();
        wizard.restart();
        wizard.next();
        wizard.currentPage()->findChild<QLineEdit*>()->setText(QStringLiteral("wizard author"));
        wizard.currentPage()->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Made by the wizard."));
        wizard.accept();
    });

    window.createSWComponent(vlnv, folder("wizarded"));

    QVERIFY(!styleSheet.isEmpty());
    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QCOMPARE(component->getAuthor(), QStringLiteral("wizard author"));
    QCOMPARE(component->getDescription(), QStringLiteral("Made by the wizard."));
}

void tst_MainWindowCreation::cancelledComponentWizardLeavesNothing_data()
{
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<int>("page");
    QTest::newRow("HW, Cancel on the introduction") << true << false << int(ComponentWizard::INTRO);
    QTest::newRow("HW, Escape on the general information") << true << true << int(ComponentWizard::GENERAL_INFO);
    QTest::newRow("SW, Escape on the introduction") << false << true << int(ComponentWizard::INTRO);
    QTest::newRow("SW, Cancel on the file sets") << false << false << int(ComponentWizard::FILE_DEPENDENCIES);
}

// The component is written before the wizard runs; a user who cancels it has made nothing: no
// file, no folder made for it, no library entry and no tab.
void tst_MainWindowCreation::cancelledComponentWizardLeavesNothing()
{
    QFETCH(bool, hardware);
    QFETCH(bool, byEscape);
    QFETCH(int, page);
    MainWindow window;
    window.onLibrarySearch();
    const int tabs = window.drawingBoard()->count();
    const QString name = QStringLiteral("cancelled%1%2%3").arg(hardware).arg(byEscape).arg(page);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:" + name + ":1.0");
    const QString directory = folder("cancelled/" + name + "/1.0");
    // A folder that was there before stays.
    QVERIFY(QDir().mkpath(folder("cancelled")));
    QString writtenPath;
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        writtenPath = window.library()->getPath(vlnv);
        QVERIFY(QFileInfo::exists(writtenPath));
        wizard.show();
        while (wizard.currentId() != page)
        {
            QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        }
        if (byEscape)
        {
            QTest::keyClick(&wizard, Qt::Key_Escape);
        }
        else
        {
            QVERIFY(wizard.button(QWizard::CancelButton)->isVisible());
            QTest::mouseClick(wizard.button(QWizard::CancelButton), Qt::LeftButton);
        }
        QVERIFY(!wizard.isVisible());
    });

    if (hardware)
    {
        window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, directory);
    }
    else
    {
        window.createSWComponent(vlnv, directory);
    }

    QVERIFY(!writtenPath.isEmpty());
    QVERIFY(!QFileInfo::exists(writtenPath));
    QVERIFY(!QFileInfo::exists(folder("cancelled/" + name)));
    QVERIFY(QFileInfo::exists(folder("cancelled")));
    QVERIFY(!window.library()->contains(vlnv));
    QVERIFY(!window.library()->getTreeRoot()->findItem(vlnv));
    QCOMPARE(window.drawingBoard()->count(), tabs);
}

// The tab area opens a new document's tab locked before the creation unlocks it: from then on the
// ribbon shows it unlocked, its generators and edit tools enabled.
void tst_MainWindowCreation::createdDocumentShowsItsLockOnTheRibbon_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("enabledAction");
    QTest::newRow("HW component after the wizard's Finish") << "component" << "Generate Top-VHDL";
    QTest::newRow("SW component after the wizard's Finish") << "sw component" << "";
    QTest::newRow("catalog") << "catalog" << "";
    QTest::newRow("HW design") << "design" << "Generate Top-VHDL";
}

void tst_MainWindowCreation::createdDocumentShowsItsLockOnTheRibbon()
{
    QFETCH(QString, kind);
    QFETCH(QString, enabledAction);
    MainWindow window;
    window.onLibrarySearch();
    static int created = 0;
    const QString name = "shown" + QString::number(++created);
    const VLNV vlnv = vlnvOf(kind == "catalog" ? VLNV::CATALOG : VLNV::COMPONENT, "acme:ribbon:" + name + ":1.0");
    if (kind == "component")
    {
        dialogs().answerDialog([](QDialog& wizard) { wizard.accept(); });
        window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::MUTABLE, vlnv, folder(name));
    }
    else if (kind == "sw component")
    {
        dialogs().answerDialog([](QDialog& wizard) { wizard.accept(); });
        window.createSWComponent(vlnv, folder(name));
    }
    else if (kind == "catalog")
    {
        window.createCatalog(vlnv, folder(name));
    }
    else
    {
        window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::MUTABLE, vlnv, folder(name));
    }

    QVERIFY(currentTab(window));
    QVERIFY(!currentTab(window)->isProtected());
    QVERIFY(!MainWindowFixture::actionNamed(window, "Locked (Ctrl+L)"));
    QAction* lock = MainWindowFixture::actionNamed(window, "Unlocked (Ctrl+L)");
    QVERIFY(lock);
    QVERIFY(!lock->isChecked());
    QVERIFY(window.ribbonGroup("Edit")->isEnabled());
    if (!enabledAction.isEmpty())
    {
        QAction* action = MainWindowFixture::actionNamed(window, enabledAction);
        QVERIFY(action->isEnabled());
        QVERIFY(window.ribbonGroup("Generation")->isEnabled());
        QCOMPARE(action->toolTip(), enabledAction);
    }
}

void tst_MainWindowCreation::createDefinitionOpensItUnlocked_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("catalog") << int(VLNV::CATALOG);
    QTest::newRow("COM definition") << int(VLNV::COMDEFINITION);
    QTest::newRow("API definition") << int(VLNV::APIDEFINITION);
}

void tst_MainWindowCreation::createDefinitionOpensItUnlocked()
{
    QFETCH(int, type);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv(VLNV::IPXactType(type), "acme", "new", "definition" + QString::number(type), "1.0");
    switch (type)
    {
    case VLNV::CATALOG: window.createCatalog(vlnv, folder("definitions")); break;
    case VLNV::COMDEFINITION: window.createComDefinition(vlnv, folder("definitions")); break;
    default: window.createApiDefinition(vlnv, folder("definitions")); break;
    }

    QSharedPointer<Document> written = window.library()->getModel(vlnv);
    QVERIFY(written);
    QCOMPARE(int(written->getVlnv().getType()), type);
    QCOMPARE(written->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnv);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::busNamesItsAbstractionDefinition_data()
{
    QTest::addColumn<QString>("busName");
    QTest::addColumn<QString>("absDefName");
    QTest::newRow("ending removed") << "ahb.busDef" << "ahb.absDef";
    QTest::newRow("ending in any case") << "AHB2.BUSDEF" << "AHB2.absDef";
    QTest::newRow("no ending") << "wishbone" << "wishbone.absDef";
}

void tst_MainWindowCreation::busNamesItsAbstractionDefinition()
{
    QFETCH(QString, busName);
    QFETCH(QString, absDefName);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV busVLNV(VLNV::BUSDEFINITION, "acme", "newbuses", busName, "1.0");
    const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, "acme", "newbuses", absDefName, "1.0");

    window.createBus(busVLNV, folder("buses"));

    auto bus = readBack<BusDefinition>(window, busVLNV);
    auto abstraction = readBack<AbstractionDefinition>(window, absVLNV);
    QVERIFY(bus);
    QVERIFY(abstraction);
    QCOMPARE(abstraction->getVlnv().getName(), absDefName);
    QCOMPARE(abstraction->getBusType(), busVLNV);
    QCOMPARE(bus->getVersion(), QStringLiteral("3,4,0,0"));
    QCOMPARE(abstraction->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::takenAbstractionDefinitionIsAskedFor_data()
{
    QTest::addColumn<bool>("onlyAbstraction");
    QTest::addColumn<bool>("accept");
    QTest::newRow("bus, cancelled") << false << false;
    QTest::newRow("bus, other VLNV") << false << true;
    QTest::newRow("abstraction alone, cancelled") << true << false;
    QTest::newRow("abstraction alone, other VLNV") << true << true;
}

void tst_MainWindowCreation::takenAbstractionDefinitionIsAskedFor()
{
    QFETCH(bool, onlyAbstraction);
    QFETCH(bool, accept);
    MainWindow window;
    window.onLibrarySearch();
    // axi_lite.absDef:1.0 belongs to the bus axi already.
    const QString busName = onlyAbstraction ? "axi_lite" : QString("axi_lite") + (accept ? "" : ".busDef");
    const VLNV busVLNV(VLNV::BUSDEFINITION, "acme", "buses", busName, "1.0");
    const VLNV chosen(VLNV::ABSTRACTIONDEFINITION, "acme", "buses",
        QString("axi_lite.absDef%1%2").arg(onlyAbstraction).arg(accept), "2.0");
    QString title;
    VLNV proposed;
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& objectDialog = static_cast<NewObjectDialog&>(dialog);
        title = dialog.windowTitle();
        proposed = objectDialog.getVLNV();
        if (!accept)
        {
            dialog.reject();
            return;
        }
        objectDialog.setVLNV(chosen);
        dialog.accept();
    });

    if (onlyAbstraction)
    {
        window.createAbsDef(busVLNV, folder("abstractions"), true);
    }
    else
    {
        window.createBus(busVLNV, folder("buses"));
    }

    QCOMPARE(title, QStringLiteral("Set VLNV for abstraction definition"));
    QCOMPARE(proposed.getName(), QStringLiteral("axi_lite.absDef"));
    QVERIFY(proposed.getVersion().isEmpty());
    QCOMPARE(window.library()->contains(chosen), accept);
    if (!onlyAbstraction)
    {
        QCOMPARE(window.library()->contains(busVLNV), accept);
    }
    QCOMPARE(window.drawingBoard()->count(), accept ? 1 : 0);
    if (accept)
    {
        QCOMPARE(readBack<AbstractionDefinition>(window, chosen)->getBusType(), busVLNV);
        QCOMPARE(currentTab(window)->getIdentifyingVLNV(), chosen);
        QVERIFY(!currentTab(window)->isProtected());
    }
}

void tst_MainWindowCreation::failedWriteOpensNothing_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("message");
    // The library tells of each folder it could not make.
    QTest::addColumn<int>("failedWrites");
    QTest::newRow("component") << "component" << "Error saving file to disk." << 1;
    QTest::newRow("SW component") << "swComponent" << "Error saving files to disk." << 1;
    QTest::newRow("catalog") << "catalog" << "Error saving files to disk." << 1;
    QTest::newRow("bus") << "bus" << "Error saving files to disk." << 2;
    QTest::newRow("abstraction") << "absDef" << "Error saving files to disk." << 1;
    QTest::newRow("COM definition") << "com" << "Error saving files to disk." << 1;
    QTest::newRow("API definition") << "api" << "Error saving files to disk." << 1;
    QTest::newRow("HW design") << "design" << "Error saving files to disk." << 3;
    QTest::newRow("SW design") << "swDesign" << "Error saving files to disk." << 3;
    QTest::newRow("system") << "system" << "Error saving files to disk." << 3;
    // The HW component is rewritten at its own path, which works.
    QTest::newRow("system on HW") << "mappedSystem" << "Error saving files to disk." << 2;
}

void tst_MainWindowCreation::failedWriteOpensNothing()
{
    QFETCH(QString, slot);
    QFETCH(QString, message);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    const QString blocked = blockedFolder();
    QFETCH(int, failedWrites);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:blocked:" + slot + ":1.0");
    for (int i = 0; i < failedWrites; ++i)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    if (slot == "component") window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, blocked);
    if (slot == "swComponent") window.createSWComponent(vlnv, blocked);
    if (slot == "catalog") window.createCatalog(vlnv, blocked);
    if (slot == "bus") window.createBus(vlnv, blocked);
    if (slot == "absDef") window.createAbsDef(vlnv, blocked, false);
    if (slot == "com") window.createComDefinition(vlnv, blocked);
    if (slot == "api") window.createApiDefinition(vlnv, blocked);
    if (slot == "design") window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::FIXED, vlnv, blocked);
    if (slot == "swDesign") window.createSWDesign(vlnv, blocked);
    if (slot == "system") window.createSystem(VLNV(), QString(), vlnv, blocked);
    if (slot == "mappedSystem")
    {
        window.createSystem(copyOfSoc(window, "blockedsoc"), "structure", vlnv, blocked);
    }

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(!QFileInfo::exists(blocked));
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::writesComeInTheSlotsOrder_data()
{
    QTest::addColumn<QString>("slot");
    // The name endings of the refused writes, in the order the library was asked for them.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("HW design") << "design" << QStringList({".designcfg", ".design", ""});
    QTest::newRow("SW design") << "swDesign" << QStringList({".swdesigncfg", ".swdesign", ""});
    QTest::newRow("system") << "system" << QStringList({".sysdesigncfg", ".sysdesign", ""});
    // The dialog-driven slots write the design first; the component goes to its own path.
    QTest::newRow("HW design, existing") << "hwExisting" << QStringList({".v.design", ".v.designcfg"});
    QTest::newRow("SW design, existing") << "swExisting" << QStringList({".v.swdesign", ".v.swdesigncfg"});
    QTest::newRow("system design, existing") << "systemExisting" << QStringList({".v.sysdesign", ".v.sysdesigncfg"});
}

void tst_MainWindowCreation::writesComeInTheSlotsOrder()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, order);
    MainWindow window;
    window.onLibrarySearch();
    // A version holding a path separator is refused by name, one message per write.
    const QString version = QStringLiteral("1/0");
    QSignalSpy refused(window.library(), &LibraryHandler::errorMessage);
    const VLNV vlnv(VLNV::COMPONENT, "acme", "order", "ord", version);
    const bool forExisting = slot.endsWith("Existing");
    const VLNV existing = forExisting ? copyOfSoc(window, "order" + slot) : VLNV();
    const QString base = forExisting ? existing.getName() : vlnv.getName();
    const auto script = [&version](QDialog& dialog) {
        auto& designDialog = static_cast<NewDesignDialog&>(dialog);
        designDialog.setViewName(QStringLiteral("v"));
        designDialog.findChild<VLNVEditor*>()->setVersion(version);
        designDialog.accept();
    };
    if (forExisting)
    {
        dialogs().answerDialog(script);
    }

    if (slot == "design") window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::FIXED, vlnv, folder("order"));
    if (slot == "swDesign") window.createSWDesign(vlnv, folder("order"));
    if (slot == "system") window.createSystem(VLNV(), QString(), vlnv, folder("order"));
    if (slot == "hwExisting") window.createDesignForExistingComponent(existing);
    if (slot == "swExisting") window.createSWDesign(existing);
    if (slot == "systemExisting") window.createSystemDesign(existing);

    QCOMPARE(refused.count(), order.size());
    for (int i = 0; i < order.size(); ++i)
    {
        const QString message = refused.at(i).first().toString();
        QVERIFY2(message.contains(":" + base + order.at(i) + ":" + version), qPrintable(message));
    }
    QCOMPARE(window.drawingBoard()->count(), 0);
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::createDesignWritesComponentDesignAndConfiguration_data()
{
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<QString>("view");
    QTest::newRow("SoC gives structural") << int(CorvenaAttribute::SOC) << "structural";
    QTest::newRow("IP gives structural") << int(CorvenaAttribute::IP) << "structural";
    QTest::newRow("Board gives hierarchical") << int(CorvenaAttribute::BOARD) << "hierarchical";
}

void tst_MainWindowCreation::createDesignWritesComponentDesignAndConfiguration()
{
    QFETCH(int, hierarchy);
    QFETCH(QString, view);
    MainWindow window;
    window.onLibrarySearch();
    const QString library = "hw" + QString::number(hierarchy);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "abc:" + library + ":cpu.comp:1.0");
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:" + library + ":cpu.design:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:" + library + ":cpu.designcfg:1.0");

    // Written one by one, each new document would rebuild the hierarchy.
    QSignalSpy hierarchyResets(window.library()->hierarchyModel(), &QAbstractItemModel::modelReset);

    window.createDesign(CorvenaAttribute::ProductHierarchy(hierarchy), CorvenaAttribute::MUTABLE, vlnv,
        folder(library));

    QVERIFY(hierarchyResets.count() <= 1);

    auto component = readBack<Component>(window, vlnv);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(viewNames(*component), QStringList{view});
    QCOMPARE(component->getViews()->first()->getDesignConfigurationInstantiationRef(),
        QStringLiteral("cpu.designcfg_1.0"));
    QCOMPARE(component->getDesignConfigurationInstantiations()->size(), 1);
    auto instantiation = component->getDesignConfigurationInstantiations()->first();
    QCOMPARE(instantiation->name(), QStringLiteral("cpu.designcfg_1.0"));
    QCOMPARE(*instantiation->getDesignConfigurationReference(), configurationVLNV);
    QCOMPARE(int(component->getHierarchy()), hierarchy);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::MUTABLE);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::HW);
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::HW);
    QVERIFY(design->getColumns().isEmpty());
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::HW);
    for (const QSharedPointer<Document>& document : QList<QSharedPointer<Document>>{component, design, configuration})
    {
        QCOMPARE(document->getVersion(), QStringLiteral("3,4,0,0"));
    }
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::createSWDesignForNewComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "abc:sw:app.comp:1.0");
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:sw:app.swdesign:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:sw:app.swdesigncfg:1.0");

    window.createSWDesign(vlnv, folder("swdesign"));

    auto component = readBack<Component>(window, vlnv);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(viewNames(*component), QStringList{"software"});
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SW);
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(component->getViews()->first()->getDesignConfigurationInstantiationRef(),
        QStringLiteral("app.swdesigncfg_1.0"));
    QCOMPARE(columnsOf(*design),
        QStringList({"Low-level/2/319", "Middle-level/2/319", "High-level/2/319", "Out/0/119"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SW);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::SW);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::designForExistingComponent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("HW design") << "hw" << "acme:ip:timer:1.0" << "design"
                               << QStringList({"IO/0/119", "Buses/1/319", "Components/2/319", "IO/0/119"});
    QTest::newRow("SW design of a HW component") << "sw" << "ace:misc:widget:1.0" << "swdesign"
                                                 << QStringList({"Pre-mapped SW/2/319", "Pre-mapped SW/2/319"});
    QTest::newRow("SW design of a SW component")
        << "sw" << "acme:sw:stack:1.0" << "swdesign"
        << QStringList({"Low-level/2/319", "Middle-level/2/319", "High-level/2/319", "Out/0/119"});
}

void tst_MainWindowCreation::designForExistingComponent()
{
    QFETCH(QString, kind);
    QFETCH(QString, component);
    QFETCH(QString, suffix);
    QFETCH(QStringList, columns);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV componentVLNV = TestLibrary::component(component);
    auto before = readBack<Component>(window, componentVLNV);
    // Two views already take the suggestion and its first number, in that order.
    for (const char* name : {"rtl_hier", "rtl_hier2"})
    {
        before->getViews()->append(QSharedPointer<View>::create(name));
    }
    QVERIFY(window.library()->writeModelToFile(before));
    QSettings().setValue(kind == "hw" ? "Policies/HWViewNames" : "Policies/SWViewNames", QStringList{"rtl_hier"});
    QString proposed;
    QString title;
    dialogs().answerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        acceptDesignDialog("newview", &proposed)(dialog);
    });

    if (kind == "hw")
    {
        window.createDesignForExistingComponent(componentVLNV);
    }
    else
    {
        window.createSWDesign(componentVLNV);
    }

    QCOMPARE(proposed, QStringLiteral("rtl_hier3"));
    QCOMPARE(title, kind == "hw" ? QStringLiteral("New HW Design") : QStringLiteral("New SW Design"));
    const QString base = componentVLNV.getVendor() + ":" + componentVLNV.getLibrary() + ":"
        + componentVLNV.getName() + ".newview.";
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, base + suffix + ":1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, base + suffix + "cfg:1.0");
    auto after = readBack<Component>(window, componentVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(after);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(viewNames(*after).last(), QStringLiteral("newview"));
    QCOMPARE(after->getViews()->last()->getDesignConfigurationInstantiationRef(),
        configurationVLNV.getName() + "_1.0");
    QCOMPARE(after->getHierRef("newview"), configurationVLNV);
    QCOMPARE(after->getVersion(), QStringLiteral("3,4,0,0"));
    QCOMPARE(window.library()->getPath(componentVLNV), library_->handler()->getPath(componentVLNV));
    QCOMPARE(columnsOf(*design), columns);
    const auto implementation = kind == "hw" ? CorvenaAttribute::HW : CorvenaAttribute::SW;
    QCOMPARE(design->getDesignImplementation(), implementation);
    QCOMPARE(configuration->getDesignConfigImplementation(), implementation);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::cancelledDesignDialogWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("HW") << "hw";
    QTest::newRow("SW") << "sw";
    QTest::newRow("system") << "system";
}

void tst_MainWindowCreation::cancelledDesignDialogWritesNothing()
{
    QFETCH(QString, kind);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV componentVLNV = TestLibrary::component("acme:ip:soc:1.0");
    const QString path = window.library()->getPath(componentVLNV);
    const QByteArray bytes = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    dialogs().answerDialog(rejectDialog);

    if (kind == "hw") window.createDesignForExistingComponent(componentVLNV);
    if (kind == "sw") window.createSWDesign(componentVLNV);
    if (kind == "system") window.createSystemDesign(componentVLNV);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(window.drawingBoard()->count(), 0);
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::vanishedComponentIsReported_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("vlnv");
    QTest::newRow("HW design, missing") << "hw" << "acme:ip:gone:1.0";
    QTest::newRow("SW design, missing") << "sw" << "acme:ip:gone:1.0";
    QTest::newRow("system design, missing") << "systemDesign" << "acme:ip:gone:1.0";
    QTest::newRow("system mapped, missing") << "system" << "acme:ip:gone:1.0";
    QTest::newRow("HW design, a catalog") << "hw" << "acme:catalogs:all:1.0";
    QTest::newRow("system mapped, a catalog") << "system" << "acme:catalogs:all:1.0";
}

void tst_MainWindowCreation::vanishedComponentIsReported()
{
    QFETCH(QString, slot);
    QFETCH(QString, vlnv);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    const VLNV componentVLNV = TestLibrary::component(vlnv);
    const VLNV sysVLNV = TestLibrary::component("acme:sys:lost:1.0");

    if (slot == "hw") window.createDesignForExistingComponent(componentVLNV);
    if (slot == "sw") window.createSWDesign(componentVLNV);
    if (slot == "systemDesign") window.createSystemDesign(componentVLNV);
    if (slot == "system") window.createSystem(componentVLNV, "structure", sysVLNV, folder("lost"));

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), "VLNV " + vlnv + " was not found in the library");
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(!window.library()->contains(vlnvOf(VLNV::DESIGN, "acme:sys:lost.sysdesign:1.0")));
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::librarySignalsReachTheSlots_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("failedWrites");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("Error saving files to disk.");
    const QString missing = QStringLiteral("VLNV acme:ip:gone:1.0 was not found in the library");
    QTest::newRow("component") << "createComponent" << 1 << "Error saving file to disk.";
    QTest::newRow("bus") << "createBus" << 2 << failed;
    QTest::newRow("abstraction") << "createAbsDef" << 1 << failed;
    QTest::newRow("COM definition") << "createComDef" << 1 << failed;
    QTest::newRow("API definition") << "createApiDef" << 1 << failed;
    QTest::newRow("HW design") << "createDesignForExistingComponent" << 0 << missing;
    QTest::newRow("SW design") << "createSWDesign" << 0 << missing;
    QTest::newRow("system design") << "createSystemDesign" << 0 << missing;
}

void tst_MainWindowCreation::librarySignalsReachTheSlots()
{
    QFETCH(QString, signal);
    QFETCH(int, failedWrites);
    QFETCH(QString, message);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    LibraryHandler* lib = window.library();
    const VLNV vlnv = TestLibrary::component("acme:ip:gone:1.0");
    const QString blocked = blockedFolder();
    for (int i = 0; i < failedWrites; ++i)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    if (signal == "createComponent")
    {
        emit lib->createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, blocked);
    }
    if (signal == "createBus") emit lib->createBus(vlnv, blocked);
    if (signal == "createAbsDef") emit lib->createAbsDef(vlnv, blocked, false);
    if (signal == "createComDef") emit lib->createComDef(vlnv, blocked);
    if (signal == "createApiDef") emit lib->createApiDef(vlnv, blocked);
    if (signal == "createDesignForExistingComponent") emit lib->createDesignForExistingComponent(vlnv);
    if (signal == "createSWDesign") emit lib->createSWDesign(vlnv);
    if (signal == "createSystemDesign") emit lib->createSystemDesign(vlnv);

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
}

void tst_MainWindowCreation::systemUnmappedCreatesSystemComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV sysVLNV = vlnvOf(VLNV::COMPONENT, "abc:sys:phone:1.0");
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:sys:phone.sysdesign:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:sys:phone.sysdesigncfg:1.0");

    window.createSystem(VLNV(), QString(), sysVLNV, folder("system"));

    auto component = readBack<Component>(window, sysVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::PRODUCT);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::FIXED);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(component->getSystemViewNames(), QStringList{"system"});
    auto systemView = component->findSystemView(QStringLiteral("system"));
    QCOMPARE(systemView->getHierarchyRef(), configurationVLNV);
    QVERIFY(systemView->getHWViewRef().isEmpty());
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::systemMappedAddsNumberedSystemViews()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV hwVLNV = copyOfSoc(window, "mappedsoc");
    for (const QString name : {"first", "second"})
    {
        const VLNV sysVLNV = vlnvOf(VLNV::COMPONENT, "abc:mapped:" + name + ":1.0");
        window.createSystem(hwVLNV, "structure", sysVLNV, folder("mapped"));
        QVERIFY(window.library()->contains(vlnvOf(VLNV::DESIGN, "abc:mapped:" + name + ".sysdesign:1.0")));
        // No new component: the system views go to the HW component.
        QVERIFY(!window.library()->contains(sysVLNV));
    }

    auto component = readBack<Component>(window, hwVLNV);
    QCOMPARE(component->getSystemViewNames(), QStringList({"system", "system2"}));
    auto second = component->findSystemView(QStringLiteral("system2"));
    QCOMPARE(second->getHWViewRef(), QStringLiteral("structure"));
    QCOMPARE(second->getHierarchyRef(), vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:mapped:second.sysdesigncfg:1.0"));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnvOf(VLNV::DESIGN, "abc:mapped:second.sysdesign:1.0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::systemMappedImportsTheHWOfItsView()
{
    MainWindow window;
    window.onLibrarySearch();
    LibraryHandler* lib = window.library();
    // board has the empty view "structure" of soc and a view "cpus" whose design holds a processor.
    const VLNV boardVLNV = copyOfSoc(window, "board");
    auto core = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:core:1.0"));
    core->setImplementation(CorvenaAttribute::HW);
    core->getCpus()->append(QSharedPointer<Cpu>::create(QStringLiteral("cpu")));
    QVERIFY(lib->writeModelToFile(folder("board"), core));
    auto hwDesign = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:board.cpus.design:1.0"));
    hwDesign->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
        QStringLiteral("core0"), QSharedPointer<ConfigurableVLNVReference>::create(core->getVlnv())));
    QVERIFY(lib->writeModelToFile(folder("board"), hwDesign));
    auto hwConfiguration = QSharedPointer<DesignConfiguration>::create(
        TestLibrary::designConfiguration("acme:ip:board.cpus.designcfg:1.0"));
    hwConfiguration->setDesignRef(hwDesign->getVlnv());
    QVERIFY(lib->writeModelToFile(folder("board"), hwConfiguration));
    auto board = readBack<Component>(window, boardVLNV);
    const QString instantiationName = QStringLiteral("cpus_design");
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(hwConfiguration->getVlnv()));
    board->getDesignConfigurationInstantiations()->append(instantiation);
    auto view = QSharedPointer<View>::create(QStringLiteral("cpus"));
    view->setDesignConfigurationInstantiationRef(instantiationName);
    board->getViews()->append(view);
    QVERIFY(lib->writeModelToFile(board));
    QCOMPARE(board->getHierRef(QStringLiteral("cpus")), hwConfiguration->getVlnv());

    window.createSystem(boardVLNV, QStringLiteral("cpus"), TestLibrary::component("abc:gen:phone:1.0"),
        folder("generated"));

    auto design = readBack<Design>(window, vlnvOf(VLNV::DESIGN, "abc:gen:phone.sysdesign:1.0"));
    QVERIFY(design);
    QCOMPARE(design->getComponentInstances()->size(), 1);
    auto imported = design->getComponentInstances()->first();
    QCOMPARE(imported->getInstanceName(), QStringLiteral("core0"));
    QCOMPARE(*imported->getComponentRef(), core->getVlnv());
    QVERIFY(imported->isImported());
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(readBack<Component>(window, boardVLNV)->findSystemView(QStringLiteral("system"))->getHWViewRef(),
        QStringLiteral("cpus"));
}

void tst_MainWindowCreation::systemDesignForExistingComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV hwVLNV = copyOfSoc(window, "sysdesignsoc");
    auto before = readBack<Component>(window, hwVLNV);
    auto taken = QSharedPointer<SystemView>::create(QStringLiteral("sys"));
    before->setSystemViews(before->getSystemViews() << taken);
    QVERIFY(window.library()->writeModelToFile(before));
    QSettings().setValue("Policies/SysViewNames", QStringList{"sys"});
    QString proposed;
    QString title;
    dialogs().answerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        acceptDesignDialog("mapping", &proposed)(dialog);
    });

    window.createSystemDesign(hwVLNV);

    QCOMPARE(title, QStringLiteral("New System Design"));
    QCOMPARE(proposed, QStringLiteral("sys2"));
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "acme:ip:sysdesignsoc.mapping.sysdesign:1.0");
    const VLNV configurationVLNV =
        vlnvOf(VLNV::DESIGNCONFIGURATION, "acme:ip:sysdesignsoc.mapping.sysdesigncfg:1.0");
    auto after = readBack<Component>(window, hwVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(design);
    QVERIFY(configuration);
    auto systemView = after->findSystemView(QStringLiteral("mapping"));
    QVERIFY(systemView);
    QCOMPARE(systemView->getHierarchyRef(), configurationVLNV);
    QCOMPARE(systemView->getHWViewRef(), QStringLiteral("structure"));
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

QTEST_MAIN(tst_MainWindowCreation)
#include "tst_MainWindowCreation.moc"
