/*
 * Builds and searches the tree that shows where library documents are used. Constructing an item
 * reads its document from the library and constructs its children in turn: components lead to the
 * designs of their views, designs to the components they instantiate, catalogs to what they list.
 * A whole subtree therefore exists when a constructor returns. Children are kept in an ordered
 * list and, for quick lookup, as a set of case-folded keys, and the two must change together.
 * Searches, duplicate marking and removal then work on the finished tree without asking the
 * library again.
 */
#include "HierarchyItem.h"

#include "LibraryHandler.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Document.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/IpxactFile.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QHash>
#include <QSet>

// VLNVs equal without regard to letter case hash alike.
static uint qHash(const VLNV& vlnv, uint seed = 0)
{
    // Lets markDuplicates keep VLNVs in hashed containers.
    return ::qHash(HierarchyItem::keyOf(vlnv), seed);
}

namespace
{
// The implementation given to items that are not reached through a component's view.
const CorvenaAttribute::Implementation NO_IMPLEMENTATION = CorvenaAttribute::IMPLEMENTATION_COUNT;
}

// Reads no document and builds no children.
HierarchyItem::HierarchyItem(LibraryHandler* library, QObject* parent):
    QObject(parent),
    library_(library)
{
}

// The parent links are set before build runs, because the cycle checks climb them while the
// subtree grows. The parent lists this item only after the constructor returns.
HierarchyItem::HierarchyItem(LibraryHandler* library, HierarchyItem* parent, const VLNV& vlnv,
    CorvenaAttribute::Implementation implementation, const QString& viewName):
    QObject(parent),
    library_(library),
    parentItem_(parent)
{
    // Connected before build, so that an error found deep in the subtree climbs from item to item
    // up to the root.
    connect(this, &HierarchyItem::errorMessage, parent, &HierarchyItem::errorMessage, Qt::UniqueConnection);
    connect(this, &HierarchyItem::noticeMessage, parent, &HierarchyItem::noticeMessage, Qt::UniqueConnection);
    build(vlnv, implementation, viewName);
}

// The library's document type, not the caller, decides the kind of item. Definitions end a branch;
// implementation and viewName matter to designs alone. For a type not handled here the item stays
// without a document and is invalid.
void HierarchyItem::build(const VLNV& vlnv, CorvenaAttribute::Implementation implementation,
    const QString& viewName)
{
    switch (library_->getDocumentType(vlnv))
    {
    case VLNV::COMPONENT:
        takeDocument(vlnv, COMPONENT);
        initComponent();
        break;
    case VLNV::CATALOG:
        takeDocument(vlnv, CATALOG);
        initCatalog();
        break;
    case VLNV::BUSDEFINITION:
        takeDocument(vlnv, BUS_DEFINITION);
        break;
    case VLNV::ABSTRACTIONDEFINITION:
        takeDocument(vlnv, ABSTRACTION_DEFINITION);
        break;
    case VLNV::COMDEFINITION:
        takeDocument(vlnv, COM_DEFINITION);
        break;
    case VLNV::APIDEFINITION:
        takeDocument(vlnv, API_DEFINITION);
        break;
    case VLNV::DESIGN:
        initDesign(vlnv, implementation, viewName);
        break;
    default:
        valid_ = false;
        break;
    }
}

// Must run before initComponent or initCatalog: they read document_, and the validity set here
// would overwrite a false that they found.
void HierarchyItem::takeDocument(const VLNV& vlnv, ItemType type)
{
    type_ = type;
    document_ = library_->getModelReadOnly(vlnv);
    valid_ = library_->isValid(vlnv);
}

// Empty for a ROOT item and for one whose model the library did not give.
VLNV HierarchyItem::getVLNV() const
{
    return type_ != ROOT && document_ ? document_->getVlnv() : VLNV();
}

HierarchyItem::ItemType HierarchyItem::getType() const { return type_; }
bool HierarchyItem::isValid() const { return valid_; }
void HierarchyItem::setValidity(bool valid) { valid_ = valid; }
bool HierarchyItem::isDuplicate() const { return duplicate_; }
void HierarchyItem::setDuplicate(bool duplicate) { duplicate_ = duplicate; }
HierarchyItem* HierarchyItem::parentItem() const { return parentItem_; }
int HierarchyItem::getNumberOfChildren() const { return childItems_.size(); }
QString HierarchyItem::getViewName() const { return viewName_; }

