/*
 * Checks that the help browser resolves page requests against the help base address, takes pages
 * and style sheet from the help engine, and hands web addresses outside while the shown page
 * stays. Most page tests build a HelpFixture, give its engine to a browser and call
 * onHelpRequested with a path relative to the base; others pass no engine, or one created over an
 * empty folder. Addresses handed outside are recorded by the shared ScriptedUserDialogs object.
 * The remaining tests cover the collection path derived from the settings and the style sheet text
 * built from a window colour.
 */
#include "HelpFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <mainwindow/ContextHelpBrowser.h>
#include <mainwindow/HelpSetup.h>

#include <QCoreApplication>
#include <QHelpEngine>
#include <QSettings>
#include <QTextDocument>
#include <QtTest>

class tst_ContextHelpBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyRequestedPageIsInTheCollection_data();
    void everyRequestedPageIsInTheCollection();
    void pagesAndTheirStyleSheetComeFromTheEngine();
    void linkInPageToTheWebOpensOutsideAndKeepsThePage();
    void webAddressesOpenOutside_data();
    void webAddressesOpenOutside();
    void missingPageShowsEmpty();

    void collectionPath_data();
    void collectionPath();
    void missingCollectionGivesEmptyHelpAndWritesNothing();

    void dockStyleSheetHasSixHexDigits_data();
    void dockStyleSheetHasSixHexDigits();
};

namespace
{
QString pageUrl(const QString& path)
{
    // The slash is added here, so paths are passed without a leading one, as in
    // "componenteditor/ports.html".
    return HelpSetup::helpBase() + QLatin1Char('/') + path;
}

// Moves through the links of the shown page with Tab, as a user does, up to the first one whose
// target starts with the given text; false when the page has none.
bool tabToLink(ContextHelpBrowser& browser, const QString& targetStart)
{
    // The limit of twenty presses ends the walk on a page without a matching link. A link further
    // down than that is reported as absent.
    for (int link = 0; link < 20; ++link)
    {
        QTest::keyClick(&browser, Qt::Key_Tab);
        // Tab moves the text cursor onto the next link, and the character format there holds the
        // target as written in the page. Callers therefore pass "portmaps.html" for a link between
        // pages, not its full address.
        if (browser.textCursor().charFormat().anchorHref().startsWith(targetStart))
        {
            return true;
        }
    }
    return false;
}
}

void tst_ContextHelpBrowser::init()
{
    // QtTest runs init() before each data row as well as each plain test. Without the reset,
    // requests recorded by an earlier row would be counted in the next one.
    ScriptedUserDialogs::current().reset();
}

void tst_ContextHelpBrowser::everyRequestedPageIsInTheCollection_data()
{
    QTest::addColumn<QString>("path");
    const QStringList pages = {"welcome.html", "index.html",
        "componenteditor/addressblock.html", "componenteditor/addressspace.html",
        "componenteditor/addressspaces.html", "componenteditor/apiinterface.html",
        "componenteditor/apiinterfaces.html", "componenteditor/businterfacegeneral.html",
        "componenteditor/businterfaces.html", "componenteditor/channels.html", "componenteditor/choices.html",
        "componenteditor/cominterface.html", "componenteditor/cominterfaces.html",
        "componenteditor/componentInstantiation.html", "componenteditor/componentInstantiations.html",
        "componenteditor/cpus.html", "componenteditor/designConfigurationInstantiation.html",
        "componenteditor/designConfigurationInstantiations.html", "componenteditor/designInstantiation.html",
        "componenteditor/designInstantiations.html", "componenteditor/field.html",
        "componenteditor/filegeneral.html", "componenteditor/fileset.html", "componenteditor/filesets.html",
        "componenteditor/general.html", "componenteditor/instantiations.html", "componenteditor/memorymap.html",
        "componenteditor/memorymaps.html", "componenteditor/otherclockdrivers.html",
        "componenteditor/params.html", "componenteditor/portmaps.html", "componenteditor/ports.html",
        "componenteditor/register.html", "componenteditor/remapStates.html",
        "componenteditor/singleRemapState.html", "componenteditor/swproperties.html",
        "componenteditor/systemview.html", "componenteditor/systemviews.html", "componenteditor/view.html",
        "componenteditor/views.html",
        "definitions/apidefinition.html", "definitions/busdefinition.html", "definitions/catalog.html",
        "definitions/comdefinition.html",
        "hwdesign/adhocconnection.html", "hwdesign/adhocport.html", "hwdesign/busport.html",
        "hwdesign/connection.html", "hwdesign/hwdesign.html", "hwdesign/hwinstance.html",
        "memoryDesign/memoryDesign.html",
        "swsysdesign/apiconnection.html", "swsysdesign/comconnection.html",
        "swsysdesign/hwmappinginstance.html", "swsysdesign/swdesign.html", "swsysdesign/swinstance.html",
        "swsysdesign/systemdesign.html", "swsysdesign/undefinedconnection.html"};
    // Guards the list itself: when a page is added or removed, this number has to change with it.
    QCOMPARE(pages.size(), 58);
    for (const QString& page : pages)
    {
        // The path doubles as the row name, so a failure names the page concerned.
        QTest::newRow(qPrintable(page)) << page;
    }
}

