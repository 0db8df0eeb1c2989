#include "sl/dxf/tarama.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;

struct DesenCizgisi {
    double aci, bx, by, ox, oy;
    std::vector<double> kesikler;
};

// Metric (ISO) pattern definitions, millimetres.
const std::map<std::string, std::vector<DesenCizgisi>>& desenler() {
    static const std::map<std::string, std::vector<DesenCizgisi>> d = {
        {"ANSI31", {{45, 0, 0, 0, 3.175, {}}}},
        {"ANSI32", {{45, 0, 0, 0, 9.525, {}}, {45, 4.490128, 0, 0, 9.525, {}}}},
        {"ANSI33", {{45, 0, 0, 0, 6.35, {}}, {45, 4.490128, 0, 0, 6.35, {3.175, -1.5875}}}},
        {"ANSI34", {{45, 0, 0, 0, 19.05, {}}, {45, 4.490128, 0, 0, 19.05, {}}, {45, 8.980256, 0, 0, 19.05, {}},
                    {45, 13.470384, 0, 0, 19.05, {}}}},
        {"ANSI35", {{45, 0, 0, 0, 6.35, {}}, {45, 4.490128, 0, 0, 6.35, {7.9375, -1.5875, 0, -1.5875}}}},
        {"ANSI36", {{45, 0, 0, 5.55625, 3.175, {7.9375, -1.5875, 0, -1.5875}}}},
        {"ANSI37", {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}}},
        {"ANSI38", {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 6.35, 3.175, {7.9375, -4.7625}}}},
        {"LINE", {{0, 0, 0, 0, 3.175, {}}}},
        {"NET", {{0, 0, 0, 0, 3.175, {}}, {90, 0, 0, 0, 3.175, {}}}},
        {"NET3", {{0, 0, 0, 0, 3.175, {}}, {60, 0, 0, 0, 3.175, {}}, {120, 0, 0, 0, 3.175, {}}}},
        {"DASH", {{0, 0, 0, 3.175, 3.175, {3.175, -3.175}}}},
        {"DOTS", {{0, 0, 0, 0.79375, 1.5875, {0, -1.5875}}}},
        {"SQUARE", {{0, 0, 0, 0, 3.175, {3.175, -3.175}}, {90, 0, 0, 0, 3.175, {3.175, -3.175}}}},
        {"STEEL", {{45, 0, 0, 0, 3.175, {}}, {45, 0, 1.5875, 0, 3.175, {}}}},
        {"BRICK", {{0, 0, 0, 0, 6.35, {}}, {90, 0, 0, 6.35, 6.35, {6.35, -6.35}}, {90, 6.35, 0, 6.35, 6.35, {-6.35, 6.35}}}},
        {"ZIGZAG", {{0, 0, 0, 3.175, 3.175, {3.175, -3.175}}, {90, 3.175, 0, 3.175, 3.175, {3.175, -3.175}}}},
    };
    return d;
}

// [b, e) of the path data (after 91) and the index of 91.
struct Yerler {
    size_t yol_sayisi = EtiketListesi::npos, bas = 0, son = 0;
    std::vector<std::pair<size_t, size_t>> yollar;  // [92, end of the edge data) of each path
};

