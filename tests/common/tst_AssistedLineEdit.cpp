#include "support/WidgetTexts.h"

#include <common/AssistedLineEdit.h>
#include <common/BasicLineContentMatcher.h>
#include <common/LineContentAssistWidget.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class tst_AssistedLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matching_data();
    void matching();
    void typingOffersCompletions_data();
    void typingOffersCompletions();
    void commitKeys_data();
    void commitKeys();
    void returnNeverReachesDefaultButton();
    void closingKeys_data();
    void closingKeys();
    void doubleClickCommits();
    void ctrlSpaceOpensForEmptyField();
    void popupAboveFieldNearWindowBottom();
    void windowMoveClosesPopup();
    void withoutMatcherPlainLineEdit();
    void outlivesItsWindow();

private:
    QScopedPointer<QDialog> window_;
    AssistedLineEdit* field_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    BasicLineContentMatcher matcher_;
};

void tst_AssistedLineEdit::init()
{
    window_.reset(new QDialog);
    window_->resize(300, 300);
    auto* layout = new QVBoxLayout(window_.data());
    field_ = new AssistedLineEdit(window_.data(), window_.data());
    defaultButton_ = new QPushButton("OK", window_.data());
    defaultButton_->setDefault(true);
    layout->addWidget(field_);
    layout->addStretch(1);
    layout->addWidget(defaultButton_);
    matcher_.setItems({"rtl", "RTL_fast", "sim"});
    field_->setContentMatcher(&matcher_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
}

void tst_AssistedLineEdit::cleanup()
{
    window_.reset();
}

void tst_AssistedLineEdit::matching_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("completions");

    const QStringList views{"rtl", "RTL_fast", "sim"};
    QTest::newRow("case ignored, sorted") << views << "r" << true << QStringList{"RTL_fast", "rtl"};
    QTest::newRow("longer prefix") << views << "rtl_" << true << QStringList{"RTL_fast"};
    QTest::newRow("one hit equal to text") << views << "sim" << false << QStringList{"sim"};
    QTest::newRow("one hit differing only in case") << views << "SIM" << true << QStringList{"sim"};
    QTest::newRow("no hit") << views << "x" << false << QStringList();
    QTest::newRow("empty text offers all") << views << "" << true << QStringList{"RTL_fast", "rtl", "sim"};
    QTest::newRow("dot taken literally") << QStringList{"a.b", "axb"} << "a." << true << QStringList{"a.b"};
    QTest::newRow("open parenthesis") << QStringList{"f(x)", "g"} << "f(" << true << QStringList{"f(x)"};
    QTest::newRow("bracket and star") << QStringList{"a[0]", "a*"} << "a[" << true << QStringList{"a[0]"};
}

void tst_AssistedLineEdit::matching()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(bool, offered);
    QFETCH(QStringList, completions);

    BasicLineContentMatcher matcher;
    matcher.setItems(items);
    QListWidget list;
    int start = -1;
    QCOMPARE(matcher.canComplete(text), offered);
    QCOMPARE(matcher.fillCompletions(text, list, start), offered);
    QCOMPARE(start, 0);
    QCOMPARE(itemTexts(list), completions);
}

void tst_AssistedLineEdit::typingOffersCompletions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("r") << "r" << QStringList{"RTL_fast", "rtl"};
    QTest::newRow("rtl_") << "rtl_" << QStringList{"RTL_fast"};
    QTest::newRow("sim") << "sim" << QStringList();
    QTest::newRow("open parenthesis") << "(" << QStringList();
    QTest::newRow("star") << "*" << QStringList();
    QTest::newRow("bracket") << "[" << QStringList();
}

void tst_AssistedLineEdit::typingOffersCompletions()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);

    QTest::keyClicks(field_, typed);
    QCOMPARE(field_->text(), typed);
    LineContentAssistWidget* popup = field_->assistWidget();
    QCOMPARE(popup->isVisible(), !shown.isEmpty());
    QCOMPARE(itemTexts(*popup), shown);
    QCOMPARE(popup->parentWidget(), window_.data());
    if (!shown.isEmpty())
    {
        QCOMPARE(popup->currentRow(), 0);
        QVERIFY(popup->height() > 0);
    }
}

void tst_AssistedLineEdit::commitKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("result");

    QTest::newRow("Return") << "rt" << int(Qt::Key_Return) << "\r" << "RTL_fast";
    QTest::newRow("Tab") << "rtl" << int(Qt::Key_Tab) << "\t" << "RTL_fast";
    QTest::newRow("separator commits and is typed") << "rtl" << int(Qt::Key_Period) << "." << "RTL_fast.";
    QTest::newRow("word character keeps typing") << "rt" << int(Qt::Key_L) << "l" << "rtl";
    QTest::newRow("umlaut is a word character") << "rt" << int(Qt::Key_Adiaeresis) << QString::fromUtf8("ä")
                                                << QString::fromUtf8("rtä");
}

