#include "LibraryFixture.h"

#include <library/LibraryHandler.h>

#include <docmodel/common/Parameter.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>

#include <SchemaCheck.h>

#include <QDomDocument>
#include <QtTest>

using namespace LibraryFixture;

// What the library's save puts in place of a document's file: a file that reads back as the
// document, or nothing at all.
class tst_LibraryFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void forbiddenCharactersAreDroppedFromEveryField_data();
    void forbiddenCharactersAreDroppedFromEveryField();
    void contentThatWouldNotReadBackLeavesTheOldFile_data();
    void contentThatWouldNotReadBackLeavesTheOldFile();

private:
    LibraryHandler* scan();
    // The file the library holds for the component, with the given identifier on its root
    // element (none when empty): an attribute the model keeps for other tools.
    void writeComponentFile(const QString& rootId);

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
    QStringList errors_;
    QString library_;
    QString path_;
};

namespace
{
const VLNV UART(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0");

// The pattern of the third-party files: no address unit bits, a parameter whose identifier is
// its plain name and whose value is a text.
QByteArray uart(const QString& rootAttributes)
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!--made by acme tools-->\n"
        "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
        "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\"%1>\n"
        "\t<ipxact:vendor>acme.example</ipxact:vendor>\n"
        "\t<ipxact:library>ip</ipxact:library>\n"
        "\t<ipxact:name>uart</ipxact:name>\n"
        "\t<ipxact:version>1.0</ipxact:version>\n"
        "\t<ipxact:description>UART core</ipxact:description>\n"
        "\t<ipxact:parameters>\n"
        "\t\t<ipxact:parameter parameterId=\"width\" resolve=\"user\">\n"
        "\t\t\t<ipxact:name>width</ipxact:name>\n"
        "\t\t\t<ipxact:value>\"eight\"</ipxact:value>\n"
        "\t\t</ipxact:parameter>\n"
        "\t</ipxact:parameters>\n"
        "</ipxact:component>\n").arg(rootAttributes).toUtf8();
}

QString rootId(const QString& id)
{
    return id.isEmpty() ? QString() : QStringLiteral(" xml:id=\"%1\"").arg(id);
}

QSharedPointer<Component> read(const QByteArray& content)
{
    QDomDocument document;
    return XmlParser::parse(content, document) ? ComponentReader().createComponentFrom(document)
                                               : QSharedPointer<Component>();
}

// The texts a forbidden character is put between in each kind of field; joined, the field's text
// in the file.
QStringList halvesOf(const QString& kind)
{
    if (kind == "header")
    {
        return {"made by acme", " tools"};
    }
    if (kind == "description")
    {
        return {"UART", " core"};
    }
    if (kind == "name")
    {
        return {"wid", "th"};
    }
    if (kind == "parameter value")
    {
        return {"\"eig", "ht\""};
    }
    return {"to", "p"};
}

QSharedPointer<Parameter> width(const QSharedPointer<Component>& component)
{
    return component->getParameters()->value(0);
}

// The field of the component, or of its file for what the model keeps without a field.
QString field(const QString& kind, const QSharedPointer<Component>& component, const QDomDocument& file)
{
    if (kind == "header")
    {
        return component->getTopComments().join('\n');
    }
    if (kind == "description")
    {
        return component->getDescription();
    }
    if (kind == "name")
    {
        return width(component)->name();
    }
    if (kind == "parameter value")
    {
        return width(component)->getValue();
    }
    return file.documentElement().attribute("xml:id");
}

void setField(const QString& kind, const QSharedPointer<Component>& component, const QString& text)
{
    if (kind == "header")
    {
        component->setTopComments({text});
    }
    else if (kind == "description")
    {
        component->setDescription(text);
    }
    else if (kind == "name")
    {
        width(component)->setName(text);
    }
    else if (kind == "parameter value")
    {
        width(component)->setValue(text);
    }
}
}

void tst_LibraryFileWriter::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_LibraryFileWriter::init()
{
    libraryDir_.reset(new QTemporaryDir);
    library_ = libraryDir_->path() + "/lib";
    path_ = library_ + "/acme.example/ip/uart/1.0/uart.1.0.xml";
    errors_.clear();
}

void tst_LibraryFileWriter::cleanup()
{
    handler_.reset();
}

LibraryHandler* tst_LibraryFileWriter::scan()
{
    setActiveLocations({library_});
    handler_.reset(new LibraryHandler);
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    handler_->rescanLibrary();
    return handler_.data();
}

