#include "CreationFixture.h"

#include "support/FailingSync.h"
#include "support/ImmutableFlag.h"
#include "support/SmallDisk.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/NewPage.h>
#include <mainwindow/NewSystemPage.h>

#include <common/LibrarySelectorWidget.h>
#include <common/NewDesignDialog.h>
#include <common/PropertyPageDialog.h>
#include <common/VLNVEditor.h>
#include <library/LibraryFileName.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <docmodel/component/Component.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <functional>

#include <dlfcn.h>
#include <unistd.h>

using MainWindowFixture::dialogs;

namespace
{
// Runs with the file a link was just made to, while it is set.
std::function<void(const QByteArray& from)> afterLink;
}

// The test program's own link stands in for the system's, in the program's code only: a step that
// replaces a file keeps it aside as a second link to it, which another program's scan then meets.
extern "C" int link(const char* from, const char* to) noexcept
{
    using Link = int (*)(const char*, const char*);
    static const auto systemLink = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    const int linked = systemLink(from, to);
    if (linked == 0 && afterLink)
    {
        const int error = errno;
        afterLink(QByteArray(from));
        errno = error;
    }
    return linked;
}

namespace
{
// The New documents that write more than one file, and how many: those of the New dialog's
// pages, and those the library asks for on a component of its own.
struct Kind
{
    const char* name;
    int files;
    // The row of the New dialog's page; -1 for a design of an existing component.
    int page;
    // The existing component is rewritten as the last file.
    bool onExisting;
};

const QList<Kind> KINDS{{"bus definition", 2, 0, false}, {"HW design", 3, 3, false}, {"SW design", 3, 5, false},
    {"system", 3, 6, false}, {"system on a HW component", 3, 6, true}, {"HW design of a component", 3, -1, true},
    {"SW design of a component", 3, -1, true}, {"system design of a component", 3, -1, true}};

const QStringList FAILURES{"a folder in its place", "a full disk", "a read-only file system",
    "a write-back error at the sync"};

const Kind& kindNamed(const QString& name)
{
    for (const Kind& kind : KINDS)
    {
        if (name == QLatin1String(kind.name))
        {
            return kind;
        }
    }
    return KINDS.first();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QTreeWidgetItem* findItem(QTreeWidget* tree, const VLNV& vlnv)
{
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : {vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()})
    {
        QTreeWidgetItem* next = nullptr;
        const int count = item ? item->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count && !next; ++i)
        {
            QTreeWidgetItem* candidate = item ? item->child(i) : tree->topLevelItem(i);
            next = candidate->text(0) == text ? candidate : nullptr;
        }
        if (!next)
        {
            return nullptr;
        }
        item = next;
    }
    return item;
}

// The error messages of a scan of the library by a second program on this test's settings.
QStringList scanOfAnotherProgram()
{
    QSettings().sync();
    QProcess scan;
    scan.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    scan.start(LIBRARY_SCAN_RUN, {QSettings().fileName()});
    scan.waitForFinished(60000);
    QStringList told = QString::fromLocal8Bit(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (scan.exitStatus() != QProcess::NormalExit || scan.exitCode() != 0)
    {
        told.append(QStringLiteral("the scan did not end as it should"));
    }
    return told;
}

// Everything in a folder, hidden entries too.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
}

// A New document that writes several files writes all of them or none, through the New dialog
// or the library's request as the user meets them.
class tst_MainWindowFailedCreation : public CreationFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDocumentWritesAllItsFilesOrNone_data();
    void newDocumentWritesAllItsFilesOrNone();

