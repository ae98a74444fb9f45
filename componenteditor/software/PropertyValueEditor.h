/*
 * Declares a group box that loads and returns property values as a map from name to value, with
 * the editing done in a table inside it.
 */
#pragma once

#include <QGroupBox>
#include <QList>
#include <QMap>
#include <QSharedPointer>

class ComProperty;
class EditableTableView;
class PropertyValueDelegate;
class PropertyValueModel;
class QSortFilterProxyModel;

// The values given to the properties of a COM definition.
class PropertyValueEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit PropertyValueEditor(QWidget* parent = nullptr);
    ~PropertyValueEditor() override = default;

    void setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties);
    QMap<QString, QString> getPropertyValues() const;
    void setLocked(bool locked);

public slots:
    void setData(const QMap<QString, QString>& propertyValues);

signals:
    // Raised by edits, added rows and removed rows, but not by setData() or
    // setAllowedProperties().
    void contentChanged();

private:
    EditableTableView* view_;
    PropertyValueDelegate* delegate_;
    QSortFilterProxyModel* proxy_;
    PropertyValueModel* model_;
};
