/*
 * Drives a LibraryHandler over a temporary library and checks what it reads, caches, writes,
 * refuses and reports to its views. A test puts files below root_, calls scan(), which activates
 * the given folders and fills a fresh handler, and then works through the returned pointer.
 * Messages collect in errors_ and notices_ from the scan onwards, so tests whose library has
 * faults clear the errors before they compare the list. For failing saves the file system itself
 * is made to refuse, by locked folders, full disks and immutable files, and scripted dialogs
 * answer the questions a save asks.
 */
#include "LibraryFixture.h"

#include <library/HierarchyModel.h>
#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>
#include <library/LibraryTreeModel.h>

#include <docmodel/common/Document.h>
#include <docmodel/designconfiguration/ComDefinition.h>

#include <ImmutableFlag.h>
#include <ScriptedUserDialogs.h>
#include <SmallDisk.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace LibraryFixture;

class tst_LibraryHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void getModelCopiesAndReadOnlyShares();
    void rescanCheckFillsTheCaches();
    void writeToRegisteredFileDropsTheCachedModel();
    void writeToNewFolder();
    void saveBatchDefersRegistration();
    void newFilesTheScanWouldNotReadAreRefused_data();
    void newFilesTheScanWouldNotReadAreRefused();
    void fileOfAnotherDocumentIsNotOverwritten();
    void fileWrittenInTheBatchForAnotherDocumentIsNotOverwritten();
    void failingWriteKeepsTheOldFile_data();
    void failingWriteKeepsTheOldFile();
    void newFileTheFileSystemRefusesSaysWhy();
    void newDocumentOverAFileOutsideTheLibraryAsksFirst_data();
    void newDocumentOverAFileOutsideTheLibraryAsksFirst();
    void documentWithoutWriterLeavesTheFile();
    void registeredLinkIsWrittenThroughToItsTarget();
    void changedFileIsReplacedOnlyWhenTheUserSaysSo_data();
    void changedFileIsReplacedOnlyWhenTheUserSaysSo();
    void getDesignVLNV_data();
    void getDesignVLNV();
    void neededVLNVsListEachDocumentOnce();
    void dependenciesOfACycleEndAndListEachFileOnce();
    void removeObjectByAnotherCaseRemovesTheTreeRow();
    void editItemOpensTheBusWithItsAbstractionDefinition();
    void editItemRefusesWhatHasNoEditor();
    void designOpeningTakesTheViewOfItsKind();
    void viewsHearOfWritesInTheOrderOfTheirForm();
    void cancelledIntegrityCheckStillResetsTheViews();

private:
    LibraryHandler* scan(const QStringList& locations);
    QSharedPointer<Document> com(const QString& vendor, const QString& name, const QString& version = "1.0");

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
    QStringList errors_;
    QStringList notices_;
    QString root_;
};

namespace
{
// A folder in which no file can be made, while the files already in it can still be written.
// Permissions bind the superuser too once the thread drops its power to override them.
class FolderLock
{
public:
    // Undoes lock(): the thread gets its capabilities back first, then the folder its owner
    // rights. Nothing is done if the permissions were never changed, so an unused lock costs
    // nothing.
    ~FolderLock()
    {
        if (!locked_)
        {
            return;
        }
        if (overrideDropped_)
        {
            setCapabilities(saved_);
        }
        // Sets full owner rights and not the folder's earlier ones. Without write permission the
        // temporary folder could not be emptied and deleted after the test.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Takes away the write permission of the folder, which is what making, renaming or removing an
    // entry needs; writing into an existing file needs only that file's own permission. When
    // dropping the override fails the result is false but locked_ stays true, so the destructor
    // still restores the folder.
    bool lock(const QString& folder)
    {
        folder_ = folder;
        locked_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // For any other user the permissions alone are enough; the superuser passes over them
        // until the override is dropped.
        if (locked_ && geteuid() == 0)
        {
            overrideDropped_ = dropOverride();
            return overrideDropped_;
        }
        return locked_;
    }

private:
    bool dropOverride()
    {
        // Process id 0 addresses the calling thread. Version 3 of the interface splits the
        // capability sets over two structures, hence the arrays of two.
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, saved_) != 0)
        {
            return false;
        }
        // Works on a copy, so saved_ keeps the state the destructor restores.
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32 and so lie in the first structure. Only the
        // effective set loses them; they stay in the permitted set, and that is what allows the
        // thread to take them back later.
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        return setCapabilities(dropped);
    }

    static bool setCapabilities(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString folder_;
    bool locked_ = false;
    bool overrideDropped_ = false;
    // Holds the thread's real state only after a successful capget, so it is written back only
    // when overrideDropped_ is set.
    __user_cap_data_struct saved_[2] = {};
};
}

void tst_LibraryHandler::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_LibraryHandler::init()
{
    // Deletes the previous test's folder and makes an empty one. The handler that read the old
    // folder is already gone by then, dropped in cleanup().
    libraryDir_.reset(new QTemporaryDir);
    root_ = libraryDir_->path();
    errors_.clear();
    notices_.clear();
}

void tst_LibraryHandler::cleanup()
{
    handler_.reset();
}

// Replaces the handler with one that has read the given folders. The returned pointer belongs to
// handler_ and is valid until the next scan() or cleanup().
LibraryHandler* tst_LibraryHandler::scan(const QStringList& locations)
{
    setActiveLocations(locations);
    handler_.reset(new LibraryHandler);
    // Connected before the scan, so messages about the files themselves are collected as well.
    // Tests with faulty files clear errors_ afterwards for this reason.
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    connect(handler_.data(), &LibraryHandler::noticeMessage, this, [this](const QString& m) { notices_.append(m); });
    handler_->rescanLibrary();
    return handler_.data();
}

QSharedPointer<Document> tst_LibraryHandler::com(const QString& vendor, const QString& name, const QString& version)
{
    QSharedPointer<Document> document(new ComDefinition(VLNV(VLNV::COMDEFINITION, vendor, "sw", name, version)));
    // The description names vendor and document, so a test can tell from the bytes of a file which
    // document was written there.
    document->setDescription(vendor + " " + name);
    return document;
}

