#include "ui/look/Fonts.h"

#include "ui/platform/Pixels.h"

#include <QCache>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace ui {

namespace {

struct Substitution {
    const char *face;
    QStringList substitutes;
};

// Each face the programs ask for by name and its substitutes, best first (ui/look/faces.txt).
const Substitution table[] = {
#include "ui/FaceTable.inc"
};

// A face name beginning with "@" asks for vertical CJK layout; for Russian text it is the face itself.
QString plainFace(const QString &face) {
    return face.startsWith(u'@') ? face.mid(1) : face;
}

// Whether a family is installed, from the font database's list of families read once. Asking the
// database family by family (QFontDatabase::hasFamily) would run fontconfig's whole substitution
// for every name: a large part of a program's start-up.
QSet<QString> &installedFamilies() {
    static QSet<QString> families = [] {
        QSet<QString> names;
        // A family that several foundries make is listed once for each, as "URW Gothic [urw]".
        for (const QString &name : QFontDatabase::families())
            names.insert(name.section(QLatin1String(" ["), 0, 0).toCaseFolded());
        return names;
    }();
    return families;
}

bool installed(const QString &family) {
    return installedFamilies().contains(family.toCaseFolded());
}

// The family that draws a face none of whose substitutes is installed: the first installed last
// resort of ui/look/faces.txt (DejaVu Sans, which every desktop has and the package requires, or else
// Liberation Sans); none where none is there.
const QString &lastResort() {
    static const QString family = [] {
        for (const char *name : {
#include "ui/LastResort.inc"
             })
            if (installed(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        return QString();
    }();
    return family;
}

// The installed family that will draw a face: the face itself, its first installed substitute, or
// the last resort. Looked up once per face, in the table above and the list of installed families
// alone, without loading any font; the font is then asked for by that family, so that neither Qt's
// substitution nor fontconfig's fall-backs of a missing name come into it.
QString resolvedFamily(const QString &face) {
    static QHash<QString, QString> cache;
    auto it = cache.find(face);
    if (it == cache.end()) {
        QString family = face;
        if (!installed(face)) {
            const QStringList &substitutes = substitutesOf(face);
            const auto found = std::find_if(substitutes.begin(), substitutes.end(), installed);
            family = found != substitutes.end() ? *found : lastResort().isEmpty() ? face : lastResort();
        }
        it = cache.insert(face, family);
    }
    return *it;
}

} // namespace

QStringList substitutedFaces() {
    QStringList faces;
    for (const Substitution &s : table)
        faces << QString::fromLatin1(s.face);
    return faces;
}

const QStringList &substitutesOf(const QString &face) {
    static const QStringList none;
    for (const Substitution &s : table)
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return s.substitutes;
    return none;
}

QFont toQFont(const Font &font) {
    const QString face = plainFace(font.face);
    // Asked for by the installed family itself: a face that is not installed would first be looked
    // for among fontconfig's fall-backs of its name, at some millions of instructions a face.
    const QString family = resolvedFamily(face);
    QFont f(family);
    int height = font.height;
    // eurofurence draws small on its body; a pixel more looks like the face it stands for.
    if (family.compare(QLatin1String("eurofurence"), Qt::CaseInsensitive) == 0)
        height += 1;
    f.setPixelSize(std::max(toWindow(height), 1));
    if (font.bold) {
        // URW Gothic has Book and Demi only: asking for Bold would embold Demi artificially.
        const bool demiOnly = family.startsWith(QLatin1String("URW Gothic"), Qt::CaseInsensitive);
        f.setWeight(demiOnly ? QFont::DemiBold : QFont::Bold);
    }
    f.setItalic(font.italic);
    // Every text of the programs is Russian, which every substitute face draws whole: no fall-back
    // faces are looked for (fontconfig sorts all installed fonts for each family that may need them).
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return f;
}

int fittingPixelSize(const QFont &font, qreal room, int smallest,
                     const std::function<qreal(const QFont &)> &width) {
    QFont f = font;
    const int own = f.pixelSize();
    const qreal wide = width(f);
    if (wide <= room)
        return own;
    // A text's width grows about in proportion to the pixel height: the heights are tried from the
    // largest down, and a height at which the proportion puts the text more than two pixels (more
    // than hinting moves it) past the room is not measured, so that few sizes are loaded.
    for (int height = own - 1; height >= smallest; --height) {
        if (wide * height > (room + 2) * own)
            continue;
        f.setPixelSize(height);
        if (width(f) <= room)
            return height;
    }
    return 0;
}

QFont fittedFont(const QFont &font, const QString &caption, int room) {
    if (caption.isEmpty() || font.pixelSize() <= 0)
        return font;
    // Found once for a face, size, caption and room: the same caption recurs on many controls (a
    // "next" button on every screen) and each size measured is a font loaded.
    static QCache<QString, int> found(1024); // the fitted pixel heights of the last thousand or so
    const QString key = font.key() + u'|' + QString::number(room) + u'|' + caption;
    int *height = found.object(key);
    if (!height) {
        const auto advance = [&caption](const QFont &f) {
            return qreal(QFontMetrics(f).horizontalAdvance(caption));
        };
        height = new int(std::max(fittingPixelSize(font, room, 1, advance), 1));
        found.insert(key, height);
    }
    QFont f = font;
    f.setPixelSize(*height);
    return f;
}

const QFont &CaptionFit::font(const QFont &font, const QString &caption, int room) const {
    if (room != room_ || caption != caption_ || font != font_) {
        font_ = font;
        caption_ = caption;
        room_ = room;
        fitted_ = fittedFont(font, caption, room);
    }
    return fitted_;
}

} // namespace ui
