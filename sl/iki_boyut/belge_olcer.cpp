// Text width with the real metrics of a text style's font, for the dimension
// renderer (which has no Qt of its own).
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "sl/iki_boyut/belge.h"

namespace sl::iki_boyut::belge {

namespace {

// Family of a font file name: "arial.ttf" → "Arial"; Qt substitutes a
// metric-compatible face where the font itself is missing.
QString aile(const std::string& dosya) {
    QString a = QFileInfo(QString::fromStdString(dosya)).completeBaseName();
    if (a.isEmpty()) return QStringLiteral("Arial");
    a[0] = a[0].toUpper();
    return a;
}

}  // namespace

dxf::YaziOlcer Belge::yazi_olcer() const {
    // Font metrics need the GUI application's font database.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return [this](std::string_view metin, const std::string& stil, double yukseklik) {
        std::string dosya = YAZI_TIPI;
        double en_orani = 1.0;
        if (dxf::Varlik* st = doc->yazi_stilleri().bul(stil)) {
            if (st->var_mi("font") && !st->metin("font").empty()) dosya = st->metin("font");
            if (st->var_mi("width") && st->sayi("width") > 0) en_orani = st->sayi("width");
        }
        QFont f(aile(dosya));
        f.setPixelSize(100);
        const QFontMetricsF m(f);
        // DXF text height is the height of the capitals.
        const double buyuk = m.capHeight() > 0 ? m.capHeight() : m.ascent();
        const double en = m.horizontalAdvance(QString::fromUtf8(metin.data(), qsizetype(metin.size())));
        return en / buyuk * yukseklik * en_orani;
    };
}

}  // namespace sl::iki_boyut::belge
