#pragma once

#include <QComboBox>

// An editable choice of the file types configured in the settings.
class FileTypeSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit FileTypeSelector(QWidget* parent = nullptr);

public slots:
    void refresh();
    void selectFileType(const QString& fileType);

signals:
    void fileTypeSelected(const QString& fileType);

private slots:
    void onFileChange(const QString& fileType);

private:
    void connectChange();
    void disconnectChange();
};
