/*
 * Runs the C source tab on real files in a temporary folder and compares what it shows, writes and
 * reports. Each test gets a fresh window, while a library with one added API definition is built
 * once and shared. Message boxes, path questions and the print dialog are answered from a script:
 * a test queues the answer, triggers the action and then reads the recorded request. Other tests
 * type into the editor or use its undo, settings and completion, and compare the text, formats and
 * modified mark that result.
 */
#include "support/NamedPipe.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/IEditProvider.h>
#include <common/TextContentAssistWidget.h>
#include <definitioneditors/CSourceContentMatcher.h>
#include <definitioneditors/CSourceHighlighter.h>
#include <definitioneditors/CSourceTextEdit.h>
#include <definitioneditors/CSourceWidget.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <library/LibraryHandler.h>
#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QPrintDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextLayout>
#include <QtTest>

namespace
{
// The umlaut takes two bytes in UTF-8 and the euro sign three, so a reader using a one-byte
// encoding would show five characters for these two.
const QByteArray UMLAUT_EURO_TAB = "int \xc3\xa4 = 1; /* \xe2\x82\xac */\n\tsend(x);\n";

QString lastMessage()
{
    // An empty text when no dialog was asked for, so a comparison with an expected message fails
    // instead of reading from an empty list.
    const auto& requests = ScriptedUserDialogs::current().requests();
    return requests.isEmpty() ? QString() : requests.last().message.text;
}

// The format the highlighter gave the character.
QTextCharFormat formatAt(const QTextDocument& document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
    {
        // The end is exclusive: a range with start 0 and length 4 covers columns 0 to 3.
        if (column >= range.start && column < range.start + range.length)
        {
            return range.format;
        }
    }
    // An uncoloured character gets a default format, not the one of a neighbour.
    return QTextCharFormat();
}
}

// The source tab: UTF-8 files read and written whole, the user's editor settings, the API's
// colours and completion, printing, and files that cannot be read or written.
class tst_CSourceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesUtf8ByteForByteUnderAnotherLocale_data();
    void savesUtf8ByteForByteUnderAnotherLocale();
    void lineEndsAsRead_data();
    void lineEndsAsRead();
    void firstChangeMarksModified();
    void readOnlyFileShowsTheBox();
    void unreadableFileIsRefused_data();
    void unreadableFileIsRefused();
    void invalidUtf8IsTold();
    void saveAsFollowsTheNewFile();
    void printGoesThroughTheSeam_data();
    void printGoesThroughTheSeam();
    void undoReachesTheText();
    void undoToTheSavedTextLeavesTheTabUnmodified();
    void defaultSettings();
    void storedSettings();
    void settingsOfTheWrongType();
    void apiNamesColouredAndCompleted();
    void popupAndHintByKeys();

private:
    QString writeSource(const QString& name, const QByteArray& bytes);
    QByteArray contents(const QString& path) const;
    CSourceWidget* open(const QString& path, QSharedPointer<Component> component = QSharedPointer<Component>());
    QSharedPointer<Component> componentUsingApi();

    // Created in initTestCase and kept for all tests, since open hands its handler to every tab.
    QScopedPointer<TestLibrary> library_;
    // Shared by all tests and removed with the test object. The file names differ between tests,
    // so that one does not find what another left.
    QTemporaryDir folder_;
    // Parent of the tabs, made anew for each test. It also deletes a tab that the test itself does
    // not own.
    QScopedPointer<QWidget> window_;
};

