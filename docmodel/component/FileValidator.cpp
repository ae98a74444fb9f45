#include <docmodel/component/FileValidator.h>

#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/NameValuePair.h>

#include <QObject>
#include <QRegularExpression>

FileValidator::FileValidator(QSharedPointer<ExpressionParser> expressionParser) :
    expressionParser_(expressionParser)
{
}

FileValidator::~FileValidator() = default;

bool FileValidator::validate(QSharedPointer<File> file) const
{
    return file && hasValidName(file->name()) && hasValidPresence(file) && !file->getFileTypes()->isEmpty() &&
        hasValidDefines(file) && hasValidBuildCommand(file);
}

void FileValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<File> file, const QString& context) const
{
    if (!file)
    {
        return;
    }

    if (!hasValidName(file->name()))
    {
        errors.append(QObject::tr("The file name '%1' is invalid within %2.").arg(file->name(), context));
    }

    if (!hasValidPresence(file))
    {
        errors.append(QObject::tr("The presence '%1' is invalid in file %2.").arg(file->getIsPresent(), file->name()));
    }

    if (file->getFileTypes()->isEmpty())
    {
        errors.append(QObject::tr("File %1 must have at least one file type defined.").arg(file->name()));
    }

    for (const QSharedPointer<NameValuePair>& define : *file->getDefines())
    {
        if (define && !hasValidName(define->name()))
        {
            errors.append(QObject::tr("The name '%1' of a define is invalid within file %2.")
                .arg(define->name(), file->name()));
        }
    }

    if (!hasValidBuildCommand(file))
    {
        errors.append(QObject::tr("Invalid \"replace default flags\" value set for build command in file %1. "
            "Value must evaluate to 0 or 1.").arg(file->name()));
    }
}

bool FileValidator::buildCommandHasValidReplaceDefaultFlags(QSharedPointer<BuildCommand> buildCommand) const
{
    return !buildCommand ||
        isValidReplaceDefaultFlags(buildCommand->getReplaceDefaultFlags(), *expressionParser_);
}

bool FileValidator::isValidName(const QString& name)
{
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !whiteSpaceOnly.match(name).hasMatch();
}

bool FileValidator::isValidReplaceDefaultFlags(const QString& replaceDefaultFlags, const ExpressionParser& parser)
{
    if (replaceDefaultFlags.isEmpty())
    {
        return true;
    }

    bool isNumber = false;
    const int value = parser.parseExpression(replaceDefaultFlags).toInt(&isNumber);
    return isNumber && (value == 0 || value == 1);
}

bool FileValidator::hasValidName(const QString& name) const
{
    return isValidName(name);
}

bool FileValidator::hasValidPresence(QSharedPointer<File> file) const
{
    return file->getIsPresent().isEmpty() || expressionParser_->isValidExpression(file->getIsPresent());
}

bool FileValidator::hasValidDefines(QSharedPointer<File> file) const
{
    for (const QSharedPointer<NameValuePair>& define : *file->getDefines())
    {
        if (define && !hasValidName(define->name()))
        {
            return false;
        }
    }
    return true;
}

bool FileValidator::hasValidBuildCommand(QSharedPointer<File> file) const
{
    return buildCommandHasValidReplaceDefaultFlags(file->getBuildCommand());
}
