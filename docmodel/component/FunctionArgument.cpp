/*
 * Implements an argument as a name-value pair plus an attribute map, which is replaced as a whole
 * and handed out as a copy, so edits to that copy don't reach the argument.
 */
#include <docmodel/component/FunctionArgument.h>

FunctionArgument::FunctionArgument(const QString& name, const QString& value) :
    NameValuePair(name, value)
{
}

FunctionArgument::FunctionArgument(const FunctionArgument& other) = default;

FunctionArgument& FunctionArgument::operator=(const FunctionArgument& other) = default;

FunctionArgument::~FunctionArgument() = default;

QMap<QString, QString> FunctionArgument::getAttributes() const
{
    return attributes_;
}

void FunctionArgument::setAttributes(const QMap<QString, QString>& attributes)
{
    attributes_ = attributes;
}
