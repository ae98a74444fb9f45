#include "ComponentEditorFileItem.h"

#include <common/UserDialogs.h>
#include <componenteditor/fileSet/FileEditor.h>
#include <componenteditor/fileSet/FileLocation.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileValidator.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegExp>
#include <QSettings>
#include <QUrl>

namespace
{
bool isRunnable(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}
}

ComponentEditorFileItem::ComponentEditorFileItem(QSharedPointer<File> file, ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, QSharedPointer<FileValidator> validator,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ReferenceCounter> referenceCounter, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    file_(file),
    validator_(validator),
    expressionParser_(expressionParser),
    editAction_(new QAction(tr("Edit"), this)),
    editWithAction_(new QAction(tr("Edit/Run with..."), this)),
    runAction_(new QAction(tr("Run"), this)),
    openFolderAction_(new QAction(tr("Open Containing Folder"), this))
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    connect(editAction_, &QAction::triggered, this, &ComponentEditorFileItem::openItem, Qt::UniqueConnection);
    connect(editWithAction_, &QAction::triggered, this, &ComponentEditorFileItem::openWith, Qt::UniqueConnection);
    connect(runAction_, &QAction::triggered, this, &ComponentEditorFileItem::run, Qt::UniqueConnection);
    connect(openFolderAction_, &QAction::triggered, this, &ComponentEditorFileItem::onOpenContainingFolder,
        Qt::UniqueConnection);
}

QString ComponentEditorFileItem::getTooltip() const
{
    return tr("Specifies a single file associated with the file set");
}

QString ComponentEditorFileItem::text() const
{
    return file_->getFileName();
}

bool ComponentEditorFileItem::isValid() const
{
    if (validator_ && !validator_->validate(file_))
    {
        return false;
    }
    return fileExists(file_->name()) || isUrl();
}

ItemEditor* ComponentEditorFileItem::editor()
{
    if (!editor_)
    {
        auto* page = new FileEditor(libHandler_, component_, file_, parameterFinder_, expressionParser_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &FileEditor::editFile, this, &ComponentEditorFileItem::openItem, unique);
        connect(page, &FileEditor::runFile, this, &ComponentEditorFileItem::run, unique);
        connect(page, &FileEditor::openContainingFolder, this, &ComponentEditorFileItem::onOpenContainingFolder,
            unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

bool ComponentEditorFileItem::canBeOpened() const
{
    return true;
}

QList<QAction*> ComponentEditorFileItem::getActions() const
{
    runAction_->setEnabled(!getExecutable().isEmpty());
    return QList<QAction*>({editAction_, editWithAction_, runAction_, openFolderAction_});
}

bool ComponentEditorFileItem::usesBuiltInEditor() const
{
    QSettings settings;
    for (const QString& type : *file_->getFileTypes())
    {
        if (settings.value(QStringLiteral("FileTypes/%1/EditInCorvena").arg(type), false).toBool())
        {
            return true;
        }
    }
    return false;
}

QString ComponentEditorFileItem::getExecutable() const
{
    QSettings settings;
    for (const QString& type : *file_->getFileTypes())
    {
        const QString configured = settings.value(QStringLiteral("FileTypes/%1/Executable").arg(type)).toString();
        const QString expanded = expandEnvironmentVariables(configured);
        if (isRunnable(expanded))
        {
            return expanded;
        }
    }
    return QString();
}

QString ComponentEditorFileItem::fileAbsolutePath() const
{
    const QString xmlPath = libHandler_ ? libHandler_->getPath(component_->getVlnv()) : QString();
    return General::getAbsolutePath(xmlPath, file_->name());
}

QString ComponentEditorFileItem::expandEnvironmentVariables(const QString& text)
{
    QRegExp reference(QStringLiteral("(\\$\\(?\\w+\\)?)"));
    if (reference.indexIn(text) < 0)
    {
        return text;
    }
    const QString captured = reference.cap(1);
    QString name = captured;
    name.remove(QLatin1Char('$'));
    if (name.startsWith(QLatin1Char('(')))
    {
        name = name.mid(1, name.size() - 2);
    }
    const QString value = QSettings().value(QStringLiteral("CvVariables/%1/value").arg(name)).toString();
    QString expanded = text;
    expanded.replace(captured, value);
    return expanded;
}

void ComponentEditorFileItem::openItem()
{
    if (usesBuiltInEditor())
    {
        emit openCSource(fileAbsolutePath(), component_);
        return;
    }
    if (isUrl())
    {
        openUrl(QUrl(file_->name()));
        return;
    }
    const QString path = fileAbsolutePath();
    if (path.isEmpty())
    {
        emit errorMessage(tr("The file %1 cannot be opened: the component has no folder in the library.")
                              .arg(file_->name()));
        return;
    }
    openUrl(QUrl::fromLocalFile(path));
}

void ComponentEditorFileItem::openWith()
{
    const QString chosen =
        UserDialogs::instance().openFileName(nullptr, tr("Select Application"), QString(), QString());
    if (isRunnable(chosen))
    {
        runExecutable(chosen);
    }
}

void ComponentEditorFileItem::run()
{
    const QString executable = getExecutable();
    if (executable.isEmpty())
    {
        emit errorMessage(tr("No executable set for file type(s)."));
        return;
    }
    runExecutable(executable);
}

void ComponentEditorFileItem::onEditorChanged()
{
    if (parent_ && parent_->parentItem())
    {
        emit contentChanged(parent_->parentItem());
    }
    ComponentEditorItem::onEditorChanged();
}

void ComponentEditorFileItem::onOpenContainingFolder()
{
    if (isUrl())
    {
        emit errorMessage(tr("The file %1 is named by a URL and has no containing folder.").arg(file_->name()));
        return;
    }
    const QString path = fileAbsolutePath();
    if (path.isEmpty())
    {
        emit errorMessage(tr("The folder of %1 cannot be opened: the component has no folder in the library.")
                              .arg(file_->name()));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    QApplication::restoreOverrideCursor();
}

bool ComponentEditorFileItem::fileExists(const QString& fileName) const
{
    const QString xmlPath = libHandler_ ? libHandler_->getPath(component_->getVlnv()) : QString();
    return FileLocation::exists(xmlPath, fileName);
}

bool ComponentEditorFileItem::isUrl() const
{
    return FileLocation::isUrl(file_->name());
}

void ComponentEditorFileItem::runExecutable(const QString& executable)
{
    // A URL name goes to the program as it stands; a local one as the file's absolute path. The
    // program gets one argument and no shell.
    const QString argument = isUrl() ? file_->name() : fileAbsolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = QProcess::startDetached(executable, QStringList({argument}));
    QApplication::restoreOverrideCursor();
    if (!started)
    {
        emit errorMessage(tr("Could not start %1 for the file %2.").arg(executable, file_->name()));
    }
}

void ComponentEditorFileItem::openUrl(const QUrl& url)
{
    if (!UserDialogs::instance().openUrl(url))
    {
        emit errorMessage(UserDialogs::openUrlFailedMessage(url));
    }
}
