#pragma once

#include "SettingsPage.h"

class FileTypesModel;
class FileTypesView;
class QLineEdit;
class QSortFilterProxyModel;

// The file types the system knows, by extension, with the program that opens each, and the
// extensions that the dependency analysis ignores.
class FileTypeSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit FileTypeSettingsPage(QSettings& settings, QWidget* parent = nullptr);

    void apply() override;

private:
    FileTypesModel* model_;
    QSortFilterProxyModel* proxy_;
    FileTypesView* view_;
    QLineEdit* ignoredExtensionsEdit_;
};
