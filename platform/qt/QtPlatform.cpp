#include "platform/qt/QtPlatform.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QTranslator>

namespace {
const QString kComicSans = QStringLiteral("Comic Sans MS");
} // namespace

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
        if (registered)
            QFont::insertSubstitutions(kComicSans, QStringList{QString::fromLatin1(kComicStandIn)});
    }
    auto substitute = [&](const QString& family, const QStringList& lookAlikes) {
        if (!families.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(family, lookAlikes);
    };
    substitute(QStringLiteral("MS Sans Serif"), QStringList{"Liberation Sans", "DejaVu Sans"});
    substitute(QStringLiteral("Arial"), QStringList{"Liberation Sans", "DejaVu Sans"});
}
