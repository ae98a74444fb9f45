/*
 * Checks how a SystemView is written as XML, read back and judged valid. Data rows pair a view
 * with its exact text or its exact list of errors, and the helpers written() and read() go between
 * object and XML. Reading is checked by writing the result again, so a field lost on either way
 * shows as a difference in the text.
 */
#include <docmodel/designconfiguration/SystemView.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_SystemView : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
    void fileSetRefsAtAnyDepth();
    void validity_data();
    void validity();
};

namespace
{
QString written(const SystemView& view)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { view.write(writer); });
}

SystemView read(const QString& xml)
{
    return SystemView(XmlFixture::root(XmlFixture::parse(xml)));
}
}

// Lets QtTest keep a view in a data column. The type needs a public default constructor, copy
// constructor and destructor for it.
Q_DECLARE_METATYPE(SystemView)

void tst_SystemView::element_data()
{
    QTest::addColumn<SystemView>("view");
    QTest::addColumn<QString>("expected");

    // The name and the hardware view are written even when empty; display name, description,
    // hierarchy reference and file sets are left out.
    QTest::newRow("new view: name and hardware view always")
        << SystemView()
        << "<corvena:systemView><ipxact:name></ipxact:name><corvena:hwViewRef></corvena:hwViewRef></corvena:systemView>";

    SystemView full("sys");
    full.setDisplayName("System");
    full.setDescription("the product");
    // The element written has no place for the kind of document: only vendor, library, name and
    // version reach the XML.
    full.setHierarchyRef(VLNV(VLNV::DESIGNCONFIGURATION, "v", "l", "sys.cfg", "1"));
    full.setHWViewRef("rtl");
    // The empty entry in the middle has to come back as an empty element in its place, not be
    // dropped.
    full.setFileSetRefs({"sources", "", "headers"});
    QTest::newRow("every field")
        << full
        << R"(<corvena:systemView><ipxact:name>sys</ipxact:name><ipxact:displayName>System</ipxact:displayName><ipxact:description>the product</ipxact:description><corvena:hierarchyRef vendor="v" library="l" name="sys.cfg" version="1"/><corvena:hwViewRef>rtl</corvena:hwViewRef><corvena:fileSetRef>sources</corvena:fileSetRef><corvena:fileSetRef></corvena:fileSetRef><corvena:fileSetRef>headers</corvena:fileSetRef></corvena:systemView>)";
}

void tst_SystemView::element()
{
    QFETCH(SystemView, view);
    QFETCH(QString, expected);

    QCOMPARE(written(view), expected);
    QCOMPARE(view.type(), QString("corvena:systemView"));

    const SystemView reread = read(expected);
    QCOMPARE(written(reread), expected);
    // The kind cannot be read from the XML, so a reference that was a design configuration comes
    // back as DESIGN. With no hierarchyRef element, as for the new view, the kind is INVALID.
    QCOMPARE(reread.getHierarchyRef().getType(), view.getHierarchyRef().isEmpty() ? VLNV::INVALID : VLNV::DESIGN);
}

// File set references are collected below the direct children too: b sits inside a foreign group
// and still follows a, in document order. The absent hardware view element reads as an empty
// string.
void tst_SystemView::fileSetRefsAtAnyDepth()
{
    const SystemView view = read(R"(<corvena:systemView><ipxact:name>s</ipxact:name>
        <corvena:fileSetRef>a</corvena:fileSetRef><x:group><corvena:fileSetRef>b</corvena:fileSetRef></x:group>
        </corvena:systemView>)");
    QCOMPARE(view.getFileSetRefs(), QStringList({"a", "b"}));
    QVERIFY(view.getHWViewRef().isEmpty());
}

void tst_SystemView::validity_data()
{
    QTest::addColumn<SystemView>("view");
    QTest::addColumn<QVector<QString>>("expected");

    // The view has no name, so the messages about its reference end in a blank where the name
    // would stand. The empty hardware view adds no message.
    QTest::newRow("new view")
        << SystemView()
        << QVector<QString>({"No name specified for system view in component c",
               "The type of the vlnv is invalid within system view ",
               "No vendor specified for vlnv within system view ", "No library specified for vlnv within system view ",
               "No name specified for vlnv within system view ", "No version specified for vlnv within system view "});

    SystemView sound("s");
    sound.setHierarchyRef(VLNV(VLNV::DESIGNCONFIGURATION, "v", "l", "n", "1"));
    sound.setFileSetRefs({"src"});
    QTest::newRow("sound view, no hardware view") << sound << QVector<QString>();

    // Starts as a copy of the valid view, so the new references are the only cause of errors. SRC
    // fails because case counts, gone is unknown, and src passes without a message.
    SystemView missing = sound;
    missing.setFileSetRefs({"SRC", "gone", "src"});
    missing.setHWViewRef("rtl2");
    QTest::newRow("missing file sets in order, then hardware view")
        << missing
        << QVector<QString>({"System View s contained reference to file set SRC which is not found within component c",
               "System View s contained reference to file set gone which is not found within component c",
               "System view s contained reference to HW view rtl2 which is not found withing component c."});
}

void tst_SystemView::validity()
{
    QFETCH(SystemView, view);
    QFETCH(QVector<QString>, expected);

    const QStringList fileSets({"src"});
    const QStringList views({"rtl"});
    QVector<QString> errors;
    // The return value and the list have to agree: true goes with no errors. The list starts empty
    // and is compared whole, so an extra message fails too.
    QCOMPARE(view.isValid(fileSets, views, errors, "component c"), expected.isEmpty());
    QCOMPARE(errors, expected);
    // The overload without an error list must reach the same verdict.
    QCOMPARE(view.isValid(fileSets, views), expected.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SystemView)
#include "tst_SystemView.moc"