Yerler yerler(const Varlik& h) {
    Yerler y;
    const auto aralik = h.alt_aralik_(1);
    const size_t b = aralik.first, e = aralik.second;
    if (b == EtiketListesi::npos) return y;
    const auto& et = h.etiketler();
    const size_t i = et.bul(91, b, e);
    if (i == EtiketListesi::npos) return y;
    y.yol_sayisi = i;
    y.bas = i + 1;
    // The paths end where the hatch style (75) begins.
    size_t j = y.bas;
    int64_t n = tam_oku(et.deger(i)).value_or(0);
    // Walk the paths by their counts.
    auto kod = [&](size_t k) { return k < e ? et.kod(k) : -1; };
    auto tam = [&](size_t k) { return k < e ? tam_oku(et.deger(k)).value_or(0) : 0; };
    for (int64_t p = 0; p < n && j < e; ++p) {
        if (kod(j) != 92) break;
        const size_t yol_basi = j;
        const int64_t bayrak = tam(j);
        ++j;
        if (bayrak & 2) {
            while (j < e && (kod(j) == 72 || kod(j) == 73)) ++j;
            if (kod(j) == 93) ++j;
            while (j < e && (kod(j) == 10 || kod(j) == 20 || kod(j) == 42)) ++j;
        } else {
            const int64_t kenar = kod(j) == 93 ? tam(j) : 0;
            if (kod(j) == 93) ++j;
            for (int64_t k = 0; k < kenar && j < e; ++k) {
                if (kod(j) != 72) break;
                const int64_t tip = tam(j);
                ++j;
                if (tip == 4) {
                    while (j < e && (kod(j) == 94 || kod(j) == 73 || kod(j) == 74 || kod(j) == 95 || kod(j) == 96)) ++j;
                    while (j < e && (kod(j) == 40 || kod(j) == 10 || kod(j) == 20 || kod(j) == 42)) ++j;
                    if (kod(j) == 97 && (kod(j + 1) == 11 || kod(j + 1) == 12)) {
                        ++j;
                        while (j < e && (kod(j) == 11 || kod(j) == 21 || kod(j) == 12 || kod(j) == 22 || kod(j) == 13 || kod(j) == 23)) ++j;
                    }
                } else {
                    while (j < e && (kod(j) == 10 || kod(j) == 20 || kod(j) == 11 || kod(j) == 21 || kod(j) == 40 ||
                                     kod(j) == 50 || kod(j) == 51 || kod(j) == 73))
                        ++j;
                }
            }
        }
        y.yollar.emplace_back(yol_basi, j);
        if (kod(j) == 97) {
            const int64_t m = tam(j);
            ++j;
            for (int64_t k = 0; k < m && kod(j) == 330; ++k) ++j;
        }
    }
    y.son = j;
    return y;
}

}  // namespace

std::vector<TaramaYolu> tarama_yollari(const Varlik& h) {
    std::vector<TaramaYolu> r;
    const Yerler y = yerler(h);
    if (y.yol_sayisi == EtiketListesi::npos) return r;
    const auto& et = h.etiketler();
    for (size_t p = 0; p < y.yollar.size(); ++p) {
        auto [j, kenar_sonu] = y.yollar[p];
        const size_t yol_sonu = p + 1 < y.yollar.size() ? y.yollar[p + 1].first : y.son;
        TaramaYolu yol;
        yol.bayrak = tam_oku(et.deger(j)).value_or(0);
        ++j;
        if (yol.cokgen()) {
            for (; j < kenar_sonu; ++j) {
                const int k = et.kod(j);
                if (k == 73) yol.kapali = tam_oku(et.deger(j)).value_or(1) != 0;
                else if (k == 10) yol.koseler.push_back({sayi_oku(et.deger(j)).value_or(0), 0, 0});
                else if (k == 20 && !yol.koseler.empty()) yol.koseler.back().y = sayi_oku(et.deger(j)).value_or(0);
                else if (k == 42 && !yol.koseler.empty()) yol.koseler.back().bombe = sayi_oku(et.deger(j)).value_or(0);
            }
        } else {
            for (; j < kenar_sonu; ++j) yol.kenar_etiketleri.push_back({et.kod(j), std::string(et.deger(j))});
        }
        for (j = kenar_sonu; j < yol_sonu; ++j)
            if (et.kod(j) == 330) yol.kaynaklar.emplace_back(et.deger(j));
        r.push_back(std::move(yol));
    }
    return r;
}

void tarama_yollarini_yaz(Varlik& h, const std::vector<TaramaYolu>& yollar) {
    const Yerler y = yerler(h);
    if (y.yol_sayisi == EtiketListesi::npos) throw DxfYapiHatasi("HATCH yapısı bozuk (91 yok).");
    auto& et = h.etiketler_duzenle();
    et.sil(y.bas, y.son - y.bas);
    et.degistir(y.yol_sayisi, std::to_string(yollar.size()));
    size_t i = y.bas;
    for (const auto& yol : yollar) {
        et.araya(i++, 92, std::to_string(yol.bayrak));
        if (yol.cokgen()) {
            const bool bombe = std::any_of(yol.koseler.begin(), yol.koseler.end(), [](auto& k) { return k.bombe != 0; });
            et.araya(i++, 72, bombe ? "1" : "0");
            et.araya(i++, 73, yol.kapali ? "1" : "0");
            et.araya(i++, 93, std::to_string(yol.koseler.size()));
            for (const auto& k : yol.koseler) {
                et.araya(i++, 10, sayi_metni(k.x));
                et.araya(i++, 20, sayi_metni(k.y));
                if (bombe) et.araya(i++, 42, sayi_metni(k.bombe));
            }
        } else {
            for (const auto& e : yol.kenar_etiketleri) et.araya(i++, e.kod, e.deger);
        }
        et.araya(i++, 97, std::to_string(yol.kaynaklar.size()));
        for (const auto& k : yol.kaynaklar) et.araya(i++, 330, k);
    }
}

