#pragma once
// The fixed texts and small rules behind the main window's commands.

#include <string>
#include <string_view>
#include <vector>

namespace CommandText {
inline constexpr const char* kExitQuestion = "Вы действительно хотите выйти из этой замечательной программы?";
inline constexpr const char* kTrayTip = "ORTAVI!!!";
// Opened by bare name, from the folder the program was started in.
inline constexpr const char* kHelpFile = "help.chm";
// The same help as HTML pages, for a desktop where no program opens help.chm (most Linux ones).
inline constexpr const char* kHelpPages = "help/index.html";
inline constexpr const char* kLicenceFile = "ReadMe.Txt";
// The help page that tells of the licence, for a desktop with no program for text files.
inline constexpr const char* kLicencePage = "help/about.html";
// The name-meaning program, in the program's folder.
inline constexpr const char* kValderin = "Valderin\\Valderin.exe";
inline constexpr const char* kSettingsFile = "settings.ini";
} // namespace CommandText

// «Справка»: help.chm, maximized; where no program takes it, the HTML pages in the browser.
void OpenHelp();
// «Лицензия»: ReadMe.Txt; where no program takes it, the help page about the licence.
void OpenLicence();

// The words of a text as a command line would split it: runs of blanks and tabs separate,
// and there are no empty words. Quotes and other characters are ordinary letters.
std::vector<std::string> SplitOnBlanks(std::string_view text);
