#include "platform/qt/QtPlatform.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QTranslator>

#ifdef ORTAVI_FONTCONFIG
#include <dlfcn.h>

#include <thread>
#endif

namespace {
const QString kComicSans = QStringLiteral("Comic Sans MS");

// The look-alike chosen for each missing family. A font asked for by its stand-in's own name is
// found at once; asked for by the missing name, Qt first has fontconfig sort every font on the
// system for it, once per family and script (about as much work as loading the font itself).
QHash<QString, QString>& StandIns()
{
    static QHash<QString, QString> standIns;
    return standIns;
}
} // namespace

#ifdef ORTAVI_FONTCONFIG
// fontconfig is the library Qt's font database has loaded already; it is found there rather
// than linked again, which would put it ahead of Qt's libraries in every symbol lookup.
struct FontConfigurationWarmUp::Worker {
    std::thread thread{[] {
        if (void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            using Init = int (*)();
            if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
                init();
            dlclose(library);
        }
    }};
};
#else
struct FontConfigurationWarmUp::Worker {};
#endif

FontConfigurationWarmUp::FontConfigurationWarmUp() : worker_(new Worker) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    Wait();
    delete worker_;
}

void FontConfigurationWarmUp::Wait()
{
#ifdef ORTAVI_FONTCONFIG
    if (worker_->thread.joinable())
        worker_->thread.join();
#endif
}

bool InstallQtTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/bundled/qtbase_ru.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool NeedsComicStandIn(const QStringList& systemFamilies)
{
    return !systemFamilies.contains(kComicSans, Qt::CaseInsensitive);
}

void InstallFonts()
{
    const QStringList families = QFontDatabase::families();
    if (NeedsComicStandIn(families)) {
        // One typeface for every letter: the merged files hold the Latin and the Cyrillic
        // letters alike, so no other family is named after it.
        bool registered = false;
        for (const char* file : {":/bundled/ComicRelief-Regular.ttf", ":/bundled/ComicRelief-Bold.ttf"})
            registered = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 || registered;
        if (registered) {
            QFont::insertSubstitutions(kComicSans, QStringList{QString::fromLatin1(kComicStandIn)});
            StandIns().insert(kComicSans, QString::fromLatin1(kComicStandIn));
        }
    }
    auto substitute = [&](const QString& family, const QStringList& lookAlikes) {
        if (families.contains(family, Qt::CaseInsensitive))
            return;
        QFont::insertSubstitutions(family, lookAlikes);
        for (const QString& lookAlike : lookAlikes)
            if (families.contains(lookAlike, Qt::CaseInsensitive)) {
                StandIns().insert(family, lookAlike);
                break;
            }
    };
    substitute(QStringLiteral("MS Sans Serif"), QStringList{"Liberation Sans", "DejaVu Sans"});
    substitute(QStringLiteral("Arial"), QStringList{"Liberation Sans", "DejaVu Sans"});
}

QString DrawingFamily(const QString& family)
{
    return StandIns().value(family, family);
}
