#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ExpressionParser;
class FileBuilder;
class FileSet;
class FileValidator;

// Tells whether a file set and its files are valid and lists what is wrong with them.
class DOCMODEL_EXPORT FileSetValidator
{
public:
    FileSetValidator(QSharedPointer<FileValidator> fileValidator, QSharedPointer<ExpressionParser> expressionParser);
    virtual ~FileSetValidator();

    virtual bool validate(QSharedPointer<FileSet> fileSet) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<FileSet> fileSet,
        const QString& context) const;

    // Empty, or an expression that evaluates to 0 or 1.
    bool fileBuilderHasValidReplaceDefaultFlags(QSharedPointer<FileBuilder> fileBuilder) const;

    bool hasValidName(const QString& name) const;

private:
    QSharedPointer<FileValidator> fileValidator_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
