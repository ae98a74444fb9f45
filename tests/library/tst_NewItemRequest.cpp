/*
 * Drives LibraryHandler::onCreateNewItem() with a scripted answer in place of a user. Each test
 * queues a callback through dialogs().answerDialog(), listens to the handler's signals, makes the
 * request and then compares what the dialog showed with what was announced. init() writes a
 * one-component library to a new directory and scans it before every test function and data row,
 * so no test sees the state of another. Notices from the handler gather in a shared list, which is
 * emptied after that first scan.
 */
#include "LibraryFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <library/LibraryHandler.h>

#include <common/NewObjectDialog.h>

#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;

// A request to create a new document runs the new-item dialog, preset from the selected item,
// and announces the document to create; nothing is written here.
class tst_NewItemRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptedDialogAnnouncesTheDocument_data();
    void acceptedDialogAnnouncesTheDocument();
    void selectedComponentPresetsItsAttributes();
    void rejectedDialogAnnouncesNothing();

private:
    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    // Declared after libraryDir_ and so destroyed before it: the handler does not outlive the
    // directory it has scanned.
    QScopedPointer<LibraryHandler> handler_;
    QStringList notices_;
};

namespace
{
const VLNV BOARD_COMPONENT(VLNV::COMPONENT, "acme", "ip", "board", "1.0");

ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}
}

void tst_NewItemRequest::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_NewItemRequest::init()
{
    libraryDir_.reset(new QTemporaryDir);
    const QString root = libraryDir_->path();
    // Board and Template are the values selectedComponentPresetsItsAttributes() expects back as
    // the enumerators BOARD and TEMPLATE.
    writeFile(root + "/board.xml", document("ipxact:component", "acme", "ip", "board", "1.0",
        "<ipxact:vendorExtensions><corvena:cvn_attributes><corvena:cvn_productHier>Board</corvena:cvn_productHier>"
        "<corvena:cvn_firmness>Template</corvena:cvn_firmness></corvena:cvn_attributes></ipxact:vendorExtensions>\n"));
    setActiveLocations({root});
    // Goes to the temporary settings only because initTestCase() has redirected them before the
    // first init().
    QSettings().setValue("Library/Locations", QStringList({root}));
    handler_.reset(new LibraryHandler);
    connect(handler_.data(), &LibraryHandler::noticeMessage, this, [this](const QString& m) { notices_.append(m); });
    handler_->rescanLibrary();
    // Notices raised by the scan must not count: the tests compare the complete list.
    notices_.clear();
    dialogs().reset();
}

void tst_NewItemRequest::cleanup()
{
    handler_.reset();
    dialogs().reset();
}

void tst_NewItemRequest::acceptedDialogAnnouncesTheDocument_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    // The rows differ in the signal they expect, so the signal travels as SIGNAL() text, the form
    // QSignalSpy takes for a signal chosen at run time.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("bus definition") << int(VLNV::BUSDEFINITION) << "New Bus"
        << QByteArray(SIGNAL(createBus(VLNV, QString)));
    // Shares both the title and the signal with a bus definition.
    QTest::newRow("abstraction definition") << int(VLNV::ABSTRACTIONDEFINITION) << "New Bus"
        << QByteArray(SIGNAL(createBus(VLNV, QString)));
    QTest::newRow("COM definition") << int(VLNV::COMDEFINITION) << "New COM Definition"
        << QByteArray(SIGNAL(createComDef(VLNV, QString)));
    QTest::newRow("API definition") << int(VLNV::APIDEFINITION) << "New API Definition"
        << QByteArray(SIGNAL(createApiDef(VLNV, QString)));
}

void tst_NewItemRequest::acceptedDialogAnnouncesTheDocument()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QByteArray, signal);

    const VLNV requested(VLNV::IPXactType(type), "acme", "defs", "new", "1.0");
    // The spy has to exist before the request, since the signal is expected by the time
    // onCreateNewItem() returns.
    QSignalSpy announced(handler_.data(), signal.constData());
    QString shownTitle;
    // The title is copied out and compared later: a failing QCOMPARE inside the lambda would leave
    // only the lambda, not the test.
    dialogs().answerDialog([&](QDialog& dialog) {
        shownTitle = dialog.windowTitle();
        dialog.accept();
    });

    handler_->onCreateNewItem(requested);

    QCOMPARE(shownTitle, title);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).value<VLNV>(), requested);
    QVERIFY(notices_.isEmpty());
}

void tst_NewItemRequest::selectedComponentPresetsItsAttributes()
{
    const VLNV created(VLNV::COMPONENT, "acme", "ip", "board", "2.0");
    struct Announcement
    {
        CorvenaAttribute::ProductHierarchy hierarchy;
        CorvenaAttribute::Firmness firmness;
        VLNV vlnv;
    };
    QList<Announcement> announced;
    // A lambda gets the arguments with their own types, so the two enumerations need not pass
    // through QVariant as they would in a QSignalSpy.
    connect(handler_.data(), &LibraryHandler::createComponent, this,
        [&](CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness, const VLNV& vlnv,
            const QString&) { announced.append({hierarchy, firmness, vlnv}); });
    dialogs().answerDialog([&](QDialog& dialog) {
        // The cast is not checked at run time; it relies on the handler opening a NewObjectDialog
        // for a component.
        NewObjectDialog& newItem = static_cast<NewObjectDialog&>(dialog);
        QCOMPARE(dialog.windowTitle(), QString("New Component"));
        QCOMPARE(newItem.getVLNV(), BOARD_COMPONENT);
        // The library holds the selected component itself: only a new version may be created.
        newItem.setVLNV(created);
        dialog.accept();
    });

    handler_->onCreateNewItem(BOARD_COMPONENT);

    // The hierarchy and firmness come from board.xml, while the version is the 2.0 entered in the
    // dialog, not the 1.0 of the selected item.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().hierarchy, CorvenaAttribute::BOARD);
    QCOMPARE(announced.first().firmness, CorvenaAttribute::TEMPLATE);
    QCOMPARE(announced.first().vlnv, created);
}

void tst_NewItemRequest::rejectedDialogAnnouncesNothing()
{
    int components = 0;
    connect(handler_.data(), &LibraryHandler::createComponent, this, [&] { ++components; });
    dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    handler_->onCreateNewItem(VLNV(VLNV::COMPONENT, "acme", "ip", "fresh", "1.0"));
    QCOMPARE(components, 0);

    // An unsupported kind is reported only once the user has accepted the dialog.
    dialogs().answerDialog([](QDialog& dialog) { dialog.accept(); });
    handler_->onCreateNewItem(VLNV(VLNV::CATALOG, "acme", "cat", "fresh", "1.0"));
    // Comparing the whole list also shows that the rejected request before this one raised no
    // notice.
    QCOMPARE(notices_, QStringList({"The item type is not supported"}));
}

QTEST_MAIN(tst_NewItemRequest)
#include "tst_NewItemRequest.moc"
