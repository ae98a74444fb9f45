#include <docmodel/component/FileSetValidator.h>

#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileValidator.h>

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/FileBuilder.h>

#include <QObject>

FileSetValidator::FileSetValidator(QSharedPointer<FileValidator> fileValidator,
    QSharedPointer<ExpressionParser> expressionParser) :
    fileValidator_(fileValidator),
    expressionParser_(expressionParser)
{
}

FileSetValidator::~FileSetValidator() = default;

bool FileSetValidator::validate(QSharedPointer<FileSet> fileSet) const
{
    if (!fileSet || !hasValidName(fileSet->name()))
    {
        return false;
    }

    for (const QSharedPointer<FileBuilder>& builder : *fileSet->getDefaultFileBuilders())
    {
        if (builder && (!hasValidName(builder->getFileType()) || !fileBuilderHasValidReplaceDefaultFlags(builder)))
        {
            return false;
        }
    }

    for (const QSharedPointer<File>& file : *fileSet->getFiles())
    {
        if (file && !fileValidator_->validate(file))
        {
            return false;
        }
    }
    return true;
}

void FileSetValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<FileSet> fileSet,
    const QString& context) const
{
    if (!fileSet)
    {
        return;
    }

    if (!hasValidName(fileSet->name()))
    {
        errors.append(QObject::tr("Invalid name '%1' set for file set within %2").arg(fileSet->name(), context));
    }

    for (const QSharedPointer<FileBuilder>& builder : *fileSet->getDefaultFileBuilders())
    {
        if (!builder)
        {
            continue;
        }
        if (!hasValidName(builder->getFileType()))
        {
            errors.append(QObject::tr("The type of default file builder is empty within file set %1.")
                .arg(fileSet->name()));
        }
        if (!fileBuilderHasValidReplaceDefaultFlags(builder))
        {
            errors.append(QObject::tr("Invalid \"replace default flags\" value set for file set %1. "
                "Value must evaluate to 0 or 1.").arg(fileSet->name()));
        }
    }

    const QString fileContext = QObject::tr("file set %1").arg(fileSet->name());
    for (const QSharedPointer<File>& file : *fileSet->getFiles())
    {
        if (file)
        {
            fileValidator_->findErrorsIn(errors, file, fileContext);
        }
    }
}

bool FileSetValidator::fileBuilderHasValidReplaceDefaultFlags(QSharedPointer<FileBuilder> fileBuilder) const
{
    return !fileBuilder ||
        FileValidator::isValidReplaceDefaultFlags(fileBuilder->getReplaceDefaultFlags(), *expressionParser_);
}

bool FileSetValidator::hasValidName(const QString& name) const
{
    return FileValidator::isValidName(name);
}