// The two ways to get a document differ in ownership: getModel() gives each caller a copy to edit,
// while getModelReadOnly() hands out one shared object.
void tst_LibraryHandler::getModelCopiesAndReadOnlyShares()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({root_});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0");

    const QSharedPointer<Document> first = handler->getModel(vlnv);
    const QSharedPointer<Document> second = handler->getModel(vlnv);
    QVERIFY(first && second);
    QVERIFY(first != second);
    // The change must show neither in the second copy nor in the shared object, or an edit that
    // was never saved would leak into the library.
    first->setDescription("changed");
    QVERIFY(second->getDescription().isEmpty());
    QVERIFY(handler->getModelReadOnly(vlnv)->getDescription().isEmpty());
    QCOMPARE(handler->getModelReadOnly(vlnv), handler->getModelReadOnly(vlnv));

    QVERIFY(!handler->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "none", "1.0")));
}

void tst_LibraryHandler::rescanCheckFillsTheCaches()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({root_});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0");

    // The check after the scan read and validated the document; both answers come from the caches.
    QFile::remove(root_ + "/a.xml");
    QVERIFY(handler->getModelReadOnly(vlnv));
    QVERIFY(handler->isValid(vlnv));

    // After the rescan the file's absence counts: neither cache may go on answering for a document
    // that is no longer there.
    handler->rescanLibrary();
    QVERIFY(!handler->getModelReadOnly(vlnv));
    QVERIFY(!handler->isValid(vlnv));
}

void tst_LibraryHandler::writeToRegisteredFileDropsTheCachedModel()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({root_});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0");

    // Held until the end of the test, so the old object stays alive and the new one cannot happen
    // to get the same address, which would spoil the comparison of the pointers.
    const QSharedPointer<const Document> before = handler->getModelReadOnly(vlnv);
    QSharedPointer<Document> edited = handler->getModel(vlnv);
    edited->setDescription("new text");
    QVERIFY(handler->writeModelToFile(edited));

    const QSharedPointer<const Document> after = handler->getModelReadOnly(vlnv);
    // A save must replace the shared model; if the cached one stayed, readers would go on seeing
    // the description from before the save.
    QVERIFY(after != before);
    QCOMPARE(after->getDescription(), QString("new text"));
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryHandler::writeToNewFolder()
{
    LibraryHandler* handler = scan({root_});
    // A document the library does not know has no file of its own, and an empty folder gives it no
    // place, so the save is refused.
    QVERIFY(!handler->writeModelToFile(QString(), com("acme", "uart")));

    const QString folder = root_ + "/acme/sw/uart/1.0";
    // The folder does not exist yet; the save makes the whole path and forms the file name from
    // name and version, here uart and 1.0 to uart.1.0.xml.
    QVERIFY(handler->writeModelToFile(folder, com("acme", "uart")));
    const QString path = folder + "/uart.1.0.xml";
    QVERIFY(QFileInfo::exists(path));
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "uart", "1.0");
    QVERIFY(handler->contains(vlnv));
    QCOMPARE(handler->getPath(vlnv), path);
    // Outside a batch the new document is registered at once, in the library as well as in the
    // tree.
    QVERIFY(handler->getTreeRoot()->findItem(vlnv));
    QCOMPARE(handler->getModelReadOnly(vlnv)->getDescription(), QString("acme uart"));
}

void tst_LibraryHandler::saveBatchDefersRegistration()
{
    LibraryHandler* handler = scan({root_});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "uart", "1.0");
    QSignalSpy inserted(handler->treeModel(), &QAbstractItemModel::rowsInserted);

    // Begun twice but ended once: the calls do not nest, and the first endSave() closes the batch.
    handler->beginSave();
    handler->beginSave();
    QVERIFY(handler->writeModelToFile(root_ + "/out", com("acme", "uart")));
    QVERIFY(QFileInfo::exists(root_ + "/out/uart.1.0.xml"));
    // Within the batch the file is already on disk while the library does not know the document
    // yet and the tree has no new row.
    QVERIFY(!handler->contains(vlnv));
    QCOMPARE(inserted.count(), 0);

    handler->endSave();
    QVERIFY(handler->contains(vlnv));
    // The deferred registration happens in endSave() and inserts into the tree just once.
    QCOMPARE(inserted.count(), 1);
    QVERIFY(handler->getTreeRoot()->findItem(vlnv));
}

void tst_LibraryHandler::newFilesTheScanWouldNotReadAreRefused_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // The name the refusal quotes; empty when the document is written.
    QTest::addColumn<QString>("refused");
    // The two reasons a refusal can give. A row joins the quoted text and its reason with a bar,
    // which the test splits again to build the expected message.
    const QString dot = QStringLiteral("begins with a dot, so the library skips it");
    const QString separator = QStringLiteral("holds \"%1\", which separates folders");

    // The name has slashes as well, but the message must give the leading dot as the reason.
    QTest::newRow("name climbs up") << "lib" << "a/b/c" << "../../evil" << "1.0" << "../../evil|" + dot;
    QTest::newRow("name with a folder") << "lib" << "a/b/c" << "sub/uart" << "1.0" << "sub/uart|" + separator.arg("/");
    // A backslash counts as a folder separator too, on every platform.
    QTest::newRow("version with a backslash") << "lib" << "a/b/c" << "uart" << "1\\0" << "1\\0|" + separator.arg("\\");
    QTest::newRow("version with a slash") << "lib" << "a/b/c" << "uart" << "1/0" << "1/0|" + separator.arg("/");
    QTest::newRow("hidden name") << "lib" << "acme" << ".hidden" << "1.0" << ".hidden|" + dot;
    QTest::newRow("name of the parent folder") << "lib" << "acme" << ".." << "1" << "..|" + dot;
    // An empty name makes the file name begin with the dot that comes before the version, so the
    // refusal quotes the file name .1.0.xml and not the empty name.
    QTest::newRow("no name") << "lib" << "acme" << "" << "1.0" << ".1.0.xml|" + dot;
    // The file itself, cat..1.xml, would not be hidden. The folder .1, named after the version, is
    // what the scan skips.
    QTest::newRow("version that hides its folder") << "lib" << "acme/sw/cat/.1" << "cat" << ".1" << ".1|" + dot;
    QTest::newRow("hidden folder below the library") << "lib" << "acme/.sw/uart" << "uart" << "1.0" << ".sw|" + dot;
    // Only a leading dot hides an entry; sw.x, cat. and 1.0. are accepted and must be found again
    // by a scan.
    QTest::newRow("dots inside and at the end") << "lib" << "acme/sw.x/cat." << "cat." << "1.0." << "";
    // The rule covers what lies below the library's location. The location was chosen by the user
    // and may be hidden itself.
    QTest::newRow("hidden library location") << ".lib" << "acme/sw" << "uart" << "1.0" << "";
}

