/*
 * Drives the Verilog generation dialog through its own widgets, on a library holding one component
 * in a temporary folder, and compares the widgets, the engine and the files on disk. Before each
 * test the library is written anew and scanned; makeDialog() then stacks factory, engine and
 * dialog on it, so a test calls it before using dialog_ or engine_. Edits go in through the table,
 * the folder field and the file set box and are expected to reach the engine's output list and the
 * preview, while accept() leads to writing. Widgets are looked up by type, order or exact text, so
 * a changed label text or a reordered combo box shows up here as a failure.
 */
#include "HierarchyFixture.h"
#include "library/LibraryFixture.h"

#include <plugins/VerilogWriterPlugin/FileOutputWidget.h>
#include <plugins/VerilogWriterPlugin/GenerationEngine.h>
#include <plugins/VerilogWriterPlugin/GeneratorSettings.h>
#include <plugins/VerilogWriterPlugin/HDLGenerationDialog.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/ModalHooks.h>
#include <plugins/VerilogWriterPlugin/OutputFileList.h>
#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>
#include <plugins/VerilogWriterPlugin/ViewChoice.h>
#include <plugins/VerilogWriterPlugin/ViewSelectionWidget.h>

#include <mainwindow/shared/MessageConsole.h>

#include <library/LibraryHandler.h>

#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/FileSet.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtMath>
#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

namespace
{
// Builds a component with one output port, a view tied by name to the instantiation "impl", and
// the single file set "src". Tests rely on these names: "impl" is expected as a label and "src" as
// the preselected file set.
QSharedPointer<Component> chip(const QString& language)
{
    QSharedPointer<Component> top = component("chip");
    addPort(top, "q", DirectionTypes::OUT);
    auto view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef("impl");
    top->getViews()->append(view);
    auto instantiation = QSharedPointer<ComponentInstantiation>::create("impl");
    instantiation->setLanguage(language);
    top->getComponentInstantiations()->append(instantiation);
    top->getFileSets()->append(QSharedPointer<FileSet>::create("src"));
    return top;
}

// The contrast ratio of two colours, as readability guidelines define it.
double contrast(const QColor& first, const QColor& second)
{
    // Relative luminance: each channel is first made linear, then weighted. The weights add up to
    // 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](qreal channel) {
            return channel <= 0.03928 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // The offset keeps the division defined for black. White on black gives 1.05 / 0.05 = 21 and
    // equal colours give 1; larger over smaller makes the order of the arguments irrelevant.
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return qMax(a, b) / qMin(a, b);
}

// Searches all descendants and compares the whole text, markup such as <b> included. The first
// match is returned, or null if there is none, which lets callers use the result directly as a
// condition.
QLabel* labelWithText(QWidget* parent, const QString& text)
{
    for (QLabel* label : parent->findChildren<QLabel*>())
    {
        if (label->text() == text)
        {
            return label;
        }
    }
    return nullptr;
}
}

class tst_HDLGenerationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layoutAndLooks();
    void tableAndExistence();
    void folderEditAndBrowse();
    void keptRegionHighlighted();
    void keptTextFollowsTheChosenFile();
    void unreadableFileIsNotOverwritten();
    void longTextsWrap_data();
    void longTextsWrap();
    void writeFilesThroughAccept();
    void fitsItsScreen();
    void languageColours_data();
    void languageColours();
    void fileSetNote();

private:
    void makeDialog(const QString& language = QStringLiteral("verilog"));
    QString folder() const;
    QString previewText() const;

    // Both temporary directories live as long as the test object, so their content passes from one
    // test to the next unless init() removes it.
    QTemporaryDir settings_;
    QTemporaryDir library_;
    QScopedPointer<LibraryHandler> handler_;
    // The factory and the engine's input get the address of messages_, and both are given
    // addresses in generatorSettings_, so these two must outlive them. They are not reset between
    // tests.
    MessagePasser messages_;
    GeneratorSettings generatorSettings_;
    QScopedPointer<VerilogWriterFactory> factory_;
    QSharedPointer<GenerationEngine> engine_;
    QScopedPointer<HDLGenerationDialog> dialog_;
};

void tst_HDLGenerationDialog::initTestCase()
{
    // Runs once before the first init(), so the settings are already redirected when the first
    // LibraryHandler is made.
    LibraryFixture::useTemporarySettings(settings_.path());
}

