/*
 * Checks the pages of the New dialog one by one and inside the dialog that MainWindow::createNew()
 * opens. Tests of a single page get it from makePage(), bound to the shared library's handler.
 * Tests of the dialog first queue a function with answerDialog() and then call createNew(); the
 * function works on the open dialog and ends it by rejecting it or pressing OK. init() resets the
 * scripted dialogs before every row, and cleanup() fails a row whose queued answer was not used.
 * The tests share one library on disk, and those that create documents in it run last.
 */
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <mainwindow/MainWindow.h>
#include <mainwindow/NewApiDefinitionPage.h>
#include <mainwindow/NewBusDefinitionPage.h>
#include <mainwindow/NewCatalogPage.h>
#include <mainwindow/NewComDefinitionPage.h>
#include <mainwindow/NewComponentPage.h>
#include <mainwindow/NewDesignPage.h>
#include <mainwindow/NewSWComponentPage.h>
#include <mainwindow/NewSWDesignPage.h>
#include <mainwindow/NewSystemPage.h>

#include <common/AssistedLineEdit.h>
#include <common/CorvenaAttributeEditor.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/PropertyPageDialog.h>
#include <common/TabDocument.h>
#include <common/VLNVEditor.h>
#include <library/LibraryHandler.h>
#include <mainwindow/DrawingBoard.h>

#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

// The text has the form vendor:library:name:version, with the colon as separator.
VLNV vlnvOf(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

// The VLNVs of the tree's leaves, depth first.
void collectLeaves(QTreeWidgetItem* item, QStringList& leaves)
{
    // Any item without children counts as a leaf, so a vendor or library row left empty would
    // appear in the list and fail the comparison. The VLNV is stored in column 0 under
    // Qt::UserRole.
    if (item->childCount() == 0)
    {
        leaves.append(item->data(0, Qt::UserRole).value<VLNV>().toString());
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
    {
        collectLeaves(item->child(i), leaves);
    }
}

// The real library, counting the private copies it hands out.
class CountingLibrary : public LibraryHandler
{
public:
    // getModel() is virtual, so calls made through a plain LibraryHandler pointer, as the page
    // holds it, are counted as well.
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        ++copies;
        return LibraryHandler::getModel(vlnv);
    }

    // Public so that the test can set it back to zero after the scan.
    int copies = 0;
};

// Goes down one level for each text of the path. Null means that some step was not found, and an
// empty path gives null too.
QTreeWidgetItem* findItem(QTreeWidget* tree, const QStringList& path)
{
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : path)
    {
        QTreeWidgetItem* next = nullptr;
        // While no item has been found yet, the tree's top level takes the place of the children.
        const int count = item ? item->childCount() : tree->topLevelItemCount();
        // Stops at the first child with a matching text, so of two equal names the upper one wins.
        for (int i = 0; i < count && !next; ++i)
        {
            QTreeWidgetItem* candidate = item ? item->child(i) : tree->topLevelItem(i);
            if (candidate->text(0) == text)
            {
                next = candidate;
            }
        }
        if (!next)
        {
            return nullptr;
        }
        item = next;
    }
    return item;
}
}

// The pages of the New dialog and the dialog that createNew builds of them.
class tst_NewPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDialogHoldsTheNinePagesInOrder();
    void okFollowsTheCurrentPage();
    void namesTheLibraryWouldNotReadAreRefused_data();
    void namesTheLibraryWouldNotReadAreRefused();
    void validateRefusesTakenVLNVs_data();
    void validateRefusesTakenVLNVs();
    void applyEmitsTheRequest();
    void hierarchyDecidesTheLibrary_data();
    void hierarchyDecidesTheLibrary();
    void leavingPageResetsIt();
    void directoryStopsAtFirstEmptyField();
    void systemTreeListsHierarchicalHWComponents();
    void systemMappingFollowsTheChoice();
    // Last: it writes new documents into the shared library.
    void okCreatesThroughThePageSlot_data();
    void okCreatesThroughThePageSlot();

private:
    std::unique_ptr<NewPage> makePage(const QString& kind);
    // The folder below which a page proposes its directory as vendor/library/name/version; the
    // expected paths in the tests are built on it.
    QString location() const;

    QTemporaryDir pluginFolder_;
    // Shared by all tests; documents written by one row stay there for the next.
    QScopedPointer<TestLibrary> library_;
    // Parent of the pages made by makePage(). Their unique_ptr deletes them first, and a deleted
    // child leaves its parent's list, so the dialog does not delete them again.
    QDialog host_;
};

