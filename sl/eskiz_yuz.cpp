#include "sl/eskiz_yuz.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include "sl/eskiz_bolge.h"
#include "sl/eskiz_profil.h"

namespace sl::eskiz {

namespace {

constexpr double PI = 3.14159265358979323846;

gp_Dir yon(const Vektor3& v) { return gp_Dir(v[0], v[1], v[2]); }

TopoDS_Wire tel_yap(const std::vector<TopoDS_Edge>& kenarlar) {
    BRepBuilderAPI_MakeWire w;
    for (const auto& k : kenarlar) w.Add(k);
    return w.Wire();
}

}  // namespace

DuzlemEslemesi duzlem_eslemesi(const Cerceve& c) {
    const Vektor3 o = c[0], x = c[1], y = c[2];
    return [o, x, y](const Nokta& q) {
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = o[i] + x[i] * q[0] + y[i] * q[1];
        return gp_Pnt(v[0], v[1], v[2]);
    };
}

TopoDS_Edge _spline_kenari(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P,
                           std::optional<double> u0, std::optional<double> u1) {
    const Spline& sp = eskiz.splinelar.at(k);
    const int N = static_cast<int>(sp.kutuplar.size());
    TColgp_Array1OfPnt kutup(1, N);
    for (int i = 0; i < N; ++i) kutup.SetValue(i + 1, P(eskiz.noktalar.at(sp.kutuplar[static_cast<size_t>(i)])));
    const Dugumler d = eskiz.spline_dugumleri(k);
    TColStd_Array1OfReal dugum(1, static_cast<int>(d.degerler.size()));
    TColStd_Array1OfInteger kat(1, static_cast<int>(d.katlar.size()));
    for (size_t i = 0; i < d.degerler.size(); ++i) dugum.SetValue(static_cast<int>(i) + 1, d.degerler[i]);
    for (size_t i = 0; i < d.katlar.size(); ++i) kat.SetValue(static_cast<int>(i) + 1, d.katlar[i]);
    Handle(Geom_BSplineCurve) egri = new Geom_BSplineCurve(kutup, dugum, kat, sp.derece);
    if (!u0) return BRepBuilderAPI_MakeEdge(egri).Edge();
    if (!u1) throw ProfilHatasi("Eğri parçasının bitiş parametresi eksik");
    return BRepBuilderAPI_MakeEdge(egri, *u0, *u1).Edge();
}

TopoDS_Edge _elips_kenari(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P, const Vektor3& n,
                          const Vektor3& x, const Vektor3& y, std::optional<double> u0, std::optional<double> u1) {
    const ElipsBilgisi e = eskiz.elips_bilgisi(k);
    if (!(e.b > 0.0)) throw ProfilHatasi("“" + k + "” elipsinin küçük yarıçapı sıfırdan büyük değil; yüz kurulamaz");
    const Vektor3 xd{x[0] * std::cos(e.aci) + y[0] * std::sin(e.aci), x[1] * std::cos(e.aci) + y[1] * std::sin(e.aci),
                     x[2] * std::cos(e.aci) + y[2] * std::sin(e.aci)};
    const gp_Elips el(gp_Ax2(P(e.merkez), yon(n), yon(xd)), e.a, e.b);
    if (!u0) return BRepBuilderAPI_MakeEdge(el).Edge();
    if (!u1) throw ProfilHatasi("Eğri parçasının bitiş parametresi eksik");
    return BRepBuilderAPI_MakeEdge(el, 2 * PI * *u0, 2 * PI * *u1).Edge();
}

TopoDS_Wire _elips_teli(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P, const Vektor3& n,
                        const Vektor3& x, const Vektor3& y) {
    return tel_yap({_elips_kenari(eskiz, k, P, n, x, y)});
}

TopoDS_Wire yol_teli(const Eskiz& eskiz, double kaydirma_mm, bool ters) {
    const DonguSonucu ds = dongu_bul_ayrintili(eskiz);
    if (!ds.dallar.empty()) {
        std::string s;
        for (size_t i = 0; i < ds.dallar.size(); ++i) s += (i ? ", " : "") + ds.dallar[i];
        throw YolHatasi(eskiz.ad + ": yol dallanıyor (" + s +
                        " noktasında üç ya da daha çok çizgi) — yol tek, dallanmayan bir çizgi zinciri olmalı");
    }
    if (!ds.donguler.empty() || ds.zincirler.size() != 1)
        throw YolHatasi(eskiz.ad + ": yol tek açık çizgi zinciri olmalı (eskizde " + std::to_string(ds.donguler.size()) +
                        " kapalı profil, " + std::to_string(ds.zincirler.size()) + " açık zincir var)");
    const DugumHaritasi temsil = _temsilciler(eskiz);
    const ProfilKenarlari kenar = _kenarlar(eskiz, &temsil);
    AcikZincir z = ds.zincirler[0];
    if (ters) std::reverse(z.begin(), z.end());
    const DuzlemEslemesi P = duzlem_eslemesi(eskiz.eksenler(kaydirma_mm));
    std::vector<TopoDS_Edge> parcalar;
    for (size_t i = 0; i + 1 < z.size(); ++i) {
        const std::string &a = z[i], &b = z[i + 1];
        const std::string* k = nullptr;
        for (const auto& [ad, ab] : kenar)
            if ((ab.first == a && ab.second == b) || (ab.first == b && ab.second == a)) {
                k = &ad;
                break;
            }
        if (!k) throw YolHatasi(eskiz.ad + ": yol zincirinde bir kenar bulunamadı");
        if (const Yay* y = eskiz.yaylar.bul(*k)) {
            auto u = eskiz.yay_noktalari(*k, 2);
            if (temsil.at(y->bas) != a) std::reverse(u.begin(), u.end());
            parcalar.push_back(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(u[0]), P(u[1]), P(u[2])).Value()).Edge());
        } else if (eskiz.splinelar.icerir(*k)) {
            parcalar.push_back(_spline_kenari(eskiz, *k, P));
        } else {
            auto cz = eskiz.cizgiler.at(*k);
            if (temsil.at(cz[0]) != a) std::swap(cz[0], cz[1]);
            const gp_Pnt p = P(eskiz.noktalar.at(cz[0])), q = P(eskiz.noktalar.at(cz[1]));
            if (p.Distance(q) <= 1e-9) throw ProfilHatasi("“" + *k + "” çizgisinin uzunluğu sıfır; yol kurulamaz");
            parcalar.push_back(BRepBuilderAPI_MakeEdge(p, q).Edge());
        }
    }
    return tel_yap(parcalar);
}

