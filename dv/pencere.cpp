// Module-wide tables and free functions of the main window module.
#include "dv/pencere.h"

#include "dv/urun.h"
#include "tesmar_ortak/sayi.h"


#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace dv::pencere {

QPointF sahne(double x, double y) { return QPointF(x, H - y); }

std::pair<double, double> modele(const QPointF& p) { return {p.x(), H - p.y()}; }

QColor TEL_RENGI(QStringView tur) {
    if (tur == u"hortum") return QColor(0, 135, 70);
    return QColor(30, 60, 190);
}

std::pair<QColor, QColor> PANO_RENK(QStringView tur) {
    if (tur == u"ray") return {QColor(205, 205, 212), QColor(105, 105, 115)};
    if (tur == u"kanal") return {QColor(232, 232, 232), QColor(140, 140, 140)};
    return {QColor(255, 255, 255), QColor(25, 25, 25)};
}

QString kip_adi(QStringView anahtar) {
    for (const Kip& k : KIPLER)
        if (k.anahtar == anahtar) return k.ad.toString();
    return anahtar.toString();
}

const SayfaKipleri* sayfa_kipleri(QStringView tur) {
    for (const SayfaKipleri& s : SAYFA_KIPLERI)
        if (s.tur == tur) return &s;
    return nullptr;
}

bool kip_izinli(QStringView kip, QStringView tur) {
    if (kip == u"sec") return true;
    const SayfaKipleri* s = sayfa_kipleri(tur);
    if (!s) return kip == u"yerlestir" || kip == u"tel";
    for (int i = 0; i < s->sayi; ++i)
        if (s->kipler[std::size_t(i)] == kip) return true;
    return false;
}

const QString& DOSYA_SUZGECI() {
    static const QString suzgec = [] {
        QStringList ekler;
        for (std::string_view u : model::ACILAN_UZANTILAR) ekler << u'*' + model::qs(u);
        return QString::fromUtf8(AD) + QStringLiteral(" (") + ekler.join(u' ') + u')';
    }();
    return suzgec;
}

QString _html(const QString& metin) {
    QString s;
    s.reserve(metin.size());
    for (QChar c : metin) {
        switch (c.unicode()) {
        case '&': s += QStringLiteral("&amp;"); break;
        case '<': s += QStringLiteral("&lt;"); break;
        case '>': s += QStringLiteral("&gt;"); break;
        case '"': s += QStringLiteral("&quot;"); break;
        case '\'': s += QStringLiteral("&#x27;"); break;
        case '\n': s += QStringLiteral("<br>"); break;
        default: s += c;
        }
    }
    return s;
}

QString _m_metni(std::optional<double> m) {
    if (!m) return {};
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(*m, 6)));
}

const YaziOlcusu& _olcu(int px) {
    // Only grows; entries keep their address (node-based map).
    static std::unordered_map<int, YaziOlcusu> onbellek;
    auto it = onbellek.find(px);
    if (it == onbellek.end()) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(px);
        it = onbellek.emplace(px, YaziOlcusu{f, QFontMetricsF(f)}).first;
    }
    return it->second;
}

QPen kalem(const QColor& renk, double mm, bool kesik) {
    QPen k(renk, mm);
    k.setCapStyle(Qt::RoundCap);
    if (kesik) k.setDashPattern({6.0, 4.0});
    return k;
}

QString _kucuk(const QString& metin) { return katalog::kucuk(metin); }

QString pencere_basligi(const Proje& proje) {
    QString dosya;
    if (proje.yol && !proje.yol->isEmpty()) {
        dosya = *proje.yol;
        const qsizetype kesme = std::max(dosya.lastIndexOf(u'/'), dosya.lastIndexOf(u'\\'));
        dosya = dosya.mid(kesme + 1);
    } else {
        dosya = QStringLiteral("Adsız");
    }
    QString metin = QString::fromUtf8(AD) + u' ' + QString::fromUtf8(SURUM) + QStringLiteral(" — ") + dosya;
    if (proje.degisti()) metin += QStringLiteral(" *");
    return metin;
}

}  // namespace dv::pencere
