#pragma once

#include <string>

// Opens a document or an address with whatever the desktop associates with it.
class Shell {
public:
    enum class Show { Normal, Maximized };
    virtual ~Shell() = default;
    // target: a file name (relative names are taken from the current folder) or an address
    // such as "mailto:..." or "http://...". Returns false when no program takes it (a file
    // type the desktop knows no program for, no desktop at all); what the program then does
    // with the document (a missing file, say) is its own business.
    virtual bool Open(const std::string& target, Show show = Show::Normal) = 0;
};

// The Shell in force. Raises std::logic_error when none has been installed.
Shell& CurrentShell();
// Installs a shell (not owned); nullptr removes it. Returns the one replaced.
Shell* SetShell(Shell* shell);
