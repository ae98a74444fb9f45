/*
 * Tests the removal of documents together with the folders this leaves empty. Two tests call
 * EmptyFolderCleanup directly with paths; the others go through LibraryHandler::removeObjects(),
 * which offers rows in an ObjectRemoveDialog and deletes what is accepted. init() writes the
 * documents, then scan() points the settings at them and builds a new handler. Each dialog is
 * answered by a callback registered before removeObjects() runs, and the tests then compare rows,
 * entries, files and errors_.
 */
#include "LibraryViewsFixture.h"

#include <library/EmptyFolderCleanup.h>
#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include "support/ScriptedUserDialogs.h"

#include <common/ObjectRemoveDialog.h>

#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;

namespace
{
// SOC refers to CFG, which names HW_DESIGN, and directly to SW_DESIGN. BUS has one abstraction
// definition and BUS2 has two, which decides whether the bus is offered along with one of them.
// FLAT has its library folder to itself, and UNKNOWN is not written to disk.
const VLNV SOC(VLNV::COMPONENT, "acme", "ip", "soc", "1.0");
const VLNV CFG(VLNV::DESIGNCONFIGURATION, "acme", "ip", "soc.cfg", "1.0");
const VLNV HW_DESIGN(VLNV::DESIGN, "acme", "ip", "soc.design", "1.0");
const VLNV SW_DESIGN(VLNV::DESIGN, "acme", "ip", "soc.sw", "1.0");
const VLNV FLAT(VLNV::COMPONENT, "acme", "other", "flat", "1.0");
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "bus", "single", "1.0");
const VLNV ABS(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "single.abs", "1.0");
const VLNV BUS2(VLNV::BUSDEFINITION, "acme", "bus", "double", "1.0");
const VLNV ABS2A(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "double.a", "1.0");
const VLNV ABS2B(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "double.b", "1.0");
const VLNV UNKNOWN(VLNV::COMPONENT, "none", "such", "thing", "1.0");

// A row of the removal dialog as text: "vlnv" or "file:<path below the library>", "*" when locked.
QStringList rowsOf(const ObjectRemoveDialog& dialog, const QString& root)
{
    QStringList rows;
    for (const ObjectRemoveModel::Item& item : dialog.getItemsToRemove())
    {
        // The path is copied first, because remove() changes the string it is called on and the
        // item is const.
        QString text = item.type == ObjectRemoveModel::Item::VLNVOBJECT
            ? item.vlnv.toString(":") : "file:" + QString(item.path).remove(root + "/");
        rows << text + (item.locked ? "*" : "");
    }
    return rows;
}

// Finds a row by the text in its first column and clears its check box through the model. Returns
// false both when no row has that text and when the model refuses the change, as it does for a
// locked row.
bool untick(ObjectRemoveDialog& dialog, const QString& text)
{
    QAbstractItemModel* model = dialog.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == text)
        {
            return model->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        }
    }
    return false;
}
}

class tst_EmptyFolderCleanup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insideLibrary_data();
    void insideLibrary();
    void cleanupStopsAtContentAndAtTheLocation();
    void rowsOfferedByType_data();
    void rowsOfferedByType();
    void firstRowWinsAndChosenRowsAreLocked();
    void cancelRemovesNothing();
    void removesWhatStaysTickedAndCleansFolders();
    void entriesGoEvenWhenTheFileIsGone();

private:
    void scan();
    QString path(const VLNV& vlnv) const { return pathOf(root_, vlnv); }

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> baseDir_;
    QScopedPointer<LibraryHandler> handler_;
    QString root_;
    QStringList errors_;
};

void tst_EmptyFolderCleanup::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_EmptyFolderCleanup::init()
{
    baseDir_.reset(new QTemporaryDir);
    root_ = baseDir_->path() + "/lib";
    // gone.v is listed but not written, so a removal also meets a file that is not on disk.
    write(root_, SOC, component(SOC, "HW", {{"hw", CFG}, {"sw", SW_DESIGN}}, {"src/soc.v", "gone.v"}));
    writeFile(root_ + "/acme/ip/soc/1.0/src/soc.v", "module soc; endmodule\n");
    write(root_, CFG, configuration(CFG, HW_DESIGN));
    write(root_, HW_DESIGN, design(HW_DESIGN));
    write(root_, SW_DESIGN, design(SW_DESIGN, {}, "SW"));
    write(root_, FLAT, component(FLAT, "HW"));
    write(root_, BUS, busDefinition(BUS));
    write(root_, ABS, abstraction(ABS, BUS));
    write(root_, BUS2, busDefinition(BUS2));
    write(root_, ABS2A, abstraction(ABS2A, BUS2));
    write(root_, ABS2B, abstraction(ABS2B, BUS2));
    errors_.clear();
    scan();
}

