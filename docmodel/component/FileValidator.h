#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class BuildCommand;
class ExpressionParser;
class File;

// Tells whether a file is valid and lists what is wrong with it.
class DOCMODEL_EXPORT FileValidator
{
public:
    explicit FileValidator(QSharedPointer<ExpressionParser> expressionParser);
    virtual ~FileValidator();

    virtual bool validate(QSharedPointer<File> file) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<File> file, const QString& context) const;

    // Empty, or an expression that evaluates to 0 or 1.
    bool buildCommandHasValidReplaceDefaultFlags(QSharedPointer<BuildCommand> buildCommand) const;

    // The rules that file sets share with files.
    static bool isValidName(const QString& name);
    static bool isValidReplaceDefaultFlags(const QString& replaceDefaultFlags, const ExpressionParser& parser);

private:
    bool hasValidName(const QString& name) const;
    bool hasValidPresence(QSharedPointer<File> file) const;
    bool hasValidDefines(QSharedPointer<File> file) const;
    bool hasValidBuildCommand(QSharedPointer<File> file) const;

    QSharedPointer<ExpressionParser> expressionParser_;
};
