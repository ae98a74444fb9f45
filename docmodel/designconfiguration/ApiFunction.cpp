/*
 * Reads one function of an API definition from a DOM element, holds it for editing, and writes,
 * checks and displays it. The reading constructor builds an object for each parameter child, and
 * write() has each parameter write itself after the return value. Parameters sit behind shared
 * pointers, so getParam() hands out the live object, while copying a function duplicates them
 * through copyParams(). validate() stops at the first problem, whereas findErrors() puts the same
 * conditions into words, so a rule added to one belongs in the other too.
 */
#include "ApiFunction.h"

#include "ApiFunctionParameter.h"

#include <docmodel/common/RetentionScope.h>

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QSet>
#include <QXmlStreamWriter>

ApiFunction::ApiFunction() = default;

ApiFunction::ApiFunction(const QDomNode& node)
{
    // A named local lives until the constructor returns and so spans the whole reading; an unnamed
    // temporary would be destroyed at once.
    const RetentionScope retention(node.toElement(), retained_);
    const QDomNamedNodeMap attributes = node.attributes();
    name_ = attributes.namedItem(QStringLiteral("name")).nodeValue();
    // Replaces the default of void, with an empty string if the attribute is absent. The value
    // stands only if no corvena:returnValue child follows to overwrite it.
    returnValueType_ = attributes.namedItem(QStringLiteral("returnType")).nodeValue();
    description_ = attributes.namedItem(QStringLiteral("description")).nodeValue();

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:returnValue"))
        {
            const QDomNamedNodeMap returnAttributes = child.attributes();
            // Assigned even when the child has no type attribute, which leaves the type empty and
            // makes validate() fail. Of several such children the last one wins.
            returnValueType_ = returnAttributes.namedItem(QStringLiteral("type")).nodeValue();
            returnValueDescription_ = returnAttributes.namedItem(QStringLiteral("description")).nodeValue();
        }
        else if (child.nodeName() == QLatin1String("corvena:functionParameter"))
        {
            params_.append(QSharedPointer<ApiFunctionParameter>(new ApiFunctionParameter(child)));
        }
    }
}

ApiFunction::ApiFunction(const ApiFunction& other) :
    name_(other.name_),
    returnValueType_(other.returnValueType_),
    returnValueDescription_(other.returnValueDescription_),
    description_(other.description_),
    retained_(other.retained_)
{
    // Copying the list itself would copy only the pointers, and both functions would then edit the
    // same parameters.
    copyParams(other);
}

ApiFunction& ApiFunction::operator=(const ApiFunction& other)
{
    // Without this test a self-assignment would lose the parameters, because clearing params_
    // would empty the very list that copyParams() reads.
    if (this != &other)
    {
        name_ = other.name_;
        returnValueType_ = other.returnValueType_;
        returnValueDescription_ = other.returnValueDescription_;
        description_ = other.description_;
        retained_ = other.retained_;
        params_.clear();
        copyParams(other);
    }
    return *this;
}

ApiFunction::~ApiFunction() = default;

// Appends without clearing, so the target list has to be empty beforehand. Each source pointer is
// dereferenced and must not be null.
void ApiFunction::copyParams(const ApiFunction& other)
{
    for (const QSharedPointer<ApiFunctionParameter>& param : other.params_)
    {
        params_.append(QSharedPointer<ApiFunctionParameter>(new ApiFunctionParameter(*param)));
    }
}

const QString& ApiFunction::name() const { return name_; }
void ApiFunction::setName(const QString& name) { name_ = name; }
const QString& ApiFunction::getDescription() const { return description_; }
void ApiFunction::setDescription(const QString& description) { description_ = description; }
const QString& ApiFunction::getReturnValueType() const { return returnValueType_; }
void ApiFunction::setReturnValueType(const QString& type) { returnValueType_ = type; }
const QString& ApiFunction::getReturnValueDescription() const { return returnValueDescription_; }
void ApiFunction::setReturnValueDescription(const QString& description) { returnValueDescription_ = description; }

int ApiFunction::getParamCount() const { return params_.size(); }

// value() gives a null pointer for an index outside the list.
QSharedPointer<ApiFunctionParameter> ApiFunction::getParam(int index) { return params_.value(index); }

QSharedPointer<ApiFunctionParameter const> ApiFunction::getParam(int index) const { return params_.value(index); }

