// Scale texts, paper sizes, placement, page plan, tile marks, title-block
// fields and reading order of the 2D print: computation only.
#include "sl/iki_boyut/yazdir.h"

#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sl::iki_boyut::yazdir {

namespace {

// A whole number in plain decimal, ties to even.
QString tam(double v) {
    char t[400];
    std::snprintf(t, sizeof t, "%.0f", std::nearbyint(v));
    return QString::fromLatin1(t);
}

const QString CARPI = QStringLiteral(" × ");

}  // namespace

const std::vector<QString>& OLCEKLER() {
    static const std::vector<QString> l{"Sığdır", "1:1",   "1:2",    "1:5", "1:10", "1:20", "1:50",
                                        "1:100",  "1:200", "1:500",  "1:1000", "2:1", "5:1", "10:1"};
    return l;
}

const std::vector<double>& KALEMLER() {
    static const std::vector<double> l{0.13, 0.18, 0.25, 0.35, 0.5, 0.7};
    return l;
}

std::optional<double> olcek_coz(const std::optional<QString>& metin) {
    const QString verilen = metin.value_or(QString());
    QString m = verilen.trimmed();
    m.remove(QChar(u' '));
    if (m.isEmpty()) return std::nullopt;
    const QString kucuk = m.toLower();
    if (kucuk == QStringLiteral("sığdır") || kucuk == QStringLiteral("sigdir")) return std::nullopt;
    const YazdirHatasi anlasilamadi(
        (QStringLiteral("Ölçek anlaşılamadı: “") + verilen + QStringLiteral("” (1:50 ya da 2:1 biçiminde)")).toStdString());
    const QStringList parcalar = m.split(u':');
    if (parcalar.size() != 2) throw anlasilamadi;
    static const QRegularExpression sayi_bicimi(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    double d[2];
    for (int i = 0; i < 2; ++i) {
        QString p = parcalar[i];
        p.replace(u',', u'.');
        p = p.trimmed();
        if (!sayi_bicimi.match(p).hasMatch()) throw anlasilamadi;
        d[i] = p.toDouble();
    }
    if (d[1] == 0.0) throw anlasilamadi;
    const double f = d[0] / d[1];
    if (!(std::abs(f) >= 1e-9 && std::abs(f) <= 1e9)) throw anlasilamadi;
    if (f <= 0) throw YazdirHatasi("Ölçek sıfırdan büyük olmalı");
    return f;
}

QString olcek_metni(double f) {
    // Three significant digits; a whole number of four digits or more is
    // written out in full (1:1000, not 1:1e+03).
    auto N = [](double v) {
        char t[64];
        std::snprintf(t, sizeof t, "%.3g", v);
        QString s = QString::fromLatin1(t);
        if (s.contains(u'e')) {
            char u[64];
            std::snprintf(u, sizeof u, "%.2e", v);
            const double yuvarlak = std::strtod(u, nullptr);
            if (yuvarlak >= 1 && yuvarlak < 1e21) s = tam(yuvarlak);
        }
        return s;
    };
    const QString s = f >= 1 ? N(f) + QStringLiteral(":1") : QStringLiteral("1:") + N(1 / f);
    return QString(s).replace(u'.', u',');
}

bool kagit_var(const QString& kagit) {
    for (const auto& k : sl::pafta::KAGITLAR)
        if (kagit == QLatin1String(k.ad)) return true;
    return false;
}

Olcu kagit_boyu(const QString& kagit, bool yatay) {
    for (const auto& k : sl::pafta::KAGITLAR)
        if (kagit == QLatin1String(k.ad)) return yatay ? Olcu{k.uzun, k.kisa} : Olcu{k.kisa, k.uzun};
    throw YazdirHatasi("Bilinmeyen kâğıt: " + kagit.toStdString());
}

Yerlesim yerlesim(const Alan& alan, Olcu kagit_mm, double kenar_mm, std::optional<double> olcek) {
    const auto [x0, y0, x1, y1] = alan;
    const double aw = std::max(x1 - x0, 1e-9), ah = std::max(y1 - y0, 1e-9);
    const double pw = kagit_mm.first - 2 * kenar_mm, ph = kagit_mm.second - 2 * kenar_mm - 5;
    if (pw <= 0 || ph <= 0) throw YazdirHatasi("Kenar boşluğu kâğıttan büyük");
    Yerlesim r;
    if (!olcek) {
        r.f = std::min(pw / aw, ph / ah) * 0.98;
    } else {
        r.f = *olcek;
        if (aw * *olcek > pw + 1e-6 || ah * *olcek > ph + 1e-6)
            r.uyari = QStringLiteral("Çizim bu ölçekte kâğıda sığmıyor (") + tam(aw * *olcek) + CARPI +
                      tam(ah * *olcek) + QStringLiteral(" mm, kâğıtta ") + tam(pw) + CARPI + tam(ph) +
                      QStringLiteral(" mm) — ortası basıldı; büyük kâğıt ya da küçük ölçek seçin");
    }
    r.merkez = {(x0 + x1) / 2, (y0 + y1) / 2};
    return r;
}

AntetliYerlesim antetli_yerlesim(const Alan& alan, Olcu kagit_mm, std::optional<double> olcek, double pay,
                                 const sl::pafta::Pafta* pafta) {
    using namespace sl::pafta;
    const auto [W, H] = kagit_mm;
    const auto [sol, ust, sag, alt] = CERCEVE;
    const double sutun = pafta ? pafta->sutun().boy : ANTET_BOY;
    if (pafta && pafta->buyuk()) pay = std::max(pay, ORTALAMA_ICERI + 2.0);
    const double x_0 = sol + pay, y_0 = ust + pay;
    const Kutu adaylar[2] = {{x_0, y_0, W - sag - pay - x_0, H - alt - sutun - pay - y_0},
                             {x_0, y_0, W - sag - ANTET_EN - pay - x_0, H - alt - pay - y_0}};
    std::vector<Kutu> kalan;
    for (const auto& k : adaylar)
        if (k[2] > 1 && k[3] > 1) kalan.push_back(k);
    if (kalan.empty() || W - sol - sag < ANTET_EN) throw YazdirHatasi("Kâğıt antet için çok küçük");
    const auto [x0, y0, x1, y1] = alan;
    const double aw = std::max(x1 - x0, 1e-9), ah = std::max(y1 - y0, 1e-9);
    AntetliYerlesim r;
    r.merkez = {(x0 + x1) / 2, (y0 + y1) / 2};
    if (!olcek) {
        double en_iyi = -1;
        for (const auto& k : kalan) {
            const double anahtar = std::min(k[2] / aw, k[3] / ah);
            if (anahtar > en_iyi) {
                en_iyi = anahtar;
                r.kutu = k;
            }
        }
        r.f = en_iyi * 0.98;
        return r;
    }
    r.f = *olcek;
    for (const auto& k : kalan)
        if (aw * *olcek <= k[2] + 1e-6 && ah * *olcek <= k[3] + 1e-6) {
            r.kutu = k;
            return r;
        }
    r.kutu = kalan.front();
    r.uyari = QStringLiteral("Çizim bu ölçekte antetli kâğıda sığmıyor (") + tam(aw * *olcek) + CARPI +
              tam(ah * *olcek) + QStringLiteral(" mm, yer ") + tam(r.kutu[2]) + CARPI + tam(r.kutu[3]) +
              QStringLiteral(" mm) — ortası basıldı; büyük kâğıt ya da küçük ölçek seçin");
    return r;
}

std::vector<PlanSayfasi> sayfa_plani(const std::vector<Alan>& alanlar, Olcu kagit_mm, double kenar_mm,
                                     std::optional<double> olcek, bool bol, double bindirme) {
    const double pw = kagit_mm.first - 2 * kenar_mm, ph = kagit_mm.second - 2 * kenar_mm - 5;
    std::vector<PlanSayfasi> plan;
    for (const Alan& a : alanlar) {
        const auto [x0, y0, x1, y1] = a;
        const double aw = olcek ? (x1 - x0) * *olcek : 0.0, ah = olcek ? (y1 - y0) * *olcek : 0.0;
        if (!bol || !olcek || (aw <= pw + 1e-6 && ah <= ph + 1e-6)) {
            plan.push_back({a, std::nullopt});
            continue;
        }
        if (pw <= 2 * bindirme || ph <= 2 * bindirme) throw YazdirHatasi("Kâğıt sayfalara bölmek için çok küçük");
        const double sx = pw - bindirme, sy = ph - bindirme;
        // Counts stay real numbers until they are known to be within the limit.
        const double sut = std::max(1.0, std::ceil((aw - pw) / sx - 1e-9) + 1);
        const double sat = std::max(1.0, std::ceil((ah - ph) / sy - 1e-9) + 1);
        if (!(static_cast<double>(plan.size()) + sut * sat <= SAYFA_SINIRI))
            throw YazdirHatasi(("Çizim bu ölçekte " + tam(sut * sat) + " sayfa tutuyor (en çok " +
                                QString::number(SAYFA_SINIRI) + ") — küçük ölçek ya da büyük kâğıt seçin")
                                   .toStdString());
        const double s = *olcek;
        const double bas_x = x0 - ((sut - 1) * sx + pw - aw) / 2 / s;
        const double ust_y = y1 + ((sat - 1) * sy + ph - ah) / 2 / s;
        const auto nsat = static_cast<int64_t>(sat), nsut = static_cast<int64_t>(sut);
        for (int64_t r = 0; r < nsat; ++r)
            for (int64_t c = 0; c < nsut; ++c) {
                const double tx0 = bas_x + static_cast<double>(c) * sx / s;
                const double ty1 = ust_y - static_cast<double>(r) * sy / s;
                plan.push_back({{tx0, ty1 - ph / s, tx0 + pw / s, ty1}, Bolum{r, c, nsat, nsut}});
            }
    }
    if (plan.size() > static_cast<size_t>(SAYFA_SINIRI))
        throw YazdirHatasi("En çok " + std::to_string(SAYFA_SINIRI) + " sayfa basılır (" +
                           std::to_string(plan.size()) + " sayfa istendi)");
    return plan;
}

void bolum_isaretleri(QPainter& ressam, double px_mm, const Kutu& kutu, const Bolum& bolum, double bindirme) {
    const auto [r, c, sat, sut] = bolum;
    const double x = kutu[0] * px_mm, y = kutu[1] * px_mm, w = kutu[2] * px_mm, h = kutu[3] * px_mm;
    const double b = bindirme * px_mm;
    ressam.save();
    QPen kalem(QColor(0, 0, 0));
    kalem.setWidthF(0.1 * px_mm);
    ressam.setPen(kalem);
    ressam.setBrush(Qt::NoBrush);
    ressam.drawRect(QRectF(x, y, w, h));
    kalem.setStyle(Qt::DashLine);
    ressam.setPen(kalem);
    if (c > 0) ressam.drawLine(QPointF(x + b, y), QPointF(x + b, y + h));
    if (c < sut - 1) ressam.drawLine(QPointF(x + w - b, y), QPointF(x + w - b, y + h));
    if (r > 0) ressam.drawLine(QPointF(x, y + b), QPointF(x + w, y + b));
    if (r < sat - 1) ressam.drawLine(QPointF(x, y + h - b), QPointF(x + w, y + h - b));
    ressam.restore();
}

const std::vector<AntetAlani>& ANTET_ALANLARI() {
    static const std::vector<AntetAlani> l{{"Resim no", "kod"},      {"Malzeme", "malzeme"}, {"Ölçek", "olcek"},
                                           {"Çizen", "cizen"},       {"Tarih", "tarih"},     {"Revizyon", "revizyon"},
                                           {"Genel tolerans", "tolerans"}, {"Firma", "firma"}, {"Kâğıt", "kagit"}};
    return l;
}

std::vector<sl::pafta::Oge> antet_ogeleri(const sl::pafta::Pafta& pafta, const AntetBilgisi& bilgi) {
    AntetBilgisi b = bilgi;
    if (b["revizyon"].isEmpty()) b["revizyon"] = sl::pafta::son_revizyon(pafta.revizyonlar());
    std::vector<sl::pafta::AntetAlani> alanlar;
    for (const auto& a : ANTET_ALANLARI()) {
        const auto it = b.find(a.anahtar);
        alanlar.push_back({QString::fromUtf8(a.etiket), it == b.end() ? QString() : it->second});
    }
    const auto ad = b.find("ad");
    return pafta.ogeler(ad == b.end() ? QString() : ad->second, alanlar);
}

std::vector<Alan> okuma_sirasi(const std::vector<Alan>& kutular) {
    std::vector<Alan> sirali = kutular;
    std::stable_sort(sirali.begin(), sirali.end(), [](const Alan& a, const Alan& b) { return a[3] > b[3]; });
    std::vector<std::vector<Alan>> satirlar;
    for (const Alan& k : sirali) {
        const double orta = (k[1] + k[3]) / 2.0;
        bool kondu = false;
        for (auto& s : satirlar)
            if (s.front()[1] <= orta && orta <= s.front()[3]) {
                s.push_back(k);
                kondu = true;
                break;
            }
        if (!kondu) satirlar.push_back({k});
    }
    std::vector<Alan> r;
    for (auto& s : satirlar) {
        std::stable_sort(s.begin(), s.end(), [](const Alan& a, const Alan& b) { return a[0] < b[0]; });
        r.insert(r.end(), s.begin(), s.end());
    }
    return r;
}

}  // namespace sl::iki_boyut::yazdir
