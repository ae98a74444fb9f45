// The generator over documents written to break its files: texts that would end a comment early,
// ranges and names that VHDL cannot hold as they stand, recursive values and cyclic hierarchies.
// Every file written goes through ghdl; a document that has no VHDL form writes nothing.

#include "VhdlDocuments.h"

#include <generators/vhdl/VhdlGeneral.h>
#include <library/LibraryHandler.h>

#include <common/Utils.h>

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

using namespace VhdlDocuments;

namespace
{
// The text as XML character data; a control character as a character reference, which XML 1.0
// allows for CR and the C1 controls but not for VT and FF.
QString xmlText(const QString& text)
{
    QString escaped;
    for (const QChar character : text)
    {
        if (character == '&' || character == '<' || character == '>' || character.unicode() < 0x20 ||
            (character.unicode() >= 0x7f && character.unicode() < 0xa0))
        {
            escaped += QStringLiteral("&#%1;").arg(character.unicode());
        }
        else
        {
            escaped += character;
        }
    }
    return escaped;
}

bool isXmlText(const QString& text)
{
    return !QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]")).match(text).hasMatch();
}

// The element with a description right after its name.
QString described(const QString& element, const QString& description)
{
    QString text = element;
    const int end = text.indexOf(QStringLiteral("</ipxact:name>")) + int(qstrlen("</ipxact:name>"));
    return text.insert(end, QStringLiteral("<ipxact:description>%1</ipxact:description>").arg(xmlText(description)));
}

QString describedAdHoc(const QString& name, const QString& references, const QString& description)
{
    return QStringLiteral("<ipxact:adHocConnection><ipxact:name>%1</ipxact:name><ipxact:description>%2"
        "</ipxact:description><ipxact:portReferences>%3</ipxact:portReferences></ipxact:adHocConnection>")
        .arg(name, xmlText(description), references);
}

QString describedInstance(const QString& name, const QString& component, const QString& description)
{
    return QStringLiteral("<ipxact:componentInstance><ipxact:instanceName>%1</ipxact:instanceName>"
        "<ipxact:description>%3</ipxact:description><ipxact:componentRef vendor=\"acme.example\" "
        "library=\"hier\" name=\"%2\" version=\"1.0\"/></ipxact:componentInstance>")
        .arg(name, component, xmlText(description));
}

// A leaf whose every text is the given one, and a top over two of its instances, joined by a
// described connection.
QMap<QString, QString> commentDocuments(const QString& text)
{
    const QString slave = QStringLiteral("<ipxact:slave/>");
    QMap<QString, QString> documents;
    documents.insert("note", document("component", "note",
        "<ipxact:busInterfaces>" + described(busInterface("data", slave, {"DATA", "a"}), text) +
        "</ipxact:busInterfaces>" +
        model("note", described(port("a", "in"), text) + described(port("y", "out"), text)) +
        "<ipxact:description>" + xmlText(text) + "</ipxact:description>"));
    documents.insert("noted", document("component", "noted",
        "<ipxact:busInterfaces>" + busInterface("data", slave, {"DATA", "a_in"}) + "</ipxact:busInterfaces>" +
        model("noted", port("a_in", "in") + port("y_out", "out"), QString(), "noted.design")));
    documents.insert("noted.design", document("design", "noted.design",
        "<ipxact:componentInstances>" + describedInstance("u_one", "note", text) +
        describedInstance("u_two", "note", text) + "</ipxact:componentInstances><ipxact:adHocConnections>" +
        describedAdHoc("link", internal("u_one", "y") + internal("u_two", "a"), text) +
        adHoc("a_in", internal("u_one", "a") + external("a_in")) +
        adHoc("y_out", internal("u_two", "y") + external("y_out")) + "</ipxact:adHocConnections>"));
    return documents;
}

// A leaf with an input, an output and a second input of the range, the second input fed one
// bit only, unless no bit is given; the top's ports of the range reach the first two whole.
QMap<QString, QString> rangeDocuments(const QString& left, const QString& right, const QString& topLeft,
    const QString& topRight, const QString& moduleParameters, const QString& fedBit)
{
    QMap<QString, QString> documents;
    documents.insert("ranged", document("component", "ranged", model("ranged",
        port("p", "in", left, right) + port("p2", "in", left, right) + port("q", "out", left, right),
        moduleParameters)));
    addTop(documents, "ranges", port("pin", "in", topLeft, topRight) + port("b", "in") +
            port("qout", "out", topLeft, topRight), instance("u", "ranged"),
        adHoc("pin", internal("u", "p") + external("pin")) + adHoc("qout", internal("u", "q") + external("qout")) +
            (fedBit.isEmpty() ? QString() : adHoc("b", internal("u", "p2", fedBit, fedBit) + external("b"))));
    return documents;
}

// A name as XML text or attribute value.
QString xmlName(const QString& name)
{
    QString escaped = xmlText(name);
    return escaped.replace('"', QStringLiteral("&quot;")).replace('\'', QStringLiteral("&apos;"));
}

// The name given to the input of a leaf component and to the top's port that reaches it; with
// "_comp" after it to the leaf, "_u" to its instance and "_s" to the connection from the
// instance to a second one, so that no two of them are named alike in one region.
QMap<QString, QString> nameDocuments(const QString& name)
{
    const QString xml = xmlName(name);
    const QString leaf = xmlName(name + "_comp");
    const QString label = xmlName(name + "_u");
    QMap<QString, QString> documents;
    documents.insert("named", document("component", leaf, model(leaf, port(xml, "in") + port("y", "out"))));
    documents.insert("sink", document("component", "sink", model("sink", port("a", "in"))));
    addTop(documents, "names", port(xml, "in"), instance(label, leaf) + instance("u_sink", "sink"),
        adHoc("input", internal(label, xml) + external(xml)) +
            adHoc(xmlName(name + "_s"), internal(label, "y") + internal("u_sink", "a")));
    return documents;
}