private:
    // The places of the files in the order they are written, and the documents made anew.
    struct Plan
    {
        QStringList places;
        QList<VLNV> created;
    };

    Plan planFor(const Kind& kind, const VLNV& vlnv, const QString& directory, const QString& existingPath,
        const QList<VLNV>& asked) const;
    // The users' files at the places, and the one place that cannot be written.
    void prepare(const Plan& plan, int failing, const QString& failure, const QString& diskFolder);
    // The sync that fails: the one of the failing place's file, among those of its folder.
    static FailingSync* failingSyncOf(const Plan& plan, int failing);
    // A second program scans the library once the file at the place has been kept aside; what
    // it told goes to scans_.
    void watchKeeping(const QString& place);
    // Once the file at the last place has been kept aside, the file that the New document wrote
    // at the given place is made immutable, so that the user's file cannot be put back there.
    void lockAsTheLastIsKept(const Plan& plan, int place, ImmutableFlag& flag);

    // What the places held before the New document: a user's file, or nothing.
    QMap<QString, QByteArray> before_;
    int questions_ = 0;
    // The error messages of each scan of the second program.
    QList<QStringList> scans_;
};

void tst_MainWindowFailedCreation::initTestCase()
{
    setUp();
}

void tst_MainWindowFailedCreation::init()
{
    reset();
    before_.clear();
    questions_ = 0;
    scans_.clear();
}

void tst_MainWindowFailedCreation::cleanup()
{
    afterLink = nullptr;
    checkAnswered();
}

void tst_MainWindowFailedCreation::newDocumentWritesAllItsFilesOrNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("failure");
    // The place whose file, as it is kept aside, a second program's scan of the library meets;
    // -1 for none.
    QTest::addColumn<int>("scanned");
    // The place whose file, once the New document has replaced it, cannot be replaced again, so
    // that the user's file is not put back there; -1 for none.
    QTest::addColumn<int>("unplaced");
    const QStringList ordinals{"first", "second", "third"};
    // Mended: the files written before the failure stayed, a user's file replaced by a half-made
    // New document among them. Mended too: a failed sync went unseen, and the New document took
    // the user's file's place, the others' too.
    for (const Kind& kind : KINDS)
    {
        for (int failing = 0; failing < kind.files; ++failing)
        {
            for (const QString& failure : FAILURES)
            {
                QTest::addRow("%s, its %s file: %s", kind.name, qPrintable(ordinals.at(failing)),
                    qPrintable(failure)) << QString::fromLatin1(kind.name) << failing << failure << -1 << -1;
            }
        }
    }
    // Mended: the scan of a second instance started on the library removed a user's file kept
    // aside, as the leftover of an ended run; the New document, failing at its last file, could
    // not put it back, and the user's content was gone.
    for (const Kind& kind : KINDS)
    {
        const int last = kind.files - 1;
        for (int scanned = 0; scanned < kind.files; ++scanned)
        {
            // The places that hold a file of the user's or of the library's, as prepare leaves them.
            if (scanned == last || (scanned + last) % 2 == 1)
            {
                QTest::addRow("mended: %s, its %s file: %s, another program scanning as its %s file is kept aside",
                    kind.name, qPrintable(ordinals.at(last)), qPrintable(FAILURES.at(3)),
                    qPrintable(ordinals.at(scanned))) << QString::fromLatin1(kind.name) << last << FAILURES.at(3)
                                                      << scanned << -1;
            }
        }
    }
    // Mended: the user's file that could not be put back was removed all the same, though the
    // message said where it was kept.
    for (const Kind& kind : KINDS)
    {
        const int last = kind.files - 1;
        QTest::addRow("mended: %s, its %s file: %s, the user's %s file not put back", kind.name,
            qPrintable(ordinals.at(last)), qPrintable(FAILURES.at(3)), qPrintable(ordinals.at(last - 1)))
            << QString::fromLatin1(kind.name) << last << FAILURES.at(3) << -1 << last - 1;
    }
}

