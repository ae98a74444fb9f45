#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ApiFunctionParameter;
class QDomNode;
class QXmlStreamWriter;

// A function of an API definition: return value and parameters.
class DOCMODEL_EXPORT ApiFunction
{
public:
    ApiFunction();
    explicit ApiFunction(const QDomNode& node);
    // Deep: the copy has its own parameters.
    ApiFunction(const ApiFunction& other);
    ApiFunction& operator=(const ApiFunction& other);
    ~ApiFunction();

    const QString& name() const;
    void setName(const QString& name);
    const QString& getDescription() const;
    void setDescription(const QString& description);
    const QString& getReturnValueType() const;
    void setReturnValueType(const QString& type);
    const QString& getReturnValueDescription() const;
    void setReturnValueDescription(const QString& description);

    int getParamCount() const;
    // 0 <= index < getParamCount().
    QSharedPointer<ApiFunctionParameter> getParam(int index);
    QSharedPointer<ApiFunctionParameter const> getParam(int index) const;
    // Appends for a negative index; an index past the end appends too.
    void addParam(QSharedPointer<ApiFunctionParameter> param, int index = -1);
    // An index out of range changes nothing.
    void removeParam(int index);

    void write(QXmlStreamWriter& writer) const;
    bool validate() const;
    void findErrors(QVector<QString>& errors, const QString& context) const;

    // Rich text showing the call with the parameter at paramIndex in bold.
    void generateToolTipText(int paramIndex, QString& text) const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyParams(const ApiFunction& other);

    QString name_;
    QString returnValueType_ = QStringLiteral("void");
    QString returnValueDescription_;
    QString description_;
    QList<QSharedPointer<ApiFunctionParameter>> params_;
    RetainedElements retained_;
};