HierarchyItem* HierarchyItem::getChild(int index) const
{
    return index >= 0 && index < childItems_.size() ? childItems_.at(index) : nullptr;
}

// Searches the parent's list, so the cost grows with the number of siblings; -1 without a parent.
int HierarchyItem::row() const
{
    return parentItem_ ? parentItem_->childItems_.indexOf(const_cast<HierarchyItem*>(this)) : -1;
}

QSharedPointer<const Document> HierarchyItem::getComponent() const
{
    return type_ == COMPONENT ? document_ : QSharedPointer<const Document>();
}

// Filled by design items only; -1 tells that the component is not instantiated in this design.
int HierarchyItem::getInstanceCount(const VLNV& vlnv) const
{
    return instanceCounts_.value(vlnv, -1);
}

// Adds one design for each hierarchical view that leads to one. When two views lead to the same
// design, one child is made and it carries the name of the first view.
void HierarchyItem::initComponent()
{
    const QSharedPointer<const Component> component = document_.dynamicCast<const Component>();
    if (!component)
    {
        return;
    }
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (!view || !view->isHierarchical())
        {
            continue;
        }
        const VLNV design = resolveViewDesign(*component, *view);
        // An empty VLNV means that the view leads to no design; it adds no child and does not by
        // itself make the component invalid.
        if (!design.isEmpty())
        {
            addDesignChild(design, view->name());
        }
    }
}

namespace
{
// The first instantiation of the list with the name, compared exactly.
template <class Instantiation>
QSharedPointer<Instantiation> findByName(const QList<QSharedPointer<Instantiation>>& instantiations,
    const QString& name)
{
    for (const QSharedPointer<Instantiation>& instantiation : instantiations)
    {
        if (instantiation && instantiation->name() == name)
        {
            return instantiation;
        }
    }
    return QSharedPointer<Instantiation>();
}

// Copies the VLNV part out of the reference; a null reference gives an empty VLNV.
VLNV referenceOf(const QSharedPointer<ConfigurableVLNVReference>& reference)
{
    return reference ? static_cast<const VLNV&>(*reference) : VLNV();
}
}

// A design instantiation named by the view wins, and the configuration is then not looked at.
// Otherwise the way goes from the configuration instantiation to its design configuration and on
// to the design that one refers to. An instantiation that is not found gives an empty VLNV and
// leaves the validity as it is.
VLNV HierarchyItem::resolveViewDesign(const Component& component, const View& view)
{
    if (!view.getDesignInstantiationRef().isEmpty())
    {
        const QSharedPointer<DesignInstantiation> instantiation =
            findByName(*component.getDesignInstantiations(), view.getDesignInstantiationRef());
        return instantiation ? referenceOf(instantiation->getDesignReference()) : VLNV();
    }

    const QSharedPointer<DesignConfigurationInstantiation> instantiation = findByName(
        *component.getDesignConfigurationInstantiations(), view.getDesignConfigurationInstantiationRef());
    if (!instantiation)
    {
        return VLNV();
    }
    const VLNV configurationReference = referenceOf(instantiation->getDesignConfigurationReference());
    if (!library_->contains(configurationReference))
    {
        // The component is broken because it names a configuration the library does not have. The
        // reference returned is no known design either, so addDesignChild adds nothing for it.
        valid_ = false;
        return configurationReference;
    }
    if (library_->getDocumentType(configurationReference) == VLNV::DESIGNCONFIGURATION)
    {
        const auto configuration = library_->getModelReadOnly(configurationReference)
            .dynamicCast<const DesignConfiguration>();
        if (configuration)
        {
            return configuration->getDesignRef();
        }
    }
    // Reached when the reference leads to another kind of document or its model cannot be had.
    valid_ = false;
    return VLNV();
}

