/*
 * Renders WriterGroup objects into strings to check that children are written in order and that a
 * closing line break follows only if the group has children.
 */
#include <plugins/VerilogWriterPlugin/TextBodyWriter.h>
#include <plugins/VerilogWriterPlugin/WriterGroup.h>

#include <QTextStream>
#include <QtTest>

class tst_WriterGroup : public QObject
{
    Q_OBJECT

private slots:
    void closingBreakOnlyWithChildren();
    void nestedGroupsInOrder();
};

namespace
{
QString render(const Writer& writer)
{
    QString output;
    QTextStream stream(&output);
    writer.write(stream);
    return output;
}
}

void tst_WriterGroup::closingBreakOnlyWithChildren()
{
    WriterGroup empty;
    QCOMPARE(render(empty), QString());

    WriterGroup one;
    one.add(QSharedPointer<TextBodyWriter>::create("x"));
    QCOMPARE(render(one), QString("x\n"));

    // The number of children decides, not their text: one empty text still brings the break.
    WriterGroup emptyText;
    emptyText.add(QSharedPointer<TextBodyWriter>::create(QString()));
    QCOMPARE(render(emptyText), QString("\n"));
}

void tst_WriterGroup::nestedGroupsInOrder()
{
    QSharedPointer<WriterGroup> inner = QSharedPointer<WriterGroup>::create();
    inner->add(QSharedPointer<TextBodyWriter>::create("b"));

    WriterGroup outer;
    outer.add(QSharedPointer<TextBodyWriter>::create("a"));
    outer.add(inner);
    outer.add(QSharedPointer<TextBodyWriter>::create("c"));
    // A group without children adds nothing, so the result is "a", then "b" with the inner break,
    // then "c" with the outer one.
    outer.add(QSharedPointer<WriterGroup>::create());

    QCOMPARE(render(outer), QString("ab\nc\n"));
    // Writing again gives the same text, so a group is not used up by write().
    QCOMPARE(render(outer), QString("ab\nc\n"));
}

QTEST_GUILESS_MAIN(tst_WriterGroup)
#include "tst_WriterGroup.moc"
