#include <common/VLNVDisplayer.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QtTest>

namespace
{
QStringList values(const VLNVDisplayer& displayer)
{
    QStringList texts;
    for (const QLabel* label : displayer.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).mid(4, 4))
    {
        texts << label->text();
    }
    return texts;
}
}

class tst_VLNVDisplayer : public QObject
{
    Q_OBJECT

private slots:
    void unsetOnlyForInvalid_data();
    void unsetOnlyForInvalid();
    void compactHidesCaptionsAndFrames();
    void pathWrapsWithToolTip();
};

void tst_VLNVDisplayer::unsetOnlyForInvalid_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("empty") << VLNV() << QStringList{"UNSET", "UNSET", "UNSET", "UNSET"};
    QTest::newRow("no version") << VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "")
                                << QStringList{"acme", "ip", "cpu", "UNSET"};
    QTest::newRow("valid") << VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0")
                           << QStringList{"acme", "ip", "cpu", "1.0"};
}

void tst_VLNVDisplayer::unsetOnlyForInvalid()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QStringList, shown);

    VLNVDisplayer displayer(nullptr, vlnv);
    QVERIFY(displayer.isFlat());
    QCOMPARE(values(displayer), shown);
    QVERIFY(qobject_cast<QFormLayout*>(displayer.layout()));
}

void tst_VLNVDisplayer::compactHidesCaptionsAndFrames()
{
    VLNVDisplayer displayer;
    QVERIFY(!displayer.layout());
    displayer.setVLNV(VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"), true);
    displayer.show();
    QVERIFY(qobject_cast<QHBoxLayout*>(displayer.layout()));
    const QList<QLabel*> labels = displayer.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < 4; ++i)
    {
        QVERIFY(!labels.at(i)->isVisible());
        QCOMPARE(labels.at(i + 4)->styleSheet(), QStringLiteral("border: 1px solid grey"));
    }
    QCOMPARE(labels.at(4)->minimumWidth(), 20);

    // The first presentation stays.
    displayer.setVLNV(VLNV(VLNV::COMPONENT, "acme", "ip", "dma", "1.0"));
    QVERIFY(qobject_cast<QHBoxLayout*>(displayer.layout()));
    QCOMPARE(values(displayer).at(2), QStringLiteral("dma"));
}

void tst_VLNVDisplayer::pathWrapsWithToolTip()
{
    const QString path = QStringLiteral("/a/very/long/folder/name/that/goes/on/and/on/cpu.1.0.xml");
    VLNVDisplayer displayer(nullptr, VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"));
    displayer.setPath(path);
    auto* form = qobject_cast<QFormLayout*>(displayer.layout());
    QCOMPARE(form->rowCount(), 5);
    auto* pathLabel = qobject_cast<QLabel*>(form->itemAt(4, QFormLayout::FieldRole)->widget());
    QCOMPARE(pathLabel->text(), path);
    QCOMPARE(pathLabel->toolTip(), path);
    QVERIFY(pathLabel->wordWrap());
    QCOMPARE(pathLabel->minimumWidth(), 20);
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(4, QFormLayout::LabelRole)->widget())->text(), QStringLiteral("Path:"));
}

QTEST_MAIN(tst_VLNVDisplayer)
#include "tst_VLNVDisplayer.moc"
