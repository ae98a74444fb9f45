/*
 * Runs the documentation generator on a library written to a temporary folder and checks the HTML
 * page, the saved pictures, the reported errors and the files recorded in the component's
 * metadata. A test writes its models, rescans the library and then generates, usually through
 * generate(), which returns the page as read back from disk. Messages gather in errors_ and
 * picture requests in pictures_, both emptied before each test. Checks that need an external
 * validator are skipped where it is not installed, and the link check then uses the raw page.
 */
#include "DocumentationFixture.h"

#include "library/LibraryFixture.h"
#include "support/SchemaCheck.h"

#include <generators/documentation/DocumentGenerator.h>

#include <expressions/ExpressionFormatterFactoryImplementation.h>

#include <common/Utils.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QtTest>


using namespace DocumentationFixture;

namespace
{
const VLNV TOP = componentVlnv(QStringLiteral("top"));
const VLNV SUB = componentVlnv(QStringLiteral("sub"));
// The vendor holds characters that neither a file name nor an id may keep. The picture becomes
// ___evil.lib.leaf.1.0.png and the id x.._evil:lib:leaf:1.0.
const VLNV LEAF = componentVlnv(QStringLiteral("leaf"), QStringLiteral("../evil"));
const VLNV SOLO = componentVlnv(QStringLiteral("solo"));
// This component is never written to the library; the dangling link and the missing component
// tests rely on that.
const VLNV GHOST = componentVlnv(QStringLiteral("ghost"));

// Builds the same parts as componentVlnv(), with the document type left to the caller.
VLNV documentVlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("acme"), QStringLiteral("lib"), name, QStringLiteral("1.0"));
}

const VLNV TOP_DESIGN = documentVlnv(VLNV::DESIGN, QStringLiteral("top.design"));
const VLNV TOP_CONFIGURATION = documentVlnv(VLNV::DESIGNCONFIGURATION, QStringLiteral("top.conf"));
const VLNV DIRECT_DESIGN = documentVlnv(VLNV::DESIGN, QStringLiteral("top.direct"));
const VLNV BAD_CONFIGURATION = documentVlnv(VLNV::DESIGNCONFIGURATION, QStringLiteral("bad.conf"));
// Like the ghost component, this configuration is referred to but never written.
const VLNV MISSING_CONFIGURATION = documentVlnv(VLNV::DESIGNCONFIGURATION, QStringLiteral("missing.conf"));
const VLNV SUB_DESIGN = documentVlnv(VLNV::DESIGN, QStringLiteral("sub.design"));

// Returns the first captured group of each match in page order, so the pattern needs a group.
// Duplicates are kept because callers count them.
QStringList matches(const QString& pattern, const QString& text)
{
    QStringList found;
    auto iterator = QRegularExpression(pattern).globalMatch(text);
    while (iterator.hasNext())
    {
        found.append(iterator.next().captured(1));
    }
    return found;
}

// Waits up to a minute for the tool. By default its error channel is merged into the returned
// text, so a validator's complaints appear there; with SeparateChannels only standard output is
// returned.
QString runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    int* exitCode, QProcess::ProcessChannelMode channels = QProcess::MergedChannels)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(channels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}
}

// Qt Test calls init() and cleanup() around each test function and each data row, so no row sees
// the library, page or pictures of another.
class tst_DocumentGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageMatchesTheGoldenPage();
    void unsavedSettingsSignWithTheLoginName();
    void chaptersFollowTheContentsOnceEach();
    void everyLinkFindsItsId();
    void idsAreLegalAndUniqueIgnoringCase();
    void documentTextsAreEscaped();
    void textsStayInsideTheirElements_data();
    void textsStayInsideTheirElements();
    void viewErrorsArePagedAndReported_data();
    void viewErrorsArePagedAndReported();
    void missingComponentWritesNothing_data();
    void missingComponentWritesNothing();
    void pageIsValidHtml401();
    void pageIsUtf8WhateverTheStream();
    void picturesAreSanitisedAndReplaced();
    void failedPictureIsReportedAndNotRecorded();
    void recordingTwiceAddsEachFileOnce();
    void answeringNoChangesNothing();
    void recordingWithoutPathIsReported();

private:
    void writeHierarchy();
    void writeSolo();
    void write(const QString& folder, QSharedPointer<Document> model);
    void scan();
    QString generate(const VLNV& vlnv, DocumentationQuestion* question = nullptr, const char* codec = "UTF-8");

    // The library works inside this folder, so cleanup() lets go of the library first.
    QScopedPointer<QTemporaryDir> root_;
    QScopedPointer<LibraryHandler> library_;
    FakePictureSource pictures_;
    ExpressionFormatterFactoryImplementation formatterFactory_;
    // Messages add up over several calls of generate() within one test; a test that wants those of
    // the last call alone clears the list in between.
    QStringList errors_;
    QString pagePath_;
};

