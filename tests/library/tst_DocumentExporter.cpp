/*
 * Exports documents from a small library on disk through LibraryHandler and checks which files
 * arrive, which questions are asked and which errors are reported. init() writes the library into
 * a fresh temporary folder, scans it and clears what the scan reported. A test then queues its
 * dialog answers, runs the export and compares the files, the recorded requests and errors_. The
 * answers have to be queued first, since the export asks while it runs. The later tests make the
 * target itself fail, with a full or read-only disk, an immutable file, a failing sync or a link
 * in the file's place.
 */
#include "LibraryViewsFixture.h"

#include <library/LibraryHandler.h>

#include "support/FailingSync.h"
#include "support/ImmutableFlag.h"
#include "support/ScriptedUserDialogs.h"
#include "support/SmallDisk.h"

#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;

namespace
{
// COMP leads to DESIGN, which instantiates LEAF, so exporting COMP alone must bring all three
// documents. CYCLIC and CYCLIC_DESIGN refer to each other.
const VLNV COMP(VLNV::COMPONENT, "acme", "ip", "comp", "1.0");
const VLNV DESIGN(VLNV::DESIGN, "acme", "ip", "comp.design", "1.0");
const VLNV LEAF(VLNV::COMPONENT, "acme", "ip", "leaf", "1.0");
const VLNV CYCLIC(VLNV::COMPONENT, "acme", "loop", "self", "1.0");
const VLNV CYCLIC_DESIGN(VLNV::DESIGN, "acme", "loop", "self.design", "1.0");

const QByteArray OLD = "old";
}

class tst_DocumentExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportLaysOutALibrary();
    void escapesAreRefusedAndSourcesUntouched();
    void overwriteAnswers_data();
    void overwriteAnswers();
    void answersLastOneRun();
    void cancelOrEmptySelectionExportsNothing();
    void cyclesEnd();
    void exportOntoTheLibraryKeepsTheSources();
    void vlnvPartsNeverLeaveTheFolder();
    void failedCopySaysWhy_data();
    void failedCopySaysWhy();
    void linkInTheFilesPlaceIsReplacedItself_data();
    void linkInTheFilesPlaceIsReplacedItself();

private:
    void exportComp(const QString& target);
    int questions() const;
    QString source(const QString& relative) const { return root_ + "/" + relative; }

    QTemporaryDir settingsDir_;
    // Holds the library, the export and the files outside both. init() replaces it for each test,
    // which deletes the previous folder; cleanup() has destroyed the handler by then.
    QScopedPointer<QTemporaryDir> baseDir_;
    QScopedPointer<LibraryHandler> handler_;
    QString root_;
    QString out_;
    // Messages in the order the handler emits them. init() empties it after the scan, so a test
    // sees those of its export.
    QStringList errors_;
};

void tst_DocumentExporter::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_DocumentExporter::init()
{
    baseDir_.reset(new QTemporaryDir);
    root_ = baseDir_->path() + "/lib";
    out_ = baseDir_->path() + "/out";
    // The paths cover one case each. From lib/acme/ip/comp/1.0, "../../common.v" climbs two
    // folders to lib/acme/ip/common.v, still inside the library. The path to escape.v climbs five,
    // out of 1.0, comp, ip, acme and lib, and ends beside the library. missing.v is written
    // nowhere, and abs.v is named by its absolute path.
    write(root_, COMP, component(COMP, "HW", {{"hw", DESIGN}},
        {"src/comp.v", "../../common.v", "missing.v", "../../../../../escape.v", baseDir_->path() + "/abs.v"}));
    writeFile(source("acme/ip/comp/1.0/src/comp.v"), "comp");
    writeFile(source("acme/ip/common.v"), "common");
    writeFile(baseDir_->path() + "/escape.v", "escape");
    writeFile(baseDir_->path() + "/abs.v", "abs");
    write(root_, DESIGN, design(DESIGN, {{"leaf_0", LEAF}}));
    write(root_, LEAF, component(LEAF, "HW", {}, {"../../common.v"}));
    write(root_, CYCLIC, component(CYCLIC, "HW", {{"hw", CYCLIC_DESIGN}}));
    write(root_, CYCLIC_DESIGN, design(CYCLIC_DESIGN, {{"self_0", CYCLIC}}));

    setActiveLocations({root_});
    handler_.reset(new LibraryHandler(nullptr, nullptr));
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_ << m; });
    handler_->rescanLibrary();
    errors_.clear();
    ScriptedUserDialogs::current().reset();
}

