/*
 * Builds IP-XACT documents as strings, writes them to disk, runs the VHDL generator on a loaded
 * component and passes the result to ghdl. The small builders return XML fragments that nest:
 * references go into adHoc, settings into instance, ports and parameters into model, and document
 * wraps the whole. Texts are inserted as they are, without XML escaping, so callers pass
 * markup-ready strings. The vendor, library and version are the same throughout, which lets
 * documents refer to one another by name alone.
 */
#pragma once

// IP-XACT documents as other tools write them (ids as plain names, values in SystemVerilog
// notation), for the generator tests that run whole libraries, and the ghdl steps that check
// the generated files.

#include <generators/vhdl/VhdlGenerator2.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace VhdlDocuments
{
// The opening part shared by all documents: %1 is the kind of the root element and %2 the
// document's name. The root element stays open here, and document() closes it.
inline const QString HEAD = R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:%1 xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
<ipxact:vendor>acme.example</ipxact:vendor><ipxact:library>hier</ipxact:library>
<ipxact:name>%2</ipxact:name><ipxact:version>1.0</ipxact:version>
)";

inline QString document(const QString& kind, const QString& name, const QString& body)
{
    // The body is appended after arg() has run, so a percent sign followed by a digit in the body
    // is left alone.
    return HEAD.arg(kind, name) + body + QStringLiteral("</ipxact:%1>\n").arg(kind);
}

// The maps list alternates logical and physical names: {"CLK", "clk", "DATA", "=0"} maps CLK onto
// the port clk and ties DATA off to 0. The mode is a finished XML element, not a bare word,
// because it is inserted as it stands.
inline QString busInterface(const QString& name, const QString& mode, const QStringList& maps)
{
    QString portMaps;
    // Steps by pairs; the bound i + 1 drops a last logical name that has no partner.
    for (int i = 0; i + 1 < maps.size(); i += 2)
    {
        // "=value" ties the logical port off instead of mapping it onto a port.
        const QString physical = maps.at(i + 1);
        const QString target = physical.startsWith('=')
            ? QStringLiteral("<ipxact:logicalTieOff>%1</ipxact:logicalTieOff>").arg(physical.mid(1))
            : QStringLiteral("<ipxact:physicalPort><ipxact:name>%1</ipxact:name></ipxact:physicalPort>").arg(physical);
        portMaps += QStringLiteral("<ipxact:portMap><ipxact:logicalPort><ipxact:name>%1</ipxact:name>"
            "</ipxact:logicalPort>%2</ipxact:portMap>").arg(maps.at(i), target);
    }
    // The placeholders are numbered by argument, not by position: the mode, %2, comes after the
    // abstraction types, where the schema expects it.
    return QStringLiteral("<ipxact:busInterface><ipxact:name>%1</ipxact:name>"
        "<ipxact:busType vendor=\"acme.example\" library=\"hier\" name=\"bus\" version=\"1.0\"/>"
        "<ipxact:abstractionTypes><ipxact:abstractionType>"
        "<ipxact:abstractionRef vendor=\"acme.example\" library=\"hier\" name=\"bus.absDef\" version=\"1.0\"/>"
        "<ipxact:portMaps>%3</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes>%2"
        "</ipxact:busInterface>").arg(name, mode, portMaps);
}

// A port: direction, then optionally the vector bounds, a default value and a user type.
inline QString port(const QString& name, const QString& direction, const QString& left = QString(),
    const QString& right = QString(), const QString& defaultValue = QString(), const QString& type = QString())
{
    QString wire = QStringLiteral("<ipxact:direction>%1</ipxact:direction>").arg(direction);
    // The left bound alone decides between vector and scalar, so a right bound without a left one
    // is ignored.
    if (!left.isEmpty())
    {
        wire += QStringLiteral("<ipxact:vectors><ipxact:vector><ipxact:left>%1</ipxact:left>"
            "<ipxact:right>%2</ipxact:right></ipxact:vector></ipxact:vectors>").arg(left, right);
    }
    if (!type.isEmpty())
    {
        // The type fills both places marked %1: "word" gives the type name "word" and the
        // definition "dac_lib.types.word".
        wire += QStringLiteral("<ipxact:wireTypeDefs><ipxact:wireTypeDef><ipxact:typeName>%1</ipxact:typeName>"
            "<ipxact:typeDefinition>dac_lib.types.%1</ipxact:typeDefinition></ipxact:wireTypeDef>"
            "</ipxact:wireTypeDefs>").arg(type);
    }
    if (!defaultValue.isEmpty())
    {
        wire += QStringLiteral("<ipxact:drivers><ipxact:driver><ipxact:defaultValue>%1</ipxact:defaultValue>"
            "</ipxact:driver></ipxact:drivers>").arg(defaultValue);
    }
    return QStringLiteral("<ipxact:port><ipxact:name>%1</ipxact:name><ipxact:wire>%2</ipxact:wire></ipxact:port>")
        .arg(name, wire);
}

