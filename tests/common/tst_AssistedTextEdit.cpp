#include <common/AssistedTextEdit.h>
#include <common/BasicLineContentMatcher.h>
#include <common/ITextContentMatcher.h>
#include <common/TextContentAssistWidget.h>

#include <QListWidget>
#include <QtTest>

namespace
{
// Completes the last word of the text from fixed names; a "(" after a name gives a hint.
class WordMatcher : public ITextContentMatcher
{
public:
    bool canComplete(const QString& text) override
    {
        return BasicLineContentMatcher::worthOffering(lastWord(text), hits(text));
    }

    bool fillCompletions(const QString& text, QListWidget& list, int& startIndex, QString& toolTipText,
        int& toolTipIndex) override
    {
        if (text.endsWith(QLatin1Char('(')))
        {
            toolTipText = QStringLiteral("int value");
            toolTipIndex = hintIndex;
        }
        list.addItems(hits(text));
        list.sortItems();
        startIndex = text.size() - lastWord(text).size();
        return BasicLineContentMatcher::worthOffering(lastWord(text), hits(text));
    }

    int hintIndex = 1;

private:
    static QString lastWord(const QString& text)
    {
        int start = text.size();
        while (start > 0 && (text.at(start - 1).isLetterOrNumber() || text.at(start - 1) == QLatin1Char('_')))
        {
            --start;
        }
        return text.mid(start);
    }

    QStringList hits(const QString& text) const
    {
        const QString word = lastWord(text);
        return word.isEmpty() ? QStringList() : BasicLineContentMatcher::matchingItems(word, {"printf", "print_all", "puts"});
    }
};

void typeKeys(QWidget* edit, const QString& keys)
{
    for (const QChar character : keys)
    {
        if (character == QLatin1Char('\n'))
        {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        else
        {
            QTest::keyClicks(edit, QString(character));
        }
    }
}
}

class tst_AssistedTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void braceDepth_data();
    void braceDepth();
    void returnIndentsByDepth_data();
    void returnIndentsByDepth();
    void closingBraceMovesLeft();
    void labelMovesLeft_data();
    void labelMovesLeft();
    void tabInSpacesStyle();
    void completionCommitsByReturn();
    void semicolonNeverCommits();
    void hintOnlyFromIndexOne_data();
    void hintOnlyFromIndexOne();

private:
    QScopedPointer<QWidget> window_;
    QSharedPointer<WordMatcher> matcher_;
    AssistedTextEdit* edit_ = nullptr;
};

void tst_AssistedTextEdit::init()
{
    window_.reset(new QWidget);
    window_->resize(400, 300);
    matcher_ = QSharedPointer<WordMatcher>::create();
    edit_ = new AssistedTextEdit(matcher_, window_.data(), window_.data());
    edit_->setGeometry(0, 0, 400, 300);
    edit_->setIndentStyle(AssistedTextEdit::INDENT_SPACES, 4);
    window_->show();
}

void tst_AssistedTextEdit::cleanup()
{
    window_.reset();
}

void tst_AssistedTextEdit::braceDepth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("depth");

    QTest::newRow("none") << "int x;" << 0;
    QTest::newRow("one open") << "void f() {" << 1;
    QTest::newRow("nested") << "{ if (x) {" << 2;
    QTest::newRow("closed again") << "{ { } " << 1;
    QTest::newRow("string") << "{ printf(\"{\");" << 1;
    QTest::newRow("escaped quote in string") << "{ s = \"a\\\"{\";" << 1;
    QTest::newRow("character") << "{ c = '{';" << 1;
    QTest::newRow("escaped quote character") << "{ c = '\\''; d = '}';" << 1;
    QTest::newRow("line comment") << "{ // {\n" << 1;
    QTest::newRow("block comment") << "{ /* { */" << 1;
    QTest::newRow("block comment with a star counts") << "{ /* * { */" << 2;
    QTest::newRow("more closing than opening") << "} } {" << 0;
}

void tst_AssistedTextEdit::braceDepth()
{
    QFETCH(QString, text);
    QFETCH(int, depth);
    QCOMPARE(AssistedTextEdit::braceDepth(text, text.size()), depth);
}

