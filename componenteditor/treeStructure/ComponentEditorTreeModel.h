#pragma once

#include <docmodel/common/VLNV.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QSharedPointer>
#include <QVector>

class Component;
class ComponentEditorItem;
class ComponentEditorRootItem;

// The navigation tree of a component editor: one column, one row per item below an invisible
// root. Items report their changes here; the model announces them to the views and calls the
// items back between the begin and end notifications, so rows always equal list positions.
// A row's validity may follow from an edit anywhere in the component: such a change is
// announced as a change of the row's foreground alone.
class ComponentEditorTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ComponentEditorTreeModel(QObject* parent);
    ~ComponentEditorTreeModel() override;

    // Replaces the whole tree in a model reset.
    void setRootItem(QSharedPointer<ComponentEditorRootItem> root);
    ComponentEditorRootItem* rootItem() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The invalid index for the root.
    virtual QModelIndex getIndexOfItem(ComponentEditorItem* item) const;

    // Walks the chain of row texts from the top; a text that matches no row is skipped and the
    // walk goes on at the same level.
    QModelIndex findIndexByIdentifierChain(const QVector<QString>& identifierChain) const;
    // The first child row whose text equals the text ignoring case; the parent when none does.
    QModelIndex findChildIndexByText(const QString& text, const QModelIndex& parent) const;

public slots:
    void onContentChanged(ComponentEditorItem* item);
    // Rows out of range change nothing.
    void addItem(ComponentEditorItem* parentItem, int childIndex);
    void removeItem(ComponentEditorItem* parentItem, int childIndex);
    void moveItem(ComponentEditorItem* parentItem, int childSource, int childtarget);
    void setLocked(bool locked);
    void onSelectBusInterface(const QString& interfaceName);
    void onSelectItem(ComponentEditorItem* item);

signals:
    void errorMessage(const QString& msg);
    void openCSource(const QString& filename, QSharedPointer<Component> component);
    void helpUrlRequested(const QString& url);
    void selectItem(const QModelIndex& index);
    void expandItem(const QModelIndex& index);
    void openDesign(const VLNV& componentVLNV, const QString& viewName);
    void openBus(const VLNV& busdefVLNV, const VLNV& absdefVLNV);
    void openComDefinition(const VLNV& comdefVLNV);
    void openSWDesign(const VLNV& componentVLNV, const QString& viewName);
    void openSystemDesign(const VLNV& componentVLNV, const QString& viewName);
    void contentChanged();

private:
    ComponentEditorItem* itemOf(const QModelIndex& index) const;
    // After an edit, once the edit's own changes are in: the rows whose colour a view has asked
    // for and whose validity has changed since are announced, wherever in the tree they are.
    void checkShownValidity();
    void announceValidityChanges();
    void collectValidityChanges(ComponentEditorItem* item, QHash<const ComponentEditorItem*, bool>& kept,
        QVector<ComponentEditorItem*>& changed) const;
    void forgetShownValidity(ComponentEditorItem* item);

    QSharedPointer<ComponentEditorRootItem> rootItem_;
    // The validity each row was last shown with, by item.
    mutable QHash<const ComponentEditorItem*, bool> shownValidity_;
    bool validityCheckPending_ = false;
};
