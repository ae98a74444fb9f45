/*
 * Builds identifiers from four texts, from one separated text and from the attributes of an XML
 * element, then looks at their text form and type. The rows for comparison and validity take such
 * objects ready made, so they rely on construction simplifying blanks as its own rows demand. Type
 * and text are checked apart, because an identifier can have a valid type and no texts, or the
 * reverse. The last test passes one through a QVariant by the registered name of its type.
 */
#include <docmodel/common/VLNV.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_VLNV : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void comparison_data();
    void comparison();
    void validityMessages_data();
    void validityMessages();
    void typeNames_data();
    void typeNames();
    void createFromAttributes_data();
    void createFromAttributes();
    void travelsInVariantByTypeName();
};

void tst_VLNV::construction_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("default is empty") << VLNV() << ":::" << int(VLNV::INVALID);
    // Blanks at the ends go and inner runs shrink to one, so " two  blanks " is stored as "two
    // blanks".
    QTest::newRow("four texts are simplified")
        << VLNV(VLNV::COMPONENT, " v ", "l", " two  blanks ", "1.0") << "v:l:two blanks:1.0"
        << int(VLNV::COMPONENT);
    // The type is given by element name in any letter case.
    QTest::newRow("type from its element name")
        << VLNV("IPXACT:COMPONENT", "v", "l", "n", "1") << "v:l:n:1" << int(VLNV::COMPONENT);
    QTest::newRow("split in four") << VLNV(VLNV::DESIGN, "v:l:n:1.0", ":") << "v:l:n:1.0"
                                   << int(VLNV::DESIGN);
    QTest::newRow("split keeps an empty part") << VLNV(VLNV::DESIGN, "v::n:1.0", ":") << "v::n:1.0"
                                               << int(VLNV::DESIGN);
    // A text must split into exactly four parts. With three or five none of them is used, so the
    // result is ":::", yet the type passed in is kept.
    QTest::newRow("split in three leaves all empty") << VLNV(VLNV::DESIGN, "v:l:n", ":") << ":::"
                                                     << int(VLNV::DESIGN);
    QTest::newRow("split in five leaves all empty") << VLNV(VLNV::DESIGN, "v:l:n:1:0", ":") << ":::"
                                                    << int(VLNV::DESIGN);
}

void tst_VLNV::construction()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, text);
    QFETCH(int, type);

    QCOMPARE(vlnv.toString(":"), text);
    QCOMPARE(int(vlnv.getType()), type);
}

void tst_VLNV::comparison_data()
{
    QTest::addColumn<VLNV>("left");
    QTest::addColumn<VLNV>("right");
    QTest::addColumn<int>("order");

    QTest::newRow("case and type ignored") << VLNV(VLNV::COMPONENT, "V", "L", "N", "1.0")
                                           << VLNV(VLNV::BUSDEFINITION, "v", "l", "n", "1.0") << 0;
    QTest::newRow("vendor decides first") << VLNV(VLNV::COMPONENT, "a", "z", "z", "z")
                                          << VLNV(VLNV::COMPONENT, "b", "a", "a", "a") << -1;
    // Versions are compared as text, so "2" is greater than "10". The names n and N count as
    // equal, or they would have decided before the version.
    QTest::newRow("version decides last") << VLNV(VLNV::COMPONENT, "v", "l", "n", "2")
                                          << VLNV(VLNV::COMPONENT, "v", "l", "N", "10") << 1;
}

void tst_VLNV::comparison()
{
    QFETCH(VLNV, left);
    QFETCH(VLNV, right);
    QFETCH(int, order);

    QCOMPARE(left == right, order == 0);
    QCOMPARE(left != right, order != 0);
    QCOMPARE(left < right, order < 0);
    QCOMPARE(left > right, order > 0);
    // Swapping the sides must turn the order round, which also gives 0 for equal identifiers both
    // ways.
    QCOMPARE(right < left, order > 0);
}