void tst_DocumentGenerator::init()
{
    root_.reset(new QTemporaryDir);
    // generate() opens the page file directly, and QFile does not create missing folders.
    QDir(root_->path()).mkpath(QStringLiteral("out"));
    pagePath_ = root_->path() + QStringLiteral("/out/doc.html");
    // The test object lives through the whole run, so names marked undrawable by an earlier test
    // have to be dropped here.
    pictures_ = FakePictureSource();
    errors_.clear();
    QSettings settings;
    // QSettings keeps its values beyond this test. Writing both keys every time points the library
    // at the new folder and brings back the user name that one test removes.
    settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{root_->path() + QStringLiteral("/lib")});
    // The ampersand makes escaping visible: the page has to show it as an entity in its signature.
    settings.setValue(QStringLiteral("General/Username"), QStringLiteral("tester & co"));
    library_.reset(new LibraryHandler);
}

void tst_DocumentGenerator::cleanup()
{
    library_.reset();
    if (QTest::currentTestFailed())
    {
        // After a failure the folder stays on disk for inspection; the reset below then deletes
        // only the object.
        root_->setAutoRemove(false);
        qWarning() << "Fixture kept in" << root_->path();
    }
    root_.reset();
}

// A failing QVERIFY returns from this helper only. The test is marked as failed, but the function
// that called it goes on.
void tst_DocumentGenerator::write(const QString& folder, QSharedPointer<Document> model)
{
    QVERIFY(library_->writeModelToFile(root_->path() + QStringLiteral("/lib/") + folder, model));
}

void tst_DocumentGenerator::scan()
{
    library_->rescanLibrary();
}

