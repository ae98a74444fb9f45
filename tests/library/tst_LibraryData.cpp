/*
 * Checks how LibraryData, driven through a LibraryHandler, finds documents, registers, loads and
 * validates them, and what it tells the user on the way. A test writes small XML files into a
 * temporary folder, makes that folder an active location, builds a handler with makeHandler() and
 * calls rescanLibrary(), which scans and then runs the integrity check unless cancelled. The
 * messages of both steps gather in two lists in the order they were sent, and most tests compare
 * these lists, the registered items or the read counters. Many tests then change files on disk and
 * run the check again, clearing the lists first so that only the later messages count. Each test
 * and each data row starts with a new folder, empty lists and no handler.
 */
#include "LibraryFixture.h"

#include <common/FileRestorePoint.h>
#include <common/SafeFileWriter.h>
#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeModel.h>
#include <library/ScanProgressWidget.h>
#include <library/TableViewDialog.h>

#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>

#include <HostileXml.h>
#include <NamedPipe.h>
#include <NoUnnamedFiles.h>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QUrl>
#include <QtTest>

#include <unistd.h>

using namespace LibraryFixture;

class tst_LibraryData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanOrderDuplicatesAndMessages();
    void locationNamingAFileIsReadWhateverItsSuffix();
    void emptyLocationsStillResetTheViews();
    void cancelAfterTheFirstOfThreeLocationsKeepsWhatWasFound();
    void symbolicLinkLoopEnds();
    void filesARunEndedEarlyLeftAreNamed_data();
    void filesARunEndedEarlyLeftAreNamed();
    void filesOfARunningStepAreLeftToIt_data();
    void filesOfARunningStepAreLeftToIt();
    void typeComesFromTheRootElement();
    void addVLNV_data();
    void addVLNV();
    void getPathReportsUnregistered();
    void loadDispatch();
    void integrityCheckDropsUnreadableEntries();
    void documentReplacedByANamedPipeIsNotRead();
    void integrityCheckOverManyDocuments();
    void integrityCheckCancelledHalfway();
    void checkShowsItsWholeCountBeforeTheViewsRebuild();
    void hostileFilesAreReportedAndTheGoodOneFound();
    void externalEntityIsToldAtEachReadAndNeverFetched();
    void validationRuleListsItsFindings();
    void componentIsValidatedOverItsOwnParameters();
    void systemConfigurationGoesToTheSystemValidator_data();
    void systemConfigurationGoesToTheSystemValidator();
    void documentsTheStandardAllows_data();
    void documentsTheStandardAllows();
    void referencesToKindsWithoutModelAreFound();
    void rescanParsesAndValidatesEachDocumentOnce_data();
    void rescanParsesAndValidatesEachDocumentOnce();
    void referrerOfAChainIsJudgedWithItAndTheReportListsIt();

private:
    LibraryHandler* makeHandler();

    // Holds the settings for the whole run, while the library folder is replaced before each test.
    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    // Owns the handler. The plain pointers that tests take from makeHandler() are valid until
    // cleanup() or the next makeHandler().
    QScopedPointer<LibraryHandler> handler_;
    // Error and notice messages in the order the handler sent them. Tests clear the lists between
    // a scan and a later step whose messages they want to see alone.
    QStringList errors_;
    QStringList notices_;
    // Path of libraryDir_, kept because nearly all file names and expected messages are built from
    // it.
    QString root_;
};

void tst_LibraryData::initTestCase()
{
    // Done before any test sets active locations, so that they are stored in the temporary
    // settings and not in the user's own.
    useTemporarySettings(settingsDir_.path());
}

void tst_LibraryData::init()
{
    // Replacing the object deletes the folder of the previous test with all its files.
    libraryDir_.reset(new QTemporaryDir);
    root_ = libraryDir_->path();
    errors_.clear();
    notices_.clear();
}

void tst_LibraryData::cleanup()
{
    // The handler ends while its library folder still exists; the folder itself is removed by the
    // next init().
    handler_.reset();
}

LibraryHandler* tst_LibraryData::makeHandler()
{
    // A handler left from an earlier call is destroyed here. The new one has read nothing until
    // the test asks for a scan.
    handler_.reset(new LibraryHandler);
    // Connected before the handler is handed out, so that the messages of the very first scan are
    // caught.
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    connect(handler_.data(), &LibraryHandler::noticeMessage, this, [this](const QString& m) { notices_.append(m); });
    return handler_.data();
}

void tst_LibraryData::scanOrderDuplicatesAndMessages()
{
    const QString location = root_ + "/lib";
    writeFile(location + "/a.xml", comDefinition("acme", "ip", "uart", "1.0"));
    // The same VLNV as a.xml but for the case of its letters, so it counts as a duplicate. The
    // first file found keeps the entry.
    writeFile(location + "/B/dup.xml", comDefinition("ACME", "IP", "UART", "1.0"));
    writeFile(location + "/b.xml", comDefinition("acme", "ip", "timer", "1.0"));
    // The suffix is compared without regard to case, so this file is read. The next two, with
    // another suffix and with none, are passed over without a message.
    writeFile(location + "/c.XML", comDefinition("acme", "ip", "spi", "1.0"));
    writeFile(location + "/d.xml.bak", comDefinition("acme", "ip", "bak", "1.0"));
    writeFile(location + "/e", comDefinition("acme", "ip", "nosuffix", "1.0"));
    // Breaks off in the middle, so it is no valid XML. The empty k.xml ends in the same message.
    writeFile(location + "/f.xml", "<ipxact:component><ipxact:vendor>");
    // A root element of the older standard leads to a notice, not to an error.
    writeFile(location + "/g.xml", document("spirit:component", "acme", "ip", "old", "1.0"));
    // Without a version the VLNV is incomplete. Neither this document nor the one with an unknown
    // root element below may enter the list or cause an error.
    writeFile(location + "/h.xml", comDefinition("acme", "ip", "noversion", ""));
    writeFile(location + "/i.xml", document("ipxact:thing", "acme", "ip", "thing", "1.0"));
    // Hidden folders are not entered.
    writeFile(location + "/.hidden/j.xml", comDefinition("acme", "ip", "hidden", "1.0"));
    writeFile(location + "/k.xml", QByteArray());
    setActiveLocations({location});

    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    LibraryData* data = handler->libraryData();

    const QList<VLNV> items = data->getItems();
    QStringList texts;
    for (const VLNV& vlnv : items)
    {
        texts.append(vlnv.toString(":"));
    }
    // The list follows the text of the VLNVs and not the scan: uart was found first, in a.xml, yet
    // it comes last.
    QCOMPARE(texts, QStringList({"acme:ip:spi:1.0", "acme:ip:timer:1.0", "acme:ip:uart:1.0"}));
    // The lookup disregards both the case of the letters and the type: "Acme" as a component finds
    // the COM definition, at the path of the first file found.
    QCOMPARE(data->getPath(VLNV(VLNV::COMPONENT, "Acme", "ip", "uart", "1.0")),
        QFileInfo(location + "/a.xml").absoluteFilePath());

    // B/ comes before b.xml by case-insensitive name order; the walk enters it at once.
    QCOMPARE(errors_, QStringList({
        QString("File %1 was not valid xml and could not be read.").arg(QFileInfo(location + "/f.xml").absoluteFilePath()),
        QString("File %1 was not valid xml and could not be read.").arg(QFileInfo(location + "/k.xml").absoluteFilePath())}));
    // Only the first two notices are compared, and they come in scan order: the duplicate in B/ is
    // met before g.xml.
    QCOMPARE(notices_.mid(0, 2), QStringList({
        "VLNV ACME:IP:UART:1.0 was already found in the library",
        QString("File %1 contains an IP-XACT description not compatible with the 1685-2014 standard and could "
            "not be read.").arg(QFileInfo(location + "/g.xml").absoluteFilePath())}));
    QVERIFY(notices_.contains("========== Library integrity check complete =========="));
    // The three objects are spi, timer and uart; the duplicate is not counted.
    QVERIFY(notices_.contains("Total library object count: 3"));
}

