#pragma once

// The docks of the main window, as bits of a document tab's mask of the docks it uses.
enum DockWindowFlag : unsigned int
{
    OutputWindow = 0x001,
    PreviewWindow = 0x002,
    LibraryWindow = 0x004,
    ConfigurationWindow = 0x008,
    ConnectionWindow = 0x010,
    InterfaceWindow = 0x020,
    InstanceWindow = 0x040,
    AdHocVisibilityWindow = 0x080,
    SystemDetailsWindow = 0x100,
    ContextHelpWindow = 0x200,
    AddressWindow = 0x400,
    AdHocEditorWindow = 0x800
};