// What the next scan would pass over, or what the file system would take apart, is not written,
// and no folder is made for it.
void tst_LibraryHandler::newFilesTheScanWouldNotReadAreRefused()
{
    QFETCH(QString, location);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, refused);

    const QString library = root_ + "/" + location;
    // Made ahead of the scan, so a later look into the folder shows just what the save added.
    QVERIFY(QDir().mkpath(library));
    LibraryHandler* handler = scan({library});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", name, version);
    const bool written = handler->writeModelToFile(library + "/" + folder, com("acme", name, version));

    QCOMPARE(written, refused.isEmpty());
    if (written)
    {
        // Registration by the save would not prove much; a new scan shows that the file is really
        // found and read from disk.
        handler->rescanLibrary();
        QVERIFY(handler->contains(vlnv));
        QVERIFY(errors_.isEmpty());
        return;
    }
    const QStringList quoted = refused.split('|');
    // One message and no more, with the document, the offending text and the reason.
    QCOMPARE(errors_, QStringList(QString("The document %1 was not written: \"%2\" %3.")
        .arg(vlnv.toString(":"), quoted.first(), quoted.last())));
    // Hidden entries are listed as well: a refused document must not leave even an empty folder
    // behind.
    QCOMPARE(QDir(library).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Both documents are called uart 1.0 and therefore want the same file name in the shared folder,
// though their vendors differ. Identifiers are compared without regard to case, so FIRST counts as
// the document that already owns the file.
void tst_LibraryHandler::fileOfAnotherDocumentIsNotOverwritten()
{
    LibraryHandler* handler = scan({root_});
    const QString folder = root_ + "/shared";
    QVERIFY(handler->writeModelToFile(folder, com("first", "uart")));
    const QByteArray original = readFile(folder + "/uart.1.0.xml");

    QVERIFY(!handler->writeModelToFile(folder, com("second", "uart")));
    QCOMPARE(readFile(folder + "/uart.1.0.xml"), original);
    QCOMPARE(errors_.size(), 1);

    // The same document may be written to its own file again.
    QVERIFY(handler->writeModelToFile(folder, com("FIRST", "uart")));
}

// Until endSave() the first document is not registered, so the library's own records cannot show
// who owns the file. The handler must recognise a file written earlier in the same batch, or the
// second save would silently replace the first.
void tst_LibraryHandler::fileWrittenInTheBatchForAnotherDocumentIsNotOverwritten()
{
    LibraryHandler* handler = scan({root_});
    const QString folder = root_ + "/shared";
    handler->beginSave();
    QVERIFY(handler->writeModelToFile(folder, com("first", "cpu", "1.1")));
    QVERIFY(!handler->writeModelToFile(folder, com("second", "cpu", "1.1")));
    handler->endSave();

    // Only the document whose write succeeded may be registered when the batch ends.
    QVERIFY(handler->contains(VLNV(VLNV::COMDEFINITION, "first", "sw", "cpu", "1.1")));
    QVERIFY(!handler->contains(VLNV(VLNV::COMDEFINITION, "second", "sw", "cpu", "1.1")));
    QVERIFY(readFile(folder + "/cpu.1.1.xml").contains("first"));
}

void tst_LibraryHandler::failingWriteKeepsTheOldFile_data()
{
    // The test looks for phrases in this text, so one row can combine several conditions: full
    // disk, small document, a page left and locked folder. A new row has to use the same words.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");

    // The file system's reason follows the words of the library.
    QTest::newRow("folder that takes no new file") << "locked folder"
        << "Could not write file %1. Permission denied.";
    QTest::newRow("full disk") << "full disk" << "Could not write file %1. No space left on device.";
    // Mended: a document smaller than the save file's buffer was written out only by the commit,
    // which took the failed write for a success and left the file empty.
    QTest::newRow("mended: full disk, small document") << "full disk, small document"
        << "Could not write file %1. No space left on device.";
    // Mended: the file system took the first part of the write without a reason, and the message
    // said "Unknown error.".
    QTest::newRow("mended: disk full after a part of the document") << "full disk, a page left"
        << "Could not write file %1. No space left on device.";
    // Permission is the expected reason because a save that cannot make its new file never comes
    // to writing data.
    QTest::newRow("folder that takes no new file, on a full disk") << "locked folder, full disk"
        << "Could not write file %1. Permission denied.";
    // Mended: the two gave no reason.
    QTest::newRow("mended: target is a folder") << "folder"
        << "Could not open file %1 for writing. Filename refers to a directory.";
    QTest::newRow("mended: a file no one may write") << "immutable"
        << "Could not open file %1 for writing. Operation not permitted.";
}

// Each failure binds the superuser too, who runs the tests on the build machines.
void tst_LibraryHandler::failingWriteKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);

    const QString folder = root_ + "/lib";
    SmallDisk disk;
    // Only the full disk rows mount the small file system, and they do so before the first file is
    // written, so the library lies on it.
    if (failure.contains("full disk") && !disk.mount(folder, 64))
    {
        QSKIP("Only the superuser can mount the small file system that fills up.");
    }
    const QString path = folder + "/a.xml";
    // Written and scanned while the file system still works. The obstacles are set up afterwards,
    // so the save alone meets them and not the preparation.
    writeFile(path, comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({folder});
    QSharedPointer<Document> edited = handler->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0"));
    QVERIFY(edited);
    edited->setDescription("lost?");

    // What must stay: the old document, or what the folder standing in its place holds.
    QString kept = path;
    // The lock is declared after the disk and the flag after the lock, so they are released in the
    // opposite order and the folder is writable again before the disk goes.
    FolderLock lock;
    if (failure.contains("full disk"))
    {
        // Filled either completely or up to the last 4096 bytes. In the second case the first part
        // of the write fits and a later part fails.
        disk.fill(folder + "/filler", failure.contains("a page left") ? 4096 : 0);
        if (!failure.contains("small document"))
        {
            // 262144 characters are far more than the free page holds, so this document cannot
            // fit; the small document rows keep the short description.
            edited->setDescription(QString(256 * 1024, QLatin1Char('x')));
        }
    }
    // Locked after filling, since the filler is itself a new file in this folder.
    if (failure.contains("locked folder"))
    {
        QVERIFY(lock.lock(folder));
    }
    else if (failure == "folder")
    {
        // Puts a folder where the file was: writing inside.txt below the old path turns a.xml into
        // a directory. What must survive is then the content of that folder.
        QVERIFY(QFile::remove(path));
        kept = path + "/inside.txt";
        writeFile(kept, "inside");
    }
    ImmutableFlag flag;
    // The flag is tried in its own row only. It comes last in the preparation, because once it is
    // set the file can no longer be changed.
    if (failure == "immutable" && !flag.set(path))
    {
        QSKIP(qPrintable(flag.failure()));
    }
    // Read when all obstacles stand, so it is exactly what the failed save has to leave in place.
    const QByteArray original = readFile(kept);

    QVERIFY(!handler->writeModelToFile(edited));
    QCOMPARE(readFile(kept), original);
    QCOMPARE(errors_, QStringList(message.arg(path)));
    // No temporary file may remain beside the target. The filter needs something after a.xml. and
    // so does not match the document's own file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("a.xml."), QStringList());
}