void tarama_yollarini_temizle(Varlik& h) { tarama_yollarini_yaz(h, {}); }

void tarama_cokgen_yolu_ekle(Varlik& h, const std::vector<TaramaKosesi>& k, bool kapali, int64_t bayrak) {
    auto y = tarama_yollari(h);
    TaramaYolu yol;
    yol.bayrak = bayrak | 2;
    yol.kapali = kapali;
    yol.koseler = k;
    y.push_back(std::move(yol));
    tarama_yollarini_yaz(h, y);
}

namespace {
// Rewrites the fill part: 75, 76 and the pattern lines up to the seed points (98).
void dolgu_yaz(Varlik& h, const std::vector<DesenCizgisi>* cizgiler, double aci, double olcek) {
    const Yerler y = yerler(h);
    auto& et = h.etiketler_duzenle();
    auto [b, e] = h.alt_aralik_(1);
    size_t bas = y.son, son = et.bul(98, y.son, e);
    if (son == EtiketListesi::npos) son = e;
    et.sil(bas, son - bas);
    size_t i = bas;
    et.araya(i++, 75, "1");
    et.araya(i++, 76, "1");
    if (cizgiler) {
        et.araya(i++, 52, sayi_metni(aci));
        et.araya(i++, 41, sayi_metni(olcek));
        et.araya(i++, 77, "0");
        et.araya(i++, 78, std::to_string(cizgiler->size()));
        for (const auto& c : *cizgiler) {
            et.araya(i++, 53, sayi_metni(c.aci));
            et.araya(i++, 43, sayi_metni(c.bx));
            et.araya(i++, 44, sayi_metni(c.by));
            et.araya(i++, 45, sayi_metni(c.ox));
            et.araya(i++, 46, sayi_metni(c.oy));
            et.araya(i++, 79, std::to_string(c.kesikler.size()));
            for (double k : c.kesikler) et.araya(i++, 49, sayi_metni(k));
        }
    }
    if (et.bul(98, b, h.alt_aralik_(1).second) == EtiketListesi::npos) et.araya(i, 98, "0");
}
}  // namespace

void tarama_duz_dolgu(Varlik& h) {
    h.ata("pattern_name", std::string("SOLID"));
    h.ata("solid_fill", int64_t{1});
    dolgu_yaz(h, nullptr, 0, 1);
}

void tarama_desen(Varlik& h, const std::string& ad, double olcek, double aci, bool metrik) {
    auto it = desenler().find(ad);
    if (it == desenler().end()) throw DxfDegerHatasi("Bilinmeyen tarama deseni: " + ad);
    if (!(olcek > 0) || !std::isfinite(aci)) throw DxfDegerHatasi("Tarama ölçeği pozitif olmalı.");
    const double k = olcek * (metrik ? 1.0 : 1.0 / 25.4);
    const double c = std::cos(aci * PI / 180), s = std::sin(aci * PI / 180);
    std::vector<DesenCizgisi> cz;
    for (const auto& d : it->second) {
        DesenCizgisi n = d;
        n.aci = std::fmod(d.aci + aci, 360.0);
        n.bx = (d.bx * c - d.by * s) * k;
        n.by = (d.bx * s + d.by * c) * k;
        // Offsets are relative to the line direction, so only scaled... as stored they are in
        // world terms: turn them with the pattern.
        n.ox = (d.ox * c - d.oy * s) * k;
        n.oy = (d.ox * s + d.oy * c) * k;
        for (auto& x : n.kesikler) x *= k;
        cz.push_back(std::move(n));
    }
    h.ata("pattern_name", ad);
    h.ata("solid_fill", int64_t{0});
    dolgu_yaz(h, &cz, aci, olcek);
}

std::vector<std::string> desen_adlari() {
    std::vector<std::string> r;
    for (auto& [a, d] : desenler()) r.push_back(a);
    return r;
}