void tst_CSourceWidget::initTestCase()
{
    library_.reset(new TestLibrary);

    // componentUsingApi refers to the definition by these same four values; a change here must be
    // made there too.
    auto api = QSharedPointer<ApiDefinition>::create(VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", "mcapi", "1.0"));
    api->setDataTypes({"port_t"});
    // All three functions take one pointer parameter filled from interface names, so completion
    // inside any of these calls offers "&" and a name.
    for (const char* name : {"open_port", "open_node", "send"})
    {
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName(name);
        auto parameter = QSharedPointer<ApiFunctionParameter>::create();
        parameter->setName("port");
        parameter->setType("port_t*");
        parameter->setContentSource("Name");
        function->addParam(parameter);
        api->getFunctions()->append(function);
    }
    QVERIFY(library_->add(api));
}

void tst_CSourceWidget::init()
{
    // Clears the requests of the test before, so lastMessage cannot return an old text.
    ScriptedUserDialogs::current().reset();
    window_.reset(new QWidget);
    window_->resize(800, 600);
}

void tst_CSourceWidget::cleanup()
{
    // The window goes first, so a dialog asked for while a tab is being destroyed would still use
    // up its answer before the count below.
    window_.reset();
    // An answer left over means that an expected dialog did not appear, and the test fails.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

// Writes the bytes unchanged, since the file is not opened in text mode; the line end tests rely
// on that. Returns an empty path when the file cannot be opened or written in full. The file is
// closed on return, before a tab opens it.
QString tst_CSourceWidget::writeSource(const QString& name, const QByteArray& bytes)
{
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    {
        return QString();
    }
    return path;
}

QByteArray tst_CSourceWidget::contents(const QString& path) const
{
    QFile file(path);
    // The placeholder keeps an unreadable file apart from an empty one, which is a valid result in
    // the round trip test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The tab is a child of the window. A caller may hold it in a scoped pointer, which deletes it
// before cleanup and takes it off the window, or leave it to the window. Without a component the
// editor has no API names to colour.
CSourceWidget* tst_CSourceWidget::open(const QString& path, QSharedPointer<Component> component)
{
    auto* tab = new CSourceWidget(path, component, library_->handler(), window_.data(), window_.data());
    tab->resize(780, 580);
    return tab;
}

QSharedPointer<Component> tst_CSourceWidget::componentUsingApi()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "app", "1.0"));
    auto used = QSharedPointer<ApiInterface>::create();
    used->setName("api");
    used->setApiType(VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", "mcapi", "1.0"));
    auto missing = QSharedPointer<ApiInterface>::create();
    missing->setName("gone");
    missing->setApiType(VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", "gone", "1.0"));
    auto notAnApi = QSharedPointer<ApiInterface>::create();
    notAnApi->setName("other");
    notAnApi->setApiType(VLNV(VLNV::APIDEFINITION, "acme", "sw", "messages", "1.0"));
    // The references to "gone" and "messages" come before the one to "mcapi", so the colour and
    // completion tests also show that they do not keep the later one from being found.
    component->setApiInterfaces({missing, notAnApi, used});

    // Has a name only, which is enough for the parameters set up in initTestCase: they ask for no
    // direction or transfer type.
    auto com = QSharedPointer<ComInterface>::create();
    com->setName("uplink");
    component->setComInterfaces({com});
    return component;
}

void tst_CSourceWidget::savesUtf8ByteForByteUnderAnotherLocale_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("umlaut, euro and tab") << UMLAUT_EURO_TAB;
    // Both are easily lost: the mark is not part of the visible text, and QTextDocument's
    // toPlainText turns no-break spaces into ordinary ones.
    QTest::newRow("byte order mark and no-break space") << QByteArray("\xef\xbb\xbfint\xc2\xa0x;\n");
    // The editor's document holds paragraphs, not line end bytes, so the tab has to remember what
    // stood in the file.
    QTest::newRow("CR LF line ends") << QByteArray("int a;\r\nint b;\r\n");
    QTest::newRow("empty file") << QByteArray();
}

void tst_CSourceWidget::savesUtf8ByteForByteUnderAnotherLocale()
{
    QFETCH(QByteArray, bytes);
    QTextCodec* locale = QTextCodec::codecForLocale();
    // A locale other than UTF-8 reveals a conversion that falls back on the locale's codec.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO 8859-1"));

    const QString path = writeSource("roundtrip.c", bytes);
    QScopedPointer<CSourceWidget> tab(open(path));
    // Latin-1 maps each byte to one character and back, so bytes alone would survive a wrong
    // reading followed by an equally wrong writing. Only the decoded text tells the difference.
    if (bytes == UMLAUT_EURO_TAB)
    {
        QVERIFY(tab->textEdit()->toPlainText().startsWith(QString::fromUtf8("int \xc3\xa4 = 1; /* \xe2\x82\xac */\n\t")));
    }
    QVERIFY(tab->save());
    QCOMPARE(contents(path), bytes);

    tab->textEdit()->moveCursor(QTextCursor::End);
    tab->textEdit()->insertPlainText(QString::fromUtf8("\xc3\xa4"));
    QVERIFY(tab->save());
    // Exactly the two bytes of the new letter are added; no line end is put after it.
    QCOMPARE(contents(path), bytes + "\xc3\xa4");
    // The codec applies to the whole process, so it is set back for the tests that follow.
    QTextCodec::setCodecForLocale(locale);
}

void tst_CSourceWidget::lineEndsAsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("afterNewLine");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nx\nb\n");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nx\r\nb\r\n");
    // A lone CR is a line end of its own, and the typed line takes it over.
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QByteArray("a\rx\rb\r");
    // Two CR LF against one LF: the typed line gets CR LF, and the line "b" keeps its LF.
    QTest::newRow("mostly CR LF, one LF") << QByteArray("a\r\nb\nc\r\n") << QByteArray("a\r\nx\r\nb\nc\r\n");
    QTest::newRow("mostly LF, one CR LF") << QByteArray("a\nb\r\nc\n") << QByteArray("a\nx\nb\r\nc\n");
    // With one end of each kind there is no majority; the typed line takes CR, the end of the
    // first line. The last line had no end and gets none.
    QTest::newRow("CR, CR LF and LF, no end on the last line")
        << QByteArray("a\rb\r\nc\nd") << QByteArray("a\rx\rb\r\nc\nd");
}

