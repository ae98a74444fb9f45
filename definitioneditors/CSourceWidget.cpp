/*
 * Shows one source file in a tab, decoding it as UTF-8 on opening and writing it back on saving.
 * The constructor loads API data and settings, then reads the file, and connects the change
 * signals last, so loading does not mark the tab modified. read_ records whether reading worked;
 * if it did not, the editor is read only and both ways of saving refuse. The text document and the
 * tab each have a modified flag, and the connected handlers carry changes from the first to the
 * second.
 */
#include "CSourceWidget.h"

#include "CSourceContentMatcher.h"
#include "CSourceHighlighter.h"
#include "CSourceTextEdit.h"

#include <common/RegularFile.h>
#include <common/SafeFileWriter.h>
#include <common/TextEditProvider.h>
#include <common/UserDialogs.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTextCodec>
#include <QVBoxLayout>

#include <functional>

namespace
{
const int DEFAULT_INDENT_STYLE = 1;
const int DEFAULT_INDENT_WIDTH = 4;

// The stored integer, or the default when the value is no integer the editor can use.
int intSetting(QSettings& settings, const QString& key, int defaultValue, const std::function<bool(int)>& usable)
{
    // A width stored as "abc" fails the conversion and one stored as 0 fails the usable test; both
    // give the default of 4.
    bool isInteger = false;
    const int value = settings.value(key, defaultValue).toInt(&isInteger);
    return isInteger && usable(value) ? value : defaultValue;
}

QFont fontSetting(QSettings& settings)
{
    // The font may be stored as a font value or as its text form. A missing entry, another type or
    // a text that cannot be parsed ends at the fixed default below.
    const QVariant value = settings.value(QStringLiteral("Editor/Font"));
    if (value.userType() == QMetaType::QFont)
    {
        return value.value<QFont>();
    }
    QFont font;
    if (value.userType() == QMetaType::QString && font.fromString(value.toString()))
    {
        return font;
    }
    return QFont(QStringLiteral("Courier New"), 10);
}
}

CSourceWidget::CSourceWidget(const QString& fileName, QSharedPointer<Component> component,
    LibraryInterface* library, QWidget* mainWnd, QWidget* parent)
    : TabDocument(parent, PrintSupport | 0x10, 100, 100),
      fileName_(fileName),
      editor_(new CSourceTextEdit(mainWnd, this)),
      editProvider_(QSharedPointer<TextEditProvider>::create(*editor_))
{
    addApiData(component, library);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_);

    QSettings settings;
    applySettings(settings);

    read_ = readFile(mainWnd);
    setDocumentName(QFileInfo(fileName_).fileName());
    setDocumentType(QStringLiteral("Code"));
    connect(editor_->document(), &QTextDocument::contentsChanged, this, &CSourceWidget::onTextChanged,
        Qt::UniqueConnection);
    connect(this, &TabDocument::contentChanged, this, &CSourceWidget::onContentChanged, Qt::UniqueConnection);
    // The text's own history knows when undo or redo comes back to the text last read or saved.
    connect(editor_->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        // Only the way back to unmodified is handled here; the way to modified goes through
        // contentChanged.
        if (!changed)
        {
            setModified(false);
        }
    });
}

VLNV CSourceWidget::getIdentifyingVLNV() const
{
    return VLNV();
}

void CSourceWidget::applySettings(QSettings& settings)
{
    const int style = intSetting(settings, QStringLiteral("Editor/IndentStyle"), DEFAULT_INDENT_STYLE,
        [](int value) { return value == AssistedTextEdit::INDENT_TABS || value == AssistedTextEdit::INDENT_SPACES; });
    const int width = intSetting(settings, QStringLiteral("Editor/IndentWidth"), DEFAULT_INDENT_WIDTH,
        [](int value) { return value > 0; });
    editor_->setIndentStyle(style, width);

    // Tab stops measured on the font they are shown in.
    editor_->setFont(fontSetting(settings));
    // The width is a number of characters, while the tab stop is a distance: 4 characters of 8
    // pixels on average give 32.
    editor_->setTabStopDistance(QFontMetricsF(editor_->font()).averageCharWidth() * width);

    registerHighlightStyleType();
    CSourceHighlighter& highlighter = editor_->highlighter();
    for (int index = 0; index < LanguageHighlighter::STYLE_COUNT; ++index)
    {
        // The default is wrapped as a variant too, so stored and default styles take the same path
        // through fromVariant.
        const QVariant value = settings.value(QStringLiteral("Editor/Highlight/") + LanguageHighlighter::STYLE_IDS[index],
            QVariant::fromValue(LanguageHighlighter::DEFAULT_STYLES[index]));
        highlighter.setStyle(LanguageHighlighter::StyleType(index), HighlightStyleDesc::fromVariant(value));
    }
    // Text already shown keeps its old colours until it is highlighted again with the new styles.
    highlighter.rehighlight();
}

QSharedPointer<IEditProvider> CSourceWidget::getEditProvider() const
{
    return editProvider_;
}

QString CSourceWidget::getFileName() const
{
    return fileName_;
}

CSourceTextEdit* CSourceWidget::textEdit() const
{
    return editor_;
}

bool CSourceWidget::save()
{
    if (!read_)
    {
        return refuseUnreadFile();
    }
    if (!writeFile(fileName_))
    {
        return false;
    }
    // Cleared only after the write succeeded, so a failed save leaves the text marked as modified.
    // It also sets the state that undo and redo are measured against.
    editor_->document()->setModified(false);
    return TabDocument::save();
}

