#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameValuePair.h>

#include <QMap>
#include <QString>

// An argument of a function. Beside its name and value it keeps the attributes of its element,
// among them the required "dataType".
class DOCMODEL_EXPORT FunctionArgument : public NameValuePair
{
public:
    explicit FunctionArgument(const QString& name = QString(), const QString& value = QString());
    FunctionArgument(const FunctionArgument& other);
    FunctionArgument& operator=(const FunctionArgument& other);
    ~FunctionArgument() override;

    QMap<QString, QString> getAttributes() const;
    void setAttributes(const QMap<QString, QString>& attributes);

private:
    QMap<QString, QString> attributes_;
};
