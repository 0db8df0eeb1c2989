// Painting of the output pages: the sheet of pages that are no project sheet,
// the cover, table rows and column layout, table pages, one plan item and its
// preview image. All in sheet millimetres, origin top-left, y down.
#include "dv/yazdir.h"

#include "dv/dxf.h"
#include "dv/urun.h"

#include <QDate>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dv::yazdir {

using pencere::GRI;
using pencere::KIRMIZI;
using pencere::SIYAH;
using pencere::TURUNCU;
using pencere::yazi_hizali;

// ---- Sheet of cover, contents and list pages ------------------------------------------

std::vector<sl::pafta::AntetAlani> _antet(const Proje& proje, const PlanOgesi& p) {
    QString sayfa_, tur;
    if (p.tur == u"kapak") {
        tur = QStringLiteral("Kapak");
    } else {
        sayfa_ = QStringLiteral("%1 / %2").arg(p.parca.first).arg(p.parca.second);
        tur = p.tur == u"icindekiler" ? QStringLiteral("İçindekiler") : QStringLiteral("Liste");
    }
    // A page record made only for this call; its page and kind are overwritten.
    static const Deger gecici{{"no", 0}, {"tur", "elektrik"}};
    auto alanlar = dxf::antet_alanlari(proje, gecici);
    for (auto& a : alanlar) {
        if (a.baslik == u"Sayfa") a.deger = sayfa_;
        else if (a.baslik == u"Tür") a.deger = tur;
    }
    return alanlar;
}

void _pafta(QPainter& r, const Proje& proje, const PlanOgesi& p) {
    // Column numbers along the frame belong to project sheets only.
    pencere::PaftaOgesi oge(dxf::a3_pafta().ogeler(p.baslik, _antet(proje, p)), false);
    oge.paint(&r);
}

// ---- Cover --------------------------------------------------------------------------------