// A top component with every section and seven views, a sub-component used twice and in two
// designs, and a leaf whose vendor holds "../", reached first through the sub-component's design,
// which also instantiates the top again.
void tst_DocumentGenerator::writeHierarchy()
{
    auto top = QSharedPointer<Component>::create(TOP);
    // Elements, an ampersand, quotes and a script in one text, which documentTextsAreEscaped()
    // looks for in escaped form.
    top->setDescription(QStringLiteral("Top <b>bold</b> & \"quoted\" <script>alert(1)</script>"));
    top->getParameters()->append(parameter(QStringLiteral("width"), QStringLiteral("uuid_width"), QStringLiteral("8")));
    // The value refers to width by id, so it can be resolved only through the parameter lookup:
    // with width 8 it amounts to 16, and the left array bound below to 7.
    auto depth = parameter(QStringLiteral("depth"), QStringLiteral("uuid_depth"), QStringLiteral("uuid_width * 2"));
    depth->setArrayLeft(QStringLiteral("uuid_width - 1"));
    depth->setArrayRight(QStringLiteral("0"));
    depth->setDescription(QStringLiteral("a < b"));
    top->getParameters()->append(depth);

    auto map = QSharedPointer<MemoryMap>::create(QStringLiteral("map 1"));
    map->setDescription(QStringLiteral("Main & only"));
    map->setAddressUnitBits(QStringLiteral("8"));
    auto block = QSharedPointer<AddressBlock>::create(QStringLiteral("regs"), QStringLiteral("uuid_width"));
    block->setRange(QStringLiteral("16"));
    block->setWidth(QStringLiteral("32"));
    block->setUsage(General::REGISTER);
    block->setAccess(AccessTypes::READ_WRITE);
    block->setVolatile(true);
    // The second field name starts with a digit and holds a space; its id ends in field.1st_mode.
    auto control = makeRegister(QStringLiteral("ctrl"), QStringLiteral("uuid_width"),
        {QStringLiteral("enable"), QStringLiteral("1st mode")});
    control->setDescription(QStringLiteral("Control"));
    block->getRegisterData()->append(control);
    // A register file sits beside the register, so the block's register data is not made up of
    // registers alone.
    block->getRegisterData()->append(QSharedPointer<RegisterFile>::create(QStringLiteral("file"),
        QStringLiteral("4"), QStringLiteral("4")));
    // Repeats the names ctrl and enable in another block, which would give equal ids. The second
    // register is told apart as ctrl-2.
    auto second = QSharedPointer<AddressBlock>::create(QStringLiteral("regs2"), QStringLiteral("0x40"));
    second->getRegisterData()->append(makeRegister(QStringLiteral("ctrl"), QStringLiteral("0"), {QStringLiteral("enable")}));
    map->getMemoryBlocks()->append(block);
    map->getMemoryBlocks()->append(second);
    top->getMemoryMaps()->append(map);

    addPort(*top, QStringLiteral("clk"), DirectionTypes::IN)->setTypeName(QStringLiteral("std_logic"));
    auto data = addPort(*top, QStringLiteral("data"), DirectionTypes::OUT, QStringLiteral("uuid_width - 1"),
        QStringLiteral("0"));
    data->setTypeName(QStringLiteral("std_logic_vector"));
    data->setTypeDefinition(QStringLiteral("std_logic_vector"), QStringLiteral("IEEE.std_logic_1164.all"));
    data->setDescription(QStringLiteral("Data \"out\""));
    // These two ports differ in letter case only, which is not enough to tell ids apart, so the
    // second one's id ends in a-2.
    addPort(*top, QStringLiteral("A"), DirectionTypes::IN);
    addPort(*top, QStringLiteral("a"), DirectionTypes::IN);
    // Both interfaces map the same two ports, so those ports are shown again outside the port
    // table.
    addInterface(*top, QStringLiteral("slave 0"), {QStringLiteral("clk"), QStringLiteral("data")});
    addInterface(*top, QStringLiteral("slave_1"), {QStringLiteral("clk"), QStringLiteral("data")});

    auto rtl = QSharedPointer<FileSet>::create(QStringLiteral("rtl"), QStringLiteral("sourceFiles"));
    rtl->setDescription(QStringLiteral("Sources"));
    auto builder = QSharedPointer<FileBuilder>::create(QStringLiteral("vhdlSource"));
    builder->setCommand(QStringLiteral("vcom"));
    builder->setFlags(QStringLiteral("-2008"));
    builder->setReplaceDefaultFlags(QStringLiteral("true"));
    rtl->getDefaultFileBuilders()->append(builder);
    auto file = QSharedPointer<File>::create(QStringLiteral("src/my file.vhd"), QStringLiteral("vhdlSource"));
    file->setLogicalName(QStringLiteral("work"));
    file->setCommand(QStringLiteral("vcom"));
    file->setBuildFlags(QStringLiteral("-quiet"), QStringLiteral("false"));
    file->setDescription(QStringLiteral("The <entity>"));
    rtl->getFiles()->append(file);
    // In a link a percent sign starts an escape and a hash starts a fragment, so this file can be
    // reached only if both are encoded.
    auto plain = QSharedPointer<File>::create(QStringLiteral("src/100%#.v"), QStringLiteral("verilogSource"));
    plain->addFileType(QStringLiteral("systemVerilogSource"));
    rtl->getFiles()->append(plain);
    top->getFileSets()->append(rtl);
    // A file set without files, which the instantiation below refers to as well.
    top->getFileSets()->append(QSharedPointer<FileSet>::create(QStringLiteral("docs"), QStringLiteral("documentation")));

    auto instantiation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl_inst"));
    instantiation->getFileSetReferences()->append({QStringLiteral("rtl"), QStringLiteral("docs")});
    top->getComponentInstantiations()->append(instantiation);
    addView(*top, QStringLiteral("rtl"))->setComponentInstantiationRef(QStringLiteral("rtl_inst"));
    // This view has no instantiation reference at all, and no picture is expected for it.
    addView(*top, QStringLiteral("plain"))->setDescription(QStringLiteral("No <files>"));
    addConfigurationView(*top, QStringLiteral("structural"), TOP_CONFIGURATION);
    // The slash in the view name must not reach the file name: the part after the component's
    // prefix and its dot is .._direct.
    addDesignView(*top, QStringLiteral("../direct"), DIRECT_DESIGN);
    // The next three views each lead to a different error: a configuration that is not in the
    // library, a design reference that names a component, and a configuration whose design is a
    // component.
    addConfigurationView(*top, QStringLiteral("broken"), MISSING_CONFIGURATION);
    addDesignView(*top, QStringLiteral("wrongkind"), SUB);
    addConfigurationView(*top, QStringLiteral("badconf"), BAD_CONFIGURATION);
    write(QStringLiteral("top"), top);

    auto design = QSharedPointer<Design>::create(TOP_DESIGN);
    design->setDescription(QStringLiteral("Top design"));
    // The values cover three cases: p gets 4 in place of its default 1, q gets an expression over
    // the id of p, and r gets the 3 it already has.
    addInstance(*design, QStringLiteral("sub_0"), SUB, {{QStringLiteral("uuid_p"), QStringLiteral("4")},
        {QStringLiteral("uuid_q"), QStringLiteral("uuid_p + 1")}, {QStringLiteral("uuid_r"), QStringLiteral("3")}})
        ->setDescription(QStringLiteral("First & best"));
    // The same component as SUB in other letter case; its link must still lead to the one chapter.
    addInstance(*design, QStringLiteral("sub_1"), VLNV(VLNV::COMPONENT, "ACME", "Lib", "SUB", "1.0"));
    // The component cannot be loaded, so there is no parameter behind uuid_g.
    addInstance(*design, QStringLiteral("ghost_0"), GHOST, {{QStringLiteral("uuid_g"), QStringLiteral("uuid_p")}});
    write(QStringLiteral("top"), design);

    auto configuration = QSharedPointer<DesignConfiguration>::create(TOP_CONFIGURATION);
    configuration->setDesignRef(TOP_DESIGN);
    configuration->setDescription(QStringLiteral("Configured"));
    configuration->addViewConfiguration(QStringLiteral("sub_0"), QStringLiteral("rtl"));
    write(QStringLiteral("top"), configuration);

    auto direct = QSharedPointer<Design>::create(DIRECT_DESIGN);
    addInstance(*direct, QStringLiteral("leaf_0"), LEAF);
    addInstance(*direct, QStringLiteral("sub_2"), SUB);
    write(QStringLiteral("top"), direct);

    auto bad = QSharedPointer<DesignConfiguration>::create(BAD_CONFIGURATION);
    bad->setDesignRef(SUB);
    write(QStringLiteral("top"), bad);

    auto sub = QSharedPointer<Component>::create(SUB);
    sub->getParameters()->append(parameter(QStringLiteral("p"), QStringLiteral("uuid_p"), QStringLiteral("1")));
    sub->getParameters()->append(parameter(QStringLiteral("q"), QStringLiteral("uuid_q"), QStringLiteral("2")));
    sub->getParameters()->append(parameter(QStringLiteral("r"), QStringLiteral("uuid_r"), QStringLiteral("3")));
    addDesignView(*sub, QStringLiteral("hier"), SUB_DESIGN);
    write(QStringLiteral("sub"), sub);

    auto subDesign = QSharedPointer<Design>::create(SUB_DESIGN);
    // Closes a circle from top to sub and back to top. Generation has to end all the same, with a
    // single chapter for top.
    addInstance(*subDesign, QStringLiteral("top_again"), TOP);
    addInstance(*subDesign, QStringLiteral("leaf_1"), LEAF);
    write(QStringLiteral("sub"), subDesign);

    auto leaf = QSharedPointer<Component>::create(LEAF);
    leaf->setDescription(QStringLiteral("Leaf"));
    write(QStringLiteral("leaf"), leaf);
    scan();
}