void tst_DocumentExporter::cleanup()
{
    handler_.reset();
    ScriptedUserDialogs::current().reset();
}

// Queues the folder answer before the export asks for it. A null target plays the part of a
// cancelled folder dialog.
void tst_DocumentExporter::exportComp(const QString& target)
{
    ScriptedUserDialogs::current().answerPath(target);
    handler_->onExportItem(COMP);
}

// Counts message boxes alone, so the folder request that opens an export does not add to the
// number.
int tst_DocumentExporter::questions() const
{
    int count = 0;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        count += request.kind == ScriptedUserDialogs::MessageBox ? 1 : 0;
    }
    return count;
}

void tst_DocumentExporter::exportLaysOutALibrary()
{
    const QString before = QDir::currentPath();
    QSettings().setValue("Library/DefaultLocation", baseDir_->path());
    exportComp(out_);

    const ScriptedUserDialogs::Request& ask = ScriptedUserDialogs::current().requests().first();
    QCOMPARE(ask.kind, ScriptedUserDialogs::Directory);
    QCOMPARE(ask.caption, QString("Select the location to export library to"));
    QCOMPARE(ask.directory, baseDir_->path());

    // The folders are vendor, library, name and version, and the file name joins the last two:
    // acme/ip/comp/1.0/comp.1.0.xml.
    QCOMPARE(readFile(out_ + "/acme/ip/comp/1.0/comp.1.0.xml"), readFile(pathOf(root_, COMP)));
    QCOMPARE(readFile(out_ + "/acme/ip/comp/1.0/src/comp.v"), QByteArray("comp"));
    // A step above the version folder lands beside it, inside the export.
    QCOMPARE(readFile(out_ + "/acme/ip/common.v"), QByteArray("common"));
    QVERIFY(QFileInfo::exists(out_ + "/acme/ip/comp.design/1.0/comp.design.1.0.xml"));
    QVERIFY(QFileInfo::exists(out_ + "/acme/ip/leaf/1.0/leaf.1.0.xml"));
    QVERIFY(!QFileInfo::exists(out_ + "/acme/ip/comp/1.0/missing.v"));
    QCOMPARE(questions(), 0);
    QCOMPARE(QDir::currentPath(), before);
}

void tst_DocumentExporter::escapesAreRefusedAndSourcesUntouched()
{
    exportComp(out_);
    // The messages follow the order of the component's file list. missing.v adds none: a listed
    // file that is not on disk is skipped silently.
    QCOMPARE(errors_.size(), 2);
    QVERIFY(errors_.at(0).startsWith("File ../../../../../escape.v was not exported"));
    QVERIFY(errors_.at(1).startsWith("File " + baseDir_->path() + "/abs.v was not exported"));
    // Seen from the export's version folder, the climbing path leads to this same file, because
    // lib and out are siblings at the same depth. A copy would have hit the source.
    QCOMPARE(readFile(baseDir_->path() + "/escape.v"), QByteArray("escape"));
    QCOMPARE(readFile(baseDir_->path() + "/abs.v"), QByteArray("abs"));
    QVERIFY(!QFileInfo::exists(out_ + "/abs.v"));
    QCOMPARE(readFile(source("acme/ip/common.v")), QByteArray("common"));
}

void tst_DocumentExporter::overwriteAnswers_data()
{
    // The buttons pressed in turn, and one flag for each of the four files that exist beforehand.
    // DESIGN's file is not among them, so it is copied without a question.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<bool>>("replaced");

    // The colliding files in copy order: component file, its source, the shared file, the leaf's
    // file; the shared file is reached twice and asked about once.
    QTest::newRow("No keeps each and asks again") << QList<int>({QMessageBox::No, QMessageBox::No, QMessageBox::No,
        QMessageBox::No}) << QList<bool>({false, false, false, false});
    QTest::newRow("No to All keeps the rest unasked") << QList<int>({QMessageBox::NoToAll})
        << QList<bool>({false, false, false, false});
    QTest::newRow("Yes to All replaces the rest unasked") << QList<int>({QMessageBox::YesToAll})
        << QList<bool>({true, true, true, true});
    // Yes replaces the component file, then No to All on comp.v settles it and the two files after
    // it: two questions for four collisions.
    QTest::newRow("Yes, then No to All") << QList<int>({QMessageBox::Yes, QMessageBox::NoToAll})
        << QList<bool>({true, false, false, false});
    QTest::newRow("No, then Yes to All") << QList<int>({QMessageBox::No, QMessageBox::YesToAll})
        << QList<bool>({false, true, true, true});
}

