#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QString>
#include <QVector>

class QDomNode;
class QXmlStreamWriter;

// One parameter of an API function, optionally bound to a COM definition.
class DOCMODEL_EXPORT ApiFunctionParameter
{
public:
    ApiFunctionParameter();
    explicit ApiFunctionParameter(const QDomNode& node);
    ApiFunctionParameter(const ApiFunctionParameter& other) = default;
    ApiFunctionParameter& operator=(const ApiFunctionParameter& other) = default;

    QString name() const;
    void setName(const QString& name);
    QString getType() const;
    void setType(const QString& type);
    QString getComTransferType() const;
    void setComTransferType(const QString& transferType);
    // The invalid direction when the parameter carries none.
    DirectionTypes::Direction getComDirection() const;
    void setComDirection(DirectionTypes::Direction direction);
    QString getContentSource() const;
    void setContentSource(const QString& contentSource);
    // The index of another parameter of the function; -1 for none.
    int getDependentParameterIndex() const;
    void setDependentParameterIndex(int index);
    const QString& getDescription() const;
    void setDescription(const QString& description);

    void write(QXmlStreamWriter& writer) const;
    bool validate() const;
    void findErrors(QVector<QString>& errors, const QString& context) const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString name_;
    QString type_;
    QString comTransferType_;
    DirectionTypes::Direction comDirection_ = DirectionTypes::DIRECTION_INVALID;
    QString contentSource_;
    int dependentParameterIndex_ = -1;
    QString description_;
    RetainedElements retained_;
};
