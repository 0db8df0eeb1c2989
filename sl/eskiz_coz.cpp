// Solving a sketch: dimension check, translation into a PlaneGCS system,
// solve, diagnosis, soundness test, write-back and the status message.
#include "sl/eskiz.h"
#include "sl/gcs.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace sl::eskiz {

namespace {

// General number form of messages (printf %g); NaN never gets a sign.
std::string genel(double x) {
    if (std::isnan(x)) return "nan";
    return tesmar_ortak::sayi::g(x, 6);
}

std::string gorunen_ad(const std::string& tur) {
    const std::string* a = kisit_adi(tur);
    return a ? *a : tur;
}

}  // namespace

// --- dimension check -------------------------------------------------------------------

std::optional<std::pair<int, std::string>> olcu_denetle(const Eskiz& eskiz, const Degerler* degerler,
                                                        const std::vector<Kisit>& ek_kisitlar) {
    const auto& olculu = OLCULU();
    const auto& pozitif = POZITIF_KISITLAR();
    const std::size_t n = eskiz.kisitlar.size() + ek_kisitlar.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Kisit& k = i < eskiz.kisitlar.size() ? eskiz.kisitlar[i] : ek_kisitlar[i - eskiz.kisitlar.size()];
        if (!olculu.count(k.tur)) continue;
        const std::string ad = gorunen_ad(k.tur);
        const int sira = static_cast<int>(i);
        double d = 0.0;
        std::string kaynak;
        if (!k.param) return std::make_pair(sira, ad + " ölçüsü okunamadı (None)");
        if (const std::string* isim = std::get_if<std::string>(&*k.param)) {
            const double* v = nullptr;
            if (degerler) {
                auto it = degerler->find(*isim);
                if (it != degerler->end()) v = &it->second;
            }
            if (!v) return std::make_pair(sira, ad + " ölçüsü okunamadı (" + *isim + ")");
            d = *v;
            kaynak = *isim + " = " + genel(d);
        } else {
            d = std::get<double>(*k.param);
            kaynak = genel(d);
        }
        if (!std::isfinite(d) || std::fabs(d) > EN_BUYUK_OLCU)
            return std::make_pair(sira, ad + " ölçüsü geçersiz (" + kaynak + "; en çok " + genel(EN_BUYUK_OLCU) +
                                            " mm)");
        if (d <= 0 && std::find(pozitif.begin(), pozitif.end(), k.tur) != pozitif.end())
            return std::make_pair(sira, ad + " ölçüsü sıfırdan büyük olmalı (" + kaynak + ")");
    }
    return std::nullopt;
}

// --- translation ---------------------------------------------------------------------------

namespace {

using Harita = std::unordered_map<std::string, int>;

// A name of a record that does not resolve: the record is skipped silently.
struct Atla {};

int bul(const Harita& h, const std::string& ad) {
    auto it = h.find(ad);
    if (it == h.end()) throw Atla{};
    return it->second;
}

const std::string& oge(const Kisit& k, std::size_t i) {
    if (i >= k.ogeler.size())
        throw std::out_of_range("'" + k.tur + "' kısıtının öğe listesi kısa");
    return k.ogeler[i];
}

struct Ceviri {
    const Eskiz& eskiz;
    const Degerler& degerler;
    gcs::Sistem& s;
    Harita pid, lid, cid, aid, eid;
    std::set<std::string> sabit, sabit_cember;
    std::vector<std::pair<int, int>> etiket;  // (tag, index)
    std::set<std::string> bilinmeyen;

    double deger(const Kisit& k) const {
        if (!k.param) throw std::invalid_argument("'" + k.tur + "' kısıtının değeri yok");
        if (const std::string* ad = std::get_if<std::string>(&*k.param)) {
            auto it = degerler.find(*ad);
            if (it == degerler.end()) throw Atla{};
            return it->second;
        }
        return std::get<double>(*k.param);
    }

    std::pair<char, int> egri(const std::string& ad) const {
        if (auto it = cid.find(ad); it != cid.end()) return {'c', it->second};
        return {'a', bul(aid, ad)};
    }

    // A constraint between two curves by their kinds: circle-circle, circle-arc (circle first) or arc-arc,
    // a pair of one kind taken in (kind, index) order.
    using EgriKisiti = int (gcs::Sistem::*)(int, int);
    int egri_cifti(const std::string& e1, const std::string& e2, EgriKisiti cc, EgriKisiti ca, EgriKisiti aa) {
        auto a = egri(e1), b = egri(e2);
        if (b < a) std::swap(a, b);
        if (a.first == 'a' && b.first == 'a') return (s.*aa)(a.second, b.second);
        if (a.first == 'a') return (s.*ca)(b.second, a.second);
        return (s.*cc)(a.second, b.second);
    }

