/*
 * Opens the help and the licence through the shell, each falling back to an HTML page when the
 * first open fails, and splits a text into words on blanks and tabs.
 */
#include "app/CommandRules.h"

#include "platform/services/Shell.h"

void OpenHelp()
{
    Shell& shell = CurrentShell();
    if (!shell.Open(CommandText::kHelpFile, Shell::Show::Maximized))
        shell.Open(CommandText::kHelpPages);
}

void OpenLicence()
{
    Shell& shell = CurrentShell();
    if (!shell.Open(CommandText::kLicenceFile))
        shell.Open(CommandText::kLicencePage);
}

std::vector<std::string> SplitOnBlanks(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (true) {
        const std::size_t start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = text.find_first_of(" \t", start);
        // Example: "  Ann  Lee" gives start 2, end 5, word "Ann"; then start 7, end npos, so the
        // last word "Lee" runs to the text's end.
        words.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        pos = end;
    }
    return words;
}
