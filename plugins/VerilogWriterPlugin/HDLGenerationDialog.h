#pragma once

#include <QDialog>
#include <QSharedPointer>

class FileOutputWidget;
class GenerationEngine;
class MessageConsole;
class QLabel;
class QPlainTextEdit;
class QSyntaxHighlighter;
class ViewSelectionWidget;
struct GenerationOutput;

// Where the user steers one generation: view, file set, folder and file names, with a preview
// of each file and the run's log.
class HDLGenerationDialog : public QDialog
{
    Q_OBJECT

public:
    HDLGenerationDialog(QSharedPointer<GenerationEngine> engine, QWidget* parent);

    void setPreviewHighlighter(QSyntaxHighlighter* highlighter);

public slots:
    void accept() override;
    void onViewChanged();
    void onNoticeMessage(const QString& message);
    void onErrorMessage(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onSelectedFileChanged(QSharedPointer<GenerationOutput> newSelection);

private:
    // Keeps the dialog within its screen: where the screen is narrower than the preview and the
    // log at their full widths beside the settings, the two share the width that is left.
    void fitToScreen();
    // Brings the dialog's minimum size up to date at once after a part's minimum width changed.
    void takeInMinimumWidths();

    QSharedPointer<GenerationEngine> engine;
    ViewSelectionWidget* viewSelection;
    FileOutputWidget* fileOutput;
    QLabel* errorLabel;
    QPlainTextEdit* preview;
    MessageConsole* console;
};
