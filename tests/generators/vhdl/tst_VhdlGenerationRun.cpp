// The editors' road to a VHDL file, taken again and again over the same files as a user does:
// generate, write code into the kept blocks, change the component, generate again. Whatever the
// documents' texts say, each file keeps one entity, the user's code once and the new ports, and
// ghdl takes it.

#include "VhdlDocuments.h"
#include "VhdlFixture.h"

#include <NamedPipe.h>

#include <generators/vhdl/VhdlGenerationQuestions.h>
#include <generators/vhdl/VhdlGenerationRun.h>
#include <library/LibraryHandler.h>

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

using namespace VhdlFixture;
using VhdlDocuments::readAll;
using VhdlDocuments::writeAll;

namespace
{
// Answers as a user who chose the file and agreed to record it.
class AcceptingQuestions : public VhdlGenerationQuestions
{
public:
    explicit AcceptingQuestions(const QString& path) : path_(path) {}
    QString outputFile(const QString&) override { return path_; }
    bool recordInMetadata() override
    {
        ++recordQuestions;
        return true;
    }
    int recordQuestions = 0;

private:
    QString path_;
};

// One run as the editor makes it over a file, with what it says.
class RecordedRun
{
public:
    RecordedRun(LibraryInterface* library, const QString& path) :
        questions(path), run(QSharedPointer<SystemVerilogExpressionParser>::create(), library, &questions)
    {
        QObject::connect(&run, &VhdlGenerationRun::errorMessage, [this](const QString& m) { errors.append(m); });
        QObject::connect(&run, &VhdlGenerationRun::noticeMessage, [this](const QString& m) { notices.append(m); });
    }

    bool written() const { return notices.contains("Done writing the vhdl file."); }

    // Runs again over the file, with only what this run says.
    void runAgain(QSharedPointer<Component> component, const QString& view)
    {
        errors.clear();
        notices.clear();
        run.run(component, view);
    }

    AcceptingQuestions questions;
    VhdlGenerationRun run;
    QStringList errors;
    QStringList notices;
};

// A leaf of one input and one output, every text of it the given one.
QSharedPointer<Component> keeper(const QString& text)
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "keeper"));
    component->setDescription(text);
    component->getPorts()->append(port("a", DirectionTypes::IN, "std_logic"));
    component->getPorts()->append(port("y", DirectionTypes::OUT, "std_logic"));
    for (const QSharedPointer<Port>& leafPort : *component->getPorts())
    {
        leafPort->setDescription(text);
    }
    addFlatView(component, "rtl");
    return component;
}

// Two keepers in a row between the top's ports; the instances and the signal between them carry
// the text too.
QSharedPointer<Design> keepersDesign(const QString& text)
{
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "keepers.design"));
    for (const QString& name : {QStringLiteral("u_one"), QStringLiteral("u_two")})
    {
        design->getComponentInstances()->append(instance(name, "keeper"));
        design->getComponentInstances()->last()->setDescription(text);
    }
    design->getAdHocConnections()->append(adHoc("link", {portReference("y", "u_one"), portReference("a", "u_two")}));
    design->getAdHocConnections()->last()->setDescription(text);
    design->getAdHocConnections()->append(adHoc("a_in", {portReference("a", "u_one")}, {portReference("a_in")}));
    design->getAdHocConnections()->append(adHoc("y_out", {portReference("y", "u_two")}, {portReference("y_out")}));
    return design;
}

QSharedPointer<Component> keepers(const QString& text)
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "keepers"));
    component->setDescription(text);
    component->getPorts()->append(port("a_in", DirectionTypes::IN, "std_logic"));
    component->getPorts()->append(port("y_out", DirectionTypes::OUT, "std_logic"));
    component->getPorts()->first()->setDescription(text);
    QSharedPointer<DesignInstantiation> designInstantiation =
        QSharedPointer<DesignInstantiation>::create(QStringLiteral("structure_design"));
    designInstantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, "keepers.design")));
    component->getDesignInstantiations()->append(designInstantiation);
    QSharedPointer<View> view = QSharedPointer<View>::create(QStringLiteral("structure"));
    view->setDesignInstantiationRef(QStringLiteral("structure_design"));
    view->setDescription(text);
    component->getViews()->append(view);
    return component;
}