// The small case: no views and no instances, so the output is one chapter and one picture.
void tst_DocumentGenerator::writeSolo()
{
    auto solo = QSharedPointer<Component>::create(SOLO);
    solo->setDescription(QStringLiteral("Alone"));
    write(QStringLiteral("solo"), solo);
    scan();
}

// Generates into the page file and returns what reached the disk, decoded as UTF-8 whatever codec
// the stream was given. Without a question the test cannot observe any asking, so the recording
// tests pass one.
QString tst_DocumentGenerator::generate(const VLNV& vlnv, DocumentationQuestion* question, const char* codec)
{
    DocumentGenerator generator(library_.data(), vlnv, &pictures_, &formatterFactory_, question);
    // The generator is local, so this connection ends with the call and a second run does not
    // report twice.
    connect(&generator, &DocumentGenerator::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    QFile file(pagePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return QString();
    }
    QTextStream stream(&file);
    stream.setCodec(codec);
    // The path goes along with the stream because pictures are saved beside the page and file
    // links are relative to it: from out, a source file of top is at ../lib/top/src.
    generator.writeDocumentation(stream, pagePath_);
    // Closing comes before reading back, since text may still sit in a buffer until then.
    file.close();

    QFile page(pagePath_);
    page.open(QIODevice::ReadOnly);
    return QString::fromUtf8(page.readAll());
}

void tst_DocumentGenerator::pageMatchesTheGoldenPage()
{
    writeHierarchy();
    QString page = generate(TOP);

    // The time makes this line different on every run, so it is checked by pattern and then
    // replaced with the fixed text used for the comparison.
    const QRegularExpression stamp(QStringLiteral(
        "\t\t<h6>This document was generated by Corvena on \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d "
        "by user tester &amp; co</h6>\n"));
    // Checked before the replacement, which would silently do nothing if the line had another
    // form.
    QVERIFY2(stamp.match(page).hasMatch(), qPrintable(page.left(600)));
    page.replace(stamp, QStringLiteral("\t\t<h6>(generated)</h6>\n"));

    QFile goldenFile(QFINDTESTDATA("data/golden.html"));
    QVERIFY(goldenFile.open(QIODevice::ReadOnly));
    const QStringList golden = QString::fromUtf8(goldenFile.readAll()).split(QLatin1Char('\n'));
    const QStringList lines = page.split(QLatin1Char('\n'));
    for (int i = 0; i < qMin(golden.size(), lines.size()); ++i)
    {
        // The line number is put in front of both sides, so the message for the first difference
        // tells where it is.
        QCOMPARE(QString::number(i + 1) + QLatin1Char(' ') + lines.at(i), QString::number(i + 1) + QLatin1Char(' ') + golden.at(i));
    }
    // Compared last, so that a differing line is reported before a mere difference in length.
    QCOMPARE(lines.size(), golden.size());
}

// Mended: settings never saved signed the page with an empty user name.
void tst_DocumentGenerator::unsavedSettingsSignWithTheLoginName()
{
    writeHierarchy();
    // init() has just stored a name, so the key must be removed after it; the next init() writes
    // it again.
    QSettings().remove(QStringLiteral("General/Username"));
    const QString page = generate(TOP);
    // With an empty login name the search below would also accept a page signed by nobody.
    QVERIFY(!Utils::getCurrentUser().isEmpty());
    QVERIFY2(page.contains(QStringLiteral(" by user ") + Utils::getCurrentUser().toHtmlEscaped() + QStringLiteral("</h6>")),
             qPrintable(page.left(600)));
}

void tst_DocumentGenerator::chaptersFollowTheContentsOnceEach()
{
    writeHierarchy();
    const QString page = generate(TOP);

    // Every entry of the contents: its target id and its number.
    const QRegularExpression entry(QStringLiteral("<a href=\"#([^\"]*)\">([0-9.]+)\\. "));
    // The contents end where the first chapter heading begins. Cutting the page there keeps the
    // links inside the chapters out of the count.
    auto entries = entry.globalMatch(page.left(page.indexOf(QStringLiteral("<h1>"))));
    int count = 0;
    while (entries.hasNext())
    {
        const auto match = entries.next();
        // The pattern leaves the closing dot out of the captured number. A chapter captured as 1
        // has the heading number 1. with its dot, while a section captured as 1.2 is headed 1.2
        // without one.
        const QString heading = QStringLiteral("<a id=\"%1\">%2 ").arg(match.captured(1),
            match.captured(2).contains(QLatin1Char('.')) ? match.captured(2) : match.captured(2) + QStringLiteral("."));
        QVERIFY2(page.contains(heading), qPrintable(heading));
        ++count;
    }
    // top: attributes, parameters, memory maps, ports, interfaces, file sets, views;
    // sub: attributes, parameters, views; leaf: attributes.
    QCOMPARE(count, 3 + 7 + 3 + 1);

    const QStringList chapters = matches(QStringLiteral("<h1><a id=\"[^\"]*\">([^<]*)</a></h1>"), page);
    // Sub is instantiated three times and top again inside sub, yet each has one chapter. The
    // ghost component gets none.
    QCOMPARE(chapters, QStringList({QStringLiteral("1. Component acme - lib - top - 1.0"),
        QStringLiteral("2. Component acme - lib - sub - 1.0"),
        QStringLiteral("3. Component ../evil - lib - leaf - 1.0")}));
}

void tst_DocumentGenerator::everyLinkFindsItsId()
{
    writeHierarchy();
    QString page = generate(TOP);
    // Where a browser is at hand, the links are followed in the page as it reads it.
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    // Without the browser the same checks run on the text as written.
    if (!chromium.isEmpty())
    {
        int exitCode = 0;
        // The browser's own log goes to the error channel, which is kept apart so that it does not
        // mix with the dumped page.
        page = runTool(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"), QStringLiteral("--dump-dom"), QUrl::fromLocalFile(pagePath_).toString()},
            QProcessEnvironment::systemEnvironment(), &exitCode, QProcess::SeparateChannels);
        QCOMPARE(exitCode, 0);
    }

    const QStringList idList = matches(QStringLiteral(" id=\"([^\"]*)\""), page);
    const QSet<QString> ids(idList.begin(), idList.end());
    const QStringList links = matches(QStringLiteral("href=\"#([^\"]*)\""), page);
    // Guards against a pattern that finds nothing, which would leave few links to check.
    QVERIFY(links.size() > 20);
    QStringList dangling;
    for (const QString& link : links)
    {
        if (!ids.contains(link))
        {
            dangling.append(link);
        }
    }
    // Only the instance of a component missing from the library points nowhere; the instance
    // named in other letter case reaches the chapter.
    QCOMPARE(dangling, QStringList{QStringLiteral("acme:lib:ghost:1.0")});
    // The four are the entry in the contents and the instances sub_0, sub_1 and sub_2. An id in
    // the letter case of sub_1 would lower the count.
    QCOMPARE(links.count(QStringLiteral("acme:lib:sub:1.0")), 4);
}

void tst_DocumentGenerator::idsAreLegalAndUniqueIgnoringCase()
{
    writeHierarchy();
    const QString page = generate(TOP);

    const QStringList ids = matches(QStringLiteral("id=\"([^\"]*)\""), page);
    // An HTML 4.01 id starts with a letter and goes on with letters, digits and these four marks.
    const QRegularExpression legal(QStringLiteral("^[A-Za-z][A-Za-z0-9_:.-]*$"));
    QSet<QString> folded;
    for (const QString& id : ids)
    {
        QVERIFY2(legal.match(id).hasMatch(), qPrintable(id));
        // Ids are compared in lower case because HTML 4.01 does not allow two that differ in case
        // only.
        QVERIFY2(!folded.contains(id.toLower()), qPrintable(id));
        folded.insert(id.toLower());
    }
    // Equal register and field names in two blocks, and ports that differ in case only.
    QVERIFY(ids.contains(QStringLiteral("acme:lib:top:1.0.register.ctrl")));
    QVERIFY(ids.contains(QStringLiteral("acme:lib:top:1.0.register.ctrl-2")));
    QVERIFY(ids.contains(QStringLiteral("acme:lib:top:1.0.port.a-2")));
    QVERIFY(ids.contains(QStringLiteral("acme:lib:top:1.0.field.1st_mode")));
    // The vendor begins with a dot, so an x is put in front, and its slash turns into an
    // underscore.
    QVERIFY(ids.contains(QStringLiteral("x.._evil:lib:leaf:1.0")));
    // The interface tables repeat the ports without ids.
    QCOMPARE(ids.count(QStringLiteral("acme:lib:top:1.0.port.clk")), 1);
}

void tst_DocumentGenerator::documentTextsAreEscaped()
{
    writeHierarchy();
    const QString page = generate(TOP);

    // These searches work only while the page's own markup uses none of the three elements; it
    // uses strong for emphasis.
    QVERIFY(!page.contains(QStringLiteral("<b>")));
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    QVERIFY(!page.contains(QStringLiteral("<entity>")));
    QVERIFY(page.contains(QStringLiteral("Top &lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot; "
        "&lt;script&gt;alert(1)&lt;/script&gt;")));
    QVERIFY(page.contains(QStringLiteral("<td>a &lt; b</td>")));
    // Paths in attributes are percent-encoded, folders kept.
    QVERIFY(page.contains(QStringLiteral("<a href=\"../lib/top/src/my%20file.vhd\">my file.vhd</a>")));
    // The percent sign becomes %25 and the hash %23 in the address, while the visible text keeps
    // the plain file name without its folder.
    QVERIFY(page.contains(QStringLiteral("<a href=\"../lib/top/src/100%25%23.v\">100%#.v</a>")));
}

// The rows hold line ends other than a plain line feed, control characters, and marks that open or
// close comments. Each text begins with the word one, which the test searches for.
void tst_DocumentGenerator::textsStayInsideTheirElements_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("CR") << "one\rtwo";
    QTest::newRow("CR LF") << "one\r\ntwo";
    QTest::newRow("NEL") << QString("one") + QChar(0x85) + "two";
    QTest::newRow("U+2028") << QString("one") + QChar(0x2028) + "two";
    QTest::newRow("a C1 control") << QString("one") + QChar(0x90) + "two";
    QTest::newRow("end of a block comment") << "one */ two";
    QTest::newRow("comment dashes") << "one -- two";
    QTest::newRow("end of an HTML comment") << "one --> <script>alert(1)</script>";
    QTest::newRow("start of an HTML comment") << "one <!-- two";
}

