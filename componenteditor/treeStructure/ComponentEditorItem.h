#pragma once

#include <docmodel/common/VLNV.h>

#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentEditorTreeModel;
class ExpressionFormatter;
class ItemEditor;
class ItemVisualizer;
class LibraryInterface;
class ParameterFinder;
class QAction;
class QGraphicsItem;
class ReferenceCounter;

// One row of the component editor's navigation tree: an element or a group of elements of the
// component. The item decides its text, tool tip, font and validity, makes its page when first
// asked for and owns it, and keeps one child per element of the collection it stands for.
class ComponentEditorItem : public QObject
{
    Q_OBJECT

public:
    ComponentEditorItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    // The root form: the tree model is the parent.
    ComponentEditorItem(LibraryInterface* libHandler, QSharedPointer<Component> component, QObject* parent);
    ~ComponentEditorItem() override;

    virtual int childCount() const;
    virtual QFont getFont() const;
    // Reaches the page only when it exists, and every child.
    virtual void setLocked(bool locked);
    virtual void createChildItem(int index);
    virtual void removeChildItem(int index);
    virtual QString getTooltip() const = 0;
    virtual QString text() const = 0;
    // True when every child is valid.
    virtual bool isValid() const;
    virtual void setHighlight(bool highlight);
    virtual bool highlight() const;
    virtual ItemEditor* editor() = 0;
    virtual ItemVisualizer* visualizer();
    virtual void refreshEditor();
    virtual bool canBeOpened() const;
    virtual QList<QAction*> getActions() const;
    virtual QGraphicsItem* getGraphicsItem();
    virtual void updateGraphics();
    virtual void removeGraphicsItem();
    virtual bool hasIcon() const;
    virtual QIcon getIcon() const;

    // Null for an index out of range.
    QSharedPointer<ComponentEditorItem> child(int index) const;
    // The position of the child, or -1.
    int indexOf(const ComponentEditorItem* child) const;
    ComponentEditorItem* parentItem() const;
    void moveChildItem(int source, int target);
    void connectItemEditorToReferenceCounter();

public slots:
    virtual void openItem();

protected slots:
    virtual void onEditorChanged();
    virtual void onGraphicsChanged();
    virtual void onAddChild(int index);
    virtual void onRemoveChild(int index);
    virtual void onMoveChild(int source, int target);
    // Graphics items of real elements connect their selection request here.
    void onSelectRequest();

signals:
    void helpUrlRequested(const QString& url);
    void contentChanged(ComponentEditorItem* item);
    void contentChanged();
    void errorMessage(const QString& msg);
    void createChild(ComponentEditorItem* item, int childIndex);
    void removeChild(ComponentEditorItem* item, int childIndex);
    void moveChild(ComponentEditorItem* item, int sourceIndex, int targetIndex);
    void openCSource(const QString& filename, QSharedPointer<Component> component);
    void openDesign(const VLNV& componentVLNV, const QString& viewName);
    void openBus(const VLNV& busdefVLNV, const VLNV& absdefVLNV);
    void openComDefinition(const VLNV& comdefVLNV);
    void openSWDesign(const VLNV& componentVLNV, const QString& viewName);
    void openSystemDesign(const VLNV& componentVLNV, const QString& viewName);
    void selectItem(ComponentEditorItem* item);
    void openReferenceTree(const QString& id);

protected:
    // Locks the new page like the item and connects the two signals that every page has: its
    // changes and its help requests.
    void connectPage(ItemEditor* page);
    // A new child row at the index, locked like this item; a null child is left out.
    void insertLockedChild(int index, QSharedPointer<ComponentEditorItem> child);
    // The application font, bold when the item has content.
    QFont fontBoldWhen(bool bold) const;

    LibraryInterface* libHandler_;
    QSharedPointer<Component> component_;
    ComponentEditorTreeModel* model_;
    QList<QSharedPointer<ComponentEditorItem>> childItems_;
    ItemEditor* editor_ = nullptr;
    bool locked_ = true;
    bool highlight_ = false;
    QSharedPointer<ReferenceCounter> referenceCounter_;
    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    ComponentEditorItem* parent_;
};