bool CSourceWidget::saveAs()
{
    if (!read_)
    {
        return refuseUnreadFile();
    }
    const QString path = UserDialogs::instance().saveFileName(this, tr("Save source file as"), fileName_,
        tr("C sources (*.c *.h);;All files (*)"));
    // An empty path means that the user cancelled, and nothing has changed yet.
    if (path.isEmpty())
    {
        return false;
    }
    if (!writeFile(path))
    {
        return false;
    }
    // The tab moves to the new file only once it is written; after a failure it still belongs to
    // the old one.
    fileName_ = path;
    setDocumentName(QFileInfo(fileName_).fileName());
    editor_->document()->setModified(false);
    return TabDocument::saveAs();
}

void CSourceWidget::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Source Document"));
    if (editor_->textCursor().hasSelection())
    {
        // Printing a selection is offered only when there is one.
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    }
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted)
    {
        editor_->print(&printer);
    }
}

void CSourceWidget::onTextChanged()
{
    // Colouring changes the document too, but only an edit of the text marks it modified.
    if (editor_->document()->isModified())
    {
        emit contentChanged();
    }
}

void CSourceWidget::onContentChanged()
{
    // Only the first change after a save has to set the flag; later ones find it set.
    if (!isModified())
    {
        setModified(true);
    }
}

void CSourceWidget::addApiData(QSharedPointer<Component> component, LibraryInterface* library)
{
    editor_->matcher().setComponent(component);
    // The tab still works as a plain C editor without these, just without names from API
    // definitions.
    if (!component || !library)
    {
        return;
    }
    // Interfaces whose definition the library lacks add nothing.
    for (const QSharedPointer<ApiInterface>& apiInterface : component->getApiInterfaces())
    {
        const VLNV reference = apiInterface->getApiType();
        // The library is asked only for a valid reference, and the cast gives null when the
        // document found is of another kind.
        const auto apiDefinition = reference.isValid()
            ? library->getModelReadOnly(reference).dynamicCast<const ApiDefinition>()
            : QSharedPointer<const ApiDefinition>();
        if (apiDefinition)
        {
            // Both get the same definition, so the names offered for completion are also the ones
            // coloured.
            editor_->matcher().addApiDefinition(apiDefinition);
            editor_->highlighter().addApiRules(apiDefinition);
        }
    }
}

bool CSourceWidget::readFile(QWidget* dialogParent)
{
    // A named pipe would keep the tab from opening for good.
    QFile file(fileName_);
    QByteArray bytes;
    QString reason = RegularFile::openToRead(file);
    if (reason.isEmpty())
    {
        bytes = file.readAll();
        // readAll returns what it got before an error, so without this check a part of the file
        // would pass for the whole and a save would cut the rest off.
        if (file.error() != QFileDevice::NoError)
        {
            reason = file.errorString();
        }
    }
    if (!reason.isEmpty())
    {
        // An empty tab saved over the file would erase it.
        editor_->setReadOnly(true);
        // The message puts its own full stop after the reason, so one at the reason's end is taken
        // off first.
        UserDialogs::critical(dialogParent, QCoreApplication::applicationName(),
            tr("Unable to read source file %1: %2. The tab shows no text and does not save the file.")
                .arg(fileName_, reason.endsWith(QLatin1Char('.')) ? reason.chopped(1) : reason),
            QMessageBox::Ok);
        return false;
    }

    // The byte order mark, if any, stays a character of the text and so is written back.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    editor_->setPlainText(text);
    // The document holds lines as blocks and does not keep how each one ended. The original text
    // is therefore read alongside it, and fileText() later asks lineEnds_ for the text to write.
    lineEnds_.read(text, *editor_->document());
    editor_->document()->setModified(false);
    // Invalid bytes bring a warning, not a failure: the text stays editable and can be saved.
    if (state.invalidChars > 0)
    {
        UserDialogs::warning(dialogParent, QCoreApplication::applicationName(),
            tr("Source file %1 is not valid UTF-8 text: %n of its bytes are shown as replacement characters, "
               "and saving the file writes them so.", nullptr, state.invalidChars)
                .arg(fileName_));
    }
    return true;
}

// A failed write says why in a box.
bool CSourceWidget::writeFile(const QString& path)
{
    // A file the user may not change is not replaced behind its back.
    const QFileInfo target(path);
    QString reason = tr("The file may be read only.");
    // A target that does not exist yet is let through, since saving under a new name creates it.
    // An existing one has to be writable, or the reason set above is shown.
    if (!target.exists() || target.isWritable())
    {
        SafeFileWriter file(path);
        // The steps run in this order and stop at the first that fails, and the writer is then
        // asked for its reason.
        if (file.open() && file.write(fileText().toUtf8()) && file.commit())
        {
            return true;
        }
        reason = file.reason();
    }
    UserDialogs::critical(this, QCoreApplication::applicationName(),
        tr("Unable to save source file %1! ").arg(path) + reason, QMessageBox::Ok);
    return false;
}

QString CSourceWidget::fileText() const
{
    return lineEnds_.text(*editor_->document());
}

// The result is false in every case, so that save() and saveAs() can return it directly as their
// own failure.
bool CSourceWidget::refuseUnreadFile()
{
    UserDialogs::critical(this, QCoreApplication::applicationName(),
        tr("Source file %1 could not be read, so the tab does not write it.").arg(fileName_), QMessageBox::Ok);
    return false;
}
