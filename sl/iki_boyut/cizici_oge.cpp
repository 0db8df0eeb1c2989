// Render cache conversion: the entity dispatcher and its converters, block
// definitions and their placement, polyline width strips, paths, texts.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "sl/dxf/etiket.h"
#include "sl/dxf/geometri.h"
#include "sl/dxf/sanal.h"
#include "sl/dxf/tarama_cizim.h"
#include "sl/dxf/yol.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::cizici {

namespace {
constexpr double PI = std::numbers::pi;

// The common style attributes of an entity, read in one pass over its tags up
// to its own subclass (the drawing is read far more often than by name here).
}  // namespace

struct Onbellek::OrtakOz {
    std::string katman = "0";
    std::optional<int64_t> renk, gercek_renk, kalinlik;
    std::optional<std::string> cizgi_tipi;
};

namespace {

using OrtakOz = Onbellek::OrtakOz;

OrtakOz ortak_oku(const dxf::Varlik& e) {
    OrtakOz o;
    const auto& et = e.etiketler();
    bool varlik_alt_sinifi = false;
    for (size_t i = 0; i < et.boyut(); ++i) {
        const int k = et.kod(i);
        if (k == 100) {
            if (varlik_alt_sinifi) break;
            if (et.deger(i) != "AcDbEntity") {
                // An unusual tag order: read by name instead.
                o.katman = oz_metin(e, "layer").value_or("0");
                o.cizgi_tipi = oz_metin(e, "linetype");
                o.renk = e.tanim() && e.var_mi("color") ? std::optional(oz_tam(e, "color", 256)) : std::nullopt;
                o.gercek_renk = e.tanim() && e.var_mi("true_color") ? std::optional(oz_tam(e, "true_color", 0)) : std::nullopt;
                o.kalinlik = e.tanim() && e.var_mi("lineweight") ? std::optional(oz_tam(e, "lineweight", -1)) : std::nullopt;
                return o;
            }
            varlik_alt_sinifi = true;
            continue;
        }
        if (k >= 1000) break;
        switch (k) {
        case 8: o.katman = std::string(et.deger(i)); break;
        case 6: o.cizgi_tipi = std::string(et.deger(i)); break;
        case 62: o.renk = dxf::tam_oku(et.deger(i)); break;
        case 420: o.gercek_renk = dxf::tam_oku(et.deger(i)); break;
        case 370: o.kalinlik = dxf::tam_oku(et.deger(i)); break;
        default: break;
        }
    }
    return o;
}

std::string hata_sinifi(const std::exception& x) {
    if (const auto* h = dynamic_cast<const tesmar_ortak::hata::Hata*>(&x)) return h->sinif();
    if (dynamic_cast<const std::bad_alloc*>(&x)) return "BellekHatasi";
    if (dynamic_cast<const std::out_of_range*>(&x)) return "AralikHatasi";
    if (dynamic_cast<const std::invalid_argument*>(&x)) return "DegerHatasi";
    return "Hata";
}

void zincir(Parcalar& p, const std::vector<dxf::Vek3>& v, int64_t a, int64_t sahip, bool kapali) {
    const double A = static_cast<double>(a), S = static_cast<double>(sahip);
    for (size_t i = 0; i + 1 < v.size(); ++i) p.cizgi.push_back({v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, A, S});
    if (kapali && v.size() >= 2) p.cizgi.push_back({v.back().x, v.back().y, v.front().x, v.front().y, A, S});
}

std::string kirp(const std::string& s) {
    return tesmar_ortak::qt::metin::kirp(QString::fromStdString(s)).toStdString();
}

}  // namespace

// ---------------------------------------------------------------- style of an entity
int Onbellek::_ozellik(const dxf::Varlik& e, bool blokta, std::optional<int> ust) {
    return ozellik_(ortak_oku(e), blokta, ust);
}