void tst_NewPage::initTestCase()
{
    library_.reset(new TestLibrary);
    // A configuration whose design does not exist, so only the configuration is taken.
    auto configuration = QSharedPointer<DesignConfiguration>::create(
        vlnvOf(VLNV::DESIGNCONFIGURATION, "acme:ip:solo.designcfg:1.0"));
    // The "configuration taken" row depends on this document, so a failed write must show here.
    QVERIFY(library_->add(configuration));
    QVERIFY(library_->errors().isEmpty());
}

void tst_NewPage::init()
{
    // Some tests count the requests from the start, so none may be left over from an earlier row.
    dialogs().reset();
    QSettings settings;
    // Written before a test builds its MainWindow, so that the window starts with these settings.
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}

void tst_NewPage::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

QString tst_NewPage::location() const
{
    return library_->path();
}

// The caller owns the page. The handler and host_ belong to the test object and outlive it.
std::unique_ptr<NewPage> tst_NewPage::makePage(const QString& kind)
{
    LibraryHandler* lib = library_->handler();
    if (kind == "bus") return std::make_unique<NewBusDefinitionPage>(lib, &host_);
    if (kind == "catalog") return std::make_unique<NewCatalogPage>(lib, &host_);
    if (kind == "component") return std::make_unique<NewComponentPage>(lib, &host_);
    if (kind == "design") return std::make_unique<NewDesignPage>(lib, &host_);
    if (kind == "swComponent") return std::make_unique<NewSWComponentPage>(lib, &host_);
    if (kind == "swDesign") return std::make_unique<NewSWDesignPage>(lib, &host_);
    if (kind == "system") return std::make_unique<NewSystemPage>(lib, &host_);
    if (kind == "api") return std::make_unique<NewApiDefinitionPage>(lib, &host_);
    // Reached for "com", and for any other text that is not listed above.
    return std::make_unique<NewComDefinitionPage>(lib, &host_);
}

void tst_NewPage::newDialogHoldsTheNinePagesInOrder()
{
    MainWindow window;
    window.onLibrarySearch();
    QStringList texts;
    QStringList classes;
    // Opens the dialog twice from the same window, because text left over from an earlier run can
    // only show in the second.
    for (int run = 0; run < 2; ++run)
    {
        dialogs().answerDialog([&](QDialog& dialog) {
            // The scripted answer receives a plain QDialog; the cast relies on createNew() opening
            // the New dialog first.
            auto& pages = static_cast<PropertyPageDialog&>(dialog);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));
            QCOMPARE(dialog.minimumWidth(), 620);
            QCOMPARE(dialog.maximumWidth(), 620);
            QCOMPARE(pages.pageList()->iconSize(), QSize(48, 48));
            QCOMPARE(pages.pageList()->viewMode(), QListView::IconMode);
            auto* stack = dialog.findChild<QStackedWidget*>();
            QList<QWidget*> shown;
            // The lists are cleared in every run, so the comparison after the loop sees nine
            // entries and not eighteen.
            texts.clear();
            classes.clear();
            for (int row = 0; row < pages.pageList()->count(); ++row)
            {
                texts.append(pages.pageList()->item(row)->text());
                QVERIFY(!pages.pageList()->item(row)->icon().isNull());
                // The list's rows and the stack's widgets have to run in the same order, since the
                // other tests use one row number for both.
                classes.append(QString::fromLatin1(stack->widget(row)->metaObject()->className()));
                shown.append(stack->widget(row));
            }
            // Fresh pages every time: what the first run typed is gone.
            auto* busPage = qobject_cast<NewPage*>(shown.first());
            QVERIFY(busPage->vlnvEditor()->getVLNV().getName().isEmpty());
            // Typed in the first run and looked for in the second.
            busPage->vlnvEditor()->setName(QStringLiteral("typed"));
            dialog.reject();
        });
        window.createNew();
        // The dialog must be gone from the window's children when createNew() returns, or each use
        // of New would leave one behind.
        QVERIFY(window.findChildren<PropertyPageDialog*>().isEmpty());
    }

    // The other tests choose pages by these positions: 0 is the bus definition, 2 the HW
    // component, 8 the COM definition.
    QCOMPARE(texts, QStringList({"Bus Definition", "Catalog", "HW Component", "HW Design", "SW Component",
                        "SW Design", "System", "API Definition", "COM Definition"}));
    QCOMPARE(classes, QStringList({"NewBusDefinitionPage", "NewCatalogPage", "NewComponentPage", "NewDesignPage",
                          "NewSWComponentPage", "NewSWDesignPage", "NewSystemPage", "NewApiDefinitionPage",
                          "NewComDefinitionPage"}));
}

