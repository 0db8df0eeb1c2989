// Constraint edits as document operations: adding, removing, changing
// dimensions, the update at the end of every operation, carrying constraints
// to copies and inferring them from the present geometry.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include <QChar>
#include <QString>

#include "sl/ifade.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/girdi.h"
#include "sl/iki_boyut/kisit.h"
#include "sl/iki_boyut/yakin.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::kisit {

using girdi::mm;

namespace {

constexpr double PI = std::numbers::pi;

std::string kayit_turu(const Json& k) {
    return k.is_object() && k.contains("tur") && k["tur"].is_string() ? k["tur"].get<std::string>() : "";
}

const std::string& harf_sozcugu(char c) {
    static const std::string n = "nokta", cz = "çizgi", e = "çember / yay";
    return c == 'n' ? n : c == 'c' ? cz : e;
}

std::string gorunen(const std::string& tur) {
    const std::string* a = ad(tur);
    return a ? *a : tur;
}

}  // namespace

void _veri_yaz(Belge& b, Islem& i, const Json& yeni) {
    belge::Adim a;
    a.tur = "kisit";
    a.eski_kisit = b.kisitlar;
    a.yeni_kisit = yeni;
    b.kisitlar = yeni;
    i.adimlar.push_back(std::move(a));
}

// ---------------------------------------------------------------- adding
std::pair<Json, Json> ekle(Belge& b, const std::string& tur, const Json& ogeler, const std::optional<std::string>& ifade) {
    const auto* im = imza(tur);
    if (!im) throw KisitHatasi("Bilinmeyen kısıt türü: " + tur);
    Json refs = Json::array();
    if (ogeler.is_array())
        for (const auto& r : ogeler) {
            if (!r.is_array() || r.size() != 2) throw KisitHatasi("Kısıt öğesi [kulp, alt] biçiminde olmalı");
            refs.push_back(Json::array({r[0], r[1]}));
        }
    std::string s;
    for (const auto& r : refs) {
        auto t = tur_bul(b, r);
        s += t ? *t : '?';
    }
    if (std::find(im->begin(), im->end(), s) == im->end()) {
        std::string m = gorunen(tur) + " kısıtı için ";
        for (size_t i = 0; i < im->size(); ++i) {
            if (i) m += " ya da ";
            const std::string& g = (*im)[i];
            for (size_t j = 0; j < g.size(); ++j) m += (j ? " + " : "") + harf_sozcugu(g[j]);
        }
        throw KisitHatasi(m + " gerekir");
    }
    for (size_t i = 0; i < refs.size(); ++i)
        for (size_t j = i + 1; j < refs.size(); ++j)
            if (refs[i] == refs[j]) throw KisitHatasi("Aynı öğe / nokta iki kez seçildi");
    Json k;
    k["tur"] = tur;
    k["ogeler"] = refs;
    if (OLCULU().count(tur)) {
        const auto [v, yon] = olc(b, tur, refs);
        if (tur == "aci" && v < 1e-9) throw KisitHatasi("Açı ölçüsü için paralel olmayan iki çizgi seçin");
        k["ad"] = yeni_ad(b.kisitlar);
        const std::string verilen = ifade ? deger_metni(Json(*ifade)) : std::string();
        k["ifade"] = verilen.empty() ? mm(tesmar_ortak::sayi::yuvarla(v, 6)) : verilen;
        if (tur == "yatay_mesafe" || tur == "dikey_mesafe" || tur == "aci") k["yon"] = yon;
    }
    if (tur == "sabit") {
        const Ref r = *ref_oku(refs[0]);
        const Nokta p = *nokta_al(*b.kulp(r.first), r.second);
        k["konum"] = Json::array({p[0], p[1]});
    }
    if (b.doc->surum() <= std::string(dxf::R12))
        b.iletiler.push_back("Bu dosya R12: kısıtlar dosyaya saklanmaz — R2000 ya da üstü olarak kaydedin");
    std::vector<std::string> kulplar;
    for (const auto& r : refs) kulplar.push_back(r[0].get<std::string>());
    try {
        return b.islem("Kısıt: " + gorunen(tur), [&](Islem& i) {
            i.kisit_cozuldu = true;
            Json yeni = b.kisitlar;
            yeni.push_back(k);
            _veri_yaz(b, i, yeni);
            const auto [hareketli, capa] = _hareket(b, k);
            _kademeli_coz(b, std::set<std::string>(kulplar.begin(), kulplar.end()), hareketli, capa);
            Json d = durum(b, kulplar);
            if (!d["fazla"].empty())
                throw KisitHatasi(gorunen(tur) + " kısıtı gereksiz: geometri bunu zaten başka kısıtlarla sağlıyor");
            return std::pair<Json, Json>{k, d};
        });
    } catch (const KisitHatasi& e) {
        throw KisitHatasi(std::string(e.what()) + " — kısıt eklenmedi");
    }
}