int Onbellek::ozellik_(const OrtakOz& oz, bool blokta, std::optional<int> ust) {
    const std::string& katman = oz.katman;
    const bool l0 = blokta && katman == "0";
    const std::string& kb = buyuk_(katman);
    auto kit = _katman.find(kb);
    const KatmanKaydi* kk = kit == _katman.end() ? nullptr : &kit->second;
    int64_t renk;
    if (oz.gercek_renk) {
        const auto c = dxf::tam_rgb(*oz.gercek_renk);
        renk = _argb(c[0], c[1], c[2]);
    } else {
        const int64_t n = oz.renk.value_or(256);
        if (n == 0) renk = MIRAS;
        else if (n == 256) renk = l0 ? KATMAN0 : kk ? kk->renk : ACI7;
        else if (n == 7) renk = ACI7;
        else {
            const auto c = dxf::aci_rgb(static_cast<int>(n));
            renk = _argb(c[0], c[1], c[2]);
        }
    }
    std::string lt = oz.cizgi_tipi.value_or("BYLAYER");
    if (lt.empty()) lt = "BYLAYER";
    const std::string ltb = buyuk(lt);
    int64_t stil;
    if (ltb == "BYBLOCK") stil = MIRAS;
    else if (ltb == "BYLAYER") stil = l0 ? KATMAN0 : kk ? kk->stil : 0;
    else stil = cizgi_stili(lt);
    const int64_t lw = oz.kalinlik.value_or(-1);
    int64_t kal;
    if (lw == -2) kal = MIRAS;
    else if (lw == -1) kal = l0 ? KATMAN0 : kk ? kk->kalinlik : VARSAYILAN;
    else if (lw >= 0) kal = lw;
    else kal = VARSAYILAN;
    const int k = _anahtar(renk, stil, kal, kb, l0);
    if (blokta) return k;
    return _miras_coz(k, ust, katman);
}

