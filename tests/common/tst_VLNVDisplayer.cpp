/*
 * Checks how a VLNVDisplayer presents an identifier: as a form with captions, or compactly as a
 * row of framed values. The tests reach the labels through the displayer's child list and its
 * layout, so they depend on the order in which the labels are created: four captions, then the
 * four values for vendor, library, name and version. The first identifier given settles the
 * presentation, and later ones change only the texts. Tests about visibility and width show the
 * displayer first, because both mean something only for a shown widget.
 */
#include <common/VLNVDisplayer.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QtTest>

namespace
{
// Returns the four value texts in the order vendor, library, name, version. findChildren() lists
// direct children in the order they were added, so mid(4, 4) steps over the captions and leaves
// out whatever label follows the values.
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
    void narrowCompactValuesAreCutWithTheirTextInTheToolTip();
    void pathWrapsWithToolTip();
};

void tst_VLNVDisplayer::unsetOnlyForInvalid_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("empty") << VLNV() << QStringList{"UNSET", "UNSET", "UNSET", "UNSET"};
    // UNSET is decided field by field: an identifier that lacks only its version still shows its
    // other three parts.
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
    // Without an identifier there is no layout yet; the first setVLNV() chooses it.
    QVERIFY(!displayer.layout());
    displayer.setVLNV(VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"), true);
    // Labels of a hidden window are never visible, so without this call the check on the captions
    // would pass whatever the displayer did.
    displayer.show();
    QVERIFY(qobject_cast<QHBoxLayout*>(displayer.layout()));
    const QList<QLabel*> labels = displayer.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < 4; ++i)
    {
        QVERIFY(!labels.at(i)->isVisible());
        QCOMPARE(labels.at(i + 4)->styleSheet(), QStringLiteral("border: 1px solid grey"));
    }
    // A value may give way in a narrow dock, yet never below its first letters.
    QVERIFY(labels.at(4)->minimumWidth() >= 20);
    QVERIFY(labels.at(4)->minimumWidth() <= labels.at(4)->sizeHint().width());

    // The first presentation stays.
    displayer.setVLNV(VLNV(VLNV::COMPONENT, "acme", "ip", "dma", "1.0"));
    // The second call does not ask for the compact form, yet the row stays and only the name
    // changes from cpu to dma.
    QVERIFY(qobject_cast<QHBoxLayout*>(displayer.layout()));
    QCOMPARE(values(displayer).at(2), QStringLiteral("dma"));
}

// A compact displayer in a dock narrower than its values shows each value cut, never clipped
// without a word, and holds the whole value in the tool tip.
void tst_VLNVDisplayer::narrowCompactValuesAreCutWithTheirTextInTheToolTip()
{
    VLNVDisplayer displayer;
    const QStringList parts{"corvena.org", "if", "interrupt_controller", "1.0"};
    displayer.setVLNV(VLNV(VLNV::BUSDEFINITION, parts.at(0), parts.at(1), parts.at(2), parts.at(3)), true);
    const QList<QLabel*> labels = displayer.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);

    // With 50 pixels more than the displayer asks for, no value needs cutting, so no tool tip may
    // be set.
    displayer.resize(displayer.sizeHint().width() + 50, displayer.sizeHint().height());
    displayer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&displayer));
    for (int i = 0; i < 4; ++i)
    {
        QVERIFY(labels.at(i + 4)->toolTip().isEmpty());
    }

    // As narrow as the dock may make it.
    const int narrowest = displayer.minimumSizeHint().width();
    // Makes sure the narrow case is a real one: at least 60 pixels must be missing, or nothing
    // would have to be cut below.
    QVERIFY(narrowest < displayer.sizeHint().width() - 60);
    displayer.resize(narrowest, displayer.height());
    // The window system may apply a new size later, so the width is polled until it arrives.
    QTRY_COMPARE(displayer.width(), narrowest);
    for (int i = 0; i < 4; ++i)
    {
        ElidedLabel* value = qobject_cast<ElidedLabel*>(labels.at(i + 4));
        QVERIFY(value);
        // right() is the last pixel inside the label, so it must stay below the width for the
        // label to end within the displayer.
        QVERIFY(value->geometry().right() < displayer.width());
        // text() keeps the whole value even while the label paints a cut one.
        QCOMPARE(value->text(), parts.at(i));
        QCOMPARE(value->toolTip(), value->isElided() ? parts.at(i) : QString());
    }
    QVERIFY(qobject_cast<ElidedLabel*>(labels.at(4))->isElided());
    QVERIFY(qobject_cast<ElidedLabel*>(labels.at(6))->isElided());
    // Short values stay whole.
    QVERIFY(!qobject_cast<ElidedLabel*>(labels.at(5))->isElided());
    QVERIFY(!qobject_cast<ElidedLabel*>(labels.at(7))->isElided());
}

void tst_VLNVDisplayer::pathWrapsWithToolTip()
{
    const QString path = QStringLiteral("/a/very/long/folder/name/that/goes/on/and/on/cpu.1.0.xml");
    VLNVDisplayer displayer(nullptr, VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"));
    displayer.setPath(path);
    auto* form = qobject_cast<QFormLayout*>(displayer.layout());
    // The path adds a fifth row below the four of the identifier, which puts it at index 4.
    QCOMPARE(form->rowCount(), 5);
    auto* pathLabel = qobject_cast<QLabel*>(form->itemAt(4, QFormLayout::FieldRole)->widget());
    QCOMPARE(pathLabel->text(), path);
    QCOMPARE(pathLabel->toolTip(), path);
    QVERIFY(pathLabel->wordWrap());
    // A small minimum keeps a long path from forcing its panel wide. The tool tip still holds it
    // in full.
    QCOMPARE(pathLabel->minimumWidth(), 20);
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(4, QFormLayout::LabelRole)->widget())->text(), QStringLiteral("Path:"));
}

// Widgets need a full application object, which this macro creates.
QTEST_MAIN(tst_VLNVDisplayer)
#include "tst_VLNVDisplayer.moc"