void tst_VLNV::validityMessages_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("default") << VLNV()
        << QStringList{"The type of the vlnv is invalid within c", "No vendor specified for vlnv within c",
               "No library specified for vlnv within c", "No name specified for vlnv within c",
               "No version specified for vlnv within c"};
    QTest::newRow("only the type missing") << VLNV(VLNV::INVALID, "v", "l", "n", "1")
        << QStringList{"The type of the vlnv is invalid within c"};
    // The two blanks are simplified to an empty name, which is reported as missing.
    QTest::newRow("blank name") << VLNV(VLNV::CATALOG, "v", "l", "  ", "1")
        << QStringList{"No name specified for vlnv within c"};
    QTest::newRow("valid") << VLNV(VLNV::CATALOG, "v", "l", "n", "1") << QStringList();
}

void tst_VLNV::validityMessages()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QStringList, messages);

    // The list starts with an entry to show that messages are appended after earlier ones and that
    // those do not make a valid identifier count as invalid.
    QVector<QString> errors{"earlier"};
    QCOMPARE(vlnv.isValid(errors, "c"), messages.isEmpty());
    QCOMPARE(vlnv.isValid(), messages.isEmpty());
    QCOMPARE(QStringList(errors.toList()), QStringList{"earlier"} + messages);
}

void tst_VLNV::typeNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("any case") << "IPXACT:COMPONENT" << int(VLNV::COMPONENT) << "ipxact:component";
    // The prefix belongs to the name, so "component" alone is not recognised.
    QTest::newRow("no prefix") << "component" << int(VLNV::INVALID) << "invalid";
    QTest::newRow("own kind") << "corvena:apiDefinition" << int(VLNV::APIDEFINITION)
                              << "corvena:apiDefinition";
    QTest::newRow("invalid is no type") << "invalid" << int(VLNV::INVALID) << "invalid";
}

void tst_VLNV::typeNames()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QString, name);

    QCOMPARE(int(VLNV::string2Type(text)), type);
    QCOMPARE(VLNV::IPXactType2String(VLNV::string2Type(text)), name);
    // A number without a name of its own must give "invalid" too, not an empty text.
    QCOMPARE(VLNV::IPXactType2String(static_cast<VLNV::IPXactType>(42)), QString("invalid"));
}

void tst_VLNV::createFromAttributes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("all four, padded") << R"(<r vendor=" v " library="l" name="a  b" version="1"/>)"
                                      << "v:l:a b:1" << int(VLNV::BUSDEFINITION);
    QTest::newRow("version missing") << R"(<r vendor="v" library="l" name="n"/>)" << ":::"
                                     << int(VLNV::INVALID);
    QTest::newRow("empty library") << R"(<r vendor="v" library="" name="n" version="1"/>)" << ":::"
                                   << int(VLNV::INVALID);
    // Presence is judged before blanks are simplified. Two blanks pass as a version and then
    // become empty, giving "v:l:n:" with the type kept, whereas a missing or empty attribute
    // clears everything.
    QTest::newRow("blank version counts as present")
        << R"(<r vendor="v" library="l" name="n" version="  "/>)" << "v:l:n:" << int(VLNV::BUSDEFINITION);
}

void tst_VLNV::createFromAttributes()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(int, type);

    QDomDocument document;
    QVERIFY(XmlParser::parse(xml.toUtf8(), document));
    const VLNV vlnv = VLNV::createVLNV(document.documentElement(), VLNV::BUSDEFINITION);
    QCOMPARE(vlnv.toString(":"), text);
    QCOMPARE(int(vlnv.getType()), type);
    // A null node has no attributes to read and gives an invalid identifier, whatever type was
    // asked for.
    QCOMPARE(VLNV::createVLNV(QDomNode(), VLNV::BUSDEFINITION).getType(), VLNV::INVALID);
}

void tst_VLNV::travelsInVariantByTypeName()
{
    // The lookup by name works only if the type has been registered under "VLNV" before this
    // point.
    const int typeId = QMetaType::type("VLNV");
    QVERIFY(typeId != QMetaType::UnknownType);

    const VLNV original(VLNV::COMPONENT, " v ", "l", "n", "1");
    // This constructor copies the object behind the pointer, so the variant holds a VLNV of its
    // own, with texts and type intact.
    const QVariant variant(typeId, &original);
    QCOMPARE(variant.typeName(), "VLNV");
    QCOMPARE(variant.value<VLNV>().toString(":"), QString("v:l:n:1"));
    QCOMPARE(variant.value<VLNV>().getType(), VLNV::COMPONENT);
}

QTEST_GUILESS_MAIN(tst_VLNV)
#include "tst_VLNV.moc"