// Analyses and elaborates the files; nothing of a document's text became a design unit.
void analyseWithoutInjectedUnit(const QString& folder, const QStringList& files, const QString& top)
{
    analyseAndElaborate(folder, files, top);
    const Ghdl units = ghdl(folder, {"--dir", "--std=08", "--workdir=" + folder});
    QVERIFY2(!units.output.contains("injected", Qt::CaseInsensitive), qPrintable(units.output));
}

// The text that VHDL reads as code: comments and string literals removed, a character literal
// taken whole, so that its quote starts no string.
QString codeOf(const QString& text)
{
    QString code;
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.midRef(i, 2) == QLatin1String("--"))
        {
            while (i + 1 < text.size() && text.at(i + 1) != '\n')
            {
                ++i;
            }
        }
        else if (text.at(i) == '\'' && i + 2 < text.size() && text.at(i + 2) == '\'')
        {
            code += text.midRef(i, 3);
            i += 2;
        }
        else if (text.at(i) == '"')
        {
            // A doubled quote stands for one inside the literal.
            for (++i; i < text.size() && (text.at(i) != '"' || text.midRef(i, 2) == QLatin1String("\"\"")); ++i)
            {
                i += text.midRef(i, 2) == QLatin1String("\"\"") ? 1 : 0;
            }
            code += ' ';
        }
        else
        {
            code += text.at(i);
        }
    }
    return code;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
}

class tst_VhdlGenerator2Hostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commentTextsCannotCarryCode_data();
    void commentTextsCannotCarryCode();
    void stringValuesHoldTheirControlsByName();
    void rangesKeepTheirWidthAndBounds_data();
    void rangesKeepTheirWidthAndBounds();
    void rangeWiderThanVhdlIndexesWritesNothing();
    void boundsNoVhdlHoldsWriteNothing_data();
    void boundsNoVhdlHoldsWriteNothing();
    void namesTakeALegalForm_data();
    void namesTakeALegalForm();
    void textsWithoutVhdlFormWriteNothing_data();
    void textsWithoutVhdlFormWriteNothing();
    void recursiveValuesAreReportedAndNotWritten();
    void hostileValuesWriteNoCode_data();
    void hostileValuesWriteNoCode();
    void cyclicInstantiationWritesNothing_data();
    void cyclicInstantiationWritesNothing();
    void commentLinesStayShort_data();
    void commentLinesStayShort();

private:
    // A library of the documents only, in a folder of the row's own.
    void useDocuments(const QString& name, const QMap<QString, QString>& documents);
    QSharedPointer<Component> component(const QString& name);

    QTemporaryDir folder_;
    QString location_;
    QScopedPointer<LibraryHandler> library_;
};

void tst_VhdlGenerator2Hostile::initTestCase()
{
    QVERIFY(folder_.isValid());
    QSettings().setValue("General/Username", "tester");
}

void tst_VhdlGenerator2Hostile::cleanupTestCase()
{
    QSettings().setValue("General/Username", "tester");
}

void tst_VhdlGenerator2Hostile::useDocuments(const QString& name, const QMap<QString, QString>& documents)
{
    location_ = folder_.path() + "/" + name;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        QVERIFY(writeText(QStringLiteral("%1/lib/%2/%2.xml").arg(location_, entry.key()), entry.value()));
    }
    QSettings settings;
    settings.setValue("Library/ActiveLocations", QStringList(location_ + "/lib"));
    settings.sync();
    library_.reset(new LibraryHandler);
    library_->rescanLibrary();
}

QSharedPointer<Component> tst_VhdlGenerator2Hostile::component(const QString& name)
{
    return library_->getModel(VLNV(VLNV::COMPONENT, "acme.example", "hier", name, "1.0")).dynamicCast<Component>();
}

void tst_VhdlGenerator2Hostile::commentTextsCannotCarryCode_data()
{
    QTest::addColumn<QString>("terminator");
    // True for a line terminator: the text after it starts a comment line of its own.
    QTest::addColumn<bool>("splits");
    QTest::newRow("CR") << "\r" << true;
    QTest::newRow("CR LF") << "\r\n" << true;
    QTest::newRow("LF") << "\n" << true;
    QTest::newRow("VT") << "\v" << true;
    QTest::newRow("FF") << "\f" << true;
    QTest::newRow("NEL") << QString(QChar(0x85)) << true;
    QTest::newRow("U+2028") << QString(QChar(0x2028)) << true;
    QTest::newRow("U+2029") << QString(QChar(0x2029)) << true;
    QTest::newRow("end of a block comment") << " */ " << false;
    QTest::newRow("comment dashes") << " -- " << false;
}

