/*
 * Operates the widgets of a CodeEditorSettingsPage and compares them with the QSettings that the
 * page reads and writes. Widgets looks the controls up in a finished page, and the scripted
 * dialogs stand in for the user wherever a message box or colour dialog opens. An answer has to be
 * queued before the call that opens its dialog. init() clears settings and script before each
 * test, and cleanup() fails a test that left an answer unused.
 */
#include "ScriptedUserDialogs.h"

#include <settings/CodeEditorSettingsPage.h>

#include <common/ColorBox.h>
#include <mainwindow/shared/HighlightStyleDesc.h>
#include <mainwindow/shared/LanguageHighlighter.h>

#include <QCheckBox>
#include <QLabel>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

// The page's widgets, found by what they show.
struct Widgets
{
    explicit Widgets(CodeEditorSettingsPage& page)
    {
        fontSelector = page.findChild<QFontComboBox*>();
        for (QComboBox* box : page.findChildren<QComboBox*>())
        {
            // QFontComboBox derives from QComboBox, so the search returns both and the font
            // selector has to be left out.
            if (!qobject_cast<QFontComboBox*>(box))
            {
                sizeSelector = box;
            }
        }
        for (QLineEdit* edit : page.findChildren<QLineEdit*>())
        {
            // An editable combo box holds a line edit of its own, which the recursive search finds
            // too; the validator marks the indent field.
            if (edit->validator())
            {
                indentWidth = edit;
            }
        }
        for (QRadioButton* button : page.findChildren<QRadioButton*>())
        {
            (button->text() == "Use spaces" ? spaces : tabs) = button;
        }
        styles = page.findChild<QListWidget*>();
        const QList<QCheckBox*> boxes = page.findChildren<QCheckBox*>();
        // The boxes are told apart by their order alone, bold before italic. value() gives null
        // instead of failing an assertion if one is not there.
        bold = boxes.value(0);
        italic = boxes.value(1);
        for (ColorBox* box : page.findChildren<ColorBox*>())
        {
            (box->size() == QSize(32, 32) ? colour : preview) = box;
        }
    }

    // The page owns the widgets, so these pointers are valid only as long as the page lives. One
    // that was not found stays null.
    QFontComboBox* fontSelector = nullptr;
    QComboBox* sizeSelector = nullptr;
    QLineEdit* indentWidth = nullptr;
    QRadioButton* spaces = nullptr;
    QRadioButton* tabs = nullptr;
    QListWidget* styles = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    ColorBox* colour = nullptr;
    ColorBox* preview = nullptr;
};

// The index is the row in the style list: 0 reads the key ending in "Keywords", 2 the one ending
// in "Strings".
HighlightStyleDesc storedStyle(QSettings& settings, int style)
{
    return HighlightStyleDesc::fromVariant(settings.value("Editor/Highlight/" + LanguageHighlighter::STYLE_IDS[style]));
}
}

class tst_CodeEditorSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerHighlightStyleType(); }
    void init();
    void cleanup() { QCOMPARE(dialogs().pendingAnswers(), 0); }

    void defaultsWithoutEditorKeys();
    void indentWidth_data();
    void indentWidth();
    void indentWidthTakesDigitsOnly();
    void styleEditsOfTwoRowsAreStored();
    void fontSizeOutsideTheListIsKept();
};

void tst_CodeEditorSettingsPage::init()
{
    // Every test opens the same default QSettings, so keys left by one would change the defaults
    // seen by the next.
    QSettings().clear();
    dialogs().reset();
}

void tst_CodeEditorSettingsPage::defaultsWithoutEditorKeys()
{
    QSettings settings;
    CodeEditorSettingsPage page(settings);
    Widgets widgets(page);

    QVERIFY(widgets.spaces->isChecked());
    QVERIFY(!widgets.tabs->isChecked());
    QCOMPARE(widgets.indentWidth->text(), QString("4"));
    // "Courier New" may not be installed. A second font box with the same writing system resolves
    // the request as the page's box does, so the test holds on any machine.
    QFontComboBox resolver;
    resolver.setWritingSystem(QFontDatabase::Latin);
    resolver.setCurrentFont(QFont("Courier New"));
    QCOMPARE(widgets.fontSelector->currentFont().family(), resolver.currentFont().family());
    QCOMPARE(widgets.fontSelector->writingSystem(), QFontDatabase::Latin);
    QCOMPARE(widgets.sizeSelector->count(), 19);
    QCOMPARE(widgets.sizeSelector->maxVisibleItems(), 19);
    QCOMPARE(widgets.sizeSelector->currentText(), QString("10"));

    QCOMPARE(widgets.styles->count(), int(LanguageHighlighter::STYLE_COUNT));
    // The colour, bold and italic controls show one style at a time, so each row must be selected
    // before they are read.
    for (int row = 0; row < LanguageHighlighter::STYLE_COUNT; ++row)
    {
        widgets.styles->setCurrentRow(row);
        QCOMPARE(widgets.styles->item(row)->text(), LanguageHighlighter::STYLE_NAMES[row]);
        QCOMPARE(widgets.colour->color(), LanguageHighlighter::DEFAULT_STYLES[row].color);
        QCOMPARE(widgets.bold->isChecked(), LanguageHighlighter::DEFAULT_STYLES[row].bold);
        QCOMPARE(widgets.italic->isChecked(), LanguageHighlighter::DEFAULT_STYLES[row].italic);
    }
    QVERIFY(dialogs().requests().isEmpty());
}