void tst_LibraryData::locationNamingAFileIsReadWhateverItsSuffix()
{
    const QString file = root_ + "/single.txt";
    // A location that names a file directly is read even without the .xml suffix, which a file
    // inside a folder would need.
    writeFile(file, comDefinition("acme", "ip", "single", "1.0"));
    // The second location does not exist. It must not cause an error or keep the first from being
    // read.
    setActiveLocations({file, root_ + "/missing"});

    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    const VLNV vlnv(VLNV::COMPONENT, "acme", "ip", "single", "1.0");
    QVERIFY(handler->contains(vlnv));
    QCOMPARE(handler->libraryData()->getPath(vlnv), file);
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryData::emptyLocationsStillResetTheViews()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "ip", "uart", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    QCOMPARE(handler->libraryData()->getItems().size(), 1);

    // With no locations the scan has nothing to read, but the views still hold the rows of the
    // scan before and have to drop them.
    setActiveLocations({});
    // Created after the first scan, so that its reset is not counted.
    QSignalSpy resets(handler->libraryData(), &LibraryData::resetModel);
    handler->rescanLibrary();
    QCOMPARE(resets.count(), 1);
    QVERIFY(handler->libraryData()->getItems().isEmpty());
    QCOMPARE(handler->treeModel()->rowCount(), 0);
}

void tst_LibraryData::cancelAfterTheFirstOfThreeLocationsKeepsWhatWasFound()
{
    writeFile(root_ + "/one/a.xml", comDefinition("acme", "ip", "first", "1.0"));
    // Sorted after a.xml, so its error arrives when the first document is already found and the
    // second location has not been begun.
    writeFile(root_ + "/one/z.xml", "not xml");
    writeFile(root_ + "/two/b.xml", comDefinition("acme", "ip", "second", "1.0"));
    writeFile(root_ + "/three/c.xml", comDefinition("acme", "ip", "third", "1.0"));
    setActiveLocations({root_ + "/one", root_ + "/two", root_ + "/three"});

    LibraryHandler* handler = makeHandler();
    // The malformed file of the first location is the moment to press Cancel.
    connect(handler, &LibraryHandler::errorMessage, this, []() {
        // The slot runs while the scan is still at work, with the progress dialog as the active
        // modal widget. Rejecting it is what pressing Cancel does.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        {
            dialog->reject();
        }
    });
    QSignalSpy resets(handler->libraryData(), &LibraryData::resetModel);
    handler->rescanLibrary();

    QCOMPARE(handler->libraryData()->getItems(), QList<VLNV>({VLNV(VLNV::COMPONENT, "acme", "ip", "first", "1.0")}));
    // Even a cancelled scan resets the views once, so that they show what was found up to then.
    QCOMPARE(resets.count(), 1);
    // The integrity check does not complete after a cancelled scan.
    QVERIFY(!notices_.contains("========== Library integrity check complete =========="));
    // The single top row is the vendor acme, with the document found before the cancel below it.
    QCOMPARE(handler->treeModel()->rowCount(), 1);
}

void tst_LibraryData::filesARunEndedEarlyLeftAreNamed_data()
{
    // The entry beside the library's a.xml.
    QTest::addColumn<QString>("name");
    // What it holds: "a link" is a second link to a.xml itself, "a copy" a copy of a.xml with its
    // bytes, "notes" bytes of its own.
    QTest::addColumn<QString>("made");
    // The error expected, with %1 for the entry and %2 for the file it belongs to. An empty text
    // means the scan must say nothing about the entry.
    QTest::addColumn<QString>("message");
    // Whether the entry still exists after the scan.
    QTest::addColumn<bool>("stays");

    const QString kept = "File %1 holds the earlier content of %2, kept aside by a run of the program that ended "
                         "before it was done.";
    const QString written = "File %1 holds content written for %2 by a run of the program that ended before it was "
                            "done.";
    // The full mark, as the rows use it, is a hidden name: a dot, the file's name, ".kept-" or
    // ".writing-", and twelve hexadecimal digits in small letters. The rows further down each
    // break one part of this form and must be left alone without a message.
    QTest::newRow("the earlier content kept aside") << ".a.xml.kept-0c1d2e3f4a5b" << "notes" << kept << true;
    // Equal bytes are not enough to remove an entry. Only one that is the very same file, under a
    // second name, may go, since its content is kept under the first.
    QTest::newRow("a copy with the bytes of the file kept aside") << ".a.xml.kept-0c1d2e3f4a5b" << "a copy" << kept
                                                                  << true;
    // The message names b.xml although no such file exists; the name is taken from the entry's
    // own.
    QTest::newRow("kept aside, of a file no longer there") << ".b.xml.kept-0c1d2e3f4a5b" << "notes" << kept << true;
    // Mended: every start said the file held the earlier content of a file never replaced.
    QTest::newRow("mended: kept aside, the file itself") << ".a.xml.kept-0c1d2e3f4a5b" << "a link" << "" << false;
    // Mended: nothing named the file a write left.
    QTest::newRow("mended: written to take the file's place") << ".a.xml.writing-0c1d2e3f4a5b" << "notes" << written
                                                              << true;
    QTest::newRow("mended: written to take the place of a file not there")
        << ".b.xml.writing-0c1d2e3f4a5b" << "notes" << written << true;
    // The user's own files of like names.
    QTest::newRow("a file with a suffix of six letters") << "a.xml.backup" << "notes" << "" << true;
    // Hidden, but without a mark. It also holds a valid document, which must not be read as a
    // second find.
    QTest::newRow("a hidden file of the same name") << ".a.xml" << "a copy" << "" << true;
    QTest::newRow("an editor's hidden file") << ".a.xml.swp" << "notes" << "" << true;
    QTest::newRow("the mark without a hidden name") << "a.xml.writing-0c1d2e3f4a5b" << "notes" << "" << true;
    QTest::newRow("the mark with capital digits") << ".a.xml.writing-0C1D2E3F4A5B" << "notes" << "" << true;
    QTest::newRow("the mark with a digit too few") << ".a.xml.kept-0c1d2e3f4a5" << "notes" << "" << true;
    QTest::newRow("the mark with a digit too many") << ".a.xml.writing-0c1d2e3f4a5b6" << "notes" << "" << true;
    // Nothing stands between the dot and the mark, so there is no file it could belong to.
    QTest::newRow("the mark without a name before it") << ".writing-0c1d2e3f4a5b" << "notes" << "" << true;
    // Mended: beside a file whose name leaves no room for the full mark, the brief one was not
    // made, and would not have been told.
    QTest::newRow("mended: the earlier content kept aside, under the brief mark") << ".a.xml~k0c1d" << "notes"
                                                                                  << kept << true;
    // The brief mark is a hidden name followed by a tilde, "k" for content kept aside or "w" for
    // content being written, and four digits. Again only a link to the file itself is removed.
    QTest::newRow("mended: kept aside, the file itself, under the brief mark") << ".a.xml~k0c1d" << "a link" << ""
                                                                               << false;
    QTest::newRow("mended: written to take the file's place, under the brief mark") << ".a.xml~w0c1d" << "notes"
                                                                                    << written << true;
    // Five digits after the letter in place of four, so this is taken for a file of the user's
    // own.
    QTest::newRow("the brief mark with a digit too many") << ".a.xml~w0c1d2" << "notes" << "" << true;
    QTest::newRow("the brief mark without a hidden name") << "a.xml~k0c1d" << "notes" << "" << true;
}

// The scan names what a step that replaces files left beside them, and only that.
void tst_LibraryData::filesARunEndedEarlyLeftAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(QString, message);
    QFETCH(bool, stays);
    const QString location = root_ + "/lib";
    const QString file = location + "/a.xml";
    const QString entry = location + "/" + name;
    const QByteArray content = comDefinition("acme", "ip", "uart", "1.0");
    writeFile(file, content);
    // A hard link gives one file two names, so removing the entry loses no content. A copy is a
    // separate file that merely has the same bytes.
    if (made == "a link")
    {
        // The system call needs the path in the file system's own encoding, which encodeName()
        // supplies.
        QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(entry).constData()) == 0);
    }
    else
    {
        writeFile(entry, made == "a copy" ? content : QByteArray("The user's own notes.\n"));
    }
    setActiveLocations({location});

    makeHandler()->rescanLibrary();

    // Entries made for b.xml must be reported with that name, although the test writes only a.xml.
    // The entry ".b.xml.kept-..." therefore gives b.xml, and all others give a.xml.
    const QString original = location + "/" + (name.contains("b.xml") ? "b.xml" : "a.xml");
    // Both places are filled in one call, so a percent sign in the first path cannot be taken for
    // the second place.
    QCOMPARE(errors_, message.isEmpty() ? QStringList() : QStringList{message.arg(entry, original)});
    QCOMPARE(QFileInfo::exists(entry), stays);
    // The user's file must be unchanged in every row, above all where its second link has just
    // been removed.
    QCOMPARE(readFile(file), content);
    // Whatever the entry holds, the library lists the one document of a.xml and no second one.
    QCOMPARE(handler_->libraryData()->getItems().size(), 1);
}

