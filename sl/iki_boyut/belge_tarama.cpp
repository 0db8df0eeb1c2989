// Hatches and their association with boundary entities.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/sinir.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::KodDeger;
using dxf::Varlik;
using dxf::VarlikPtr;

bool YolKaydi::operator==(const YolKaydi& o) const {
    if (bayrak != o.bayrak || noktalar.size() != o.noktalar.size()) return false;
    for (size_t i = 0; i < noktalar.size(); ++i)
        if (noktalar[i].x != o.noktalar[i].x || noktalar[i].y != o.noktalar[i].y ||
            noktalar[i].bombe != o.noktalar[i].bombe)
            return false;
    return true;
}

std::vector<YolKaydi> yollari_oku(const Varlik& e) {
    std::vector<YolKaydi> s;
    for (const auto& y : dxf::tarama_yollari(e)) s.push_back({y.koseler, y.bayrak});
    return s;
}

void _yollari_yaz(Varlik& e, const std::vector<YolKaydi>& yollar) {
    dxf::tarama_yollarini_temizle(e);
    for (const auto& y : yollar) dxf::tarama_cokgen_yolu_ekle(e, y.noktalar, true, y.bayrak);
}

std::vector<size_t> dongu_sirasi(const std::vector<double>& alanlar) {
    std::vector<size_t> s(alanlar.size());
    std::iota(s.begin(), s.end(), 0);
    std::stable_sort(s.begin(), s.end(), [&](size_t a, size_t b) { return -std::abs(alanlar[a]) < -std::abs(alanlar[b]); });
    return s;
}

// ---------------------------------------------------------------- association data
std::optional<Iliski> _iliski_oku(const Varlik& e) {
    if (!e.xdata_var(ILISKI_UYGULAMA)) return std::nullopt;
    const std::vector<KodDeger> t = e.xdata_al(ILISKI_UYGULAMA);
    auto metin = [](const Deger& d) -> std::optional<std::string> {
        if (std::holds_alternative<std::string>(d)) return std::get<std::string>(d);
        return std::nullopt;
    };
    if (t.size() < 2 || t[0].kod != 1000 || metin(t[0].deger) != std::optional<std::string>("TARAMA_ILISKI"))
        return std::nullopt;
    auto kendi = metin(t[1].deger);
    if (t[1].kod != 1005 || !kendi || dxf::kulp_oku(*kendi) != std::optional<uint64_t>(e.kulp())) return std::nullopt;
    Iliski sonuc;
    size_t j = 2;
    auto tam = [](const Deger& d) -> std::optional<int64_t> {
        if (std::holds_alternative<int64_t>(d)) return std::get<int64_t>(d);
        if (std::holds_alternative<double>(d)) {
            const double x = std::get<double>(d);
            if (std::isfinite(x)) return static_cast<int64_t>(x);
            return std::nullopt;
        }
        if (std::holds_alternative<std::string>(d)) return dxf::tam_oku(std::get<std::string>(d));
        return std::nullopt;
    };
    auto deger_metni = [](const Deger& d) {
        if (std::holds_alternative<std::string>(d)) return std::get<std::string>(d);
        if (std::holds_alternative<int64_t>(d)) return std::to_string(std::get<int64_t>(d));
        if (std::holds_alternative<double>(d)) return dxf::sayi_metni(std::get<double>(d));
        return std::string();
    };
    while (j < t.size()) {
        IliskiGrubu g;
        g.kip = deger_metni(t[j].deger);
        ++j;
        if (g.kip == "nokta") {
            if (j >= t.size() || !std::holds_alternative<dxf::Vek3>(t[j].deger)) return std::nullopt;
            const auto p = std::get<dxf::Vek3>(t[j].deger);
            g.nokta = std::make_pair(p.x, p.y);
            ++j;
        }
        for (auto* liste : {&g.dis, &g.ada}) {
            if (j >= t.size()) return std::nullopt;
            auto n = tam(t[j].deger);
            if (!n || *n < 0) return std::nullopt;
            if (j + 1 + static_cast<size_t>(*n) > t.size()) return std::nullopt;
            for (int64_t k = 0; k < *n; ++k) liste->push_back(deger_metni(t[j + 1 + static_cast<size_t>(k)].deger));
            j += 1 + static_cast<size_t>(*n);
        }
        sonuc.push_back(std::move(g));
    }
    if (sonuc.empty()) return std::nullopt;
    return sonuc;
}