void tst_DocumentExporter::overwriteAnswers()
{
    QFETCH(QList<int>, answers);
    QFETCH(QList<bool>, replaced);

    const QStringList targets = {out_ + "/acme/ip/comp/1.0/comp.1.0.xml", out_ + "/acme/ip/comp/1.0/src/comp.v",
        out_ + "/acme/ip/common.v", out_ + "/acme/ip/leaf/1.0/leaf.1.0.xml"};
    for (const QString& target : targets)
    {
        writeFile(target, OLD);
    }

    ScriptedUserDialogs::current().answerPath(out_);
    for (int answer : answers)
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));
    }
    handler_->onExportItem(COMP);

    // A file settled by an answer to all must not ask again, so there are as many questions as
    // answers and none is left over.
    QCOMPARE(questions(), answers.size());
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    for (int i = 0; i < targets.size(); ++i)
    {
        QCOMPARE(readFile(targets.at(i)) != OLD, replaced.at(i));
    }
    // Request 0 is the folder dialog, so request 1 is the first question, about the component
    // file. The default button keeps the existing file.
    const UserDialogs::Message& question = ScriptedUserDialogs::current().requests().at(1).message;
    QCOMPARE(question.title, QString("overwrite file?"));
    QCOMPARE(question.text, QString("The file comp.1.0.xml already exists, would you like to overwrite the file?"));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll);
}

void tst_DocumentExporter::answersLastOneRun()
{
    ScriptedUserDialogs::current().answerPath(out_);
    handler_->onExportItems({COMP, CYCLIC});
    QCOMPARE(questions(), 0);

    // Both documents of one run share the answer; the next run asks again.
    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().answerPath(out_);
    ScriptedUserDialogs::current().answerButton(QMessageBox::YesToAll);
    handler_->onExportItems({COMP, CYCLIC});
    QCOMPARE(questions(), 1);

    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().answerPath(out_);
    ScriptedUserDialogs::current().answerButton(QMessageBox::NoToAll);
    // Had the Yes to All of the previous run been kept, this run would ask nothing. Its two files
    // both exist by now, and No to All covers them with one question.
    handler_->onExportItem(CYCLIC);
    QCOMPARE(questions(), 1);
}