// A model with one view: a flat one names only its instantiation, a hierarchical one its design.
inline QString model(const QString& name, const QString& ports, const QString& moduleParameters = QString(),
    const QString& design = QString(), const QString& fileSetRef = QString())
{
    // An empty design name makes the view flat. The same test decides three things that must
    // agree: this reference, the instantiation it points to and the name of the view.
    const QString designReference = design.isEmpty() ? QString()
        : QStringLiteral("<ipxact:designInstantiationRef>design</ipxact:designInstantiationRef>");
    const QString designInstantiation = design.isEmpty() ? QString()
        : QStringLiteral("<ipxact:designInstantiation><ipxact:name>design</ipxact:name><ipxact:designRef "
              "vendor=\"acme.example\" library=\"hier\" name=\"%1\" version=\"1.0\"/></ipxact:designInstantiation>")
              .arg(design);
    // One arg() call fills all seven places at once, so text that is already inserted isn't
    // searched for placeholders again. Chained calls would replace a "%1" that came in with the
    // ports or parameters. A flat view is named "rtl", a hierarchical one "structural", and
    // callers have to ask the generator for that name.
    return QStringLiteral("<ipxact:model><ipxact:views><ipxact:view><ipxact:name>%1</ipxact:name>"
        "<ipxact:componentInstantiationRef>implementation</ipxact:componentInstantiationRef>%2</ipxact:view>"
        "</ipxact:views><ipxact:instantiations><ipxact:componentInstantiation><ipxact:name>implementation"
        "</ipxact:name><ipxact:language>vhdl</ipxact:language><ipxact:moduleName>%3</ipxact:moduleName>%4%5"
        "</ipxact:componentInstantiation>%6</ipxact:instantiations><ipxact:ports>%7</ipxact:ports>"
        "</ipxact:model>")
        .arg(design.isEmpty() ? QStringLiteral("rtl") : QStringLiteral("structural"), designReference, name,
            moduleParameters.isEmpty() ? QString()
                                       : "<ipxact:moduleParameters>" + moduleParameters + "</ipxact:moduleParameters>",
            fileSetRef, designInstantiation, ports);
}

// The values go inside the component reference, as the finished element that settings() returns;
// left empty, the instance keeps the component's own values.
inline QString instance(const QString& name, const QString& component, const QString& values = QString())
{
    return QStringLiteral("<ipxact:componentInstance><ipxact:instanceName>%1</ipxact:instanceName>"
        "<ipxact:componentRef vendor=\"acme.example\" library=\"hier\" name=\"%2\" version=\"1.0\">%3"
        "</ipxact:componentRef></ipxact:componentInstance>").arg(name, component, values);
}

// The references are the joined results of internal() and external(). A tied value is written
// before them, and an empty one leaves the element out.
inline QString adHoc(const QString& name, const QString& references, const QString& tiedValue = QString())
{
    const QString tie = tiedValue.isEmpty() ? QString()
        : QStringLiteral("<ipxact:tiedValue>%1</ipxact:tiedValue>").arg(tiedValue);
    return QStringLiteral("<ipxact:adHocConnection><ipxact:name>%1</ipxact:name>%2<ipxact:portReferences>%3"
        "</ipxact:portReferences></ipxact:adHocConnection>").arg(name, tie, references);
}

// Names a port of an instance inside the design. Without a left bound no part select is written,
// and the reference means the whole port.
inline QString internal(const QString& instanceName, const QString& portName, const QString& left = QString(),
    const QString& right = QString())
{
    const QString select = left.isEmpty() ? QString()
        : QStringLiteral("<ipxact:partSelect><ipxact:range><ipxact:left>%1</ipxact:left><ipxact:right>%2"
              "</ipxact:right></ipxact:range></ipxact:partSelect>").arg(left, right);
    return QStringLiteral("<ipxact:internalPortReference componentRef=\"%1\" portRef=\"%2\">%3"
        "</ipxact:internalPortReference>").arg(instanceName, portName, select);
}

// Names a port of the component that holds the design, hence no instance name.
inline QString external(const QString& portName)
{
    return QStringLiteral("<ipxact:externalPortReference portRef=\"%1\"/>").arg(portName);
}

// The id is what expressions and settings() refer to, while the name is the one written as the
// parameter's own name. The two may differ.
inline QString moduleParameter(const QString& id, const QString& name, const QString& value,
    const QString& dataType = QString())
{
    const QString type = dataType.isEmpty() ? QString() : QStringLiteral(" dataType=\"%1\"").arg(dataType);
    return QStringLiteral("<ipxact:moduleParameter parameterId=\"%1\"%2><ipxact:name>%3</ipxact:name>"
        "<ipxact:value>%4</ipxact:value></ipxact:moduleParameter>").arg(id, type, name, value);
}