// ---------------------------------------------------------------- removing, changing
int sil(Belge& b, const std::optional<std::vector<std::string>>& kulplar, const std::optional<std::vector<int>>& siralar) {
    std::set<std::string> hs;
    if (kulplar) hs.insert(kulplar->begin(), kulplar->end());
    std::set<long long> secili;
    for (size_t i = 0; i < b.kisitlar.size(); ++i)
        for (const auto& r : refler(b.kisitlar[i]))
            if (hs.count(r.first)) secili.insert(static_cast<long long>(i));
    if (siralar) secili.insert(siralar->begin(), siralar->end());
    if (secili.empty()) return 0;
    Json kalan = Json::array();
    for (size_t i = 0; i < b.kisitlar.size(); ++i)
        if (!secili.count(static_cast<long long>(i))) kalan.push_back(b.kisitlar[i]);
    b.islem("Kısıt sil", [&](Islem& i) {
        i.kisit_cozuldu = true;
        _veri_yaz(b, i, _ifadeleri_sabitle(kalan, b.kisitlar));
    });
    return static_cast<int>(secili.size());
}

Json ifadeleri_degistir(Belge& b, const Json& yeni) {
    Json is = b.kisitlar;
    std::vector<std::string> adlar;
    if (yeni.is_object())
        for (auto it = yeni.begin(); it != yeni.end(); ++it) {
            Json* k = nullptr;
            for (auto& x : is)
                if (x.is_object() && x.contains("ad") && x["ad"] == it.key()) k = &x;
            if (!k) throw KisitHatasi("“" + it.key() + "” adlı ölçü kısıtı yok");
            const std::string m = deger_metni(it.value());
            if (m.empty()) throw KisitHatasi(it.key() + " için değer ya da ifade yazın");
            (*k)["ifade"] = m;
            adlar.push_back(it.key());
        }
    degerler(is);
    std::set<std::string> degisen;
    for (const auto& k : is)
        if (k.contains("ad") && std::find(adlar.begin(), adlar.end(), k["ad"].get<std::string>()) != adlar.end())
            for (const auto& r : refler(k)) degisen.insert(r.first);
    return b.islem("Ölçü kısıtı", [&](Islem& i) {
        i.kisit_cozuldu = true;
        _veri_yaz(b, i, is);
        std::set<std::string> hareketli;
        Surukle capa;
        for (const auto& k : b.kisitlar)
            if (k.contains("ad") && std::find(adlar.begin(), adlar.end(), k["ad"].get<std::string>()) != adlar.end()) {
                const auto [h, c] = _hareket(b, k);
                hareketli.insert(h.begin(), h.end());
                for (const auto& [r, p] : c) surukle_ata(capa, r, p);
            }
        return _kademeli_coz(b, degisen.empty() ? kisitli_kulplar(b.kisitlar) : degisen, hareketli, capa).first;
    });
}

