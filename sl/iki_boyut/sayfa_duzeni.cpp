#include "sl/iki_boyut/sayfa_duzeni.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sl/dxf/belge.h"
#include "sl/dxf/etiket.h"
#include "sl/dxf/yol.h"
#include "sl/iki_boyut/belge.h"

namespace sl::iki_boyut::sayfa_duzeni {

namespace {

bool sifir_mi(const dxf::Deger& d) {
    if (const auto* s = std::get_if<std::string>(&d)) return s->empty();
    if (const auto* t = std::get_if<int64_t>(&d)) return *t == 0;
    if (const auto* f = std::get_if<double>(&d)) return *f == 0.0;
    return false;
}

// A plot-setting value; `bos_varsayilan`: a zero or empty value takes the default too.
dxf::Deger oku(const dxf::Varlik* n, const char* ad, const dxf::Deger& varsayilan, bool bos_varsayilan = true) {
    if (!n) return varsayilan;
    const auto d = n->al(ad);
    if (!d || (bos_varsayilan && sifir_mi(*d))) return varsayilan;
    return *d;
}
double sayi(const dxf::Varlik* n, const char* ad, double v, bool bos = true) {
    return dxf::deger_sayi(oku(n, ad, v, bos));
}
int64_t tam(const dxf::Varlik* n, const char* ad, int64_t v, bool bos = true) {
    const auto d = oku(n, ad, v, bos);
    if (const auto* f = std::get_if<double>(&d)) return static_cast<int64_t>(*f);
    return dxf::deger_tam(d);
}

std::string tirnakli(const std::string& ad) { return "\xe2\x80\x9c" + ad + "\xe2\x80\x9d"; }

std::string bosluk_kirp(std::string s) {
    const auto b = s.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(b, e - b + 1);
}

std::string tam_mm(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.0f", v);
    return t;
}

}  // namespace

const std::map<int, std::pair<double, double>>& STD_SCALES() {
    static const std::map<int, std::pair<double, double>> t = [] {
        std::map<int, std::pair<double, double>> m;
        const double inc[] = {1.0 / 128, 1.0 / 64, 1.0 / 32, 1.0 / 16, 3.0 / 32, 1.0 / 8, 3.0 / 16, 1.0 / 4,
                              3.0 / 8,   1.0 / 2,  3.0 / 4,  1.0,      3.0,      6.0,     12.0};
        for (int i = 0; i < 15; ++i) m[i + 1] = {inc[i], 12.0};
        const double bol[] = {1, 2, 4, 8, 10, 16, 20, 30, 40, 50, 100};
        for (int i = 0; i < 11; ++i) m[16 + i] = {1.0, bol[i]};
        const double kat[] = {2, 4, 8, 10, 100, 1000};
        for (int i = 0; i < 6; ++i) m[27 + i] = {kat[i], 1.0};
        return m;
    }();
    return t;
}

std::array<double, 4> Ayar::basilabilir() const {
    const auto [W, H] = kagit;
    return {kenar[0], kenar[1], std::max(W - kenar[0] - kenar[2], 1e-06), std::max(H - kenar[1] - kenar[3], 1e-06)};
}

Ayar ayar_oku(const dxf::Duzen& lay, const std::optional<Kutu>& kapsam) {
    const dxf::Varlik* n = lay.duzen_nesnesi();
    const std::string ad = lay.duzen_adi();
    std::vector<std::string> uyarilar;
    const double birim = tam(n, "plot_paper_units", 1, false) == 0 ? 25.4 : 1.0;
    double W = sayi(n, "paper_width", 0.0), H = sayi(n, "paper_height", 0.0);
    if (!(W > 1 && H > 1)) {
        uyarilar.push_back(tirnakli(ad) +
                           " sayfa düzeninde çizim ayarı yok — kâğıt alanının kapsamı A3 yatay kâğıda sığdırıldı");
        const auto [KW, KH] = VARSAYILAN_KAGIT;
        if (!kapsam) return Ayar{ad, VARSAYILAN_KAGIT, {0, 0, 0, 0}, 1.0, {0, 0}, "A3 yatay", uyarilar, std::nullopt};
        const auto [x0, y0, x1, y1] = *kapsam;
        const double aw = std::max(x1 - x0, 1e-09), ah = std::max(y1 - y0, 1e-09);
        const double s = std::min((KW - 20) / aw, (KH - 20) / ah);
        return Ayar{ad,  VARSAYILAN_KAGIT, {10, 10, 10, 10}, s, {KW / 2 - (x0 + x1) / 2 * s, KH / 2 - (y0 + y1) / 2 * s},
                    "A3 yatay", uyarilar, std::nullopt};
    }
    double sol = std::max(0.0, sayi(n, "left_margin", 0.0)), alt = std::max(0.0, sayi(n, "bottom_margin", 0.0));
    double sag = std::max(0.0, sayi(n, "right_margin", 0.0)), ust = std::max(0.0, sayi(n, "top_margin", 0.0));
    const int64_t don = tam(n, "plot_rotation", 0);
    if (don == 1) {
        std::swap(W, H);
        std::tie(sol, alt, sag, ust) = std::make_tuple(ust, sol, alt, sag);
    } else if (don == 2) {
        std::tie(sol, alt, sag, ust) = std::make_tuple(sag, ust, sol, alt);
    } else if (don == 3) {
        std::swap(W, H);
        std::tie(sol, alt, sag, ust) = std::make_tuple(alt, sag, ust, sol);
    }
    if (sol + sag >= W || alt + ust >= H) sol = alt = sag = ust = 0.0;
    const int64_t f = tam(n, "plot_layout_flags", 0);
    const int64_t std_tur = tam(n, "standard_scale_type", 16, false);
    const bool sigdir = (f & STANDART_OLCEK) && std_tur == 0;
    std::pair<double, double> oran{1.0, 1.0};
    if (!sigdir) {
        const auto it = STD_SCALES().find(static_cast<int>(std_tur));
        if ((f & STANDART_OLCEK) && it != STD_SCALES().end())
            oran = it->second;
        else
            oran = {sayi(n, "scale_numerator", 1.0), sayi(n, "scale_denominator", 1.0)};
        if (!(oran.first > 0 && oran.second > 0)) {
            oran = {1.0, 1.0};
            uyarilar.push_back(tirnakli(ad) + " sayfa düzeninin ölçeği anlaşılamadı — 1:1 basıldı");
        }
    }
    double s = oran.first / oran.second * birim;
    const int64_t t = tam(n, "plot_type", DUZEN_ALANI, false);
    const dxf::Vek3 lmin = dxf::deger_nokta(oku(n, "limmin", dxf::Vek3(0, 0), false));
    const dxf::Vek3 lmax = dxf::deger_nokta(oku(n, "limmax", dxf::Vek3(0, 0), false));
    std::optional<Kutu> sinir;
    if (lmax.x > lmin.x && lmax.y > lmin.y) sinir = Kutu{lmin.x, lmin.y, lmax.x, lmax.y};
    std::optional<Kutu> alan;
    if (t == PENCERE) {
        const double x1 = sayi(n, "plot_window_x1", 0.0, false), y1 = sayi(n, "plot_window_y1", 0.0, false);
        const double x2 = sayi(n, "plot_window_x2", 0.0, false), y2 = sayi(n, "plot_window_y2", 0.0, false);
        if (std::abs(x2 - x1) > 1e-09 && std::abs(y2 - y1) > 1e-09)
            alan = Kutu{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    } else if (t == SINIRLAR || t == DUZEN_ALANI) {
        alan = sinir;
    } else if (t == EKRAN || t == GORUNUS) {
        uyarilar.push_back(tirnakli(ad) + " sayfa düzeninin çizim alanı " + (t == EKRAN ? "ekran" : "adlı görünüş") +
                           " — kâğıt alanının kapsamı basıldı");
        alan = kapsam;
    } else {
        alan = kapsam;
    }
    if (!alan) alan = kapsam ? kapsam : sinir;
    const double bx = sol, by = alt, bw = std::max(W - sol - sag, 1e-06), bh = std::max(H - alt - ust, 1e-06);
    if (sigdir && alan) {
        const auto& a = *alan;
        s = std::min(bw / std::max(a[2] - a[0], 1e-09), bh / std::max(a[3] - a[1], 1e-09));
    }
    const double ox = sayi(n, "plot_origin_x_offset", 0.0), oy = sayi(n, "plot_origin_y_offset", 0.0);
    Nokta capa{0.0, 0.0};
    if (alan && t != DUZEN_ALANI) capa = {(*alan)[0], (*alan)[1]};
    Nokta koken{bx + ox - capa[0] * s, by + oy - capa[1] * s};
    if ((f & ORTALA) && alan) {
        const auto& a = *alan;
        koken = {bx + bw / 2 - (a[0] + a[2]) / 2 * s, by + bh / 2 - (a[1] + a[3]) / 2 * s};
    }
    std::string kad = dxf::deger_metin(oku(n, "paper_size", std::string()));
    std::replace(kad.begin(), kad.end(), '_', ' ');
    kad = bosluk_kirp(kad);
    if (kad.empty()) kad = tam_mm(W) + " × " + tam_mm(H) + " mm";
    return Ayar{ad, {W, H}, {sol, alt, sag, ust}, s, koken, kad, uyarilar,
                (t == PENCERE || t == SINIRLAR) ? alan : std::nullopt};
}

// ---------------------------------------------------------------- viewports
Pencere::Pencere(const dxf::Varlik& vp, std::vector<std::string>& uyarilar) {
    kulp = dxf::kulp_metni(vp.kulp());
    const dxf::Matris44 m = dxf::gorunum_matrisi(vp);
    olcek = dxf::gorunum_olcegi(vp);
    const dxf::Vek3 yon = vp.var_mi("view_direction_vector") ? vp.nokta("view_direction_vector") : dxf::Vek3(0, 0, 1);
    const double u = yon.uzunluk();
    if (!(u > 0 && std::abs(yon.x / u) <= 1e-9 && std::abs(yon.y / u) <= 1e-9 && std::abs(yon.z / u - 1) <= 1e-9))
        uyarilar.push_back("3B bakışlı görünüm penceresi üstten basıldı");
    aci = vp.var_mi("view_twist_angle") ? vp.sayi("view_twist_angle") : 0.0;
    const dxf::Vek3 c = vp.nokta("center");
    merkez = {c.x, c.y};
    if (olcek > 0) {
        const dxf::Vek3 mm = m.ters().donustur({c.x, c.y, 0});
        model_merkez = {mm.x, mm.y};
    }
    for (const auto& k : dxf::gorunum_donuk_katmanlar(vp)) gizli.insert(cizici::buyuk(k));
    for (const auto& k : dxf::gorunum_koseleri(vp)) kirpma.push_back({k.x, k.y});
    if (dxf::gorunum_ozel_kirpma_var(vp)) {
        try {
            const dxf::Varlik* sinir = nullptr;
            if (dxf::Belge* doc = vp.belge()) sinir = doc->kulp_ile(vp.metin("clipping_boundary_handle"));
            if (!sinir) throw std::runtime_error("sınır yok");
            std::vector<Nokta> p;
            for (const auto& q : dxf::yol_yap(*sinir).duzlestir(0.05)) p.push_back({q.x, q.y});
            if (p.size() >= 3) kirpma = std::move(p);
        } catch (const std::exception&) {
            uyarilar.push_back("Görünüm penceresinin kırpma sınırı okunamadı — dikdörtgen basıldı");
        }
    }
}

bool Pencere::gecerli() const { return olcek > 0 && std::isfinite(olcek); }

std::vector<Pencere> pencereler(const dxf::Duzen& lay, std::vector<std::string>& uyarilar) {
    const auto ana = cizici::ana_pencere(lay);
    const bool durum = cizici::durumlu(lay);
    std::vector<Pencere> r;
    for (const auto& vp : lay.gorunum_pencereleri()) {
        if (ana && dxf::kulp_metni(vp->kulp()) == *ana) continue;
        if (!cizici::pencere_acik(*vp, durum)) continue;
        Pencere p(*vp, uyarilar);
        if (p.gecerli()) r.push_back(std::move(p));
    }
    return r;
}

// ---------------------------------------------------------------- preparation
Hazirlik::Hazirlik(belge::Belge& b, const std::string& ad_) : belge(&b), ad(ad_), lay(b.doc->duzen(ad_)), ayar{} {
    if (!lay || lay->model_mi()) throw SayfaHatasi(tirnakli(ad) + " adlı sayfa düzeni yok");
    ob = std::make_unique<cizici::Onbellek>(b, 0.01, nullptr, lay, std::vector<std::string>{}, true);
    ayar = ayar_oku(*lay, ob->kapsam());
    uyarilar = ayar.uyarilar;
    pencereler = sayfa_duzeni::pencereler(*lay, uyarilar);
}

cizici::Onbellek& model_onbellegi(belge::Belge& belge, Onbellekler& onbellekler) {
    auto& yer = onbellekler["model"];
    if (!yer) {
        try {
            yer = std::make_unique<cizici::Onbellek>(belge, 0.01, nullptr, nullptr, std::vector<std::string>{}, true,
                                                     true);
        } catch (...) {
            onbellekler.erase("model");
            throw;
        }
    }
    return *yer;
}

std::vector<std::string> icerikli_duzenler(dxf::Belge& doc) {
    std::vector<std::string> r;
    for (const auto& ad : doc.duzen_adlari()) {
        const dxf::Duzen* lay = doc.duzen(ad);
        if (!lay || lay->model_mi()) continue;
        const auto ana = cizici::ana_pencere(*lay);
        for (const auto& e : lay->varliklar())
            if (!ana || dxf::kulp_metni(e->kulp()) != *ana) {
                r.push_back(ad);
                break;
            }
    }
    return r;
}

// ---------------------------------------------------------------- drawing
std::optional<cizici::CizSayilari> pencere_ciz(QPainter& ressam, const std::function<cizici::Onbellek&()>& model,
                                               const Pencere& p, const std::function<QPointF(double, double)>& kagittan,
                                               double S, const QRectF& basilan, const cizici::CizAyar& ayar) {
    QPolygonF kose;
    for (const auto& q : p.kirpma) kose << kagittan(q[0], q[1]);
    const QRectF gorunen = kose.boundingRect().intersected(basilan);
    if (gorunen.isEmpty()) return std::nullopt;
    cizici::Onbellek& mob = model();
    ressam.save();
    QPainterPath yol;
    yol.addPolygon(kose);
    yol.closeSubpath();
    ressam.setClipPath(yol, Qt::IntersectClip);
    const QPointF c = kagittan(p.merkez[0], p.merkez[1]);
    QTransform yerel;
    yerel.translate(c.x(), c.y());
    yerel.rotate(-p.aci);
    const QTransform ters = yerel.inverted();
    // Only the visible part of the viewport (plus 2 pixels) is asked of the painter.
    const QRectF yk = ters.mapRect(gorunen).adjusted(-2, -2, 2, 2);
    const double So = p.olcek * S;
    const cizici::Gorunum g{{p.model_merkez[0] + (yk.left() + yk.right()) / 2 / So,
                             p.model_merkez[1] - (yk.top() + yk.bottom()) / 2 / So},
                            So,
                            yk.width(),
                            yk.height()};
    ressam.setTransform(QTransform::fromTranslate(yk.left(), yk.top()) * yerel, true);
    cizici::CizAyar ay = ayar;
    ay.gizli_katmanlar = p.gizli;
    const auto n = cizici::ciz(ressam, mob, g, ay);
    ressam.restore();
    return n;
}

CizimBilgisi ciz(QPainter& ressam, const Hazirlik& h, std::pair<double, double> sayfa_px, double px_mm,
                 std::pair<double, double> kagit_mm, bool tek_renk, double kalem_mm, bool kalinlik_dosyadan,
                 Onbellekler* onbellekler) {
    Onbellekler yerel_harita;
    Onbellekler& harita = onbellekler ? *onbellekler : yerel_harita;
    const Ayar& a = h.ayar;
    const auto [Ws, Hs] = a.kagit;
    const auto [Wt, Ht] = kagit_mm;
    double k = std::min(Wt / Ws, Ht / Hs);
    if (std::abs(k - 1) < 0.002) k = 1.0;
    const double dx = (Wt - Ws * k) / 2, dy = (Ht - Hs * k) / 2;
    const double S = a.s * k * px_mm;
    std::optional<QColor> renk;
    if (tek_renk) renk = QColor(0, 0, 0);
    std::optional<std::array<double, 3>> kalinliklar;
    if (kalinlik_dosyadan) kalinliklar = std::array<double, 3>{px_mm, kalem_mm, 0.0};
    auto aygita = [&](double X, double Y) { return QPointF((dx + X * k) * px_mm, (dy + (Hs - Y) * k) * px_mm); };
    auto kagittan = [&](double x, double y) {
        const auto p = a.kagida(x, y);
        return aygita(p[0], p[1]);
    };
    cizici::CizAyar ortak;
    ortak.koyu = false;
    ortak.kalinlik = kalem_mm * px_mm;
    ortak.tek_renk = renk;
    ortak.yazi_sinir = std::nullopt;
    ortak.zemin = false;
    ortak.kalinliklar = kalinliklar;

    ressam.save();
    ressam.fillRect(QRectF(0, 0, sayfa_px.first, sayfa_px.second), QColor(255, 255, 255));
    const auto [bx, by, bw, bh] = a.basilabilir();
    const double pay = KIRPMA_PAYI;
    const QPointF s0 = aygita(bx - pay, by + bh + pay), s1 = aygita(bx + bw + pay, by - pay);
    ressam.setClipRect(QRectF(s0, s1), Qt::IntersectClip);
    if (a.alan) {
        const auto [ax0, ay0, ax1, ay1] = *a.alan;
        const QPointF p0 = kagittan(ax0, ay1), p1 = kagittan(ax1, ay0);
        const double e = pay * k * px_mm;
        ressam.setClipRect(QRectF(p0.x() - e, p0.y() - e, p1.x() - p0.x() + 2 * e, p1.y() - p0.y() + 2 * e),
                           Qt::IntersectClip);
    }
    cizici::CizSayilari sayi;
    auto ekle = [&](const cizici::CizSayilari& n) {
        sayi.cizgi += n.cizgi;
        sayi.nokta += n.nokta;
        sayi.yazi += n.yazi;
    };
    const QRectF basilan = ressam.clipBoundingRect();
    int cizilen_pencere = 0;
    for (const Pencere& p : h.pencereler) {
        const auto n = pencere_ciz(
            ressam, [&]() -> cizici::Onbellek& { return model_onbellegi(*h.belge, harita); }, p, kagittan, S, basilan,
            ortak);
        if (!n) continue;
        ++cizilen_pencere;
        ekle(*n);
    }
    {
        cizici::Gorunum g{{(Ws / 2 - a.koken[0]) / a.s, (Hs / 2 - a.koken[1]) / a.s}, S, sayfa_px.first,
                          sayfa_px.second};
        ekle(cizici::ciz(ressam, *h.ob, g, ortak));
    }
    ressam.restore();
    std::vector<std::string> uyarilar = h.uyarilar;
    if (cizilen_pencere != 0) {
        const auto it = harita.find("model");
        if (it != harita.end() && it->second && !it->second->gosterilemeyen.empty())
            uyarilar.push_back("modelde gösterilemeyen öğeler basılmadı: " + it->second->gosterilemeyen_metni());
    }
    if (!h.ob->gosterilemeyen.empty())
        uyarilar.push_back("kâğıt alanında gösterilemeyen öğeler basılmadı: " + h.ob->gosterilemeyen_metni());
    CizimBilgisi r;
    r.duzen = h.ad;
    r.olcek = a.s * k;
    r.kucultme = k;
    r.pencere = cizilen_pencere;
    r.cizilen = sayi;
    for (size_t i = 0; i < uyarilar.size(); ++i) r.uyari += (i ? "; " : "") + uyarilar[i];
    return r;
}

}  // namespace sl::iki_boyut::sayfa_duzeni