void tst_DocumentExporter::cancelOrEmptySelectionExportsNothing()
{
    exportComp(QString());
    QVERIFY(!QFileInfo::exists(out_));
    QVERIFY(errors_.isEmpty());

    ScriptedUserDialogs::current().reset();
    // An empty list and an empty VLNV end before the folder dialog: no request of any kind is
    // recorded.
    handler_->onExportItems({});
    handler_->onExportItem(VLNV());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

// CYCLIC leads to its design and the design back to CYCLIC, so the export has to remember what it
// has visited or it would not return. A second copy of self.1.0.xml would find the first in its
// place and ask, hence zero questions.
void tst_DocumentExporter::cyclesEnd()
{
    ScriptedUserDialogs::current().answerPath(out_);
    handler_->onExportItem(CYCLIC);
    QVERIFY(QFileInfo::exists(out_ + "/acme/loop/self/1.0/self.1.0.xml"));
    QVERIFY(QFileInfo::exists(out_ + "/acme/loop/self.design/1.0/self.design.1.0.xml"));
    QCOMPARE(questions(), 0);
}

void tst_DocumentExporter::exportOntoTheLibraryKeepsTheSources()
{
    // A question here would be an unexpected request, which fails the test.
    const QByteArray original = readFile(pathOf(root_, COMP));
    // With the library as the target, each document's destination is its own source, so removing
    // the existing file before the copy would destroy the original.
    exportComp(root_);
    QCOMPARE(readFile(pathOf(root_, COMP)), original);
    QCOMPARE(readFile(source("acme/ip/comp/1.0/src/comp.v")), QByteArray("comp"));
    QCOMPARE(readFile(source("acme/ip/common.v")), QByteArray("common"));
    QVERIFY(errors_.contains("File comp.1.0.xml was not exported: the export would replace the file itself."));
    QCOMPARE(questions(), 0);
}

void tst_DocumentExporter::vlnvPartsNeverLeaveTheFolder()
{
    // Library and name are both "..", so below out/deep the usual layout gives
    // out/deep/acme/../../1.0, which is out/1.0 and outside the chosen folder.
    const VLNV climbing(VLNV::COMPONENT, "acme", "..", "..", "1.0");
    // Written under a plain name, because the path made from its own VLNV would leave the library
    // too. The contains() check shows that the scan took it in, so the refusal comes from the
    // export.
    writeFile(root_ + "/climbing.xml", component(climbing, "HW"));
    handler_->rescanLibrary();
    errors_.clear();
    QVERIFY(handler_->contains(climbing));

    ScriptedUserDialogs::current().answerPath(out_ + "/deep");
    handler_->onExportItem(climbing);
    QCOMPARE(errors_, QStringList({"acme:..:..:1.0 was not exported: its VLNV does not name a folder inside the "
        "export folder."}));
    QVERIFY(!QFileInfo::exists(out_ + "/1.0"));
    QVERIFY(!QFileInfo::exists(out_ + "/deep"));
}

void tst_DocumentExporter::failedCopySaysWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("errors");

    const QString compFile = "File comp.1.0.xml couldn't be copied: %1";
    const QString sourceFile = "File comp.v couldn't be copied: %1";
    // Mended: the message gave no reason.
    QTest::newRow("an earlier file no one may replace") << "immutable"
        << QStringList{sourceFile.arg("Operation not permitted.")};
    // Mended: the earlier files were removed before the copies, which then failed.
    QTest::newRow("earlier files on a full disk") << "full disk"
        << QStringList{compFile.arg("No space left on device."), sourceFile.arg("No space left on device.")};
    // Mended: the folder's message gave no reason.
    QTest::newRow("a read-only file system") << "read-only"
        << QStringList{"Could not create directory structure, aborting. Read-only file system."};
    // The version folder exists before the disk turns read-only, so the run gets further: the
    // document's copy fails, and then creating src fails. In the row above there is no folder yet,
    // and the run stops at creating the first.
    QTest::newRow("a read-only file system holding the document's folder") << "read-only below"
        << QStringList{compFile.arg("Read-only file system."),
               "Could not create directory structure for file comp.v: Read-only file system."};
    // Mended: the disk's write error at the sync went unseen, and the copies took the earlier
    // files' places.
    QTest::newRow("mended: a failed sync over the earlier files") << "failed sync over earlier files"
        << QStringList{compFile.arg("Input/output error."), sourceFile.arg("Input/output error.")};
    QTest::newRow("mended: a failed sync of new files") << "failed sync"
        << QStringList{compFile.arg("Input/output error."), sourceFile.arg("Input/output error.")};
}

// Each failure binds the superuser too, who runs the tests on the build machines. An earlier
// file stays as it was, and each message names the system's reason.
void tst_DocumentExporter::failedCopySaysWhy()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, errors);

    const QString document = out_ + "/acme/ip/comp/1.0/comp.1.0.xml";
    const QString target = out_ + "/acme/ip/comp/1.0/src/comp.v";
    SmallDisk disk;
    const bool onDisk = failure == "full disk" || failure.startsWith("read-only");
    // Mounted before anything is written below out_, since a mount hides what the folder held
    // before.
    if (onDisk && !disk.mount(out_, 64))
    {
        QSKIP("Only the superuser can mount the small file system.");
    }
    if (failure != "read-only")
    {
        QVERIFY(QDir().mkpath(out_ + "/acme/ip/comp/1.0"));
    }
    // The earlier export's files that must stay as they are.
    const QStringList earlier = failure == "immutable" ? QStringList{target}
        : failure == "full disk" || failure == "failed sync over earlier files" ? QStringList{document, target}
                                                                               : QStringList();
    QScopedPointer<FailingSync> documentSync;
    QScopedPointer<FailingSync> sourceSync;
    // Both failed-sync rows take this branch. There is one object per folder, because the document
    // and comp.v are written to different ones, and the scoped pointers keep both alive past the
    // export.
    if (failure.startsWith("failed sync"))
    {
        documentSync.reset(new FailingSync(out_ + "/acme/ip/comp/1.0", EIO));
        sourceSync.reset(new FailingSync(out_ + "/acme/ip/comp/1.0/src", EIO));
    }
    // The old files have to be written before the flag, the filler and the read-only switch below,
    // which would make these writes fail.
    for (const QString& path : earlier)
    {
        writeFile(path, OLD);
    }
    ImmutableFlag flag;
    if (failure == "immutable" && !flag.set(target))
    {
        QSKIP(qPrintable(flag.failure()));
    }
    if (failure == "full disk")
    {
        disk.fill(out_ + "/filler");
    }
    if (failure.startsWith("read-only"))
    {
        QVERIFY(disk.makeReadOnly());
    }
    ScriptedUserDialogs::current().answerPath(out_);
    if (!earlier.isEmpty())
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::YesToAll);
    }

    handler_->onExportItem(COMP);

    for (const QString& error : errors)
    {
        QVERIFY2(errors_.contains(error), qPrintable(error + "\nnot among\n" + errors_.join('\n')));
    }
    // In the immutable row comp.v is the one earlier file. comp.1.0.xml is copied there as a new
    // file, which is why the listing below expects it whenever earlier is not empty.
    for (const QString& path : earlier)
    {
        QCOMPARE(readFile(path), OLD);
    }
    // No temporary file stays beside them.
    QCOMPARE(QDir(out_ + "/acme/ip/comp/1.0").entryList(QDir::Files | QDir::Hidden),
        earlier.isEmpty() ? QStringList() : QStringList{"comp.1.0.xml"});
}

