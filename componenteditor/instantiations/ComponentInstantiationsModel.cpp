/*
 * Backs the table of component instantiations with the component's own shared list, so inserting,
 * removing and editing rows change the document directly. The base class reaches the list through
 * the element and kind methods, the kind being the language here. Removal has two halves:
 * releaseElement() gives back the parameter references and removeElement() drops the entry.
 */
#include "ComponentInstantiationsModel.h"

#include <componenteditor/fileSet/FileSetReferences.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>

namespace
{
// Collects the texts of one parameter that may refer to other parameters: its value, its vector
// bounds and its array bounds. Module parameters go through here as well.
void appendParameterExpressions(QStringList& expressions, const Parameter& parameter)
{
    expressions << parameter.getValue() << parameter.getVectorLeft() << parameter.getVectorRight()
                << parameter.getAttribute(QStringLiteral("corvena:arrayLeft"))
                << parameter.getAttribute(QStringLiteral("corvena:arrayRight"));
}
}

ComponentInstantiationsModel::ComponentInstantiationsModel(QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<InstantiationsValidator> validator,
    QObject* parent) :
    InstantiationTableModel(validator, parent),
    instantiations_(component->getComponentInstantiations()),
    parameterFinder_(parameterFinder)
{
}

int ComponentInstantiationsModel::elementCount() const
{
    return instantiations_->size();
}

QSharedPointer<NameGroup> ComponentInstantiationsModel::elementAt(int row) const
{
    return instantiations_->at(row);
}

void ComponentInstantiationsModel::insertElement(int row)
{
    // The new instantiation starts empty. A row equal to the current size appends it.
    instantiations_->insert(row, QSharedPointer<ComponentInstantiation>::create());
}

// Reads the element at the row, so it must run before removeElement(); afterwards the same row
// would name the next instantiation, or none.
void ComponentInstantiationsModel::releaseElement(int row)
{
    const QSharedPointer<ComponentInstantiation> instantiation = instantiations_->at(row);
    QStringList expressions;
    for (const QSharedPointer<FileBuilder>& builder : *instantiation->getDefaultFileBuilders())
    {
        expressions.append(builder->getReplaceDefaultFlags());
    }
    for (const QSharedPointer<ModuleParameter>& moduleParameter : *instantiation->getModuleParameters())
    {
        appendParameterExpressions(expressions, *moduleParameter);
    }
    for (const QSharedPointer<Parameter>& parameter : *instantiation->getParameters())
    {
        appendParameterExpressions(expressions, *parameter);
    }
    // The helper is no member of this model and so gets a callback, through which each id it
    // releases is emitted as a signal.
    FileSetReferences::release(expressions, parameterFinder_,
        [this](const QString& id) { emit decreaseReferences(id); });
}

void ComponentInstantiationsModel::removeElement(int row)
{
    instantiations_->removeAt(row);
}

QString ComponentInstantiationsModel::kindHeader() const
{
    return tr("Language");
}

QString ComponentInstantiationsModel::kindText(int row) const
{
    return instantiations_->at(row)->getLanguage();
}

void ComponentInstantiationsModel::setKindText(int row, const QString& text)
{
    instantiations_->at(row)->setLanguage(text);
}