// ---------------------------------------------------------------- end-of-operation update
void guncelle(Belge& b, Islem& i) {
    if (b.kisitlar.empty() || i.kisit_cozuldu) return;
    const auto kisitli = kisitli_kulplar(b.kisitlar);
    std::set<std::string> silinen, kose, dokunulan;
    for (const auto& a : i.adimlar) {
        if (a.tur != "degistir" && a.tur != "koseler" && a.tur != "donustur" && a.tur != "sil" && a.tur != "ekle") continue;
        if (!a.varlik || !a.varlik->canli() || a.varlik->sanal()) continue;
        const std::string h = dxf::kulp_metni(a.varlik->kulp());
        if (!kisitli.count(h)) continue;
        if (!b.kulp(h)) silinen.insert(h);
        else if (a.tur == "koseler" && a.eski_kose.noktalar.size() != a.yeni_kose.noktalar.size()) kose.insert(h);
        else if (a.tur != "ekle") dokunulan.insert(h);
    }
    if (!silinen.empty() || !kose.empty()) {
        Json kalan = Json::array();
        for (const auto& k : b.kisitlar) {
            const auto r = refler(k);
            if (std::none_of(r.begin(), r.end(), [&](const Ref& x) { return silinen.count(x.first) || kose.count(x.first); }))
                kalan.push_back(k);
        }
        const size_t n = b.kisitlar.size() - kalan.size();
        _veri_yaz(b, i, _ifadeleri_sabitle(kalan, b.kisitlar));
        std::string neden;
        if (!silinen.empty()) neden = "öğesi silindi";
        if (!kose.empty()) neden += (neden.empty() ? "" : ", ") + std::string("çoklu çizginin köşeleri değişti");
        b.iletiler.push_back(std::to_string(n) + " kısıt kalktı (" + neden + ")");
    }
    const auto simdi = kisitli_kulplar(b.kisitlar);
    std::set<std::string> kalan_dokunulan;
    for (const auto& h : dokunulan)
        if (simdi.count(h) && !kose.count(h)) kalan_dokunulan.insert(h);
    if (kalan_dokunulan.empty()) return;
    Surukle surukle;
    for (const auto& h : kalan_dokunulan) {
        auto e = b.kulp(h);
        if (!e) continue;
        for (const auto& [alt, p] : noktalar(*e)) surukle_ata(surukle, {h, alt}, p);
    }
    try {
        const auto [d, tutuldu] = _kademeli_coz(b, kalan_dokunulan, {}, surukle);
        if (!tutuldu) b.iletiler.push_back("Kısıtlar bu değişikliğe tam izin vermiyor — öğeler kısıtlara göre düzeltildi");
    } catch (const KisitHatasi& e) {
        b.iletiler.push_back(std::string("Kısıtlar çözülemedi: ") + e.what());
    }
}

// ---------------------------------------------------------------- copies
namespace {

// Identifiers of an expression renamed through the map (Unicode letters count).
std::string adlari_degistir(const std::string& ifade, const std::map<std::string, std::string>& harita) {
    const std::u32string t = QString::fromStdString(ifade).toStdU32String();
    auto bas = [](char32_t c) { return c == U'_' || QChar::isLetter(c); };
    auto ic = [](char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); };
    std::u32string s;
    size_t i = 0;
    while (i < t.size()) {
        if (!bas(t[i])) {
            s += t[i++];
            continue;
        }
        size_t k = i;
        while (k < t.size() && ic(t[k])) ++k;
        const std::u32string w = t.substr(i, k - i);
        const std::string ws = QString::fromStdU32String(w).toStdString();
        auto it = harita.find(ws);
        s += it != harita.end() ? QString::fromStdString(it->second).toStdU32String() : w;
        i = k;
    }
    return QString::fromStdU32String(s).toStdString();
}

}  // namespace