// Each pair holds the id of the parameter to set and then its new value: {"w", "16"} sets the
// parameter with the id "w" to 16.
inline QString settings(const QList<QPair<QString, QString>>& values)
{
    QString text;
    for (const auto& value : values)
    {
        text += QStringLiteral("<ipxact:configurableElementValue referenceId=\"%1\">%2</ipxact:configurableElementValue>")
            .arg(value.first, value.second);
    }
    return "<ipxact:configurableElementValues>" + text + "</ipxact:configurableElementValues>";
}

// A top over the instances, its design connecting them by ad-hoc connections; the top's ports
// and module parameters as given.
inline void addTop(QMap<QString, QString>& documents, const QString& name, const QString& ports, const QString& instances,
    const QString& adHocs, const QString& moduleParameters = QString())
{
    // Both documents are stored under their own names: for "top" the keys are "top" and
    // "top.design". The component refers to its design by that second name, so the suffix must be
    // the same in all places. An entry already stored under either key is replaced.
    documents.insert(name, document("component", name, model(name, ports, moduleParameters, name + ".design")));
    documents.insert(name + ".design", document("design", name + ".design", "<ipxact:componentInstances>" +
        instances + "</ipxact:componentInstances><ipxact:adHocConnections>" + adHocs + "</ipxact:adHocConnections>"));
}

inline bool writeText(const QString& path, const QString& text)
{
    // QFile doesn't create folders, so they are made first. If that fails, the open below fails
    // too and the caller gets false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The length is compared in UTF-8 bytes, since a text with non-ASCII letters has more bytes
    // than characters.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A generated file's bytes, as its ISO 8859-1 holds them.
inline QByteArray readAll(const QString& path)
{
    // A file that can't be opened gives an empty array here, so a comparison with expected bytes
    // is what reveals it.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Returns nothing because the Qt Test macros leave a function by a plain return. They leave this
// helper only, so the calling test goes on after a failure recorded here.
inline void writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Decodes one character per byte, to match the generated files. It isn't the reverse of writeText:
// an "ä" written there as UTF-8 comes back as two characters.
inline QString readText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll());
}

// The outcome of one generate() call, with the messages in the order they were emitted.
struct Run
{
    bool written = false;
    QStringList errors;
    QStringList notices;
};

// The outcome of one ghdl step; an exit code of -1 stands for a process that crashed.
struct Ghdl
{
    int exitCode = 0;
    QString output;
};

// One ghdl step in the folder, every library kept there.
inline Ghdl ghdl(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Error text joins the normal output, so a failing check can show both in one string.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStandardPaths::findExecutable("ghdl"), arguments);
    // Waits without a time limit, because the length of an analysis depends on the files.
    process.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is turned into -1 and
    // can't pass for success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll())};
}

// Analyses the files in order into work and elaborates the top, all with VHDL-2008.
inline void analyseAndElaborate(const QString& folder, const QStringList& files, const QString& top)
{
    // The work folder and the library search path are the same folder, so units analysed in one
    // step are found by the next.
    const QStringList common = {"--std=08", "--workdir=" + folder, "-P" + folder};
    for (const QString& file : files)
    {
        // File names are relative to the folder, which is also the working directory. A file must
        // come after those whose units it uses, as ghdl looks them up while analysing.
        const Ghdl result = ghdl(folder, QStringList{"-a"} + common + QStringList{file});
        QVERIFY2(result.exitCode == 0, qPrintable(file + ":\n" + result.output + "\n" + readText(folder + "/" + file)));
    }
    const Ghdl result = ghdl(folder, QStringList{"-e"} + common + QStringList{top});
    QVERIFY2(result.exitCode == 0, qPrintable(top + ":\n" + result.output));
}

// One run as a tab runs it: parse, then generate when parse succeeds.
inline Run generate(LibraryInterface& library, QSharedPointer<Component> component, const QString& view,
    const QString& path)
{
    Run run;
    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), &library);
    // The lambdas write into run by reference. It is declared before the generator and so outlives
    // it and these connections.
    QObject::connect(&generator, &VhdlGenerator2::errorMessage, [&run](const QString& m) { run.errors.append(m); });
    QObject::connect(&generator, &VhdlGenerator2::noticeMessage, [&run](const QString& m) { run.notices.append(m); });
    // The chain stops at the first failure: a null component isn't parsed, and after a failed
    // parse no file is generated.
    run.written = component && generator.parse(component, view) && generator.generate(path);
    return run;
}

inline bool hasGhdl()
{
    // Makes the same lookup as ghdl(), and an empty path means that the program isn't installed
    // where it can be found.
    return !QStandardPaths::findExecutable("ghdl").isEmpty();
}
}