void tst_NewPage::okFollowsTheCurrentPage()
{
    MainWindow window;
    window.onLibrarySearch();
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& pages = static_cast<PropertyPageDialog&>(dialog);
        auto* stack = dialog.findChild<QStackedWidget*>();
        auto* busPage = qobject_cast<NewPage*>(stack->widget(0));
        // An empty VLNV keeps OK disabled from the start.
        QVERIFY(!pages.okButton()->isEnabled());

        // Four filled fields and a folder inside the library are enough. The folder follows the
        // fields, here to /acme/fresh/wire/1.0 below the library.
        busPage->vlnvEditor()->setVLNV(vlnvOf(VLNV::BUSDEFINITION, "acme:fresh:wire:1.0"));
        QVERIFY(pages.okButton()->isEnabled());
        QCOMPARE(busPage->directorySelector()->getPath(), location() + "/acme/fresh/wire/1.0");

        busPage->vlnvEditor()->setVersion(QString());
        QVERIFY(!pages.okButton()->isEnabled());
        // The version is restored first, so that the folder alone can be the cause of the next
        // refusal.
        busPage->vlnvEditor()->setVersion(QStringLiteral("1.0"));
        // A folder outside every active location is refused too.
        busPage->directorySelector()->pathSelector()->setEditText(QStringLiteral("/elsewhere/wire"));
        QVERIFY(!pages.okButton()->isEnabled());

        // Another page brings its own state; the bus page was reset on leaving.
        pages.pageList()->setCurrentRow(1);
        QVERIFY(!pages.okButton()->isEnabled());
        QVERIFY(busPage->vlnvEditor()->getVLNV().getName().isEmpty());
        dialog.reject();
    });
    window.createNew();
}

void tst_NewPage::namesTheLibraryWouldNotReadAreRefused_data()
{
    // Position of the field in the VLNV editor: 0 vendor, 1 library, 2 name, 3 version.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    const QString dot = QStringLiteral("%1: begins with a dot, so the library skips it.");

    QTest::newRow("hidden name") << 2 << ".hidden" << dot.arg("Name");
    QTest::newRow("parent folder as name") << 2 << ".." << dot.arg("Name");
    QTest::newRow("hidden version") << 3 << ".1" << dot.arg("Version");
}

// The name would make a hidden file, the version a hidden folder: the page keeps OK disabled and
// says why, until the field is mended.
void tst_NewPage::namesTheLibraryWouldNotReadAreRefused()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    MainWindow window;
    window.onLibrarySearch();
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& pages = static_cast<PropertyPageDialog&>(dialog);
        pages.pageList()->setCurrentRow(2);
        auto* page = qobject_cast<NewComponentPage*>(dialog.findChild<QStackedWidget*>()->currentWidget());
        QVERIFY(page);
        // A label in a hidden dialog is never visible, so the search for the shown reason needs
        // the dialog on the screen.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Relies on findChildren() returning the four fields in the order vendor, library, name,
        // version.
        const QList<AssistedLineEdit*> fields = page->vlnvEditor()->findChildren<AssistedLineEdit*>();
        // A vendor the library does not hold, so that no completion takes the keys; the library
        // field keeps the one the hierarchy gave.
        const QStringList good{"vendor.test", "flat", "uart", "1.0"};
        // Field 1, the library, is left out because it already holds "flat". The field under test
        // gets the bad text and the others their good one.
        for (int i : {0, 2, 3})
        {
            fields.at(i)->setFocus();
            QTest::keyClicks(fields.at(i), i == field ? typed : good.at(i));
        }
        // The reason is recognised as the visible label whose text ends in a full stop. An empty
        // string means that no reason is shown.
        const auto shownReason = [page]() {
            for (QLabel* label : page->vlnvEditor()->findChildren<QLabel*>())
            {
                if (label->isVisible() && label->text().endsWith('.'))
                {
                    return label->text();
                }
            }
            return QString();
        };

        // The text must arrive unchanged: the page refuses it by its own check, not by swallowing
        // keys.
        QCOMPARE(fields.at(field)->text(), typed);
        QVERIFY(!pages.okButton()->isEnabled());
        QCOMPARE(shownReason(), reason);

        // Mending this one field must be enough to enable OK and to take the reason away.
        fields.at(field)->clear();
        QTest::keyClicks(fields.at(field), good.at(field));
        QVERIFY(pages.okButton()->isEnabled());
        QCOMPARE(shownReason(), QString());
        dialog.reject();
    });
    window.createNew();
}