// A design that is unknown, of another type or without a model makes this component invalid; a
// design already present is skipped without harm.
void HierarchyItem::addDesignChild(const VLNV& design, const QString& viewName)
{
    if (!library_->contains(design) || library_->getDocumentType(design) != VLNV::DESIGN)
    {
        valid_ = false;
        return;
    }
    if (hasChild(design))
    {
        return;
    }
    const QSharedPointer<const Document> model = library_->getModelReadOnly(design);
    if (!model)
    {
        valid_ = false;
        return;
    }
    // The design's own implementation goes along, since initDesign derives the item type from it.
    appendChild(design, model->getImplementation(), viewName);
}

// Makes one child per distinct component and counts how often each is instantiated. For instances
// of A, B and A the children are A and B, with counts 2 and 1.
void HierarchyItem::initDesign(const VLNV& vlnv, CorvenaAttribute::Implementation implementation,
    const QString& viewName)
{
    instanceCounts_.clear();
    viewName_ = viewName;
    document_ = library_->getModelReadOnly(vlnv);
    valid_ = library_->isValid(vlnv);
    switch (implementation)
    {
    case CorvenaAttribute::HW:
        type_ = HW_DESIGN;
        break;
    case CorvenaAttribute::SW:
        type_ = SW_DESIGN;
        break;
    case CorvenaAttribute::SYSTEM:
        type_ = SYSTEM_DESIGN;
        break;
    default:
        // With any other implementation, such as NO_IMPLEMENTATION, the item counts as ROOT, and
        // getVLNV gives an empty VLNV although document_ is set.
        type_ = ROOT;
        break;
    }

    const QSharedPointer<const Design> design = document_.dynamicCast<const Design>();
    if (!design)
    {
        return;
    }
    // Hardware and software instances alike place a component in the design.
    QList<QSharedPointer<ComponentInstance>> instances = *design->getComponentInstances();
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        instances.append(instance);
    }
    QList<VLNV> instanced;
    for (const QSharedPointer<ComponentInstance>& instance : qAsConst(instances))
    {
        // Drafts are passed over before the check and so cannot make the design invalid.
        if (!instance || instance->isDraft())
        {
            continue;
        }
        const VLNV component = referenceOf(instance->getComponentRef());
        if (checkInstanceTarget(component))
        {
            // Repeated components stay in this list, as the counts below are taken from it.
            instanced.append(component);
        }
        else
        {
            valid_ = false;
        }
    }
    for (const VLNV& component : qAsConst(instanced))
    {
        if (!hasChild(component))
        {
            appendChild(component, NO_IMPLEMENTATION, QString());
            instanceCounts_.insert(component, instanced.count(component));
        }
    }
}

// Guards the recursion: a component that contains itself, directly or through others, would
// otherwise be built without end. If A has design D and D instantiates A, the check in D finds A
// among its ancestors, reports the cycle and makes D invalid. An unknown target fails without a
// message.
bool HierarchyItem::checkInstanceTarget(const VLNV& component)
{
    if (!library_->contains(component) || library_->getDocumentType(component) != VLNV::COMPONENT)
    {
        return false;
    }
    // The design's own VLNV is never set as a design item's; its ancestors hold the component.
    if (component == getVLNV() || hasAncestor(component))
    {
        emit errorMessage(tr("Cyclic instantiation for vlnv %1 was found").arg(component.toString(":")));
        return false;
    }
    return true;
}

// Nested catalogs come first, then bus definitions, abstraction definitions and components, which
// fixes the order of the children. Entries the library does not contain are left out and, unlike
// in a design, do not affect validity.
void HierarchyItem::initCatalog()
{
    const QSharedPointer<const Catalog> catalog = document_.dynamicCast<const Catalog>();
    if (!catalog)
    {
        return;
    }
    for (const QSharedPointer<IpxactFile>& entry : *catalog->getCatalogs())
    {
        const VLNV vlnv = entry->getVlnv();
        // Ends the recursion between catalogs that list each other: when A lists B and B lists A,
        // the B item below A gets no further A.
        if (parentItem_ && (parentItem_->getVLNV() == vlnv || parentItem_->hasAncestor(vlnv)))
        {
            continue;
        }
        createChild(vlnv);
    }
    for (const Catalog::FileList& list : {catalog->getBusDefinitions(), catalog->getAbstractionDefinitions(),
             catalog->getComponents()})
    {
        for (const QSharedPointer<IpxactFile>& entry : *list)
        {
            createChild(entry->getVlnv());
        }
    }
}