void tst_ContextHelpBrowser::everyRequestedPageIsInTheCollection()
{
    QFETCH(QString, path);
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    QHelpEngine* engine = help.engine();
    // Checked first, so that an unregistered manual is reported as such and not as a missing page.
    QVERIFY(engine->registeredDocumentations().contains(QStringLiteral("com.xal.corvena.2.0")));

    ContextHelpBrowser browser(engine, HelpSetup::helpBase());
    browser.onHelpRequested(path);
    // The source alone does not prove that the page exists, because a missing page sets it too, as
    // missingPageShowsEmpty shows. The title and text checks below are what prove it.
    QCOMPARE(browser.source(), QUrl(pageUrl(path)));
    QVERIFY(!browser.documentTitle().isEmpty());
    // A page that merely repeats its title fails. With a title of 16 characters, for example, the
    // text needs at least 57.
    QVERIFY(browser.toPlainText().size() > browser.documentTitle().size() + 40);
}

void tst_ContextHelpBrowser::pagesAndTheirStyleSheetComeFromTheEngine()
{
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    ContextHelpBrowser browser(help.engine(), HelpSetup::helpBase());

    const QUrl ports(pageUrl("componenteditor/ports.html"));
    // The resource is loaded directly, without showing the page, so that its bytes can be compared
    // with what the engine holds for the same address.
    const QVariant page = browser.loadResource(QTextDocument::HtmlResource, ports);
    QCOMPARE(page.toByteArray(), help.engine()->fileData(ports));
    QVERIFY(page.toByteArray().contains("<h1>Component: Ports</h1>"));

    const QVariant styleSheet = browser.loadResource(QTextDocument::StyleSheetResource, QUrl(pageUrl("corvena.css")));
    QVERIFY(styleSheet.toByteArray().contains("h1"));

    // A link from one page to another stays inside the manual.
    browser.show();
    browser.onHelpRequested("componenteditor/ports.html");
    QVERIFY(tabToLink(browser, "portmaps.html"));
    // Return follows the link that Tab has reached. Its relative target is resolved against the
    // shown page, so "portmaps.html" ends up under componenteditor/.
    QTest::keyClick(&browser, Qt::Key_Return);
    QCOMPARE(browser.source(), QUrl(pageUrl("componenteditor/portmaps.html")));
    QVERIFY(browser.toPlainText().contains("Port maps"));
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_ContextHelpBrowser::linkInPageToTheWebOpensOutsideAndKeepsThePage()
{
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    ContextHelpBrowser browser(help.engine(), HelpSetup::helpBase());
    browser.show();
    browser.onHelpRequested("welcome.html");
    // Kept before the link is followed, to compare with the text shown afterwards.
    const QString shownText = browser.toPlainText();

    QVERIFY(tabToLink(browser, "https://"));
    // The answer has to be in place before the key press, because the address is handed outside
    // while that press is being handled.
    ScriptedUserDialogs::current().answerPath(QString());
    QTest::keyClick(&browser, Qt::Key_Return);

    const auto& requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, ScriptedUserDialogs::Url);
    QCOMPARE(requests.first().url.scheme(), QString("https"));
    QCOMPARE(browser.source(), QUrl(pageUrl("welcome.html")));
    QCOMPARE(browser.toPlainText(), shownText);
}

void tst_ContextHelpBrowser::webAddressesOpenOutside_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::newRow("http") << QUrl("http://example.org/page.html");
    // The "#part" at the end shows that the address is passed on whole, since the test compares
    // the complete URL.
    QTest::newRow("https") << QUrl("https://example.org/page.html#part");
}