void tst_EmptyFolderCleanup::cleanup()
{
    handler_.reset();
    ScriptedUserDialogs::current().reset();
}

void tst_EmptyFolderCleanup::scan()
{
    // Each init() makes a new temporary folder, so both settings are written anew before the
    // handler is built and scans.
    setActiveLocations({root_});
    QSettings().setValue("Library/Locations", QStringList({root_}));
    handler_.reset(new LibraryHandler(nullptr, nullptr));
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_ << m; });
    handler_->rescanLibrary();
    errors_.clear();
}

void tst_EmptyFolderCleanup::insideLibrary_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");

    QTest::newRow("below the location") << "/data/lib" << "/data/lib/acme/ip" << true;
    // The location does not count as inside itself, which keeps a cleanup that climbs upwards from
    // removing it.
    QTest::newRow("the location itself") << "/data/lib" << "/data/lib" << false;
    // A plain prefix comparison would accept this row, as "/data/lib-old" begins with "/data/lib".
    QTest::newRow("a sibling sharing the prefix") << "/data/lib" << "/data/lib-old/acme" << false;
    QTest::newRow("location ending in a separator") << "/data/lib/" << "/data/lib/acme" << true;
    // Steps are resolved before comparing: acme/../x/./y becomes x/y, still below the location. In
    // the next row the result is /data/elsewhere, outside it.
    QTest::newRow("folder with steps") << "/data/lib" << "/data/lib/acme/../x/./y" << true;
    QTest::newRow("steps leading out") << "/data/lib" << "/data/lib/../elsewhere" << false;
    QTest::newRow("relative location against the current folder") << "lib"
        << QDir::currentPath() + "/lib/acme" << true;
    QTest::newRow("empty location") << "" << "/data/lib" << false;
}

void tst_EmptyFolderCleanup::insideLibrary()
{
    QFETCH(QString, location);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(EmptyFolderCleanup({location}).isInsideLibrary(folder), inside);
}

void tst_EmptyFolderCleanup::cleanupStopsAtContentAndAtTheLocation()
{
    const QString base = baseDir_->path();
    QDir().mkpath(base + "/lib/v/l/n/1.0");
    QDir().mkpath(base + "/lib/w/l/n/1.0");
    writeFile(base + "/lib/w/keep.txt", "x");
    QDir().mkpath(base + "/lib-old/v/l");

    const EmptyFolderCleanup cleanup({base + "/lib"});
    // The cleanup starts at the deepest folder and climbs: 1.0, n, l and v are each empty once the
    // one below is gone.
    cleanup.clean(base + "/lib/v/l/n/1.0");
    QVERIFY(!QFileInfo::exists(base + "/lib/v"));
    QVERIFY(QFileInfo::exists(base + "/lib"));

    // Here the climb removes l and what is below it, then ends at w, which holds keep.txt.
    cleanup.clean(base + "/lib/w/l/n/1.0");
    QVERIFY(!QFileInfo::exists(base + "/lib/w/l"));
    QVERIFY(QFileInfo::exists(base + "/lib/w/keep.txt"));

    // This folder is empty too, but it lies outside the location and must stay.
    cleanup.clean(base + "/lib-old/v/l");
    QVERIFY(QFileInfo::exists(base + "/lib-old/v/l"));
}

void tst_EmptyFolderCleanup::rowsOfferedByType_data()
{
    QTest::addColumn<QList<VLNV>>("chosen");
    QTest::addColumn<QStringList>("rows");

    // The chosen document comes first, then the designs and configurations reached through its
    // views, then its files. gone.v is offered although it is not on disk.
    QTest::newRow("component: its designs, configurations and files") << QList<VLNV>({SOC})
        << QStringList({"acme:ip:soc:1.0*", "acme:ip:soc.cfg:1.0", "acme:ip:soc.design:1.0", "acme:ip:soc.sw:1.0",
               "file:acme/ip/soc/1.0/src/soc.v", "file:acme/ip/soc/1.0/gone.v"});
    QTest::newRow("design configuration: its design") << QList<VLNV>({CFG})
        << QStringList({"acme:ip:soc.cfg:1.0*", "acme:ip:soc.design:1.0"});
    QTest::newRow("bus definition: all its abstraction definitions") << QList<VLNV>({BUS2})
        << QStringList({"acme:bus:double:1.0*", "acme:bus:double.a:1.0", "acme:bus:double.b:1.0"});
    // Without its one abstraction definition the bus would be left with none, so it is offered as
    // well.
    QTest::newRow("only abstraction definition: its bus") << QList<VLNV>({ABS})
        << QStringList({"acme:bus:single.abs:1.0*", "acme:bus:single:1.0"});
    // double.b still refers to the bus, so the bus is not offered.
    QTest::newRow("one of two abstraction definitions: alone") << QList<VLNV>({ABS2A})
        << QStringList({"acme:bus:double.a:1.0*"});
    QTest::newRow("flat component: nothing else") << QList<VLNV>({FLAT}) << QStringList({"acme:other:flat:1.0*"});
    QTest::newRow("unknown documents: an empty dialog") << QList<VLNV>({UNKNOWN, VLNV()}) << QStringList();
}

