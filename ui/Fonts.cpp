#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace ui {

namespace {

struct Substitution {
    const char *face;
    QStringList substitutes;
};

const Substitution table[] = {
    {"Comic Sans MS", {"Andika", "eurofurence", "Comfortaa"}},
    {"Century Gothic", {"URW Gothic"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Serif", {"Liberation Serif", "DejaVu Serif"}},
    {"Tahoma", {"DejaVu Sans Condensed", "PT Sans"}},
    {"Arial Unicode MS", {"Liberation Sans", "DejaVu Sans"}},
    {"a_Campus", {"Roboto Slab", "DejaVu Serif Condensed"}},
    {"a_RewinderMedium", {"Play", "Jura"}},
    {"a_MonumentoTitul", {"Bebas Neue", "Yanone Kaffeesatz"}},
    {"a_FuturaRoundDemi", {"Comfortaa", "eurofurence"}},
    {"A La Russ", {"TriodPostnaja", "Old Standard TT"}},
};

// A face name beginning with "@" asks for vertical CJK layout; for Russian text it is the face itself.
QString plainFace(const QString &face) {
    return face.startsWith(u'@') ? face.mid(1) : face;
}

// The installed family that will draw a face: the face itself, or its first installed substitute.
// Asked of the font database's list of families, once per face, without loading any font.
QString resolvedFamily(const QString &face) {
    static QHash<QString, QString> cache;
    auto it = cache.find(face);
    if (it == cache.end()) {
        QString family = face;
        if (!QFontDatabase::hasFamily(face)) {
            for (const QString &substitute : QFont::substitutes(face)) {
                if (QFontDatabase::hasFamily(substitute)) {
                    family = substitute;
                    break;
                }
            }
        }
        it = cache.insert(face, family);
    }
    return *it;
}

} // namespace

void installSubstitutions() {
    for (const Substitution &s : table)
        QFont::insertSubstitutions(QString::fromLatin1(s.face), s.substitutes);

    // A desktop with none of the substitutes (not even DejaVu) would draw every letter as an empty
    // box: then the compiled-in DejaVu Sans stands in for every face.
    for (const char *installed : {"DejaVu Sans", "Liberation Sans"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(installed)))
            return;
    int loaded = -1;
    for (const char *file : {":/ui/fonts/DejaVuSans.ttf", ":/ui/fonts/DejaVuSans-Bold.ttf"})
        loaded = std::max(loaded, QFontDatabase::addApplicationFont(QString::fromLatin1(file)));
    if (loaded < 0)
        return;
    const QString fallback = QFontDatabase::applicationFontFamilies(loaded).value(0);
    for (const Substitution &s : table)
        QFont::insertSubstitution(QString::fromLatin1(s.face), fallback);
}

QFont toQFont(const Font &font) {
    const QString face = plainFace(font.face);
    QFont f(face);
    const QString family = resolvedFamily(face);
    int height = font.height;
    // eurofurence draws small on its body; a pixel more looks like the face it stands for.
    if (family.compare(QLatin1String("eurofurence"), Qt::CaseInsensitive) == 0)
        height += 1;
    f.setPixelSize(height);
    if (font.bold) {
        // URW Gothic has Book and Demi only: asking for Bold would embold Demi artificially.
        const bool demiOnly = family.startsWith(QLatin1String("URW Gothic"), Qt::CaseInsensitive);
        f.setWeight(demiOnly ? QFont::DemiBold : QFont::Bold);
    }
    f.setItalic(font.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace ui