void tst_DocumentGenerator::textsStayInsideTheirElements()
{
    QFETCH(QString, text);
    auto solo = QSharedPointer<Component>::create(SOLO);
    solo->setDescription(text);
    // The same text goes into the port as well, so two different places of the page are tried at
    // once.
    addPort(*solo, QStringLiteral("clk"), DirectionTypes::IN)->setDescription(text);
    write(QStringLiteral("solo"), solo);
    scan();
    const QString page = generate(SOLO);

    QVERIFY(page.contains(QStringLiteral("<strong>Description:</strong> one")));
    // No character that HTML 4.01 leaves unused, no comment, no element of the text.
    QVERIFY2(!QRegularExpression(QStringLiteral("[\\x{00}-\\x{08}\\x{0B}\\x{0C}\\x{0E}-\\x{1F}\\x{7F}-\\x{9F}]"))
        .match(page).hasMatch(), qPrintable(page));
    // The page writes no comments itself, so either mark could only have come from the text.
    QVERIFY(!page.contains(QStringLiteral("<!--")) && !page.contains(QStringLiteral("-->")));
    QVERIFY(!page.contains(QStringLiteral("<script")));

    const QString onsgmls = QStandardPaths::findExecutable(QStringLiteral("onsgmls"));
    const QString catalog = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc");
    // The checks above have already run at this point; the skip leaves out the validator alone.
    if (onsgmls.isEmpty() || !QFile::exists(catalog))
    {
        QSKIP("onsgmls or the HTML 4.01 catalogue not installed");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Together these two settings make onsgmls read the page as UTF-8 instead of by its default
    // character set.
    environment.insert(QStringLiteral("SP_CHARSET_FIXED"), QStringLiteral("YES"));
    environment.insert(QStringLiteral("SP_ENCODING"), QStringLiteral("utf-8"));
    int exitCode = 0;
    const QString output = runTool(onsgmls, {QStringLiteral("-s"), QStringLiteral("-c"), catalog, pagePath_},
        environment, &exitCode);
    // The option -s suppresses the normal output, so anything printed is a complaint, even when
    // the exit code is zero.
    QVERIFY2(exitCode == 0 && output.trimmed().isEmpty(), qPrintable(output));
}

// The rows belong to the views broken, wrongkind and badconf, in that order. One page holds all
// three errors, and each row looks for its own.
void tst_DocumentGenerator::viewErrorsArePagedAndReported_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("missing configuration")
        << QStringLiteral("VLNV: acme:lib:missing.conf:1.0 was not found in library.");
    QTest::newRow("design reference of another kind") << QStringLiteral(
        "VLNV: acme:lib:sub:1.0 was not for design or design configuration.");
    QTest::newRow("configuration of a component") << QStringLiteral("VLNV: acme:lib:sub:1.0 was not for design.");
}