// Each line keeps the end it was read with; a line typed in ends as most lines of the file do.
void tst_CSourceWidget::lineEndsAsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, afterNewLine);
    const QString path = writeSource("ends.c", bytes);
    QScopedPointer<CSourceWidget> tab(open(path));
    // Saving before any change shows that mixed ends are not made uniform.
    QVERIFY(tab->save());
    QCOMPARE(contents(path), bytes);

    CSourceTextEdit* edit = tab->textEdit();
    // Puts the cursor after "a", so the new line lands between lines that already have ends. Those
    // after it move down by one and must take their ends along.
    QTextCursor cursor(edit->document()->begin());
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_X);
    QVERIFY(tab->save());
    // For "a\nb\r\nc\n" the result is "a\nx\nb\r\nc\n": CR LF stays with b, although b is now the
    // third line.
    QCOMPARE(contents(path), afterNewLine);
}

void tst_CSourceWidget::firstChangeMarksModified()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("modified.c", UMLAUT_EURO_TAB)));
    QCOMPARE(tab->getTitle(), QStringLiteral("modified.c [Code]"));
    QVERIFY(!tab->isModified());
    QSignalSpy modified(tab.data(), &TabDocument::modifiedChanged);
    // The highlighter colours the text once more when the events run.
    QTest::qWait(20);
    // Colouring changes formats but not text, and must not count as an edit.
    QVERIFY(!tab->isModified());

    // A settings file without entries, so the defaults are applied again; that touches font and
    // colours only.
    QSettings settings(folder_.filePath("other.ini"), QSettings::IniFormat);
    tab->applySettings(settings);
    QVERIFY(!tab->isModified());

    tab->textEdit()->insertPlainText("x");
    tab->textEdit()->insertPlainText("y");
    QVERIFY(tab->isModified());
    // The signal reports the change of state, not each edit: two insertions give one.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(tab->getTitle(), QStringLiteral("modified.c [Code]*"));
    QVERIFY(tab->save());
    QVERIFY(!tab->isModified());
    // Saving must arm the mark again, so that the next edit is noticed as the first one was.
    tab->textEdit()->insertPlainText("z");
    QVERIFY(tab->isModified());
}

void tst_CSourceWidget::readOnlyFileShowsTheBox()
{
    const QString path = writeSource("gone.c", "int x;\n");
    QScopedPointer<CSourceWidget> tab(open(path));
    tab->textEdit()->insertPlainText("y");
    // A folder where the file was: no write succeeds there, not even as root.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));

    // Queued before save, because the box is answered while save is still running.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!tab->save());
    // The file system's reason follows.
    QCOMPARE(lastMessage(), "Unable to save source file " + path + "! Filename refers to a directory.");
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Critical);
    // The failed save must keep the text marked as unsaved, or it could be lost on closing.
    QVERIFY(tab->isModified());
    // The folder is still there: the tab did not replace it to get its file written.
    QVERIFY(QFileInfo(path).isDir());
}

// Each row names a path that exists but is no regular file, and the reason that the message must
// give.
void tst_CSourceWidget::unreadableFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder.c" << "Is a directory";
    // Mended: opening the tab waited for a writer of the pipe for good.
    QTest::newRow("a named pipe") << "pipe.c" << "Is a named pipe, not a regular file";
}