// The user's code of a file: a signal of its own in the declarations, driven in the assignments.
struct UserCode
{
    QString declaration;
    QString assignment;
};

void addUserCode(const QString& path, const UserCode& code)
{
    QString text = VhdlDocuments::readText(path);
    text.replace("  -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##\n",
        "  -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##\n" + code.declaration);
    text.replace("  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n",
        "  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n" + code.assignment);
    QVERIFY(VhdlDocuments::writeText(path, text));
}

// The comment lines as an earlier version of the generator wrote them: a line of a description
// that held a marker's text was that marker.
void writeCommentsAsEarlierRunsDid(const QString& path)
{
    QString text = VhdlDocuments::readText(path);
    text.replace("--  ##CORVENA_BLACK_BOX_", "-- ##CORVENA_BLACK_BOX_");
    QVERIFY(VhdlDocuments::writeText(path, text));
}
}

class tst_VhdlGenerationRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void regenerationKeepsOneEntityAndTheUserCode_data();
    void regenerationKeepsOneEntityAndTheUserCode();
    void runThatWritesNothingSaysWhy_data();
    void runThatWritesNothingSaysWhy();
    void editedMarkersKeepEveryLineOnceOrNothing_data();
    void editedMarkersKeepEveryLineOnceOrNothing();
    void formattedEndMarkersKeepEveryLineOnceOrNothing_data();
    void formattedEndMarkersKeepEveryLineOnceOrNothing();
    void usersCodeComesBackByteForByte_data();
    void usersCodeComesBackByteForByte();

private:
    // One run as the editor makes it; false, with the messages, when no file was written.
    bool generate(QSharedPointer<Component> component, const QString& view, const QString& path);
    // A library of the row's own, in a folder named after the row; its location.
    QString useRowLibrary();
    // The keeper, the keepers and their design, whose texts are the given one, written and read.
    void writeKeepers(const QString& location, QSharedPointer<Component> leaf, QSharedPointer<Component> top,
        const QString& text);
    // The row's library of the keeper and the keepers without texts, both files generated; the
    // keepers' file.
    QString generateKeepers(QSharedPointer<Component> leaf, QSharedPointer<Component> top);

    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> library_;
};

void tst_VhdlGenerationRun::initTestCase()
{
    QVERIFY(folder_.isValid());
    QSettings settings;
    settings.setValue("General/Username", "tester");
}

bool tst_VhdlGenerationRun::generate(QSharedPointer<Component> component, const QString& view, const QString& path)
{
    RecordedRun recorded(library_.data(), path);
    recorded.run.run(component, view);
    if (!recorded.written())
    {
        qWarning().noquote() << recorded.errors.join('\n');
    }
    return recorded.written();
}

QString tst_VhdlGenerationRun::useRowLibrary()
{
    const QString location = folder_.path() + "/" + QString(QTest::currentDataTag()).replace(' ', '_');
    QSettings().setValue("Library/ActiveLocations", QStringList(location + "/lib"));
    library_.reset(new LibraryHandler);
    return location;
}

void tst_VhdlGenerationRun::writeKeepers(const QString& location, QSharedPointer<Component> leaf,
    QSharedPointer<Component> top, const QString& text)
{
    QVERIFY(library_->writeModelToFile(location + "/lib/keeper", leaf));
    QVERIFY(library_->writeModelToFile(location + "/lib/keepers", keepersDesign(text)));
    QVERIFY(library_->writeModelToFile(location + "/lib/keepers", top));
    library_->rescanLibrary();
}

QString tst_VhdlGenerationRun::generateKeepers(QSharedPointer<Component> leaf, QSharedPointer<Component> top)
{
    const QString location = useRowLibrary();
    writeKeepers(location, leaf, top, QString());
    const QString path = location + "/vhdl/keepers.vhd";
    if (!QDir().mkpath(location + "/vhdl") || !generate(leaf, "", location + "/vhdl/keeper.vhd") ||
        !generate(top, "structure", path))
    {
        return QString();
    }
    return path;
}

