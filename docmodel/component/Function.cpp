#include <docmodel/component/Function.h>

#include <docmodel/component/FunctionArgument.h>
#include <docmodel/component/ListCopy.h>

#include <docmodel/common/NameValuePair.h>

namespace
{
    QSharedPointer<NameValuePair> copyArgument(const NameValuePair& argument)
    {
        if (const FunctionArgument* withAttributes = dynamic_cast<const FunctionArgument*>(&argument))
        {
            return QSharedPointer<NameValuePair>(new FunctionArgument(*withAttributes));
        }
        return QSharedPointer<NameValuePair>(new NameValuePair(argument));
    }
}

Function::SourceFile::SourceFile(const QString& sourceName, const QString& fileType) :
    sourceName(sourceName),
    fileType(fileType)
{
}

Function::Function(const QString& fileRef) :
    fileRef_(fileRef),
    arguments_(new QList<QSharedPointer<NameValuePair> >()),
    sourceFiles_(new QList<QSharedPointer<SourceFile> >())
{
}

Function::Function(const Function& other) :
    arguments_(new QList<QSharedPointer<NameValuePair> >()),
    sourceFiles_(new QList<QSharedPointer<SourceFile> >())
{
    copyFrom(other);
}

Function& Function::operator=(const Function& other)
{
    if (this != &other)
    {
        copyFrom(other);
    }
    return *this;
}

Function::~Function() = default;

void Function::copyFrom(const Function& other)
{
    replicate_ = other.replicate_;
    replicateStated_ = other.replicateStated_;
    retained_ = other.retained_;
    entryPoint_ = other.entryPoint_;
    fileRef_ = other.fileRef_;
    returnType_ = other.returnType_;
    disabled_ = other.disabled_;
    disabledAttributes_ = other.disabledAttributes_;

    const QList<QSharedPointer<NameValuePair> > arguments = *other.arguments_;
    arguments_->clear();
    for (const QSharedPointer<NameValuePair>& argument : arguments)
    {
        if (argument)
        {
            arguments_->append(copyArgument(*argument));
        }
    }

    ListCopy::replaceWithCopies(other.sourceFiles_, sourceFiles_);
}

bool Function::getReplicate() const
{
    return replicate_;
}

void Function::setReplicate(bool replicate)
{
    replicate_ = replicate;
}

QString Function::getEntryPoint() const
{
    return entryPoint_;
}

void Function::setEntryPoint(const QString& entryPoint)
{
    entryPoint_ = entryPoint;
}

QString Function::getFileRef() const
{
    return fileRef_;
}

void Function::setFileRef(const QString& fileRef)
{
    fileRef_ = fileRef;
}

QString Function::getReturnType() const
{
    return returnType_;
}

void Function::setReturnType(const QString& returnType)
{
    if (returnType.isEmpty() || returnType == QLatin1String("int") || returnType == QLatin1String("void"))
    {
        returnType_ = returnType;
    }
}

QSharedPointer<QList<QSharedPointer<NameValuePair> > > Function::getArguments() const
{
    return arguments_;
}

void Function::setArguments(QSharedPointer<QList<QSharedPointer<NameValuePair> > > arguments)
{
    arguments_ = arguments.isNull() ? QSharedPointer<QList<QSharedPointer<NameValuePair> > >(
        new QList<QSharedPointer<NameValuePair> >()) : arguments;
}

QString Function::getDisabled() const
{
    return disabled_;
}

void Function::setDisabled(const QString& disabled)
{
    disabled_ = disabled;
}

QMap<QString, QString> Function::getDisabledAttributes() const
{
    return disabledAttributes_;
}

void Function::setDisabledAttributes(const QMap<QString, QString>& attributes)
{
    disabledAttributes_ = attributes;
}

QSharedPointer<QList<QSharedPointer<Function::SourceFile> > > Function::getSourceFiles() const
{
    return sourceFiles_;
}

void Function::setSourceFiles(QSharedPointer<QList<QSharedPointer<SourceFile> > > sourceFiles)
{
    sourceFiles_ = sourceFiles.isNull() ? QSharedPointer<QList<QSharedPointer<SourceFile> > >(
        new QList<QSharedPointer<SourceFile> >()) : sourceFiles;
}

RetainedElements& Function::getRetainedElements() { return retained_; }

const RetainedElements& Function::getRetainedElements() const { return retained_; }

bool Function::isReplicateStated() const { return replicateStated_; }

void Function::setReplicateStated(bool stated) { replicateStated_ = stated; }