void tst_VhdlGenerator2Hostile::commentTextsCannotCarryCode()
{
    QFETCH(QString, terminator);
    QFETCH(bool, splits);
    // Code after the terminator that ghdl would analyse if the comment ended there.
    const QString text = "A note." + terminator + "entity injected is end entity injected;" + terminator +
        "use work.all;";
    // VT, FF and the other C0 controls cannot stand in an XML file: there the documents carry a
    // plain text, and only the top's own texts, set here, the hostile one.
    const bool inDocuments = isXmlText(text);
    useDocuments(QTest::currentDataTag(), commentDocuments(inDocuments ? text : QStringLiteral("A note.")));
    QSharedPointer<Component> top = component("noted");
    QVERIFY(top);
    top->setDescription(text + "\x07 rings");
    top->getViews()->first()->setDescription(text);
    for (const QSharedPointer<Port>& port : *top->getPorts())
    {
        port->setDescription(text);
    }
    // The interface's name goes into a comment too.
    top->getBusInterfaces()->first()->setName("data" + text);
    top->getBusInterfaces()->first()->setDescription(text);
    QSharedPointer<ModuleParameter> generic = QSharedPointer<ModuleParameter>::create();
    generic->setName("DEPTH");
    generic->setValue("4");
    generic->setDescription(text);
    top->getComponentInstantiations()->first()->getModuleParameters()->append(generic);
    QSettings().setValue("General/Username", text);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("note"), "", out + "/note.vhd");
    const Run run = generate(*library_, top, "structural", out + "/noted.vhd");
    QSettings().setValue("General/Username", "tester");
    QVERIFY2(leaf.written && run.written, qPrintable((leaf.errors + run.errors).join('\n')));

    for (const QString& file : {QStringLiteral("note.vhd"), QStringLiteral("noted.vhd")})
    {
        const QByteArray bytes = readBytes(out + "/" + file);
        // No line terminator but LF, and no other control but the blank's.
        static const QRegularExpression control("[\\x00-\\x09\\x0b-\\x1f\\x7f-\\x9f]");
        QVERIFY2(!control.match(QString::fromLatin1(bytes)).hasMatch(), qPrintable(file));
        int injected = 0;
        for (const QString& line : QString::fromLatin1(bytes).split('\n'))
        {
            const int at = line.indexOf("injected");
            if (at >= 0)
            {
                ++injected;
                QVERIFY2(line.left(at).contains("--"), qPrintable(file + ": " + line));
            }
        }
        QVERIFY2(injected > 0 || (file == "note.vhd" && !inDocuments), qPrintable(file));
        if (splits && (file == "noted.vhd" || inDocuments))
        {
            // Each line of the text is a comment line of its own.
            QVERIFY2(bytes.contains("\n-- entity injected is end entity injected;\n"), qPrintable(file));
        }
    }

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseWithoutInjectedUnit(out, {"note.vhd", "noted.vhd"}, "noted");
}

void tst_VhdlGenerator2Hostile::stringValuesHoldTheirControlsByName()
{
    // A line break inside a string literal would end the literal's line, and with it a comment
    // holding the literal.
    const QString code = "&#10;end; entity injected is end entity injected;&#13;--";
    QMap<QString, QString> documents;
    documents.insert("rom", document("component", "rom", model("rom", port("clk", "in") +
            port("tag", "in", QString(), QString(), "\"t" + code + "\""),
        moduleParameter("rom_file", "FILE_NAME", "boot.hex" + code, "string"))));
    addTop(documents, "roms", port("clk", "in"),
        instance("u_rom", "rom", settings({{"rom_file", "app" + code + "\t.hex"}})),
        adHoc("clk", internal("u_rom", "clk") + external("clk")));
    QString& rom = documents["rom"];
    rom.replace("<ipxact:direction>in</ipxact:direction><ipxact:drivers>", "<ipxact:direction>in</ipxact:direction>"
        "<ipxact:wireTypeDefs><ipxact:wireTypeDef><ipxact:typeName>string</ipxact:typeName></ipxact:wireTypeDef>"
        "</ipxact:wireTypeDefs><ipxact:drivers>");
    useDocuments("strings", documents);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("rom"), "", out + "/rom.vhd");
    const Run top = generate(*library_, component("roms"), "structural", out + "/roms.vhd");
    QVERIFY2(leaf.written && top.written, qPrintable((leaf.errors + top.errors).join('\n')));
    const QString leafText = readText(out + "/rom.vhd");
    const QString topText = readText(out + "/roms.vhd");
    QVERIFY2(leafText.contains("FILE_NAME        : string := \"boot.hex\" & LF & \"end; entity injected is end "
        "entity injected;\" & CR & \"--\"\n"), qPrintable(leafText));
    QVERIFY2(topText.contains("FILE_NAME        => \"app\" & LF & \"end; entity injected is end entity injected;\" & "
        "CR & \"--\" & HT & \".hex\"\n"), qPrintable(topText));
    QVERIFY2(leafText.contains("tag              : in string := \"t\" & LF & \"end;"), qPrintable(leafText));

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseWithoutInjectedUnit(out, {"rom.vhd", "roms.vhd"}, "roms");
}

