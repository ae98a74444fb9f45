#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/Extendable.h>

#include <QtTest>

namespace
{
class Element : public Extendable
{
public:
    Element() = default;
    Element(const Element& other) = default;
    Element& operator=(const Element& other) = default;

    using Extendable::copyVendorExtensions;
    using Extendable::getGroupedExtensionsByType;
};

QSharedPointer<VendorExtension> value(const QString& name, const QString& text)
{
    return QSharedPointer<VendorExtension>(new CorvenaValue(name, text));
}

QString valueOf(const QSharedPointer<VendorExtension>& extension)
{
    return extension.dynamicCast<CorvenaValue>()->value();
}
}

class tst_Extendable : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void assignmentKeepsTheList();
    void groupedExtensions();
};

void tst_Extendable::copiesAreDeep()
{
    Element source;
    auto group = QSharedPointer<CorvenaGroup>(new CorvenaGroup("corvena:g"));
    group->addToGroup(value("corvena:a", "1"));
    source.getVendorExtensions()->append(group);
    source.getVendorExtensions()->append(value("corvena:b", "2"));

    Element copy(source);
    QCOMPARE(copy.getVendorExtensions()->size(), 2);
    QVERIFY(copy.getVendorExtensions()->first() != group);
    copy.getVendorExtensions()->first().staticCast<CorvenaGroup>()->addToGroup(value("corvena:a", "3"));
    copy.getVendorExtensions()->last().staticCast<CorvenaValue>()->setValue("changed");

    QCOMPARE(group->getByType("corvena:a").size(), 1);
    QCOMPARE(valueOf(source.getVendorExtensions()->last()), QString("2"));

    copy.copyVendorExtensions(copy);
    QCOMPARE(copy.getVendorExtensions()->size(), 4);
}

void tst_Extendable::assignmentKeepsTheList()
{
    Element source;
    source.getVendorExtensions()->append(value("corvena:a", "1"));
    Element target;
    target.getVendorExtensions()->append(value("corvena:old", "0"));
    const auto heldList = target.getVendorExtensions();

    target = source;
    QCOMPARE(target.getVendorExtensions(), heldList);
    QCOMPARE(heldList->size(), 1);
    QVERIFY(heldList->first() != source.getVendorExtensions()->first());
    QCOMPARE(valueOf(heldList->first()), QString("1"));

    target = target;
    QCOMPARE(heldList->size(), 1);
}

void tst_Extendable::groupedExtensions()
{
    Element element;
    QVERIFY(element.getGroupedExtensionsByType("corvena:g", "corvena:a").isEmpty());

    element.getVendorExtensions()->append(value("corvena:g", "not a group"));
    auto group = QSharedPointer<CorvenaGroup>(new CorvenaGroup("corvena:g"));
    group->addToGroup(value("corvena:a", "1"));
    element.getVendorExtensions()->append(group);
    QVERIFY(element.getGroupedExtensionsByType("corvena:g", "corvena:a").isEmpty());

    element.getVendorExtensions()->removeFirst();
    const auto found = element.getGroupedExtensionsByType("corvena:g", "corvena:a");
    QCOMPARE(found.size(), 1);
    QCOMPARE(valueOf(found.first()), QString("1"));
    QVERIFY(element.getGroupedExtensionsByType("CORVENA:G", "corvena:a").isEmpty());
}

QTEST_GUILESS_MAIN(tst_Extendable)
#include "tst_Extendable.moc"