void tst_CSourceWidget::unreadableFileIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = folder_.filePath(name);
    NamedPipe pipe;
    // The name alone decides which is made; the pipe object stays unused for the folder.
    QVERIFY(name == "pipe.c" ? pipe.make(path) : QDir().mkpath(path));

    // The message appears while the tab is being built, so its answer has to wait before open is
    // called.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QScopedPointer<CSourceWidget> tab(open(path));
    QCOMPARE(lastMessage(), "Unable to read source file " + path + ": " + reason
        + ". The tab shows no text and does not save the file.");
    // The tab must recognise the pipe without opening it, since opening one for reading blocks
    // until a writer comes.
    QVERIFY(!pipe.wasOpened());
    // With no text read, editing would only produce something that the tab refuses to save.
    QVERIFY(tab->textEdit()->isReadOnly());
    QCOMPARE(tab->getTitle(), name + " [Code]");

    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!tab->save());
    QCOMPARE(lastMessage(), "Source file " + path + " could not be read, so the tab does not write it.");
    // A button is queued here, not a path: saveAs has to refuse before it asks for a file name.
    // Had it asked, this answer would not fit.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!tab->saveAs());
    // Neither attempt put a regular file in place of the folder or pipe.
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_CSourceWidget::invalidUtf8IsTold()
{
    // In UTF-8 the byte E4 opens a sequence of three, but a quote follows, so the byte is invalid
    // and becomes one replacement character.
    const QString path = writeSource("latin1.c", "char c = '\xe4';\n");
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QScopedPointer<CSourceWidget> tab(open(path));
    QVERIFY2(lastMessage().contains("not valid UTF-8"), qPrintable(lastMessage()));
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Warning);
    QCOMPARE(tab->textEdit()->toPlainText(), QString("char c = '") + QChar(QChar::ReplacementCharacter) + "';\n");
    // In contrast to an unreadable file, the text stays editable after the warning, and the
    // replacement alone does not mark it as modified.
    QVERIFY(!tab->textEdit()->isReadOnly());
    QVERIFY(!tab->isModified());
}

void tst_CSourceWidget::saveAsFollowsTheNewFile()
{
    const QString path = writeSource("first.c", "int a;\n");
    QScopedPointer<CSourceWidget> tab(open(path));
    tab->textEdit()->moveCursor(QTextCursor::End);
    tab->textEdit()->insertPlainText("int b;\n");

    // An empty path stands for a cancelled file dialog: nothing is written, and the tab keeps its
    // file and its modified mark.
    ScriptedUserDialogs::current().answerPath(QString());
    QVERIFY(!tab->saveAs());
    QVERIFY(tab->isModified());
    QCOMPARE(tab->getFileName(), path);

    const QString copy = folder_.filePath("second.c");
    ScriptedUserDialogs::current().answerPath(copy);
    QVERIFY(tab->saveAs());
    QCOMPARE(ScriptedUserDialogs::current().requests().last().kind, ScriptedUserDialogs::SaveFile);
    QCOMPARE(contents(copy), QByteArray("int a;\nint b;\n"));
    // The new text went to the copy only; the first file keeps what was last saved to it.
    QCOMPARE(contents(path), QByteArray("int a;\n"));
    // From here on the tab belongs to the copy, so a plain save would write there.
    QCOMPARE(tab->getFileName(), copy);
    QCOMPARE(tab->getTitle(), QStringLiteral("second.c [Code]"));
    QVERIFY(!tab->isModified());
}

void tst_CSourceWidget::printGoesThroughTheSeam_data()
{
    QTest::addColumn<bool>("selection");

    QTest::newRow("whole text") << false;
    QTest::newRow("selection offered") << true;
}

void tst_CSourceWidget::printGoesThroughTheSeam()
{
    QFETCH(bool, selection);
    QScopedPointer<CSourceWidget> tab(open(writeSource("print.c", "int a;\n")));
    if (selection)
    {
        tab->textEdit()->selectAll();
    }
    // Starts as the opposite of the expected value, so the test fails if the dialog is not shown.
    bool selectionOffered = !selection;
    QString title;
    // Runs inside print, while the dialog exists; what is needed later is copied into the locals,
    // which outlive the call.
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& printDialog = static_cast<QPrintDialog&>(dialog);
        selectionOffered = printDialog.testOption(QAbstractPrintDialog::PrintSelection);
        title = dialog.windowTitle();
        // Rejecting ends print without a printer being needed.
        dialog.reject();
    });
    tab->print();
    QCOMPARE(ScriptedUserDialogs::current().requests().last().dialogClass, QStringLiteral("QPrintDialog"));
    QCOMPARE(title, QStringLiteral("Print Source Document"));
    QCOMPARE(selectionOffered, selection);
}