void tst_ContextHelpBrowser::webAddressesOpenOutside()
{
    QFETCH(QUrl, address);
    // The browser gets no engine: a web address has to be passed on without any lookup in the
    // manual.
    ContextHelpBrowser browser(nullptr, HelpSetup::helpBase());
    browser.setHtml("<p>kept</p>");
    ScriptedUserDialogs::current().answerPath(QString());
    browser.setSource(address);

    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    QCOMPARE(ScriptedUserDialogs::current().requests().first().url, address);
    QCOMPARE(browser.toPlainText(), QString("kept"));
    // setHtml() sets text without a source, so a source that is still empty shows that setSource()
    // did not navigate.
    QVERIFY(browser.source().isEmpty());
}

void tst_ContextHelpBrowser::missingPageShowsEmpty()
{
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    ContextHelpBrowser browser(help.engine(), HelpSetup::helpBase());
    browser.onHelpRequested("welcome.html");
    // Has to precede the request that causes the warning. It also makes the warning compulsory,
    // since QtTest fails a test whose announced message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No document for"));
    browser.onHelpRequested("componenteditor/nosuchpage.html");
    // The browser moves on to the missing address and drops the welcome text, so an old page is
    // not left standing under a new address.
    QCOMPARE(browser.source(), QUrl(pageUrl("componenteditor/nosuchpage.html")));
    QVERIFY(browser.toPlainText().isEmpty());
}

void tst_ContextHelpBrowser::collectionPath_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("resolved");
    // Relative folders are expected under the program's own folder, whatever the working directory
    // is. The absolute row expects its path unchanged.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QTest::newRow("unset: Help beside the program") << QVariant() << "Help/CorvenaHelp.qhc"
        << programFolder + "/Help/CorvenaHelp.qhc";
    QTest::newRow("relative folder") << QVariant("manual/en") << "manual/en/CorvenaHelp.qhc"
        << programFolder + "/manual/en/CorvenaHelp.qhc";
    QTest::newRow("absolute folder") << QVariant("/opt/corvena/Help") << "/opt/corvena/Help/CorvenaHelp.qhc"
        << "/opt/corvena/Help/CorvenaHelp.qhc";
}

void tst_ContextHelpBrowser::collectionPath()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, configured);
    QFETCH(QString, resolved);
    QSettings settings;
    // An invalid variant stands for "no setting". The key is removed in that case, because storing
    // an empty value would still leave a key behind.
    if (setting.isValid())
    {
        settings.setValue("Platform/HelpPath", setting);
    }
    else
    {
        settings.remove("Platform/HelpPath");
    }
    QCOMPARE(HelpSetup::configuredCollectionPath(), configured);
    QCOMPARE(HelpSetup::collectionPath(), resolved);
    settings.remove("Platform/HelpPath");
}

void tst_ContextHelpBrowser::missingCollectionGivesEmptyHelpAndWritesNothing()
{
    QTemporaryDir emptyHelpFolder;
    QSettings().setValue("Platform/HelpPath", emptyHelpFolder.path());
    std::unique_ptr<QHelpEngine> engine(HelpSetup::createHelpEngine(nullptr));
    // The setting is needed only while the engine is created. It is removed before the checks,
    // since a failing check returns from the function and would leave it set for later tests.
    QSettings().remove("Platform/HelpPath");

    QVERIFY(engine->registeredDocumentations().isEmpty());
    ContextHelpBrowser browser(engine.get(), HelpSetup::helpBase());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No document for"));
    browser.onHelpRequested("welcome.html");
    QVERIFY(browser.toPlainText().isEmpty());
    // Looked at last, so that files written either by creating the engine or by asking for a page
    // would be found.
    QVERIFY(QDir(emptyHelpFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_ContextHelpBrowser::dockStyleSheetHasSixHexDigits_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QString>("digits");
    // Two components lie below 16 and need a leading zero: 5 gives "05", 200 gives "c8" and 10
    // gives "0a". Without the padding the colour would come out as "5c8a".
    QTest::newRow("red below 16") << QColor(5, 200, 10) << "05c80a";
    QTest::newRow("black") << QColor(0, 0, 0) << "000000";
    QTest::newRow("light grey") << QColor(239, 239, 239) << "efefef";
}

void tst_ContextHelpBrowser::dockStyleSheetHasSixHexDigits()
{
    QFETCH(QColor, window);
    QFETCH(QString, digits);
    QCOMPARE(HelpSetup::contextHelpStyleSheet(window),
        "QTextBrowser { border: 5px solid transparent; background-color: #" + digits + "}");
}

QTEST_MAIN(tst_ContextHelpBrowser)
#include "tst_ContextHelpBrowser.moc"
