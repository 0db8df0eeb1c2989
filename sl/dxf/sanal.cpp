#include "sl/dxf/sanal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "sl/dxf/belge.h"
#include "sl/dxf/olcu.h"

namespace sl::dxf {

namespace {
constexpr double PI = std::numbers::pi;

double ham_sayi(const EtiketListesi& et, size_t i) {
    const double d = sayi_oku(et.deger(i)).value_or(0);
    return std::isfinite(d) ? d : 0;
}

// Point whose x is at i, with y and z at the codes +10 and +20 when they follow.
Vek3 ham_nokta(const EtiketListesi& et, size_t i) {
    const int k = et.kod(i);
    Vek3 p{ham_sayi(et, i), 0, 0};
    if (i + 1 < et.boyut() && et.kod(i + 1) == k + 10) {
        p.y = ham_sayi(et, i + 1);
        if (i + 2 < et.boyut() && et.kod(i + 2) == k + 20) p.z = ham_sayi(et, i + 2);
    }
    return p;
}

// Index after the subclass marker `ad`, or npos.
size_t alt_sinif_sonrasi(const EtiketListesi& et, std::string_view ad) {
    for (size_t i = 0; i < et.boyut(); ++i)
        if (et.kod(i) == 100 && et.deger(i) == ad) return i + 1;
    return EtiketListesi::npos;
}

// First value of a code, from `bas` up to the next subclass marker.
std::optional<size_t> ilk_kod(const EtiketListesi& et, int kod, size_t bas = 0) {
    for (size_t i = bas; i < et.boyut(); ++i) {
        if (et.kod(i) == 100 && i > bas) break;
        if (et.kod(i) == kod) return i;
    }
    return std::nullopt;
}

// Layer, colour, line type and lineweight of the composite entity.
Ozellikler ortak(const Varlik& v) {
    static const char* adlar[] = {"layer", "color", "linetype", "lineweight", "true_color"};
    Ozellikler r;
    if (v.tanim()) {
        for (const char* a : adlar)
            if (v.destekler(a))
                if (auto d = v.al(a)) r.emplace_back(a, *d);
        return r;
    }
    // Types kept as tags: the common group codes of the AcDbEntity part.
    const auto& et = v.etiketler();
    bool varlik_goruldu = false;
    for (size_t i = 0; i < et.boyut(); ++i) {
        const int k = et.kod(i);
        if (k == 100) {
            if (et.deger(i) == "AcDbEntity") varlik_goruldu = true;
            else if (varlik_goruldu) break;
            continue;
        }
        const char* ad = k == 8 ? "layer" : k == 62 ? "color" : k == 6 ? "linetype" : k == 370 ? "lineweight"
                       : k == 420 ? "true_color" : nullptr;
        if (!ad) continue;
        if (std::any_of(r.begin(), r.end(), [&](const auto& p) { return p.first == ad; })) continue;
        if (k == 8 || k == 6) r.emplace_back(ad, std::string(et.deger(i)));
        else if (auto t = tam_oku(et.deger(i))) r.emplace_back(ad, *t);
    }
    return r;
}

class Toplayici {
public:
    explicit Toplayici(Ozellikler ortak) : ortak_(std::move(ortak)) {}
    void ekle(VarlikPtr v) {
        if (r_.size() >= SANAL_VARLIK_SINIRI) throw DxfDegerHatasi("Bileşik varlık çok fazla parça üretiyor.");
        r_.push_back(std::move(v));
    }
    // A new part with the composite's common attributes (invalid ones skipped).
    Varlik& yeni(const std::string& tur, const Ozellikler& oz) {
        auto v = Varlik::yeni(tur);
        for (const auto& [a, d] : ortak_) {
            try {
                v->ata(a, d);
            } catch (const DxfHatasi&) {
            }
        }
        v->ata(oz);
        ekle(v);
        return *v;
    }
    void cizgi(const Vek3& a, const Vek3& b, const Ozellikler& ek = {}) {
        Varlik& c = yeni("LINE", {{"start", a}, {"end", b}});
        for (const auto& [ad, d] : ek) {
            try {
                c.ata(ad, d);
            } catch (const DxfHatasi&) {
            }
        }
    }
    // Closed filled arrow: tip at `uc`, body along `yon` (unit) of length `boy`.
    void ok(const Vek3& uc, const Vek3& yon, double boy, const Vek3& normal) {
        if (!(boy > 0) || !std::isfinite(boy)) return;
        const Vek3 n = normal.uzunluk() > 0 ? normal.birim() : Vek3{0, 0, 1};
        const Vek3 yan = n.capraz(yon) * (boy / 6);
        const Vek3 taban = uc + yon * boy;
        Vek3 p[3] = {uc, taban + yan, taban - yan};
        const Ocs o(n);
        Ozellikler oz;
        if (!o.dunya_mi()) {
            for (auto& q : p) q = o.ocs_ye(q);
            oz.emplace_back("extrusion", n);
        }
        oz.emplace_back("vtx0", p[0]);
        oz.emplace_back("vtx1", p[1]);
        oz.emplace_back("vtx2", p[2]);
        oz.emplace_back("vtx3", p[2]);
        yeni("SOLID", oz);
    }
    std::vector<VarlikPtr> al() { return std::move(r_); }

private:
    Ozellikler ortak_;
    std::vector<VarlikPtr> r_;
};

// Copies of the entities of a block, each transformed by m (none when null).
void blok_kopyalari(Toplayici& t, const Varlik& v, const std::string& ad, const Matris44* m) {
    Belge* b = v.belge();
    if (!b || ad.empty()) return;
    Duzen* blk = b->blok(ad);
    if (!blk || blk->duzen_mi()) return;
    for (const auto& e : blk->varliklar()) {
        if (e->tur() == "ATTDEF") continue;
        try {
            auto c = e->kopya();
            if (m) c->donustur(*m);
            t.ekle(std::move(c));
        } catch (const DxfKopyaHatasi&) {
        } catch (const DxfDonusumHatasi&) {
        }
    }
}

void olcu_parcalari(Toplayici& t, const Varlik& v) {
    std::string ad;
    if (v.destekler("geometry")) {
        if (auto d = v.al("geometry")) ad = deger_metin(*d);
    } else if (auto i = ilk_kod(v.etiketler(), 2, alt_sinif_sonrasi(v.etiketler(), "AcDbDimension"))) {
        ad = std::string(v.etiketler().deger(*i));
    }
    Vek3 ek;
    if (v.destekler("insert")) {
        if (auto d = v.al("insert")) ek = deger_nokta(*d);
    }
    const Matris44 m = Matris44::oteleme(ek.x, ek.y, ek.z);
    blok_kopyalari(t, v, ad, ek == Vek3{} ? nullptr : &m);
}

void tablo_parcalari(Toplayici& t, const Varlik& v) {
    const auto& et = v.etiketler();
    const size_t b = alt_sinif_sonrasi(et, "AcDbBlockReference");
    if (b == EtiketListesi::npos) return;
    std::string ad;
    Vek3 ek;
    double sx = 1, sy = 1, sz = 1, aci = 0;
    Vek3 uzanim{0, 0, 1};
    for (size_t i = b; i < et.boyut() && et.kod(i) != 100; ++i) {
        switch (et.kod(i)) {
        case 2: ad = std::string(et.deger(i)); break;
        case 10: ek = ham_nokta(et, i); break;
        case 41: sx = ham_sayi(et, i); break;
        case 42: sy = ham_sayi(et, i); break;
        case 43: sz = ham_sayi(et, i); break;
        case 50: aci = ham_sayi(et, i); break;
        case 210: uzanim = ham_nokta(et, i); break;
        default: break;
        }
    }
    // The table's horizontal direction turns it when no rotation is stored.
    const size_t tb = alt_sinif_sonrasi(et, "AcDbTable");
    if (aci == 0 && tb != EtiketListesi::npos)
        if (auto i = ilk_kod(et, 11, tb)) {
            const Vek3 y = ham_nokta(et, *i);
            if (y.x != 0 || y.y != 0) aci = std::atan2(y.y, y.x) * 180 / PI;
        }
    Belge* belge = v.belge();
    if (!belge) return;
    Duzen* blk = belge->blok(ad);
    if (!blk) return;
    const Vek3 taban = blk->taban_noktasi();
    auto ins = Varlik::yeni("INSERT");
    try {
        ins->ata({{"insert", ek}, {"xscale", sx}, {"yscale", sy}, {"zscale", sz}, {"rotation", aci}});
        if (uzanim.uzunluk() > 0) ins->ata("extrusion", uzanim);
    } catch (const DxfHatasi&) {
        return;
    }
    const Matris44 m = Matris44::oteleme(-taban.x, -taban.y, -taban.z) * ins->matris44();
    blok_kopyalari(t, v, ad, &m);
}

void leader_parcalari(Toplayici& t, const Varlik& v) {
    const auto& et = v.etiketler();
    size_t b = alt_sinif_sonrasi(et, "AcDbLeader");
    if (b == EtiketListesi::npos) b = 0;
    std::vector<Vek3> k;
    for (size_t i = b; i < et.boyut() && et.kod(i) != 100; ++i)
        if (et.kod(i) == 10) {
            if (k.size() >= SANAL_VARLIK_SINIRI) throw DxfDegerHatasi("Kılavuz çizginin köşesi çok fazla.");
            k.push_back(ham_nokta(et, i));
        }
    if (v.tam("path_type") == 1 && k.size() >= 3) {
        // Spline leader: a SPLINE through the vertices.
        Varlik& s = t.yeni("SPLINE", {{"degree", int64_t{3}}, {"n_fit_points", static_cast<int64_t>(k.size())}});
        auto& et = s.etiketler_duzenle();
        for (const Vek3& p : k) {
            et.ekle(11, sayi_metni(p.x));
            et.ekle(21, sayi_metni(p.y));
            et.ekle(31, sayi_metni(p.z));
        }
    } else {
        for (size_t i = 0; i + 1 < k.size(); ++i)
            if (!k[i].yakin(k[i + 1], 0)) t.cizgi(k[i], k[i + 1]);
    }
    if (k.size() < 2 || v.tam("has_arrowhead") == 0) return;
    double boy = 0;
    try {
        boy = deger_sayi(olcu_degiskeni(v, "dimasz"));
        const double olcek = deger_sayi(olcu_degiskeni(v, "dimscale"));
        if (olcek > 0) boy *= olcek;
    } catch (const DxfHatasi&) {
        boy = 2.5;
    }
    const Vek3 d = k[1] - k[0];
    // No arrowhead when the first segment is shorter than the arrow.
    if (d.uzunluk() < boy || d.uzunluk() == 0) return;
    t.ok(k[0], d * (1 / d.uzunluk()), boy, v.nokta("normal_vector"));
}

void mleader_parcalari(Toplayici& t, const Varlik& v) {
    const auto& et = v.etiketler();
    struct Kol {
        std::vector<std::vector<Vek3>> cizgiler;
        std::optional<Vek3> son;
        Vek3 kirik_yon{1, 0, 0};
        double kirik_boy = 0;
        bool kirik = false;
    };
    std::vector<Kol> kollar;
    int kat = 0;  // 0 outside, 1 context, 2 leader, 3 leader line
    std::string yazi;
    std::optional<Vek3> yazi_yeri, yazi_yonu, blok_yeri, blok_olcegi, blok_normali;
    double yazi_boyu = 0, yazi_genisligi = 0, ok_boyu = -1, genel_ok_boyu = -1, blok_acisi = 0;
    int64_t baglanti = 1, cizgi_turu = 1, kirik_acik = 1;
    std::optional<uint64_t> blok_kaydi;
    Vek3 normal{0, 0, 1};
    size_t nokta_sayisi = 0;
    for (size_t i = 0; i < et.boyut(); ++i) {
        const int k = et.kod(i);
        const std::string_view d = et.deger(i);
        if (k == 300 && d == "CONTEXT_DATA{") { kat = 1; continue; }
        if (k == 301 && kat == 1) { kat = 0; continue; }
        if (k == 302 && kat == 1) { kat = 2; kollar.emplace_back(); continue; }
        if (k == 303 && kat == 2) { kat = 1; continue; }
        if (k == 304 && kat == 2 && d == "LEADER_LINE{") { kat = 3; kollar.back().cizgiler.emplace_back(); continue; }
        if (k == 305 && kat == 3) { kat = 2; continue; }
        if (kat == 3) {
            if (k == 10) {
                if (++nokta_sayisi > SANAL_VARLIK_SINIRI) throw DxfDegerHatasi("Çok kılavuzun köşesi çok fazla.");
                kollar.back().cizgiler.back().push_back(ham_nokta(et, i));
            }
        } else if (kat == 2) {
            Kol& kol = kollar.back();
            if (k == 10) kol.son = ham_nokta(et, i);
            else if (k == 11) kol.kirik_yon = ham_nokta(et, i);
            else if (k == 40) kol.kirik_boy = ham_sayi(et, i);
            else if (k == 291) kol.kirik = tam_oku(d).value_or(0) != 0;
        } else if (kat == 1) {
            switch (k) {
            case 41: yazi_boyu = ham_sayi(et, i); break;
            case 140: ok_boyu = ham_sayi(et, i); break;
            case 304: yazi = std::string(d); break;
            case 11: normal = ham_nokta(et, i); break;
            case 12: yazi_yeri = ham_nokta(et, i); break;
            case 13: yazi_yonu = ham_nokta(et, i); break;
            case 43: yazi_genisligi = ham_sayi(et, i); break;
            case 171: baglanti = tam_oku(d).value_or(1); break;
            case 341: blok_kaydi = kulp_oku(d); break;
            case 14: blok_normali = ham_nokta(et, i); break;
            case 15: blok_yeri = ham_nokta(et, i); break;
            case 16: blok_olcegi = ham_nokta(et, i); break;
            case 46: blok_acisi = ham_sayi(et, i); break;
            default: break;
            }
        } else {
            if (k == 170) cizgi_turu = tam_oku(d).value_or(1);
            else if (k == 42) genel_ok_boyu = ham_sayi(et, i);
            else if (k == 291) kirik_acik = tam_oku(d).value_or(1);
        }
    }
    const double ok = ok_boyu >= 0 ? ok_boyu : (genel_ok_boyu >= 0 ? genel_ok_boyu : 0);
    if (cizgi_turu != 0) {
        for (const Kol& kol : kollar) {
            for (auto c : kol.cizgiler) {
                if (kol.son) c.push_back(*kol.son);
                if (c.size() >= 2) {
                    const Vek3 d = c[1] - c[0];
                    if (d.uzunluk() > ok && d.uzunluk() > 0 && ok > 0) {
                        const Vek3 u = d * (1 / d.uzunluk());
                        t.ok(c[0], u, ok, normal);
                        // The line starts behind the arrowhead.
                        c[0] = c[0] + u * ok;
                    }
                }
                for (size_t i = 0; i + 1 < c.size(); ++i)
                    if (!c[i].yakin(c[i + 1], 0)) t.cizgi(c[i], c[i + 1]);
            }
            if (kol.son && kol.kirik && kirik_acik && kol.kirik_boy > 0 && kol.kirik_yon.uzunluk() > 0)
                t.cizgi(*kol.son, *kol.son + kol.kirik_yon.birim() * kol.kirik_boy);
        }
    }
    if (!yazi.empty() && yazi_yeri) {
        Varlik& m = t.yeni("MTEXT", {{"insert", *yazi_yeri}});
        try {
            if (yazi_boyu > 0) m.ata("char_height", yazi_boyu);
            if (yazi_yonu && yazi_yonu->uzunluk() > 0) m.ata("text_direction", *yazi_yonu);
            if (yazi_genisligi > 0) m.ata("width", yazi_genisligi);
            if (baglanti >= 1 && baglanti <= 9) m.ata("attachment_point", baglanti);
            if (normal.uzunluk() > 0) m.ata("extrusion", normal);
        } catch (const DxfHatasi&) {
        }
        m.mtext_metni_ata(yazi);
    }
    if (blok_kaydi && blok_yeri && v.belge()) {
        Varlik* kayit = v.belge()->kulp_ile(*blok_kaydi);
        if (kayit && kayit->tur() == "BLOCK_RECORD") {
            const std::string ad = kayit->metin("name");
            if (v.belge()->blok(ad)) {
                Varlik& ins = t.yeni("INSERT", {{"name", ad}, {"insert", *blok_yeri}});
                try {
                    if (blok_olcegi)
                        ins.ata({{"xscale", blok_olcegi->x}, {"yscale", blok_olcegi->y}, {"zscale", blok_olcegi->z}});
                    ins.ata("rotation", blok_acisi * 180 / PI);
                    if (blok_normali && blok_normali->uzunluk() > 0) ins.ata("extrusion", *blok_normali);
                } catch (const DxfHatasi&) {
                }
            }
        }
    }
}

struct MlineOgesi {
    std::optional<int64_t> renk;
    std::string cizgi_tipi;
};

void mline_parcalari(Toplayici& t, const Varlik& v) {
    const auto& et = v.etiketler();
    size_t b = alt_sinif_sonrasi(et, "AcDbMline");
    if (b == EtiketListesi::npos) b = 0;
    struct Kose {
        Vek3 konum, gonye;
        std::vector<std::vector<double>> ogeler;
    };
    std::vector<Kose> k;
    int64_t bayrak = 0;
    std::optional<uint64_t> stil_kulpu;
    for (size_t i = b; i < et.boyut(); ++i) {
        const int c = et.kod(i);
        if (c == 71 && k.empty()) bayrak = tam_oku(et.deger(i)).value_or(0);
        else if (c == 340 && k.empty()) stil_kulpu = kulp_oku(et.deger(i));
        else if (c == 11) {
            if (k.size() >= SANAL_VARLIK_SINIRI) throw DxfDegerHatasi("Çoklu çizginin köşesi çok fazla.");
            k.push_back({ham_nokta(et, i), {}, {}});
        } else if (c == 13 && !k.empty()) k.back().gonye = ham_nokta(et, i);
        else if (c == 74 && !k.empty()) {
            if (k.back().ogeler.size() >= 64) throw DxfDegerHatasi("Çoklu çizginin öğesi çok fazla.");
            k.back().ogeler.emplace_back();
        } else if (c == 41 && !k.empty() && !k.back().ogeler.empty() && k.back().ogeler.back().size() < 64)
            k.back().ogeler.back().push_back(ham_sayi(et, i));
    }
    // Style: flags and the colour and line type of each element.
    int64_t stil_bayragi = 0;
    std::vector<MlineOgesi> stil;
    if (stil_kulpu && v.belge())
        if (Varlik* s = v.belge()->kulp_ile(*stil_kulpu); s && s->tur() == "MLINESTYLE") {
            const auto& se = s->etiketler();
            bool ogeler = false;
            for (size_t i = 0; i < se.boyut(); ++i) {
                const int c = se.kod(i);
                if (c == 70 && !ogeler) stil_bayragi = tam_oku(se.deger(i)).value_or(0);
                else if (c == 71) ogeler = true;
                else if (ogeler && c == 49 && stil.size() < 64) stil.emplace_back();
                else if (ogeler && c == 62 && !stil.empty()) stil.back().renk = tam_oku(se.deger(i));
                else if (ogeler && c == 6 && !stil.empty()) stil.back().cizgi_tipi = std::string(se.deger(i));
            }
        }
    if (k.size() < 2) return;
    size_t n_oge = k.front().ogeler.size();
    for (const auto& q : k) n_oge = std::min(n_oge, q.ogeler.size());
    auto nokta = [&](size_t i, size_t e) {
        const auto& p = k[i].ogeler[e];
        return k[i].konum + k[i].gonye * (p.empty() ? 0.0 : p[0]);
    };
    auto ek = [&](size_t e) {
        Ozellikler oz;
        if (e < stil.size()) {
            if (stil[e].renk) oz.emplace_back("color", *stil[e].renk);
            if (!stil[e].cizgi_tipi.empty()) oz.emplace_back("linetype", stil[e].cizgi_tipi);
        }
        return oz;
    };
    const bool kapali = (bayrak & 2) != 0;
    const size_t parca = kapali ? k.size() : k.size() - 1;
    for (size_t e = 0; e < n_oge; ++e)
        for (size_t i = 0; i < parca; ++i) {
            const Vek3 a = nokta(i, e), c = nokta((i + 1) % k.size(), e);
            if (!a.yakin(c, 0)) t.cizgi(a, c, ek(e));
        }
    if (n_oge < 2) return;
    // Outermost elements by their offset at the first vertex.
    size_t en_kucuk = 0, en_buyuk = 0;
    auto ofset = [&](size_t e) { return k[0].ogeler[e].empty() ? 0.0 : k[0].ogeler[e][0]; };
    for (size_t e = 1; e < n_oge; ++e) {
        if (ofset(e) < ofset(en_kucuk)) en_kucuk = e;
        if (ofset(e) > ofset(en_buyuk)) en_buyuk = e;
    }
    if (!kapali && (stil_bayragi & 16) && !(bayrak & 4)) t.cizgi(nokta(0, en_kucuk), nokta(0, en_buyuk));
    if (!kapali && (stil_bayragi & 256) && !(bayrak & 8))
        t.cizgi(nokta(k.size() - 1, en_kucuk), nokta(k.size() - 1, en_buyuk));
    if (stil_bayragi & 2)
        for (size_t i = kapali ? 0 : 1; i < (kapali ? k.size() : k.size() - 1); ++i)
            t.cizgi(nokta(i, en_kucuk), nokta(i, en_buyuk));
}

void ag_parcalari(Toplayici& t, const Varlik& v) {
    const int64_t bayrak = v.tam("flags");
    std::vector<const Varlik*> koseler;
    for (const auto& a : v.alt())
        if (a->tur() == "VERTEX") koseler.push_back(a.get());
    if (bayrak & 64) {
        std::vector<Vek3> nk;
        std::vector<const Varlik*> yuzler;
        for (const Varlik* a : koseler) {
            const int64_t f = a->tam("flags");
            if ((f & 128) && (f & 64)) nk.push_back(a->nokta("location"));
            else if (f & 128) yuzler.push_back(a);
        }
        for (const Varlik* y : yuzler) {
            std::vector<Vek3> p;
            int64_t gizli = 0;
            bool gecerli = true;
            for (int j = 0; j < 4; ++j) {
                auto d = y->al("vtx" + std::to_string(j));
                if (!d) continue;
                int64_t n = 0;
                try {
                    n = deger_tam(*d);
                } catch (const DxfHatasi&) {
                    gecerli = false;
                    break;
                }
                if (n == 0) continue;
                const int64_t mutlak = n < 0 ? -n : n;
                if (mutlak > static_cast<int64_t>(nk.size())) {
                    gecerli = false;
                    break;
                }
                if (n < 0) gizli |= int64_t{1} << p.size();
                p.push_back(nk[static_cast<size_t>(mutlak - 1)]);
            }
            if (!gecerli || p.size() < 3) continue;
            if (p.size() == 3) p.push_back(p[2]);
            t.yeni("3DFACE", {{"vtx0", p[0]}, {"vtx1", p[1]}, {"vtx2", p[2]}, {"vtx3", p[3]}, {"invisible_edge", gizli}});
        }
        return;
    }
    // Polygon mesh: m rows of n vertices, closed in either direction by the flags.
    const int64_t m = v.tam("m_count"), n = v.tam("n_count");
    if (m < 2 || n < 2 || m > static_cast<int64_t>(koseler.size()) || n > static_cast<int64_t>(koseler.size()) ||
        m * n > static_cast<int64_t>(koseler.size()))
        return;
    const bool m_kapali = (bayrak & 1) != 0, n_kapali = (bayrak & 32) != 0;
    auto p = [&](int64_t i, int64_t j) { return koseler[static_cast<size_t>((i % m) * n + (j % n))]->nokta("location"); };
    for (int64_t i = 0; i < (m_kapali ? m : m - 1); ++i)
        for (int64_t j = 0; j < (n_kapali ? n : n - 1); ++j)
            t.yeni("3DFACE", {{"vtx0", p(i, j)}, {"vtx1", p(i, j + 1)}, {"vtx2", p(i + 1, j + 1)}, {"vtx3", p(i + 1, j)}});
}
}  // namespace

bool sanal_varlik_turu(std::string_view tur) {
    static const char* turler[] = {"DIMENSION", "ARC_DIMENSION", "LARGE_RADIAL_DIMENSION", "ACAD_TABLE", "LEADER",
                                   "MULTILEADER", "MLEADER", "MLINE", "POLYLINE"};
    return std::any_of(std::begin(turler), std::end(turler), [&](const char* t) { return tur == t; });
}

bool cokyuzlu_ag_mu(const Varlik& p) { return p.tur() == "POLYLINE" && (p.tam("flags") & 64) != 0; }
bool cokgen_ag_mu(const Varlik& p) { return p.tur() == "POLYLINE" && (p.tam("flags") & 16) != 0; }

std::vector<VarlikPtr> sanal_varliklar(const Varlik& v) {
    const std::string& tur = v.tur();
    Toplayici t(ortak(v));
    if (tur == "DIMENSION" || tur == "ARC_DIMENSION" || tur == "LARGE_RADIAL_DIMENSION") olcu_parcalari(t, v);
    else if (tur == "ACAD_TABLE") tablo_parcalari(t, v);
    else if (tur == "LEADER") leader_parcalari(t, v);
    else if (tur == "MULTILEADER" || tur == "MLEADER") mleader_parcalari(t, v);
    else if (tur == "MLINE") mline_parcalari(t, v);
    else if (tur == "POLYLINE" && (cokyuzlu_ag_mu(v) || cokgen_ag_mu(v))) ag_parcalari(t, v);
    else throw DxfDegerHatasi("'" + tur + "' sanal varlıklara ayrılamaz.");
    return t.al();
}

std::vector<Vek3> sinir_yolu_dunya(const Varlik& r) {
    if (r.tur() != "IMAGE" && r.tur() != "WIPEOUT") throw DxfDegerHatasi("'" + r.tur() + "' resim değil.");
    const auto& et = r.etiketler();
    Vek3 ek, u{1, 0, 0}, v{0, 1, 0}, boyut{1, 1, 0};
    std::vector<Vek3> sinir;
    for (size_t i = 0; i < et.boyut(); ++i) {
        switch (et.kod(i)) {
        case 10: ek = ham_nokta(et, i); break;
        case 11: u = ham_nokta(et, i); break;
        case 12: v = ham_nokta(et, i); break;
        case 13: boyut = ham_nokta(et, i); break;
        case 14:
            if (sinir.size() >= SANAL_VARLIK_SINIRI) throw DxfDegerHatasi("Resim sınırının köşesi çok fazla.");
            sinir.push_back(ham_nokta(et, i));
            break;
        default: break;
        }
    }
    // No clip boundary: the whole picture (pixel corners).
    if (sinir.size() < 2) sinir = {{-0.5, -0.5, 0}, {boyut.x - 0.5, boyut.y - 0.5, 0}};
    if (sinir.size() == 2) {
        const Vek3 a = sinir[0], c = sinir[1];
        sinir = {a, {c.x, a.y, 0}, c, {a.x, c.y, 0}};
    }
    // Boundary vertices are pixel positions with the origin in the top-left pixel's centre.
    const Vek3 orijin = ek + u * 0.5 - v * 0.5;
    std::vector<Vek3> w;
    w.reserve(sinir.size() + 1);
    for (const auto& p : sinir) w.push_back(orijin + u * p.x + v * (boyut.y - p.y));
    if (!w.front().yakin(w.back(), 1e-9)) w.push_back(w.front());
    return w;
}

std::optional<std::pair<Vek3, Vek3>> ole_kutusu(const Varlik& o) {
    const auto& et = o.etiketler();
    std::optional<Vek3> a, b;
    for (size_t i = 0; i < et.boyut(); ++i) {
        if (et.kod(i) == 10 && !a) a = ham_nokta(et, i);
        else if (et.kod(i) == 11 && !b) b = ham_nokta(et, i);
    }
    if (!a && !b) return std::nullopt;
    const Vek3 p = a.value_or(*b), q = b.value_or(*a);
    return std::pair{Vek3{std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)},
                     Vek3{std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}};
}

}  // namespace sl::dxf