// ---------------------------------------------------------------- dispatcher
void Onbellek::_oge(const dxf::Varlik& e, Parcalar& p, int64_t sahip, bool blokta, std::optional<int> ust,
                    int derinlik) {
    if (derinlik > DERINLIK_SINIRI) {
        ++derin_kesim_;
        _say(DERIN_BLOK);
        return;
    }
    const std::string& t = e.tur();
    try {
        if (blokta && t == "ATTDEF") return;
        const OrtakOz oz = ortak_oku(e);
        if (gizli_katman_(oz.katman, blokta)) return;
        const int a = ozellik_(oz, blokta, ust);
        // Only circles, arcs and light-weight polylines ask for the plane test.
        const bool duz = (t == "CIRCLE" || t == "ARC" || t == "LWPOLYLINE") && _duz(e);
        const double A = a, S = static_cast<double>(sahip);
        if (t == "LINE") {
            const dxf::Vek3 b = e.nokta("start"), s = e.nokta("end");
            p.cizgi.push_back({b.x, b.y, s.x, s.y, A, S});
        } else if (t == "POINT") {
            const dxf::Vek3 q = e.nokta("location");
            p.nokta.push_back({q.x, q.y, A, S});
            p.ekleme.push_back({q.x, q.y, S});
        } else if ((t == "CIRCLE" || t == "ARC") && duz) {
            const dxf::Vek3 m = e.nokta("center");
            const double r = e.sayi("radius");
            if (t == "CIRCLE") {
                p.cember.push_back({m.x, m.y, r, A, S});
            } else {
                const double a0 = tesmar_ortak::sayi::mod(e.sayi("start_angle"), 360.0);
                double a1 = tesmar_ortak::sayi::mod(e.sayi("end_angle"), 360.0);
                if (!(a1 > a0)) a1 += 360.0;
                p.yay.push_back({m.x, m.y, r, a0, a1, A, S});
            }
        } else if (t == "LWPOLYLINE" && duz) {
            _coklu(e, p, a, sahip);
        } else if (t == "POLYLINE" && (dxf::cokyuzlu_ag_mu(e) || dxf::cokgen_ag_mu(e))) {
            for (const auto& v : dxf::sanal_varliklar(e)) _oge(*v, p, sahip, blokta, a, derinlik + 1);
        } else if (t == "SPLINE" || t == "ELLIPSE" || t == "HELIX") {
            zincir(p, dxf::duzlestir(e, _sapma, t == "SPLINE" ? 1 : 4), a, sahip, false);
        } else if (t == "CIRCLE" || t == "ARC" || t == "LWPOLYLINE" || t == "POLYLINE") {
            _yol(dxf::yol_yap(e), p, a, sahip);
        } else if (t == "TEXT" || t == "ATTRIB" || t == "ATTDEF") {
            _metin(e, p, a, sahip);
        } else if (t == "MTEXT") {
            _cok_satir(e, p, a, sahip);
        } else if (t == "INSERT") {
            _ekleme(e, p, a, sahip, blokta, derinlik);
        } else if (t == "SOLID" || t == "TRACE" || t == "3DFACE") {
            const dxf::Vek3 v0 = e.nokta("vtx0"), v1 = e.nokta("vtx1"), v2 = e.nokta("vtx2");
            const dxf::Vek3 v3 = e.var_mi("vtx3") ? e.nokta("vtx3") : v2;
            Dolgu d{{}, a, sahip, {}};
            if (t == "3DFACE") d.nokta = {{v0.x, v0.y}, {v1.x, v1.y}, {v2.x, v2.y}, {v3.x, v3.y}};
            else d.nokta = {{v0.x, v0.y}, {v1.x, v1.y}, {v3.x, v3.y}, {v2.x, v2.y}};
            p.dolgu.push_back(std::move(d));
        } else if (t == "HATCH") {
            _tarama(e, p, a, sahip);
        } else if (dxf::sanal_varlik_turu(t)) {
            for (const auto& v : dxf::sanal_varliklar(e)) _oge(*v, p, sahip, blokta, a, derinlik + 1);
        } else if (t == "OLE2FRAME") {
            if (auto k = dxf::ole_kutusu(e))
                _cerceve(p, {k->first.x, k->first.y, k->second.x, k->second.y}, a, sahip, "OLE nesnesi (gösterilmiyor)");
            _say(t);
        } else if (t == "VIEWPORT") {
            if (!_kagit) {
                _say(t);
            } else if (dxf::kulp_metni(e.kulp()) != _ana_pencere.value_or("") && pencere_acik(e, _durumlu) &&
                       !dxf::gorunum_ozel_kirpma_var(e)) {
                zincir(p, dxf::gorunum_koseleri(e), a, sahip, true);
            }
        } else if (t == "IMAGE" || t == "WIPEOUT") {
            zincir(p, dxf::sinir_yolu_dunya(e), a, sahip, true);
            if (t == "IMAGE") _say(t);
        } else {
            _say(t);
        }
    } catch (const std::exception& x) {
        _say(t + " (hata: " + hata_sinifi(x) + ")");
    }
}