void tst_HDLGenerationDialog::init()
{
    // Removes the directory itself with all its content. A chip.v or a subfolder left by an
    // earlier test would otherwise count as an existing output file and change the preview.
    QDir(library_.path()).removeRecursively();
    LibraryFolder(library_.path() + "/chip").write(chip("verilog"));
    // The location is set before the handler is made and scans, because makeDialog() takes the
    // component from what that scan found.
    LibraryFixture::setActiveLocations({library_.path()});
    handler_.reset(new LibraryHandler);
    handler_->rescanLibrary();
}

void tst_HDLGenerationDialog::cleanup()
{
    // Taken down from the top: the dialog was built on the engine, and the engine on a raw pointer
    // to the factory.
    dialog_.reset();
    engine_.clear();
    factory_.reset();
    // A chooser set by a test may capture that test's local variables by reference, so it must not
    // stay installed after the test returns.
    ModalHooks::setFolderChooser(nullptr);
}

// Builds the three layers for one test. The order matters, as each constructor takes the object
// made before it.
void tst_HDLGenerationDialog::makeDialog(const QString& language)
{
    GenerationInput input;
    input.component = handler_->getModel(vlnv(VLNV::COMPONENT, "chip")).dynamicCast<Component>();
    // Changes the component held by the handler, not the XML on disk. It happens before the engine
    // is made from this input, and the next init() replaces the handler, so the language does not
    // leak into later tests.
    input.component->getComponentInstantiations()->first()->setLanguage(language);
    input.messages = &messages_;
    factory_.reset(new VerilogWriterFactory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1", "2.0d"));
    engine_ = QSharedPointer<GenerationEngine>::create(handler_.data(), factory_.data(), input, &generatorSettings_);
    dialog_.reset(new HDLGenerationDialog(engine_, nullptr));
    // Qt drops this connection when the dialog is destroyed, so messages_, which lives on, does
    // not call into a dialog of an earlier test.
    connect(&messages_, &MessagePasser::errorMessage, dialog_.data(), &HDLGenerationDialog::onErrorMessage);
    dialog_->onViewChanged();
}

// Tests compare this with the dialog's path text character by character. The canonical form has
// symbolic links resolved, which matters where the temporary directory is reached through a link.
QString tst_HDLGenerationDialog::folder() const
{
    return QDir(library_.path() + "/chip").canonicalPath();
}

QString tst_HDLGenerationDialog::previewText() const
{
    for (QPlainTextEdit* edit : dialog_->findChildren<QPlainTextEdit*>())
    {
        // The message console is a QPlainTextEdit too and is found by the same search, so the
        // preview is recognised as the editor that is not a console.
        if (!qobject_cast<MessageConsole*>(edit))
        {
            return edit->toPlainText();
        }
    }
    return QString();
}

void tst_HDLGenerationDialog::layoutAndLooks()
{
    makeDialog();
    QCOMPARE(dialog_->windowTitle(), QString("File generation for Verilog"));
    // Masking with three flags and expecting two proves that the title and the close button are
    // there and the context help button is not; other window flags are left open.
    QCOMPARE(dialog_->windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QPlainTextEdit* preview = nullptr;
    for (QPlainTextEdit* edit : dialog_->findChildren<QPlainTextEdit*>())
    {
        if (!qobject_cast<MessageConsole*>(edit))
        {
            preview = edit;
        }
    }
    QVERIFY(preview);
    QCOMPARE(preview->font().family(), QString("Courier"));
    QCOMPARE(preview->font().pointSize(), 9);
    QVERIFY(preview->font().fixedPitch());
    QVERIFY(preview->isReadOnly());
    QCOMPARE(preview->cursorWidth(), 0);
    QCOMPARE(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(preview->minimumWidth(), 850);
    QCOMPARE(dialog_->findChild<MessageConsole*>()->minimumWidth(), 500);

    const QColor lemon("LemonChiffon");
    // The last combo box is the one for the file set, as fileSetNote() also assumes. The casts
    // give the two widgets the common type that the braced list needs.
    for (QWidget* field : {static_cast<QWidget*>(dialog_->findChild<FileOutputWidget*>()->findChild<QLineEdit*>()),
             static_cast<QWidget*>(dialog_->findChildren<QComboBox*>().last())})
    {
        // A palette keeps its colours per group, so a colour set for the active group alone would
        // vanish when the window loses focus or the field is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        {
            QCOMPARE(field->palette().color(group, QPalette::Base), lemon);
        }
    }

    QStringList buttons;
    for (QPushButton* button : dialog_->findChildren<QPushButton*>())
    {
        buttons.append(button->text());
    }
    QVERIFY(buttons.contains("Write files"));
    QVERIFY(buttons.contains("Browse"));
}

void tst_HDLGenerationDialog::tableAndExistence()
{
    makeDialog();
    auto table = dialog_->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString("corvena.org:ip:chip:1.0"));
    // Compared for equality, so the first two columns can be neither edited nor ticked by the
    // user. Column 1 only reports whether the file exists; column 2 holds the editable file name.
    QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsSelectable);
    QCOMPARE(table->item(0, 1)->flags(), Qt::ItemIsSelectable);
    QVERIFY(table->item(0, 2)->flags() & Qt::ItemIsEditable);
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(table->currentColumn(), 2);

    auto preview = dialog_->findChildren<QPlainTextEdit*>();
    QLabel* warning = labelWithText(dialog_.data(), QString());
    QVERIFY(warning);

    // Renamed to the component's own XML file, which exists.
    table->item(0, 2)->setText("chip.xml");
    // Setting the item's text is enough to carry the new name into the engine's list and to
    // refresh the existence mark and the warning.
    QCOMPARE(engine_->getOutputFileList()->getOutputs()->first()->fileName, QString("chip.xml"));
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 2)->foreground().color(), QColor(255, 102, 45));
    QLabel* overwrite = labelWithText(dialog_.data(),
        "<b>One or more of the output files already exists and will be overwritten.</b>");
    QVERIFY(overwrite);
    // The same colour as the cell's text above: 255, 102, 45 is ff, 66, 2d in hexadecimal.
    QCOMPARE(overwrite->styleSheet(), QString("QLabel { color : #ff662d; }"));
    Q_UNUSED(preview);
}

