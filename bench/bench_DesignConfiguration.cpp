// Measures checking the view configurations of a large design configuration against its design,
// with the components looked up as private copies and as the library's own documents.

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationValidator.h>

#include "support/FakeLibrary.h"
#include "support/TestExpressionParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
// With 20 components for 2,000 instances, each component is looked up on behalf of 100 instances.
// That repetition is what makes the price of a single lookup show in the result.
const int INSTANCES = 2000;
const int COMPONENTS = 20;
const int VIEWS_PER_COMPONENT = 5;
const int ROUNDS = 5;

// Hands out a copy for every read-only lookup too, as validators asking for a private copy get.
class CopyingLibrary : public FakeLibrary
{
public:
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override { return getModel(vlnv); }
};

VLNV componentVlnv(int index)
{
    return VLNV(VLNV::COMPONENT, "corvena.org", "bench", QStringLiteral("component%1").arg(index), "1.0");
}

// Adds the components and the one design over them to the library. Each component gets view0 to
// view4, the same range that configuration() picks its views from, so every configured view exists
// in its component.
void fill(FakeLibrary& library)
{
    for (int c = 0; c < COMPONENTS; ++c)
    {
        QSharedPointer<Component> component(new Component(componentVlnv(c)));
        for (int v = 0; v < VIEWS_PER_COMPONENT; ++v)
        {
            component->getViews()->append(QSharedPointer<View>(new View(QStringLiteral("view%1").arg(v))));
        }
        library.add(component);
    }

    QSharedPointer<Design> design(new Design(VLNV(VLNV::DESIGN, "corvena.org", "bench", "top", "1.0")));
    for (int i = 0; i < INSTANCES; ++i)
    {
        // Instances take the components in turn: instance27 refers to component7, and
        // configuration() gives it view2, as 27 % 5 is 2.
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>(new ComponentInstance(
            QStringLiteral("instance%1").arg(i),
            QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(componentVlnv(i % COMPONENTS))))));
    }
    library.add(design);
}

QSharedPointer<DesignConfiguration> configuration()
{
    QSharedPointer<DesignConfiguration> result(
        new DesignConfiguration(VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "bench", "top.cfg", "1.0")));
    // The same VLNV as that of the design added in fill(). The two must stay equal, or the
    // configuration refers to a design that the library does not hold.
    result->setDesignRef(VLNV(VLNV::DESIGN, "corvena.org", "bench", "top", "1.0"));
    for (int i = 0; i < INSTANCES; ++i)
    {
        result->addViewConfiguration(QStringLiteral("instance%1").arg(i),
            QStringLiteral("view%1").arg(i % VIEWS_PER_COMPONENT));
    }
    return result;
}

// Fills the given library itself, so it expects a fresh one. Filling, building the configuration
// and creating the validator come before the timer starts, which leaves only the checks in the
// result. The message count is overwritten each round and ends as the last round's.
double msPerDocument(FakeLibrary& library, int* messages)
{
    fill(library);
    const auto document = configuration();
    DesignConfigurationValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()), &library);

    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < ROUNDS; ++round)
    {
        QVector<QString> errors;
        validator.findErrorsIn(errors, document);
        *messages = errors.size();
    }
    // Nanoseconds to milliseconds, then the mean of the rounds: 250,000,000 ns over 5 rounds give
    // 50 ms.
    return double(timer.nsecsElapsed()) / 1e6 / ROUNDS;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    int messages = 0;
    // Both libraries get the same contents and differ only in how they answer read-only lookups,
    // so the difference between the two times is the price of copying. Equal message counts in
    // both lines show that the two runs found equally much.
    CopyingLibrary copying;
    const double copied = msPerDocument(copying, &messages);
    out << QStringLiteral("findErrorsIn, %1 view configurations, %2 instances, a copy per lookup: %3 ms per document (%4 messages)\n")
               .arg(INSTANCES).arg(INSTANCES).arg(copied, 0, 'f', 1).arg(messages);

    FakeLibrary readOnly;
    const double shared = msPerDocument(readOnly, &messages);
    out << QStringLiteral("findErrorsIn, %1 view configurations, %2 instances, read-only lookups: %3 ms per document (%4 messages)\n")
               .arg(INSTANCES).arg(INSTANCES).arg(shared, 0, 'f', 1).arg(messages);
    return 0;
}
