/*
 * Checks the two things SnippetTextEdit does with its magic words: it offers them in the context
 * menu and colours them in the text. The menu test walks from the context menu to its last
 * submenu, compares the entries and triggers one to see the text it inserts. The colour test reads
 * the highlighter's ranges from the first block's layout, so its texts must stay on one line.
 */
#include <common/SnippetTextEdit.h>

#include <QMenu>
#include <QTextBlock>
#include <QtTest>

namespace
{
// The characters of the first block that the highlighter coloured blue.
QString blueText(const QPlainTextEdit& edit)
{
    // A syntax highlighter puts its formats on the block's layout and not into the document's own
    // character formats, so they are read from there.
    const QTextBlock block = edit.document()->firstBlock();
    QString blue;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
    {
        if (range.format.foreground().color() == QColor(Qt::blue))
        {
            // The bar closes each range, so "$date$|$date_2$|" proves two separate ranges.
            blue += block.text().mid(range.start, range.length) + QLatin1Char('|');
        }
    }
    return blue;
}

// Takes the submenu of the last action; the result is null for an empty menu and also where that
// action opens no submenu, so callers check it.
QMenu* insertMenu(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    return actions.isEmpty() ? nullptr : actions.last()->menu();
}

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
    {
        result << action->text();
    }
    return result;
}
}

class tst_SnippetTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void insertMenuByCategory();
    void insertMenuWithoutWords();
    void magicWordsBlue_data();
    void magicWordsBlue();
};

void tst_SnippetTextEdit::insertMenuByCategory()
{
    SnippetTextEdit edit;
    edit.addMagicWords({"user", "date"}, "General");
    edit.addMagicWords({"name"});
    // The caller owns the menu that createContextMenu() returns, and the submenus are used only
    // while it lives.
    QScopedPointer<QMenu> menu(edit.createContextMenu());
    QMenu* insert = insertMenu(menu.data());
    QVERIFY(insert);
    QCOMPARE(insert->title(), QStringLiteral("Insert"));
    // The category becomes a submenu, while a word added without one stands directly in the Insert
    // menu.
    QCOMPARE(texts(insert), QStringList({"General", "name"}));
    QMenu* general = insert->actions().first()->menu();
    // The words were added as "user", "date" and are listed in alphabetical order.
    QCOMPARE(texts(general), QStringList({"date", "user"}));

    // Index 1 is "user" after sorting; the inserted text gets the dollar signs that the menu entry
    // lacks.
    general->actions().at(1)->trigger();
    QCOMPARE(edit.toPlainText(), QStringLiteral("$user$"));
}

void tst_SnippetTextEdit::insertMenuWithoutWords()
{
    SnippetTextEdit edit;
    edit.addMagicWords({"date"}, "General");
    edit.clearMagicWords();
    QScopedPointer<QMenu> menu(edit.createContextMenu());
    QMenu* insert = insertMenu(menu.data());
    QVERIFY(insert);
    // Clearing the words removes the category as well, but the Insert menu itself stays.
    QVERIFY(insert->actions().isEmpty());
}

void tst_SnippetTextEdit::magicWordsBlue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("blue");

    QTest::newRow("word and numbered word") << "a $date$ b $date_2$" << "$date$|$date_2$|";
    QTest::newRow("lone dollar") << "cost $ 5" << "";
    QTest::newRow("unknown word") << "$other$" << "";
    // The dot must be matched as a dot: taken as a pattern's wildcard, "v.x" would colour "$vax$"
    // too.
    QTest::newRow("dotted word literally") << "$v.x$ $vax$" << "$v.x$|";
}

void tst_SnippetTextEdit::magicWordsBlue()
{
    QFETCH(QString, text);
    QFETCH(QString, blue);

    SnippetTextEdit edit;
    edit.addMagicWords({"date", "v.x"});
    edit.setPlainText(text);
    QCOMPARE(blueText(edit), blue);
}

QTEST_MAIN(tst_SnippetTextEdit)
#include "tst_SnippetTextEdit.moc"
