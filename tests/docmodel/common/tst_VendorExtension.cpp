/*
 * Checks the XML the extension classes write, that a clone has the same type and writes the same
 * text, and how a group treats its members. The rows of writes_data() hold each extension in a
 * shared pointer; writes() passes it through written(), then does the same with its clone. The two
 * group tests use CorvenaGroup directly, one for adding, finding and removing members, the other
 * for the independence of a clone.
 */
#include <docmodel/common/CorvenaArray.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/CorvenaVector.h>

#include <QScopedPointer>
#include <QtTest>

// The system's own extension classes: what each writes, and that clones write the same.
class tst_VendorExtension : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void groupMembership();
    void groupCloneIsDeep();
};

using ExtensionPointer = QSharedPointer<VendorExtension>;
// Qt Test stores column values by their meta type, so this has to come before addColumn() and
// QFETCH use the pointer type.
Q_DECLARE_METATYPE(ExtensionPointer)

namespace
{
QString written(const VendorExtension& extension)
{
    QString text;
    QXmlStreamWriter writer(&text);
    extension.write(writer);
    writer.writeCharacters(QString()); // closes a pending empty element
    return text;
}
}

void tst_VendorExtension::writes_data()
{
    QTest::addColumn<ExtensionPointer>("extension");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("xml");

    QTest::newRow("value") << ExtensionPointer(new CorvenaValue("corvena:version", "1 & 2"))
                           << "corvena:version" << "<corvena:version>1 &amp; 2</corvena:version>";
    QTest::newRow("empty value is written") << ExtensionPointer(new CorvenaValue("corvena:v", ""))
                                            << "corvena:v" << "<corvena:v></corvena:v>";

    // b is set twice: the later 4 replaces 2, and the attributes come out by name, not in the
    // order of the calls. The shared pointer in the row takes ownership of the raw pointer.
    auto placeholder = new CorvenaPlaceholder("corvena:p");
    placeholder->setAttribute("y", "1");
    placeholder->setAttribute("b", "2");
    placeholder->setAttribute("a", "3");
    placeholder->setAttribute("b", "4");
    QTest::newRow("placeholder attributes by name") << ExtensionPointer(placeholder) << "corvena:p"
                                                    << R"(<corvena:p a="3" b="4" y="1"/>)";
    // 10.7 gives 10 and -3.9 gives -3; rounding down would give -4.
    QTest::newRow("position truncated toward zero")
        << ExtensionPointer(new CorvenaPosition(QPointF(10.7, -3.9))) << "corvena:position"
        << R"(<corvena:position x="10" y="-3"/>)";
    QTest::newRow("array") << ExtensionPointer(new CorvenaArray("3", "")) << "corvena:array"
        << "<corvena:array><corvena:left>3</corvena:left><corvena:right></corvena:right></corvena:array>";
    QTest::newRow("vector names itself") << ExtensionPointer(new CorvenaVector("7", "0")) << "corvena:vector"
        << "<corvena:vector><corvena:left>7</corvena:left><corvena:right>0</corvena:right></corvena:vector>";

    auto group = new CorvenaGroup("corvena:group");
    group->addToGroup(ExtensionPointer(new CorvenaValue("corvena:a", "1")));
    group->addToGroup(ExtensionPointer(new CorvenaPosition(QPointF(1, 2))));
    QTest::newRow("group writes members in order") << ExtensionPointer(group) << "corvena:group"
        << R"(<corvena:group><corvena:a>1</corvena:a><corvena:position x="1" y="2"/></corvena:group>)";
    // A group without members shrinks to an empty element, whereas the value without text above
    // keeps a start and an end tag.
    QTest::newRow("empty group") << ExtensionPointer(new CorvenaGroup("corvena:g")) << "corvena:g"
                                 << "<corvena:g/>";
}

void tst_VendorExtension::writes()
{
    QFETCH(ExtensionPointer, extension);
    QFETCH(QString, type);
    QFETCH(QString, xml);

    QCOMPARE(extension->type(), type);
    QCOMPARE(written(*extension), xml);
    // The test owns the clone. QCOMPARE returns from the method when it fails, and the scoped
    // pointer frees the clone then too.
    const QScopedPointer<VendorExtension> clone(extension->clone());
    QCOMPARE(clone->type(), type);
    QCOMPARE(written(*clone), xml);
}

void tst_VendorExtension::groupMembership()
{
    CorvenaGroup group("corvena:g");
    const ExtensionPointer first(new CorvenaValue("corvena:a", "1"));
    const ExtensionPointer sameType(new CorvenaValue("corvena:a", "2"));
    // Adding the same pointer again leaves one entry, while another object of equal type and name
    // is kept as a second. The null pointer added last has to be survived by the searches that
    // follow.
    group.addToGroup(first);
    group.addToGroup(first);
    group.addToGroup(sameType);
    group.addToGroup(ExtensionPointer(new CorvenaValue("corvena:b", "3")));
    group.addToGroup(ExtensionPointer());

    QCOMPARE(group.getByType("corvena:a"), (QList<ExtensionPointer>{first, sameType}));

    // The second removal finds nothing and must not take sameType instead, which has the same type
    // as first.
    group.removeFromGroup(first);
    group.removeFromGroup(first);
    QCOMPARE(group.getByType("corvena:a"), QList<ExtensionPointer>{sameType});
    // Types are compared with regard to case, so this finds nothing although corvena:b is a
    // member.
    QCOMPARE(group.getByType("CORVENA:B").size(), 0);
}

void tst_VendorExtension::groupCloneIsDeep()
{
    CorvenaGroup group("corvena:g");
    const auto member = QSharedPointer<CorvenaValue>(new CorvenaValue("corvena:a", "1"));
    group.addToGroup(member);

    const QScopedPointer<CorvenaGroup> clone(static_cast<CorvenaGroup*>(group.clone()));
    clone->addToGroup(ExtensionPointer(new CorvenaValue("corvena:a", "2")));
    // If the clone shared its members, setValue() would reach member through the same pointer and
    // the last comparison would read the changed text. If it shared the list, the group would
    // count two members of this type.
    clone->getByType("corvena:a").first().staticCast<CorvenaValue>()->setValue("changed");

    QCOMPARE(group.getByType("corvena:a").size(), 1);
    QCOMPARE(member->value(), QString("1"));
}

QTEST_GUILESS_MAIN(tst_VendorExtension)
#include "tst_VendorExtension.moc"
