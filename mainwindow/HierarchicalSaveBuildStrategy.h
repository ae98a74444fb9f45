#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class Component;
class Design;
class Document;
class LibraryInterface;
class QTreeWidgetItem;

// Turns a document tree into the items of the hierarchical save dialog and, on saving, walks
// the checked items: every document is copied under its new VLNV, its references are pointed
// at the new VLNVs of its saved children, and it is written after them. Documents the library
// already holds are never overwritten.
class HierarchicalSaveBuildStrategy : public QObject
{
    Q_OBJECT

public:
    enum SaveMode
    {
        CURRENT = 0,
        COMMON_ROOT,
        SINGLE_DIRECTORY
    };

    // The references of one copy already pointed at a new VLNV, which a later child must not
    // take for its own old one.
    using Redirected = QSet<const void*>;

    HierarchicalSaveBuildStrategy(QObject* parent, LibraryInterface* library);

    void setSaveMode(SaveMode mode);
    void setSavePath(const QString& path);

    // The item of a node with the items of its children; the caller takes ownership.
    QTreeWidgetItem* createItem(QObject* node);

    // Saves the checked item and its checked subtree, children first.
    void saveItem(QTreeWidgetItem* item);

    // The text with its trailing number raised until the library does not hold it; a text
    // without one gets "_1" first.
    QString nextFreeVLNV(const QString& text) const;

signals:
    // Once per document handled, whether it was written or not.
    void itemSaved();
    void errorMessage(const QString& message);

private:
    QTreeWidgetItem* createSaveAsItem(QObject* node) const;
    void setItemIcon(QObject* node, QTreeWidgetItem* item) const;
    void markNotFound(QTreeWidgetItem* item) const;
    void addChildItems(QObject* node, QTreeWidgetItem* item);
    bool isUniqueChildName(QTreeWidgetItem* item, const QString& name) const;

    VLNV oldVLNVOf(QTreeWidgetItem* item) const;
    VLNV newVLNVOf(QTreeWidgetItem* item, VLNV::IPXactType type) const;
    void updateReferences(QSharedPointer<Document> parent, QTreeWidgetItem* childItem, Redirected& redirected);
    void updateComponentReferences(QSharedPointer<Component> component, const VLNV& oldVLNV, const VLNV& newVLNV,
        Redirected& redirected);
    void updateConfigurationReference(QSharedPointer<Component> component, const QString& instantiationName,
        const VLNV& oldVLNV, const VLNV& newVLNV, Redirected& redirected);
    void updateDesignReference(QSharedPointer<Component> component, const QString& instantiationName,
        const VLNV& oldVLNV, const VLNV& newVLNV, Redirected& redirected);
    void updateSystemViews(QSharedPointer<Component> component, const VLNV& oldVLNV, const VLNV& newVLNV,
        Redirected& redirected);
    void updateDesignReferences(QSharedPointer<Design> design, const VLNV& oldVLNV, const VLNV& newVLNV,
        Redirected& redirected);
    // The copy of the configuration under its new VLNV, designed by the new design; null when
    // the library holds no configuration there or it names another design.
    QSharedPointer<Document> copyOfConfiguration(const VLNV& configurationVLNV, const VLNV& oldVLNV,
        const VLNV& newVLNV);
    void saveDocument(const VLNV& source, QSharedPointer<Document> document);
    // The folder for the document under the save mode; empty, with a message, when it has none.
    QString directoryFor(const VLNV& source, const VLNV& vlnv);

    LibraryInterface* library_;
    SaveMode saveMode_ = CURRENT;
    QString savePath_;

    // The documents being saved above the current item, and those written in this walk with
    // the documents they were copied from.
    QList<VLNV> path_;
    QMap<VLNV, VLNV> written_;
};