// ---------------------------------------------------------------- polylines
void Onbellek::_coklu(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip) {
    const auto v = e.lw_noktalar();
    if (v.size() < 2) return;
    const double sabit = oz_sayi(e, "const_width", 0.0);
    bool genis = sabit > 0;
    for (const auto& k : v)
        if (k.bas_genislik > 0 || k.son_genislik > 0) genis = true;
    const bool kapali = e.kapali();
    const size_t n = v.size(), kenar = kapali ? n : n - 1;
    const double A = static_cast<double>(a), S = static_cast<double>(sahip);
    for (size_t i = 0; i < kenar; ++i) {
        const auto& q0 = v[i];
        const auto& q1 = v[(i + 1) % n];
        if (std::fabs(q0.bombe) < 1e-12) {
            p.cizgi.push_back({q0.x, q0.y, q1.x, q1.y, A, S});
        } else {
            const dxf::BombeYayi y = dxf::bombe_yayi({q0.x, q0.y}, {q1.x, q1.y}, q0.bombe);
            const double a0 = tesmar_ortak::sayi::mod(y.bas_aci * 180 / PI, 360.0);
            double a1 = tesmar_ortak::sayi::mod(y.son_aci * 180 / PI, 360.0);
            if (!(a1 > a0)) a1 += 360.0;
            p.yay.push_back({y.merkez.x, y.merkez.y, y.yaricap, a0, a1, A, S});
        }
        if (genis)
            _genislik(p, {q0.x, q0.y}, {q1.x, q1.y}, q0.bombe, sabit != 0 ? sabit : q0.bas_genislik,
                      sabit != 0 ? sabit : q0.son_genislik, a, sahip);
    }
    if (!genis) return;
    for (size_t i = 0; i < n; ++i) {
        if (!kapali && (i == 0 || i == n - 1)) continue;
        const auto& onceki = v[(i + n - 1) % n];
        const double r = (sabit != 0 ? sabit : std::min(onceki.son_genislik, v[i].bas_genislik)) / 2;
        if (!(r > 0)) continue;
        Dolgu d{{}, a, sahip, {}};
        for (int k = 0; k < 12; ++k) {
            const double u = k * PI / 6;
            d.nokta.push_back({v[i].x + r * std::cos(u), v[i].y + r * std::sin(u)});
        }
        p.dolgu.push_back(std::move(d));
    }
}

void Onbellek::_genislik(Parcalar& p, const Nokta& p0, const Nokta& p1, double b, double w0, double w1, int64_t a,
                         int64_t sahip) {
    if (w0 <= 0 && w1 <= 0) return;
    std::vector<double> t;
    std::vector<Nokta> V, N;
    if (std::fabs(b) < 1e-12) {
        const double dx = p1[0] - p0[0], dy = p1[1] - p0[1];
        const double L = std::max(std::hypot(dx, dy), 1e-12);
        t = {0.0, 1.0};
        V = {p0, p1};
        N = {Nokta{-dy / L, dx / L}, Nokta{-dy / L, dx / L}};
    } else {
        const dxf::BombeYayi y = dxf::bombe_yayi({p0[0], p0[1]}, {p1[0], p1[1]}, b);
        const double sa = y.bas_aci;
        double ea = y.son_aci;
        if (!(ea > sa)) ea += 2 * PI;
        const double S = ea - sa;
        const int n = std::max(3, static_cast<int>(std::floor(S / (PI / 18))) + 2);
        for (int i = 0; i < n; ++i) {
            const double ti = static_cast<double>(i) / (n - 1);
            const double teta = b > 0 ? sa + S * ti : ea - S * ti;
            t.push_back(ti);
            N.push_back({std::cos(teta), std::sin(teta)});
            V.push_back({y.merkez.x + y.yaricap * std::cos(teta), y.merkez.y + y.yaricap * std::sin(teta)});
        }
    }
    Dolgu d{{}, a, sahip, {}};
    const size_t n = t.size();
    std::vector<double> H(n);
    for (size_t i = 0; i < n; ++i) H[i] = ((1 - t[i]) * w0 + t[i] * w1) / 2;
    for (size_t i = 0; i < n; ++i) d.nokta.push_back({V[i][0] + H[i] * N[i][0], V[i][1] + H[i] * N[i][1]});
    for (size_t i = n; i-- > 0;) d.nokta.push_back({V[i][0] - H[i] * N[i][0], V[i][1] - H[i] * N[i][1]});
    p.dolgu.push_back(std::move(d));
}

void Onbellek::_yol(const dxf::Yol& yol, Parcalar& p, int64_t a, int64_t sahip) {
    for (const auto& parca : yol.alt_yollar()) zincir(p, parca.duzlestir(_sapma, 2), a, sahip, false);
}