void tst_NewPage::validateRefusesTakenVLNVs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("message");
    // %1 is the kind of document as the user reads it, %2 the VLNV that is taken, which may differ
    // from the one typed.
    const QString taken = QStringLiteral("The %1 cannot be created because the VLNV %2 already exists in the library.");
    QTest::newRow("bus taken") << "bus" << "acme:buses:apb:1.0" << false
                               << taken.arg("Bus Definition", "acme:buses:apb:1.0");
    QTest::newRow("bus free") << "bus" << "acme:buses:apb:3.0" << false << "";
    QTest::newRow("catalog taken") << "catalog" << "acme:catalogs:all:1.0" << false
                                   << taken.arg("Catalog", "acme:catalogs:all:1.0");
    QTest::newRow("component taken") << "component" << "acme:ip:timer:1.0" << false
                                     << taken.arg("Component", "acme:ip:timer:1.0");
    QTest::newRow("SW component taken") << "swComponent" << "acme:sw:stack:1.0" << false
                                        << taken.arg("Component", "acme:sw:stack:1.0");
    QTest::newRow("API taken") << "api" << "acme:sw:driverApi:1.0" << false
                               << taken.arg("API Definition", "acme:sw:driverApi:1.0");
    QTest::newRow("COM taken") << "com" << "acme:sw:messages:1.0" << false
                               << taken.arg("COM Definition", "acme:sw:messages:1.0");
    // The page drops ".comp" before it derives the other names: soc.comp leads to soc.design,
    // which exists, while the component soc.comp itself is free.
    QTest::newRow("HW design: .comp removed, design taken") << "design" << "acme:ip:soc.comp:1.0" << false
                                                            << taken.arg("Design", "acme:ip:soc.design:1.0");
    // The ending is matched with its case, so .COMP remains part of the name and nothing is taken.
    QTest::newRow("HW design: .COMP kept") << "design" << "acme:ip:soc.COMP:1.0" << false << "";
    // solo is free as a component and solo.design as a design, so the check has to go on to
    // solo.designcfg to find the clash.
    QTest::newRow("HW design: configuration taken")
        << "design" << "acme:ip:solo:1.0" << false << taken.arg("Design Configuration", "acme:ip:solo.designcfg:1.0");
    // Both the component stack and the design stack.swdesign exist; the message names the
    // component, which shows the order of the checks. The next row avoids the component clash with
    // stack.comp and so reaches the design.
    QTest::newRow("SW design: component first") << "swDesign" << "acme:sw:stack:1.0" << false
                                                << taken.arg("Component", "acme:sw:stack:1.0");
    QTest::newRow("SW design: design taken") << "swDesign" << "acme:sw:stack.comp:1.0" << false
                                             << taken.arg("Design", "acme:sw:stack.swdesign:1.0");
    QTest::newRow("system unmapped: component taken") << "system" << "acme:ip:soc:1.0" << false
                                                      << taken.arg("Component", "acme:ip:soc:1.0");
    // A mapped system builds on a component that is already there, so a taken component VLNV is no
    // obstacle. The system design derived from it must still be free, as the next row shows.
    QTest::newRow("system mapped: component may exist") << "system" << "acme:ip:soc:1.0" << true << "";
    QTest::newRow("system mapped: design taken")
        << "system" << "acme:sys:platform.comp:1.0" << true << taken.arg("Design", "acme:sys:platform.sysdesign:1.0");
}

