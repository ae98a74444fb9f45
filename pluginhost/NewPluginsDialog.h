#pragma once

#include <QDialog>

class IPlugin;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// Lists the plug-ins that a rescan found anew, each with its information page.
class NewPluginsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewPluginsDialog(QWidget* parent = nullptr);

    void addPlugins(const QList<IPlugin*>& plugins);
    void addPlugin(IPlugin* plugin);

private slots:
    void selectionChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    QListWidget* pluginList_;
    QStackedWidget* infoStack_;
};