void tst_CSourceWidget::undoReachesTheText()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("undo.c", "int a;\n")));
    // The main window's undo and redo reach the tab through this provider, so the test uses it
    // instead of calling the editor.
    const QSharedPointer<IEditProvider> provider = tab->getEditProvider();
    QVERIFY(provider);
    tab->textEdit()->moveCursor(QTextCursor::End);
    tab->textEdit()->insertPlainText("int b;");
    QVERIFY(provider->canUndo());
    // One insertion is one undo step, so a single undo brings back the text as read.
    provider->undo();
    QCOMPARE(tab->textEdit()->toPlainText(), QStringLiteral("int a;\n"));
    provider->redo();
    QCOMPARE(tab->textEdit()->toPlainText(), QStringLiteral("int a;\nint b;"));
}

// The text typed, undone, redone and saved: the tab is modified exactly while its text differs from
// the file's, as undo and redo of the main window reach it.
void tst_CSourceWidget::undoToTheSavedTextLeavesTheTabUnmodified()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("history.c", "int a;\n")));
    const QSharedPointer<IEditProvider> provider = tab->getEditProvider();
    CSourceTextEdit* edit = tab->textEdit();
    edit->moveCursor(QTextCursor::End);

    QTest::keyClick(edit, Qt::Key_X);
    QVERIFY(tab->isModified());
    provider->undo();
    // The mark has to be taken back by undo, not just set by edits.
    QVERIFY(!tab->isModified());
    QCOMPARE(tab->getTitle(), QStringLiteral("history.c [Code]"));
    provider->redo();
    QVERIFY(tab->isModified());

    // Moves the point of comparison: the file now holds "int a;\n" followed by "x".
    QVERIFY(tab->save());
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(tab->isModified());
    // Takes back the line break only, which leads to the saved text again.
    provider->undo();
    QVERIFY(!tab->isModified());
    // Goes back beyond the save. The text equals what was first read but no longer what is in the
    // file, so the tab counts as modified.
    provider->undo();
    QCOMPARE(edit->toPlainText(), QStringLiteral("int a;\n"));
    QVERIFY(tab->isModified());
}

// No settings are applied here, so the values compared are those that a tab has right after it is
// built.
void tst_CSourceWidget::defaultSettings()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("defaults.c", "send(p);\n"), componentUsingApi()));
    CSourceTextEdit* edit = tab->textEdit();
    QCOMPARE(edit->indentation(1), QStringLiteral("    "));
    QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(edit->font().pointSize(), 10);
    // A tab is as wide as four average characters of the font in use, which matches the four
    // blanks of one indentation step.
    QCOMPARE(edit->tabStopDistance(), QFontMetricsF(edit->font()).averageCharWidth() * 4);
    // Column 0 lies in "send", a function of the API that the component uses, so this is the
    // default style for API functions.
    const QTextCharFormat function = formatAt(*edit->document(), 0, 0);
    QCOMPARE(function.foreground().color(), QColor(Qt::darkMagenta));
    QCOMPARE(function.fontWeight(), int(QFont::Bold));
}

void tst_CSourceWidget::storedSettings()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("stored.c", "send(p);\n"), componentUsingApi()));
    // QSettings stores a type of its own kind through the data stream operators; they have to be
    // registered before the style is written or read.
    registerHighlightStyleType();
    QSettings settings(folder_.filePath("stored.ini"), QSettings::IniFormat);
    // With 0 a step of indentation is one tab character, so two steps give two tabs, whatever the
    // width.
    settings.setValue("Editor/IndentStyle", 0);
    settings.setValue("Editor/IndentWidth", 2);
    settings.setValue("Editor/Font", QFont("DejaVu Sans Mono", 14));
    HighlightStyleDesc style;
    style.color = QColor(1, 2, 3);
    style.italic = true;
    settings.setValue("Editor/Highlight/APIFunc", QVariant::fromValue(style));
    settings.sync();

    QSettings reread(folder_.filePath("stored.ini"), QSettings::IniFormat);
    tab->applySettings(reread);
    CSourceTextEdit* edit = tab->textEdit();
    QCOMPARE(edit->indentation(2), QStringLiteral("\t\t"));
    QCOMPARE(edit->font().pointSize(), 14);
    // The width still counts when indenting with tabs: it sets how wide they are shown, here two
    // characters.
    QCOMPARE(edit->tabStopDistance(), QFontMetricsF(edit->font()).averageCharWidth() * 2);
    const QTextCharFormat function = formatAt(*edit->document(), 0, 0);
    QCOMPARE(function.foreground().color(), QColor(1, 2, 3));
    QVERIFY(function.fontItalic());
    // The stored style replaces the default as a whole. It does not ask for bold, so the default's
    // bold is gone.
    QCOMPARE(function.fontWeight(), int(QFont::Normal));
}