void tst_NewPage::validateRefusesTakenVLNVs()
{
    QFETCH(QString, kind);
    QFETCH(QString, vlnv);
    QFETCH(bool, mapped);
    QFETCH(QString, message);
    std::unique_ptr<NewPage> page = makePage(kind);
    // The cast gives null for the other kinds, which have no mapping to set.
    if (auto* systemPage = qobject_cast<NewSystemPage*>(page.get()))
    {
        systemPage->mapButton()->setChecked(mapped);
    }
    // The VLNV is typed as COMPONENT for every kind, yet the bus, catalog, API and COM rows expect
    // a clash, so the lookup has to use the page's own document type.
    page->vlnvEditor()->setVLNV(VLNV(VLNV::COMPONENT, vlnv, QStringLiteral(":")));
    // Queued only where a message is due; in the other rows cleanup() would find it unused.
    if (!message.isEmpty())
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    QCOMPARE(page->validate(), message.isEmpty());

    if (!message.isEmpty())
    {
        // One message even where several names are taken: the check stops at the first clash.
        QCOMPARE(dialogs().requests().size(), 1);
        const UserDialogs::Message shown = dialogs().requests().first().message;
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QCoreApplication::applicationName());
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The input stays for the user to change.
        QCOMPARE(page->vlnvEditor()->getVLNV().toString(), vlnv);
    }
}

void tst_NewPage::applyEmitsTheRequest()
{
    auto componentPage = makePage("component");
    auto* component = static_cast<NewComponentPage*>(componentPage.get());
    // The attributes are set before the VLNV, because a change of hierarchy can rewrite the
    // library field.
    component->attributeEditor()->setAttributes(CorvenaAttribute::SOC, CorvenaAttribute::FIXED);
    component->vlnvEditor()->setVLNV(vlnvOf(VLNV::COMPONENT, "acme:soc:chip:1.0"));
    int requests = 0;
    // A failed comparison inside the function leaves just the function, so the counter is needed
    // to prove that the signal came, and came once.
    connect(component, &NewComponentPage::createComponent, this,
        [&](CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness, const VLNV& vlnv,
            const QString& directory) {
            ++requests;
            QCOMPARE(hierarchy, CorvenaAttribute::SOC);
            QCOMPARE(firmness, CorvenaAttribute::FIXED);
            QCOMPARE(vlnv, vlnvOf(VLNV::COMPONENT, "acme:soc:chip:1.0"));
            QCOMPARE(directory, location() + "/acme/soc/chip/1.0");
        });
    component->apply();
    QCOMPARE(requests, 1);

    auto systemPageOwner = makePage("system");
    auto* system = static_cast<NewSystemPage*>(systemPageOwner.get());
    system->vlnvEditor()->setVLNV(vlnvOf(VLNV::COMPONENT, "acme:sys:phone:1.0"));
    // The signal's arguments are recorded as 0 the mapped component, 1 its view, 2 the new
    // system's VLNV and 3 the directory.
    QSignalSpy systemRequests(system, &NewSystemPage::createSystem);
    // The first request is sent unmapped, so it has to carry an invalid component VLNV and an
    // empty view.
    system->apply();
    system->mapButton()->setChecked(true);
    // Choosing the component also fills the view selector; the test picks no view, yet the request
    // must carry "structure".
    system->componentTree()->setCurrentItem(
        findItem(system->componentTree(), {"acme", "ip", "soc", "1.0"}));
    system->apply();
    QCOMPARE(systemRequests.count(), 2);
    QVERIFY(!systemRequests.at(0).at(0).value<VLNV>().isValid());
    QVERIFY(systemRequests.at(0).at(1).toString().isEmpty());
    QCOMPARE(systemRequests.at(1).at(0).value<VLNV>(), TestLibrary::component("acme:ip:soc:1.0"));
    QCOMPARE(systemRequests.at(1).at(1).toString(), QStringLiteral("structure"));
    // Mapping must not affect the system's own VLNV and directory, so both requests agree in them.
    for (const QList<QVariant>& request : systemRequests)
    {
        QCOMPARE(request.at(2).value<VLNV>(), vlnvOf(VLNV::COMPONENT, "acme:sys:phone:1.0"));
        QCOMPARE(request.at(3).toString(), location() + "/acme/sys/phone/1.0");
    }
}

void tst_NewPage::hierarchyDecidesTheLibrary_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<QString>("library");
    // An empty library, or one that is itself the name of a hierarchy level in any case, gives way
    // to the chosen level. "mylib" is no such name and is kept.
    QTest::newRow("empty takes the hierarchy") << "" << int(CorvenaAttribute::CHIP) << "chip";
    QTest::newRow("flat becomes soc") << "flat" << int(CorvenaAttribute::SOC) << "soc";
    QTest::newRow("Board in any case becomes soc") << "Board" << int(CorvenaAttribute::SOC) << "soc";
    QTest::newRow("own library stays") << "mylib" << int(CorvenaAttribute::IP) << "mylib";
}

