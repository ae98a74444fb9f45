/*
 * Checks when a group of name, display name and description fields reports changes, and that it
 * stays low in a tall page. Typing is reported once editing finishes. Setting a value from code is
 * silent for the two names but not for the description.
 */
#include <common/NameGroupBox.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class tst_NameGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void signalsWhenEditingFinishes();
    void settersSilentButDescription();
    void staysLow();
};

// The space in "cpu 0" is not accepted, which leaves "cpu0". Nothing is sent while typing; Return
// then sends contentChanged and nameChanged once each.
void tst_NameGroupBox::signalsWhenEditingFinishes()
{
    NameGroupBox box(nullptr, "Instance");
    QSignalSpy content(&box, &NameGroupBox::contentChanged);
    QSignalSpy name(&box, &NameGroupBox::nameChanged);
    QSignalSpy displayName(&box, &NameGroupBox::displayNameChanged);
    // Relies on the name field being the first line edit among the children.
    QLineEdit* nameEdit = box.findChildren<QLineEdit*>().at(0);

    QTest::keyClicks(nameEdit, "cpu 0");
    QCOMPARE(box.getName(), QStringLiteral("cpu0"));
    QCOMPARE(content.count(), 0);
    QTest::keyClick(nameEdit, Qt::Key_Return);
    QCOMPARE(content.count(), 1);
    QCOMPARE(name.count(), 1);
    QCOMPARE(displayName.count(), 0);
    QCOMPARE(nameEdit->property("mandatoryField").toBool(), true);
}

// Only setDescription sends signals, the general one and its own, once each.
void tst_NameGroupBox::settersSilentButDescription()
{
    NameGroupBox box(nullptr);
    QSignalSpy content(&box, &NameGroupBox::contentChanged);
    QSignalSpy description(&box, &NameGroupBox::descriptionChanged);
    box.setName("cpu");
    box.setDisplayName("CPU");
    QCOMPARE(content.count(), 0);
    box.setDescription("The core.");
    QCOMPARE(content.count(), 1);
    QCOMPARE(description.count(), 1);
    QCOMPARE(box.getName(), QStringLiteral("cpu"));
    QCOMPARE(box.getDisplayName(), QStringLiteral("CPU"));
    QCOMPARE(box.getDescription(), QStringLiteral("The core."));
}

void tst_NameGroupBox::staysLow()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // Must come after the page: the box is then destroyed first and detaches itself, so the page
    // does not delete an object on the stack.
    NameGroupBox box(&page);
    layout->addWidget(&box);
    // Fifty lines would stretch a box that grew with its text, and the page offers 600 pixels, yet
    // the height must stay within 130.
    box.setDescription(QString("line\n").repeated(50));
    page.resize(300, 600);
    page.show();
    QVERIFY(box.height() <= 130);
    QCOMPARE(box.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
}

QTEST_MAIN(tst_NameGroupBox)
#include "tst_NameGroupBox.moc"
