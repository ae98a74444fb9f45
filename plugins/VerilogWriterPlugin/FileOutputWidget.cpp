/*
 * Shows the output folder and a table of the files to be written, and passes the user's edits on
 * to the shared OutputFileList. Table rows follow the order of that list, so a row number is also
 * an index into it, and onOutputFilesChanged has to run after the list is rebuilt. An edit goes to
 * the list first; then existence is checked again, and selectedFileChanged tells listeners which
 * output to show.
 */
#include "FileOutputWidget.h"

#include "ModalHooks.h"
#include "OutputFileList.h"
#include "ViewSelectionWidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// The values are column positions: they must agree with the order of the header labels and with
// the three columns the table is created with.
enum Column
{
    VLNV_COLUMN = 0,
    EXISTS_COLUMN,
    FILE_NAME_COLUMN
};
}

FileOutputWidget::FileOutputWidget(QSharedPointer<OutputFileList> outputs)
    : outputs(outputs), pathEdit(new QLineEdit(this)), table(new QTableWidget(0, 3, this)),
      warningLabel(new QLabel(this))
{
    // Set before the signals are connected, so the initial folder does not count as an edit.
    pathEdit->setText(outputs->outputPath);
    ViewSelectionWidget::markMandatory(pathEdit);
    auto browseButton = new QPushButton(tr("Browse"), this);

    auto pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Output directory:"), this));
    pathRow->addWidget(pathEdit);
    pathRow->addWidget(browseButton);

    table->setHorizontalHeaderLabels({tr("Top component VLNV"), tr("Exists"), tr("File name")});
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);

    warningLabel->setStyleSheet("QLabel { color : " + warningColour().name() + "; }");
    // The ignored width keeps a long warning from widening the widget; it wraps instead.
    warningLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    warningLabel->setWordWrap(true);

    auto layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(new QLabel(QStringLiteral("Output files:"), this));
    layout->addWidget(table);
    layout->addWidget(warningLabel);

    connect(pathEdit, &QLineEdit::textChanged, this, &FileOutputWidget::onPathEdited);
    connect(browseButton, &QPushButton::clicked, this, &FileOutputWidget::onBrowse);
    connect(table, &QTableWidget::itemChanged, this, &FileOutputWidget::onItemChanged);
    connect(table, &QTableWidget::itemSelectionChanged, this, &FileOutputWidget::onItemSelectionChanged);
}

QColor FileOutputWidget::warningColour()
{
    return QColor(255, 102, 45);
}

void FileOutputWidget::onOutputFilesChanged()
{
    // Filling the table is no edit of the user's.
    const bool wasBlocked = table->blockSignals(true);
    table->clearContents();
    table->setRowCount(outputs->getOutputs()->size());
    int row = 0;
    for (const QSharedPointer<GenerationOutput>& output : *outputs->getOutputs())
    {
        auto vlnvItem = new QTableWidgetItem(output->vlnvText);
        vlnvItem->setToolTip(output->vlnvText);
        // Neither enabled nor editable, so the user cannot change the text here or toggle the tick
        // in the next column. The file name item keeps its default flags and stays editable.
        vlnvItem->setFlags(Qt::ItemIsSelectable);
        table->setItem(row, VLNV_COLUMN, vlnvItem);

        auto existsItem = new QTableWidgetItem;
        existsItem->setFlags(Qt::ItemIsSelectable);
        table->setItem(row, EXISTS_COLUMN, existsItem);

        auto nameItem = new QTableWidgetItem(output->fileName);
        nameItem->setToolTip(output->fileName);
        table->setItem(row, FILE_NAME_COLUMN, nameItem);
        ++row;
    }
    table->blockSignals(wasBlocked);
    table->resizeColumnsToContents();

    // Reads the items of every row, so it has to follow the filling above.
    checkExistence();
    if (table->rowCount() > 0)
    {
        // The signals are released by now, so this selection reaches onItemSelectionChanged and
        // the first file is announced.
        table->setCurrentCell(0, FILE_NAME_COLUMN);
    }
}

void FileOutputWidget::onPathEdited(const QString& text)
{
    const int row = table->currentRow();
    const bool shown = row >= 0 && row < outputs->getOutputs()->size();
    // Copied before the new path is set, for the comparison below: the file is announced again
    // only when its text has changed with the folder, not at each typed character.
    const QString shownContent = shown ? outputs->getOutputs()->at(row)->content : QString();

    outputs->setOutputPath(text);
    checkExistence();
    if (shown && outputs->getOutputs()->at(row)->content != shownContent)
    {
        emit selectedFileChanged(outputs->getOutputs()->at(row));
    }
}

void FileOutputWidget::onBrowse()
{
    const QString folder = ModalHooks::chooseFolder(this, tr("Select output path for generation"), pathEdit->text());
    if (!folder.isEmpty())
    {
        // The change of text leads to onPathEdited, which does the rest.
        pathEdit->setText(folder);
    }
}

void FileOutputWidget::onItemChanged(QTableWidgetItem* item)
{
    if (item->column() != FILE_NAME_COLUMN)
    {
        return;
    }
    QSharedPointer<GenerationOutput> changed = outputs->changeFileName(item->row(), item->text());
    // A null result means there is no changed output to announce.
    if (changed)
    {
        emit selectedFileChanged(changed);
        checkExistence();
    }
}

void FileOutputWidget::onItemSelectionChanged()
{
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    if (selected.isEmpty())
    {
        return;
    }
    // With several cells selected, the last one in the list decides.
    const int row = selected.last()->row();
    // The list can be rebuilt shorter before the table is filled again, so the row may lie past
    // its end.
    if (row < outputs->getOutputs()->size())
    {
        emit selectedFileChanged(outputs->getOutputs()->at(row));
    }
}

void FileOutputWidget::checkExistence()
{
    // Ticks and colours are no edits either.
    const bool wasBlocked = table->blockSignals(true);
    bool anyExists = false;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        QTableWidgetItem* nameItem = table->item(row, FILE_NAME_COLUMN);
        // Joined from folder and name in the same way as the engine does when it writes the file.
        const bool exists = QFileInfo::exists(outputs->outputPath + "/" + nameItem->text());
        anyExists = anyExists || exists;
        table->item(row, EXISTS_COLUMN)->setCheckState(exists ? Qt::Checked : Qt::Unchecked);
        nameItem->setForeground(exists ? warningColour() : QApplication::palette().color(QPalette::Text));
    }
    table->blockSignals(wasBlocked);

    warningLabel->setText(anyExists
                              ? QStringLiteral("<b>One or more of the output files already exists and will be overwritten.</b>")
                              : QString());
}