    // The pair with its line first; none when neither is a line.
    std::optional<std::pair<std::string, std::string>> cizgi_once(const std::string& a, const std::string& b) const {
        if (lid.count(a)) return std::pair{a, b};
        if (lid.count(b)) return std::pair{b, a};
        return std::nullopt;
    }

    int merkez(const std::string& ad) const {
        if (const Yay* y = eskiz.yaylar.bul(ad)) return bul(pid, y->merkez);
        const Cember* c = eskiz.cemberler.bul(ad);
        if (!c) throw Atla{};
        return bul(pid, c->merkez);
    }

    const Cizgi& cizgi(const std::string& ad) const {
        bul(lid, ad);
        return eskiz.cizgiler.at(ad);
    }

    void geometri() {
        for (const auto& d : eskiz.donusumler) {
            for (const auto& [_, p] : d.noktalar) sabit.insert(p);
            if (d.tur == "cember")
                for (const auto& o : d.ogeler) sabit_cember.insert(o);
        }
        for (const auto& [ad, p] : eskiz.noktalar) {
            if (ad == ORIJIN)
                pid[ad] = s.add_fixed_point(0.0, 0.0);
            else if (sabit.count(ad))
                pid[ad] = s.add_fixed_point(p[0], p[1]);
            else
                pid[ad] = s.add_point(p[0], p[1]);
        }
        auto nokta = [&](const std::string& ad) {
            auto it = pid.find(ad);
            if (it == pid.end()) throw AnahtarHatasi(ad);
            return it->second;
        };
        for (const auto& [ad, c] : eskiz.cizgiler) lid[ad] = s.add_line(nokta(c[0]), nokta(c[1]));
        for (const auto& [ad, c] : eskiz.cemberler) {
            const int r = s.add_param(std::max(c.r, 1e-06), sabit_cember.count(ad) != 0);
            cid[ad] = s.add_circle(nokta(c.merkez), r);
        }
        for (const auto& [ad, y] : eskiz.yaylar) {
            const YayBilgisi b = eskiz.yay_bilgisi(ad);
            aid[ad] = s.add_arc_cse(nokta(y.merkez), nokta(y.bas), nokta(y.son), std::max(b.r, 1e-06), b.a0, b.a1);
        }
        for (const auto& [ad, e] : eskiz.elipsler)
            eid[ad] = s.add_ellipse(nokta(e.merkez), nokta(e.odak), std::max(e.b, 1e-06));
        for (const auto& [ad, sp] : eskiz.splinelar) {
            std::vector<int> kutup;
            for (const auto& k : sp.kutuplar) kutup.push_back(nokta(k));
            const Dugumler d = eskiz.spline_dugumleri(ad);
            const Nokta& ilk = eskiz.noktalar.at(sp.kutuplar.front());
            const Nokta& son = eskiz.noktalar.at(sp.kutuplar.back());
            const int u0 = s.add_point(ilk[0], ilk[1]);
            const int u1 = s.add_point(son[0], son[1]);
            s.coincident(u0, kutup.front());
            s.coincident(u1, kutup.back());
            std::vector<int> agirlik, dugum;
            for (std::size_t i = 0; i < kutup.size(); ++i) agirlik.push_back(s.add_param(1.0, true));
            for (double v : d.degerler) dugum.push_back(s.add_param(v, true));
            s.add_bspline(u0, u1, kutup, agirlik, dugum, d.katlar, sp.derece, false);
        }
    }