void tst_VhdlGenerationRun::regenerationKeepsOneEntityAndTheUserCode_data()
{
    QTest::addColumn<QString>("text");
    const QString declarationsBegin = "##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##";
    const QString declarationsEnd = "##CORVENA_BLACK_BOX_DECLARATIONS_END##";
    const QString assignmentsBegin = "##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##";
    const QString assignmentsEnd = "##CORVENA_BLACK_BOX_ASSIGNMENTS_END##";
    QTest::newRow("prose that names a module") << "The top module uart (with its FIFO) of the subsystem.";
    QTest::newRow("the Verilog warning line")
        << "WARNING: EVERYTHING ON AND ABOVE THIS LINE MAY BE OVERWRITTEN BY CORVENA!!!";
    QTest::newRow("declarations begin marker") << declarationsBegin;
    QTest::newRow("declarations end marker") << declarationsEnd;
    QTest::newRow("assignments begin marker") << assignmentsBegin;
    QTest::newRow("assignments end marker") << assignmentsEnd;
    QTest::newRow("every marker on a line of its own")
        << "Markers:\n" + declarationsBegin + "\n" + declarationsEnd + " \n" + assignmentsBegin + "\r\n" +
            assignmentsEnd;
    QTest::newRow("markers with their dashes and blanks")
        << "-- " + declarationsBegin + "\n  " + assignmentsBegin + "  \n--" + assignmentsEnd;
    QTest::newRow("the introduction before a marker")
        << "You can write vhdl code after this tag and it is saved through the generator.\n" + assignmentsBegin;
    QTest::newRow("a marker that the wrapping puts on a line of its own")
        << QString(70, 'x') + " " + declarationsBegin + "\n" + QString(70, 'x') + " " + assignmentsEnd;
    // The wrapping leaves an empty line after a line whose last word passes its limit; the
    // instance's description goes on below it.
    QTest::newRow("a marker above a line that the wrapping follows by an empty one")
        << assignmentsEnd + "\n" + QString(70, 'x') + "\nafter the wrapping";
}

void tst_VhdlGenerationRun::regenerationKeepsOneEntityAndTheUserCode()
{
    QFETCH(QString, text);
    const QString location = useRowLibrary();
    QSharedPointer<Component> leaf = keeper(text);
    QSharedPointer<Component> top = keepers(text);
    writeKeepers(location, leaf, top, text);

    const QString leafPath = location + "/vhdl/keeper.vhd";
    const QString topPath = location + "/vhdl/keepers.vhd";
    QVERIFY(QDir().mkpath(location + "/vhdl"));
    const UserCode leafCode{"  signal kept_leaf : std_logic;\n", "  kept_leaf <= a;\n"};
    const UserCode topCode{"  signal kept_top : std_logic;\n", "  kept_top <= a_in;\n"};
    for (int run = 1; run <= 3; ++run)
    {
        QVERIFY2(generate(leaf, "", leafPath), qPrintable(QString("run %1 of the leaf").arg(run)));
        QVERIFY2(generate(top, "structure", topPath), qPrintable(QString("run %1 of the top").arg(run)));
        if (run == 1)
        {
            addUserCode(leafPath, leafCode);
            addUserCode(topPath, topCode);
        }
        for (const QString& path : {leafPath, topPath})
        {
            const QString written = VhdlDocuments::readText(path);
            const UserCode& code = path == leafPath ? leafCode : topCode;
            QCOMPARE(written.count(QRegularExpression("^entity ", QRegularExpression::MultilineOption)), 1);
            QCOMPARE(written.count(QRegularExpression("^architecture ", QRegularExpression::MultilineOption)), 1);
            QCOMPARE(written.count(code.declaration), 1);
            QCOMPARE(written.count(code.assignment), 1);
            for (int added = 2; added <= run; ++added)
            {
                const QString name = QStringLiteral("added_%1").arg(added);
                QVERIFY2(written.contains(QRegularExpression("\n    " + name + " +: in std_logic[ ;\n]")),
                    qPrintable(path + "\n" + written));
            }
        }
        if (VhdlDocuments::hasGhdl())
        {
            VhdlDocuments::analyseAndElaborate(location + "/vhdl", {"keeper.vhd", "keepers.vhd"}, "keepers");
        }
        if (QTest::currentTestFailed())
        {
            return;
        }

        // The files of the first run as an earlier version wrote them, then the component changed.
        if (run == 1)
        {
            writeCommentsAsEarlierRunsDid(leafPath);
            writeCommentsAsEarlierRunsDid(topPath);
        }
        const QString added = QStringLiteral("added_%1").arg(run + 1);
        leaf->getPorts()->append(port(added, DirectionTypes::IN, "std_logic", QString(), QString(), "0"));
        top->getPorts()->append(port(added, DirectionTypes::IN, "std_logic"));
        QVERIFY(library_->writeModelToFile(leaf));
        QVERIFY(library_->writeModelToFile(top));
    }
}