// ---------------------------------------------------------------- texts
const std::tuple<std::string, double, double>& Onbellek::_stil(const std::string& ad_) {
    const std::string ad = buyuk(ad_.empty() ? std::string("Standard") : ad_);
    auto it = _stiller.find(ad);
    if (it != _stiller.end()) return it->second;
    std::tuple<std::string, double, double> s{"Arial", 1.0, 0.0};
    if (dxf::Varlik* st = doc->yazi_stilleri().bul(ad_.empty() ? "Standard" : ad_)) {
        double en = oz_sayi(*st, "width", 1.0);
        if (en == 0) en = 1.0;
        s = {yazi_ailesi(*st), en, oz_sayi(*st, "oblique", 0.0)};
    }
    return _stiller.emplace(ad, s).first->second;
}

void Onbellek::_metin(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip) {
    const std::string metin = dxf::unicode_coz(oz_metin(e, e.tur() == "ATTDEF" ? "tag" : "text").value_or(""));
    if (kirp(metin).empty()) return;
    const int64_t ha = oz_tam(e, "halign", 0), va = oz_tam(e, "valign", 0);
    const bool tabandan = (ha == 0 || ha == 3 || ha == 5) && va == 0;
    const dxf::Vek3 q = !tabandan && e.var_mi("align_point") ? e.nokta("align_point") : e.nokta("insert");
    const auto& [aile, en, egik] = _stil(oz_metin(e, "style").value_or("Standard"));
    Yazi y;
    y.x = q.x;
    y.y = q.y;
    y.h = oz_sayi(e, "height", 2.5);
    y.aci = oz_sayi(e, "rotation", 0.0);
    y.satirlar = {metin};
    y.hy = ha == 4 ? 1 : (ha == 1 || ha == 2) ? static_cast<int>(ha) : 0;
    y.hd = ha == 4 ? 2 : static_cast<int>(std::clamp<int64_t>(va, 0, 3));
    y.anahtar = a;
    y.sahip = sahip;
    y.yt = aile;
    y.en = e.var_mi("width") ? oz_sayi(e, "width", 1.0) : en;
    y.eg = e.var_mi("oblique") ? oz_sayi(e, "oblique", 0.0) : egik;
    p.yazi.push_back(std::move(y));
    const dxf::Vek3 ek = e.nokta("insert");
    p.ekleme.push_back({ek.x, ek.y, static_cast<double>(sahip)});
}

void Onbellek::_cok_satir(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip) {
    const std::string metin = dxf::unicode_coz(dxf::mtext_duz_metin(e.mtext_metni()));
    if (kirp(metin).empty()) return;
    int64_t ek = oz_tam(e, "attachment_point", 1);
    if (ek < 1 || ek > 9) ek = 1;  // a valid file holds 1 to 9
    const dxf::Vek3 q = e.nokta("insert");
    const auto& [aile, en, egik] = _stil(oz_metin(e, "style").value_or("Standard"));
    Yazi y;
    y.x = q.x;
    y.y = q.y;
    y.h = oz_sayi(e, "char_height", 2.5);
    if (e.var_mi("text_direction")) {
        const dxf::Vek3 d = e.nokta("text_direction");
        y.aci = std::atan2(d.y, d.x) * 180 / PI;
    } else {
        y.aci = oz_sayi(e, "rotation", 0.0);
    }
    size_t bas = 0;
    while (true) {
        const size_t k = metin.find('\n', bas);
        y.satirlar.push_back(metin.substr(bas, k == std::string::npos ? std::string::npos : k - bas));
        if (k == std::string::npos) break;
        bas = k + 1;
    }
    y.hy = static_cast<int>((ek - 1) % 3);
    static constexpr int HD[3] = {3, 2, 1};
    y.hd = HD[(ek - 1) / 3];
    y.anahtar = a;
    y.sahip = sahip;
    y.yt = aile;
    y.en = en;
    y.eg = egik;
    p.yazi.push_back(std::move(y));
}

