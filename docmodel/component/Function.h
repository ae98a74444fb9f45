#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class NameValuePair;

// An entry point of a file set, in one of its files, with its arguments and source files.
class DOCMODEL_EXPORT Function
{
public:
    struct SourceFile
    {
        SourceFile(const QString& sourceName = QString(), const QString& fileType = QString());

        QString sourceName;
        // An IP-XACT file type name or a type of the user's own.
        QString fileType;
        RetainedElements retained;
    };

    explicit Function(const QString& fileRef = QString());
    Function(const Function& other);
    Function& operator=(const Function& other);
    ~Function();

    bool getReplicate() const;
    void setReplicate(bool replicate);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isReplicateStated() const;
    void setReplicateStated(bool stated);

    QString getEntryPoint() const;
    void setEntryPoint(const QString& entryPoint);

    QString getFileRef() const;
    void setFileRef(const QString& fileRef);

    QString getReturnType() const;
    // Takes only "", "int" and "void"; any other text leaves the return type as it was.
    void setReturnType(const QString& returnType);

    // The entries may be FunctionArgument objects, which keep the argument's attributes.
    QSharedPointer<QList<QSharedPointer<NameValuePair> > > getArguments() const;
    void setArguments(QSharedPointer<QList<QSharedPointer<NameValuePair> > > arguments);

    QString getDisabled() const;
    void setDisabled(const QString& disabled);

    QMap<QString, QString> getDisabledAttributes() const;
    void setDisabledAttributes(const QMap<QString, QString>& attributes);

    QSharedPointer<QList<QSharedPointer<SourceFile> > > getSourceFiles() const;
    void setSourceFiles(QSharedPointer<QList<QSharedPointer<SourceFile> > > sourceFiles);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyFrom(const Function& other);

    bool replicate_ = false;

    bool replicateStated_ = false;
    QString entryPoint_;
    QString fileRef_;
    QString returnType_;
    QSharedPointer<QList<QSharedPointer<NameValuePair> > > arguments_;
    QString disabled_;
    QMap<QString, QString> disabledAttributes_;
    QSharedPointer<QList<QSharedPointer<SourceFile> > > sourceFiles_;
    RetainedElements retained_;
};