void tst_VhdlGenerationRun::runThatWritesNothingSaysWhy_data()
{
    QTest::addColumn<QString>("left");
    // The output file, in the row's folder.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("a bound beyond the 64-bit integers") << "2**63" << "keeper.vhd"
        << "The range [9223372036854775808:0] of port p of component corvena.test:ip:keeper:1.0 has a bound beyond the "
           "64-bit integers; no vhdl file is written.";
    // A folder in its place can neither be read nor replaced. Mended: the message gave no reason.
    QTest::newRow("a file that cannot be read") << "7" << "folder.vhd"
        << "File: %1 couldn't be opened for reading: Is a directory.";
    // Mended: the read of the user's code waited for a writer for good.
    QTest::newRow("a named pipe") << "7" << "pipe.vhd"
        << "File: %1 couldn't be opened for reading: Is a named pipe, not a regular file.";
    QTest::newRow("a folder that does not exist") << "7" << "none/keeper.vhd"
        << "File: %1 couldn't be opened for writing: No such file or directory.";
}

void tst_VhdlGenerationRun::runThatWritesNothingSaysWhy()
{
    QFETCH(QString, left);
    QFETCH(QString, file);
    QFETCH(QString, error);
    const QString location = useRowLibrary();
    QSharedPointer<Component> leaf = keeper(QString());
    leaf->getPorts()->append(port("p", DirectionTypes::IN, "std_logic_vector", left, "0"));
    QVERIFY(library_->writeModelToFile(location + "/lib/keeper", leaf));
    library_->rescanLibrary();
    QVERIFY(QDir().mkpath(location + "/folder.vhd/inside"));
    NamedPipe pipe;
    QVERIFY(pipe.make(location + "/pipe.vhd"));

    const QString path = location + "/" + file;
    RecordedRun recorded(library_.data(), path);
    QVERIFY(!recorded.run.run(leaf, ""));
    QVERIFY(!recorded.written());
    QCOMPARE(recorded.questions.recordQuestions, 0);
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(!recorded.errors.isEmpty());
    QCOMPARE(recorded.errors.last(), error.arg(path));
    QVERIFY(!pipe.wasOpened());
}

namespace
{
const QString DECLARATIONS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##");
const QString DECLARATIONS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_END##");
const QString ASSIGNMENTS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##");
const QString ASSIGNMENTS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##");

// The marker's line as the generator writes it.
QByteArray markerLine(const QString& marker)
{
    return "  " + marker.toLatin1() + "\n";
}
}