// 1 and 60 are the limits that are still accepted; 0 and 61 lie just outside.
void tst_CodeEditorSettingsPage::indentWidth_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0") << "0" << false;
    QTest::newRow("61") << "61" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("60") << "60" << true;
}

void tst_CodeEditorSettingsPage::indentWidth()
{
    QFETCH(QString, width);
    QFETCH(bool, valid);
    QSettings settings;
    CodeEditorSettingsPage page(settings);
    // setText() does not consult the line edit's validator, so "61" or an empty text does reach
    // validate().
    Widgets(page).indentWidth->setText(width);
    if (!valid)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    QCOMPARE(page.validate(), valid);

    if (valid)
    {
        QVERIFY(dialogs().requests().isEmpty());
        page.apply();
        QCOMPARE(settings.value("Editor/IndentWidth").toInt(), width.toInt());
        return;
    }
    QCOMPARE(dialogs().requests().size(), 1);
    QCOMPARE(dialogs().requests().first().message.icon, QMessageBox::Critical);
    QCOMPARE(dialogs().requests().first().message.title, QString("Corvena"));
    QCOMPARE(dialogs().requests().first().message.text, QString("Please enter an indent width between 1 and 60."));
}

void tst_CodeEditorSettingsPage::indentWidthTakesDigitsOnly()
{
    QSettings settings;
    CodeEditorSettingsPage page(settings);
    QLineEdit* width = Widgets(page).indentWidth;
    // Without this the keys would be added to the default "4".
    width->clear();
    // Typed keys do pass the validator: of "1a-2 " the letter, the dash and the space are refused,
    // which leaves "12".
    QTest::keyClicks(width, "1a-2 ");
    QCOMPARE(width->text(), QString("12"));
}

// The shown row is stored when another is selected, and by apply itself.
void tst_CodeEditorSettingsPage::styleEditsOfTwoRowsAreStored()
{
    QSettings settings;
    // A stored 0 selects tabs, whereas a missing key selects spaces.
    settings.setValue("Editor/IndentStyle", 0);
    settings.setValue("Editor/Highlight/Strings", QVariant::fromValue(HighlightStyleDesc{Qt::cyan, false, true}));
    CodeEditorSettingsPage page(settings);
    Widgets widgets(page);
    QVERIFY(widgets.tabs->isChecked());

    widgets.styles->setCurrentRow(2);
    QCOMPARE(widgets.colour->color(), QColor(Qt::cyan));
    QVERIFY(widgets.italic->isChecked());
    // The click below returns only after the dialog has closed, so this handler has to be in place
    // first. It also checks that the dialog opens with the style's present colour.
    dialogs().answerDialog([](QDialog& dialog) {
        auto& chooser = static_cast<QColorDialog&>(dialog);
        QCOMPARE(chooser.currentColor(), QColor(Qt::cyan));
        chooser.setCurrentColor(QColor(10, 20, 30));
        chooser.accept();
    });
    QTest::mouseClick(widgets.colour, Qt::LeftButton);
    QCOMPARE(widgets.colour->color(), QColor(10, 20, 30));
    widgets.italic->setChecked(false);

    // Leaving row 2 must keep its new colour and italic setting, although the controls now show
    // row 0.
    widgets.styles->setCurrentRow(0);
    widgets.bold->setChecked(true);
    QVERIFY(widgets.preview->findChild<QLabel*>()->font().bold());
    // Edits stay in the page until apply(); the settings do not have the key yet.
    QVERIFY(!settings.contains("Editor/Highlight/Keywords"));

    page.apply();
    QCOMPARE(storedStyle(settings, 2).color, QColor(10, 20, 30));
    QVERIFY(!storedStyle(settings, 2).italic);
    QVERIFY(storedStyle(settings, 0).bold);
    // Only bold was changed in row 0, so its colour must still be the default.
    QCOMPARE(storedStyle(settings, 0).color, LanguageHighlighter::DEFAULT_STYLES[0].color);
    // Row 6 was never selected, and its bold setting must survive apply() too.
    QCOMPARE(storedStyle(settings, 6).bold, true);
    QCOMPARE(settings.value("Editor/IndentStyle").toInt(), 0);
}

void tst_CodeEditorSettingsPage::fontSizeOutsideTheListIsKept()
{
    QSettings settings;
    // 30 is not in the size list, so no entry is selected; apply() must then keep the stored size
    // instead of reading one from the selector.
    settings.setValue("Editor/Font", QFont("Courier New", 30));
    CodeEditorSettingsPage page(settings);
    QCOMPARE(Widgets(page).sizeSelector->currentIndex(), -1);
    page.apply();
    QCOMPARE(settings.value("Editor/Font").value<QFont>().pointSize(), 30);

    // The first entry is 6. Once the user picks an entry, it replaces the size that was kept.
    Widgets(page).sizeSelector->setCurrentIndex(0);
    page.apply();
    QCOMPARE(settings.value("Editor/Font").value<QFont>().pointSize(), 6);
}

QTEST_MAIN(tst_CodeEditorSettingsPage)
#include "tst_CodeEditorSettingsPage.moc"