void tst_AssistedTextEdit::returnIndentsByDepth_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("spaces, depth 1") << int(AssistedTextEdit::INDENT_SPACES) << "void f() {\n" << "    ";
    QTest::newRow("spaces, depth 2") << int(AssistedTextEdit::INDENT_SPACES) << "{\nif (x) {\n" << "        ";
    QTest::newRow("tabs, depth 2") << int(AssistedTextEdit::INDENT_TABS) << "{\nif (x) {\n" << "\t\t";
    QTest::newRow("depth 0") << int(AssistedTextEdit::INDENT_SPACES) << "int x;\n" << "";
}

void tst_AssistedTextEdit::returnIndentsByDepth()
{
    QFETCH(int, style);
    QFETCH(QString, typed);
    QFETCH(QString, lastLine);

    edit_->setIndentStyle(style, 4);
    typeKeys(edit_, typed);
    QCOMPARE(edit_->toPlainText().section(QLatin1Char('\n'), -1), lastLine);
}

void tst_AssistedTextEdit::closingBraceMovesLeft()
{
    typeKeys(edit_, "void f() {\n");
    QCOMPARE(edit_->toPlainText(), QStringLiteral("void f() {\n    "));
    typeKeys(edit_, "}");
    QCOMPARE(edit_->toPlainText(), QStringLiteral("void f() {\n}"));

    edit_->clear();
    typeKeys(edit_, "{\n{\n");
    typeKeys(edit_, "}");
    QCOMPARE(edit_->toPlainText(), QStringLiteral("{\n    {\n    }"));
}

void tst_AssistedTextEdit::labelMovesLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("case label") << "switch (x) {\ncase 1:" << "case 1:";
    QTest::newRow("label at depth 2") << "{\nswitch (x) {\ncase 1:" << "    case 1:";
    QTest::newRow("conditional before any semicolon") << "{\nswitch (x) {\ny = a ? b :" << "    y = a ? b :";
    QTest::newRow("statement with semicolon first") << "{\nx = 1; y ?" << "    x = 1; y ?";
}

void tst_AssistedTextEdit::labelMovesLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, lastLine);

    typeKeys(edit_, typed);
    QCOMPARE(edit_->toPlainText().section(QLatin1Char('\n'), -1), lastLine);
}

void tst_AssistedTextEdit::tabInSpacesStyle()
{
    QTest::keyClick(edit_, Qt::Key_Tab);
    QCOMPARE(edit_->toPlainText(), QStringLiteral("    "));
    edit_->setIndentStyle(AssistedTextEdit::INDENT_TABS, 4);
    QTest::keyClick(edit_, Qt::Key_Tab);
    QCOMPARE(edit_->toPlainText(), QStringLiteral("    \t"));
}

void tst_AssistedTextEdit::completionCommitsByReturn()
{
    typeKeys(edit_, "x = pri");
    TextContentAssistWidget* popup = edit_->assistWidget();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->count(), 2);
    QCOMPARE(popup->currentItem()->text(), QStringLiteral("print_all"));
    QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Return);
    QCOMPARE(edit_->toPlainText(), QStringLiteral("x = printf"));
    QVERIFY(!popup->isVisible());
}

void tst_AssistedTextEdit::semicolonNeverCommits()
{
    typeKeys(edit_, "pu");
    QVERIFY(edit_->assistWidget()->isVisible());
    typeKeys(edit_, ";");
    QCOMPARE(edit_->toPlainText(), QStringLiteral("pu;"));
    typeKeys(edit_, " pr");
    QVERIFY(edit_->assistWidget()->isVisible());
    QTest::keyClick(edit_, Qt::Key_Escape);
    QVERIFY(!edit_->assistWidget()->isVisible());
    QCOMPARE(edit_->toPlainText(), QStringLiteral("pu; pr"));
}

void tst_AssistedTextEdit::hintOnlyFromIndexOne_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");

    QTest::newRow("index 1") << 1 << true;
    QTest::newRow("index 0") << 0 << false;
    QTest::newRow("index -1") << -1 << false;
}

void tst_AssistedTextEdit::hintOnlyFromIndexOne()
{
    QFETCH(int, index);
    QFETCH(bool, shown);

    matcher_->hintIndex = index;
    typeKeys(edit_, "printf(");
    QCOMPARE(edit_->assistWidget()->hint().isVisible(), shown);
    if (shown)
    {
        QCOMPARE(edit_->assistWidget()->hint().text(), QStringLiteral("int value"));
        window_->resize(420, 320);
        QTRY_VERIFY(!edit_->assistWidget()->hint().isVisible());
    }
}

QTEST_MAIN(tst_AssistedTextEdit)
#include "tst_AssistedTextEdit.moc"