    // Adds the solver constraints of one record; returns its tags.
    std::vector<int> kisit(const Kisit& k) {
        const std::string& t = k.tur;
        auto o = [&](std::size_t i) -> const std::string& { return oge(k, i); };
        auto tek = [](int e) { return std::vector<int>{e}; };
        if (t == "yatay") return tek(s.horizontal(bul(lid, o(0))));
        if (t == "dikey") return tek(s.vertical(bul(lid, o(0))));
        if (t == "esit") {
            if (lid.count(o(0))) return tek(s.equal_length(bul(lid, o(0)), bul(lid, o(1))));
            return tek(egri_cifti(o(0), o(1), &gcs::Sistem::equal_radius_cc, &gcs::Sistem::equal_radius_ca,
                                  &gcs::Sistem::equal_radius_aa));
        }
        if (t == "uzunluk") {
            const Cizgi& c = cizgi(o(0));
            return tek(s.set_p2p_distance(bul(pid, c[0]), bul(pid, c[1]), deger(k)));
        }
        if (t == "cap") {
            if (cid.count(o(0))) return tek(s.set_circle_diameter(bul(cid, o(0)), deger(k)));
            return tek(s.set_arc_diameter(bul(aid, o(0)), deger(k)));
        }
        if (t == "yatay_mesafe" || t == "dikey_mesafe") {
            const int p1 = bul(pid, o(0)), p2 = bul(pid, o(1));
            const double v = k.yon.value_or(1) * deger(k);
            const int d = s.add_param(v, true);
            const auto a = s.get_point_param_ids(p1), b = s.get_point_param_ids(p2);
            if (t == "yatay_mesafe") return tek(s.difference(a.first, b.first, d));
            return tek(s.difference(a.second, b.second, d));
        }
        if (t == "mesafe") return tek(s.set_p2p_distance(bul(pid, o(0)), bul(pid, o(1)), deger(k)));
        if (t == "sabit" || t == "surukle") {
            const int p = bul(pid, o(0));
            if (!k.konum) throw Atla{};
            if (k.konum->size() < 2) throw std::invalid_argument("'" + t + "' kısıtının konumu eksik");
            const auto [tx, ty] = s.fix_point(p, (*k.konum)[0], (*k.konum)[1]);
            return {tx, ty};
        }
        if (t == "nokta_cizgide") return tek(s.point_on_line(bul(pid, o(0)), bul(lid, o(1))));
        if (t == "simetrik") return tek(s.symmetric_point(bul(pid, o(0)), bul(pid, o(1)), bul(pid, o(2))));
        if (t == "simetrik_cizgi") return tek(s.symmetric_line(bul(pid, o(0)), bul(pid, o(1)), bul(lid, o(2))));
        if (t == "yatay_hizali") return tek(s.horizontal_points(bul(pid, o(0)), bul(pid, o(1))));
        if (t == "dikey_hizali") return tek(s.vertical_points(bul(pid, o(0)), bul(pid, o(1))));
        if (t == "paralel") return tek(s.parallel(bul(lid, o(0)), bul(lid, o(1))));
        if (t == "dik") return tek(s.perpendicular(bul(lid, o(0)), bul(lid, o(1))));
        if (t == "teget") {
            const auto cizgi_egri = cizgi_once(o(0), o(1));
            if (cizgi_egri) {
                const int l = bul(lid, cizgi_egri->first);
                const auto e = egri(cizgi_egri->second);
                if (e.first == 'c') return tek(s.tangent_line_circle(l, e.second));
                return tek(s.tangent_line_arc(l, e.second));
            }
            return tek(egri_cifti(o(0), o(1), &gcs::Sistem::tangent_circle_circle, &gcs::Sistem::tangent_circle_arc,
                                  &gcs::Sistem::tangent_arc_arc));
        }
        if (t == "esmerkezli") {
            auto mrk = [&](const std::string& ad) {
                if (cid.count(ad)) return bul(pid, eskiz.cemberler.at(ad).merkez);
                const Yay* y = eskiz.yaylar.bul(ad);
                if (!y) throw Atla{};
                return bul(pid, y->merkez);
            };
            const int m1 = mrk(o(0));
            return tek(s.coincident(m1, mrk(o(1))));
        }
        if (t == "cakisik") return tek(s.coincident(bul(pid, o(0)), bul(pid, o(1))));
        if (t == "nokta_egride") {
            const int p = bul(pid, o(0));
            if (eid.count(o(1))) return tek(s.point_on_ellipse(p, bul(eid, o(1))));
            if (cid.count(o(1))) return tek(s.point_on_circle(p, bul(cid, o(1))));
            return tek(s.point_on_arc(p, bul(aid, o(1))));
        }
        if (t == "orta_nokta") {
            const int p = bul(pid, o(0));
            const Cizgi& c = cizgi(o(1));
            return tek(s.symmetric_point(bul(pid, c[0]), bul(pid, c[1]), p));
        }
        if (t == "yaricap") {
            if (aid.count(o(0))) return tek(s.set_arc_radius(bul(aid, o(0)), deger(k)));
            return tek(s.set_circle_radius(bul(cid, o(0)), deger(k)));
        }
        if (t == "aci") {
            const int l1 = bul(lid, o(0)), l2 = bul(lid, o(1));
            const double v = k.yon.value_or(1) * deger(k);
            return tek(s.set_l2l_angle(l1, l2, v * std::numbers::pi / 180.0));
        }
        if (t == "nokta_cizgi") return tek(s.set_p2l_distance(bul(pid, o(0)), bul(lid, o(1)), deger(k)));
        if (t == "teget_uc") {
            const int p = bul(pid, o(2));
            const auto cizgi_diger = cizgi_once(o(0), o(1));
            if (cizgi_diger) {
                const int l = bul(lid, cizgi_diger->first);
                const int yardimci = s.add_line(merkez(cizgi_diger->second), p);
                return tek(s.perpendicular(l, yardimci));
            }
            const int y1 = s.add_line(merkez(o(0)), p);
            const int y2 = s.add_line(merkez(o(1)), p);
            return tek(s.parallel(y1, y2));
        }
        if (t == "egri_mesafe") {
            const auto a = egri(o(0)), b = egri(o(1));
            const double v = deger(k);
            if (a.first == 'c' && b.first == 'c') return tek(s.set_c2c_distance(a.second, b.second, v));
            if (a.first == 'a' && b.first == 'a') return tek(s.set_a2a_distance(a.second, b.second, v));
            if (a.first == 'c') return tek(s.set_c2a_distance(a.second, b.second, v));
            return tek(s.set_c2a_distance(b.second, a.second, v));
        }
        if (t == "elips_a" || t == "elips_b") {
            const int e = bul(eid, o(0));
            const double v = deger(k);
            const ElipsBilgisi b = eskiz.elips_bilgisi(o(0));
            const bool buyuk = t == "elips_a";
            const double ux = buyuk ? std::cos(b.aci) : -std::sin(b.aci);
            const double uy = buyuk ? std::sin(b.aci) : std::cos(b.aci);
            const double r = buyuk ? b.a : b.b;
            const int p1 = s.add_point(b.merkez[0] - r * ux, b.merkez[1] - r * uy);
            const int p2 = s.add_point(b.merkez[0] + r * ux, b.merkez[1] + r * uy);
            if (buyuk)
                s.internal_alignment_ellipse_major_diameter(e, p1, p2);
            else
                s.internal_alignment_ellipse_minor_diameter(e, p1, p2);
            return tek(s.set_p2p_distance(p1, p2, 2 * v));
        }
        bilinmeyen.insert(t);
        return {};
    }