void tst_VhdlGenerator2Hostile::rangesKeepTheirWidthAndBounds_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The top's ports, of the same bits, without the leaf's parameters.
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("topRight");
    QTest::addColumn<QString>("moduleParameters");
    // The bit of p2 that the top's port b feeds, as the design selects it and as the file does.
    QTest::addColumn<QString>("fedBit");
    // The type of the leaf's ports.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fedFormal");
    QTest::addColumn<QStringList>("errors");

    const QString width = moduleParameter("WIDTH", "WIDTH", "8", "integer");
    QTest::newRow("[7:0]") << "7" << "0" << "7" << "0" << QString() << "7" << "std_logic_vector(7 downto 0)" << "p2(7)"
        << QStringList();
    QTest::newRow("[0:7]") << "0" << "7" << "0" << "7" << QString() << "0" << "std_logic_vector(0 to 7)" << "p2(0)"
        << QStringList();
    QTest::newRow("[3:10]") << "3" << "10" << "3" << "10" << QString() << "3" << "std_logic_vector(3 to 10)" << "p2(3)"
        << QStringList();
    QTest::newRow("[0:0]") << "0" << "0" << "0" << "0" << QString() << "0" << "std_logic" << "p2 " << QStringList();
    const QString negative = "The range [-5:0] of port %1 of component acme.example:hier:%2:1.0 has bounds that VHDL "
        "cannot index; it is written as (0 to 5).";
    QTest::newRow("[-5:0]") << "-5" << "0" << "-5" << "0" << QString() << "0" << "std_logic_vector(0 to 5)" << "p2(5)"
        << QStringList{negative.arg("p", "ranged"), negative.arg("p2", "ranged"), negative.arg("q", "ranged"),
               negative.arg("pin", "ranges"), negative.arg("qout", "ranges"), negative.arg("p", "ranged"),
               negative.arg("p2", "ranged"), negative.arg("q", "ranged")};
    QTest::newRow("[WIDTH-1:0]") << "WIDTH-1" << "0" << "7" << "0" << width
        << "7" << "std_logic_vector(WIDTH-1 downto 0)" << "p2(7)" << QStringList();
    QTest::newRow("[0:WIDTH-1]") << "0" << "WIDTH-1" << "0" << "7" << width << "0" << "std_logic_vector(0 to WIDTH-1)"
        << "p2(0)" << QStringList();
    const QString wide = "The range [1099511627775:1099511627768] of port %1 of component acme.example:hier:%2:1.0 "
        "has bounds that VHDL cannot index; it is written as (7 downto 0).";
    // A design's part select takes no bit beyond integer, so no bit of p2 is fed alone.
    QTest::newRow("[2**40-1:2**40-8]") << "2**40-1" << "2**40-8" << "'hFFFFFFFFFF" << "'hFFFFFFFFF8" << QString()
        << QString() << "std_logic_vector(7 downto 0)" << "p2               => (others => 'Z')"
        << QStringList{wide.arg("p", "ranged"), wide.arg("p2", "ranged"), wide.arg("q", "ranged"),
               wide.arg("pin", "ranges"), wide.arg("qout", "ranges"), wide.arg("p", "ranged"),
               wide.arg("p2", "ranged"), wide.arg("q", "ranged"),
               "Input port p2 of instance u is connected to nothing and has no default value; it is tied to "
               "(others => 'Z')."};
}

void tst_VhdlGenerator2Hostile::rangesKeepTheirWidthAndBounds()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, topLeft);
    QFETCH(QString, topRight);
    QFETCH(QString, moduleParameters);
    QFETCH(QString, fedBit);
    QFETCH(QString, type);
    QFETCH(QString, fedFormal);
    QFETCH(QStringList, errors);
    useDocuments(QTest::currentDataTag(), rangeDocuments(left, right, topLeft, topRight, moduleParameters, fedBit));

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("ranged"), "", out + "/ranged.vhd");
    const Run top = generate(*library_, component("ranges"), "structural", out + "/ranges.vhd");
    QVERIFY2(leaf.written && top.written, qPrintable((leaf.errors + top.errors).join('\n')));
    QCOMPARE(leaf.errors + top.errors, errors);

    const QString leafText = readText(out + "/ranged.vhd");
    const QString topText = readText(out + "/ranges.vhd");
    for (const QString& name : {QStringLiteral("p "), QStringLiteral("p2"), QStringLiteral("q ")})
    {
        const QString direction = name == "q " ? "out" : "in";
        const QRegularExpression declaration("\n\\s+" + QRegularExpression::escape(name.trimmed()) + "\\s+: " +
            direction + " " + QRegularExpression::escape(type) + "[;\n]");
        QVERIFY2(declaration.match(leafText).hasMatch(), qPrintable(name + type + "\n" + leafText));
        QCOMPARE(topText.count(declaration), 1);
    }
    QVERIFY2(topText.contains("      " + fedFormal), qPrintable(topText));

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseAndElaborate(out, {"ranged.vhd", "ranges.vhd"}, "ranges");
}

void tst_VhdlGenerator2Hostile::rangeWiderThanVhdlIndexesWritesNothing()
{
    QMap<QString, QString> documents;
    documents.insert("huge", document("component", "huge", model("huge", port("p", "in", "2**40-1", "0"))));
    useDocuments("huge", documents);

    const QString path = location_ + "/huge.vhd";
    const Run run = generate(*library_, component("huge"), "", path);
    QVERIFY(!run.written);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!run.notices.contains("Done writing the vhdl file."));
    QCOMPARE(run.errors, QStringList("The range [1099511627775:0] of port p of component acme.example:hier:huge:1.0 "
        "is wider than VHDL can index; no vhdl file is written."));
}