void tst_HDLGenerationDialog::folderEditAndBrowse()
{
    makeDialog();
    auto table = dialog_->findChild<QTableWidget*>();
    // chip.xml serves as a probe: it exists in the component's folder but not in the missing one,
    // so the existence mark goes from checked to unchecked and back as the path changes.
    table->item(0, 2)->setText("chip.xml");
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Checked);

    auto edit = dialog_->findChild<FileOutputWidget*>()->findChild<QLineEdit*>();
    QCOMPARE(edit->text(), folder());
    edit->setText(folder() + "/missing");
    QCOMPARE(engine_->getOutputFileList()->outputPath, folder() + "/missing");
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Unchecked);
    dialog_->accept();
    QVERIFY(labelWithText(dialog_.data(), "<b>The output directory must exist.</b>"));
    // Rejected is also the result a QDialog starts with, so this shows that accept() stopped
    // before closing the dialog as accepted.
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));

    QString askedTitle;
    // Stands in for the modal folder dialog, which would otherwise block click() until a user
    // answered. It records the title and answers with the component's folder.
    ModalHooks::setFolderChooser([&](QWidget*, const QString& title, const QString&) {
        askedTitle = title;
        return folder();
    });
    for (QPushButton* button : dialog_->findChildren<QPushButton*>())
    {
        if (button->text() == "Browse")
        {
            button->click();
        }
    }
    QCOMPARE(askedTitle, QString("Select output path for generation"));
    QCOMPARE(edit->text(), folder());
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Checked);

    // A null string is what Qt's folder dialog returns when cancelled; the path chosen before must
    // then stay.
    ModalHooks::setFolderChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    for (QPushButton* button : dialog_->findChildren<QPushButton*>())
    {
        if (button->text() == "Browse")
        {
            button->click();
        }
    }
    QCOMPARE(edit->text(), folder());
}