    void kisitlar(const std::vector<Kisit>& tum) {
        for (std::size_t i = 0; i < tum.size(); ++i) {
            std::vector<int> etiketler;
            try {
                etiketler = kisit(tum[i]);
            } catch (const Atla&) {
                continue;
            } catch (const AnahtarHatasi&) {
                continue;
            }
            for (int e : etiketler) etiket.emplace_back(e, static_cast<int>(i));
        }
    }
};

double gecen_ms(std::chrono::steady_clock::time_point bas) {
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - bas;
    return std::max(0.0, tesmar_ortak::sayi::yuvarla(d.count(), 2));
}

bool sonlu(double x) { return std::isfinite(x); }

}  // namespace

// --- solve ---------------------------------------------------------------------------------

CozumSonucu coz(Eskiz& eskiz, const Degerler& degerler, const std::vector<Kisit>& ek_kisitlar,
                const CozSecenek& secenek) {
    const auto bas = std::chrono::steady_clock::now();
    const int n = static_cast<int>(eskiz.kisitlar.size());

    if (auto hata = olcu_denetle(eskiz, &degerler, ek_kisitlar)) {
        CozumSonucu r;
        r.basari = false;
        r.dof = 0;
        if (hata->first < n) r.celisen = {hata->first};
        r.sure_ms = gecen_ms(bas);
        r.ileti = hata->second;
        if (secenek.yaz) eskiz.durum = r;
        return r;
    }

    gcs::Sistem s;
    Ceviri c{eskiz, degerler, s, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    c.geometri();
    std::vector<Kisit> tum = eskiz.kisitlar;
    tum.insert(tum.end(), ek_kisitlar.begin(), ek_kisitlar.end());
    c.kisitlar(tum);

    gcs::Durum durum = s.solve(gcs::Algoritma::DogLeg);
    if (!gcs::cozuldu(durum) && !secenek.hizli) durum = s.solve(gcs::Algoritma::LevenbergMarquardt);
    const gcs::Teshis teshis = s.diagnose();

    const std::set<int> celisen_t(teshis.celisen.begin(), teshis.celisen.end());
    const std::set<int> fazla_t(teshis.fazla.begin(), teshis.fazla.end());
    std::set<int> celisen, fazla;
    for (const auto& [etiket, i] : c.etiket) {
        if (i >= n) continue;
        if (celisen_t.count(etiket)) celisen.insert(i);
        if (fazla_t.count(etiket)) fazla.insert(i);
    }

    bool basari = gcs::cozuldu(durum) && celisen_t.empty();
    bool bozuk = false;
    if (basari) {
        // Every value that write-back would store must be finite (and points
        // within the position limit).
        for (const auto& [ad, id] : c.pid) {
            const auto [x, y] = s.get_point(id);
            if (!sonlu(x) || !sonlu(y) || std::fabs(x) > EN_BUYUK_KONUM || std::fabs(y) > EN_BUYUK_KONUM) {
                bozuk = true;
                break;
            }
        }
        for (const auto& [ad, id] : c.cid)
            if (!sonlu(s.get_circle_radius(id))) bozuk = true;
        for (const auto& [ad, id] : c.aid) {
            const gcs::YayDegeri y = s.get_arc(id);
            if (!sonlu(y.yaricap) || !sonlu(y.bas_aci) || !sonlu(y.son_aci)) bozuk = true;
        }
        for (const auto& [ad, id] : c.eid)
            if (!sonlu(s.get_ellipse_radmin(id))) bozuk = true;
        if (bozuk) basari = false;
    }

    if (basari && secenek.yaz) {
        for (auto& [ad, p] : eskiz.noktalar) {
            const auto [x, y] = s.get_point(c.pid.at(ad));
            p = Nokta{x, y};
        }
        for (auto& [ad, m] : eskiz.cemberler) m.r = s.get_circle_radius(c.cid.at(ad));
        for (auto& [ad, y] : eskiz.yaylar) {
            const gcs::YayDegeri d = s.get_arc(c.aid.at(ad));
            if (d.son_aci < d.bas_aci) std::swap(y.bas, y.son);
        }
        for (auto& [ad, e] : eskiz.elipsler)
            if (auto it = c.eid.find(ad); it != c.eid.end()) e.b = s.get_ellipse_radmin(it->second);
    }

    CozumSonucu r;
    r.basari = basari;
    r.dof = teshis.dof;
    r.celisen.assign(celisen.begin(), celisen.end());
    r.fazla.assign(fazla.begin(), fazla.end());
    if (!r.celisen.empty()) {
        std::string ileti = "Çelişkili: ";
        for (std::size_t i = 0; i < r.celisen.size(); ++i) {
            const std::string* a = kisit_adi(tum[static_cast<std::size_t>(r.celisen[i])].tur);
            ileti += (i ? ", " : "") + (a ? *a : std::string("?"));
        }
        r.ileti = ileti;
    } else if (bozuk) {
        r.ileti = "Çözülemedi: sayısal olarak bozuk sonuç (ölçüleri denetleyin)";
    } else if (!basari) {
        r.ileti = "Çözülemedi";
    } else if (r.dof > 0) {
        r.ileti = "Eksik tanımlı (serbestlik " + std::to_string(r.dof) + ")";
    } else {
        r.ileti = "Tam tanımlı";
    }

    std::vector<std::string> bilinmeyen(c.bilinmeyen.begin(), c.bilinmeyen.end());
    if (!bilinmeyen.empty() || !eskiz.bilinmeyen_alan.empty()) {
        std::string ogeler;
        for (const auto& t : bilinmeyen) ogeler += (ogeler.empty() ? "" : ", ") + ("kısıt " + gorunen_ad(t));
        for (const auto& a : eskiz.bilinmeyen_alan) ogeler += (ogeler.empty() ? "" : ", ") + ("alan " + a);
        r.ileti = "Bu sürümün bilmediği " + ogeler +
                  " atlandı — dosya daha yeni bir TESMAR SELVIN ile kaydedilmiş, programı güncelleyin · " + r.ileti;
    }
    for (const auto& a : eskiz.bilinmeyen_alan) bilinmeyen.push_back("alan:" + a);
    r.bilinmeyen = bilinmeyen;
    r.sure_ms = gecen_ms(bas);
    if (secenek.yaz) eskiz.durum = r;
    return r;
}

}  // namespace sl::eskiz
