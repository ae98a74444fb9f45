#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QString>
#include <QStringList>

// One implementation type of a wire or transactional port, for the views it names.
class DOCMODEL_EXPORT WireTypeDef
{
public:
    explicit WireTypeDef(const QString& typeName = QString(), const QString& viewName = QString());
    WireTypeDef(const WireTypeDef& other) = default;
    WireTypeDef& operator=(const WireTypeDef& other) = default;

    QString getTypeName() const;
    void setTypeName(const QString& typeName);

    bool isConstrained() const;
    void setConstrained(bool constrained);

    // True when the file stated the flag as false. Needed because the transactional flag
    // defaults to true: an explicit false must be written back.
    bool isUnconstrainedStated() const;
    void setUnconstrainedStated(bool stated);

    QStringList getTypeDefinitions() const;
    void setTypeDefinitions(const QStringList& typeDefinitions);

    QStringList getViewRefs() const;
    void setViewRefs(const QStringList& viewRefs);

    // True for an empty view name or when the view references hold it exactly.
    bool hasView(const QString& viewName) const;

    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString typeName_;
    bool constrained_ = false;
    QStringList typeDefinitions_;
    QStringList viewRefs_;
    bool unconstrainedStated_ = false;
    RetainedElements retained_;
};