void tst_AssistedLineEdit::commitKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, result);

    QTest::keyClicks(field_, typed);
    QVERIFY(field_->assistWidget()->isVisible());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QApplication::sendEvent(field_, &press);
    QCOMPARE(field_->text(), result);
}

void tst_AssistedLineEdit::returnNeverReachesDefaultButton()
{
    QSignalSpy clicked(defaultButton_, &QPushButton::clicked);
    QTest::keyClicks(field_, "r");
    QTest::keyClick(field_, Qt::Key_Return);
    QCOMPARE(field_->text(), QStringLiteral("RTL_fast"));
    QVERIFY(!field_->assistWidget()->isVisible());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(window_->result(), 0);
    QVERIFY(window_->isVisible());
}

void tst_AssistedLineEdit::closingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("windowStaysOpen");

    QTest::newRow("Escape is consumed") << int(Qt::Key_Escape) << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << true;
    QTest::newRow("End") << int(Qt::Key_End) << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << true;
    QTest::newRow("Right") << int(Qt::Key_Right) << true;
}

void tst_AssistedLineEdit::closingKeys()
{
    QFETCH(int, key);
    QFETCH(bool, windowStaysOpen);

    QTest::keyClicks(field_, "rt");
    QVERIFY(field_->assistWidget()->isVisible());
    QTest::keyClick(field_, Qt::Key(key));
    QVERIFY(!field_->assistWidget()->isVisible());
    QCOMPARE(field_->assistWidget()->count(), 0);
    QCOMPARE(field_->text(), QStringLiteral("rt"));
    QCOMPARE(window_->isVisible(), windowStaysOpen);

    // Home moved the cursor: the key reached the field.
    if (key == Qt::Key_Home)
    {
        QCOMPARE(field_->cursorPosition(), 0);
    }
}

void tst_AssistedLineEdit::doubleClickCommits()
{
    QTest::keyClicks(field_, "r");
    LineContentAssistWidget* popup = field_->assistWidget();
    // The list's own double-click handling is Qt's; what matters is what follows it.
    popup->setCurrentRow(1);
    emit popup->itemDoubleClicked(popup->item(1));
    QTRY_COMPARE(field_->text(), QStringLiteral("rtl"));
    QVERIFY(!popup->isVisible());
}

void tst_AssistedLineEdit::ctrlSpaceOpensForEmptyField()
{
    field_->assistWidget()->cancelAssist();
    QTest::keyClick(field_, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(field_->text(), QString());
    QCOMPARE(itemTexts(*field_->assistWidget()), QStringList({"RTL_fast", "rtl", "sim"}));
    QVERIFY(field_->assistWidget()->isVisible());
}

void tst_AssistedLineEdit::popupAboveFieldNearWindowBottom()
{
    QWidget window;
    window.resize(200, 120);
    auto* field = new AssistedLineEdit(&window, &window);
    field->setGeometry(10, 90, 150, 24);
    field->setContentMatcher(&matcher_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::keyClicks(field, "r");
    LineContentAssistWidget* popup = field->assistWidget();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->y(), 90 - popup->height() - 10);
    QCOMPARE(popup->x(), 10);

    // Room below: directly under the field.
    field->setGeometry(10, 0, 150, 24);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "r");
    QCOMPARE(popup->y(), 24);
}

void tst_AssistedLineEdit::windowMoveClosesPopup()
{
    QTest::keyClicks(field_, "r");
    QVERIFY(field_->assistWidget()->isVisible());
    window_->resize(320, 320);
    QTRY_VERIFY(!field_->assistWidget()->isVisible());
}

void tst_AssistedLineEdit::withoutMatcherPlainLineEdit()
{
    QWidget window;
    AssistedLineEdit field(&window, &window);
    window.show();
    QTest::keyClicks(&field, "rtl");
    QTest::keyClick(&field, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("rtl"));
    QVERIFY(!field.assistWidget()->isVisible());
}

void tst_AssistedLineEdit::outlivesItsWindow()
{
    auto* window = new QWidget;
    AssistedLineEdit field(window, nullptr);
    field.setContentMatcher(&matcher_);
    delete window;
    QTest::keyClicks(&field, "r");
    QCOMPARE(field.text(), QStringLiteral("r"));
    QVERIFY(!field.assistWidget());
}

QTEST_MAIN(tst_AssistedLineEdit)
#include "tst_AssistedLineEdit.moc"
