#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// What a generator or importer needs to instantiate the component in a hardware language.
class DOCMODEL_EXPORT ComponentInstantiation : public NameGroup, public Extendable
{
public:
    explicit ComponentInstantiation(const QString& name = QString(),
                                    const QString& displayName = QString(),
                                    const QString& description = QString());
    ComponentInstantiation(const ComponentInstantiation& other);
    ComponentInstantiation& operator=(const ComponentInstantiation& other);
    ~ComponentInstantiation() override = default;

    bool isVirtual() const;
    void setVirtual(bool isVirtual);
    // Whether the file gave the flag: a stated false is written back as stated.
    bool isVirtualStated() const;
    void setVirtualStated(bool stated);

    QString getLanguage() const;
    void setLanguage(const QString& language);
    bool isLanguageStrict() const;
    void setLanguageStrictness(bool strict);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isLanguageStrictnessStated() const;
    void setLanguageStrictnessStated(bool stated);

    QString getLibraryName() const;
    void setLibraryName(const QString& name);
    QString getPackageName() const;
    void setPackageName(const QString& name);
    QString getModuleName() const;
    void setModuleName(const QString& name);
    QString getArchitectureName() const;
    void setArchitectureName(const QString& name);
    QString getConfigurationName() const;
    void setConfigurationName(const QString& name);

    // The three list setters empty the list held so far, so its other holders see it empty.
    QSharedPointer<QList<QSharedPointer<ModuleParameter>>> getModuleParameters() const;
    void setModuleParameters(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> parameters);

    QSharedPointer<QList<QSharedPointer<FileBuilder>>> getDefaultFileBuilders() const;
    void setDefaultFileBuilders(QSharedPointer<QList<QSharedPointer<FileBuilder>>> builders);

    QSharedPointer<QStringList> getFileSetReferences() const;
    void setFileSetReferences(QSharedPointer<QStringList> references);

    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters);


    // Content kept inside one file set reference (its presence), found again by the reference
    // text and by how many references of that text come before it.
    void retainFileSetRefContent(const QString& reference, const RetainedElements& content);
    RetainedElements getFileSetRefContent(const QString& reference, int occurrence) const;

private:
    void copyLists(const ComponentInstantiation& other);

    bool isVirtual_ = false;

    bool isVirtualStated_ = false;
    QString language_;
    bool languageStrict_ = false;
    bool languageStrictStated_ = false;
    QString libraryName_;
    QString packageName_;
    QString moduleName_;
    QString architectureName_;
    QString configurationName_;
    QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters_ =
        QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    QSharedPointer<QList<QSharedPointer<FileBuilder>>> defaultFileBuilders_ =
        QSharedPointer<QList<QSharedPointer<FileBuilder>>>::create();
    QSharedPointer<QStringList> fileSetReferences_ = QSharedPointer<QStringList>::create();
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_ =
        QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
    QList<QPair<QString, RetainedElements>> fileSetRefContent_;
};
