#pragma once

#include "SettingsPage.h"

#include <QList>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QComboBox;
class QStackedWidget;
class QTableWidget;

// Which items of the component editor's navigation tree each workspace shows: for hardware per
// product hierarchy, and for software. Only keys that the workspaces already hold are edited.
class ComponentEditorSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit ComponentEditorSettingsPage(QSettings& settings, QWidget* parent = nullptr);

    void apply() override;

public slots:
    void onWorkspaceChanged(int index);
    void onHwVerticalSelectAll(int column);
    void onHwHorizonSelectAll(int row);
    void onSwVerticalSelectAll();
    void onSwHorizonSelectAll(int row);

private:
    // The check boxes of one workspace: per hierarchy group and for software in key order, and
    // the hardware rows, each key of the workspace's groups once, with the row's box in every
    // hierarchy that has the key.
    struct Workspace
    {
        QString name;
        QVector<QList<QCheckBox*>> hwGroups;
        QStringList hwRows;
        QVector<QVector<QCheckBox*>> hwGrid;
        QList<QCheckBox*> swBoxes;
        QStringList swRows;
    };

    Workspace readWorkspace(const QString& name);
    QWidget* createWorkspaceTabs(const Workspace& workspace);
    QTableWidget* createTable(const QStringList& columns, const QStringList& rowKeys);
    Workspace* currentWorkspace();
    void storeGroup(const QString& group, const QList<QCheckBox*>& boxes);

    QList<Workspace> workspaces_;
    int currentIndex_ = -1;
    QComboBox* workspaceSelector_;
    QStackedWidget* workspaceStack_;
};