void tst_NewPage::hierarchyDecidesTheLibrary()
{
    QFETCH(QString, typed);
    QFETCH(int, hierarchy);
    QFETCH(QString, library);
    for (const QString kind : {"component", "design"})
    {
        std::unique_ptr<NewPage> page = makePage(kind);
        // A fresh page begins with the library of the flat hierarchy.
        QCOMPARE(page->vlnvEditor()->getVLNV().getLibrary(), QStringLiteral("flat"));
        // The text must be in the field before the attributes change, because that change is what
        // triggers the replacement.
        page->vlnvEditor()->setLibrary(typed);
        page->attributeEditor()->setAttributes(CorvenaAttribute::ProductHierarchy(hierarchy),
            CorvenaAttribute::MUTABLE);
        QCOMPARE(page->vlnvEditor()->getVLNV().getLibrary(), library);
    }
}

void tst_NewPage::leavingPageResetsIt()
{
    std::unique_ptr<NewPage> page = makePage("design");
    QCOMPARE(page->attributeEditor()->getFirmness(), CorvenaAttribute::MUTABLE);
    page->vlnvEditor()->setVLNV(vlnvOf(VLNV::COMPONENT, "acme:ip:top:1.0"));
    // onBrowse() asks for a path at once, so the answer has to be queued before the call.
    dialogs().answerPath(location() + "/picked");
    page->directorySelector()->onBrowse();
    // After a folder was picked by hand, a new name must no longer move it.
    page->vlnvEditor()->setName(QStringLiteral("other"));
    QCOMPARE(page->directorySelector()->getPath(), location() + "/picked");

    // True lets the dialog go on to the other page; the reset happens within this call.
    QVERIFY(page->onPageChange());

    // The reset does not bring back the first state: a new design page starts as MUTABLE, a page
    // that was left stands at TEMPLATE.
    QCOMPARE(page->attributeEditor()->getFirmness(), CorvenaAttribute::TEMPLATE);
    QCOMPARE(page->attributeEditor()->getProductHierarchy(), CorvenaAttribute::FLAT);
    // Four empty fields joined by three colons.
    QCOMPARE(page->vlnvEditor()->getVLNV().toString(), QStringLiteral(":::"));
    // The folder follows the VLNV again.
    page->vlnvEditor()->setVLNV(vlnvOf(VLNV::COMPONENT, "acme:ip:again:1.0"));
    QCOMPARE(page->directorySelector()->getPath(), location() + "/acme/ip/again/1.0");
}

void tst_NewPage::directoryStopsAtFirstEmptyField()
{
    std::unique_ptr<NewPage> page = makePage("catalog");
    // Name and version are given, but the library between them and the vendor is empty, so the
    // path ends at /acme and does not become /acme/all/1.0.
    page->vlnvEditor()->setVLNV(VLNV(VLNV::CATALOG, "acme", "", "all", "1.0"));
    QCOMPARE(page->directorySelector()->getPath(), location() + "/acme");
    // Without a vendor nothing can be appended, and the library's own folder remains.
    page->vlnvEditor()->setVendor(QString());
    QCOMPARE(page->directorySelector()->getPath(), location());
}

void tst_NewPage::systemTreeListsHierarchicalHWComponents()
{
    // A handler of its own, scanned here, so that the count is not mixed with the shared handler's
    // work. It is declared before the page and therefore outlives it, which the page's pointer to
    // it requires.
    CountingLibrary counting;
    counting.rescanLibrary();
    // The scan checks documents through copies of its own.
    counting.copies = 0;
    auto owner = std::make_unique<NewSystemPage>(&counting, &host_);
    auto* page = owner.get();
    QTreeWidget* tree = page->componentTree();
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->iconSize(), QSize(20, 20));
    QStringList leaves;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        collectLeaves(tree->topLevelItem(i), leaves);
    }
    // Not cpu.comp (no hierarchical view), stack (SW) nor platform (system).
    QCOMPARE(leaves, QStringList{"acme:ip:soc:1.0"});
    QTreeWidgetItem* leaf = findItem(tree, {"acme", "ip", "soc", "1.0"});
    QVERIFY(leaf);
    QVERIFY(!leaf->icon(0).isNull());
    // Opening New looks at every component: the library's own copies, none made for the page.
    tree->setCurrentItem(leaf);
    QCOMPARE(page->viewSelector()->currentText(), QStringLiteral("structure"));
    QCOMPARE(counting.copies, 0);
}