void tst_HDLGenerationDialog::keptRegionHighlighted()
{
    makeDialog();
    // Writes the file once, then replaces it with the generated text plus one hand-written line.
    // The dialog has to read it again to show that line.
    QVERIFY(engine_->writeFiles());
    QString text = engine_->getOutputFileList()->getOutputs()->first()->content;
    // The last occurrence is the keyword closing the module, so the line lands at the end of the
    // module body even if the word appears earlier in the text.
    text.insert(text.lastIndexOf("endmodule"), "    assign q = 1'b0;\n");
    LibraryFixture::writeFile(folder() + "/chip.v", text.toLocal8Bit());

    dialog_->onViewChanged();
    QPlainTextEdit* preview = nullptr;
    for (QPlainTextEdit* edit : dialog_->findChildren<QPlainTextEdit*>())
    {
        if (!qobject_cast<MessageConsole*>(edit))
        {
            preview = edit;
        }
    }
    const QString shown = preview->toPlainText();
    QVERIFY(shown.contains("    assign q = 1'b0;\n"));
    int start = -1;
    int end = -1;
    QString error;
    // Gives the bounds of the user's text as offsets into the preview's text, which the probes
    // below use as document positions.
    QVERIFY(VerilogSyntax::locateUserText(shown, start, end, error));

    auto backgroundAt = [preview](int position) {
        QTextCursor cursor(preview->document());
        // charFormat() describes the character before the cursor, so the cursor goes one further
        // to read the character at the given position.
        cursor.setPosition(position + 1);
        return cursor.charFormat().background().color();
    };
    // Marked in the warning colour's hue, yet light enough for the syntax colours on it: the
    // directives' chocolate, the darkest of them against it, stays legible.
    const QColor region = backgroundAt(start);
    // The probes lie at the first character and near the end of the region, then a few characters
    // outside it on both sides, so a highlight spilling over the surrounding generated text fails.
    QCOMPARE(backgroundAt(end - 2), region);
    QVERIFY(backgroundAt(start - 3) != region);
    QVERIFY(backgroundAt(end + 1) != region);
    // The warning colour has a hue of about 16 degrees (60 * 57 / 210), so 14 to 18 passes. The
    // tolerance absorbs rounding in the lighter shade.
    QVERIFY(qAbs(region.hue() - QColor(255, 102, 45).hue()) <= 2);
    QVERIFY2(contrast(region, QColor("chocolate")) >= 2.5, qPrintable(region.name()));
    // The contrast is computed from red, green and blue alone, so it holds on screen only if the
    // background is opaque.
    QCOMPARE(region.alpha(), 255);
}

// The hand-written text comes from the file that is written: the one in the folder and under the
// name chosen last, read again when the files are written.
void tst_HDLGenerationDialog::keptTextFollowsTheChosenFile()
{
    makeDialog();
    // The generated file of the chip with the line as its hand-written implementation.
    const QString generated = engine_->getOutputFileList()->getOutputs()->first()->content;
    // Puts the line in two places: inside the module before its closing keyword, and as a comment
    // after the module. Both stretches of user text can then be followed. The generated text
    // itself stays unchanged for the next call.
    const auto chipFileWith = [&generated](const QString& line) {
        QString text = generated;
        text.insert(text.lastIndexOf("endmodule"), line);
        return text + "\n// after " + line;
    };
    const QString first = "    assign q = 1'b0;\n";
    const QString second = "    assign q = 1'b1;\n";
    const QString renamed = "    assign q = 1'bz;\n";
    // Three files with different lines, so the line in the preview tells which one was read: 1'b0
    // for the first folder, 1'b1 for the same name in the other folder, 1'bz for the renamed file.
    LibraryFixture::writeFile(folder() + "/chip.v", chipFileWith(first).toLocal8Bit());
    QVERIFY(QDir(folder()).mkpath("other"));
    QVERIFY(QDir(folder()).mkpath("empty"));
    const QString other = folder() + "/other";
    LibraryFixture::writeFile(other + "/chip.v", chipFileWith(second).toLocal8Bit());
    LibraryFixture::writeFile(other + "/renamed.v", chipFileWith(renamed).toLocal8Bit());
    dialog_->onViewChanged();
    QVERIFY(previewText().contains(first));

    auto edit = dialog_->findChild<FileOutputWidget*>()->findChild<QLineEdit*>();
    edit->setText(other);
    QVERIFY(previewText().contains(second));
    QVERIFY(!previewText().contains(first));

    // With no file in the chosen folder there is nothing to keep, so text read from the previous
    // folder must not linger, neither in the module nor after it.
    edit->setText(folder() + "/empty");
    QVERIFY(!previewText().contains(first));
    QVERIFY(!previewText().contains(second));
    QVERIFY(!previewText().contains("// after"));

    edit->setText(other);
    auto table = dialog_->findChild<QTableWidget*>();
    table->item(0, 2)->setText("renamed.v");
    QVERIFY(previewText().contains(renamed));
    QVERIFY(!previewText().contains(second));
    table->item(0, 2)->setText("chip.v");
    QVERIFY(previewText().contains(second));

    // Edited on disk after it was shown.
    const QString later = "    assign q = !q;\n";
    // The preview still shows the second line at this point, so finding the later one in the
    // written file proves that accept() read the file again.
    LibraryFixture::writeFile(other + "/chip.v", chipFileWith(later).toLocal8Bit());
    dialog_->accept();
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    const QString written = QString::fromLocal8Bit(LibraryFixture::readFile(other + "/chip.v"));
    QVERIFY(written.contains(later));
    // Trimmed because the line ends in a line break; the check then does not depend on how the
    // file ends.
    QVERIFY(written.contains(QString("// after " + later).trimmed()));
    QVERIFY(!written.contains(first));
    QVERIFY(!written.contains(second));
    // The files visited on the way, but not chosen at the end, keep their content.
    QVERIFY(QString::fromLocal8Bit(LibraryFixture::readFile(folder() + "/chip.v")).contains(first));
    QVERIFY(QString::fromLocal8Bit(LibraryFixture::readFile(other + "/renamed.v")).contains(renamed));
}