// Mended: a bound of 2^63 or more was reported as beyond the 64-bit integers and taken as 0, so
// that the port was written as one bit and the file recorded.
void tst_VhdlGenerator2Hostile::boundsNoVhdlHoldsWriteNothing_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The port's type: none, so that its range gives it one, or a vector.
    QTest::addColumn<QString>("type");
    // The value that the top's instance gives the leaf's WIDTH, 8 unless given: then the leaf's
    // own run writes its file.
    QTest::addColumn<QString>("width");
    // The error of the runs that write nothing.
    QTest::addColumn<QString>("error");

    const QString wide = QStringLiteral("The range [%1:%2] of port p of %3 is wider than VHDL can index; no vhdl file "
        "is written.");
    const QString beyond = QStringLiteral("The range [%1:%2] of port p of %3 has a bound beyond the 64-bit integers; "
        "no vhdl file is written.");
    const QString leaf = QStringLiteral("component acme.example:hier:huge:1.0");
    QTest::newRow("2**63-1") << "2**63-1" << "0" << "" << "" << wide.arg("9223372036854775807", "0", leaf);
    QTest::newRow("2**63") << "2**63" << "0" << "" << "" << beyond.arg("9223372036854775808", "0", leaf);
    QTest::newRow("2**63 of a vector") << "2**63" << "0" << "std_logic_vector" << ""
        << beyond.arg("9223372036854775808", "0", leaf);
    QTest::newRow("9223372036854775808 as the right bound") << "7" << "9223372036854775808" << "" << ""
        << beyond.arg("7", "9223372036854775808", leaf);
    QTest::newRow("a bit beyond 2**63") << "2**63+7" << "2**63" << "std_logic_vector" << ""
        << beyond.arg("9223372036854775815", "9223372036854775808", leaf);
    QTest::newRow("the full 64-bit range") << "9223372036854775807" << "-9223372036854775808" << "" << ""
        << wide.arg("9223372036854775807", "-9223372036854775808", leaf);
    QTest::newRow("the full 64-bit range of a vector") << "-9223372036854775808" << "9223372036854775807"
        << "std_logic_vector" << "" << wide.arg("-9223372036854775808", "9223372036854775807", leaf);
    QTest::newRow("a hex literal") << "64'h8000_0000_0000_0000" << "0" << "" << ""
        << beyond.arg("9223372036854775808", "0", leaf);
    // Mended: a bound of 2**64 or more has no value at all; it was reported as one that could
    // not be evaluated and taken as 0, so that the port was written as one bit.
    QTest::newRow("2**64") << "2**64" << "0" << "" << "" << beyond.arg("2**64", "0", leaf);
    QTest::newRow("2**100 of a vector") << "2**100" << "0" << "std_logic_vector" << ""
        << beyond.arg("2**100", "0", leaf);
    QTest::newRow("a range above 2**64") << "2**64+5" << "2**64" << "" << "" << beyond.arg("2**64+5", "2**64", leaf);
    QTest::newRow("2**64 as a decimal literal") << "18446744073709551616" << "0" << "" << ""
        << beyond.arg("18446744073709551616", "0", leaf);
    // Connections take their bits from the range whatever the type.
    QTest::newRow("the full 64-bit range of a std_logic") << "9223372036854775807" << "-9223372036854775808"
        << "std_logic" << "" << wide.arg("9223372036854775807", "-9223372036854775808", leaf);
    // The leaf's own width fits; the one its instance gives it does not.
    const QString instance = QStringLiteral("instance u_huge");
    QTest::newRow("2**63 bits of an instance") << "WIDTH-1" << "0" << "" << "2**63"
        << wide.arg("9223372036854775807", "0", instance);
    QTest::newRow("an instance's bound beyond 2**63") << "WIDTH-1" << "0" << "std_logic_vector" << "2**63+1"
        << beyond.arg("9223372036854775808", "0", instance);
    QTest::newRow("an instance's range across the 64-bit integers") << "WIDTH-1" << "8-WIDTH" << "" << "2**63"
        << wide.arg("9223372036854775807", "-9223372036854775800", instance);
    QTest::newRow("an instance's width of 2**64") << "WIDTH-1" << "0" << "" << "2**64"
        << beyond.arg("WIDTH-1", "0", instance);
}

void tst_VhdlGenerator2Hostile::boundsNoVhdlHoldsWriteNothing()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, type);
    QFETCH(QString, width);
    QFETCH(QString, error);
    QString ports = port("clk", "in") + port("p", "in", left, right);
    if (!type.isEmpty())
    {
        ports.replace("</ipxact:vectors>", "</ipxact:vectors><ipxact:wireTypeDefs><ipxact:wireTypeDef><ipxact:typeName>" +
            type + "</ipxact:typeName></ipxact:wireTypeDef></ipxact:wireTypeDefs>");
    }
    QMap<QString, QString> documents;
    documents.insert("huge", document("component", "huge",
        model("huge", ports, moduleParameter("WIDTH", "WIDTH", "8", "integer"))));
    addTop(documents, "huges", port("clk", "in"),
        instance("u_huge", "huge", width.isEmpty() ? QString() : settings({{"WIDTH", width}})),
        adHoc("clk", internal("u_huge", "clk") + external("clk")));
    useDocuments(QTest::currentDataTag(), documents);

    const QString leafPath = location_ + "/huge.vhd";
    const Run leafRun = generate(*library_, component("huge"), "", leafPath);
    QCOMPARE(leafRun.written, !width.isEmpty());
    QCOMPARE(QFile::exists(leafPath), !width.isEmpty());
    QCOMPARE(leafRun.errors, width.isEmpty() ? QStringList(error) : QStringList());

    const QString topPath = location_ + "/huges.vhd";
    const Run topRun = generate(*library_, component("huges"), "structural", topPath);
    QVERIFY(!topRun.written);
    QVERIFY(!QFile::exists(topPath));
    QVERIFY(!topRun.notices.contains("Done writing the vhdl file."));
    QVERIFY2(topRun.errors.contains(error), qPrintable(topRun.errors.join('\n')));
    QCOMPARE(topRun.errors.filter(QRegularExpression("^The range ")).size(), 1);
}