std::pair<int, int> kopyala(Belge& b, Islem& i, const std::map<std::string, std::string>& harita, const dxf::Matris44& M) {
    const dxf::Vek3 ux = M.yon_donustur({1, 0, 0});
    const double s = std::hypot(ux.x, ux.y);
    const bool ceyrek = std::fabs(ux.x) < 1e-9 * s;
    const bool egik = !ceyrek && std::fabs(ux.y) > 1e-9 * s;
    const bool olcekli = std::fabs(s - 1) > 1e-9;
    std::map<std::string, double> eski;
    try {
        eski = degerler(b.kisitlar);
    } catch (const KisitHatasi&) {
    }
    std::vector<std::pair<Json, Json>> aday;
    int konmayan = 0;
    for (const auto& k : b.kisitlar) {
        const auto r = refler(k);
        if (r.empty() || !k.contains("ogeler") || r.size() != k["ogeler"].size()) continue;
        if (std::any_of(r.begin(), r.end(), [&](const Ref& x) { return !harita.count(x.first); })) continue;
        std::string tur = kayit_turu(k);
        if (auto y = YONLU().find(tur); y != YONLU().end()) {
            if (egik) {
                ++konmayan;
                continue;
            }
            if (ceyrek) tur = y->second;
        }
        Json c = k;
        c["tur"] = tur;
        Json o = Json::array();
        for (const auto& x : r) o.push_back(Json::array({harita.at(x.first), x.second}));
        c["ogeler"] = o;
        if (c.contains("konum") && c["konum"].is_array() && c["konum"].size() >= 2 && c["konum"][0].is_number() &&
            c["konum"][1].is_number()) {
            const dxf::Vek3 p = M.donustur({c["konum"][0].get<double>(), c["konum"][1].get<double>(), 0});
            c["konum"] = Json::array({p.x, p.y});
        }
        aday.emplace_back(k, c);
    }
    if (aday.empty() && konmayan == 0) return {0, 0};
    std::set<std::string> kullanilan;
    for (const auto& k : b.kisitlar)
        if (k.contains("ad") && k["ad"].is_string()) kullanilan.insert(k["ad"].get<std::string>());
    std::map<std::string, std::string> adlar;
    for (auto& [kaynak, c] : aday) {
        if (!c.contains("ad")) continue;
        int n = 1;
        while (kullanilan.count("d" + std::to_string(n))) ++n;
        const std::string y = "d" + std::to_string(n);
        if (kaynak["ad"].is_string()) adlar[kaynak["ad"].get<std::string>()] = y;
        c["ad"] = y;
        kullanilan.insert(y);
    }
    std::vector<std::pair<Json, Json>> konan;
    for (auto& [kaynak, c] : aday) {
        const std::string tur = kayit_turu(c);
        if (c.contains("ad")) {
            const std::string eski_ad = kaynak["ad"].is_string() ? kaynak["ad"].get<std::string>() : "";
            // Without a known value (the list could not be evaluated) a scaled length
            // keeps its rewritten expression: the number 0 would be refused anyway.
            if (olcekli && UZUNLUKLU().count(tur) && eski.count(eski_ad))
                c["ifade"] = mm(tesmar_ortak::sayi::yuvarla(eski.at(eski_ad) * s, 6));
            else
                c["ifade"] = adlari_degistir(deger_metni(kaynak.value("ifade", Json(""))), adlar);
        }
        if (c.contains("yon")) {
            try {
                c["yon"] = olc(b, tur, c["ogeler"]).second;
            } catch (...) {
                ++konmayan;
                continue;
            }
        }
        if (!gecerli(b, c)) {
            ++konmayan;
            continue;
        }
        konan.emplace_back(kaynak, c);
    }
    // A copied expression must not name a dimension that no record carries:
    // such an expression is frozen to the value its source had.
    std::set<std::string> tasinan;
    for (const auto& k : b.kisitlar)
        if (k.contains("ad") && k["ad"].is_string()) tasinan.insert(k["ad"].get<std::string>());
    for (const auto& [kaynak, c] : konan)
        if (c.contains("ad")) tasinan.insert(c["ad"].get<std::string>());
    for (auto& [kaynak, c] : konan) {
        if (!c.contains("ifade") || !c["ifade"].is_string()) continue;
        const auto kullandigi = ifade::adlar(c["ifade"].get<std::string>());
        if (std::all_of(kullandigi.begin(), kullandigi.end(), [&](const auto& n) { return tasinan.count(n) != 0; })) continue;
        const std::string eski_ad = kaynak["ad"].is_string() ? kaynak["ad"].get<std::string>() : "";
        c["ifade"] = mm(tesmar_ortak::sayi::yuvarla(eski.count(eski_ad) ? eski.at(eski_ad) : 0.0, 6));
    }
    if (!konan.empty()) {
        Json yeni = b.kisitlar;
        for (const auto& [kaynak, c] : konan) yeni.push_back(c);
        _veri_yaz(b, i, yeni);
    }
    if (konmayan > 0)
        b.iletiler.push_back(std::to_string(konmayan) +
                             " kısıt kopyaya konmadı (yöne bağlı kısıt — yatay / dikey — döndürülmüş kopyada geçersiz)");
    return {static_cast<int>(konan.size()), konmayan};
}