void _kapak(QPainter& r, const Proje& proje, const std::vector<PlanOgesi>& plan_) {
    const double orta = (model::CERCEVE[0] + model::CERCEVE[2]) / 2;
    const auto alan = [&](const char* ad) {
        const auto it = proje.antet.find(ad);
        return (it != proje.antet.end() && it->is_string()) ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    const QString ad = proje.ad.isEmpty() ? QStringLiteral("Adsız proje") : proje.ad;
    yazi_hizali(r, orta, 72, ad, sigan_boy(ad, 10.0, 360), u"orta");
    const QString makine = alan("Makine");
    if (!makine.isEmpty()) yazi_hizali(r, orta, 90, makine, sigan_boy(makine, 6.0, 360), u"orta");
    _cizgi(r, TURUNCU, 0.6);
    r.drawLine(QPointF(orta - 110, 102), QPointF(orta + 110, 102));

    int sema = 0;
    QStringList basliklar;
    for (const PlanOgesi& p : plan_) {
        if (p.tur == u"sayfa") ++sema;
        else if (p.tur == u"liste" && !basliklar.contains(p.baslik)) basliklar << p.baslik;
    }
    const std::pair<QString, QString> satirlar[] = {
        {QStringLiteral("Proje"), proje.ad},
        {QStringLiteral("Makine"), makine},
        {QStringLiteral("Firma"), alan("Firma")},
        {QStringLiteral("Çizen"), alan("Çizen")},
        {QStringLiteral("Kontrol"), alan("Kontrol")},
        {QStringLiteral("Tarih"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("Şema sayfası"), QString::number(sema)},
        {QStringLiteral("Listeler"), basliklar.join(QStringLiteral(", "))},
        {QStringLiteral("PDF sayfası"), QString::number(plan_.size())},
        {QStringLiteral("Program"), QString::fromUtf8(AD) + u' ' + QString::fromUtf8(SURUM)},
    };
    double y = 122;
    for (const auto& [etiket, deger] : satirlar) {
        yazi_hizali(r, orta - 5, y, etiket, 3.5, u"sag", GRI);
        const QString metin = deger.isEmpty() ? QStringLiteral("\u2014") : deger;
        yazi_hizali(r, orta + 3, y, kisalt(metin, 185, 3.5), 3.5, u"sol", SIYAH);
        y += 9;
    }
}

// ---- Table rows and column layout --------------------------------------------------------

void satir_yaz(QPainter& r, const Duzen& duzen, double y, const QStringList& hucreler, const QColor& renk) {
    double x = TABLO_X0;
    for (std::size_t j = 0; j < duzen.w.size(); ++j) {
        const double en = duzen.w[j];
        const QString metin =
            kisalt(qsizetype(j) < hucreler.size() ? hucreler[qsizetype(j)] : QString(), en - 2 * PAY, YAZI);
        if (duzen.sayisal[j]) yazi_hizali(r, x + en - PAY, y, metin, YAZI, u"sag", renk);
        else yazi_hizali(r, x + PAY, y, metin, YAZI, u"sol", renk);
        x += en;
    }
}

bool _sayisal_mi(const QStringList& dolu) {
    if (dolu.isEmpty()) return false;
    return std::all_of(dolu.begin(), dolu.end(), [](const QString& m) { return sayi_mi(m); });
}

double _kesik_toplam(const std::vector<double>& w, double orta) {
    double t = 0;
    for (const double x : w) t += std::min(x, orta);
    return t;
}

double _esnek_toplam(const std::vector<double>& w, const std::vector<std::size_t>& esnek) {
    double t = 0;
    for (const std::size_t j : esnek) t += w[j];
    return t;
}

Duzen sutun_duzeni(const QStringList& sutunlar, std::span<const Satir> satirlar, double en, double boy) {
    const std::size_t n = std::size_t(sutunlar.size());
    Duzen d;
    d.w.assign(n, 0.0);
    d.sayisal.assign(n, false);
    std::vector<QStringList> dolu(n);
    for (std::size_t j = 0; j < n; ++j) d.w[j] = yazi_eni(sutunlar[qsizetype(j)], boy);
    for (const Satir& s : satirlar) {
        const std::size_t m = std::min(n, s.size());
        for (std::size_t j = 0; j < m; ++j) {
            const QString metin = listeler::hucre_metni(s[j]);
            d.w[j] = std::max(d.w[j], yazi_eni(metin, boy));
            const QString kirpik = metin.trimmed();
            if (!kirpik.isEmpty() && kirpik != u"\u2014") dolu[j] << kirpik;
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        d.sayisal[j] = _sayisal_mi(dolu[j]);
        d.w[j] = std::max(d.w[j] + 2 * PAY, EN_AZ);
    }
    double toplam = 0;
    for (const double x : d.w) toplam += x;
    if (toplam > en) {
        double alt = EN_AZ, ust = *std::max_element(d.w.begin(), d.w.end());
        for (int i = 0; i < 40; ++i) {
            const double orta = (alt + ust) / 2;
            if (_kesik_toplam(d.w, orta) > en) ust = orta;
            else alt = orta;
        }
        for (double& x : d.w) x = std::min(x, alt);
    }
    std::vector<std::size_t> esnek;
    for (std::size_t j = 0; j < n; ++j)
        if (!d.sayisal[j]) esnek.push_back(j);
    if (esnek.empty())
        for (std::size_t j = 0; j < n; ++j) esnek.push_back(j);
    double kalan = en;
    for (const double x : d.w) kalan -= x;
    const double taban = _esnek_toplam(d.w, esnek);
    if (taban > 0)
        for (const std::size_t j : esnek) d.w[j] += kalan * d.w[j] / taban;
    return d;
}

// ---- Table page ---------------------------------------------------------------------------

namespace {

QStringList metinler(const Satir& s) {
    QStringList l;
    l.reserve(qsizetype(s.size()));
    for (const Hucre& h : s) l << listeler::hucre_metni(h);
    return l;
}

}  // namespace

void _tablo(QPainter& r, const PlanOgesi& p, const Duzen& duzen, bool tek_renk) {
    yazi_hizali(r, TABLO_X0, BASLIK_Y, p.baslik, 5.0, u"sol", SIYAH);
    QString sayac = QString::number(p.toplam) + QStringLiteral(" satır");
    if (p.parca.second > 1) sayac += QStringLiteral(" · %1 / %2").arg(p.parca.first).arg(p.parca.second);
    yazi_hizali(r, TABLO_X1, BASLIK_Y, sayac, YAZI, u"sag", GRI);

    const double y_alt = TABLO_UST + SATIR * double(p.satirlar.size() + 1);
    r.fillRect(QRectF(TABLO_X0, TABLO_UST, TABLO_EN, SATIR), BASLIK_DOLGU);
    for (std::size_t n = 1; n < p.satirlar.size(); n += 2)
        r.fillRect(QRectF(TABLO_X0, TABLO_UST + SATIR * double(n + 1), TABLO_EN, SATIR), ZEBRA);

    satir_yaz(r, duzen, TABLO_UST + SATIR / 2, p.sutunlar);
    const bool denetim = p.ad == u"Denetim";
    for (std::size_t n = 0; n < p.satirlar.size(); ++n) {
        const Satir& s = p.satirlar[n];
        const bool kirmizi = denetim && !s.empty() && !tek_renk && listeler::hucre_metni(s.front()) == u"hata";
        satir_yaz(r, duzen, TABLO_UST + SATIR * (double(n) + 1.5), metinler(s), kirmizi ? KIRMIZI : SIYAH);
    }

    _cizgi(r, GRI, 0.13);
    double x = TABLO_X0;
    for (std::size_t j = 0; j + 1 < duzen.w.size(); ++j) {
        x += duzen.w[j];
        r.drawLine(QPointF(x, TABLO_UST), QPointF(x, y_alt));
    }
    _cizgi(r, SIYAH, 0.25);
    r.setBrush(Qt::NoBrush);
    r.drawRect(QRectF(TABLO_X0, TABLO_UST, TABLO_EN, y_alt - TABLO_UST));
    r.drawLine(QPointF(TABLO_X0, TABLO_UST + SATIR), QPointF(TABLO_X1, TABLO_UST + SATIR));
}

// ---- One plan item ------------------------------------------------------------------------

void ciz(QPainter& r, Baski& baski, const PlanOgesi& p, const std::vector<PlanOgesi>& plan_, Duzenler& duzenler) {
    if (p.tur == u"sayfa") {
        if (!p.sayfa) throw std::invalid_argument("Plan öğesinde sayfa kaydı yok");
        QGraphicsScene sahne;
        const QRectF alan(0, 0, model::SAYFA_EN, model::SAYFA_BOY);
        sahne.setSceneRect(alan);
        for (QGraphicsItem* o : pencere::sahne_ogeleri(&baski, *p.sayfa, false).ogeler) sahne.addItem(o);
        sahne.render(&r, alan, alan);
        sahne.clear();
        return;
    }
    _pafta(r, baski.proje, p);
    if (p.tur == u"kapak") {
        _kapak(r, baski.proje, plan_);
        return;
    }
    const QString anahtar = p.ad.isEmpty() ? QStringLiteral("İçindekiler") : p.ad;
    auto it = duzenler.find(anahtar);
    if (it == duzenler.end()) {
        std::vector<Satir> hepsi;
        for (const PlanOgesi& o : plan_) {
            if (o.tur != p.tur || (o.ad.isEmpty() ? QStringLiteral("İçindekiler") : o.ad) != anahtar) continue;
            hepsi.insert(hepsi.end(), o.satirlar.begin(), o.satirlar.end());
        }
        it = duzenler.emplace(anahtar, sutun_duzeni(p.sutunlar, hepsi)).first;
    }
    _tablo(r, p, it->second, baski.tek_renk);
}

QImage goruntu(Proje& proje, const PlanOgesi& p, const std::vector<PlanOgesi>& plan_, double px_mm, bool tek_renk) {
    QImage resim(static_cast<int>(std::nearbyint(model::SAYFA_EN * px_mm)),
                 static_cast<int>(std::nearbyint(model::SAYFA_BOY * px_mm)), QImage::Format_RGB32);
    resim.fill(QColor(255, 255, 255));
    QPainter r(&resim);
    r.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    r.scale(px_mm, px_mm);
    Baski baski(proje, tek_renk);
    Duzenler duzenler;
    ciz(r, baski, p, plan_, duzenler);
    r.end();
    return resim;
}

}  // namespace dv::yazdir
