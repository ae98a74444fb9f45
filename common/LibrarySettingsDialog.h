#pragma once

#include <QDialog>

class QPushButton;
class QSettings;
class QTableWidget;
class QTableWidgetItem;

// "Configure Library": which folders are library locations, which are active and which one is
// the default.
class LibrarySettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The settings are not owned.
    LibrarySettingsDialog(QSettings& settings, QWidget* parent = nullptr);

    QTableWidget* table() const;

signals:
    void scanLibrary();

public slots:
    void addLocation();
    void removeLocation();
    void onSelectLocation(QTableWidgetItem* current, QTableWidgetItem* previous);
    void onItemClicked(QTableWidgetItem* item);
    void accept() override;

private:
    void loadSettings();
    void createRow(const QString& path, bool active, bool isDefault);
    bool isChecked(int row, int column) const;

    QSettings& settings_;
    QTableWidget* table_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    bool changed_ = false;
};
