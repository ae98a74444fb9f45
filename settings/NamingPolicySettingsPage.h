#pragma once

#include "NamingPolicyCategory.h"
#include "SettingsPage.h"

#include <QList>

class ListManager;
class QComboBox;
class QGroupBox;
class SnippetTextEdit;

// The naming policies: the format of new instance names and the view names offered when a
// design is created, each kept as a list of texts under "Policies".
class NamingPolicySettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit NamingPolicySettingsPage(QSettings& settings, QWidget* parent = nullptr);

    void apply() override;

public slots:
    void onCategoryChanged(int index);
    void saveCurrentValues();

private:
    QList<NamingPolicyCategory> categories_;
    int currentIndex_ = -1;
    QComboBox* categorySelector_;
    ListManager* valueList_;
    QGroupBox* formatGroup_;
    SnippetTextEdit* formatEditor_;
};