// A file in the newly chosen folder that holds no single module keeps its content: nothing is
// written over it, and the dialog says which file and why; back in the first folder the file is
// written.
void tst_HDLGenerationDialog::unreadableFileIsNotOverwritten()
{
    makeDialog();
    QVERIFY(QDir(folder()).mkpath("other"));
    const QString other = folder() + "/other";
    // Two module headers, which is the reason the message below must quote.
    const QByteArray handWritten = "module a(input x);\nendmodule\nmodule b(input y);\nendmodule\n";
    LibraryFixture::writeFile(other + "/chip.v", handWritten);

    QLineEdit* folderEdit = dialog_->findChild<FileOutputWidget*>()->findChild<QLineEdit*>();
    folderEdit->setText(other);
    dialog_->accept();
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    QCOMPARE(LibraryFixture::readFile(other + "/chip.v"), handWritten);
    const QString reason = "File " + other + "/chip.v is not written: There was more than one module headers in the "
                           "file!";
    QVERIFY(labelWithText(dialog_.data(), "<b>No file is written:</b><br>" + reason));

    // init() left no chip.v in this folder, so the refusal no longer applies and the same dialog
    // can be accepted.
    folderEdit->setText(folder());
    dialog_->accept();
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(folder() + "/chip.v"));
    QCOMPARE(LibraryFixture::readFile(other + "/chip.v"), handWritten);
}

void tst_HDLGenerationDialog::longTextsWrap_data()
{
    // Each row fills one column and leaves the other empty; the test skips the step whose column
    // is empty.
    QTest::addColumn<QString>("fileSetName");
    QTest::addColumn<QString>("fileName");

    // 15 characters repeated 12 times make a word of 180 without a space, so breaking at spaces
    // alone cannot keep it within the column.
    const QString longWord = QString("very_long_name_").repeated(12);
    QTest::newRow("new file set note") << longWord << QString();
    QTest::newRow("refused file name") << QString() << "sub folder/" + longWord + ".v";
}

// A message quoting the user's input wraps inside the settings column instead of widening the
// dialog, which could push its buttons off the screen.
void tst_HDLGenerationDialog::longTextsWrap()
{
    QFETCH(QString, fileSetName);
    QFETCH(QString, fileName);
    makeDialog();
    dialog_->show();
    // The width is taken only once the window is exposed, when the layout has settled on its real
    // size.
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.data()));
    const int width = dialog_->width();

    if (!fileSetName.isEmpty())
    {
        dialog_->findChildren<QComboBox*>().last()->setEditText(fileSetName);
        QVERIFY(labelWithText(dialog_.data(), QString("New file set '%1' will be created.").arg(fileSetName)));
    }
    if (!fileName.isEmpty())
    {
        dialog_->findChild<QTableWidget*>()->item(0, 2)->setText(fileName);
        dialog_->accept();
        QVERIFY(labelWithText(dialog_.data(),
                              QString("<b>File name</b> %1 <b>is not a plain file name.</b>").arg(fileName)));
    }
    // Each level of nested layouts takes in the new texts on a request of its own.
    for (int level = 0; level < 10; ++level)
    {
        // Ten passes allow for requests that post further ones to the parent; a pass with nothing
        // pending does nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // The minimum is checked as well as the current width, because a minimum that had grown would
    // widen the dialog at a later layout.
    QCOMPARE(dialog_->minimumSizeHint().width(), width);
    QCOMPARE(dialog_->width(), width);
}

void tst_HDLGenerationDialog::writeFilesThroughAccept()
{
    makeDialog();
    // Accepts without any edit, so the preset folder, file name and file set must be enough. The
    // file set used is then remembered in the settings.
    dialog_->accept();
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(folder() + "/chip.v"));
    QCOMPARE(generatorSettings_.lastFileSetName, QString("src"));
}