void HierarchyItem::appendChild(const VLNV& vlnv, CorvenaAttribute::Implementation implementation,
    const QString& viewName)
{
    // Builds the child's whole subtree before returning. The new item is also a QObject child of
    // this one and is deleted with it.
    auto* child = new HierarchyItem(library_, this, vlnv, implementation, viewName);
    childItems_.append(child);
    // The key comes from the document the child really holds, because removeItems later computes
    // it in the same way.
    childKeys_.insert(keyOf(child->getVLNV()));
}

// Folding the case makes VLNVs that differ only in letter case share one key; hasChild and
// indexItems rely on that.
QString HierarchyItem::keyOf(const VLNV& vlnv)
{
    return vlnv.toString(QStringLiteral(":")).toCaseFolded();
}

// Walks the subtree from this item on with its own stack instead of recursion. The pointers in the
// index are not owned and dangle once clear or removeItems deletes their items.
QMultiHash<QString, HierarchyItem*> HierarchyItem::indexItems()
{
    QMultiHash<QString, HierarchyItem*> index;
    QVector<HierarchyItem*> stack{this};
    while (!stack.isEmpty())
    {
        HierarchyItem* item = stack.takeLast();
        index.insert(keyOf(item->getVLNV()), item);
        // Pushed last to first, so that the first child is taken next and items are visited in
        // display order.
        for (auto it = item->childItems_.crbegin(); it != item->childItems_.crend(); ++it)
        {
            stack.append(*it);
        }
    }
    return index;
}

// Does nothing for a VLNV that is already a child or that the library does not contain.
void HierarchyItem::createChild(const VLNV& vlnv)
{
    if (hasChild(vlnv) || !library_->contains(vlnv))
    {
        return;
    }
    appendChild(vlnv, NO_IMPLEMENTATION, QString());
}

bool HierarchyItem::hasChild(const VLNV& vlnv) const
{
    return childKeys_.contains(keyOf(vlnv));
}

// Design and ROOT items do not count themselves, but what lies below them is searched. Asking for
// the VLNV of a design therefore gives false, while findItems would return its items.
bool HierarchyItem::contains(const VLNV& vlnv) const
{
    const bool isDesign = type_ == HW_DESIGN || type_ == SW_DESIGN || type_ == SYSTEM_DESIGN;
    if (!isDesign && type_ != ROOT && getVLNV() == vlnv)
    {
        return true;
    }
    for (const HierarchyItem* child : childItems_)
    {
        if (child->contains(vlnv))
        {
            return true;
        }
    }
    return false;
}

// Starts at the parent, so the item's own VLNV is not compared.
bool HierarchyItem::hasAncestor(const VLNV& vlnv) const
{
    for (const HierarchyItem* item = parentItem_; item; item = item->parentItem_)
    {
        if (item->getVLNV() == vlnv)
        {
            return true;
        }
    }
    return false;
}

// Goes on below a match and lists each item before those beneath it.
QVector<HierarchyItem*> HierarchyItem::findItems(const VLNV& vlnv)
{
    QVector<HierarchyItem*> items;
    if (getVLNV() == vlnv)
    {
        items.append(this);
    }
    for (HierarchyItem* child : qAsConst(childItems_))
    {
        items += child->findItems(vlnv);
    }
    return items;
}

// Runs from the item upwards and stops short of the root: a component C in design D of top-level A
// gives C, D, A. For the root it is empty.
QVector<VLNV> HierarchyItem::getPathVLNVs() const
{
    QVector<VLNV> path;
    for (const HierarchyItem* item = this; item && item->parentItem_; item = item->parentItem_)
    {
        path.append(item->getVLNV());
    }
    return path;
}

// Deleting a child deletes its subtree through QObject ownership. The keys must go as well, or
// createChild would refuse to add the same VLNVs again.
void HierarchyItem::clear()
{
    qDeleteAll(childItems_);
    childItems_.clear();
    childKeys_.clear();
}

