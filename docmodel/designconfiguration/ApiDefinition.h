#pragma once

#include <docmodel/common/Document.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>

class ApiFunction;

// A programming interface: language, data types, functions and the COM definition whose
// transfer types and properties the function parameters use.
class DOCMODEL_EXPORT ApiDefinition : public Document
{
public:
    using FunctionList = QList<QSharedPointer<ApiFunction>>;

    explicit ApiDefinition(const VLNV& vlnv = VLNV());
    // Deep: the copy shares no list or function with the source.
    ApiDefinition(const ApiDefinition& other);
    // Deep, like the copy.
    ApiDefinition& operator=(const ApiDefinition& other);
    ~ApiDefinition() override;

    QSharedPointer<Document> clone() const override;
    QStringList getDependentFiles() const override;
    // The COM definition reference, when it is valid.
    QList<VLNV> getDependentVLNVs() const override;

    const QString& getLanguage() const;
    void setLanguage(const QString& language);

    const VLNV& getComDefinitionRef() const;
    void setComDefinitionRef(const VLNV& vlnv);

    // The live list itself.
    QSharedPointer<QStringList> getDataTypes() const;
    // A new list; holders of the old one keep it.
    void setDataTypes(const QStringList& types);
    // Only when no equal text is in the list.
    void addDataType(const QString& type);
    // The first equal entry.
    void removeDataType(const QString& type);

    // The live list itself.
    QSharedPointer<FunctionList> getFunctions() const;
    void removeFunctions();

private:
    void copyLists(const ApiDefinition& other);

    QString language_;
    VLNV comDefinitionRef_;
    QSharedPointer<QStringList> dataTypes_;
    QSharedPointer<FunctionList> functions_;
};
