#pragma once

#include <QDialog>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class Design;
class DesignConfiguration;
class LibraryInterface;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The dialog that overrides the views of instances anywhere below the top component. The tree
// shows each instance with its view and, below a hierarchical view, the instances of that view's
// design; the overrides are kept in the top design configuration by instance uuid.
class ViewConfigurer : public QDialog
{
    Q_OBJECT

public:
    // Design and configuration are null when opened from a component tab.
    ViewConfigurer(QSharedPointer<Component> component, QSharedPointer<Design> design,
        QSharedPointer<DesignConfiguration> configuration, LibraryInterface* library,
        const QString& openViewName, QWidget* parent = nullptr);

    // The texts that the tree shows in place of a view, which block saving.
    static QString noViewText();
    static QString cyclicText();

private slots:
    void onInstanceViewChanged(QTreeWidgetItem* changedItem, int column);
    void saveAndCloseConfigurer();
    void clearViewOverrides();

private:
    void createChildTree(QSharedPointer<const Design> design, QSharedPointer<const DesignConfiguration> configuration,
        QTreeWidgetItem* parentItem);
    void createSubTree(QSharedPointer<const Component> component, const QString& viewName, QTreeWidgetItem* item);
    // The subtree of an item already in the tree, with the branch above it as the path.
    void rebuildSubTree(QSharedPointer<const Component> component, const QString& viewName, QTreeWidgetItem* item);
    void markCyclic(QTreeWidgetItem* item);
    void applyViewOverrides();
    void applyViewOverrides(QTreeWidgetItem* item, const QMap<QString, QString>& overrides);
    void collectViewOverrides(QTreeWidgetItem* item, QMap<QString, QString>& overrides) const;
    void updateSaveButton();
    // False, after telling the user, when the configuration could not be written.
    bool writeConfiguration();
    QSharedPointer<const Component> componentOf(const QTreeWidgetItem* item) const;

    QSharedPointer<DesignConfiguration> configuration_;
    QTreeWidget* tree_;
    LibraryInterface* library_;
    // The VLNV texts of the components on the branch being built.
    QStringList path_;
    QPushButton* saveButton_;
    QPushButton* clearButton_;
};
