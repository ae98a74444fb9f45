#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class ComponentInstantiation;
class QLabel;

// Shows, read-only, the implementation that a component instantiation names; hidden when there
// is none.
class ComponentInstantiationDisplayer : public QGroupBox
{
    Q_OBJECT

public:
    explicit ComponentInstantiationDisplayer(QWidget* parent = nullptr);
    ~ComponentInstantiationDisplayer() override = default;

    void setInstantiation(QSharedPointer<ComponentInstantiation> instantiation);
    virtual void refresh();

private:
    QSharedPointer<ComponentInstantiation> instantiation_;
    QLabel* language_;
    QLabel* library_;
    QLabel* package_;
    QLabel* module_;
    QLabel* architecture_;
    QLabel* configuration_;
    QLabel* fileSets_;
};
