#pragma once

#include <common/TabDocument.h>

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class Component;
class LibraryInterface;
class PendingEditorForm;
class PluginManager;

// The tab of a component. Until the navigation tree and its pages exist it shows what the
// component is and where it is stored, and changes nothing.
class ComponentEditor : public TabDocument
{
    Q_OBJECT

public:
    ComponentEditor(LibraryInterface* libHandler, PluginManager& pluginMgr,
        QSharedPointer<Component> component, QWidget* parent);

    // The names of the navigation rows as the row filters of the settings name them.
    static QStringList getHwItemNames();
    static QStringList getSwItemNames();

    VLNV getIdentifyingVLNV() const override;
    VLNV getDocumentVLNV() const override;
    void refresh() override;

    virtual bool isHWImplementation() const;

    // Opens the page of the element named by the chain of row names; no pages exist yet.
    void openItem(const QVector<QString>& identifierChain);

public slots:
    bool saveAs() override;
    bool onVhdlGenerate();

signals:
    void openCSource(const QString& filename, QSharedPointer<Component> component);

private:
    void showComponent();

    LibraryInterface* libHandler_;
    PluginManager& pluginMgr_;
    QSharedPointer<Component> component_;
    PendingEditorForm* form_;
};