// Mended: without its end marker a block took the rest of the file, so that the next file held
// the generated tail twice and ghdl refused it; without its begin marker, or after a second end
// marker, the user's code was dropped; each time the run said it was done. The user's code holds
// a letter of ISO 8859-1, which the file keeps in that encoding.
void tst_VhdlGenerationRun::editedMarkersKeepEveryLineOnceOrNothing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The marker the run names, "missing" or "repeated"; empty when the file is written.
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("fault");

    const QByteArray more = "  signal more : std_logic;\n";
    QTest::newRow("a begin marker indented anew, with blanks after it") << markerLine(DECLARATIONS_BEGIN)
        << "\t    " + DECLARATIONS_BEGIN.toLatin1() + "  \t\n" << "" << "";
    QTest::newRow("an end marker at the first column, with a blank after it") << markerLine(ASSIGNMENTS_END)
        << ASSIGNMENTS_END.toLatin1() + " \n" << "" << "";
    QTest::newRow("declarations end marker removed") << markerLine(DECLARATIONS_END) << QByteArray()
        << DECLARATIONS_END << "missing";
    QTest::newRow("assignments end marker removed") << markerLine(ASSIGNMENTS_END) << QByteArray()
        << ASSIGNMENTS_END << "missing";
    QTest::newRow("declarations begin marker removed") << markerLine(DECLARATIONS_BEGIN) << QByteArray()
        << DECLARATIONS_BEGIN << "missing";
    QTest::newRow("assignments begin marker removed") << markerLine(ASSIGNMENTS_BEGIN) << QByteArray()
        << ASSIGNMENTS_BEGIN << "missing";
    QTest::newRow("declarations end marker doubled after more code") << markerLine(DECLARATIONS_END)
        << markerLine(DECLARATIONS_END) + more + markerLine(DECLARATIONS_END) << DECLARATIONS_END << "repeated";
    QTest::newRow("declarations end marker doubled below the forbidding line")
        << markerLine(DECLARATIONS_END) + "  -- Do not write your code after this tag.\n"
        << markerLine(DECLARATIONS_END) + "  -- Do not write your code after this tag.\n" + more +
            markerLine(DECLARATIONS_END)
        << DECLARATIONS_END << "repeated";
    QTest::newRow("assignments end marker doubled after more code") << markerLine(ASSIGNMENTS_END)
        << markerLine(ASSIGNMENTS_END) + "  more <= a_in;\n" + markerLine(ASSIGNMENTS_END) << ASSIGNMENTS_END
        << "repeated";
    // Mended: the second end marker counted only right above the forbidding line; elsewhere the
    // lines between the two were dropped and the run said it was done.
    const QByteArray forbidding = "  -- Do not write your code after this tag.\n";
    const QByteArray doubledEnd = markerLine(ASSIGNMENTS_END) + "  more <= a_in;\n" + markerLine(ASSIGNMENTS_END);
    QTest::newRow("assignments end marker doubled, a blank line after the second") << markerLine(ASSIGNMENTS_END)
        << doubledEnd + "\n" << ASSIGNMENTS_END << "repeated";
    QTest::newRow("assignments end marker doubled, a line of the user's after the second")
        << markerLine(ASSIGNMENTS_END) << doubledEnd + "  other <= a_in;\n" << ASSIGNMENTS_END << "repeated";
    QTest::newRow("assignments end marker doubled, nothing after the second")
        << markerLine(ASSIGNMENTS_END) + forbidding << doubledEnd << ASSIGNMENTS_END << "repeated";
    QTest::newRow("declarations begin marker doubled") << markerLine(DECLARATIONS_BEGIN)
        << markerLine(DECLARATIONS_BEGIN) + more + markerLine(DECLARATIONS_BEGIN) << DECLARATIONS_BEGIN
        << "repeated";
}

void tst_VhdlGenerationRun::editedMarkersKeepEveryLineOnceOrNothing()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, marker);
    QFETCH(QString, fault);
    QSharedPointer<Component> top = keepers(QString());
    const QString path = generateKeepers(keeper(QString()), top);
    QVERIFY(!path.isEmpty());

    const QByteArray declaration = "  signal kept : std_logic; -- caf\xe9\n";
    const QByteArray assignment = "  kept <= a_in;\n";
    QByteArray content = readAll(path);
    content.replace(markerLine(DECLARATIONS_BEGIN), markerLine(DECLARATIONS_BEGIN) + declaration);
    content.replace(markerLine(ASSIGNMENTS_BEGIN), markerLine(ASSIGNMENTS_BEGIN) + assignment);
    QCOMPARE(content.count(before), 1);
    content.replace(before, after);
    writeAll(path, content);

    RecordedRun recorded(library_.data(), path);
    for (int again = 0; again < 2; ++again)
    {
        recorded.runAgain(top, "structure");
        if (!marker.isEmpty())
        {
            const QString reason = fault == "missing" ? "lacks the marker %2 around the user's code"
                                                      : "holds the marker %2 more than once";
            QCOMPARE(recorded.errors,
                QStringList(QString("File: %1 " + reason + "; the file is left as it is.").arg(path, marker)));
            QVERIFY(!recorded.written());
            QCOMPARE(readAll(path), content);
            QCOMPARE(recorded.questions.recordQuestions, 0);
            return;
        }
        QVERIFY2(recorded.written(), qPrintable(recorded.errors.join('\n')));
        const QByteArray written = readAll(path);
        QCOMPARE(written.count(declaration), 1);
        QCOMPARE(written.count(assignment), 1);
        QCOMPARE(written.count("\nend structure;\n"), 1);
        for (const QString& each : {DECLARATIONS_BEGIN, DECLARATIONS_END, ASSIGNMENTS_BEGIN, ASSIGNMENTS_END})
        {
            QCOMPARE(written.count(markerLine(each)), 1);
        }
        if (VhdlDocuments::hasGhdl())
        {
            VhdlDocuments::analyseAndElaborate(
                QFileInfo(path).absolutePath(), {"keeper.vhd", "keepers.vhd"}, "keepers");
        }
    }
}