void tst_DocumentGenerator::viewErrorsArePagedAndReported()
{
    QFETCH(QString, message);
    writeHierarchy();
    const QString page = generate(TOP);

    // The surrounding markup is part of the search, so the message must stand in a paragraph of
    // its own. The full stop keeps the message ending in "for design." from matching the longer
    // one.
    QVERIFY(page.contains(QStringLiteral("\t\t\t<p>\n\t\t\t<strong>") + message + QStringLiteral("</strong><br>\n\t\t\t</p>\n")));
    QVERIFY(errors_.contains(message));
}

void tst_DocumentGenerator::missingComponentWritesNothing_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::newRow("not in the library") << GHOST;
    // This document is in the library but is not a component, and it must be refused with the same
    // message.
    QTest::newRow("a design") << TOP_DESIGN;
}

void tst_DocumentGenerator::missingComponentWritesNothing()
{
    QFETCH(VLNV, vlnv);
    writeHierarchy();
    // It would answer yes, so an empty list of questions shows that recording was never offered.
    ScriptedQuestion question(true);
    const QString page = generate(vlnv, &question);

    QVERIFY(page.isEmpty());
    QCOMPARE(errors_, QStringList{QStringLiteral("VLNV was not found in the library.")});
    QVERIFY(question.asked.isEmpty());
}

