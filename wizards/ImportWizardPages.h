#pragma once

// The page ids of the import wizard.
namespace ImportWizardPages
{
enum Page
{
    INTRO = 0,
    IMPORT = 1,
    CONCLUSION = 2
};
}