std::pair<std::vector<TopoDS_Face>, std::vector<std::string>> yuzler(const Eskiz& eskiz, double kaydirma_mm) {
    const DonguSonucu ds = dongu_bul_ayrintili(eskiz);
    const auto& donguler = ds.donguler;
    std::vector<std::string> uyarilar;
    if (!ds.dallar.empty()) {
        std::string s = "Dallanan çizgi: ";
        for (size_t i = 0; i < ds.dallar.size(); ++i) s += (i ? ", " : "") + ds.dallar[i];
        uyarilar.push_back(s + " noktasında üç ya da daha çok çizgi birleşiyor — o çizgiler profile girmedi; fazladan "
                               "çizgiyi silin ya da yardımcı yapın");
    }
    const std::set<std::string> dal(ds.dallar.begin(), ds.dallar.end());
    for (const auto& z : ds.zincirler)
        if (std::none_of(z.begin(), z.end(), [&](const std::string& d) { return dal.count(d) > 0; }))
            uyarilar.push_back("Açık çizgi zinciri (" + std::to_string(z.size()) +
                               " nokta) — profil sayılmadı (ucu boşta; kapatın, silin ya da yardımcı yapın)");

    const Cerceve c = eskiz.eksenler(kaydirma_mm);
    const Vektor3 x = c[1], y = c[2], n = c[3];
    const DuzlemEslemesi P = duzlem_eslemesi(c);
    // Degenerate items would make the kernel fail with its own words: refused here in ours.
    auto tel = [&](const ProfilDongusu& d) -> TopoDS_Wire {
        if (d.tur == "zincir") {
            std::vector<TopoDS_Edge> kenarlar;
            for (const auto& [k, ters] : d.kenarlar) {
                if (eskiz.yaylar.icerir(k)) {
                    const auto u = eskiz.yay_noktalari(k, 2);
                    if (!(eskiz.yay_bilgisi(k).r > 0.0))
                        throw ProfilHatasi("“" + k + "” yayının yarıçapı sıfır; profil yüzü kurulamaz");
                    kenarlar.push_back(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(u[0]), P(u[1]), P(u[2])).Value()).Edge());
                } else if (eskiz.splinelar.icerir(k)) {
                    kenarlar.push_back(_spline_kenari(eskiz, k, P));
                } else {
                    const auto& cz = eskiz.cizgiler.at(k);
                    const gp_Pnt a = P(eskiz.noktalar.at(cz[0])), b = P(eskiz.noktalar.at(cz[1]));
                    if (a.Distance(b) <= 1e-9)
                        throw ProfilHatasi("“" + k + "” çizgisinin uzunluğu sıfır; profil yüzü kurulamaz");
                    kenarlar.push_back(BRepBuilderAPI_MakeEdge(a, b).Edge());
                }
            }
            return tel_yap(kenarlar);
        }
        if (d.tur == "elips") return _elips_teli(eskiz, d.ad, P, n, x, y);
        if (!(d.r > 0.0))
            throw ProfilHatasi("Merkezi “" + d.merkez + "” olan çemberin yarıçapı sıfırdan büyük değil; profil yüzü "
                               "kurulamaz");
        const gp_Circ cember(gp_Ax2(P(eskiz.noktalar.at(d.merkez)), yon(n), yon(x)), d.r);
        return tel_yap({BRepBuilderAPI_MakeEdge(cember).Edge()});
    };

    const size_t m = donguler.size();
    std::vector<Cokgen2> cg;
    std::vector<double> alanlar;
    for (const auto& d : donguler) {
        cg.push_back(_cokgen_2b(eskiz, d));
        alanlar.push_back(_alan(cg.back()));
    }
    std::vector<std::pair<size_t, size_t>> kesisen;
    std::set<size_t> kes;
    for (size_t i = 0; i < m; ++i)
        for (size_t j = i + 1; j < m; ++j)
            if (_cokgenler_kesisir(cg[i], cg[j])) {
                kesisen.emplace_back(i, j);
                kes.insert(i);
                kes.insert(j);
            }
    std::vector<std::vector<size_t>> icinde(m);
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < m; ++j)
            if (j != i && !kes.count(i) && !kes.count(j) && alanlar[j] > alanlar[i] && _icerir(cg[j], cg[i]))
                icinde[i].push_back(j);
    std::map<size_t, TopoDS_Face> dis;
    for (size_t i = 0; i < m; ++i) {
        const size_t derinlik = icinde[i].size();
        if (derinlik % 2) continue;
        BRepBuilderAPI_MakeFace yuz(tel(donguler[i]), true);
        for (size_t j = 0; j < m; ++j)
            if (icinde[j].size() == derinlik + 1 &&
                std::find(icinde[j].begin(), icinde[j].end(), i) != icinde[j].end()) {
                yuz.Add(tel(donguler[j]));
            }
        // The holes were added in their items' own sense: the fix turns each against the outer boundary.
        ShapeFix_Face duzelt(yuz.Face());
        duzelt.FixOrientation();
        dis.emplace(i, duzelt.Face());
    }
    std::vector<TopoDS_Face> sonuc;
    if (kesisen.empty()) {
        for (const auto& [i, f] : dis) sonuc.push_back(f);
        return {sonuc, uyarilar};
    }
    std::map<size_t, size_t> ana;
    for (const auto& [i, f] : dis) ana[i] = i;
    auto bul = [&ana](size_t i) {
        while (ana.at(i) != i) i = ana.at(i);
        return i;
    };
    for (const auto& [i, j] : kesisen) {
        const size_t a = bul(i), b = bul(j);
        ana[b] = a;
    }
    std::vector<std::pair<size_t, std::vector<TopoDS_Face>>> gruplar;
    for (const auto& [i, f] : dis) {
        const size_t r = bul(i);
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [r](const auto& g) { return g.first == r; });
        if (it == gruplar.end())
            gruplar.emplace_back(r, std::vector<TopoDS_Face>{f});
        else
            it->second.push_back(f);
    }
    for (const auto& [r, g] : gruplar) {
        if (g.size() == 1) {
            sonuc.push_back(g[0]);
            continue;
        }
        TopoDS_Shape birlesik = g[0];
        for (size_t k = 1; k < g.size(); ++k) birlesik = BRepAlgoAPI_Fuse(birlesik, g[k]).Shape();
        ShapeUpgrade_UnifySameDomain temiz(birlesik, true, true, true);
        temiz.Build();
        for (TopExp_Explorer e(temiz.Shape(), TopAbs_FACE); e.More(); e.Next()) sonuc.push_back(TopoDS::Face(e.Current()));
    }
    uyarilar.push_back("Kesişen profiller birleştirildi (" + std::to_string(kes.size()) +
                       " döngü) — istenen bu değilse çizgileri düzenleyin");
    return {sonuc, uyarilar};
}

