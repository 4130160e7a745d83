#pragma once

#include <QStringList>

// What the program sets up before its first window, the same in the program, the window tests,
// the gallery and the benchmarks.

// Qt's own Russian translation (carried in the resources): the Yes/No buttons of the question
// boxes and the edit menus of the fields speak Russian. Returns false if it could not be loaded.
bool InstallQtTranslation();

// Has the system's font configuration (fontconfig's rules and font cache, the most of what the
// font database costs at start-up) read on another thread, while the application connects to
// its display; Wait(), or the end of the object, waits for it. Nothing where fonts come from
// elsewhere (Windows).
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void Wait();

private:
    struct Worker;
    Worker* worker_;
};

// The Windows fonts the windows name, mapped to free look-alikes where they are missing: Comic
// Relief (carried in the resources) for «Comic Sans MS», Liberation Sans for «Arial» and «MS Sans
// Serif». Where the system has a font itself, the system's is used.
void InstallFonts();

// The family that draws the named one: the look-alike InstallFonts chose for it, or itself.
QString DrawingFamily(const QString& family);

// The family that draws «Comic Sans MS» where the system lacks it.
inline constexpr const char* kComicStandIn = "Comic Relief";

// Whether a system with these font families needs the stand-in for «Comic Sans MS».
bool NeedsComicStandIn(const QStringList& systemFamilies);