void tst_NewPage::systemMappingFollowsTheChoice()
{
    auto owner = makePage("system");
    auto* page = static_cast<NewSystemPage*>(owner.get());
    page->vlnvEditor()->setVLNV(vlnvOf(VLNV::COMPONENT, "acme:sys:phone:1.0"));
    // Unmapped is the starting choice, and then the VLNV alone makes the page complete.
    QVERIFY(page->unmappedButton()->isChecked());
    QVERIFY(!page->componentTree()->isEnabled());
    QVERIFY(!page->viewSelector()->isEnabled());
    QVERIFY(page->prevalidate());

    page->mapButton()->click();
    QVERIFY(page->componentTree()->isEnabled());
    QVERIFY(page->viewSelector()->isEnabled());
    // With mapping on, a valid VLNV is no longer enough: a component must be chosen too.
    QVERIFY(!page->prevalidate());
    // "ip" is a library row and stands for no component, so the page must stay incomplete.
    page->componentTree()->setCurrentItem(findItem(page->componentTree(), {"acme", "ip"}));
    QVERIFY(!page->prevalidate());
    page->componentTree()->setCurrentItem(findItem(page->componentTree(), {"acme", "ip", "soc", "1.0"}));
    QVERIFY(page->prevalidate());
    QCOMPARE(page->viewSelector()->count(), 1);
    QCOMPARE(page->viewSelector()->currentText(), QStringLiteral("structure"));

    // Created after the choices above, so it records just the switch back to unmapped.
    QSignalSpy changes(page, &NewPage::contentChanged);
    page->unmappedButton()->click();
    QVERIFY(!page->componentTree()->currentItem());
    QCOMPARE(page->viewSelector()->count(), 0);
    QVERIFY(!page->componentTree()->isEnabled());
    // The dialog learns from this signal that OK has to be decided again. One is enough; the exact
    // number is left open.
    QVERIFY(changes.count() >= 1);

    // Leaving collapses the tree and drops the choice; the buttons stay.
    page->mapButton()->click();
    page->componentTree()->setCurrentItem(findItem(page->componentTree(), {"acme", "ip", "soc", "1.0"}));
    // Called directly, as the dialog would on a change of page. The mapping button must stay
    // checked although the choice it needs is dropped.
    page->onPageChange();
    QVERIFY(!page->componentTree()->currentItem());
    QVERIFY(!findItem(page->componentTree(), {"acme"})->isExpanded());
    QVERIFY(page->mapButton()->isChecked());
}