void ApiFunction::addParam(QSharedPointer<ApiFunctionParameter> param, int index)
{
    // With three parameters, index 1 inserts before the second one, while 3 and -1 both append.
    if (index < 0 || index >= params_.size())
    {
        params_.append(param);
    }
    else
    {
        params_.insert(index, param);
    }
}

void ApiFunction::removeParam(int index)
{
    if (index >= 0 && index < params_.size())
    {
        params_.removeAt(index);
    }
}

void ApiFunction::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("corvena:function"));
    writer.writeAttribute(QStringLiteral("name"), name_);
    writer.writeAttribute(QStringLiteral("description"), description_);
    // Placed after the function's own attributes and before the first child element, while the
    // start tag is still open.
    retained_.attachTo(writer);

    // Carries the type that the constructor reads back; no returnType attribute is written.
    writer.writeEmptyElement(QStringLiteral("corvena:returnValue"));
    writer.writeAttribute(QStringLiteral("type"), returnValueType_);
    writer.writeAttribute(QStringLiteral("description"), returnValueDescription_);

    for (const QSharedPointer<ApiFunctionParameter>& param : params_)
    {
        param->write(writer);
    }
    writer.writeEndElement();
}

bool ApiFunction::validate() const
{
    if (name_.isEmpty() || returnValueType_.isEmpty())
    {
        return false;
    }
    QSet<QString> names;
    for (const QSharedPointer<ApiFunctionParameter>& param : params_)
    {
        // The set holds the names of the earlier parameters, so of two called 'size' the second
        // one fails.
        if (names.contains(param->name()) || !param->validate())
        {
            return false;
        }
        names.insert(param->name());
    }
    return true;
}

void ApiFunction::findErrors(QVector<QString>& errors, const QString& context) const
{
    // Handed to the parameters as their context, so that their messages can name this function.
    const QString ownContext = QCoreApplication::translate("ApiFunction", "API function '%1'").arg(name_);
    if (name_.isEmpty())
    {
        errors.append(QCoreApplication::translate("ApiFunction", "No name specified for an API function in %1")
                          .arg(context));
    }
    if (returnValueType_.isEmpty())
    {
        errors.append(QCoreApplication::translate("ApiFunction", "No return value type specified for %1")
                          .arg(ownContext));
    }

    QSet<QString> names;
    for (const QSharedPointer<ApiFunctionParameter>& param : params_)
    {
        // The loop goes on after a hit, so a name used three times is reported twice.
        if (names.contains(param->name()))
        {
            // A single arg() call fills both places in one pass; with chained calls, a parameter
            // name containing %2 would itself be taken for a place marker.
            errors.append(QCoreApplication::translate("ApiFunction",
                "Multiple definitions of function parameter '%1' in %2").arg(param->name(), ownContext));
        }
        names.insert(param->name());
        param->findErrors(errors, ownContext);
    }
}

void ApiFunction::generateToolTipText(int paramIndex, QString& text) const
{
    // Discards what text held before. Names, types and descriptions are escaped, since an angle
    // bracket in a type would otherwise be read as markup.
    text = QStringLiteral("<p style='white-space:pre'>") + returnValueType_.toHtmlEscaped() + QLatin1Char(' ')
        + name_.toHtmlEscaped() + QLatin1Char('(');

    for (int i = 0; i < params_.size(); ++i)
    {
        const QString param = params_.at(i)->getType().toHtmlEscaped() + QLatin1Char(' ')
            + params_.at(i)->name().toHtmlEscaped();
        // For parameters 'int a' and 'char b', a paramIndex of 1 sets 'char b' in bold. An index
        // of -1 matches none and also leaves out the parameter description at the end.
        text += i == paramIndex ? QStringLiteral("<b>") + param + QStringLiteral("</b>") : param;
        if (i < params_.size() - 1)
        {
            text += QStringLiteral(", ");
        }
    }

    text += QStringLiteral(")<br>") + description_.toHtmlEscaped();
    if (paramIndex >= 0 && paramIndex < params_.size())
    {
        text += QStringLiteral("<br><b>Parameter:</b> ") + params_.at(paramIndex)->getDescription().toHtmlEscaped();
    }
}

RetainedElements& ApiFunction::getRetainedElements() { return retained_; }

const RetainedElements& ApiFunction::getRetainedElements() const { return retained_; }