void Onbellek::_cerceve(Parcalar& p, const std::array<double, 4>& k, int64_t a, int64_t sahip, const std::string& etiket) {
    const double A = static_cast<double>(a), S = static_cast<double>(sahip);
    p.cizgi.push_back({k[0], k[1], k[2], k[1], A, S});
    p.cizgi.push_back({k[2], k[1], k[2], k[3], A, S});
    p.cizgi.push_back({k[2], k[3], k[0], k[3], A, S});
    p.cizgi.push_back({k[0], k[3], k[0], k[1], A, S});
    Yazi y;
    y.x = k[0];
    y.y = (k[1] + k[3]) / 2;
    y.h = std::max(std::fabs(k[3] - k[1]) / 12, 1e-06);
    y.satirlar = {etiket};
    y.hy = 0;
    y.hd = 2;
    y.anahtar = a;
    y.sahip = sahip;
    p.yazi.push_back(std::move(y));
}

// ---------------------------------------------------------------- hatches
void Onbellek::_tarama(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip) {
    const auto sinirlar = dxf::taramadan(e);
    const bool dolu = oz_tam(e, "solid_fill", 1) != 0 || buyuk(oz_metin(e, "pattern_name").value_or("")) == "SOLID";
    if (dolu) {
        // One record for all loops, so that islands are painted as holes.
        Dolgu d{{}, a, sahip, {}};
        for (const auto& y : sinirlar)
            for (const auto& parca : y.alt_yollar()) {
                const auto v = parca.duzlestir(_sapma, 2);
                if (v.size() < 3) continue;
                if (!d.nokta.empty()) d.halkalar.push_back(d.nokta.size());
                for (const auto& q : v) d.nokta.push_back({q.x, q.y});
            }
        if (!d.nokta.empty()) p.dolgu.push_back(std::move(d));
        return;
    }
    const double A = static_cast<double>(a), S = static_cast<double>(sahip);
    size_t n = 0;
    try {
        dxf::tarama_desen_parcalari(
            e,
            [&](const dxf::Vek3& b, const dxf::Vek3& s) {
                p.cizgi.push_back({b.x, b.y, s.x, s.y, A, S});
                return ++n < HATCH_DESEN_SINIRI;
            },
            _sapma);
    } catch (const std::exception&) {
        n = 0;  // what was drawn stays; the outline follows
    }
    if (n == 0 || n >= HATCH_DESEN_SINIRI)
        for (const auto& y : sinirlar) _yol(y, p, a, sahip);
}

// ---------------------------------------------------------------- blocks
void Onbellek::_ekleme(const dxf::Varlik& e, Parcalar& p, int a, int64_t sahip, bool blokta, int derinlik) {
    const std::string ad = oz_metin(e, "name").value_or("");
    if (BlokDizileri d = _blok(ad, derinlik)) {
        std::optional<std::string> katman = oz_metin(e, "layer").value_or("0");
        if (blokta && *katman == "0") katman.reset();
        // A plain INSERT stores neither grid count (codes 70 and 71).
        const auto& et = e.etiketler();
        const bool izgara = et.bul(70) != dxf::EtiketListesi::npos || et.bul(71) != dxf::EtiketListesi::npos;
        const auto [satir, sutun] = izgara ? e.mcount() : std::pair<int64_t, int64_t>{1, 1};
        const int64_t hucre = satir * sutun;
        if (hucre > 1) {
            const auto hucreler = dxf::coklu_ekleme(e, MINSERT_HUCRE_SINIRI);
            for (const auto& h : hucreler) _yerlestir(*d, h->matris44(), p, a, katman, sahip);
            if (hucre > static_cast<int64_t>(hucreler.size()))
                _say(YERLESMEYEN_BLOK, hucre - static_cast<int64_t>(hucreler.size()));
        } else {
            _yerlestir(*d, e.matris44(), p, a, katman, sahip);
        }
    }
    for (const auto& at : e.alt())
        if (at->tur() == "ATTRIB" && !(oz_tam(*at, "flags", 0) & 1)) _oge(*at, p, sahip, blokta, a, derinlik + 1);
    const dxf::Vek3 q = e.nokta("insert");
    p.ekleme.push_back({q.x, q.y, static_cast<double>(sahip)});
}

