#include "HDLGenerationDialog.h"

#include "FileOutputWidget.h"
#include "GenerationEngine.h"
#include "GenerationOutput.h"
#include "VerilogSyntax.h"
#include "ViewChoice.h"
#include "ViewSelectionWidget.h"

#include <common/ScreenFit.h>
#include <mainwindow/shared/MessageConsole.h>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// How much of the warning colour marks the hand-written region.
const qreal keptRegionShare = 0.25;

// The widths the preview and the log take where the screen holds them.
const int previewWidth = 850;
const int logWidth = 500;
// The least they keep on a narrow screen, where they share what the settings leave.
const int leastPreviewWidth = 300;
const int leastLogWidth = 200;
}

HDLGenerationDialog::HDLGenerationDialog(QSharedPointer<GenerationEngine> engine, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), engine(engine),
      viewSelection(new ViewSelectionWidget(engine->getViewChoice())),
      fileOutput(new FileOutputWidget(engine->getOutputFileList())), errorLabel(new QLabel(this)),
      preview(new QPlainTextEdit(this)), console(new MessageConsole(this))
{
    setWindowTitle(tr("File generation for %1").arg(engine->getViewChoice()->getLanguage()));

    // Messages name files and folders of any length: they wrap inside the settings column
    // instead of widening the dialog past the screen.
    errorLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    errorLabel->setWordWrap(true);

    auto settingsBox = new QGroupBox(QStringLiteral("Settings"), this);
    auto settingsLayout = new QVBoxLayout(settingsBox);
    settingsLayout->addWidget(viewSelection);
    settingsLayout->addWidget(fileOutput);
    settingsLayout->addWidget(errorLabel);

    auto logBox = new QGroupBox(QStringLiteral("Log"), this);
    auto logLayout = new QVBoxLayout(logBox);
    logLayout->addWidget(console);
    console->setMinimumWidth(logWidth);

    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    preview->setFont(font);
    preview->setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    preview->setReadOnly(true);
    preview->setCursorWidth(0);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview->setMinimumWidth(previewWidth);
    auto previewBox = new QGroupBox(QStringLiteral("Preview"), this);
    auto previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(preview);

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(QStringLiteral("Write files"), QDialogButtonBox::AcceptRole);

    auto layout = new QGridLayout(this);
    layout->addWidget(settingsBox, 0, 0, 2, 1);
    layout->addWidget(logBox, 2, 0, 2, 1);
    layout->addWidget(previewBox, 0, 1, 4, 1);
    layout->addWidget(buttons, 4, 1);

    connect(viewSelection, &ViewSelectionWidget::viewChanged, this, &HDLGenerationDialog::onViewChanged);
    connect(fileOutput, &FileOutputWidget::selectedFileChanged, this, &HDLGenerationDialog::onSelectedFileChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &HDLGenerationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HDLGenerationDialog::reject);
}

void HDLGenerationDialog::showEvent(QShowEvent* event)
{
    // Fitted before the dialog centres itself over its parent, within the same screen.
    if (!event->spontaneous())
    {
        fitToScreen();
    }
    QDialog::showEvent(event);
}

void HDLGenerationDialog::fitToScreen()
{
    const QRect room = ScreenFit::availableRoom(*this);
    if (room.isEmpty())
    {
        return;
    }
    const QSize client = ScreenFit::clientRoom(*this, room);
    const int excess = minimumSizeHint().width() - client.width();
    if (excess > 0)
    {
        // The preview and the log give up width in proportion to what each takes on a wide screen.
        const int logShare = excess * logWidth / (previewWidth + logWidth);
        console->setMinimumWidth(std::max(leastLogWidth, logWidth - logShare));
        takeInMinimumWidths();
        // The settings may hold the left column wider than the log: the preview gives up the rest.
        const int left = minimumSizeHint().width() - client.width();
        preview->setMinimumWidth(std::max(leastPreviewWidth, previewWidth - std::max(0, left)));
        takeInMinimumWidths();
    }
    resize(sizeHint().boundedTo(client).expandedTo(minimumSizeHint()));
}

void HDLGenerationDialog::takeInMinimumWidths()
{
    // Each group box passes its content's new minimum on to the grid once its own layout is done.
    for (QWidget* box : {console->parentWidget(), preview->parentWidget()})
    {
        box->layout()->activate();
    }
    layout()->activate();
}

void HDLGenerationDialog::setPreviewHighlighter(QSyntaxHighlighter* highlighter)
{
    highlighter->setDocument(preview->document());
}

void HDLGenerationDialog::accept()
{
    QString message;
    if (!engine->validate(message))
    {
        errorLabel->setText(message);
        return;
    }
    if (engine->writeFiles())
    {
        QDialog::accept();
    }
}

void HDLGenerationDialog::onViewChanged()
{
    engine->parseDocuments();
    fileOutput->onOutputFilesChanged();
}

void HDLGenerationDialog::onNoticeMessage(const QString& message)
{
    console->onNoticeMessage(message);
}

void HDLGenerationDialog::onErrorMessage(const QString& message)
{
    console->onErrorMessage(message);
}

void HDLGenerationDialog::onSelectedFileChanged(QSharedPointer<GenerationOutput> newSelection)
{
    preview->setPlainText(newSelection->content);
    if (engine->isDesignGeneration())
    {
        return;
    }

    int userTextStart = -1;
    int moduleEnd = -1;
    QString error;
    const QString text = preview->toPlainText();
    if (!VerilogSyntax::locateUserText(text, userTextStart, moduleEnd, error) || userTextStart == -1)
    {
        return;
    }

    // The hand-written region, kept when the file is generated again. The warning colour at full
    // strength drowns the syntax colours on it (the directives' chocolate all but vanishes), so
    // it is mixed lightly into the preview's own background; mixed in advance rather than drawn
    // translucent, which leaves darker seams where the highlighter splits a line.
    const QColor base = preview->palette().color(QPalette::Base);
    const QColor warning = FileOutputWidget::warningColour();
    const auto mix = [](qreal under, qreal over) { return under + (over - under) * keptRegionShare; };
    QTextCharFormat format;
    format.setBackground(QColor::fromRgbF(mix(base.redF(), warning.redF()), mix(base.greenF(), warning.greenF()),
                                          mix(base.blueF(), warning.blueF())));
    QTextCursor cursor(preview->document());
    cursor.setPosition(userTextStart);
    cursor.setPosition(moduleEnd, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}