// One pass over the top level: every VLNV found below a top-level item marks the top-level item
// of that VLNV, unless the only place it is found is below that item itself.
void HierarchyItem::markDuplicates()
{
    QHash<HierarchyItem*, QSet<VLNV>> usedBelow;
    for (HierarchyItem* top : qAsConst(childItems_))
    {
        // The reference stays good because nothing is inserted into usedBelow until the walk below
        // this item ends.
        QSet<VLNV>& used = usedBelow[top];
        QVector<const HierarchyItem*> stack(top->childItems_.cbegin(), top->childItems_.cend());
        while (!stack.isEmpty())
        {
            const HierarchyItem* item = stack.takeLast();
            const bool isDesign = item->type_ == HW_DESIGN || item->type_ == SW_DESIGN
                || item->type_ == SYSTEM_DESIGN;
            // Designs are not recorded, yet their children are still walked.
            if (!isDesign && item->type_ != ROOT)
            {
                used.insert(item->getVLNV());
            }
            for (const HierarchyItem* child : item->childItems_)
            {
                stack.append(child);
            }
        }
    }

    QHash<VLNV, int> users;
    for (HierarchyItem* top : qAsConst(childItems_))
    {
        for (const VLNV& vlnv : usedBelow.value(top))
        {
            // Counts top-level items, not places: if A uses C twice and B uses it once, the count
            // for C is 2.
            users[vlnv] += 1;
        }
    }
    // Children have distinct VLNVs, so no other top-level item shares this one's.
    for (HierarchyItem* top : qAsConst(childItems_))
    {
        const VLNV vlnv = top->getVLNV();
        // Takes away the item's own subtree, so that a VLNV found only below itself gives 1 - 1 =
        // 0 and is not marked.
        const int own = usedBelow.value(top).contains(vlnv) ? 1 : 0;
        if (users.value(vlnv) - own > 0)
        {
            // The flag is only set here; one from an earlier run stays until setDuplicate clears
            // it.
            top->duplicate_ = true;
        }
    }
}

// Collects the VLNVs of the direct parents, which for an instantiated component are designs. The
// result is the size of the whole list, including what the caller had put in before.
int HierarchyItem::getOwners(QList<VLNV>& owners, const VLNV& vlnv) const
{
    for (const HierarchyItem* child : childItems_)
    {
        // The root is no owner, so a match at the top level is searched further down like any
        // other item.
        if (parentItem_ && child->getVLNV() == vlnv)
        {
            if (!owners.contains(getVLNV()))
            {
                owners.append(getVLNV());
            }
            continue;
        }
        child->getOwners(owners, vlnv);
    }
    return owners.size();
}

// Looks for the VLNV among this item's direct children only, then collects everything below the
// match, not just its next level. Without a match the list is left unchanged.
void HierarchyItem::getChildren(QList<VLNV>& children, const VLNV& vlnv) const
{
    for (const HierarchyItem* top : childItems_)
    {
        if (top->getVLNV() == vlnv)
        {
            top->collectChildVLNVs(children);
            return;
        }
    }
}

void HierarchyItem::collectChildVLNVs(QList<VLNV>& children) const
{
    for (const HierarchyItem* child : childItems_)
    {
        const VLNV vlnv = child->getVLNV();
        if (!children.contains(vlnv))
        {
            children.append(vlnv);
        }
        // Descends even when the VLNV was already listed; only the entry is left out.
        child->collectChildVLNVs(children);
    }
}

// Matches are gathered first, since the list must not shrink while it is being iterated. The
// result counts direct children only; removals deeper down are not added.
int HierarchyItem::removeItems(const VLNV& vlnv)
{
    QVector<HierarchyItem*> removed;
    for (HierarchyItem* child : qAsConst(childItems_))
    {
        if (child->getVLNV() == vlnv)
        {
            removed.append(child);
        }
        else
        {
            child->removeItems(vlnv);
        }
    }
    for (HierarchyItem* child : qAsConst(removed))
    {
        childItems_.removeOne(child);
        // Needs the child's VLNV and so has to come before the delete.
        childKeys_.remove(keyOf(child->getVLNV()));
        delete child;
    }
    // A component that lost one of its designs has a view leading nowhere, hence it becomes
    // invalid; other kinds of item keep their validity.
    if (!removed.isEmpty() && type_ == COMPONENT)
    {
        valid_ = false;
    }
    return removed.size();
}
