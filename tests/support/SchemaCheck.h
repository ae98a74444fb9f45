#pragma once

#include <QByteArray>
#include <QString>

// Checks written documents against the IP-XACT schema with xmllint. The schema and the
// standard's sample documents are found through the environment:
//   CORVENA_IPXACT_SCHEMA   path of the schema's index.xsd
//   CORVENA_IPXACT_SAMPLES  folder holding the standard's sample documents
// Tests skip these checks when either is missing.
class SchemaCheck
{
public:
    // True when xmllint and the schema are both present.
    static bool isAvailable();

    static QString schemaPath();

    // The samples folder, empty when not configured or missing.
    static QString samplesFolder();

    // The path of the first sample file with this name below the samples folder, empty if none.
    static QString findSample(const QString& fileName);

    // Validates the text against the schema; on failure the xmllint output goes to report.
    static bool validate(const QByteArray& xml, QString* report = nullptr);
};

// Skips the rest of a test function when the schema check cannot run here.
#define SKIP_WITHOUT_SCHEMA() \
    do { if (!SchemaCheck::isAvailable()) QSKIP("IP-XACT schema or xmllint not available"); } while (0)