void tst_EmptyFolderCleanup::rowsOfferedByType()
{
    QFETCH(QList<VLNV>, chosen);
    QFETCH(QStringList, rows);

    QStringList offered;
    // Tells an empty dialog from no dialog at all: in the row of unknown documents, offered would
    // be empty either way.
    bool shown = false;
    // The lambda writes to locals by reference, and removeObjects() runs it before returning, so
    // they can be checked straight afterwards.
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        shown = true;
        offered = rowsOf(static_cast<ObjectRemoveDialog&>(dialog), root_);
        dialog.reject();
    });
    handler_->removeObjects(chosen);
    QVERIFY(shown);
    QCOMPARE(offered, rows);
}

void tst_EmptyFolderCleanup::firstRowWinsAndChosenRowsAreLocked()
{
    QStringList offered;
    bool lockedStays = false;
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& remove = static_cast<ObjectRemoveDialog&>(dialog);
        offered = rowsOf(remove, root_);
        // untick() would also return false for a missing row; the comparison of offered below
        // shows that SOC's row exists.
        lockedStays = !untick(remove, SOC.toString(":"));
        dialog.reject();
    });
    handler_->removeObjects({SOC, HW_DESIGN, SOC});
    QVERIFY(lockedStays);
    // The design was offered with the component before it was chosen: its row stays unlocked.
    QCOMPARE(offered.mid(0, 3), QStringList({"acme:ip:soc:1.0*", "acme:ip:soc.cfg:1.0", "acme:ip:soc.design:1.0"}));
    QCOMPARE(offered.count("acme:ip:soc:1.0*"), 1);
}

void tst_EmptyFolderCleanup::cancelRemovesNothing()
{
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    handler_->removeObjects({SOC});
    QVERIFY(QFileInfo::exists(path(SOC)));
    QVERIFY(QFileInfo::exists(root_ + "/acme/ip/soc/1.0/src/soc.v"));
    QVERIFY(handler_->contains(SOC) && handler_->contains(HW_DESIGN));
}

void tst_EmptyFolderCleanup::removesWhatStaysTickedAndCleansFolders()
{
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        auto& remove = static_cast<ObjectRemoveDialog&>(dialog);
        QVERIFY(untick(remove, SW_DESIGN.toString(":")));
        dialog.accept();
    });
    handler_->removeObjects({SOC});

    // gone.v was among the offered rows, yet its absence gives no message. A document whose own
    // file is missing does give one, as the last test shows.
    QVERIFY(errors_.isEmpty());
    for (const VLNV& gone : {SOC, CFG, HW_DESIGN})
    {
        QVERIFY(!handler_->libraryData()->contains(gone));
        QVERIFY(!QFileInfo::exists(path(gone)));
    }
    // The chosen document's folder goes, with the folder of its removed file below it.
    QVERIFY(!QFileInfo::exists(root_ + "/acme/ip/soc"));
    // The item tree has to lose the document as well, not just the library's data.
    QVERIFY(!handler_->getTreeRoot()->findItem(SOC));
    // The unticked design keeps its file and entry, and with it the folders above.
    QVERIFY(handler_->libraryData()->contains(SW_DESIGN));
    QVERIFY(QFileInfo::exists(path(SW_DESIGN)));
    QVERIFY(QFileInfo::exists(root_));

    // The last document of a chain takes the whole chain, never the location.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.accept(); });
    handler_->removeObjects({FLAT});
    // FLAT was the one document below acme/other, so that folder goes. acme still holds the bus
    // folders and stays.
    QVERIFY(!QFileInfo::exists(root_ + "/acme/other"));
    QVERIFY(QFileInfo::exists(root_ + "/acme"));
}

void tst_EmptyFolderCleanup::entriesGoEvenWhenTheFileIsGone()
{
    // Deleted after the scan, so the library still has an entry whose file no longer exists.
    QFile::remove(path(FLAT));
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.accept(); });
    handler_->removeObjects({FLAT});
    QVERIFY(!handler_->libraryData()->contains(FLAT));
    // The missing file is reported once with its full path, and it stops neither the removal of
    // the entry nor the cleanup of the empty folders.
    QCOMPARE(errors_, QStringList({"File " + path(FLAT) + " was not found in file system"}));
    QVERIFY(!QFileInfo::exists(root_ + "/acme/other"));
}

// ObjectRemoveDialog is a real widget, so these tests need the main that creates a GUI
// application.
QTEST_MAIN(tst_EmptyFolderCleanup)
#include "tst_EmptyFolderCleanup.moc"