// ---------------------------------------------------------------- inference
using yakin::yakin_ciftler;

std::vector<std::pair<std::string, int>> otomatik(Belge& b, const std::vector<std::string>& kulplar, double aci_tol) {
    std::vector<std::string> ogeler;
    for (const auto& h : kulplar)
        if (std::find(ogeler.begin(), ogeler.end(), h) == ogeler.end() && destekli(b.kulp(h).get())) ogeler.push_back(h);
    if (ogeler.empty()) throw KisitHatasi("Seçimde kısıt konabilecek öğe yok (çizgi, çember, yay, çoklu çizgi)");
    const Json var = b.kisitlar;
    Json yeni = Json::array();
    std::vector<std::pair<Ref, Nokta>> uclar;
    for (const auto& h : ogeler)
        for (const auto& [alt, p] : noktalar(*b.kulp(h)))
            if (alt == "bas" || alt == "son" || (!alt.empty() && alt[0] == 'k')) uclar.emplace_back(Ref{h, alt}, p);
    std::map<Ref, Ref> ata;
    auto bul = [&](Ref x) {
        if (!ata.count(x)) ata[x] = x;
        while (ata[x] != x) x = ata[x];
        return x;
    };
    auto bagla = [&](const Ref& p, const Ref& q) {
        const Ref rp = bul(p), rq = bul(q);
        ata[rq] = rp;
    };
    for (const auto& k : var)
        if (kayit_turu(k) == "cakisik") {
            const auto r = refler(k);
            if (r.size() == 2) bagla(r[0], r[1]);
        }
    if (!uclar.empty()) {
        std::vector<Nokta> xy;
        double olcek = 1.0;
        for (const auto& [r, p] : uclar) {
            xy.push_back(p);
            olcek = std::max({olcek, std::fabs(p[0]), std::fabs(p[1])});
        }
        for (const auto& [a, c] : yakin_ciftler(xy, 1e-06 * olcek)) {
            const Ref& ra = uclar[a].first;
            const Ref& rb = uclar[c].first;
            if (ra.first == rb.first || bul(ra) == bul(rb)) continue;
            bagla(ra, rb);
            yeni.push_back({{"tur", "cakisik"}, {"ogeler", Json::array({ref_json(ra), ref_json(rb)})}});
        }
    }
    std::set<Ref> yon_var;
    for (const auto& k : var)
        if (kayit_turu(k) == "yatay" || kayit_turu(k) == "dikey") {
            const auto r = refler(k);
            if (!r.empty()) yon_var.insert(r[0]);
        }
    std::vector<Ref> cizgiler, egriler;
    for (const auto& h : ogeler) {
        auto e = b.kulp(h);
        std::vector<Ref> rs;
        if (e->tur() == "LWPOLYLINE")
            for (size_t n = 0; n < _kenarlar(*e).size(); ++n) rs.push_back({h, "s" + std::to_string(n)});
        else
            rs.push_back({h, ""});
        for (const auto& r : rs) (tur_bul(b, r) == 'c' ? cizgiler : egriler).push_back(r);
    }
    const double tol = aci_tol * PI / 180.0;
    for (const auto& r : cizgiler) {
        auto [a, c] = _cizgi_uclari(b, r);
        if (std::hypot(c[0] - a[0], c[1] - a[1]) < 1e-09 || yon_var.count(r)) continue;
        const double aci = tesmar_ortak::sayi::mod(std::atan2(c[1] - a[1], c[0] - a[0]), PI);
        if (std::min(aci, PI - aci) <= tol)
            yeni.push_back({{"tur", "yatay"}, {"ogeler", Json::array({ref_json(r)})}});
        else if (std::fabs(aci - PI / 2) <= tol)
            yeni.push_back({{"tur", "dikey"}, {"ogeler", Json::array({ref_json(r)})}});
    }
    std::set<std::pair<Ref, Ref>> teget_var;
    for (const auto& k : var)
        if (kayit_turu(k) == "teget") {
            const auto r = refler(k);
            if (r.size() == 2) {
                teget_var.insert({r[0], r[1]});
                teget_var.insert({r[1], r[0]});
            }
        }
    const std::set<Ref> egri_k(egriler.begin(), egriler.end());
    struct GrupUcu {
        Ref r;
        Nokta d;
        bool egri;
    };
    std::vector<std::pair<Ref, std::vector<GrupUcu>>> gruplar;
    std::map<Ref, size_t> grup_yeri;
    std::vector<Ref> hepsi = cizgiler;
    hepsi.insert(hepsi.end(), egriler.begin(), egriler.end());
    for (const auto& r : hepsi)
        for (const auto& u : _uclar(b, r)) {
            const Ref kok = bul(u.ref);
            auto it = grup_yeri.find(kok);
            if (it == grup_yeri.end()) {
                it = grup_yeri.emplace(kok, gruplar.size()).first;
                gruplar.push_back({kok, {}});
            }
            gruplar[it->second].second.push_back({r, u.yon, egri_k.count(r) != 0});
        }
    const double sin_tol = std::sin(tol);
    for (const auto& [kok, g] : gruplar)
        for (size_t x = 0; x < g.size(); ++x)
            for (size_t y = x + 1; y < g.size(); ++y) {
                const auto& [r1, d1, e1] = g[x];
                const auto& [r2, d2, e2] = g[y];
                if (r1 == r2 || (!e1 && !e2) || teget_var.count({r1, r2})) continue;
                const double L = std::hypot(d1[0], d1[1]) * std::hypot(d2[0], d2[1]);
                if (L > 1e-12 && std::fabs(d1[0] * d2[1] - d1[1] * d2[0]) / L <= sin_tol) {
                    teget_var.insert({r1, r2});
                    teget_var.insert({r2, r1});
                    const Ref& ilk = e1 ? r1 : r2;
                    const Ref& ikinci = e1 ? r2 : r1;
                    yeni.push_back({{"tur", "teget"}, {"ogeler", Json::array({ref_json(ilk), ref_json(ikinci)})}});
                }
            }
    if (yeni.empty()) return {};
    const std::set<std::string> secim(ogeler.begin(), ogeler.end());
    b.islem("Otomatik kısıt", [&](Islem& i) {
        i.kisit_cozuldu = true;
        Json liste = var;
        for (const auto& k : yeni) liste.push_back(k);
        _veri_yaz(b, i, liste);
        const Json sonuc = _coz_ve_yaz(b, secim);
        if (!sonuc["fazla"].empty()) {
            std::set<size_t> gereksiz;
            for (const auto& p : sonuc["fazla"])
                if (p.get<size_t>() >= var.size()) gereksiz.insert(p.get<size_t>());
            Json kalan = Json::array();
            for (size_t n = 0; n < b.kisitlar.size(); ++n)
                if (!gereksiz.count(n)) kalan.push_back(b.kisitlar[n]);
            _veri_yaz(b, i, kalan);
            _coz_ve_yaz(b, secim);
        }
    });
    std::vector<std::pair<std::string, int>> say;
    for (size_t n = var.size(); n < b.kisitlar.size(); ++n) {
        const std::string t = kayit_turu(b.kisitlar[n]);
        auto it = std::find_if(say.begin(), say.end(), [&](const auto& p) { return p.first == t; });
        if (it == say.end()) say.emplace_back(t, 1);
        else ++it->second;
    }
    return say;
}

}  // namespace sl::iki_boyut::kisit