void tst_DocumentGenerator::pageIsValidHtml401()
{
    writeHierarchy();
    // The returned text is not needed, because both tools read the page file itself.
    generate(TOP);

    const QString onsgmls = QStandardPaths::findExecutable(QStringLiteral("onsgmls"));
    const QString catalog = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc");
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (onsgmls.isEmpty() || tidy.isEmpty() || !QFile::exists(catalog))
    {
        QSKIP("onsgmls, the HTML 4.01 catalogue or tidy not installed");
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SP_CHARSET_FIXED"), QStringLiteral("YES"));
    environment.insert(QStringLiteral("SP_ENCODING"), QStringLiteral("utf-8"));
    int exitCode = 0;
    QString output = runTool(onsgmls, {QStringLiteral("-s"), QStringLiteral("-c"), catalog, pagePath_}, environment,
        &exitCode);
    QVERIFY2(exitCode == 0 && output.trimmed().isEmpty(), qPrintable(output));

    output = runTool(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), pagePath_}, environment, &exitCode);
    QStringList problems;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        // HTML 4.01 does not require a summary on tables, so this one remark of tidy is let
        // through and any other line counts as a problem. The exit code is not used, since tidy
        // also returns a non-zero one for warnings.
        if (!line.contains(QStringLiteral("lacks \"summary\" attribute")))
        {
            problems.append(line);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_DocumentGenerator::pageIsUtf8WhateverTheStream()
{
    auto solo = QSharedPointer<Component>::create(SOLO);
    solo->setDescription(QStringLiteral("Price \u20ac5, na\u00efve"));
    write(QStringLiteral("solo"), solo);
    scan();

    // Latin-1 has no euro sign, so the text can come back whole only if the generator sets the
    // stream to UTF-8 itself.
    const QString page = generate(SOLO, nullptr, "ISO-8859-1");

    QVERIFY(page.contains(QStringLiteral("<strong>Description:</strong> Price \u20ac5, na\u00efve<br>")));
}

void tst_DocumentGenerator::picturesAreSanitisedAndReplaced()
{
    writeHierarchy();
    const QString folder = root_->path() + QStringLiteral("/out/");
    // A file that is no picture already has the name of the top picture. Reading a size of 6 by 4
    // from it later proves that it was replaced.
    LibraryFixture::writeFile(folder + QStringLiteral("acme.lib.top.1.0.png"), "old, not a picture");

    const QString page = generate(TOP);

    // The views broken, wrongkind and badconf have pictures too, although their documents lead to
    // errors; the views rtl and plain have none.
    QStringList expected{QStringLiteral("doc.html"), QStringLiteral("acme.lib.top.1.0.png"),
        QStringLiteral("acme.lib.top.1.0.structural.png"), QStringLiteral("acme.lib.top.1.0..._direct.png"),
        QStringLiteral("acme.lib.top.1.0.broken.png"), QStringLiteral("acme.lib.top.1.0.wrongkind.png"),
        QStringLiteral("acme.lib.top.1.0.badconf.png"), QStringLiteral("acme.lib.sub.1.0.png"),
        QStringLiteral("acme.lib.sub.1.0.hier.png"), QStringLiteral("___evil.lib.leaf.1.0.png")};
    // The list above follows the page, whereas the folder listing is sorted by name.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    // A name that kept its leading dots and slash would have put a picture here, one folder above
    // the page.
    QCOMPARE(QDir(root_->path()).entryList(QDir::Files), QStringList());

    QImage replaced(folder + QStringLiteral("acme.lib.top.1.0.png"));
    QCOMPARE(replaced.size(), QSize(6, 4));
    QVERIFY(page.contains(QStringLiteral("<img src=\"acme.lib.top.1.0..._direct.png\" alt=\"View: ../direct preview picture\"><br>")));
    QVERIFY(page.contains(QStringLiteral("<img src=\"___evil.lib.leaf.1.0.png\" alt=\"../evil - lib - leaf - 1.0 preview picture\"><br>")));
    QVERIFY(errors_.filter(QStringLiteral("picture")).isEmpty());
}

void tst_DocumentGenerator::failedPictureIsReportedAndNotRecorded()
{
    writeSolo();
    // A folder in the place of the picture: neither removed nor written, whoever runs the test.
    const QString blocked = root_->path() + QStringLiteral("/out/acme.lib.solo.1.0.png");
    QVERIFY(QDir().mkpath(blocked));
    ScriptedQuestion question(true);

    const QString page = generate(SOLO, &question);

    // The exact list shows that the failed picture is the only thing reported; recording the page
    // added no message.
    QCOMPARE(errors_, QStringList{QStringLiteral("Could not save picture %1").arg(blocked)});
    // The page still refers to the picture that could not be saved.
    QVERIFY(page.contains(QStringLiteral("<img src=\"acme.lib.solo.1.0.png\"")));
    const auto component = library_->getModel(SOLO).dynamicCast<Component>();
    // Only the page is recorded. Its path is relative to the component's folder, lib/solo, hence
    // two steps up.
    QCOMPARE(component->getFileSet(QStringLiteral("Documentation"))->getFileNames(),
        QStringList{QStringLiteral("../../out/doc.html")});

    pictures_.undrawable.insert(QStringLiteral("solo"));
    // With the folder gone the file could be written, so the error below can come only from the
    // null image.
    QDir().rmdir(blocked);
    errors_.clear();
    generate(SOLO);
    QCOMPARE(errors_, QStringList{QStringLiteral("Could not save picture %1").arg(blocked)});
    // A picture that was not drawn must not leave an empty file behind.
    QVERIFY(!QFile::exists(blocked));
}

void tst_DocumentGenerator::recordingTwiceAddsEachFileOnce()
{
    writeSolo();
    ScriptedQuestion question(true);
    generate(SOLO, &question);
    // A second generator meets the file set left by the first and has to reuse it.
    generate(SOLO, &question);

    QCOMPARE(question.asked.size(), 2);
    QCOMPARE(question.asked.first(), QStringLiteral("Save generated documentation to metadata?|"
        "Would you like to save the generated documentation to IP-Xact metadata?"));
    QVERIFY(errors_.isEmpty());

    const QString xmlPath = library_->getPath(SOLO);
    // A new handler reads the component from disk, so the checks below see what was saved and not
    // the objects still held in memory.
    library_.reset(new LibraryHandler);
    library_->rescanLibrary();
    const auto component = library_->getModel(SOLO).dynamicCast<Component>();
    QVERIFY(component);
    // One file set and, further down, two files: a second recording that only appended would give
    // more.
    QCOMPARE(component->getFileSets()->size(), 1);
    const auto fileSet = component->getFileSet(QStringLiteral("Documentation"));
    QVERIFY(fileSet);
    QCOMPARE(*fileSet->getGroups(), QStringList{QStringLiteral("documentation")});
    QCOMPARE(fileSet->getFileNames(), QStringList({QStringLiteral("../../out/doc.html"),
        QStringLiteral("../../out/acme.lib.solo.1.0.png")}));
    const auto page = fileSet->getFiles()->at(0);
    QCOMPARE(page->getDescription(),
        QStringLiteral("Html file that contains the documentation for this component and subcomponents"));
    QVERIFY(!page->isIncludeFile());
    const auto picture = fileSet->getFiles()->at(1);
    QCOMPARE(picture->getDescription(), QStringLiteral("Preview picture needed by the html document."));
    QVERIFY(!picture->isIncludeFile());
    // No file types are set for the suffixes here.
    QCOMPARE(*picture->getFileTypes(), QStringList{QStringLiteral("unknown")});
    QVERIFY(library_->isValid(SOLO));

    // Without the schema only the validation of the saved XML is left out; the checks above have
    // been made.
    SKIP_WITHOUT_SCHEMA();
    QString report;
    QVERIFY2(SchemaCheck::validate(LibraryFixture::readFile(xmlPath), &report), qPrintable(report));
}

void tst_DocumentGenerator::answeringNoChangesNothing()
{
    writeSolo();
    // The raw bytes are kept, so that even a rewrite with equal content but other formatting would
    // show.
    const QByteArray before = LibraryFixture::readFile(library_->getPath(SOLO));
    ScriptedQuestion question(false);

    generate(SOLO, &question);

    QCOMPARE(question.asked.size(), 1);
    QCOMPARE(LibraryFixture::readFile(library_->getPath(SOLO)), before);
    // The answer decides about recording only; the picture is saved either way.
    QVERIFY(QFile::exists(root_->path() + QStringLiteral("/out/acme.lib.solo.1.0.png")));
}

void tst_DocumentGenerator::recordingWithoutPathIsReported()
{
    writeSolo();
    const QByteArray before = LibraryFixture::readFile(library_->getPath(SOLO));
    // Neither pictures nor a question are supplied, and recordDocumentation() is called directly
    // below.
    DocumentGenerator generator(library_.data(), SOLO, nullptr, &formatterFactory_, nullptr);
    QSignalSpy errors(&generator, &DocumentGenerator::errorMessage);
    QString text;
    QTextStream stream(&text);
    // The page is never written to a file, so there is no path to it.
    generator.writeDocumentation(stream, root_->path() + QStringLiteral("/nowhere/doc.html"));
    // Drops whatever the writing itself reported, so the single message counted below belongs to
    // the recording.
    errors.clear();

    QVERIFY(!generator.recordDocumentation());

    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("Could not record")));
    // A refused recording must also leave the component's file as it was.
    QCOMPARE(LibraryFixture::readFile(library_->getPath(SOLO)), before);
}

QTEST_MAIN(tst_DocumentGenerator)
#include "tst_DocumentGenerator.moc"