namespace
{
const QByteArray FORBIDDING_LINE = "  -- Do not write your code after this tag.";

// How a user and a formatter left a generated file: the user's code in both blocks, an end
// marker typed inside one of them with more code below it, and both end markers of the writer
// re-indented, the forbidding line after each kept or removed, the empty line after that kept or
// removed; a line of the user's may follow below the assignments block.
struct MarkerEdit
{
    QString typedIn;
    QByteArray indent;
    bool forbiddingKept;
    bool emptyLineKept;
    bool codeBelow;
};

// The user's lines of one block, each followed by a line feed; the last one is empty.
QByteArray usersLines(const QString& block, const MarkerEdit& edit)
{
    const bool declarations = block == "declarations";
    const QByteArray first = declarations ? "  signal kept : std_logic; -- caf\xe9\n" : "  kept <= a_in;\n";
    if (edit.typedIn != block)
    {
        return first + "\n";
    }
    const QString end = declarations ? DECLARATIONS_END : ASSIGNMENTS_END;
    return first + markerLine(end) + (declarations ? "  signal more : std_logic;\n" : "  kept <= not a_in;\n") +
        "\n";
}

QByteArray editedAroundTheEndMarkers(const QByteArray& generated, const MarkerEdit& edit)
{
    QList<QByteArray> lines = generated.split('\n');
    const QList<QPair<QString, QString>> blocks = {
        {DECLARATIONS_BEGIN, DECLARATIONS_END}, {ASSIGNMENTS_BEGIN, ASSIGNMENTS_END}};
    for (const QPair<QString, QString>& block : blocks)
    {
        const int begin = lines.indexOf("  " + block.first.toLatin1());
        const QByteArray code = usersLines(block.first == DECLARATIONS_BEGIN ? "declarations" : "assignments", edit);
        lines.insert(begin + 1, code.chopped(1));
        int below = lines.indexOf("  " + block.second.toLatin1(), begin + 2);
        lines[below] = edit.indent + block.second.toLatin1();
        if (!edit.forbiddingKept && lines.value(below + 1) == FORBIDDING_LINE)
        {
            lines.removeAt(below + 1);
        }
        else if (lines.value(below + 1) == FORBIDDING_LINE)
        {
            ++below;
        }
        if (!edit.emptyLineKept && lines.value(below + 1).isEmpty())
        {
            lines.removeAt(below + 1);
        }
        else if (lines.value(below + 1).isEmpty())
        {
            ++below;
        }
        if (edit.codeBelow && block.first == ASSIGNMENTS_BEGIN)
        {
            lines.insert(below + 1, "  extra <= a_in;");
        }
    }
    return lines.join('\n');
}
}