// A name longer than the file system takes fails for the superuser too.
void tst_LibraryHandler::newFileTheFileSystemRefusesSaysWhy()
{
    LibraryHandler* handler = scan({root_});
    // With the ending .1.0.xml the file name has 308 characters, more than the 255 bytes Linux
    // file systems commonly allow.
    const QString name(300, QLatin1Char('n'));
    const QString folder = root_ + "/acme/sw";

    QVERIFY(!handler->writeModelToFile(folder, com("acme", name)));

    QCOMPARE(errors_, QStringList(QString("Could not write file %1/%2.1.0.xml. File name too long.").arg(folder, name)));
    // A document whose file could not be made must not be registered, or the library would point
    // to a file that does not exist.
    QVERIFY(!handler->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", name, "1.0")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void tst_LibraryHandler::newDocumentOverAFileOutsideTheLibraryAsksFirst_data()
{
    // What lies at the target path before the save, and the answer the user gives.
    QTest::addColumn<QString>("standing");
    QTest::addColumn<bool>("yes");

    QTest::newRow("file the library does not hold, Yes") << "file" << true;
    QTest::newRow("file the library does not hold, No") << "file" << false;
    QTest::newRow("link out of the library, Yes") << "link" << true;
    QTest::newRow("link out of the library, No") << "link" << false;
    QTest::newRow("dangling link out of the library, No") << "dangling link" << false;
}

void tst_LibraryHandler::newDocumentOverAFileOutsideTheLibraryAsksFirst()
{
    QFETCH(QString, standing);
    QFETCH(bool, yes);

    const QString library = root_ + "/lib";
    const QString folder = library + "/acme/sw/uart/1.0";
    const QString path = folder + "/uart.1.0.xml";
    const QString outside = root_ + "/elsewhere/notes.txt";
    const QByteArray foreign = "<notes>the user's own</notes>\n";
    // The folder exists before the save, unlike in writeToNewFolder(), so a file or link can stand
    // where the new document wants to go.
    QDir().mkpath(folder);
    if (standing == "file")
    {
        writeFile(path, foreign);
    }
    else
    {
        if (standing == "link")
        {
            writeFile(outside, foreign);
        }
        // Made for the dangling link too: the target's folder exists and just the file is missing,
        // so a write through the link would succeed and create it.
        QDir().mkpath(root_ + "/elsewhere");
        QVERIFY(QFile::link(outside, path));
    }
    // Where the bytes would land: in the file itself, or behind the link, outside the library.
    const QString written = standing == "file" ? path : outside;
    LibraryHandler* handler = scan({library});

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Clears requests and answers left by earlier tests, so the counts below concern this save
    // alone.
    dialogs.reset();
    dialogs.answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
    const bool saved = handler->writeModelToFile(folder, com("acme", "uart"));

    // The scripted answer has been used and a single question was asked, which must name the path
    // inside the library and not the link's target.
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QCOMPARE(dialogs.requests().size(), 1);
    QVERIFY2(dialogs.requests().first().message.text.contains(path), qPrintable(dialogs.requests().first().message.text));
    QCOMPARE(saved, yes);
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "uart", "1.0");
    // After No the document must not be registered either, since no file holds it.
    QCOMPARE(handler->contains(vlnv), yes);
    if (yes)
    {
        QVERIFY(readFile(written).contains("acme uart"));
    }
    else
    {
        // With a dangling link, No also means that the missing target does not come into being.
        QCOMPARE(QFileInfo::exists(written), standing != "dangling link");
        QCOMPARE(readFile(written), standing == "dangling link" ? QByteArray() : foreign);
        QCOMPARE(notices_.last(), QString("File %1 was left as it was; the document acme:sw:uart:1.0 was not saved.")
            .arg(path));
    }
    // A link remains a link after both answers; Yes writes through it and does not put a file in
    // its place.
    QCOMPARE(QFileInfo(path).isSymLink(), standing != "file");
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryHandler::documentWithoutWriterLeavesTheFile()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({root_});
    const QByteArray original = readFile(root_ + "/a.xml");

    // The same four names as the registered document, so the handler finds a.xml as its file, but
    // the type is one it has no writer for. The save must fail before the file is touched.
    QSharedPointer<Document> wrongKind(new ComDefinition(VLNV(VLNV::GENERATORCHAIN, "acme", "sw", "com", "1.0")));
    QVERIFY(!handler->writeModelToFile(wrongKind));
    QCOMPARE(readFile(root_ + "/a.xml"), original);
    // The file system refused nothing here, so the message ends without a reason.
    QCOMPARE(errors_, QStringList(QString("Could not write file %1.").arg(QFileInfo(root_ + "/a.xml").absoluteFilePath())));
}

void tst_LibraryHandler::registeredLinkIsWrittenThroughToItsTarget()
{
    writeFile(root_ + "/store/real.txt", comDefinition("acme", "sw", "com", "1.0"));
    QDir().mkpath(root_ + "/lib");
    // Only the link lies inside the scanned folder, and its target does not even end in .xml.
    QVERIFY(QFile::link(root_ + "/store/real.txt", root_ + "/lib/link.xml"));
    LibraryHandler* handler = scan({root_ + "/lib"});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0");

    QSharedPointer<Document> edited = handler->getModel(vlnv);
    edited->setDescription("through the link");
    QVERIFY(handler->writeModelToFile(edited));
    // Replacing the library's entry with a new file would break the link and leave the target with
    // the old text. Since the link is registered, no question is asked, unlike for a new document
    // that meets a foreign link.
    QVERIFY(QFileInfo(root_ + "/lib/link.xml").isSymLink());
    QVERIFY(readFile(root_ + "/store/real.txt").contains("through the link"));
}

void tst_LibraryHandler::changedFileIsReplacedOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<QString>("change");
    // Whether the save asks, and what the user answers.
    QTest::addColumn<bool>("asked");
    // In the rows without a question, true means that the save must simply succeed.
    QTest::addColumn<bool>("yes");

    // The rows together fix the rule that content decides. Another time alone raises no question,
    // and an equal size, even with an equal time, does not hide changed content. A missing file
    // has nothing to lose and is written again.
    QTest::newRow("unchanged") << "none" << false << true;
    QTest::newRow("edited in another editor, Yes") << "edited" << true << true;
    QTest::newRow("edited in another editor, No") << "edited" << true << false;
    QTest::newRow("another document placed in the file, No") << "other document" << true << false;
    QTest::newRow("plain text, No") << "plain text" << true << false;
    QTest::newRow("same size at another time, No") << "same size" << true << false;
    QTest::newRow("edited, then read anew by a rescan, No") << "edited, rescan" << true << false;
    QTest::newRow("gone: written anew") << "gone" << false << true;
    QTest::newRow("touched after the read") << "touched" << false << true;
    QTest::newRow("touched after the last save") << "saved, touched" << false << true;
    QTest::newRow("same size and time after the last save, No") << "saved, same size and time" << true << false;
}

