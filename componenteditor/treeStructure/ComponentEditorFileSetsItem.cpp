#include "ComponentEditorFileSetsItem.h"

#include "ComponentEditorFileSetItem.h"

#include <componenteditor/fileSet/FileSetsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetValidator.h>
#include <docmodel/component/FileValidator.h>

ComponentEditorFileSetsItem::ComponentEditorFileSetsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    PluginManager& pluginMgr, QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    pluginMgr_(pluginMgr),
    expressionParser_(expressionParser),
    fileValidator_(new FileValidator(expressionParser)),
    fileSetValidator_(new FileSetValidator(fileValidator_, expressionParser))
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (int i = 0; i < component->getFileSets()->size(); ++i)
    {
        childItems_.append(makeChild(i));
    }
}

QFont ComponentEditorFileSetsItem::getFont() const
{
    return fontBoldWhen(component_->hasFileSets());
}

QString ComponentEditorFileSetsItem::getTooltip() const
{
    return tr("Contains the file sets of the component");
}

QString ComponentEditorFileSetsItem::text() const
{
    return tr("File sets");
}

ItemEditor* ComponentEditorFileSetsItem::editor()
{
    if (!editor_)
    {
        auto* page = new FileSetsEditor(component_, libHandler_, pluginMgr_, parameterFinder_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &FileSetsEditor::fileAdded, this, &ComponentEditorFileSetsItem::onFileAdded, unique);
        connect(page, &FileSetsEditor::dependenciesChanged, this,
            qOverload<>(&ComponentEditorItem::contentChanged), unique);
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorFileSetsItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorFileSetsItem::onRemoveChild, unique);
        connect(this, &ComponentEditorFileSetsItem::refreshDependencyModel, page,
            &FileSetsEditor::refreshDependencyModel, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

void ComponentEditorFileSetsItem::createChildItem(int index)
{
    QSharedPointer<ComponentEditorItem> child = makeChild(index);
    if (!child)
    {
        return;
    }
    child->setLocked(locked_);
    childItems_.insert(qBound(0, index, childItems_.size()), child);
}

void ComponentEditorFileSetsItem::onFileAdded(File* file)
{
    for (const QSharedPointer<ComponentEditorItem>& child : childItems_)
    {
        auto* fileSetItem = qobject_cast<ComponentEditorFileSetItem*>(child.data());
        if (!fileSetItem)
        {
            continue;
        }
        const QSharedPointer<QList<QSharedPointer<File>>> files = fileSetItem->fileSet()->getFiles();
        for (const QSharedPointer<File>& candidate : *files)
        {
            if (candidate.data() == file)
            {
                fileSetItem->addFileChild(files->size() - 1);
                emit fileSetItem->contentChanged();
                return;
            }
        }
    }
}

QSharedPointer<ComponentEditorItem> ComponentEditorFileSetsItem::makeChild(int index)
{
    const QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets = component_->getFileSets();
    if (index < 0 || index >= fileSets->size())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    QSharedPointer<ComponentEditorFileSetItem> child(new ComponentEditorFileSetItem(fileSets->at(index), model_,
        libHandler_, component_, referenceCounter_, parameterFinder_, expressionParser_, expressionFormatter_,
        fileSetValidator_, fileValidator_, this));
    connect(child.data(), &ComponentEditorFileSetItem::childRemoved, this,
        &ComponentEditorFileSetsItem::refreshDependencyModel, Qt::UniqueConnection);
    return child;
}