void tst_DocumentExporter::linkInTheFilesPlaceIsReplacedItself_data()
{
    // dangling leaves out the file the link points to, fullDisk makes the copy fail, answer is the
    // single reply, and error stays empty where comp.v gives no message.
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("error");
    QTest::newRow("a link to a file outside") << false << false << int(QMessageBox::Yes) << "";
    // Mended: the link was removed before the copy, which then failed.
    QTest::newRow("a link to a file outside, on a full disk") << false << true << int(QMessageBox::Yes)
        << "File comp.v couldn't be copied: No space left on device.";
    // Mended: a link that led nowhere was removed unasked.
    QTest::newRow("a link that leads nowhere, kept") << true << false << int(QMessageBox::No) << "";
    QTest::newRow("a link that leads nowhere, replaced") << true << false << int(QMessageBox::Yes) << "";
}

// The copy would land where the link leads, outside the export: the link is replaced only by a
// whole copy, and only when the user says so.
void tst_DocumentExporter::linkInTheFilesPlaceIsReplacedItself()
{
    QFETCH(bool, dangling);
    QFETCH(bool, fullDisk);
    QFETCH(int, answer);
    QFETCH(QString, error);
    const QString target = out_ + "/acme/ip/comp/1.0/src/comp.v";
    const QString outside = baseDir_->path() + "/outside.v";
    SmallDisk disk;
    if (fullDisk && !disk.mount(out_, 64))
    {
        QSKIP("Only the superuser can mount the small file system.");
    }
    if (!dangling)
    {
        writeFile(outside, OLD);
    }
    QVERIFY(QDir().mkpath(out_ + "/acme/ip/comp/1.0/src"));
    QVERIFY(QFile::link(outside, target));
    if (fullDisk)
    {
        disk.fill(out_ + "/filler");
    }
    ScriptedUserDialogs::current().answerPath(out_);
    ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));

    handler_->onExportItem(COMP);

    // Both conditions are needed: after a Yes on the full disk the copy fails, and the link has to
    // remain.
    const bool replaced = !fullDisk && answer == QMessageBox::Yes;
    // Each row asks once, the dangling ones too, although an existence check that follows links
    // finds no file there.
    QCOMPARE(questions(), 1);
    QCOMPARE(QFileInfo(target).isSymLink(), !replaced);
    if (replaced)
    {
        QCOMPARE(readFile(target), QByteArray("comp"));
    }
    else
    {
        QCOMPARE(QFileInfo(target).symLinkTarget(), outside);
    }
    // A copy written through the link would create outside.v in the dangling rows and change it in
    // the others. The full disk would not prevent that, because outside.v lies in the base folder
    // and not on the small disk.
    QCOMPARE(QFileInfo::exists(outside), !dangling);
    if (!dangling)
    {
        QCOMPARE(readFile(outside), OLD);
    }
    // Filtered by name, as other files of the same run are refused or can fail with messages of
    // their own.
    QCOMPARE(errors_.filter("comp.v"), error.isEmpty() ? QStringList() : QStringList{error});
    // Nothing written beside the link stays.
    QCOMPARE(QDir(out_ + "/acme/ip/comp/1.0/src").entryList(QDir::Files | QDir::System | QDir::Hidden),
        QStringList{"comp.v"});
}

QTEST_MAIN(tst_DocumentExporter)
#include "tst_DocumentExporter.moc"