void tst_LibraryData::filesOfARunningStepAreLeftToIt_data()
{
    // What the step left beside the user's file when the scan meets it: the file kept aside, before
    // or after the step replaced it, or the file written to take its place, on a file system
    // without unnamed files, where it has its hidden name while it is written.
    QTest::addColumn<QString>("step");
    // False scans with a handler in this process, true starts a separate program on the same
    // settings. The scan has to recognise files in use in both cases.
    QTest::addColumn<bool>("otherProgram");
    for (const bool otherProgram : {false, true})
    {
        // Goes into the names of the rows, so the three states of the step are each tested with
        // both scanners, six rows in all.
        const char* scanner = otherProgram ? "a scan of another program" : "a scan of this program";
        // Mended: the scan removed the kept file, and the step could not put the user's file back.
        QTest::addRow("mended: %s, before the step replaced the file", scanner) << "kept" << otherProgram;
        // Mended: the scan named the kept file as the leftover of a run that ended.
        QTest::addRow("mended: %s, after the step replaced the file", scanner) << "replaced" << otherProgram;
        // Mended: the scan named the file being written as the leftover of a run that ended.
        QTest::addRow("mended: %s, while the file to take its place is written", scanner) << "written"
                                                                                          << otherProgram;
    }
}

// A step that replaces a file, a New document's, keeps it aside while it runs, and writes the
// file to take its place beside it; a scan meanwhile, of the same program or of a second one
// started on the same library, neither removes nor names what the step made, which the step then
// puts back or in place.
void tst_LibraryData::filesOfARunningStepAreLeftToIt()
{
    QFETCH(QString, step);
    QFETCH(bool, otherProgram);
    const QString location = root_ + "/lib";
    const QString file = location + "/a.xml";
    // The two contents differ in their version, 1.0 and 2.0, so a comparison at the end shows
    // which of them is in place.
    const QByteArray users = comDefinition("acme", "ip", "uart", "1.0");
    const QByteArray next = comDefinition("acme", "ip", "uart", "2.0");
    writeFile(file, users);
    setActiveLocations({location});

    // Declared outside the branches because the restore point must stay alive over the scan and is
    // used again after it. In the "written" row it remains null.
    QScopedPointer<FileRestorePoint> earlier;
    // Built in every row, but opened only where the step writes: in "written" it is left
    // uncommitted over the scan, in "replaced" it is committed before it.
    SafeFileWriter writer(file);
    if (step == "written")
    {
        // While this object lives, the file system acts as one without unnamed files, so the
        // writer has to give its file a hidden name that the scan can see. It is needed just for
        // opening and writing.
        const NoUnnamedFiles named(location);
        QVERIFY(writer.open() && writer.write(next));
        // Shows that the writer did ask for an unnamed file and was turned down once. Otherwise
        // the row would not test the named one.
        QCOMPARE(named.refusals(), 1);
    }
    else
    {
        // Makes the kept copy beside the file. The row "replaced" passes through here too and then
        // overwrites the file below.
        earlier.reset(new FileRestorePoint(file));
        QVERIFY(earlier->isValid());
    }
    if (step == "replaced")
    {
        QVERIFY(writer.open() && writer.write(next) && writer.commit());
    }
    const QStringList during = QDir(location).entryList(QDir::Files | QDir::Hidden);
    // The user's file and one hidden file beside it, either the one kept aside or the one being
    // written.
    QCOMPARE(during.size(), 2);

    QStringList told;
    if (otherProgram)
    {
        // Settings may still be held in memory. They are written out first because the other
        // program reads the active locations from the settings file named in its arguments.
        QSettings().sync();
        QProcess scan;
        // Errors of the child go to the output of the test, while its standard output stays apart
        // and can be read as the messages it told.
        scan.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scan.start(LIBRARY_SCAN_RUN, {QSettings().fileName()});
        QVERIFY(scan.waitForFinished(60000));
        QCOMPARE(scan.exitCode(), 0);
        // Each line of output is one message. Empty parts are skipped, so a silent scan gives an
        // empty list, just like errors_ in the other branch.
        told = QString::fromLocal8Bit(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    else
    {
        makeHandler()->rescanLibrary();
        // The hidden file holds a document as well, but it must not be listed beside the user's.
        QCOMPARE(handler_->libraryData()->getItems().size(), 1);
        told = errors_;
    }

    QCOMPARE(told, QStringList());
    // The scan must leave the same names in the folder as it found, with nothing removed and
    // nothing added.
    QCOMPARE(QDir(location).entryList(QDir::Files | QDir::Hidden), during);
    if (step == "written")
    {
        // The commit can succeed only if the written file survived the scan; it then takes the
        // place of version 1.0.
        QVERIFY2(writer.commit(), qPrintable(writer.reason()));
        QCOMPARE(readFile(file), next);
    }
    else
    {
        // Puts the user's version back from the kept file. In the "replaced" row this also undoes
        // the commit made before the scan.
        QVERIFY2(earlier->restore(), qPrintable(earlier->reason()));
        QCOMPARE(readFile(file), users);
    }
    // Once the step is done, its hidden file is gone and only the user's file is left.
    QCOMPARE(QDir(location).entryList(QDir::Files | QDir::Hidden), QStringList{"a.xml"});
}

void tst_LibraryData::symbolicLinkLoopEnds()
{
    writeFile(root_ + "/lib/a/doc.xml", comDefinition("acme", "ip", "looped", "1.0"));
    // Leads from inside the folder back to the folder itself, so a walk that followed it without
    // end would not finish.
    QVERIFY(QFile::link(root_ + "/lib", root_ + "/lib/a/back"));
    // Its target does not exist. The walk passes it without an error, although the name has the
    // right suffix.
    QVERIFY(QFile::link(root_ + "/nowhere.xml", root_ + "/lib/dangling.xml"));
    // Sorted after the folder a, so the real file is found first and this link becomes the
    // duplicate.
    QVERIFY(QFile::link(root_ + "/lib/a/doc.xml", root_ + "/lib/z.xml"));
    setActiveLocations({root_ + "/lib"});

    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    QCOMPARE(handler->libraryData()->getItems().size(), 1);
    // The link to the file counts as the file: a second find of the same document.
    QVERIFY(notices_.contains("VLNV acme:ip:looped:1.0 was already found in the library"));
    QVERIFY(errors_.isEmpty());
}

void tst_LibraryData::typeComesFromTheRootElement()
{
    writeFile(root_ + "/api.xml", apiDefinition("acme", "sw", "api", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    LibraryData* data = handler->libraryData();

    // The caller asks with the type COMPONENT and gets the type the document's root element gave
    // at the scan.
    QCOMPARE(data->getType(VLNV(VLNV::COMPONENT, "acme", "sw", "api", "1.0")), VLNV::APIDEFINITION);
    // A VLNV the library does not know has the type INVALID, whatever type the caller passed in.
    QCOMPARE(data->getType(VLNV(VLNV::APIDEFINITION, "acme", "sw", "other", "1.0")), VLNV::INVALID);
    // Loading works with the wrong type as well, since the registered type decides which model is
    // read.
    QVERIFY(data->getModel(VLNV(VLNV::COMPONENT, "acme", "sw", "api", "1.0")));
}

void tst_LibraryData::addVLNV_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("added");
    // The expected error, with %1 for the path where there is one. An empty text means the
    // addition must be silent.
    QTest::addColumn<QString>("error");

    QTest::newRow("new document") << "other" << true << true << QString();
    // The file exists, so what refuses the addition is the entry already present. It differs only
    // in the case of the vendor.
    QTest::newRow("registered in another case") << "ACME" << true << false
        << "The VLNV \nVendor: ACME\nLibrary: ip\nName: uart\nVersion: 1.0\nAlready existed in the library and was not added.";
    QTest::newRow("missing file") << "other" << false << false << "File %1 was not found in file system";
}

void tst_LibraryData::addVLNV()
{
    QFETCH(QString, vendor);
    QFETCH(bool, fileExists);
    QFETCH(bool, added);
    QFETCH(QString, error);

    writeFile(root_ + "/a.xml", comDefinition("acme", "ip", "uart", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    // Drops what the scan may have reported, so that the list holds the messages of addVLNV()
    // alone.
    errors_.clear();
    LibraryData* data = handler->libraryData();
    // The name stands both for the method that takes a path and for a signal with the VLNV alone,
    // so the overload has to be chosen.
    QSignalSpy additions(data, qOverload<const VLNV&>(&LibraryData::addVLNV));

    const QString path = root_ + "/new/b.xml";
    if (fileExists)
    {
        writeFile(path, component(vendor, "ip", "uart", "1.0"));
    }
    const VLNV vlnv(VLNV::COMPONENT, vendor, "ip", "uart", "1.0");
    QCOMPARE(data->addVLNV(vlnv, path), added);
    // The signal tells the views of a new entry, so a refused addition must not send it.
    QCOMPARE(additions.count(), added ? 1 : 0);
    // Filled in only where the place exists, because QString::arg() prints a warning for a text
    // without one.
    if (error.contains("%1"))
    {
        error = error.arg(path);
    }
    QCOMPARE(errors_, error.isEmpty() ? QStringList() : QStringList(error));
}

void tst_LibraryData::getPathReportsUnregistered()
{
    LibraryHandler* handler = makeHandler();
    // An empty VLNV is answered with an empty path and no message.
    QVERIFY(handler->getPath(VLNV()).isEmpty());
    QVERIFY(errors_.isEmpty());

    // A complete VLNV that is not registered gives an empty path as well, but here the user is
    // told.
    QVERIFY(handler->getPath(VLNV(VLNV::COMPONENT, "v", "l", "n", "1")).isEmpty());
    QCOMPARE(errors_, QStringList("The VLNV \nVendor: v\nLibrary: l\nName: n\nVersion: 1\nwas not found in the library."));
}

void tst_LibraryData::loadDispatch()
{
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    writeFile(root_ + "/chain.xml", document("ipxact:generatorChain", "acme", "gen", "chain", "1.0"));
    writeFile(root_ + "/gone.xml", comDefinition("acme", "sw", "gone", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    LibraryData* data = handler->libraryData();
    // The integrity check after the scan keeps the generator chain, which no model reads.
    QCOMPARE(data->getItems().size(), 3);

    // The model that is read matches the kind of the document, here a COM definition.
    const QSharedPointer<Document> com = data->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0"));
    QVERIFY(com);
    QCOMPARE(com->getVlnv().getType(), VLNV::COMDEFINITION);
    // The chain is registered, yet loading it gives null because there is no model for its kind.
    // Callers have to check the pointer.
    QVERIFY(!data->getModel(VLNV(VLNV::GENERATORCHAIN, "acme", "gen", "chain", "1.0")));

    // Removed after the scan, so the library still lists the document while its file is gone.
    // Loading then gives null, just as for a VLNV the library has never known.
    QFile::remove(root_ + "/gone.xml");
    QVERIFY(!data->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "gone", "1.0")));
    QVERIFY(!data->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "unknown", "1.0")));
}

void tst_LibraryData::integrityCheckDropsUnreadableEntries()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "a", "1.0"));
    writeFile(root_ + "/b.xml", comDefinition("acme", "sw", "b", "1.0"));
    // Readable, but it refers to a COM definition that is not there. Such an entry is counted as
    // faulty and stays in the library.
    writeFile(root_ + "/c.xml", apiDefinition("acme", "sw", "c", "1.0", "acme:sw:missing:1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    QCOMPARE(handler->libraryData()->getItems().size(), 3);

    // An entry whose file cannot be read is dropped by the next check, unlike the merely invalid
    // c.xml.
    QFile::remove(root_ + "/b.xml");
    notices_.clear();
    errors_.clear();
    QSignalSpy resets(handler->libraryData(), &LibraryData::resetModel);
    handler->onCheckLibraryIntegrity();

    QCOMPARE(handler->libraryData()->getItems().size(), 2);
    QCOMPARE(resets.count(), 1);
    // The complete list of notices, in order. The two objects are a and c; b is no longer counted.
    QCOMPARE(notices_, QStringList({"========== Library integrity check complete ==========",
        "Total library object count: 2", "Total file count in the library: 0"}));
    // The one faulty item is c. The dropped b is not part of this number.
    QCOMPARE(errors_, QStringList("Total items containing errors: 1"));
    // The tree was rebuilt by the reset and has one top row, the vendor shared by both remaining
    // documents.
    QCOMPARE(handler->treeModel()->rowCount(), 1);
    QCOMPARE(handler->treeModel()->index(0, 0).data().toString(), QString("acme"));
}

// Mended: a load or the check of a document whose file became a named pipe after the scan waited
// for a writer for good.
void tst_LibraryData::documentReplacedByANamedPipeIsNotRead()
{
    const QString path = root_ + "/a.xml";
    const VLNV vlnv(VLNV::COMDEFINITION, "acme", "sw", "a", "1.0");
    writeFile(path, comDefinition("acme", "sw", "a", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    QVERIFY(handler->libraryData()->contains(vlnv));
    QVERIFY(QFile::remove(path));
    // Takes the place of the document under the same name, after the scan has registered it as an
    // ordinary file.
    NamedPipe pipe;
    QVERIFY(pipe.make(path));
    errors_.clear();

    // Has to return null at once. Opening a pipe that nobody writes to would block the program.
    QVERIFY(!handler->libraryData()->getModel(vlnv));
    handler->onCheckLibraryIntegrity();

    // Neither the load nor the check may even open the pipe; both have to see beforehand what kind
    // of file it is.
    QVERIFY(!pipe.wasOpened());
    // The check treats the pipe like any unreadable file and drops the entry.
    QVERIFY(!handler->libraryData()->contains(vlnv));
    // value(0) gives an empty text when there is no message, so the comparison fails instead of
    // reading beyond the list.
    QCOMPARE(errors_.value(0), QString("File %1 could not be read: Is a named pipe, not a regular file.").arg(path));
}

// Documents are read ahead in batches while the steps validate them: every document is still
// checked once, in order, whatever batch the unreadable and the invalid ones fall into.
void tst_LibraryData::integrityCheckOverManyDocuments()
{
    const int documents = 150;
    for (int i = 0; i < documents; ++i)
    {
        // Three digits with leading zeros, such as d007, make the order of the names equal to the
        // order of the numbers, on which the comparisons below rely.
        const QString name = QString("d%1").arg(i, 3, 10, QChar('0'));
        // Numbers ending in 3 get a reference that leads nowhere: 3, 13, 23 and so on up to 143,
        // which makes 15 invalid documents among 150.
        writeFile(root_ + "/" + name + ".xml", i % 10 == 3
            ? apiDefinition("acme", "sw", name, "1.0", "acme:sw:missing:1.0")
            : comDefinition("acme", "sw", name, "1.0"));
    }
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    QCOMPARE(handler->libraryData()->getItems().size(), documents);
    // An invalid document is still readable, so all 150 stay listed. The scan sends one line with
    // the total instead of one per document.
    QCOMPARE(errors_, QStringList("Total items containing errors: 15"));

    // Emptied or broken in the first, a middle and the last batch, two invalid ones among them;
    // each file is still read once.
    for (const int i : {0, 31, 32, 33, 63, 100, 149})
    {
        writeFile(root_ + QString("/d%1.xml").arg(i, 3, 10, QChar('0')), i == 33 ? "<broken" : "");
    }
    notices_.clear();
    errors_.clear();
    // The counter goes on from the scan, so the check is measured by the difference.
    const int readsBefore = handler->libraryData()->documentReads();
    handler->onCheckLibraryIntegrity();

    // The seven emptied or broken documents are dropped, which leaves 143.
    QCOMPARE(handler->libraryData()->getItems().size(), documents - 7);
    // The failed reads count as well. Reading ahead must not read a document a second time when
    // its own turn comes.
    QCOMPARE(handler->libraryData()->documentReads() - readsBefore, documents);
    // Its file was emptied, while d034 just behind the damaged ones is intact. Dropping the one
    // must not take the other with it.
    QVERIFY(!handler->libraryData()->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", "d032", "1.0")));
    QVERIFY(handler->libraryData()->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", "d034", "1.0")));
    QCOMPARE(notices_.value(1), QString("Total library object count: %1").arg(documents - 7));
    // One message for each of the seven unreadable files and one line with the total at the end.
    QCOMPARE(errors_.size(), 8);
    for (const int i : {0, 31, 32, 33, 63, 100, 149})
    {
        // Taking the first message each time checks the order too: the errors must come in the
        // order of the documents, not in that in which the batches finish.
        QVERIFY(errors_.takeFirst().startsWith(QString("File %1/d%2.xml could not be read: ")
            .arg(root_).arg(i, 3, 10, QChar('0'))));
    }
    // Of the 15 invalid documents, 33 and 63 can no longer be read and have been dropped, so 13
    // are left.
    QCOMPARE(errors_, QStringList("Total items containing errors: 13"));
}

void tst_LibraryData::integrityCheckCancelledHalfway()
{
    for (int i = 0; i < 100; ++i)
    {
        writeFile(root_ + QString("/d%1.xml").arg(i, 3, 10, QChar('0')),
            comDefinition("acme", "sw", QString("d%1").arg(i, 3, 10, QChar('0')), "1.0"));
    }
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    // Lies well beyond the document at which the check is cancelled. Its state afterwards shows
    // how far the check came.
    QFile::remove(root_ + "/d090.xml");
    writeFile(root_ + "/d040.xml", "<broken");

    // Cancel is pressed when the check reports the broken fortieth document, batches in flight.
    connect(handler, &LibraryHandler::errorMessage, this, [](const QString& message) {
        if (message.contains("/d040.xml"))
        {
            // The check's progress dialog is the active modal widget at this moment, so rejecting
            // it cancels the check from within its own message.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->reject();
        }
    });
    QSignalSpy resets(handler->libraryData(), &LibraryData::resetModel);
    handler->onCheckLibraryIntegrity();

    // The views are reset once although the check did not finish, because an entry was dropped
    // before the cancel.
    QCOMPARE(resets.count(), 1);
    // The broken document is dropped; the one removed beyond the cancel point is still listed:
    // it was not reached.
    QCOMPARE(handler->libraryData()->getItems().size(), 99);
    QVERIFY(!handler->libraryData()->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", "d040", "1.0")));
    QVERIFY(handler->libraryData()->contains(VLNV(VLNV::COMDEFINITION, "acme", "sw", "d090", "1.0")));

    // A later check starts over and reads everything afresh.
    handler->onCheckLibraryIntegrity();
    // Now d090 is reached and dropped too: 100 documents less the two damaged ones. The slot that
    // cancels stays quiet, since d040 is no longer listed and sends no message.
    QCOMPARE(handler->libraryData()->getItems().size(), 98);
}

// The bar shows the steps only some times a second; the whole count and the last message are
// up when the views' rebuild, the long last step, begins.
void tst_LibraryData::checkShowsItsWholeCountBeforeTheViewsRebuild()
{
    const int documents = 300;
    for (int i = 0; i < documents; ++i)
    {
        writeFile(root_ + QString("/d%1.xml").arg(i, 3, 10, QChar('0')),
            comDefinition("acme", "sw", QString("d%1").arg(i, 3, 10, QChar('0')), "1.0"));
    }
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    // Stays at -1 if no progress dialog is up when the views are reset, so the comparison at the
    // end would fail.
    int shownValue = -1;
    QString shownMessage;
    connect(handler->libraryData(), &LibraryData::resetModel, this, [&shownValue, &shownMessage]() {
        // Read inside the signal, while the dialog is still open. After rescanLibrary() there
        // would be nothing left to ask.
        if (auto* dialog = qobject_cast<ScanProgressWidget*>(QApplication::activeModalWidget()))
        {
            shownValue = dialog->value();
            shownMessage = dialog->message();
        }
    });
    handler->rescanLibrary();

    // All 300 steps must be shown, even if the last of them came too soon after the one before to
    // be drawn by itself.
    QCOMPARE(shownValue, documents);
    QCOMPARE(shownMessage, QString("Updating library view..."));
}

// The program starts on such a folder: it stays up, lists the good document and names every bad
// file with its reason, at the scan, and at a later check for files that turned bad since.
void tst_LibraryData::hostileFilesAreReportedAndTheGoodOneFound()
{
    writeFile(root_ + "/deep.xml", HostileXml::deepComponent());
    writeFile(root_ + "/empty.xml", QByteArray());
    writeFile(root_ + "/expanding.xml", HostileXml::expandingComponent());
    writeFile(root_ + "/good.xml", component("vendor.test", "ip", "good", "1.0"));
    writeFile(root_ + "/later.xml", component("vendor.test", "ip", "later", "1.0"));
    // Only the first 200 bytes of a valid document, which therefore ends before its closing tags.
    writeFile(root_ + "/truncated.xml", component("vendor.test", "ip", "truncated", "1.0").left(200));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    const QString limit = QString::number(XmlParser::MAX_DEPTH);
    // One message per bad file, in the order of the file names. The two limits are taken from the
    // parser's constants, so the test follows a change of either.
    QCOMPARE(errors_, QStringList({
        QString("File %1/deep.xml is nested more than %2 levels deep at line 4 and was not read.").arg(root_, limit),
        QString("File %1/empty.xml was not valid xml and could not be read.").arg(root_),
        QString("The entity references of file %1/expanding.xml expand to more than %2 characters; it was not read.")
            .arg(root_).arg(XmlParser::MAX_ENTITY_EXPANSION),
        QString("File %1/truncated.xml was not valid xml and could not be read.").arg(root_)}));
    // The library holds good.xml and later.xml, which is still well formed at this point.
    QCOMPARE(handler->libraryData()->getItems().size(), 2);
    QVERIFY(handler->libraryData()->contains(VLNV(VLNV::COMPONENT, "vendor.test", "ip", "good", "1.0")));

    // Replaced after the scan by a document nested too deep. The check must report it with the
    // same words as the scan and drop it.
    writeFile(root_ + "/later.xml", HostileXml::deepComponent(25000, "later"));
    errors_.clear();
    handler->onCheckLibraryIntegrity();
    QCOMPARE(errors_, QStringList(
        QString("File %1/later.xml is nested more than %2 levels deep at line 4 and was not read.").arg(root_, limit)));
    QCOMPARE(handler->libraryData()->getItems(),
        QList<VLNV>({VLNV(VLNV::COMPONENT, "vendor.test", "ip", "good", "1.0")}));
    // Both documents have the same vendor, so the tree still has a single top row after the drop.
    QCOMPARE(handler->treeModel()->rowCount(), 1);
}

// Mended: the text that held the reference was dropped without a word, and the next save wrote
// the document without it.
void tst_LibraryData::externalEntityIsToldAtEachReadAndNeverFetched()
{
    const QString notes = root_ + "/notes.txt";
    // The text is there to betray a read: if it turned up in the description, the entity would
    // have been fetched.
    writeFile(notes, "FETCHED");
    const QString url = QUrl::fromLocalFile(notes).toString();
    QByteArray text = document("ipxact:component", "acme", "c", "timer", "1.0",
        "<ipxact:description>Before &ext; after</ipxact:description>\n");
    // The declaration of the entity goes between the XML declaration and the root element, the
    // place where a document type has to stand.
    text.replace("?>\n", "?>\n<!DOCTYPE ipxact:component [<!ENTITY ext SYSTEM \"" + url.toUtf8() + "\">]>\n");
    const QString path = root_ + "/timer.xml";
    writeFile(path, text);
    // The check of the design looks the component up before the component's own step.
    writeFile(root_ + "/design.xml", document("ipxact:design", "acme", "c", "cpu.design", "1.0",
        "<ipxact:componentInstances><ipxact:componentInstance><ipxact:instanceName>t</ipxact:instanceName>"
        "<ipxact:componentRef vendor=\"acme\" library=\"c\" name=\"timer\" version=\"1.0\"/>"
        "</ipxact:componentInstance></ipxact:componentInstances>\n"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    const QString told = QString("File %1 uses the external entity ext (%2) at line 8, which is not read: the text "
        "it stands for is left out of the document.").arg(path, url);

    // The integrity check after the scan reads it once.
    handler->rescanLibrary();
    // The design's check and the component's own step both need this document, but it is read once
    // and therefore reported once.
    QCOMPARE(errors_, QStringList(told));
    const VLNV vlnv(VLNV::COMPONENT, "acme", "c", "timer", "1.0");
    // The handler answers from what the check has read. No second message appears, as the
    // unchanged count below shows.
    QSharedPointer<Document> model = handler->getModel(vlnv);
    QVERIFY(model);
    QVERIFY(!model->getDescription().contains("FETCHED"));
    QCOMPARE(errors_.size(), 1);

    // Each later read says it again.
    QVERIFY(handler->libraryData()->getModel(vlnv));
    QCOMPARE(errors_, QStringList({told, told}));
}

void tst_LibraryData::validationRuleListsItsFindings()
{
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    // Refers to a COM definition that does not exist, while good.xml refers to com.xml from this
    // same folder.
    writeFile(root_ + "/api.xml", apiDefinition("acme", "sw", "api", "1.0", "acme:sw:missing:1.0"));
    writeFile(root_ + "/good.xml", apiDefinition("acme", "sw", "good", "1.0", "acme:sw:com:1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    LibraryData* data = handler->libraryData();

    const QSharedPointer<Document> api = handler->getModel(VLNV(VLNV::APIDEFINITION, "acme", "sw", "api", "1.0"));
    QVERIFY(!data->validateDocument(api));
    // The two forms of the rule go together: validateDocument() gives yes or no,
    // findErrorsInDocument() gives the reasons as text.
    QCOMPARE(data->findErrorsInDocument(api),
        QVector<QString>({"The referenced VLNV was not found in the library: acme:sw:missing:1.0"}));
    QVERIFY(data->validateDocument(handler->getModel(VLNV(VLNV::APIDEFINITION, "acme", "sw", "good", "1.0"))));
    QVERIFY(data->validateDocument(handler->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0"))));

    // The library is not scanned again, so it still knows the document. Validation looks for the
    // file on disk and finds it missing.
    QFile::remove(root_ + "/com.xml");
    const QSharedPointer<Document> com = handler->getModel(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0"));
    QVERIFY(!data->validateDocument(com));
    QCOMPARE(data->findErrorsInDocument(com),
        QVector<QString>({QString("File %1 for the document was not found.").arg(QFileInfo(root_ + "/com.xml").absoluteFilePath())}));

    // A null document is not valid, yet it has no findings either, so an empty list by itself does
    // not mean validity.
    QVERIFY(!data->validateDocument(QSharedPointer<Document>()));
    QVERIFY(data->findErrorsInDocument(QSharedPointer<Document>()).isEmpty());
}

namespace
{
// Builds an empty element that refers to a document of the vendor acme and the library lib. Given
// "ipxact:designRef" and "b.design", it makes a designRef element with the name b.design and the
// version 1.0.
QString vlnvAttributes(const QString& element, const QString& name)
{
    return QString("<%1 vendor=\"acme\" library=\"lib\" name=\"%2\" version=\"1.0\"/>").arg(element, name);
}

// Builds the vendor extension that marks a document as hardware, software or system, for the
// values "HW", "SW" and "SYS".
QString implementation(const QString& value)
{
    return "<ipxact:vendorExtensions><corvena:cvn_attributes><corvena:cvn_implementation>" + value
        + "</corvena:cvn_implementation></corvena:cvn_attributes></ipxact:vendorExtensions>\n";
}
}

// The port's width names the component's parameter by id; a URL is no missing file, a missing
// file is named as written and a missing folder by its resolved path.
void tst_LibraryData::componentIsValidatedOverItsOwnParameters()
{
    // The only one of the named files that exists at first, so it must not show up among the
    // findings.
    writeFile(root_ + "/src/present.v", "module present; endmodule\n");
    writeFile(root_ + "/c.xml", document("ipxact:component", "acme", "lib", "c", "1.0",
        "<ipxact:model><ipxact:ports><ipxact:port><ipxact:name>data</ipxact:name><ipxact:wire>"
        "<ipxact:direction>in</ipxact:direction><ipxact:vectors><ipxact:vector>"
        "<ipxact:left>uuid_width - 1</ipxact:left><ipxact:right>0</ipxact:right>"
        "</ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port></ipxact:ports></ipxact:model>\n"
        "<ipxact:fileSets><ipxact:fileSet><ipxact:name>fs</ipxact:name>"
        "<ipxact:file><ipxact:name>http://example.com/spec.pdf</ipxact:name><ipxact:fileType>unknown</ipxact:fileType></ipxact:file>"
        "<ipxact:file><ipxact:name>src/present.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "<ipxact:file><ipxact:name>src/missing.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>"
        "<ipxact:dependency>include</ipxact:dependency>"
        "</ipxact:fileSet></ipxact:fileSets>\n"
        "<ipxact:parameters><ipxact:parameter parameterId=\"uuid_width\" resolve=\"user\">"
        "<ipxact:name>width</ipxact:name><ipxact:value>8</ipxact:value></ipxact:parameter></ipxact:parameters>\n"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();
    LibraryData* data = handler->libraryData();

    const QSharedPointer<Document> component = handler->getModel(VLNV(VLNV::COMPONENT, "acme", "lib", "c", "1.0"));
    QVERIFY(component);
    QVERIFY(!data->validateDocument(component));
    // The folder's message comes before the file's. Nothing is said of the port: its left bound,
    // uuid_width - 1, gives 7 with the parameter's value of 8.
    QCOMPARE(data->findErrorsInDocument(component), QVector<QString>({
        QString("\tDirectory %1 was not found in the file system.").arg(QDir(root_).absoluteFilePath("include")),
        "File src/missing.v was not found in the file system."}));

    writeFile(root_ + "/include/defines.vh", "`define W 8\n");
    writeFile(root_ + "/src/missing.v", "module missing; endmodule\n");
    // The same model is valid now without a new scan, because files and folders are looked up each
    // time it is validated.
    QVERIFY(data->validateDocument(component));
    // Still the count of the check after the scan, when the component was faulty. Validating on
    // request does not change it.
    QCOMPARE(data->errorCount(), 1);
}

void tst_LibraryData::systemConfigurationGoesToTheSystemValidator_data()
{
    QTest::addColumn<QString>("implementation");
    QTest::addColumn<bool>("valid");
    // The design and its instance are the same in both rows; just the implementation of the
    // configuration changes, and with it the validator that judges it.
    QTest::newRow("system configuration finds the software instance") << "SYS" << true;
    QTest::newRow("hardware configuration knows only hardware instances") << "HW" << false;
}

// The view configuration names a software instance of the design.
void tst_LibraryData::systemConfigurationGoesToTheSystemValidator()
{
    // This variable hides the helper function of the same name, which is why the helper is called
    // below with a leading "::".
    QFETCH(QString, implementation);
    QFETCH(bool, valid);
    // The software component has to offer the view "v", since the configuration selects it for the
    // instance.
    writeFile(root_ + "/swc.xml", document("ipxact:component", "acme", "lib", "swc", "1.0",
        "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>v</ipxact:name></ipxact:view></ipxact:views>"
        "</ipxact:model>\n" + ::implementation("SW")));
    // The instance sw0 stands among the software instances in the vendor extensions and not among
    // the ordinary component instances, so a search through the hardware ones does not find it.
    writeFile(root_ + "/sys.design.xml", document("ipxact:design", "acme", "lib", "sys.design", "1.0",
        "<ipxact:vendorExtensions><corvena:cvn_attributes><corvena:cvn_implementation>SYS</corvena:cvn_implementation>"
        "</corvena:cvn_attributes><corvena:swInstances><corvena:swInstance><corvena:instanceName>sw0</corvena:instanceName>"
        + vlnvAttributes("corvena:componentRef", "swc") + "</corvena:swInstance></corvena:swInstances>"
        "</ipxact:vendorExtensions>\n"));
    writeFile(root_ + "/sys.cfg.xml", document("ipxact:designConfiguration", "acme", "lib", "sys.cfg", "1.0",
        vlnvAttributes("ipxact:designRef", "sys.design") + "\n<ipxact:viewConfiguration>"
        "<ipxact:instanceName>sw0</ipxact:instanceName><ipxact:view viewRef=\"v\"/></ipxact:viewConfiguration>\n"
        + ::implementation(implementation)));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    const VLNV configuration(VLNV::DESIGNCONFIGURATION, "acme", "lib", "sys.cfg", "1.0");
    const QSharedPointer<Document> model = handler->getModel(configuration);
    QVERIFY(model);
    QCOMPARE(handler->libraryData()->validateDocument(model), valid);
    // A valid document has no findings and an invalid one has at least one, so both forms are
    // checked with the same flag.
    QCOMPARE(handler->libraryData()->findErrorsInDocument(model).isEmpty(), valid);
}

namespace
{
// A block width that names the block's own parameter, a choice of booleans, a memory map
// without address unit bits (so byte-addressed) and a field without access in a read-only
// register: all as the standard allows.
const char* const STANDARD_COMPONENT = R"(<ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>map</ipxact:name>
  <ipxact:addressBlock><ipxact:name>regs</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>
    <ipxact:range>16</ipxact:range><ipxact:width>uuid_words*8</ipxact:width>
    <ipxact:parameters><ipxact:parameter parameterId="uuid_words">
      <ipxact:name>words</ipxact:name><ipxact:value>4</ipxact:value></ipxact:parameter></ipxact:parameters>
    <ipxact:register><ipxact:name>status</ipxact:name><ipxact:addressOffset>12</ipxact:addressOffset>
      <ipxact:size>32</ipxact:size><ipxact:access>read-only</ipxact:access>
      <ipxact:field><ipxact:name>ready</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset>
        <ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>
    </ipxact:register>
  </ipxact:addressBlock>
</ipxact:memoryMap></ipxact:memoryMaps>
<ipxact:choices><ipxact:choice><ipxact:name>onOff</ipxact:name>
  <ipxact:enumeration>false</ipxact:enumeration><ipxact:enumeration>true</ipxact:enumeration></ipxact:choice></ipxact:choices>
<ipxact:parameters><ipxact:parameter parameterId="uuid_fast" choiceRef="onOff">
  <ipxact:name>fast</ipxact:name><ipxact:value>false</ipxact:value></ipxact:parameter></ipxact:parameters>
)";

// A port whose presence names the definition's own parameter.
const char* const STANDARD_DEFINITION = R"(<ipxact:busType vendor="acme" library="lib" name="bus" version="1.0"/>
<ipxact:ports><ipxact:port><ipxact:isPresent>uuid_irq</ipxact:isPresent><ipxact:logicalName>IRQ</ipxact:logicalName>
  <ipxact:wire><ipxact:onMaster><ipxact:presence>required</ipxact:presence></ipxact:onMaster></ipxact:wire>
</ipxact:port></ipxact:ports>
<ipxact:parameters><ipxact:parameter parameterId="uuid_irq" type="bit">
  <ipxact:name>hasIrq</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>
)";
}

void tst_LibraryData::documentsTheStandardAllows_data()
{
    QTest::addColumn<QString>("root");
    // A piece of the valid document that the row swaps for its faulty counterpart. Left empty, the
    // document is written unchanged.
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QStringList>("messages");

    const QString component = "ipxact:component";
    const QString definition = "ipxact:abstractionDefinition";
    const QString blockContext = " within memory map map";
    // The valid block has a width of 4 * 8 = 32 bits, just right for the register's 32. At offset
    // 12 the register takes the bytes 12 to 15, the last of the 16.
    QTest::newRow("component as the standard allows") << component << QString() << QString() << QStringList();
    // One fault with three results: without a usable width, the block is also too narrow for its
    // register and no multiple of the address unit.
    QTest::newRow("block width naming no parameter") << component << "uuid_words*8" << "uuid_nowhere*8"
        << QStringList({"Invalid width set for address block regs" + blockContext,
               "Register status size must not be greater than the containing addressBlock regs width.",
               "Width of address block regs is not a multiple of the address unit bits of memory map map"});
    // The choice allows false and true, and the value 2 is neither.
    QTest::newRow("value outside its choice of booleans") << component
        << "<ipxact:value>false</ipxact:value>" << "<ipxact:value>2</ipxact:value>"
        << QStringList("Value '2' references unknown enumeration for choice onOff in parameter fast within "
            "component acme:lib:c:1.0");
    // The block covers the bytes 0 to 15, so a register at 16 begins right after its end. This
    // holds only if the map counts in bytes, though it does not say so itself.
    QTest::newRow("register beyond a byte-addressed block") << component
        << "<ipxact:addressOffset>12</ipxact:addressOffset>" << "<ipxact:addressOffset>16</ipxact:addressOffset>"
        << QStringList("Register status is not contained within addressBlock regs");
    // Without an access of its own the field is fine. Once it asks for more than its read-only
    // register allows, it is reported.
    QTest::newRow("read-write field in the read-only register") << component
        << "<ipxact:bitWidth>1</ipxact:bitWidth>" << "<ipxact:bitWidth>1</ipxact:bitWidth><ipxact:access>read-write</ipxact:access>"
        << QStringList("Access cannot be set to read-write in field ready, where containing register status has "
            "access read-only");
    // The value is zero in any notation, so it is the way of writing it that is refused.
    QTest::newRow("base address in another language's notation") << component
        << "<ipxact:baseAddress>0</ipxact:baseAddress>" << "<ipxact:baseAddress>0x0</ipxact:baseAddress>"
        << QStringList("Invalid baseAddress set for address block regs" + blockContext);
    QTest::newRow("definition as the standard allows") << definition << QString() << QString() << QStringList();
    // The definition's one parameter has the id uuid_irq, so uuid_nmi refers to nothing.
    QTest::newRow("presence naming no parameter") << definition
        << "<ipxact:isPresent>uuid_irq</ipxact:isPresent>" << "<ipxact:isPresent>uuid_nmi</ipxact:isPresent>"
        << QStringList("The presence 'uuid_nmi' of port IRQ is invalid.");
}

// Each document is valid as written; the one fault of each row is reported in the rule's own
// words, and the two forms of the rule agree.
void tst_LibraryData::documentsTheStandardAllows()
{
    QFETCH(QString, root);
    QFETCH(QString, original);
    QFETCH(QString, faulty);
    QFETCH(QStringList, messages);
    const bool isComponent = root == QLatin1String("ipxact:component");
    QString body = isComponent ? STANDARD_COMPONENT : STANDARD_DEFINITION;
    if (!original.isEmpty())
    {
        // Guards the table against changes in the documents: if the piece were no longer there,
        // the row would test the valid document without anyone noticing.
        QVERIFY(body.contains(original));
        body.replace(original, faulty);
    }
    // Written in every row. The abstraction definition refers to this bus, and without it a second
    // fault would be reported.
    writeFile(root_ + "/bus.xml", document("ipxact:busDefinition", "acme", "lib", "bus", "1.0",
        "<ipxact:directConnection>true</ipxact:directConnection><ipxact:isAddressable>true</ipxact:isAddressable>\n"));
    writeFile(root_ + "/d.xml", document(root, "acme", "lib", isComponent ? "c" : "d", "1.0", body));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    const VLNV vlnv(isComponent ? VLNV::COMPONENT : VLNV::ABSTRACTIONDEFINITION, "acme", "lib",
        isComponent ? "c" : "d", "1.0");
    const QSharedPointer<Document> checked = handler->getModel(vlnv);
    QVERIFY(checked);
    const QStringList found = handler->libraryData()->findErrorsInDocument(checked).toList();
    // Compared inside QVERIFY2 so that a failure prints the whole list of findings.
    QVERIFY2(found == messages, qPrintable(found.join('\n')));
    QCOMPARE(handler->libraryData()->validateDocument(checked), messages.isEmpty());
}

// No model reads abstractors and generator chains, yet the library holds them after its check,
// so the documents that name them refer to something.
void tst_LibraryData::referencesToKindsWithoutModelAreFound()
{
    writeFile(root_ + "/abstractor.xml", document("ipxact:abstractor", "acme", "lib", "bridge", "1.0"));
    writeFile(root_ + "/chain.xml", document("ipxact:generatorChain", "acme", "lib", "flow", "1.0"));
    // Refers to both documents by VLNV. If the check had dropped them for want of a model, the
    // catalog would be reported as faulty.
    writeFile(root_ + "/catalog.xml", document("ipxact:catalog", "acme", "lib", "all", "1.0",
        "<ipxact:abstractors><ipxact:ipxactFile>" + vlnvAttributes("ipxact:vlnv", "bridge")
        + "<ipxact:name>abstractor.xml</ipxact:name></ipxact:ipxactFile></ipxact:abstractors>\n"
        "<ipxact:generatorChains><ipxact:ipxactFile>" + vlnvAttributes("ipxact:vlnv", "flow")
        + "<ipxact:name>chain.xml</ipxact:name></ipxact:ipxactFile></ipxact:generatorChains>\n"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    QVERIFY(handler->contains(VLNV(VLNV::ABSTRACTOR, "acme", "lib", "bridge", "1.0")));
    QVERIFY(handler->contains(VLNV(VLNV::GENERATORCHAIN, "acme", "lib", "flow", "1.0")));
    const QSharedPointer<Document> catalog = handler->getModel(VLNV(VLNV::CATALOG, "acme", "lib", "all", "1.0"));
    QVERIFY(catalog);
    // Neither reference may be reported as not found, so the list has to be empty.
    QVERIFY(handler->libraryData()->findErrorsInDocument(catalog).isEmpty());
    QVERIFY(handler->libraryData()->validateDocument(catalog));
}

void tst_LibraryData::rescanParsesAndValidatesEachDocumentOnce_data()
{
    QTest::addColumn<int>("fillers");
    // The two rows place the referenced documents either close behind the ones that name them or
    // 100 documents later, where they have not yet been read ahead.
    QTest::newRow("references within the read-ahead") << 0;
    QTest::newRow("references beyond the read-ahead") << 100;
}

// In scan order the component comes before the design and the bus definition it refers to, and
// the design before the component it instantiates; the abstractor has no model.
void tst_LibraryData::rescanParsesAndValidatesEachDocumentOnce()
{
    QFETCH(int, fillers);
    // Like vlnvAttributes(), but for the library c, in which the design, the timer and the bus
    // definition stand.
    const auto reference = [](const QString& element, const QString& name) {
        return QString("<%1 vendor=\"acme\" library=\"c\" name=\"%2\" version=\"1.0\"/>").arg(element, name);
    };
    // Refers to the bus definition through its interface and to the design through the view
    // "hier". Both have to be read to judge this document, before their own turn in the check.
    writeFile(root_ + "/cpu.xml", document("ipxact:component", "acme", "a", "cpu", "1.0",
        "<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>bus</ipxact:name>"
        + reference("ipxact:busType", "uart") + "<ipxact:slave/></ipxact:busInterface></ipxact:busInterfaces>\n"
        "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>hier</ipxact:name>"
        "<ipxact:designInstantiationRef>d</ipxact:designInstantiationRef></ipxact:view></ipxact:views>"
        "<ipxact:instantiations><ipxact:designInstantiation><ipxact:name>d</ipxact:name>"
        + reference("ipxact:designRef", "cpu.design") + "</ipxact:designInstantiation></ipxact:instantiations>"
        "</ipxact:model>\n"));
    writeFile(root_ + "/bridge.xml", document("ipxact:abstractor", "acme", "a", "bridge", "1.0"));
    for (int i = 0; i < fillers; ++i)
    {
        // The fillers fall between the documents in either order: library b lies between a and c,
        // and the file names from f0.xml on lie between design.xml and timer.xml.
        writeFile(root_ + QString("/f%1.xml").arg(i), comDefinition("acme", "b", QString("f%1").arg(i), "1.0"));
    }
    writeFile(root_ + "/design.xml", document("ipxact:design", "acme", "c", "cpu.design", "1.0",
        "<ipxact:componentInstances><ipxact:componentInstance><ipxact:instanceName>t</ipxact:instanceName>"
        + reference("ipxact:componentRef", "timer") + "</ipxact:componentInstance></ipxact:componentInstances>\n"));
    writeFile(root_ + "/timer.xml", component("acme", "c", "timer", "1.0"));
    writeFile(root_ + "/uart.xml", document("ipxact:busDefinition", "acme", "c", "uart", "1.0",
        "<ipxact:directConnection>true</ipxact:directConnection><ipxact:isAddressable>false</ipxact:isAddressable>\n"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    LibraryData* data = handler->libraryData();
    handler->rescanLibrary();

    // The abstractor stays listed, though no model reads it.
    const int documents = 4 + fillers;
    // With 100 fillers, 105 documents are listed and 104 are read and validated.
    QCOMPARE(data->getItems().size(), documents + 1);
    // A document needed early by another must be kept for its own step. Reading it again would
    // raise this number above that of the documents.
    QCOMPARE(data->documentReads(), documents);
    QCOMPARE(data->documentValidations(), documents);
    // Files without a model are gathered by kind, here the one abstractor with its absolute path.
    QCOMPARE(data->unmodelledFiles(), (QMap<VLNV::IPXactType, QStringList>({
        {VLNV::ABSTRACTOR, {QFileInfo(root_ + "/bridge.xml").absoluteFilePath()}}})));
    QVERIFY(errors_.isEmpty());

    // The validity cached is the one the library gives the documents afresh.
    QVERIFY(handler->isValid(VLNV(VLNV::COMPONENT, "acme", "a", "cpu", "1.0")));
    for (const VLNV& vlnv : data->getItems())
    {
        // Left out because there is no model for it that could be validated afresh.
        if (vlnv.getType() != VLNV::ABSTRACTOR)
        {
            QCOMPARE(handler->isValid(vlnv), data->validateDocument(data->getModel(vlnv)));
        }
    }
}

// The configuration comes before the generator chain it names: the chain has no model, but the
// library holds it, so the configuration is valid; the report lists the chains by kind.
void tst_LibraryData::referrerOfAChainIsJudgedWithItAndTheReportListsIt()
{
    // Sorted first, so it is judged before the step of the chain it refers to has come.
    writeFile(root_ + "/a.cfg.xml", document("ipxact:designConfiguration", "acme", "lib", "a.cfg", "1.0",
        vlnvAttributes("ipxact:designRef", "b.design") + "\n"
        + vlnvAttributes("ipxact:generatorChainConfiguration", "z.chain") + "\n"));
    writeFile(root_ + "/b.design.xml", document("ipxact:design", "acme", "lib", "b.design", "1.0"));
    writeFile(root_ + "/z.chain.xml", document("ipxact:generatorChain", "acme", "lib", "z.chain", "1.0"));
    // No document refers to this chain. It is there so that the report has two files of one kind
    // to gather.
    writeFile(root_ + "/z2.chain.xml", document("ipxact:generatorChain", "acme", "lib", "z2.chain", "1.0"));
    setActiveLocations({root_});
    LibraryHandler* handler = makeHandler();
    handler->rescanLibrary();

    QVERIFY(errors_.isEmpty());
    const VLNV configuration(VLNV::DESIGNCONFIGURATION, "acme", "lib", "a.cfg", "1.0");
    QVERIFY(handler->isValid(configuration));
    QVERIFY(handler->isValid(VLNV(VLNV::DESIGN, "acme", "lib", "b.design", "1.0")));
    // The configuration and the design. The two chains are listed but not validated.
    QCOMPARE(handler->libraryData()->documentValidations(), 2);
    // Validating on request, after the scan, must come to the same result as the check did.
    QVERIFY(handler->libraryData()->validateDocument(handler->libraryData()->getModel(configuration)));

    // A check on request after the scan lists them once more, not twice.
    handler->onCheckLibraryIntegrity();
    handler->onGenerateIntegrityReport();
    const QAbstractItemModel* rows = handler->integrityReport()->view()->model();
    QStringList chainRows;
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        // Column 1 holds the text of a finding and column 2 the files it concerns. Picking rows by
        // the start of the text leaves out all other findings.
        if (rows->index(row, 1).data().toString().startsWith("no model"))
        {
            chainRows << rows->index(row, 1).data().toString() << rows->index(row, 2).data().toString();
        }
    }
    // Exactly one pair of texts, so the two chains share one row, with their paths on separate
    // lines. Had the second check added to the files of the first, the row would speak of four.
    QCOMPARE(chainRows, QStringList({"no model for generator chain documents: 2 files",
        QFileInfo(root_ + "/z.chain.xml").absoluteFilePath() + "\n" + QFileInfo(root_ + "/z2.chain.xml").absoluteFilePath()}));
}

// As the class is defined in this source file, its moc output has to be included here after it.
QTEST_MAIN(tst_LibraryData)
#include "tst_LibraryData.moc"