BlokDizileri Onbellek::_blok(const std::string& ad, int derinlik) {
    if (!kayit_yigini_.empty()) {
        auto& ic = kayit_yigini_.back()->icindekiler;
        if (std::find(ic.begin(), ic.end(), ad) == ic.end()) ic.push_back(ad);
    }
    auto it = _bloklar->find(ad);
    if (it != _bloklar->end()) {
        // Converted before (maybe by an earlier cache): report its counts once here too.
        if (it->second.bitti) blok_say_(ad);
        return it->second.dizi;
    }
    BlokKaydi& kayit = (*_bloklar)[ad];  // in progress: a self-reference places nothing
    sayilan_bloklar_.insert(ad);
    const dxf::Duzen* tanim = doc->blok(ad);
    kayit_yigini_.push_back(&kayit);
    if (!tanim) {
        _say("tanımı olmayan blok (" + ad + ")");
        kayit_yigini_.pop_back();
        kayit.bitti = true;
        return nullptr;
    }
    auto p = std::make_shared<Parcalar>();
    const int64_t kesim = derin_kesim_;
    try {
        for (const auto& e : tanim->varliklar()) _oge(*e, *p, 0, true, std::nullopt, derinlik + 1);
    } catch (...) {
        kayit_yigini_.pop_back();
        kayit.bitti = true;
        throw;
    }
    kayit_yigini_.pop_back();
    if (derin_kesim_ != kesim) {
        // Cut short by the depth limit: a shallower reference converts it again in full.
        _bloklar->erase(ad);
        return p;
    }
    kayit.dizi = p;
    kayit.bitti = true;
    return p;
}