// Mended: after the end marker of the assignments block, a line that stood where the writer puts
// an instance's description, and read as that marker, was taken for a description wherever it
// came from: a second end marker typed in the block then went unseen, and the code between the two
// was dropped while the run said it was done. Only the lines that the design's description of the
// instance below gives are taken for one. Every combination of: a typed end marker in either block
// or none; the writer's end markers indented anew; the forbidding line and the empty line after
// each kept or removed; below the assignments block the first instance's head, its description,
// the description of an earlier file that reads as the marker, or a line of the user's. Two runs
// each: with a typed marker the run names the file and the marker and leaves the file byte for
// byte; without, every line of the user's in the blocks comes back once, byte for byte, and ghdl
// takes the file. A line below a block's end marker stands in the generated part, which every
// run writes anew.
void tst_VhdlGenerationRun::formattedEndMarkersKeepEveryLineOnceOrNothing_data()
{
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QByteArray>("indent");
    QTest::addColumn<bool>("forbiddingKept");
    QTest::addColumn<bool>("emptyLineKept");
    // What stands below the assignments block: "head", "description", "earlier description" or
    // "code".
    QTest::addColumn<QString>("below");

    const QList<QPair<QByteArray, QString>> indents = {
        {"", "at the first column"}, {"  ", "by two blanks"}, {"    ", "by four blanks"}, {"\t", "by a tab"}};
    const QMap<QString, QString> belows = {{"head", "the first instance's head"},
        {"description", "its description"},
        {"earlier description", "an earlier file's description reading as the marker"},
        {"code", "a line of the user's"}};
    for (const QString& typedIn : QStringList{"none", "declarations", "assignments"})
    {
        for (const QPair<QByteArray, QString>& indent : indents)
        {
            for (const bool forbiddingKept : {true, false})
            {
                for (const bool emptyLineKept : {true, false})
                {
                    for (auto below = belows.cbegin(); below != belows.cend(); ++below)
                    {
                        const QString name =
                            QStringLiteral("typed in %1, markers %2, forbidding line %3, empty line %4, %5 below")
                            .arg(typedIn == "none" ? QStringLiteral("no block") : typedIn, indent.second,
                                forbiddingKept ? "kept" : "removed", emptyLineKept ? "kept" : "removed", below.value());
                        QTest::newRow(qPrintable(name))
                            << typedIn << indent.first << forbiddingKept << emptyLineKept << below.key();
                    }
                }
            }
        }
    }
}

void tst_VhdlGenerationRun::formattedEndMarkersKeepEveryLineOnceOrNothing()
{
    QFETCH(QString, typedIn);
    QFETCH(QByteArray, indent);
    QFETCH(bool, forbiddingKept);
    QFETCH(bool, emptyLineKept);
    QFETCH(QString, below);
    const QString location = useRowLibrary();
    QSharedPointer<Component> leaf = keeper(QString());
    QSharedPointer<Component> top = keepers(QString());
    QVERIFY(library_->writeModelToFile(location + "/lib/keeper", leaf));
    QSharedPointer<Design> design = keepersDesign(QString());
    const QString description = below == "description" ? QStringLiteral("The first keeper of the row.")
        : below == "earlier description"                 ? QStringLiteral("##CORVENA_BLACK_BOX_ASSIGNMENTS_END##")
                                                         : QString();
    design->getComponentInstances()->first()->setDescription(description);
    QVERIFY(library_->writeModelToFile(location + "/lib/keepers", design));
    QVERIFY(library_->writeModelToFile(location + "/lib/keepers", top));
    library_->rescanLibrary();
    const QString path = location + "/vhdl/keepers.vhd";
    QVERIFY(QDir().mkpath(location + "/vhdl"));
    QVERIFY(generate(leaf, "", location + "/vhdl/keeper.vhd"));
    QVERIFY(generate(top, "structure", path));
    if (below == "earlier description")
    {
        writeCommentsAsEarlierRunsDid(path);
    }
    const QByteArray generated = readAll(path);
    QCOMPARE(generated.count("\n u_one : keeper"), 1);

    const MarkerEdit edit{typedIn, indent, forbiddingKept, emptyLineKept, below == "code"};
    const QByteArray content = editedAroundTheEndMarkers(generated, edit);
    writeAll(path, content);

    RecordedRun recorded(library_.data(), path);
    for (int again = 0; again < 2; ++again)
    {
        recorded.runAgain(top, "structure");
        if (typedIn != "none")
        {
            const QString marker = typedIn == "declarations" ? DECLARATIONS_END : ASSIGNMENTS_END;
            QCOMPARE(recorded.errors,
                QStringList(QString("File: %1 holds the marker %2 more than once; the file is left as it is.")
                                .arg(path, marker)));
            QVERIFY(!recorded.written());
            QCOMPARE(readAll(path), content);
            QCOMPARE(recorded.questions.recordQuestions, 0);
            continue;
        }
        QVERIFY2(recorded.written(), qPrintable(recorded.errors.join('\n')));
        const QByteArray written = readAll(path);
        QCOMPARE(written.count(markerLine(DECLARATIONS_BEGIN) + usersLines("declarations", edit) +
                     markerLine(DECLARATIONS_END)),
            1);
        QCOMPARE(written.count(markerLine(ASSIGNMENTS_BEGIN) + usersLines("assignments", edit) +
                     markerLine(ASSIGNMENTS_END)),
            1);
        QCOMPARE(written.count("signal kept "), 1);
        QCOMPARE(written.count("  kept <= a_in;\n"), 1);
        QCOMPARE(written.count("\nend structure;\n"), 1);
        for (const QString& each : {DECLARATIONS_BEGIN, DECLARATIONS_END, ASSIGNMENTS_BEGIN, ASSIGNMENTS_END})
        {
            QCOMPARE(written.count(each.toLatin1()), 1);
        }
        if (VhdlDocuments::hasGhdl())
        {
            VhdlDocuments::analyseAndElaborate(location + "/vhdl", {"keeper.vhd", "keepers.vhd"}, "keepers");
        }
        if (QTest::currentTestFailed())
        {
            return;
        }
    }
}

