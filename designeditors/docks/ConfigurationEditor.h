#pragma once

#include <docmodel/common/VLNV.h>

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class ActiveViewEditor;
class Component;
class DesignConfiguration;
class Document;
class DesignWidget;
class LibraryInterface;
class QComboBox;
class QPushButton;

// The dock of the configurations of the design open in the current tab: the views of the tab's
// component that lead to that design. Opens another one in the tab, adds one (on the current
// design, a new empty one or a copy) and removes one, writing and deleting the documents through
// the library, and holds the active views of the open configuration.
class ConfigurationEditor : public QWidget
{
    Q_OBJECT

public:
    ConfigurationEditor(LibraryInterface* library, QWidget* parent);

    // Attaches the dock to a design tab and fills it; null detaches it.
    void setConfiguration(DesignWidget* designWidget);
    // Detaches the dock and disables it.
    void clear();

public slots:
    void onRefresh();
    // Add while unlocked, remove while two or more configurations are listed, the active views
    // while unlocked and a configuration is open.
    void setLocked(bool locked);

signals:
    void contentChanged();
    void configurationChanged(const QString& newConfigName);
    void designConfigurationChanged(QSharedPointer<DesignConfiguration> newConfiguration);

private slots:
    void onAdd();
    void onRemove();
    void onConfigurationChanged(const QString& newConfigName);
    void onSelectorIndexChanged(int index);

private:
    void connectSelector();
    void disconnectSelector();
    // False when the user wanted the modified tab saved and the save failed.
    bool askToSave();
    QSharedPointer<DesignConfiguration> openConfiguration() const;
    // Writes the documents of a new configuration and adds it to the component; on a failed write
    // everything written and added is taken back and false returned.
    bool addConfiguration(int kind, const QString& viewName, const VLNV& configurationVLNV, const VLNV& designRef,
        QSharedPointer<Document> newDesign);

    LibraryInterface* library_;
    QPushButton* addNewButton_;
    QPushButton* removeButton_;
    QComboBox* configurationSelector_;
    ActiveViewEditor* activeViewEditor_;
    QSharedPointer<Component> component_;
    QPointer<DesignWidget> designWidget_;
};