// Every other place holds a user's file, which the user agrees to replace, or nothing, in turn;
// a component of the library is rewritten at its own file.
void tst_MainWindowFailedCreation::newDocumentWritesAllItsFilesOrNone()
{
    QFETCH(QString, kind);
    QFETCH(int, failing);
    QFETCH(QString, failure);
    QFETCH(int, scanned);
    QFETCH(int, unplaced);
    const Kind& made = kindNamed(kind);
    const bool onDisk = failure == FAILURES.at(1) || failure == FAILURES.at(2);
    const bool failedSync = failure == FAILURES.at(3);
    QTemporaryDir outside;
    const QString diskFolder = outside.path() + "/disk";
    SmallDisk disk;
    if (onDisk && !disk.mount(diskFolder, 64))
    {
        QSKIP("Only the superuser can mount the small file system.");
    }
    // The test's library is in the system's temporary folder.
    if (unplaced >= 0 && ImmutableFlag::capableFolder() != QDir::tempPath())
    {
        QSKIP("The temporary folder's file system does not keep the immutable flag.");
    }

    QStringList messages;
    MainWindow window;
    window.onLibrarySearch();
    const int tabs = window.drawingBoard()->count();
    static int row = 0;
    const QString name = "k" + QString::number(++row);
    const VLNV vlnv(made.page == 0 ? VLNV::BUSDEFINITION : VLNV::COMPONENT, "acme", "failing", name, "1.0");

    // The component of the library that a design or a system is added to; on the small disk
    // where its own file is the one that cannot be written.
    VLNV existing;
    QString existingPath;
    const bool hostFails = made.onExisting && failing == made.files - 1;
    if (made.onExisting)
    {
        auto copy = readBack<Component>(window, TestLibrary::component("acme:ip:soc:1.0"));
        existing = TestLibrary::component("acme:failing:" + name + "host:1.0");
        copy->setVlnv(existing);
        copy->setSystemViews({});
        QVERIFY(window.library()->writeModelToFile(hostFails && onDisk ? diskFolder + "/host" : folder(name), copy));
        existingPath = window.library()->getPath(existing);
        before_.insert(existingPath, readFile(existingPath));
        // The library has read it before its file turns into a folder.
        QVERIFY(window.library()->getModel(existing));
    }

    Plan plan;
    QString directory;
    QScopedPointer<FailingSync> sync;
    QScopedPointer<ImmutableFlag> immutable(new ImmutableFlag);
    // The places are known once the dialog has named the folder; the questions come after it.
    const auto prepareFor = [&](const VLNV& asked, const QString& folder) {
        directory = folder;
        plan = planFor(made, asked, folder, existingPath, plan.created);
        prepare(plan, failing, failure, diskFolder);
        if (failedSync)
        {
            sync.reset(failingSyncOf(plan, failing));
        }
        else if (failure == FAILURES.at(1))
        {
            disk.fill(diskFolder + "/filler");
        }
        else if (onDisk)
        {
            QVERIFY(disk.makeReadOnly());
        }
        for (int i = 0; i < questions_; ++i)
        {
            dialogs().answerButton(QMessageBox::Yes);
        }
        if (scanned >= 0)
        {
            watchKeeping(plan.places.at(scanned));
        }
        if (unplaced >= 0)
        {
            lockAsTheLastIsKept(plan, unplaced, *immutable);
        }
    };
    if (made.page >= 0)
    {
        dialogs().answerDialog([&](QDialog& dialog) {
            auto& pages = static_cast<PropertyPageDialog&>(dialog);
            pages.pageList()->setCurrentRow(made.page);
            auto* page = qobject_cast<NewPage*>(dialog.findChild<QStackedWidget*>()->widget(made.page));
            page->vlnvEditor()->setVLNV(vlnv);
            if (made.onExisting)
            {
                auto* systemPage = qobject_cast<NewSystemPage*>(page);
                systemPage->mapButton()->setChecked(true);
                systemPage->componentTree()->setCurrentItem(findItem(systemPage->componentTree(), existing));
            }
            prepareFor(vlnv, page->directorySelector()->getPath());
            QVERIFY(pages.okButton()->isEnabled());
            pages.okButton()->click();
        });
    }
    else
    {
        dialogs().answerDialog([&](QDialog& dialog) {
            auto& designDialog = static_cast<NewDesignDialog&>(dialog);
            designDialog.setViewName(QStringLiteral("v"));
            designDialog.findChild<VLNVEditor*>()->setVersion(QStringLiteral("1.0"));
            plan.created = {designDialog.getDesignVLNV(), designDialog.getDesignConfVLNV()};
            prepareFor(VLNV(), designDialog.getPath());
            designDialog.accept();
        });
    }
    connect(&window, &MainWindow::errorMessage, this, [&messages](const QString& text) { messages << text; });
    connect(window.library(), &LibraryHandler::errorMessage, this,
        [&messages](const QString& text) { messages << text; });

    if (made.page >= 0)
    {
        window.createNew();
    }
    else if (kind.startsWith("HW"))
    {
        window.createDesignForExistingComponent(existing);
    }
    else if (kind.startsWith("SW"))
    {
        window.createSWDesign(existing);
    }
    else
    {
        window.createSystemDesign(existing);
    }

    afterLink = nullptr;
    QCOMPARE(plan.places.size(), made.files);
    QCOMPARE(messages.value(messages.size() - 1), QStringLiteral("Error saving files to disk."));
    // The failed file is named with the system's reason.
    const QString failed = plan.places.at(failing);
    const QString reason = failure == FAILURES.at(0) ? "Filename refers to a directory."
        : failure == FAILURES.at(1) ? "No space left on device."
        : failure == FAILURES.at(2) ? "Read-only file system." : "Input/output error.";
    if (failedSync)
    {
        QCOMPARE(sync->failures(), 1);
    }
    QVERIFY2(!messages.filter(failed).filter(reason).isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(window.drawingBoard()->count(), tabs);

    // Every user's file as it was, nothing where nothing stood, and nothing beside them.
    QStringList standing;
    for (int i = 0; i < plan.places.size(); ++i)
    {
        const QString& place = plan.places.at(i);
        const QFileInfo now(place);
        if (i == unplaced)
        {
            // The New document's file stays in the place, and the user's is where the message
            // says it is kept.
            const QStringList beside = entriesOf(now.absolutePath()).filter(QRegularExpression(
                "^\\." + QRegularExpression::escape(now.fileName()) + "[.~]"));
            QCOMPARE(beside.size(), 1);
            const QString kept = now.absolutePath() + "/" + beside.first();
            QCOMPARE(messages.filter("could not be put back"), QStringList{"File " + place
                + " could not be put back; it is kept as " + kept + ": Operation not permitted."});
            QCOMPARE(readFile(kept), before_.value(place));
            QVERIFY(readFile(place).startsWith("<?xml"));
            // A second program's scan neither removes it nor names it as what an ended run left.
            QCOMPARE(scanOfAnotherProgram().filter(kept), QStringList());
            QCOMPARE(readFile(kept), before_.value(place));
            standing.append(beside.first());
        }
        else if (before_.contains(place) && !(i == failing && place == existingPath && failure == FAILURES.first()))
        {
            QVERIFY2(!now.isSymLink() && now.isFile(), qPrintable(place));
            QCOMPARE(readFile(place), before_.value(place));
        }
        else if (i == failing)
        {
            QCOMPARE(now.isDir(), !onDisk);
            QCOMPARE(now.isSymLink(), onDisk);
            QVERIFY(!now.exists() || entriesOf(place).isEmpty());
        }
        else
        {
            QVERIFY2(!now.exists() && !now.isSymLink(), qPrintable(place));
            continue;
        }
        if (QFileInfo(place).absolutePath() == directory)
        {
            standing.append(now.fileName());
        }
    }
    standing.sort();
    QCOMPARE(entriesOf(directory), standing);
    // The second program's scan named nothing that the New document kept aside, and left it to
    // be put back.
    if (scanned >= 0)
    {
        QCOMPARE(scans_.size(), 1);
        QCOMPARE(scans_.first().filter("kept aside by a run"), QStringList());
    }
    QVERIFY2(unplaced >= 0 || messages.filter("could not be put back").isEmpty(), qPrintable(messages.join('\n')));
    if (made.onExisting)
    {
        QCOMPARE(entriesOf(QFileInfo(existingPath).absolutePath()), QStringList{QFileInfo(existingPath).fileName()});
        QVERIFY(window.library()->contains(existing));
    }
    if (onDisk)
    {
        QStringList onTheDisk = entriesOf(diskFolder);
        onTheDisk.removeAll("filler");
        QCOMPARE(onTheDisk, hostFails ? QStringList{"host"} : QStringList());
    }
    for (const VLNV& created : plan.created)
    {
        QVERIFY2(!window.library()->contains(created), qPrintable(created.toString()));
        QVERIFY(!window.library()->getTreeRoot()->findItem(created));
    }
    verifyNoBatchOpen(window);

    immutable.reset();
    QDir(directory).removeRecursively();
    QDir(folder(name)).removeRecursively();
}

tst_MainWindowFailedCreation::Plan tst_MainWindowFailedCreation::planFor(const Kind& kind, const VLNV& vlnv,
    const QString& directory, const QString& existingPath, const QList<VLNV>& asked) const
{
    const auto derived = [&vlnv](VLNV::IPXactType type, const QString& suffix) {
        return VLNV(type, vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName() + suffix, vlnv.getVersion());
    };
    const QString kindName = QString::fromLatin1(kind.name);
    Plan plan;
    if (kind.page == 0)
    {
        plan.created = {vlnv, derived(VLNV::ABSTRACTIONDEFINITION, ".absDef")};
    }
    else if (kind.page < 0)
    {
        plan.created = asked;
    }
    else
    {
        const QString prefix = kindName.startsWith("HW") ? "." : kindName.startsWith("SW") ? ".sw" : ".sys";
        plan.created = {derived(VLNV::DESIGNCONFIGURATION, prefix + "designcfg"), derived(VLNV::DESIGN, prefix + "design")};
        if (!kind.onExisting)
        {
            plan.created.append(vlnv);
        }
    }
    for (const VLNV& created : plan.created)
    {
        plan.places.append(LibraryFileName::pathIn(directory, created));
    }
    if (kind.onExisting)
    {
        plan.places.append(existingPath);
    }
    return plan;
}

void tst_MainWindowFailedCreation::prepare(const Plan& plan, int failing, const QString& failure,
    const QString& diskFolder)
{
    for (int i = 0; i < plan.places.size(); ++i)
    {
        const QString& place = plan.places.at(i);
        const bool existingComponent = i >= plan.created.size();
        const bool syncFails = i == failing && failure == FAILURES.at(3);
        if (i == failing && failure == FAILURES.first())
        {
            QVERIFY(!existingComponent || QFile::remove(place));
            QVERIFY(QDir().mkpath(place));
        }
        else if (i == failing && !syncFails && !existingComponent)
        {
            // The link leads onto the small disk, to where the file is not yet.
            QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
            QVERIFY(QFile::link(diskFolder + "/" + QFileInfo(place).fileName(), place));
            ++questions_;
        }
        // Where the sync fails, a user's file or the component's own, which the write must not
        // replace.
        else if (!existingComponent && (syncFails || (i + failing) % 2 == 1))
        {
            const QByteArray notes = "The user's own notes " + QByteArray::number(i) + ", in no document.\n";
            writeFile(place, notes);
            before_.insert(place, notes);
            ++questions_;
        }
    }
}

FailingSync* tst_MainWindowFailedCreation::failingSyncOf(const Plan& plan, int failing)
{
    const QString folder = QFileInfo(plan.places.at(failing)).absolutePath();
    int before = 0;
    for (int i = 0; i < failing; ++i)
    {
        before += QFileInfo(plan.places.at(i)).absolutePath() == folder ? 1 : 0;
    }
    return new FailingSync(folder, EIO, before, 1);
}

void tst_MainWindowFailedCreation::watchKeeping(const QString& place)
{
    QSettings().sync();
    const QByteArray watched = QFile::encodeName(place);
    afterLink = [this, watched](const QByteArray& from) {
        if (from == watched)
        {
            scans_.append(scanOfAnotherProgram());
        }
    };
}

void tst_MainWindowFailedCreation::lockAsTheLastIsKept(const Plan& plan, int place, ImmutableFlag& flag)
{
    const QByteArray last = QFile::encodeName(plan.places.last());
    const QString locked = plan.places.at(place);
    afterLink = [last, locked, &flag](const QByteArray& from) {
        if (from == last)
        {
            flag.set(locked);
        }
    };
}

QTEST_MAIN(tst_MainWindowFailedCreation)
#include "tst_MainWindowFailedCreation.moc"