// Mended: the lines of a file with CR LF line ends came back without their carriage returns. The
// user's code is put into both blocks of a generated file, which is generated twice: each time
// both blocks hold it byte for byte and ghdl takes the file.
void tst_VhdlGenerationRun::usersCodeComesBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("declarations");
    QTest::addColumn<QByteArray>("assignments");

    QTest::newRow("CR LF line ends") << QByteArray("  signal kept : std_logic;\r\n\r\n")
                                     << QByteArray("  kept <= a_in;\r\n  -- by hand\r\n");
    QTest::newRow("tabs, blanks at the ends of lines and blank lines")
        << QByteArray("\tsignal kept : std_logic;   \n\n \t\n") << QByteArray("\t\tkept <= a_in; \t\n\n");
    QTest::newRow("a letter of ISO 8859-1 and marker text with more on its line")
        << QByteArray("  signal kept : std_logic; -- caf\xe9\r\n"
                      "  -- ##CORVENA_BLACK_BOX_DECLARATIONS_END## not quite\n")
        << QByteArray("  kept <= a_in; -- end structure;\n  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##, say\r\n");
}

void tst_VhdlGenerationRun::usersCodeComesBackByteForByte()
{
    QFETCH(QByteArray, declarations);
    QFETCH(QByteArray, assignments);
    QSharedPointer<Component> top = keepers(QString());
    const QString path = generateKeepers(keeper(QString()), top);
    QVERIFY(!path.isEmpty());
    QByteArray content = readAll(path);
    content.replace(markerLine(DECLARATIONS_BEGIN), markerLine(DECLARATIONS_BEGIN) + declarations);
    content.replace(markerLine(ASSIGNMENTS_BEGIN), markerLine(ASSIGNMENTS_BEGIN) + assignments);
    writeAll(path, content);

    for (int run = 0; run < 2; ++run)
    {
        QVERIFY(generate(top, "structure", path));
        const QByteArray written = readAll(path);
        QCOMPARE(written.count(markerLine(DECLARATIONS_BEGIN) + declarations + markerLine(DECLARATIONS_END)), 1);
        QCOMPARE(written.count(markerLine(ASSIGNMENTS_BEGIN) + assignments + markerLine(ASSIGNMENTS_END)), 1);
        if (VhdlDocuments::hasGhdl())
        {
            VhdlDocuments::analyseAndElaborate(
                QFileInfo(path).absolutePath(), {"keeper.vhd", "keepers.vhd"}, "keepers");
        }
    }
}

QTEST_MAIN(tst_VhdlGenerationRun)
#include "tst_VhdlGenerationRun.moc"