void Onbellek::_yerlestir(const Parcalar& d, const dxf::Matris44& m, Parcalar& p, int ust,
                          const std::optional<std::string>& ust_katman, int64_t sahip) {
    // Nested fan-out is bounded: a placement that would pass the cap is left out.
    if (p.satir_sayisi() + d.satir_sayisi() > YERLESTIRME_SATIR_SINIRI) {
        _say(YERLESMEYEN_BLOK);
        return;
    }
    const dxf::Vek3 u = m.yon_donustur({1, 0, 0}), v = m.yon_donustur({0, 1, 0}), o = m.donustur({0, 0, 0});
    const double ux = u.x, uy = u.y, vx = v.x, vy = v.y, ox = o.x, oy = o.y;
    const double sx = std::hypot(ux, uy), sy = std::hypot(vx, vy), det = ux * vy - uy * vx;
    const bool benzer = det > 0 && std::fabs(sx - sy) <= 1e-9 * std::max(sx, 1.0) &&
                        std::fabs(ux * vx + uy * vy) <= 1e-9 * std::max(sx * sy, 1.0);
    const double don = std::atan2(uy, ux) * 180 / PI;
    const double S = static_cast<double>(sahip);
    // Block key index -> resolved index; a block holds few distinct keys.
    std::vector<std::pair<int64_t, int>> harita;
    std::unordered_map<int64_t, int> buyuk_harita;  // only for blocks of many keys
    auto tasi = [&](double x, double y) { return Nokta{ux * x + vx * y + ox, uy * x + vy * y + oy}; };
    auto anahtar = [&](double k) {
        const auto ki = static_cast<int64_t>(k);
        if (buyuk_harita.empty()) {
            for (const auto& [b, c] : harita)
                if (b == ki) return c;
        } else if (auto it = buyuk_harita.find(ki); it != buyuk_harita.end()) {
            return it->second;
        }
        const int c = _miras_coz(static_cast<int>(ki), ust, ust_katman);
        harita.emplace_back(ki, c);
        if (harita.size() > 16) {
            if (buyuk_harita.empty()) buyuk_harita.insert(harita.begin(), harita.end());
            else buyuk_harita.emplace(ki, c);
        }
        return c;
    };
    // Keys enter the table in ascending order of their block index.
    {
        std::vector<int64_t> hepsi;
        for (const auto& r : d.cizgi) hepsi.push_back(static_cast<int64_t>(r[4]));
        for (const auto& r : d.cember) hepsi.push_back(static_cast<int64_t>(r[3]));
        for (const auto& r : d.yay) hepsi.push_back(static_cast<int64_t>(r[5]));
        for (const auto& r : d.nokta) hepsi.push_back(static_cast<int64_t>(r[2]));
        for (const auto& r : d.dolgu) hepsi.push_back(r.anahtar);
        for (const auto& r : d.yazi) hepsi.push_back(r.anahtar);
        std::sort(hepsi.begin(), hepsi.end());
        hepsi.erase(std::unique(hepsi.begin(), hepsi.end()), hepsi.end());
        for (int64_t k : hepsi) anahtar(static_cast<double>(k));
    }
    for (const auto& r : d.cizgi) {
        const Nokta a = tasi(r[0], r[1]), b = tasi(r[2], r[3]);
        p.cizgi.push_back({a[0], a[1], b[0], b[1], static_cast<double>(anahtar(r[4])), S});
    }
    auto kirislar = [&](double cx, double cy, double r, double a0, double a1, int k) {
        Nokta onceki{};
        for (int j = 0; j <= 64; ++j) {
            const double tj = (a0 + j * (a1 - a0) / 64) * PI / 180;
            const Nokta q = tasi(cx + r * std::cos(tj), cy + r * std::sin(tj));
            if (j > 0) p.cizgi.push_back({onceki[0], onceki[1], q[0], q[1], static_cast<double>(k), S});
            onceki = q;
        }
    };
    for (const auto& r : d.cember) {
        const int k = anahtar(r[3]);
        if (benzer) {
            const Nokta c = tasi(r[0], r[1]);
            p.cember.push_back({c[0], c[1], r[2] * sx, static_cast<double>(k), S});
        } else {
            kirislar(r[0], r[1], r[2], 0, 360, k);
        }
    }
    for (const auto& r : d.yay) {
        const int k = anahtar(r[5]);
        if (benzer) {
            const Nokta c = tasi(r[0], r[1]);
            p.yay.push_back({c[0], c[1], r[2] * sx, r[3] + don, r[4] + don, static_cast<double>(k), S});
        } else {
            kirislar(r[0], r[1], r[2], r[3], r[4], k);
        }
    }
    for (const auto& r : d.nokta) {
        const Nokta q = tasi(r[0], r[1]);
        p.nokta.push_back({q[0], q[1], static_cast<double>(anahtar(r[2])), S});
    }
    for (const auto& r : d.ekleme) {
        const Nokta q = tasi(r[0], r[1]);
        p.ekleme.push_back({q[0], q[1], S});
    }
    for (const auto& f : d.dolgu) {
        Dolgu y{{}, anahtar(static_cast<double>(f.anahtar)), sahip, f.halkalar};
        y.nokta.reserve(f.nokta.size());
        for (const auto& q : f.nokta) y.nokta.push_back(tasi(q[0], q[1]));
        p.dolgu.push_back(std::move(y));
    }
    for (const auto& t : d.yazi) {
        Yazi y = t;
        const Nokta q = tasi(t.x, t.y);
        y.x = q[0];
        y.y = q[1];
        y.h = t.h * sy;
        y.aci = t.aci + don;
        y.en = t.en.value_or(1.0) * (sy > 1e-12 ? sx / sy : 1.0);
        y.anahtar = anahtar(static_cast<double>(t.anahtar));
        y.sahip = sahip;
        p.yazi.push_back(std::move(y));
    }
}

}  // namespace sl::iki_boyut::cizici
