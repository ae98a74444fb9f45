#include "ComponentEditorFileSetItem.h"

#include "ComponentEditorFileItem.h"
#include "ComponentEditorTreeModel.h"

#include <componenteditor/fileSet/FileSetEditor.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetValidator.h>

#include <QFileInfo>

ComponentEditorFileSetItem::ComponentEditorFileSetItem(QSharedPointer<FileSet> fileSet,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<FileSetValidator> fileSetValidator, QSharedPointer<FileValidator> fileValidator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    fileSet_(fileSet),
    expressionParser_(expressionParser),
    fileSetValidator_(fileSetValidator),
    fileValidator_(fileValidator)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (int i = 0; i < fileSet->getFiles()->size(); ++i)
    {
        createChildItem(i);
    }
}

QString ComponentEditorFileSetItem::getTooltip() const
{
    return tr("Contains a list of files and their build commands");
}

QString ComponentEditorFileSetItem::text() const
{
    return fileSet_->name();
}

bool ComponentEditorFileSetItem::isValid() const
{
    if (fileSetValidator_ && !fileSetValidator_->validate(fileSet_))
    {
        return false;
    }
    const QString xmlPath = libHandler_ ? libHandler_->getPath(component_->getVlnv()) : QString();
    for (const QString& directory : *fileSet_->getDependencies())
    {
        const QString path = General::getAbsolutePath(xmlPath, directory);
        if (path.isEmpty() || !QFileInfo::exists(path))
        {
            return false;
        }
    }
    return ComponentEditorItem::isValid();
}

ItemEditor* ComponentEditorFileSetItem::editor()
{
    if (!editor_)
    {
        auto* page = new FileSetEditor(libHandler_, component_, fileSet_, parameterFinder_, expressionParser_,
            expressionFormatter_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorFileSetItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorFileSetItem::onRemoveChild, unique);
        connect(page, &ItemEditor::childMoved, this, &ComponentEditorFileSetItem::onMoveChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorFileSetItem::childRemoved, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

void ComponentEditorFileSetItem::createChildItem(int index)
{
    const QSharedPointer<QList<QSharedPointer<File>>> files = fileSet_->getFiles();
    if (index < 0 || index >= files->size())
    {
        return;
    }
    QSharedPointer<ComponentEditorFileItem> child(new ComponentEditorFileItem(files->at(index), model_,
        libHandler_, component_, fileValidator_, parameterFinder_, expressionParser_, referenceCounter_, this));
    connect(child.data(), &ComponentEditorItem::openCSource, model_, &ComponentEditorTreeModel::openCSource,
        Qt::UniqueConnection);
    child->setLocked(locked_);
    childItems_.insert(qBound(0, index, childItems_.size()), child);
}

QSharedPointer<FileSet> ComponentEditorFileSetItem::fileSet() const
{
    return fileSet_;
}

void ComponentEditorFileSetItem::addFileChild(int index)
{
    onAddChild(index);
}