void tst_NewPage::okCreatesThroughThePageSlot_data()
{
    // Position of the page in the dialog's list, in the order that
    // newDialogHoldsTheNinePagesInOrder() fixes.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("vlnv");
    // "type vendor:library:name:version" of each document the main window must have written.
    QTest::addColumn<QStringList>("written");
    // VLNV of the document whose tab must be in front afterwards, and, in the next column, whether
    // a wizard appears before it.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("wizard");
    // One request writes two documents: wire.busDef also brings wire.absDef, and the abstraction
    // definition is the one opened.
    QTest::newRow("bus definition") << 0 << "acme:newdlg:wire.busDef:1.0"
                                    << QStringList({"ipxact:busDefinition acme:newdlg:wire.busDef:1.0",
                                           "ipxact:abstractionDefinition acme:newdlg:wire.absDef:1.0"})
                                    << "acme:newdlg:wire.absDef:1.0" << false;
    QTest::newRow("catalog") << 1 << "acme:newdlg:all:1.0" << QStringList{"ipxact:catalog acme:newdlg:all:1.0"}
                             << "acme:newdlg:all:1.0" << false;
    QTest::newRow("HW component") << 2 << "acme:newdlg:timer:1.0" << QStringList{"ipxact:component acme:newdlg:timer:1.0"}
                                  << "acme:newdlg:timer:1.0" << true;
    // The component keeps the typed ".comp", while the design and its configuration replace it:
    // top.comp, top.design, top.designcfg.
    QTest::newRow("HW design") << 3 << "acme:newdlg:top.comp:1.0"
                               << QStringList({"ipxact:component acme:newdlg:top.comp:1.0",
                                      "ipxact:design acme:newdlg:top.design:1.0",
                                      "ipxact:designConfiguration acme:newdlg:top.designcfg:1.0"})
                               << "acme:newdlg:top.design:1.0" << false;
    QTest::newRow("SW component") << 4 << "acme:newdlg:driver:1.0"
                                  << QStringList{"ipxact:component acme:newdlg:driver:1.0"} << "acme:newdlg:driver:1.0"
                                  << true;
    // A name without ".comp" is kept whole and gets the endings added: app becomes app.swdesign
    // and app.swdesigncfg.
    QTest::newRow("SW design") << 5 << "acme:newdlg:app:1.0"
                               << QStringList({"ipxact:component acme:newdlg:app:1.0", "ipxact:design acme:newdlg:app.swdesign:1.0",
                                      "ipxact:designConfiguration acme:newdlg:app.swdesigncfg:1.0"})
                               << "acme:newdlg:app.swdesign:1.0" << false;
    QTest::newRow("system, unmapped") << 6 << "acme:newdlg:phone:1.0"
                                      << QStringList({"ipxact:component acme:newdlg:phone:1.0",
                                             "ipxact:design acme:newdlg:phone.sysdesign:1.0",
                                             "ipxact:designConfiguration acme:newdlg:phone.sysdesigncfg:1.0"})
                                      << "acme:newdlg:phone.sysdesign:1.0" << false;
    QTest::newRow("API definition") << 7 << "acme:newdlg:api:1.0" << QStringList{"corvena:apiDefinition acme:newdlg:api:1.0"}
                                    << "acme:newdlg:api:1.0" << false;
    QTest::newRow("COM definition") << 8 << "acme:newdlg:com:1.0" << QStringList{"corvena:comDefinition acme:newdlg:com:1.0"}
                                    << "acme:newdlg:com:1.0" << false;
}

void tst_NewPage::okCreatesThroughThePageSlot()
{
    QFETCH(int, row);
    QFETCH(QString, vlnv);
    QFETCH(QStringList, written);
    QFETCH(QString, opened);
    QFETCH(bool, wizard);
    MainWindow window;
    window.onLibrarySearch();
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& pages = static_cast<PropertyPageDialog&>(dialog);
        // The row is chosen before anything is typed, because leaving a page resets it and OK
        // follows the current page.
        pages.pageList()->setCurrentRow(row);
        auto* page = qobject_cast<NewPage*>(dialog.findChild<QStackedWidget*>()->widget(row));
        page->vlnvEditor()->setVLNV(VLNV(VLNV::COMPONENT, vlnv, QStringLiteral(":")));
        QVERIFY(pages.okButton()->isEnabled());
        // Accepting ends the dialog, and createNew() then carries out the page's request.
        pages.okButton()->click();
    });
    // Queued behind the first answer, since the wizard opens after the New dialog. In rows without
    // a wizard it would stay unused and fail cleanup().
    if (wizard)
    {
        // The component wizard is finished at once: a cancelled one leaves nothing to open.
        dialogs().answerDialog([](QDialog& dialog) { static_cast<QWizard&>(dialog).accept(); });
    }

    window.createNew();

    for (const QString& document : written)
    {
        // Cuts "ipxact:design acme:newdlg:top.design:1.0" at the space into the type's name and
        // the VLNV text.
        const QStringList parts = document.split(QLatin1Char(' '));
        const VLNV expected(VLNV::string2Type(parts.at(0)), parts.at(1), QStringLiteral(":"));
        QSharedPointer<Document> model = window.library()->getModel(expected);
        // A null model means that the document was not written or is not known to the library; the
        // message says which one.
        QVERIFY2(model, qPrintable(document));
        QCOMPARE(model->getVlnv().getType(), expected.getType());
        // Each document must lie below the folder of its vendor and library, also those whose
        // names the page derived.
        QVERIFY(window.library()->getPath(expected).startsWith(location() + "/acme/newdlg/"));
    }
    auto* tab = qobject_cast<TabDocument*>(window.drawingBoard()->currentWidget());
    QVERIFY(tab);
    QCOMPARE(tab->getIdentifyingVLNV().toString(), opened);
    // A document just created opens ready for editing, not locked.
    QVERIFY(!tab->isProtected());
}

QTEST_MAIN(tst_NewPage)
#include "tst_NewPage.moc"
