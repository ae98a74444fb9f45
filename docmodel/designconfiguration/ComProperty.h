#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/VendorExtension.h>

#include <QString>
#include <QVector>

class QDomNode;

// A property of a COM definition, also used as a software property of a component.
class DOCMODEL_EXPORT ComProperty : public VendorExtension
{
public:
    ComProperty();
    // Missing attributes give empty texts and a property that is not required.
    explicit ComProperty(const QDomNode& node);
    ComProperty(const ComProperty& other) = default;
    ComProperty& operator=(const ComProperty& other) = default;
    ~ComProperty() override;

    ComProperty* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    QString name() const;
    void setName(const QString& name);
    bool isRequired() const;
    void setRequired(bool required);
    QString getType() const;
    void setType(const QString& type);
    QString getDefaultValue() const;
    void setDefaultValue(const QString& defaultValue);
    QString getDescription() const;
    void setDescription(const QString& description);

    bool validate() const;
    void findErrors(QVector<QString>& errors, const QString& context) const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString name_;
    bool required_ = true;
    QString type_ = QStringLiteral("string");
    QString defaultValue_;
    QString description_;
    RetainedElements retained_;
};