void tst_VhdlGenerator2Hostile::namesTakeALegalForm_data()
{
    QTest::addColumn<QString>("name");
    // The legal form of the name, and of the name with a suffix.
    QTest::addColumn<QString>("legal");
    QTest::addColumn<QString>("legalWith");
    QTest::newRow("a blank") << "my port" << "\\my port\\" << "\\my port%1\\";
    QTest::newRow("quotes and brackets") << "q\"u'o<te>" << "\\q\"u'o<te>\\" << "\\q\"u'o<te>%1\\";
    QTest::newRow("letters beyond ISO 8859-1") << QString::fromUtf8("\u6570\u636e") << "U6570U636E" << "U6570U636E%1";
    QTest::newRow("a reserved word") << "signal" << "\\signal\\" << "signal%1";
}

void tst_VhdlGenerator2Hostile::namesTakeALegalForm()
{
    QFETCH(QString, name);
    QFETCH(QString, legal);
    QFETCH(QString, legalWith);
    useDocuments(QTest::currentDataTag(), nameDocuments(name));

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component(name + "_comp"), "", out + "/named.vhd");
    const Run sink = generate(*library_, component("sink"), "", out + "/sink.vhd");
    const Run top = generate(*library_, component("names"), "structural", out + "/names.vhd");
    QVERIFY2(leaf.written && sink.written && top.written, qPrintable((leaf.errors + top.errors).join('\n')));
    QCOMPARE(leaf.errors + top.errors, QStringList());
    // Said once in each file, for each kind of name.
    const QString notice = QStringLiteral("The %1 name %2 is written as %3.");
    QCOMPARE(leaf.notices.count(notice.arg("port", name, legal)), 1);
    QCOMPARE(top.notices.count(notice.arg("port", name, legal)), 1);
    if (legalWith.arg("_u") != name + "_u")
    {
        QCOMPARE(top.notices.count(notice.arg("instance", name + "_u", legalWith.arg("_u"))), 1);
        QCOMPARE(top.notices.count(notice.arg("signal", name + "_s", legalWith.arg("_s"))), 1);
    }

    // Every use of a name agrees with its declaration.
    const QString component = legalWith.arg("_comp");
    const QString leafText = readText(out + "/named.vhd");
    const QString topText = readText(out + "/names.vhd");
    QVERIFY2(leafText.contains("entity " + component + " is\n"), qPrintable(leafText));
    QVERIFY(leafText.contains("\n    " + vhdlPadded(legal) + " : in std_logic;\n"));
    QVERIFY2(topText.contains("  component " + component + "\n"), qPrintable(topText));
    QVERIFY(topText.contains("  signal " + vhdlPadded(legalWith.arg("_s")) + " : std_logic;\n"));
    QVERIFY(topText.contains("\n " + legalWith.arg("_u") + " : " + component + "\n"));
    QVERIFY(topText.contains("\n      " + vhdlPadded(legal) + " => " + legal));
    QVERIFY(topText.contains("\n      y                => " + legalWith.arg("_s")));

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseAndElaborate(out, {"named.vhd", "sink.vhd", "names.vhd"}, "names");
}

void tst_VhdlGenerator2Hostile::textsWithoutVhdlFormWriteNothing_data()
{
    QTest::addColumn<QString>("ports");
    // The error of the leaf's own run, and that of the run of the top, which declares the leaf.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("topError");
    const QString del = QStringLiteral("bad") + QChar(0x7f) + QStringLiteral("name");
    const QString leaf = QStringLiteral(" of component acme.example:hier:leaf:1.0");
    // No VHDL identifier holds a control character.
    QTest::newRow("a control character in a name") << port(xmlName(del), "in")
        << "The port name " + del + " is not a legal VHDL identifier."
        << "The port name " + del + leaf + " is not a legal VHDL identifier.";
    QTest::newRow("two names of one legal form") << port("a.b", "in") + port("a_b", "in")
        << "The port name a_b collides with the port name a_b."
        << "The port name a_b" + leaf + " collides with the port name a_b.";
    const QString type = "The type t; hacked : out bit of port p" + leaf + " is no VHDL type; no vhdl file is written.";
    QTest::newRow("a type that would end its declaration")
        << port("p", "in", QString(), QString(), QString(), "t; hacked : out bit") << type << type;
}

void tst_VhdlGenerator2Hostile::textsWithoutVhdlFormWriteNothing()
{
    QFETCH(QString, ports);
    QFETCH(QString, error);
    QFETCH(QString, topError);
    QMap<QString, QString> documents;
    documents.insert("leaf", document("component", "leaf", model("leaf", ports)));
    addTop(documents, "over", port("clk", "in"), instance("u_leaf", "leaf"), QString());
    useDocuments(QTest::currentDataTag(), documents);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("leaf"), "", out + "/leaf.vhd");
    const Run top = generate(*library_, component("over"), "structural", out + "/over.vhd");
    QVERIFY(!leaf.written && !top.written);
    QVERIFY(QDir(out).isEmpty());
    QVERIFY(!leaf.notices.contains("Done writing the vhdl file."));
    QVERIFY(!top.notices.contains("Done writing the vhdl file."));
    QVERIFY2(leaf.errors.contains(error), qPrintable(leaf.errors.join('\n')));
    QVERIFY2(top.errors.contains(topError), qPrintable(top.errors.join('\n')));
}

