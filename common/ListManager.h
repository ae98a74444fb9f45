#pragma once

#include <QGroupBox>
#include <QStringList>

class EditableListView;
class ListManagerModel;

// A titled list of texts, edited in place, that builds its model and view anew on each initialize.
class ListManager : public QGroupBox
{
    Q_OBJECT

public:
    explicit ListManager(const QString& title, QWidget* parent = nullptr);

    virtual void initialize(const QStringList& items = QStringList());
    QStringList items() const;

    EditableListView* view() const;
    ListManagerModel* model() const;

signals:
    void contentChanged();

protected:
    // Puts a fresh model and view in place of the old ones.
    void install(ListManagerModel* model);

private:
    ListManagerModel* model_ = nullptr;
    EditableListView* view_ = nullptr;
};
