#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QMultiHash>
#include <QSet>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

class Component;
class Document;
class View;
class LibraryHandler;

// A node of the usage hierarchy: a document and, below it, the documents it uses. An item builds
// its whole subtree when it is made, from the library's read-only models.
class HierarchyItem : public QObject
{
    Q_OBJECT

public:
    enum ItemType
    {
        ROOT = 0,
        COMPONENT,
        BUS_DEFINITION,
        ABSTRACTION_DEFINITION,
        COM_DEFINITION,
        API_DEFINITION,
        HW_DESIGN,
        SW_DESIGN,
        SYSTEM_DESIGN,
        CATALOG
    };

    // The root.
    HierarchyItem(LibraryHandler* library, QObject* parent);
    HierarchyItem(LibraryHandler* library, HierarchyItem* parent, const VLNV& vlnv,
        CorvenaAttribute::Implementation implementation, const QString& viewName);

    VLNV getVLNV() const;
    ItemType getType() const;
    bool isValid() const;
    void setValidity(bool valid);
    bool isDuplicate() const;
    void setDuplicate(bool duplicate);
    HierarchyItem* parentItem() const;
    int getNumberOfChildren() const;
    HierarchyItem* getChild(int index) const;
    int row() const;
    QSharedPointer<const Document> getComponent() const;
    QString getViewName() const;
    int getInstanceCount(const VLNV& vlnv) const;

    bool hasChild(const VLNV& vlnv) const;
    bool contains(const VLNV& vlnv) const;
    bool hasAncestor(const VLNV& vlnv) const;
    QVector<HierarchyItem*> findItems(const VLNV& vlnv);
    // Every item of the subtree, this one included, by the case-folded text of its VLNV.
    QMultiHash<QString, HierarchyItem*> indexItems();
    static QString keyOf(const VLNV& vlnv);
    QVector<VLNV> getPathVLNVs() const;
    void createChild(const VLNV& vlnv);
    void clear();
    void markDuplicates();
    int getOwners(QList<VLNV>& owners, const VLNV& vlnv) const;
    void getChildren(QList<VLNV>& children, const VLNV& vlnv) const;
    int removeItems(const VLNV& vlnv);

signals:
    void noticeMessage(const QString& message);
    void errorMessage(const QString& message);

private:
    void build(const VLNV& vlnv, CorvenaAttribute::Implementation implementation, const QString& viewName);
    void takeDocument(const VLNV& vlnv, ItemType type);
    void initComponent();
    VLNV resolveViewDesign(const Component& component, const View& view);
    void addDesignChild(const VLNV& design, const QString& viewName);
    void initDesign(const VLNV& vlnv, CorvenaAttribute::Implementation implementation, const QString& viewName);
    bool checkInstanceTarget(const VLNV& component);
    void initCatalog();
    void appendChild(const VLNV& vlnv, CorvenaAttribute::Implementation implementation, const QString& viewName);
    void collectChildVLNVs(QList<VLNV>& children) const;

    QSharedPointer<const Document> document_;
    LibraryHandler* library_;
    QVector<HierarchyItem*> childItems_;
    // The case-folded VLNV texts of the children, so a child is found without a walk.
    QSet<QString> childKeys_;
    HierarchyItem* parentItem_ = nullptr;
    bool valid_ = true;
    bool duplicate_ = false;
    ItemType type_ = ROOT;
    QMap<VLNV, int> instanceCounts_;
    QString viewName_;
};