void tst_VhdlGenerator2Hostile::recursiveValuesAreReportedAndNotWritten()
{
    QMap<QString, QString> documents;
    documents.insert("loops", document("component", "loops", model("loops", port("clk", "in") +
            port("data", "in", "p_self", "0"),
        moduleParameter("p_self", "P_SELF", "p_self + 1", "integer") + moduleParameter("p_a", "P_A", "p_b") +
            moduleParameter("p_b", "P_B", "p_a * 2"))));
    addTop(documents, "looped", port("clk", "in"), instance("u_loops", "loops"),
        adHoc("clk", internal("u_loops", "clk") + external("clk")));
    useDocuments("loops", documents);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("loops"), "", out + "/loops.vhd");
    const Run top = generate(*library_, component("looped"), "structural", out + "/looped.vhd");
    QVERIFY(leaf.written && top.written);
    const QString owner = QStringLiteral("%1 of component acme.example:hier:loops:1.0");
    const QString recursive = QStringLiteral("The value %1 of %2 names parameter %3, whose value refers to itself; ");
    for (const Run& run : {leaf, top})
    {
        QVERIFY(run.errors.contains(recursive.arg("p_self + 1", owner.arg("generic P_SELF"), "P_SELF") +
            "it is not written."));
        QVERIFY(run.errors.contains(recursive.arg("p_b", owner.arg("generic P_A"), "P_B") + "it is not written."));
        QVERIFY(run.errors.contains(recursive.arg("p_a * 2", owner.arg("generic P_B"), "P_A") + "it is not written."));
        QVERIFY(run.errors.contains(recursive.arg("p_self", owner.arg("port data"), "P_SELF") + "0 is used."));
    }
    // No expression of the parameters is written, neither as a default nor as a value.
    for (const QString& text : {readText(out + "/loops.vhd"), readText(out + "/looped.vhd")})
    {
        QVERIFY2(!text.contains("p_self") && !text.contains("p_a") && !text.contains("p_b"), qPrintable(text));
    }
    QVERIFY(readText(out + "/loops.vhd").contains("    P_SELF           : integer\n"));

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseAndElaborate(out, {"loops.vhd", "looped.vhd"}, "looped");
}

// Mended: a range bound or a generic map value that looked like arithmetic of generics was
// written as it stands, so that "--" made a comment of the rest of its line, a parenthesis was
// left open and a sign followed an operator, where VHDL takes none; a character literal took a
// control. Every place of a value takes the row's text, behind a reference where a value is
// arithmetic: the leaf's generics, its port's range and default, the values an instance gives
// them and a tied value.
void tst_VhdlGenerator2Hostile::hostileValuesWriteNoCode_data()
{
    QTest::addColumn<QString>("value");
    // The range of the leaf's port and the value its instance gives WIDTH; the range is std_logic
    // and no value is given where the text is no expression.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("width");
    // The literal a port tied to the text takes. The design's validator refuses a tied value that
    // evaluates to no integer: only those that do tie a port.
    QTest::addColumn<QString>("tied");

    const QString code = " entity injected is end entity injected;";
    QTest::newRow("a statement after a semicolon") << "1;" + code << "std_logic" << "" << "";
    QTest::newRow("an entity after a line feed") << "1\n" + code << "std_logic" << "" << "";
    QTest::newRow("an entity after a carriage return") << "1\r" + code << "std_logic" << "" << "";
    QTest::newRow("an entity after CR LF") << "1\r\n" + code << "std_logic" << "" << "";
    QTest::newRow("an unbalanced parenthesis") << "- (1" << "std_logic" << "" << "";
    QTest::newRow("a lone quote") << "\"injected" << "std_logic" << "" << "";
    QTest::newRow("code between two quotes") << "\"a\");" + code + " --\"" << "std_logic" << "" << "";
    QTest::newRow("a control between apostrophes") << "'\r'" << "std_logic" << "" << "";
    QTest::newRow("a line comment") << "1 // injected" << "std_logic" << "" << "";
    QTest::newRow("a block comment") << "1 /* injected" << "std_logic" << "" << "";
    // Valid arithmetic that VHDL reads otherwise: written as its value.
    QTest::newRow("a VHDL comment") << "-- 1" << "std_logic_vector(9 downto 0)" << "5" << "'1'";
    QTest::newRow("a sign after an operator") << "- -1" << "std_logic_vector(9 downto 0)" << "5" << "'1'";
}

