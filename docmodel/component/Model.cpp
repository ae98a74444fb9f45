/*
 * Holds five lists of shared elements and resolves the names by which views refer to
 * instantiations. The constructor creates the lists and the setters swap a null for an empty one,
 * which is why the methods dereference them without a test. The reference getters chain lookups by
 * name: from the view to the instantiation it names, and from there to a VLNV. List getters and
 * setters share the list with the caller, while copying a model goes through copyElements().
 */
#include "Model.h"

#include "ListCopy.h"

namespace
{
template <typename T>
QSharedPointer<QList<QSharedPointer<T>>> emptyList()
{
    return QSharedPointer<QList<QSharedPointer<T>>>::create();
}

// A non-null list is passed through as it is, so after a setter call the model and its caller work
// on the same list.
template <typename T>
QSharedPointer<QList<QSharedPointer<T>>> listOrEmpty(QSharedPointer<QList<QSharedPointer<T>>> list)
{
    return list ? list : emptyList<T>();
}

// Linear search that skips null entries; a null result means that nothing matched, so callers test
// it before use.
template <typename T>
QSharedPointer<T> findByName(const QList<QSharedPointer<T>>& list, const QString& name)
{
    for (const auto& element : list)
    {
        if (element && element->name() == name)
            return element;
    }
    return QSharedPointer<T>();
}

// Names follow the list order and keep duplicates; null entries are skipped, so the result can be
// shorter than the list.
template <typename T>
QStringList namesOf(const QList<QSharedPointer<T>>& list)
{
    QStringList names;
    for (const auto& element : list)
    {
        if (element)
            names.append(element->name());
    }
    return names;
}

// Turns a missing reference into a default VLNV, so callers need not test it for null.
VLNV vlnvOf(const QSharedPointer<ConfigurableVLNVReference>& reference)
{
    return reference ? VLNV(*reference) : VLNV();
}
}

Model::Model() :
    views_(emptyList<View>()),
    componentInstantiations_(emptyList<ComponentInstantiation>()),
    designInstantiations_(emptyList<DesignInstantiation>()),
    designConfigurationInstantiations_(emptyList<DesignConfigurationInstantiation>()),
    ports_(emptyList<Port>())
{
}

// The delegated constructor gives the new model lists of its own before copyElements() passes them
// on as targets.
Model::Model(const Model& other) : Model()
{
    copyElements(other);
}

Model& Model::operator=(const Model& other)
{
    if (this != &other)
        copyElements(other);
    return *this;
}

// Serves both copy construction and assignment, so a new member has to be added here to be copied
// by either.
void Model::copyElements(const Model& other)
{
    ListCopy::replaceWithCopies(other.views_, views_);
    ListCopy::replaceWithCopies(other.componentInstantiations_, componentInstantiations_);
    ListCopy::replaceWithCopies(other.designInstantiations_, designInstantiations_);
    ListCopy::replaceWithCopies(other.designConfigurationInstantiations_, designConfigurationInstantiations_);
    ListCopy::replaceWithCopies(other.ports_, ports_);
    // The order is plain data beside the lists: the list setters do not update it, so it is set
    // and copied separately.
    instantiationOrder_ = other.instantiationOrder_;
}

QStringList Model::getInstantiationOrder() const
{
    return instantiationOrder_;
}

void Model::setInstantiationOrder(const QStringList& elementNames)
{
    instantiationOrder_ = elementNames;
}

QSharedPointer<QList<QSharedPointer<View>>> Model::getViews() const
{
    return views_;
}

void Model::setViews(QSharedPointer<QList<QSharedPointer<View>>> views)
{
    views_ = listOrEmpty(views);
}

QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> Model::getComponentInstantiations() const
{
    return componentInstantiations_;
}

void Model::setComponentInstantiations(QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations)
{
    componentInstantiations_ = listOrEmpty(instantiations);
}

QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> Model::getDesignInstantiations() const
{
    return designInstantiations_;
}

void Model::setDesignInstantiations(QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations)
{
    designInstantiations_ = listOrEmpty(instantiations);
}

QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> Model::getDesignConfigurationInstantiations() const
{
    return designConfigurationInstantiations_;
}

void Model::setDesignConfigurationInstantiations(
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations)
{
    designConfigurationInstantiations_ = listOrEmpty(instantiations);
}

QSharedPointer<QList<QSharedPointer<Port>>> Model::getPorts() const
{
    return ports_;
}

void Model::setPorts(QSharedPointer<QList<QSharedPointer<Port>>> ports)
{
    ports_ = listOrEmpty(ports);
}