bool desen_var(const std::string& ad) { return desenler().count(ad) > 0; }

int desen_cizgi_sayisi(const Varlik& h) {
    auto [b, e] = h.alt_aralik_(1);
    if (b == EtiketListesi::npos) return 0;
    const Yerler y = yerler(h);
    const auto& et = h.etiketler();
    int n = 0;
    for (size_t i = y.son; i < e; ++i)
        if (et.kod(i) == 53) ++n;
    return n;
}

void Varlik::tarama_donustur_(const Matris44& m) {
    const Ocs eski(nokta("extrusion"));
    const Vek3 ux = m.yon_donustur(eski.ux), uy = m.yon_donustur(eski.uy);
    Vek3 uz = m.yon_donustur(eski.uz);
    const Ocs yeni(uz.birim());
    const double sx = ux.uzunluk(), sy = uy.uzunluk();
    if (std::abs(sx - sy) > 1e-9 * std::max(sx, sy) || std::abs(ux.nokta(uy)) > 1e-9 * sx * sy)
        throw DxfDonusumHatasi("'HATCH' dönüştürülemiyor: düzlemde eşit olmayan ölçek.");
    const Vek3 ox = yeni.ocs_ye(ux), oy = yeni.ocs_ye(uy);
    const bool ters = ox.x * oy.y - ox.y * oy.x < 0;
    auto yollar = tarama_yollari(*this);
    const double z = nokta("elevation").z;
    auto donustur = [&](double x, double y) { return yeni.ocs_ye(m.donustur(eski.dunyaya({x, y, z}))); };
    auto yon = [&](double x, double y) { return yeni.ocs_ye(m.yon_donustur(eski.dunyaya({x, y, 0}))); };
    double yz = donustur(0, 0).z;
    const double aci_fark = std::atan2(ox.y, ox.x) * 180 / PI;
    for (auto& y : yollar) {
        if (y.cokgen()) continue;
        // Edge paths: lines, arcs, ellipses and splines tag by tag.
        auto& e = y.kenar_etiketleri;
        int tip = 0;
        for (size_t i = 0; i < e.size(); ++i) {
            const int k = e[i].kod;
            if (k == 72) {
                tip = static_cast<int>(tam_oku(e[i].deger).value_or(0));
                if (ters && (tip == 2 || tip == 3))
                    throw DxfDonusumHatasi("'HATCH' dönüştürülemiyor: yay kenarlı yol aynalanamaz.");
                continue;
            }
            const bool nokta_mi = (k == 10 || k == 11 || k == 12 || k == 13) && i + 1 < e.size() && e[i + 1].kod == k + 10;
            if (nokta_mi) {
                const double x = sayi_oku(e[i].deger).value_or(0), yy = sayi_oku(e[i + 1].deger).value_or(0);
                const bool vektor = (tip == 3 && k == 11) || (tip == 4 && (k == 12 || k == 13));
                const Vek3 p = vektor ? yon(x, yy) : donustur(x, yy);
                e[i].deger = sayi_metni(p.x);
                e[i + 1].deger = sayi_metni(p.y);
                ++i;
            } else if (tip == 2 && k == 40) {
                e[i].deger = sayi_metni(sayi_oku(e[i].deger).value_or(0) * sx);
            } else if (tip == 2 && (k == 50 || k == 51)) {
                e[i].deger = sayi_metni(sayi_oku(e[i].deger).value_or(0) + aci_fark);
            }
        }
    }
    for (auto& y : yollar)
        for (auto& k : y.koseler) {
            const Vek3 p = donustur(k.x, k.y);
            k.x = p.x;
            k.y = p.y;
            yz = p.z;
            if (ters) k.bombe = -k.bombe;
        }
    tarama_yollarini_yaz(*this, yollar);
    ata("elevation", Vek3{0, 0, yz});
    if (yeni.uz.yakin({0, 0, 1}, 1e-12)) ata("extrusion", Vek3{0, 0, 1});
    else ata("extrusion", yeni.uz);
    // Pattern: turn and scale with the hatch.
    if (tam("solid_fill") == 0 && desen_var(metin("pattern_name"))) {
        const double a = std::atan2(ox.y, ox.x) * 180 / PI;
        tarama_desen(*this, metin("pattern_name"), sayi("pattern_scale") * sx, std::fmod(sayi("pattern_angle") + a, 360.0));
    }
}

}  // namespace sl::dxf