void tst_VhdlGenerator2Hostile::hostileValuesWriteNoCode()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, width);
    QFETCH(QString, tied);
    const QString text = xmlText(value);
    const QString afterReference = "WIDTH " + text;
    QMap<QString, QString> documents;
    documents.insert("valued", document("component", "valued", model("valued",
        port("p", "in", afterReference, "0") + port("d", "in", "7", "0", text) + port("t", "in"),
        moduleParameter("WIDTH", "WIDTH", "8", "integer") + moduleParameter("G_INT", "G_INT", afterReference, "integer") +
            moduleParameter("G_STR", "G_STR", text, "string") + moduleParameter("G_CHR", "G_CHR", text, "character"))));
    addTop(documents, "valueds", port("clk", "in"),
        instance("u", "valued", settings({{"WIDTH", "TOP_W " + text}, {"G_INT", text}, {"G_STR", text}})),
        tied.isEmpty() ? QString() : adHoc("tie_t", internal("u", "t"), text),
        moduleParameter("TOP_W", "TOP_W", "4", "integer"));
    useDocuments(QTest::currentDataTag(), documents);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("valued"), "", out + "/valued.vhd");
    const Run top = generate(*library_, component("valueds"), "structural", out + "/valueds.vhd");
    QVERIFY2(leaf.written && top.written, qPrintable((leaf.errors + top.errors).join('\n')));
    for (const QString& file : {QStringLiteral("valued.vhd"), QStringLiteral("valueds.vhd")})
    {
        const QString written = readText(out + "/" + file);
        QVERIFY2(!codeOf(written).contains("injected", Qt::CaseInsensitive), qPrintable(file + ":\n" + written));
    }
    const QString leafText = readText(out + "/valued.vhd");
    const QString topText = readText(out + "/valueds.vhd");
    QVERIFY2(leafText.contains("    p                : in " + type + ";\n"), qPrintable(leafText));
    QCOMPARE(topText.count(QRegularExpression("\n      WIDTH +=> ")), width.isEmpty() ? 0 : 1);
    QCOMPARE(topText.count(QRegularExpression("\n      WIDTH +=> " + width + "\n")), width.isEmpty() ? 0 : 1);
    QCOMPARE(topText.count(QRegularExpression("\n      t +=> " + tied + ",?\n")), tied.isEmpty() ? 0 : 1);

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseWithoutInjectedUnit(out, {"valued.vhd", "valueds.vhd"}, "valueds");
}

void tst_VhdlGenerator2Hostile::cyclicInstantiationWritesNothing_data()
{
    QTest::addColumn<QVariantMap>("documents");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("cycle");

    const QString clockAdHoc = adHoc("clk", internal("u_self", "clk") + external("clk"));
    QMap<QString, QString> self;
    addTop(self, "loop", port("clk", "in"), instance("u_self", "loop"), clockAdHoc);
    QMap<QString, QString> pair;
    addTop(pair, "ping", port("clk", "in"), instance("u_self", "pong"), clockAdHoc);
    addTop(pair, "pong", port("clk", "in"), instance("u_self", "ping"), clockAdHoc);
    // A component instantiated twice, in two branches, makes no cycle; the cycle is further down.
    QMap<QString, QString> deep = pair;
    addTop(deep, "base", port("clk", "in"), instance("u_one", "pong") + instance("u_two", "pong"),
        adHoc("clk", internal("u_one", "clk") + internal("u_two", "clk") + external("clk")));

    const auto variants = [](const QMap<QString, QString>& documents) {
        QVariantMap map;
        for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
        {
            map.insert(entry.key(), entry.value());
        }
        return map;
    };
    QTest::newRow("a design instantiating its own component") << variants(self) << "loop" << "loop";
    QTest::newRow("two designs instantiating each other") << variants(pair) << "ping" << "ping";
    QTest::newRow("a cycle below the top") << variants(deep) << "base" << "pong";
}

void tst_VhdlGenerator2Hostile::cyclicInstantiationWritesNothing()
{
    QFETCH(QVariantMap, documents);
    QFETCH(QString, top);
    QFETCH(QString, cycle);
    QMap<QString, QString> texts;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        texts.insert(entry.key(), entry.value().toString());
    }
    useDocuments(QTest::currentDataTag(), texts);

    const QString path = location_ + "/" + top + ".vhd";
    const Run run = generate(*library_, component(top), "structural", path);
    QVERIFY(!run.written);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!run.notices.contains("Done writing the vhdl file."));
    QCOMPARE(run.errors, QStringList("Cyclic instantiation for vlnv acme.example:hier:" + cycle + ":1.0 was found"));
}

// Mended: a word longer than a line was written on one comment line, however long, and some
// tools read no line of 16 KB (iverilog); every comment line now has a length that they read.
void tst_VhdlGenerator2Hostile::commentLinesStayShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a word of 100,000 characters") << QString(100000, QLatin1Char('w'));
}

void tst_VhdlGenerator2Hostile::commentLinesStayShort()
{
    QFETCH(QString, text);
    useDocuments(QTest::currentDataTag(), commentDocuments(text));
    QSharedPointer<Component> top = component("noted");
    QVERIFY(top);
    top->setDescription(text);
    top->getBusInterfaces()->first()->setName("data" + text);
    QSettings().setValue("General/Username", text);

    const QString out = location_ + "/vhdl";
    QVERIFY(QDir().mkpath(out));
    const Run leaf = generate(*library_, component("note"), "", out + "/note.vhd");
    const Run run = generate(*library_, top, "structural", out + "/noted.vhd");
    QSettings().setValue("General/Username", "tester");
    QVERIFY2(leaf.written && run.written, qPrintable((leaf.errors + run.errors).join('\n')));

    for (const QString& file : {QStringLiteral("note.vhd"), QStringLiteral("noted.vhd")})
    {
        const QString content = readText(out + "/" + file);
        QVERIFY2(content.count('w') >= text.size(), qPrintable(file));
        for (const QString& line : content.split('\n'))
        {
            QVERIFY2(line.size() <= Utils::COMMENT_LINE_LENGTH + 100, qPrintable(file + ": " + line.left(100)));
        }
    }

    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    analyseAndElaborate(out, {"note.vhd", "noted.vhd"}, "noted");
}

QTEST_MAIN(tst_VhdlGenerator2Hostile)
#include "tst_VhdlGenerator2Hostile.moc"