void tst_LibraryFileWriter::writeComponentFile(const QString& id)
{
    writeFile(path_, uart(rootId(id)));
}

void tst_LibraryFileWriter::forbiddenCharactersAreDroppedFromEveryField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("kept");

    const QList<QPair<const char*, QChar>> characters = {{"U+0000", QChar(0x0000)}, {"U+000C", QChar(0x000C)},
        {"U+001F", QChar(0x001F)}, {"U+FFFE", QChar(0xFFFE)}, {"U+FFFF", QChar(0xFFFF)},
        {"lone high surrogate", QChar(0xD800)}, {"lone low surrogate", QChar(0xDFFF)}};
    for (const char* kind : {"header", "description", "name", "parameter value"})
    {
        for (const auto& character : characters)
        {
            QTest::addRow("%s, %s", kind, character.first) << QString(kind) << character.second << false;
            QTest::addRow("%s, %s, with a kept attribute", kind, character.first)
                << QString(kind) << character.second << true;
        }
    }
    // A file's character references name whole characters, so no surrogate comes from there.
    for (const auto& character : characters)
    {
        if (!character.second.isSurrogate())
        {
            QTest::addRow("kept attribute value, %s", character.first)
                << "kept attribute value" << character.second << true;
        }
    }
}

// Put in by an editor, or read from a file the library's scan did not check, a character that XML
// forbids must not cut the saved file short nor make it unreadable: it is dropped, and the rest
// of the document is saved.
void tst_LibraryFileWriter::forbiddenCharactersAreDroppedFromEveryField()
{
    QFETCH(QString, kind);
    QFETCH(QChar, character);
    QFETCH(bool, kept);

    writeComponentFile(kept ? "top" : QString());
    LibraryHandler* handler = scan();
    QVERIFY(handler->contains(UART));

    const QStringList halves = halvesOf(kind);
    QSharedPointer<Component> edited;
    if (kind == "kept attribute value")
    {
        const QString reference = QStringLiteral("&#%1;").arg(character.unicode());
        edited = read(uart(rootId(halves.join(reference))));
    }
    else
    {
        edited = handler->getModel(UART).dynamicCast<Component>();
        setField(kind, edited, halves.join(character));
    }
    QVERIFY(edited);
    QVERIFY2(handler->writeModelToFile(edited), qPrintable(errors_.join('\n')));
    QCOMPARE(errors_, QStringList());

    const QByteArray saved = readFile(path_);
    QDomDocument file;
    QVERIFY(XmlParser::parse(saved, file));
    // The whole document, the character gone from its field.
    const QSharedPointer<Component> savedComponent = ComponentReader().createComponentFrom(file);
    for (const char* other : {"header", "description", "name", "parameter value"})
    {
        QCOMPARE(field(other, savedComponent, file), halvesOf(other).join(QString()));
    }
    QCOMPARE(file.documentElement().attribute("xml:id"), QString(kept ? "top" : ""));
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(saved, &report), qPrintable(report));
    }

    // The next scan finds the document in its file.
    handler->rescanLibrary();
    QCOMPARE(errors_, QStringList());
    QVERIFY(handler->contains(UART));
}

void tst_LibraryFileWriter::contentThatWouldNotReadBackLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("kept");

    QTest::newRow("written as it stands") << false;
    QTest::newRow("copied with a kept attribute") << true;
}

// A writer that writes malformed XML, here a parameter attribute under a name XML does not allow,
// fails the save with the reason, and the old file stays as it was.
void tst_LibraryFileWriter::contentThatWouldNotReadBackLeavesTheOldFile()
{
    QFETCH(bool, kept);

    writeComponentFile(kept ? "top" : QString());
    LibraryHandler* handler = scan();
    const QByteArray original = readFile(path_);
    QSharedPointer<Component> edited = handler->getModel(UART).dynamicCast<Component>();
    QVERIFY(edited);
    width(edited)->setAttribute("no name", "1");

    QVERIFY(!handler->writeModelToFile(edited));
    QCOMPARE(readFile(path_), original);
    QCOMPARE(errors_.size(), 1);
    const QString failure = QString("Could not write file %1.").arg(QFileInfo(path_).absoluteFilePath());
    QVERIFY2(errors_.first().startsWith(failure + ' ') && errors_.first().size() > failure.size() + 1,
        qPrintable(errors_.first()));
    QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList("uart.1.0.xml"));
}

QTEST_MAIN(tst_LibraryFileWriter)
#include "tst_LibraryFileWriter.moc"