// GCC 12 reports a false "maybe uninitialized" on moving the tag variants here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void _iliski_yaz(dxf::Belge& doc, Varlik& tarama, const std::optional<Iliski>& iliski) {
    if (!iliski || iliski->empty()) {
        if (tarama.xdata_var(ILISKI_UYGULAMA)) tarama.xdata_sil(ILISKI_UYGULAMA);
        return;
    }
    doc.uygulama_ekle(ILISKI_UYGULAMA);
    std::vector<KodDeger> t;
    auto ekle = [&t](int kod, Deger d) { t.push_back(KodDeger{kod, std::move(d)}); };
    ekle(1000, std::string("TARAMA_ILISKI"));
    ekle(1005, dxf::kulp_metni(tarama.kulp()));
    for (const auto& g : *iliski) {
        ekle(1000, g.kip);
        if (g.kip == "nokta") {
            if (!g.nokta) throw BelgeHatasi("Tarama ilişkisinin nokta grubunda seçim noktası yok");
            ekle(1010, dxf::Vek3(g.nokta->first, g.nokta->second, 0.0));
        }
        for (const auto* liste : {&g.dis, &g.ada}) {
            ekle(1071, static_cast<int64_t>(liste->size()));
            for (const auto& h : *liste) ekle(1005, h);
        }
    }
    tarama.xdata_ata(ILISKI_UYGULAMA, t);
}
#pragma GCC diagnostic pop

