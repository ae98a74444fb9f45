/*
 * Checks the file names given to component and design pictures. The table test uses a fresh
 * PictureFileNames per row, so it sees the plain name without a counter. The counter test keeps
 * one object through a chain of calls, where the expected numbers depend on the order of the
 * lines.
 */
#include <generators/documentation/PictureFileNames.h>

#include <QtTest>

class tst_PictureFileNames : public QObject
{
    Q_OBJECT

private slots:
    void namesAreOneSafeComponent_data();
    void namesAreOneSafeComponent();
    void equalNamesOfOtherDrawingsGetACounter();
};

void tst_PictureFileNames::namesAreOneSafeComponent_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("name");
    const VLNV plain(VLNV::COMPONENT, "v", "l", "n", "1.0");
    // The null view marks a component picture; the test slot picks the method by it.
    QTest::newRow("component") << plain << QString() << "v.l.n.1.0.png";
    QTest::newRow("view") << plain << "rtl" << "v.l.n.1.0.rtl.png";
    // The view becomes ".._.._x" and joins the name after a dot, hence three dots in a row after
    // "1.0".
    QTest::newRow("view climbing up") << plain << "../../x" << "v.l.n.1.0..._.._x.png";
    // The vendor becomes ".._..", then its leading dots turn into underscores as well, so the file
    // name doesn't start with a dot.
    QTest::newRow("vendor climbing up") << VLNV(VLNV::COMPONENT, "../..", "l", "n", "1") << QString()
                                        << "___...l.n.1.png";
    QTest::newRow("blanks and others") << VLNV(VLNV::COMPONENT, "my v", "l*", "n\\", "1%") << "a:b"
                                       << "my_v.l_.n_.1_.a_b.png";
}

void tst_PictureFileNames::namesAreOneSafeComponent()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    QFETCH(QString, name);
    PictureFileNames names;
    QCOMPARE(view.isNull() ? names.componentPictureName(vlnv) : names.designPictureName(vlnv, view), name);
}

void tst_PictureFileNames::equalNamesOfOtherDrawingsGetACounter()
{
    PictureFileNames names;
    QCOMPARE(names.componentPictureName(VLNV(VLNV::COMPONENT, "v", "l", "a.b", "c")), QStringLiteral("v.l.a.b.c.png"));
    // Joined by dots, "a.b" with "c" and "a" with "b.c" both give "v.l.a.b.c", so the second
    // drawing gets a 2.
    QCOMPARE(names.componentPictureName(VLNV(VLNV::COMPONENT, "v", "l", "a", "b.c")), QStringLiteral("v.l.a.b.c_2.png"));
    // Component and design pictures share one set of names, so the count goes on to 3 here.
    QCOMPARE(names.designPictureName(VLNV(VLNV::COMPONENT, "v", "l", "a", "b"), "c"), QStringLiteral("v.l.a.b.c_3.png"));
    // The same drawing keeps its name; VLNVs match whatever their letter case.
    QCOMPARE(names.componentPictureName(VLNV(VLNV::COMPONENT, "V", "L", "A.B", "C")), QStringLiteral("v.l.a.b.c.png"));
    // Names that differ in letter case only would meet on some file systems.
    QCOMPARE(names.designPictureName(VLNV(VLNV::COMPONENT, "v", "l", "a", "b"), "C"), QStringLiteral("v.l.a.b.C_4.png"));

    names.clear();
    QCOMPARE(names.componentPictureName(VLNV(VLNV::COMPONENT, "v", "l", "a", "b.c")), QStringLiteral("v.l.a.b.c.png"));
}

QTEST_MAIN(tst_PictureFileNames)
#include "tst_PictureFileNames.moc"