// On a screen narrower than the preview and the log at their full widths beside the settings (the
// test screen is 800 x 600), the dialog and its buttons stay on the screen and the preview and the
// log share the width.
void tst_HDLGenerationDialog::fitsItsScreen()
{
    makeDialog();
    const QRect room = dialog_->screen()->availableGeometry();
    // Guards the premise: on a wider screen nothing would have to shrink, and the checks below
    // would say nothing about it.
    QVERIFY(room.width() < 1426);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.data()));

    // The test screen is lower than the settings and the log need: the width is what it shows.
    const QRect frame = dialog_->frameGeometry();
    // right() of a QRect is the last pixel inside it, 799 for a screen 800 wide starting at 0, so
    // equality still fits.
    QVERIFY2(frame.left() >= room.left() && frame.right() <= room.right(),
        qPrintable(QString("%1 px wide on a screen of %2").arg(frame.width()).arg(room.width())));
    for (QPushButton* button : dialog_->findChildren<QPushButton*>())
    {
        // Converts the button's corner to screen coordinates and requires its whole rectangle
        // inside, so here the height counts too.
        QVERIFY2(room.contains(QRect(button->mapToGlobal(QPoint()), button->size())), qPrintable(button->text()));
    }
    QPlainTextEdit* preview = nullptr;
    for (QPlainTextEdit* edit : dialog_->findChildren<QPlainTextEdit*>())
    {
        if (!qobject_cast<MessageConsole*>(edit))
        {
            preview = edit;
        }
    }
    auto* log = dialog_->findChild<MessageConsole*>();
    // Before it is shown the dialog asks for at least 850 for the preview and 500 for the log, as
    // layoutAndLooks() checks, so these minimums have to give way when it opens on a small screen.
    QVERIFY(preview->width() >= 300 && preview->width() < 850);
    QVERIFY(log->width() >= 200);
    // The preview's right edge in dialog coordinates: it must end inside the dialog, not be cut
    // off by it.
    QVERIFY(preview->mapTo(dialog_.data(), QPoint(preview->width(), 0)).x() <= dialog_->width());
}

void tst_HDLGenerationDialog::languageColours_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("styleSheet");

    // The language is shown as the component spells it, but matched without regard to case. A
    // missing language gets a placeholder text and the same warning colour as a wrong one.
    QTest::newRow("same ignoring case") << "VERILOG" << "VERILOG" << "QLabel { color : green; }";
    QTest::newRow("another language") << "VHDL" << "VHDL" << "QLabel { color : rgb(255, 102, 45); }";
    QTest::newRow("none") << "" << "Not specified" << "QLabel { color : rgb(255, 102, 45); }";
}

void tst_HDLGenerationDialog::languageColours()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    makeDialog(language);
    QLabel* label = labelWithText(dialog_.data(), shown);
    QVERIFY(label);
    // QTEST fetches the expected value from the data column of that name.
    QTEST(label->styleSheet(), "styleSheet");
    // The instantiation's name is shown whatever its language is.
    QVERIFY(labelWithText(dialog_.data(), "impl"));
}

void tst_HDLGenerationDialog::fileSetNote()
{
    makeDialog();
    auto combo = dialog_->findChildren<QComboBox*>().last();
    QCOMPARE(combo->currentText(), QString("src"));
    // Typing a name that no file set has brings up the note and reaches the engine's view choice
    // at once, without accepting; going back to an existing name removes the note.
    combo->setEditText("fresh");
    QVERIFY(labelWithText(dialog_.data(), "New file set 'fresh' will be created."));
    QCOMPARE(engine_->getViewChoice()->getFileSetName(), QString("fresh"));
    combo->setEditText("src");
    QVERIFY(!labelWithText(dialog_.data(), "New file set 'src' will be created."));

    combo->setEditText(QString());
    QVERIFY(!labelWithText(dialog_.data(), "New file set '' will be created."));
    // An empty name gets no note while editing, but accept() answers with a message asking for a
    // file set.
    dialog_->accept();
    QVERIFY(labelWithText(dialog_.data(), "<b>Define the file set.</b>"));
}

// Supplies main() with an application object and runs the private slots in the order they are
// declared. The moc output is included below because the Q_OBJECT class is defined in a source
// file, not a header.
QTEST_MAIN(tst_HDLGenerationDialog)
#include "tst_HDLGenerationDialog.moc"