// ---------------------------------------------------------------- hatch
std::string Belge::tarama(const std::vector<std::vector<dxf::TaramaKosesi>>& donguler,
                          const std::optional<std::string>& desen, double olcek, double aci,
                          const std::optional<Iliski>& iliski) {
    std::string ad = desen.value_or("");
    {
        const char* b = " \t\n\r\f\v";
        const auto i = ad.find_first_not_of(b);
        ad = i == std::string::npos ? std::string() : ad.substr(i, ad.find_last_not_of(b) - i + 1);
        for (auto& c : ad)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    if (ad != "SOLID" && !dxf::desen_var(ad)) throw BelgeHatasi("Bilinmeyen tarama deseni: “" + ad + "”");
    if (donguler.empty()) throw BelgeHatasi("Taranacak sınır yok");
    return islem("Tarama", [&](Islem&) {
        Varlik& h = msp().tarama_ekle(_oznitelik());
        // Recorded at once: a refused loop reverts the whole hatch.
        const std::string kulp_metni = _yeni(h.shared_from_this());
        if (ad == "SOLID") {
            dxf::tarama_duz_dolgu(h);
        } else {
            bool metrik = true;
            if (auto m = doc->baslik().al("$MEASUREMENT")) metrik = dxf::deger_tam(*m) != 0;
            dxf::tarama_desen(h, ad, olcek, aci, metrik);
        }
        h.ata("color", int64_t{256});
        for (size_t i = 0; i < donguler.size(); ++i) dxf::tarama_cokgen_yolu_ekle(h, donguler[i], true, i == 0 ? 1 : 0);
        if (iliski && !iliski->empty()) _iliski_yaz(*doc, h, iliski);
        return kulp_metni;
    });
}

std::optional<Iliski> Belge::tarama_iliskisi(const std::string& h) const {
    VarlikPtr e = kulp(h);
    if (!e || e->tur() != "HATCH") return std::nullopt;
    return _iliski_oku(*e);
}

void Belge::_xdata_degistir(Islem& i, const VarlikPtr& e, const std::optional<Iliski>& iliski) {
    Adim a;
    a.tur = "iliski";
    a.varlik = e;
    a.eski_iliski = _iliski_oku(*e);
    a.yeni_iliski = iliski;
    i.adimlar.push_back(a);
    _iliski_yaz(*doc, *e, iliski);
}

void Belge::_iliski_kaldir(Islem& i, const VarlikPtr& e, const std::string& neden) {
    _xdata_degistir(i, e, std::nullopt);
    iletiler.push_back("Tarama ilişkisi kalktı (" + neden + "); tarama yerinde duruyor");
}

void Belge::_iliskileri_guncelle(Islem& i) {
    std::set<std::string> dokunulan, silinen;
    // One matrix per entity moved exactly once; none for one moved more often.
    std::map<std::string, std::optional<dxf::Matris44>> matrisler;
    for (const auto& a : i.adimlar) {
        if (!a.varlik || !a.varlik->kulp()) continue;
        const std::string h = dxf::kulp_metni(a.varlik->kulp());
        if (a.tur == "sil") {
            silinen.insert(h);
            dokunulan.insert(h);
        } else if (a.tur == "degistir" || a.tur == "koseler" || a.tur == "donustur") {
            dokunulan.insert(h);
            if (a.tur == "donustur") {
                auto [it, yeni] = matrisler.try_emplace(h, a.matris);
                if (!yeni) it->second.reset();
            }
        }
    }
    if (dokunulan.empty()) return;
    const std::vector<VarlikPtr> taramalar = msp().sorgula("HATCH");
    for (const auto& t : taramalar) {
        auto iliski = _iliski_oku(*t);
        if (!iliski) continue;
        const std::string th = dxf::kulp_metni(t->kulp());
        if (silinen.count(th)) continue;
        std::set<std::string> sinir;
        for (const auto& g : *iliski) {
            sinir.insert(g.dis.begin(), g.dis.end());
            sinir.insert(g.ada.begin(), g.ada.end());
        }
        const bool sinir_silindi = std::any_of(sinir.begin(), sinir.end(), [&](const auto& h) { return silinen.count(h) > 0; });
        if (sinir_silindi) {
            _iliski_kaldir(i, t, "sınır öğesi silindi");
            continue;
        }
        const bool sinir_degisti =
            std::any_of(sinir.begin(), sinir.end(), [&](const auto& h) { return dokunulan.count(h) > 0; });
        if (dokunulan.count(th)) {
            auto m = matrisler.find(th);
            if (!sinir_degisti || m == matrisler.end() || !m->second) {
                _iliski_kaldir(i, t, "tarama sınırından ayrı taşındı");
                continue;
            }
            Iliski yeni = *iliski;
            for (auto& g : yeni)
                if (g.kip == "nokta" && g.nokta) {
                    const dxf::Vek3 p = m->second->donustur({g.nokta->first, g.nokta->second, 0.0});
                    g.nokta = std::make_pair(p.x, p.y);
                }
            if (!(yeni == *iliski)) _xdata_degistir(i, t, yeni);
        } else if (!sinir_degisti) {
            continue;
        }
        // Edge paths have no vertex list an undo step could keep: rather than
        // losing them to recomputed loops, the hatch loses its association.
        const auto yollar = dxf::tarama_yollari(*t);
        if (std::any_of(yollar.begin(), yollar.end(), [](const dxf::TaramaYolu& y) { return !y.cokgen(); })) {
            _iliski_kaldir(i, t, "sınırı kenar yollarından oluşuyor");
            continue;
        }
        std::optional<std::vector<YolKaydi>> yeni_yollar;
        try {
            yeni_yollar = _iliski_yollari(*_iliski_oku(*t));
        } catch (const std::exception& x) {
            _iliski_kaldir(i, t, std::string("sınırda kapalı alan kalmadı (") + x.what() + ")");
            continue;
        }
        if (!yeni_yollar) continue;
        const std::vector<YolKaydi> eski = yollari_oku(*t);
        auto ayni = [&] {
            if (eski.size() != yeni_yollar->size()) return false;
            for (size_t k = 0; k < eski.size(); ++k) {
                const auto& a = eski[k];
                const auto& c = (*yeni_yollar)[k];
                if ((a.bayrak & 1) != (c.bayrak & 1) || a.noktalar.size() != c.noktalar.size()) return false;
                for (size_t j = 0; j < a.noktalar.size(); ++j)
                    if (a.noktalar[j].x != c.noktalar[j].x || a.noktalar[j].y != c.noktalar[j].y ||
                        a.noktalar[j].bombe != c.noktalar[j].bombe)
                        return false;
            }
            return true;
        };
        if (ayni()) continue;
        Adim a;
        a.tur = "tarama_yollari";
        a.varlik = t;
        a.eski_yol = eski;
        a.yeni_yol = *yeni_yollar;
        i.adimlar.push_back(a);
        _yollari_yaz(*t, a.yeni_yol);
    }
}

std::optional<std::vector<YolKaydi>> Belge::_iliski_yollari(const Iliski& iliski) {
    std::unique_ptr<cizici::Onbellek> ob;  // built once, for the first pick-point group
    std::vector<YolKaydi> yollar;
    auto yol_ekle = [&yollar](const std::vector<sinir::Kenar>& ks) {
        YolKaydi y;
        for (const auto& n : sinir::noktalar(ks, true)) y.noktalar.push_back({n[0], n[1], n[2]});
        yollar.push_back(std::move(y));
    };
    for (const auto& g : iliski) {
        if (g.kip == "nokta") {
            if (!ob) ob = std::make_unique<cizici::Onbellek>(*this);
            // The stored pick point plays no part: the area comes from the boundary entities alone.
            const auto [dis, adalar] = sinir::iliskili_alan(*ob, *this, g.dis, g.ada);
            yol_ekle(dis);
            for (const auto& a : adalar) yol_ekle(a);
        } else {
            auto [donguler, olmayan] = sinir::oge_donguleri(*this, g.dis);
            if (!olmayan.empty() || donguler.empty()) throw sinir::SinirHatasi("sınır öğesi kapalı değil");
            std::vector<double> alanlar;
            for (const auto& d : donguler) alanlar.push_back(sinir::alan(d));
            for (size_t k : dongu_sirasi(alanlar)) yol_ekle(donguler[k]);
        }
    }
    if (yollar.empty()) throw sinir::SinirHatasi("sınır öğeleri artık kapalı bir alan oluşturmuyor");
    yollar.front().bayrak = 1;
    return yollar;
}

}  // namespace sl::iki_boyut::belge