QSharedPointer<View> Model::findView(QString name) const
{
    return findByName(*views_, name);
}

QSharedPointer<ComponentInstantiation> Model::findComponentInstantiation(const QString& name) const
{
    return findByName(*componentInstantiations_, name);
}

QSharedPointer<DesignInstantiation> Model::findDesignInstantiation(const QString& name) const
{
    return findByName(*designInstantiations_, name);
}

QSharedPointer<DesignConfigurationInstantiation> Model::findDesignConfigurationInstantiation(const QString& name) const
{
    return findByName(*designConfigurationInstantiations_, name);
}

QSharedPointer<Port> Model::getPort(const QString& name) const
{
    return findByName(*ports_, name);
}

bool Model::hasPort(const QString& name) const
{
    return !getPort(name).isNull();
}

QStringList Model::getViewNames() const
{
    return namesOf(*views_);
}

// Together with getFlatViews() this splits the non-null views in two, as isHierarchical() decides.
QStringList Model::getHierViews() const
{
    QStringList names;
    for (const auto& view : *views_)
    {
        if (view && view->isHierarchical())
            names.append(view->name());
    }
    return names;
}

QStringList Model::getFlatViews() const
{
    QStringList names;
    for (const auto& view : *views_)
    {
        if (view && !view->isHierarchical())
            names.append(view->name());
    }
    return names;
}

QStringList Model::getPortNames() const
{
    return namesOf(*ports_);
}

bool Model::hasHierView() const
{
    for (const auto& view : *views_)
    {
        if (view && view->isHierarchical())
            return true;
    }
    return false;
}

bool Model::hasViews() const
{
    return !views_->isEmpty();
}

bool Model::hasPorts() const
{
    return !ports_->isEmpty();
}

// The stored instantiation order is not consulted: a model with an order but five empty lists
// gives false.
bool Model::hasContents() const
{
    return hasViews() || hasPorts() || !componentInstantiations_->isEmpty() ||
        !designInstantiations_->isEmpty() || !designConfigurationInstantiations_->isEmpty();
}

// The configuration is tried first. A configuration name that matches no instantiation falls
// through to the design, but a matching instantiation ends the search even when it carries no
// reference, and the result is then an empty VLNV. If a view names configuration "cfg", which is
// not in the list, and design "d1", which is, the reference of "d1" is returned.
VLNV Model::getHierRef(const QString& viewName) const
{
    const auto view = findView(viewName);
    if (!view)
        return VLNV();

    const QString configurationRef = view->getDesignConfigurationInstantiationRef();
    if (!configurationRef.isEmpty())
    {
        if (auto instantiation = findDesignConfigurationInstantiation(configurationRef))
            return vlnvOf(instantiation->getDesignConfigurationReference());
    }

    const QString designRef = view->getDesignInstantiationRef();
    if (!designRef.isEmpty())
    {
        if (auto instantiation = findDesignInstantiation(designRef))
            return vlnvOf(instantiation->getDesignReference());
    }

    return VLNV();
}

// Collects up to two entries per hierarchical view, the design before the configuration, where
// getHierRef() picks one. Duplicates stay: two views that share a design instantiation add its
// reference twice.
QList<VLNV> Model::getHierarchyRefs() const
{
    QList<VLNV> references;
    for (const auto& view : *views_)
    {
        if (!view || !view->isHierarchical())
            continue;

        if (auto design = findDesignInstantiation(view->getDesignInstantiationRef()))
            references.append(vlnvOf(design->getDesignReference()));
        if (auto configuration = findDesignConfigurationInstantiation(view->getDesignConfigurationInstantiationRef()))
            references.append(vlnvOf(configuration->getDesignConfigurationReference()));
    }
    return references;
}

// Takes in flat views as well, unlike getHierarchyRefs(): a view counts by the instantiation names
// it holds and not by isHierarchical().
QList<VLNV> Model::getViewReferences() const
{
    QList<VLNV> references;
    for (const auto& view : *views_)
    {
        if (!view)
            continue;

        const QString designRef = view->getDesignInstantiationRef();
        // An empty text would match an unnamed instantiation in findByName(), so a view without a
        // design name is kept out of the lookup.
        if (!designRef.isEmpty())
        {
            if (auto design = findDesignInstantiation(designRef))
                references.append(vlnvOf(design->getDesignReference()));
        }

        const QString configurationRef = view->getDesignConfigurationInstantiationRef();
        if (!configurationRef.isEmpty())
        {
            if (auto configuration = findDesignConfigurationInstantiation(configurationRef))
                references.append(vlnvOf(configuration->getDesignConfigurationReference()));
        }
    }
    return references;
}