// Save compares the file with what the document was read from or last written as; a file
// changed since stays unless the user says to replace it.
void tst_LibraryHandler::changedFileIsReplacedOnlyWhenTheUserSaysSo()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);
    QFETCH(bool, yes);

    const QString path = root_ + "/lib/com.xml";
    writeFile(path, comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan({root_ + "/lib"});
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0");
    // The copy is taken before the file is changed, so it stands for what the user had open while
    // another program wrote to the file.
    QSharedPointer<Document> edited = handler->getModel(vlnv);
    QVERIFY(edited);
    if (change.startsWith("saved"))
    {
        edited->setDescription("saved once");
        // The save makes the written content the new basis for comparison, so the rows beginning
        // with saved test against that and not against the first read.
        QVERIFY(handler->writeModelToFile(edited));
    }
    edited->setDescription("mine");

    // Times are set, not waited for: the clock's steps play no part.
    const QDateTime before = QFileInfo(path).lastModified();
    // Opened for reading and writing, which keeps the content, because the time can be set only on
    // an open file. A QVERIFY that fails in here records the failure but leaves just the lambda,
    // not the test.
    const auto setTime = [&path](const QDateTime& time) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    QByteArray sameSize = readFile(path);
    // Swaps one letter, acme to acne, so the content differs while the length stays the same.
    sameSize.replace("acme", "acne");
    if (change.startsWith("edited"))
    {
        writeFile(path, readFile(path) + "<!-- edited in another editor -->\n");
    }
    else if (change == "other document")
    {
        writeFile(path, comDefinition("acme", "sw", "other", "1.0"));
    }
    else if (change == "plain text")
    {
        writeFile(path, "the user's notes\n");
    }
    else if (change.contains("same size"))
    {
        writeFile(path, sameSize);
        // Only the row named with time gets the earlier time back, and then neither size nor time
        // gives the change away. The other row is moved an hour ahead.
        setTime(change.contains("time") ? before : before.addSecs(3600));
    }
    else if (change == "gone")
    {
        QVERIFY(QFile::remove(path));
    }
    else if (change.contains("touched"))
    {
        setTime(before.addSecs(3600));
    }
    if (change.endsWith("rescan"))
    {
        // The library now holds the edited content, but the document in hand still comes from the
        // older one. The save must compare with what that document was read from, not with the
        // latest scan.
        handler->rescanLibrary();
        QVERIFY(handler->contains(vlnv));
    }
    // Taken after all changes, as this is what the answer No must preserve.
    const QByteArray onDisk = readFile(path);
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.reset();
    if (asked)
    {
        // An answer is scripted only where a question is expected; in the other rows the count of
        // requests below must stay zero.
        dialogs.answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
    }

    QCOMPARE(handler->writeModelToFile(edited), yes);

    QCOMPARE(dialogs.requests().size(), asked ? 1 : 0);
    if (asked)
    {
        const UserDialogs::Message& question = dialogs.requests().first().message;
        QCOMPARE(question.text, QString("File %1 has changed on disk since the document acme:sw:com:1.0 was read or "
            "last saved. Replace it with the document?").arg(path));
        // No is the default, so confirming the dialog without reading it keeps the changed file.
        QCOMPARE(question.defaultButton, QMessageBox::No);
    }
    if (yes)
    {
        QVERIFY(readFile(path).contains("mine"));
        // What was written is what the next save compares with.
        dialogs.reset();
        // A second save straight afterwards must not ask, because the first one recorded its own
        // output as the known state.
        QVERIFY(handler->writeModelToFile(edited));
        QVERIFY(dialogs.requests().isEmpty());
    }
    else
    {
        QCOMPARE(readFile(path), onDisk);
        QCOMPARE(notices_.last(), QString("File %1 was left as it was; the document acme:sw:com:1.0 was not saved.")
            .arg(path));
    }
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryHandler::getDesignVLNV_data()
{
    // An empty design means that the lookup must fail, and then the error column holds the one
    // expected message.
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("error");

    QTest::newRow("not registered") << "acme:sw:none:1.0" << QString()
        << "VLNV: acme:sw:none:1.0 was not found in library.";
    QTest::newRow("another kind") << "acme:sw:com:1.0" << QString()
        << "VLNV: acme:sw:com:1.0 was not valid hierarchical reference.";
    QTest::newRow("design") << "acme:hw:top:1.0" << "acme:hw:top:1.0" << QString();
    QTest::newRow("configuration of a design") << "acme:hw:top.cfg:1.0" << "acme:hw:top:1.0" << QString();
    // The configuration itself is found, so the message names the document it points to,
    // acme:sw:com:1.0.
    QTest::newRow("configuration of another kind") << "acme:hw:com.cfg:1.0" << QString()
        << "VLNV: acme:sw:com:1.0 was not for design.";
    QTest::newRow("configuration of nothing") << "acme:hw:lost.cfg:1.0" << QString()
        << "VLNV: acme:hw:lost:1.0 was not found in library.";
}

void tst_LibraryHandler::getDesignVLNV()
{
    QFETCH(QString, reference);
    QFETCH(QString, design);
    QFETCH(QString, error);

    // Builds a design configuration from a reference such as acme:hw:top:1.0, split at the colons
    // into the four attributes.
    const auto configuration = [](const QString& name, const QString& designRef) {
        const QStringList parts = designRef.split(':');
        return document("ipxact:designConfiguration", "acme", "hw", name, "1.0",
            QString("<ipxact:designRef vendor=\"%1\" library=\"%2\" name=\"%3\" version=\"%4\"/>\n")
                .arg(parts.at(0), parts.at(1), parts.at(2), parts.at(3)));
    };
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    writeFile(root_ + "/top.xml", document("ipxact:design", "acme", "hw", "top", "1.0"));
    writeFile(root_ + "/top.cfg.xml", configuration("top.cfg", "acme:hw:top:1.0"));
    writeFile(root_ + "/com.cfg.xml", configuration("com.cfg", "acme:sw:com:1.0"));
    writeFile(root_ + "/lost.cfg.xml", configuration("lost.cfg", "acme:hw:lost:1.0"));
    LibraryHandler* handler = scan({root_});
    // The library is broken on purpose, and the check after the scan may report that. Only
    // messages of the lookup itself are compared.
    errors_.clear();

    // Asked with the type component although the file holds a design or a configuration: documents
    // are found by their four names, and the given type does not matter.
    const VLNV result = handler->getDesignVLNV(VLNV(VLNV::COMPONENT, reference, ":"));
    QCOMPARE(result.isValid(), !design.isEmpty());
    if (result.isValid())
    {
        QCOMPARE(result.toString(":"), design);
        // A design reference comes back as given; the design of a configuration is typed as design.
        QCOMPARE(result.getType(), reference == design ? VLNV::COMPONENT : VLNV::DESIGN);
        QVERIFY(handler->getDesign(VLNV(VLNV::COMPONENT, reference, ":")));
    }
    // A successful lookup adds no message, a failed one exactly one.
    QCOMPARE(errors_, error.isEmpty() ? QStringList() : QStringList(error));
}

void tst_LibraryHandler::neededVLNVsListEachDocumentOnce()
{
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    // Document a refers to com, which exists; b refers to gone, for which no file is written.
    writeFile(root_ + "/a.xml", apiDefinition("acme", "sw", "a", "1.0", "acme:sw:com:1.0"));
    writeFile(root_ + "/b.xml", apiDefinition("acme", "sw", "b", "1.0", "acme:sw:gone:1.0"));
    LibraryHandler* handler = scan({root_});

    errors_.clear();
    QList<VLNV> list;
    // The document itself comes first in the result, followed by what it refers to.
    handler->getNeededVLNVs(VLNV(VLNV::APIDEFINITION, "acme", "sw", "a", "1.0"), list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).getName(), QString("a"));
    QCOMPARE(list.at(1).getName(), QString("com"));

    // The method adds to the caller's list, so it is emptied between the two calls.
    list.clear();
    handler->getNeededVLNVs(VLNV(VLNV::APIDEFINITION, "acme", "sw", "b", "1.0"), list);
    // The missing reference is reported and left out of the list, and b itself still counts as
    // needed.
    QCOMPARE(list.size(), 1);
    QCOMPARE(errors_, QStringList("No item with following info was found in library: \nVendor: acme\n"
        "Library: sw\nName: gone\nVersion: 1.0"));
}

