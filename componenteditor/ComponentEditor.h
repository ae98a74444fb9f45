#pragma once

#include <common/TabDocument.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/component/ComponentValidator.h>

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class Component;
class ComponentEditorGroupSlot;
class ComponentEditorRootItem;
class ComponentEditorTreeModel;
class ComponentEditorTreeProxyModel;
class ComponentTreeView;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;
class ParameterFinder;
class PluginManager;
class QSettings;
class QSplitter;
class ReferenceCounter;

// The tab of one component: the navigation tree of its elements, the page of the chosen row and,
// for rows that have one, a drawing. The tab owns the expression services that every row and page
// of it shares, validates the component before it is saved, writes it, saves it under a new
// identity, reloads it, hides rows as the workspace settings say, shows where a parameter is used
// and generates VHDL for a flat component.
class ComponentEditor : public TabDocument
{
    Q_OBJECT

public:
    ComponentEditor(LibraryInterface* libHandler, PluginManager& pluginMgr, QSharedPointer<Component> component,
        QWidget* parent);
    ~ComponentEditor() override;

    // The names of the navigation rows as the row filters of the settings name them.
    static QStringList getHwItemNames();
    static QStringList getSwItemNames();

    VLNV getIdentifyingVLNV() const override;
    VLNV getDocumentVLNV() const override;
    void refresh() override;
    void applySettings(QSettings& settings) override;

    virtual bool isHWImplementation() const;

    // "HW Component", "SW Component" or "Unmapped System"; empty for no known implementation.
    static QString documentTypeText(CorvenaAttribute::Implementation implementation);

    // Shows the page of the row named by the chain of row texts from the top; nothing when no
    // row matches.
    void openItem(const QVector<QString>& identifierChain);

public slots:
    bool validate(QVector<QString>& errorList) override;
    bool save() override;
    bool saveAs() override;
    bool onVhdlGenerate();
    void setProtection(bool locked) override;
    void setRowVisibility(QSettings& settings);
    void openReferenceTree(const QString& parameterId);

signals:
    void openCSource(const QString& filename, QSharedPointer<Component> component);

private slots:
    void onItemActivated(const QModelIndex& index);
    void onNavigationTreeSelection(const QModelIndex& index);
    void onExpand(const QModelIndex& index);
    void onErrorDialog(const QString& message);

private:
    void setupLayout();
    QSharedPointer<ComponentEditorRootItem> createNavigationRootForComponent(QSharedPointer<Component> component);
    void copyFilesToNewLocation(QSharedPointer<Component> copy, QSharedPointer<Component> original,
        const QString& targetDirectory);
    void expandWithAncestors(const QModelIndex& sourceIndex);
    static int slotWidth(ComponentEditorGroupSlot* slot, QWidget* content);

    LibraryInterface* libHandler_;
    PluginManager& pluginManager_;
    QSharedPointer<Component> component_;
    QSplitter* navigationSplitter_;
    QSplitter* editorVisualizerSplitter_;
    ComponentEditorTreeModel* navigationModel_;
    ComponentTreeView* navigationView_;
    ComponentEditorTreeProxyModel* proxy_;
    ComponentEditorGroupSlot* editorSlot_;
    ComponentEditorGroupSlot* visualizerSlot_;
    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ReferenceCounter> referenceCounter_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<ExpressionParser> expressionParser_;
    ComponentValidator validator_;
};