// Values that cannot be converted must neither stop the tab nor leave it half set up.
void tst_CSourceWidget::settingsOfTheWrongType()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("wrong.c", "send(p);\n"), componentUsingApi()));
    QSettings settings(folder_.filePath("wrong.ini"), QSettings::IniFormat);
    settings.setValue("Editor/IndentStyle", "spaces");
    settings.setValue("Editor/IndentWidth", "wide");
    settings.setValue("Editor/Font", 12);
    settings.setValue("Editor/Highlight/APIFunc", "corrupt");
    tab->applySettings(settings);

    CSourceTextEdit* edit = tab->textEdit();
    // Indentation and font fall back to their defaults, four blanks and Courier New.
    QCOMPARE(edit->indentation(1), QStringLiteral("    "));
    QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
    const QTextCharFormat function = formatAt(*edit->document(), 0, 0);
    // A stored value that is no style gives plain black text, not the dark magenta and bold that
    // apply when the entry is absent.
    QCOMPARE(function.foreground().color(), QColor(Qt::black));
    QCOMPARE(function.fontWeight(), int(QFont::Normal));
    QVERIFY(!function.fontItalic());
}

void tst_CSourceWidget::apiNamesColouredAndCompleted()
{
    QScopedPointer<CSourceWidget> tab(open(writeSource("api.c", "port_t p; open_port(&p);\n"), componentUsingApi()));
    const QTextDocument& document = *tab->textEdit()->document();
    // Column 0 is in "port_t", and style 5 is the one for API types.
    QCOMPARE(formatAt(document, 0, 0).foreground().color(), LanguageHighlighter::DEFAULT_STYLES[5].color);
    // Column 10 is the first letter of "open_port", after the ten characters of "port_t p; ".
    QCOMPARE(formatAt(document, 0, 10).foreground().color(), QColor(Qt::darkMagenta));

    QListWidget list;
    int startIndex = -1;
    QString hint;
    int hintIndex = -1;
    // Asks the editor's own matcher, which shows that the component's API and interfaces have
    // reached it. The parameter is a pointer, hence the ampersand.
    QVERIFY(tab->textEdit()->matcher().fillCompletions("open_port(", list, startIndex, hint, hintIndex));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QStringLiteral("&uplink"));
}

void tst_CSourceWidget::popupAndHintByKeys()
{
    // No scoped pointer here: the tab is deleted with the window in cleanup.
    CSourceWidget* tab = open(writeSource("keys.c", ""), componentUsingApi());
    window_->show();
    tab->show();
    // A widget counts as visible only while its window is shown, and the popup checks below depend
    // on that.
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    CSourceTextEdit* edit = tab->textEdit();
    edit->setFocus();

    QTest::keyClicks(edit, "op");
    TextContentAssistWidget* assist = edit->assistWidget();
    QVERIFY(assist->isVisible());
    // Of the three functions "open_node" and "open_port" begin with "op"; "send" does not.
    QCOMPARE(assist->count(), 2);
    QCOMPARE(assist->item(0)->text(), QStringLiteral("open_node"));
    // The keys go to the editor, which keeps the focus; while the popup is open they have to work
    // on its list. Down moves from "open_node" to "open_port".
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    // Return has accepted the offer: the typed "op" is replaced and no line break is added.
    QCOMPARE(edit->toPlainText(), QStringLiteral("open_port"));
    QVERIFY(!assist->isVisible());

    // The parenthesis turns name completion into argument completion, so the hint and a new list
    // appear without another key.
    QTest::keyClicks(edit, "(");
    QVERIFY(assist->hint().isVisible());
    QVERIFY(assist->isVisible());
    QCOMPARE(assist->item(0)->text(), QStringLiteral("&uplink"));
    // Return without Down takes the first row, so a row must be selected as soon as the list
    // opens.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->toPlainText(), QStringLiteral("open_port(&uplink"));
}

QTEST_MAIN(tst_CSourceWidget)
#include "tst_CSourceWidget.moc"