// x's design instantiates x; its file set names one file three ways and a missing one.
void tst_LibraryHandler::dependenciesOfACycleEndAndListEachFileOnce()
{
    // The three spellings src/a.v, ./src/a.v and src/../src/a.v all lead to this one file.
    writeFile(root_ + "/x/src/a.v", "module a; endmodule\n");
    writeFile(root_ + "/x/x.xml", document("ipxact:component", "acme", "lib", "x", "1.0",
        "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>hier</ipxact:name>"
        "<ipxact:designInstantiationRef>d</ipxact:designInstantiationRef></ipxact:view></ipxact:views>"
        "<ipxact:instantiations><ipxact:designInstantiation><ipxact:name>d</ipxact:name>"
        "<ipxact:designRef vendor=\"acme\" library=\"lib\" name=\"x.design\" version=\"1.0\"/>"
        "</ipxact:designInstantiation></ipxact:instantiations></ipxact:model>\n"
        "<ipxact:fileSets><ipxact:fileSet><ipxact:name>fs</ipxact:name>"
        "<ipxact:file><ipxact:name>src/a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "<ipxact:file><ipxact:name>./src/a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "<ipxact:file><ipxact:name>src/../src/a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "<ipxact:file><ipxact:name>src/missing.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "</ipxact:fileSet></ipxact:fileSets>\n"));
    writeFile(root_ + "/x/x.design.xml", document("ipxact:design", "acme", "lib", "x.design", "1.0",
        "<ipxact:componentInstances><ipxact:componentInstance><ipxact:instanceName>self</ipxact:instanceName>"
        "<ipxact:componentRef vendor=\"acme\" library=\"lib\" name=\"x\" version=\"1.0\"/>"
        "</ipxact:componentInstance></ipxact:componentInstances>\n"));
    LibraryHandler* handler = scan({root_});
    errors_.clear();
    const VLNV x(VLNV::COMPONENT, "acme", "lib", "x", "1.0");

    QList<VLNV> needed;
    handler->getNeededVLNVs(x, needed);
    // From x the search reaches its design and from there x again. It must stop at the document
    // already listed, otherwise the cycle would never end.
    QCOMPARE(needed, QList<VLNV>({x, VLNV(VLNV::DESIGN, "acme", "lib", "x.design", "1.0")}));

    // Canonical paths have the dots resolved, which makes the three spellings equal. The missing
    // file must be absent from the result and raises no error.
    const QStringList expected({QFileInfo(root_ + "/x/src/a.v").canonicalFilePath()});
    QStringList files;
    handler->getDependencyFiles(x, files);
    QCOMPARE(files, expected);
    // Emptied, so the hierarchical variant has to produce the whole list itself; across the cycle
    // it must give the same single file.
    files.clear();
    handler->getHierarchicalDependencyFiles(x, files);
    QCOMPARE(files, expected);
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryHandler::removeObjectByAnotherCaseRemovesTheTreeRow()
{
    writeFile(root_ + "/a.xml", comDefinition("Acme", "sw", "com", "1.0"));
    // Shares vendor and library with the document to be removed, so those two levels of the tree
    // keep a child and stay.
    writeFile(root_ + "/b.xml", comDefinition("Acme", "sw", "other", "1.0"));
    LibraryHandler* handler = scan({root_});
    QSignalSpy removed(handler->treeModel(), &QAbstractItemModel::rowsRemoved);

    // Each letter is in the other case than in the file or the tree, apart from those already
    // capital; file, library entry and tree row must still all be found.
    handler->removeObject(VLNV(VLNV::COMDEFINITION, "ACME", "SW", "COM", "1.0"));
    QCOMPARE(removed.count(), 1);
    QVERIFY(!QFileInfo::exists(root_ + "/a.xml"));
    QVERIFY(!handler->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0")));
    QCOMPARE(handler->getTreeRoot()->getVLNVs().size(), 1);
    QVERIFY(errors_.isEmpty());
}

namespace
{
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "buses", "bus", "1.0");
const VLNV ABS1(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.abs", "1.0");
const VLNV ABS2(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.other", "1.0");

// A reference element to a document of vendor acme and library lib; only the element and the
// document's name vary.
QString vlnvAttributes(const QString& element, const QString& name)
{
    return QString("<%1 vendor=\"acme\" library=\"lib\" name=\"%2\" version=\"1.0\"/>").arg(element, name);
}

// The bus defaults to the one all tests here share; another name gives an abstraction definition
// whose bus does not exist.
QByteArray abstraction(const VLNV& vlnv, const QString& busName = "bus")
{
    return document("ipxact:abstractionDefinition", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), "<ipxact:busType vendor=\"acme\" library=\"buses\" name=\"" + busName
        + "\" version=\"1.0\"/>\n");
}

// A component with one view per entry of views (view name -> design name, empty for a flat view).
QByteArray componentWithViews(const QString& name, const QList<QPair<QString, QString>>& views)
{
    // Views and instantiations belong in separate parts of the document, so they are gathered in
    // two texts. A pair of hier and hw.design gives a view hier that refers to hier_inst, and an
    // instantiation hier_inst that refers to hw.design.
    QString viewElements;
    QString instantiations;
    for (const auto& view : views)
    {
        viewElements += "<ipxact:view><ipxact:name>" + view.first + "</ipxact:name>";
        // A view without a design name stays flat: it gets no reference, and no instantiation is
        // written for it.
        if (!view.second.isEmpty())
        {
            viewElements += "<ipxact:designInstantiationRef>" + view.first + "_inst</ipxact:designInstantiationRef>";
            instantiations += "<ipxact:designInstantiation><ipxact:name>" + view.first + "_inst</ipxact:name>"
                + vlnvAttributes("ipxact:designRef", view.second) + "</ipxact:designInstantiation>";
        }
        viewElements += "</ipxact:view>";
    }
    return document("ipxact:component", "acme", "lib", name, "1.0", "<ipxact:model><ipxact:views>"
        + viewElements + "</ipxact:views><ipxact:instantiations>" + instantiations
        + "</ipxact:instantiations></ipxact:model>\n");
}

// The implementation stored in the vendor extension, HW or SW, is what tells a hardware design
// from a software design in the tests below.
QByteArray designOf(const QString& name, const QString& implementation)
{
    return document("ipxact:design", "acme", "lib", name, "1.0", "<ipxact:vendorExtensions><corvena:cvn_attributes>"
        "<corvena:cvn_implementation>" + implementation + "</corvena:cvn_implementation></corvena:cvn_attributes>"
        "</ipxact:vendorExtensions>\n");
}
}

void tst_LibraryHandler::editItemOpensTheBusWithItsAbstractionDefinition()
{
    writeFile(root_ + "/bus.xml", document("ipxact:busDefinition", "acme", "buses", "bus", "1.0"));
    writeFile(root_ + "/abs1.xml", abstraction(ABS1));
    LibraryHandler* handler = scan({root_});
    QSignalSpy opened(handler, &LibraryHandler::openBus);

    // While the bus has a single abstraction definition the two belong together: opening either
    // one opens the pair, with the bus unlocked.
    handler->onEditItem(BUS);
    handler->onEditItem(ABS1);
    writeFile(root_ + "/abs2.xml", abstraction(ABS2));
    handler->rescanLibrary();
    // Now a second abstraction definition uses the bus. Opening one of them locks the bus, as a
    // change would affect the other too; opening the bus picks neither and gives an empty
    // abstraction definition.
    handler->onEditItem(ABS1);
    handler->onEditItem(BUS);

    // Bus definition, abstraction definition (empty when none) and whether the bus is locked.
    const QList<QPair<VLNV, bool>> expected({{ABS1, false}, {ABS1, false}, {ABS1, true}, {VLNV(), false}});
    QCOMPARE(opened.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
    {
        QCOMPARE(opened.at(i).at(0).value<VLNV>(), BUS);
        QCOMPARE(opened.at(i).at(1).value<VLNV>().toString(":"), expected.at(i).first.toString(":"));
        QCOMPARE(opened.at(i).at(2).toBool(), expected.at(i).second);
    }
}

void tst_LibraryHandler::editItemRefusesWhatHasNoEditor()
{
    const VLNV orphan(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "orphan.abs", "1.0");
    writeFile(root_ + "/orphan.xml", abstraction(orphan, "gone"));
    writeFile(root_ + "/design.xml", designOf("d", "HW"));
    LibraryHandler* handler = scan({root_});
    // The spies are made after the scan, so the notices the scan itself sends are not counted.
    QSignalSpy notices(handler, &LibraryHandler::noticeMessage);
    QSignalSpy opened(handler, &LibraryHandler::openBus);
    errors_.clear();

    // Four requests that must not open an editor: an abstraction definition whose bus is missing,
    // a design asked for as a component, an unknown document and an empty identifier. Together
    // they give one error and two notices.
    handler->onEditItem(orphan);
    handler->onEditItem(VLNV(VLNV::COMPONENT, "acme", "lib", "d", "1.0"));
    handler->onEditItem(VLNV(VLNV::COMPONENT, "acme", "lib", "unknown", "1.0"));
    handler->onEditItem(VLNV());

    QCOMPARE(opened.count(), 0);
    QCOMPARE(errors_, QStringList({"Library does not contain bus definition acme:buses:gone:1.0 required by "
        "abstraction definition acme:buses:orphan.abs:1.0"}));
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(0).at(0).toString(), QString("Item can not be edited."));
}

// hw reaches a hardware design through its second view; sw reaches a hardware design, a missing
// one and a software one, in that order.
void tst_LibraryHandler::designOpeningTakesTheViewOfItsKind()
{
    writeFile(root_ + "/hw.xml", componentWithViews("hw", {{"flat", ""}, {"hier", "hw.design"}}));
    writeFile(root_ + "/sw.xml", componentWithViews("sw", {{"toHw", "hw.design"}, {"toMissing", "missing"},
        {"toSw", "sw.design"}}));
    writeFile(root_ + "/leaf.xml", componentWithViews("leaf", {{"flat", ""}}));
    writeFile(root_ + "/hw.design.xml", designOf("hw.design", "HW"));
    writeFile(root_ + "/sw.design.xml", designOf("sw.design", "SW"));
    writeFile(root_ + "/bus.xml", document("ipxact:busDefinition", "acme", "buses", "bus", "1.0"));
    LibraryHandler* handler = scan({root_});
    QSignalSpy designs(handler, &LibraryHandler::openDesign);
    QSignalSpy memoryDesigns(handler, &LibraryHandler::openMemoryDesign);
    QSignalSpy swDesigns(handler, &LibraryHandler::openSWDesign);
    QSignalSpy systemDesigns(handler, &LibraryHandler::openSystemDesign);
    errors_.clear();

    const VLNV hw(VLNV::COMPONENT, "acme", "lib", "hw", "1.0");
    const VLNV sw(VLNV::COMPONENT, "acme", "lib", "sw", "1.0");
    const VLNV leaf(VLNV::COMPONENT, "acme", "lib", "leaf", "1.0");
    // The first view of hw is flat and has nothing to open, so the ordinary and the memory design
    // must both come from the second view, hier.
    handler->onOpenDesign(hw);
    handler->onOpenMemoryDesign(hw);
    // Here the first view leads to a hardware design and the second to a missing one. Both are
    // passed over without a message, and toSw is taken.
    handler->onOpenSWDesign(sw);
    // No software design, no design at all, no system design and no component: the four remaining
    // requests must end without a signal and without an error.
    handler->onOpenSWDesign(hw);
    handler->onOpenDesign(leaf);
    handler->onOpenSystemDesign(hw);
    handler->onOpenDesign(BUS);
    QVERIFY(errors_.isEmpty());
    // Only a document that is not in the library gives an error, so it is asked for after the
    // check that the list is still empty.
    handler->onOpenDesign(VLNV(VLNV::COMPONENT, "acme", "lib", "unknown", "1.0"));

    QCOMPARE(designs.count(), 1);
    QCOMPARE(designs.first().at(0).value<VLNV>(), hw);
    QCOMPARE(designs.first().at(1).toString(), QString("hier"));
    QCOMPARE(memoryDesigns.count(), 1);
    QCOMPARE(memoryDesigns.first().at(1).toString(), QString("hier"));
    QCOMPARE(swDesigns.count(), 1);
    QCOMPARE(swDesigns.first().at(0).value<VLNV>(), sw);
    QCOMPARE(swDesigns.first().at(1).toString(), QString("toSw"));
    QCOMPARE(systemDesigns.count(), 0);
    QCOMPARE(errors_, QStringList({"Component was not found"}));
}

// The saved form reaches the tree first, the batch form the hierarchy first, the added form the
// tree and then rebuilds the hierarchy; a rebuild reaches the hierarchy before the tree.
void tst_LibraryHandler::viewsHearOfWritesInTheOrderOfTheirForm()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "a", "1.0"));
    LibraryHandler* handler = scan({root_});
    QStringList events;
    // Writes the signals of both models into one list, so the order between the two views can be
    // compared and not just the number of signals.
    const auto record = [&events, this](QAbstractItemModel* model, const QString& name) {
        connect(model, &QAbstractItemModel::dataChanged, this, [&events, name]() { events.append(name); });
        connect(model, &QAbstractItemModel::modelReset, this, [&events, name]() { events.append(name + " reset"); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [&events, name]() { events.append(name + " insert"); });
    };
    // Recording starts after the scan, whose own resets are therefore not in the list.
    record(handler->treeModel(), "tree");
    record(handler->hierarchyModel(), "hierarchy");
    const QSharedPointer<Document> a = com("acme", "a");

    QVERIFY(handler->writeModelToFile(a));
    QCOMPARE(events, QStringList({"tree", "hierarchy"}));

    events.clear();
    QVERIFY(handler->writeModelToFile(root_ + "/new", com("acme", "b")));
    // A new document first inserts a row in the tree and then updates it, while the hierarchy is
    // rebuilt as a whole.
    QCOMPARE(events, QStringList({"tree insert", "tree", "hierarchy reset"}));

    events.clear();
    handler->beginSave();
    QVERIFY(handler->writeModelToFile(a));
    // The file is already written, but during a batch neither view may be told before endSave().
    QVERIFY(events.isEmpty());
    handler->endSave();
    QCOMPARE(events, QStringList({"hierarchy", "tree"}));

    // The check ends the batch, but what the batch deferred waits for endSave.
    events.clear();
    handler->beginSave();
    QVERIFY(handler->writeModelToFile(a));
    handler->onCheckLibraryIntegrity();
    QCOMPARE(events, QStringList({"hierarchy reset", "tree reset"}));
    events.clear();
    // Written and announced at once, which shows that the check has ended the batch although
    // endSave() has not been called yet.
    QVERIFY(handler->writeModelToFile(a));
    QCOMPARE(events, QStringList({"tree", "hierarchy"}));
    events.clear();
    // Delivers what was deferred before the check, in the order of the batch form.
    handler->endSave();
    QCOMPARE(events, QStringList({"hierarchy", "tree"}));
}