BolgeYuzleri bolge_yuzleri(const Eskiz& eskiz, const std::vector<SakliImza>& imzalar, double kaydirma_mm) {
    const Cerceve c = eskiz.eksenler(kaydirma_mm);
    const Vektor3 x = c[1], y = c[2], n = c[3];
    const DuzlemEslemesi P = duzlem_eslemesi(c);
    const std::vector<Bolge> bolge = bolgeler(eskiz);
    std::map<std::set<std::pair<std::string, int>>, std::vector<const Bolge*>> dizin;
    for (const auto& b : bolge) dizin[b.imza].push_back(&b);
    auto tel = [&](const std::vector<YonluAltKenar>& liste) {
        std::vector<TopoDS_Edge> kenarlar;
        for (const auto& [s, yon] : liste) {
            const Ilkel& p = *s->p;
            if (p.tur == "e") {
                kenarlar.push_back(_elips_kenari(eskiz, p.ad, P, n, x, y, s->u0, s->u1));
            } else if (p.tur == "s") {
                kenarlar.push_back(_spline_kenari(eskiz, p.ad, P, s->u0, s->u1));
            } else {
                const double a = yon > 0 ? s->u0 : s->u1, b = yon > 0 ? s->u1 : s->u0;
                const gp_Pnt A = P(b_nokta(p, a)), B = P(b_nokta(p, b));
                if (p.tur == "c") {
                    kenarlar.push_back(BRepBuilderAPI_MakeEdge(A, B).Edge());
                } else if (std::fabs(b - a) >= 1.0 - 1e-12) {
                    // A circle cut at one point only: the whole circle, starting there.
                    const gp_Circ cember(gp_Ax2(P(p.m), yon > 0 ? gp_Dir(n[0], n[1], n[2]) : gp_Dir(-n[0], -n[1], -n[2]),
                                                gp_Dir(gp_Vec(P(p.m), A))),
                                         p.r);
                    kenarlar.push_back(BRepBuilderAPI_MakeEdge(cember).Edge());
                } else {
                    const gp_Pnt M = P(b_nokta(p, (a + b) / 2));
                    kenarlar.push_back(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(A, M, B).Value()).Edge());
                }
            }
        }
        return tel_yap(kenarlar);
    };
    BolgeYuzleri s;
    for (const auto& imza : imzalar) {
        std::set<std::pair<std::string, int>> k;
        for (const auto& [ad, yon] : imza) k.insert({ad, static_cast<int>(std::trunc(yon))});
        auto it = dizin.find(k);
        if (it == dizin.end()) {
            ++s.eksik;
            continue;
        }
        if (it->second.size() > 1) {
            ++s.belirsiz;
            continue;
        }
        const Bolge& b = *it->second.front();
        BRepBuilderAPI_MakeFace yuz(tel(b.kenarlar), true);
        for (const auto& d : b.delikler) yuz.Add(tel(d));
        ShapeFix_Face duzelt(yuz.Face());
        duzelt.FixOrientation();
        s.yuzler.push_back(duzelt.Face());
    }
    return s;
}

}  // namespace sl::eskiz
