#pragma once

#include <QSharedPointer>
#include <QWidget>

class OutputFileList;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
struct GenerationOutput;

// The output folder and the output files of a generation, with the files that already exist.
class FileOutputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileOutputWidget(QSharedPointer<OutputFileList> outputs);

    // Text colour of existing files and of the overwrite warning.
    static QColor warningColour();

signals:
    void selectedFileChanged(QSharedPointer<GenerationOutput> newSelection);

public slots:
    void onOutputFilesChanged();

private slots:
    void onPathEdited(const QString& text);
    void onBrowse();
    void onItemChanged(QTableWidgetItem* item);
    void onItemSelectionChanged();

private:
    void checkExistence();

    QSharedPointer<OutputFileList> outputs;
    QLineEdit* pathEdit;
    QTableWidget* table;
    QLabel* warningLabel;
};