void tst_LibraryHandler::cancelledIntegrityCheckStillResetsTheViews()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "a", "1.0"));
    writeFile(root_ + "/b.xml", comDefinition("acme", "sw", "b", "1.0"));
    LibraryHandler* handler = scan({root_});
    QStringList notices;
    connect(handler, &LibraryHandler::noticeMessage, this, [&notices](const QString& m) { notices.append(m); });
    // Both this spy and the local notice list are connected after the scan, so they see only the
    // check started below.
    QSignalSpy resets(handler->libraryData(), &LibraryData::resetModel);

    // Cancel is pressed as soon as the progress dialog shows, before the first document.
    QTimer::singleShot(0, this, []() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        {
            dialog->reject();
        }
    });
    handler->onCheckLibraryIntegrity();

    // The views are reset once even after a cancel; without it they could go on showing a state
    // from before the check.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(notices.value(0), QString("========== Library integrity check complete =========="));
    // The closing report counts both documents although the check was cancelled. value() gives an
    // empty text for a missing notice, so the comparison fails cleanly instead of reading past the
    // list.
    QCOMPARE(notices.value(1), QString("Total library object count: 2"));
    // Both documents share the vendor acme, which is the only row at the top of the tree.
    QCOMPARE(handler->treeModel()->rowCount(), 1);
}

QTEST_MAIN(tst_LibraryHandler)
#include "tst_LibraryHandler.moc"
