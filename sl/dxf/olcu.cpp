#include "sl/dxf/olcu.h"

#include <cmath>
#include <numbers>

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;

Varlik& olcu_yeni(Duzen& d, int tur, const std::vector<std::string>& isaretler, const std::string& stil,
                  const Ozellikler& temel, const Ozellikler& gecersiz, const Ozellikler& oz) {
    Belge* b = d.belge();
    if (!b->olcu_stilleri().var_mi(stil)) throw DxfTabloHatasi("'" + stil + "' adlı ölçü stili yok.");
    auto v = Varlik::yeni("DIMENSION");
    auto& et = v->etiketler_duzenle();
    // Subclass markers of the kind: AcDbDimension, then the kind's own.
    for (size_t i = 0; i < et.boyut(); ++i)
        if (et.kod(i) == 100 && et.deger(i) == "AcDbAlignedDimension") {
            et.degistir(i, isaretler[0]);
            for (size_t k = 1; k < isaretler.size(); ++k) et.araya(i + k, 100, isaretler[k]);
            break;
        }
    v->ata("dimstyle", stil);
    v->ata("dimtype", int64_t{tur | 32});
    v->ata(temel);
    v->ata(oz);
    Varlik& r = d.varlik_ekle(v);
    try {
        olcu_ciz(r, gecersiz);
    } catch (...) {
        // A dimension that cannot be drawn is not left in the layout.
        d.varlik_yok_et(r);
        throw;
    }
    return r;
}

Vek3 dik(const Vek3& u) { return {-u.y, u.x, 0}; }
double aci_derece(const Vek3& v) { return std::atan2(v.y, v.x) * 180 / PI; }

// DXF group code of a dimension variable (for the DSTYLE XDATA).
int degisken_kodu(std::string_view ad) {
    const TurTanimi* t = tur_tanimi("DIMSTYLE");
    const OzTanimi* o = t ? t->bul(ad) : nullptr;
    if (!o || !std::string_view(ad).starts_with("dim")) throw DxfOznitelikHatasi("'" + std::string(ad) + "' bir ölçü değişkeni değil.");
    return o->kod < 0 ? -o->kod : o->kod;
}

const OzTanimi* kodun_degiskeni(int kod) {
    const TurTanimi* t = tur_tanimi("DIMSTYLE");
    for (const auto& o : t->oz) {
        if (!std::string_view(o.ad).starts_with("dim")) continue;
        if (o.kod == kod && o.tip != OzTipi::Kulp) return &o;
        if (o.kod == -kod) return &o;
    }
    return nullptr;
}

std::string sayi_bicimle(double x, int ondalik, int sifirlar, char ayirici, bool aci) {
    ondalik = std::clamp(ondalik, 0, 8);
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", ondalik, x);
    std::string s = b;
    // Trailing zeros: dimzin bit 8 for lengths, dimazin bit 2 for angles.
    const bool sondaki = aci ? (sifirlar & 2) != 0 : (sifirlar & 8) != 0;
    const bool bastaki = aci ? (sifirlar & 1) != 0 : (sifirlar & 4) != 0;
    if (sondaki && s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (bastaki && s.starts_with("0.")) s.erase(0, 1);
    if (bastaki && s.starts_with("-0.")) s.erase(1, 1);
    if (s == "-0") s = "0";
    for (auto& c : s)
        if (c == '.') c = ayirici;
    return s;
}

}  // namespace

Ozellikler olcu_gecersiz_kilmalari(const Varlik& olcu) {
    Ozellikler r;
    auto x = olcu.xdata_al("ACAD");
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].kod != 1000 || deger_metin(x[i].deger) != "DSTYLE") continue;
        for (size_t j = i + 2; j + 1 < x.size(); j += 2) {
            if (x[j].kod == 1002) break;
            if (x[j].kod != 1070) break;
            const OzTanimi* o = kodun_degiskeni(static_cast<int>(deger_tam(x[j].deger)));
            if (!o) continue;
            const Deger& d = x[j + 1].deger;
            if (o->kod < 0 && x[j + 1].kod == 1005) {
                // A handle: resolve to the name.
                Belge* b = olcu.belge();
                Varlik* h = b ? b->kulp_ile(deger_metin(d)) : nullptr;
                if (h && h->destekler("name")) {
                    std::string ad = h->metin("name");
                    if (o->kod != -340) {
                        if (ad == "_CLOSEDFILLED") ad.clear();
                        else if (ad.size() > 1 && ad[0] == '_') ad.erase(0, 1);
                    }
                    r.emplace_back(o->ad, ad);
                }
                continue;
            }
            r.emplace_back(o->ad, d);
        }
        break;
    }
    return r;
}

void olcu_gecersiz_kilmalari_yaz(Varlik& olcu, const Ozellikler& g) {
    auto x = olcu.xdata_al("ACAD");
    // Keep other ACAD data; replace the DSTYLE group.
    std::vector<KodDeger> yeni;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].kod == 1000 && deger_metin(x[i].deger) == "DSTYLE") {
            size_t j = i + 1;
            int derinlik = 0;
            for (; j < x.size(); ++j) {
                if (x[j].kod == 1002) {
                    derinlik += deger_metin(x[j].deger) == "{" ? 1 : -1;
                    if (derinlik == 0) break;
                }
            }
            i = j;
            continue;
        }
        yeni.push_back(x[i]);
    }
    if (!g.empty()) {
        yeni.push_back({1000, std::string("DSTYLE")});
        yeni.push_back({1002, std::string("{")});
        Belge* b = olcu.belge();
        for (const auto& [ad, d] : g) {
            const int kod = degisken_kodu(ad);
            const OzTanimi* o = tur_tanimi("DIMSTYLE")->bul(ad);
            yeni.push_back({1070, int64_t{kod}});
            if (o->kod < 0) {
                // By name → handle of the text style or arrow block record.
                const std::string isim = deger_metin(d);
                Varlik* h = nullptr;
                if (b && o->kod == -340) h = b->yazi_stilleri().bul(isim);
                else if (b) {
                    if (standart_ok_mu(isim)) ok_blogu_olustur(*b, isim);
                    Duzen* blk = b->blok(standart_ok_mu(isim) ? ok_blok_adi(isim) : isim);
                    h = blk ? blk->blok_kaydi_varligi() : nullptr;
                }
                if (!h) throw DxfTabloHatasi("'" + isim + "' bulunamadı (" + ad + ").");
                yeni.push_back({1005, kulp_metni(h->kulp())});
            } else if (o->tip == OzTipi::Ondalik) {
                yeni.push_back({1040, deger_sayi(d)});
            } else if (o->tip == OzTipi::Tam) {
                yeni.push_back({1070, deger_tam(d)});
            } else {
                yeni.push_back({1000, deger_metin(d)});
            }
        }
        yeni.push_back({1002, std::string("}")});
    }
    if (yeni.empty()) olcu.xdata_sil("ACAD");
    else olcu.xdata_ata("ACAD", yeni);
}

Deger olcu_degiskeni(const Varlik& olcu, std::string_view ad) {
    for (const auto& [a, d] : olcu_gecersiz_kilmalari(olcu))
        if (a == ad) return d;
    if (Belge* b = olcu.belge())
        if (Varlik* st = b->olcu_stilleri().bul(deger_metin(olcu.al("dimstyle", std::string("Standard"))))) {
            if (auto d = st->al(ad)) return *d;
            return st->deger(ad);
        }
    const OzTanimi* o = tur_tanimi("DIMSTYLE")->bul(ad);
    if (!o || !o->varsayilan) throw DxfOznitelikHatasi("'" + std::string(ad) + "' bir ölçü değişkeni değil.");
    return *o->varsayilan;
}

double olcu_degeri(const Varlik& v) {
    const int tur = static_cast<int>(v.tam("dimtype") & 15);
    const Vek3 p1 = v.nokta("defpoint2"), p2 = v.nokta("defpoint3");
    switch (tur) {
    case 0: {
        const double a = v.sayi("angle") * PI / 180;
        const Vek3 u{std::cos(a), std::sin(a), 0};
        return std::abs((p2 - p1).nokta(u));
    }
    case 1:
        return (p2 - p1).uzunluk();
    case 3:
        return (v.nokta("defpoint4") - v.nokta("defpoint")).uzunluk();
    case 4:
        return (v.nokta("defpoint4") - v.nokta("defpoint")).uzunluk();
    case 2: {
        const Vek3 a = p2 - p1, b = v.nokta("defpoint") - v.nokta("defpoint4");
        double d = std::abs(aci_derece(b) - aci_derece(a));
        d = std::fmod(d, 360.0);
        if (d > 180) d = 360 - d;
        return d;
    }
    default:
        return deger_sayi(v.al("actual_measurement", 0.0));
    }
}

namespace {
// Width of dimension text: its plain characters at an average of 0.7 of the height.
double yazi_genisligi(const std::string& mtext, double yukseklik) {
    const std::string duz = mtext_duz_metin(mtext);
    size_t n = 0;
    for (unsigned char c : duz)
        if ((c & 0xC0) != 0x80) ++n;
    return static_cast<double>(n) * yukseklik * 0.7;
}

// dimrnd: the value to the nearest multiple of the rounding step (lengths only).
double yuvarla_adim(double x, double adim) {
    if (!(adim > 0) || !std::isfinite(adim) || !std::isfinite(x)) return x;
    const double k = x / adim;
    if (std::abs(k) > 1e15) return x;
    return std::round(k) * adim;
}

// A tolerance value with its sign ("+0,1", "-0,05", "0").
std::string isaretli(double x, int ondalik, int sifirlar, char ayirici) {
    std::string s = sayi_bicimle(std::abs(x), ondalik, sifirlar, ayirici, false);
    bool sifir = true;
    for (char c : s)
        if (c >= '1' && c <= '9') sifir = false;
    if (sifir) return s;
    return (x < 0 ? "-" : "+") + s;
}
}  // namespace

std::string olcu_metni(const Varlik& v) {
    const int tur = static_cast<int>(v.tam("dimtype") & 15);
    const bool aci = tur == 2 || tur == 5;
    double x = olcu_degeri(v);
    if (!aci) x *= deger_sayi(olcu_degiskeni(v, "dimlfac"));
    if (!aci) x = yuvarla_adim(x, deger_sayi(olcu_degiskeni(v, "dimrnd")));
    const char ayirici_ = static_cast<char>(deger_tam(olcu_degiskeni(v, "dimdsep")));
    const char ayirici = ayirici_ ? ayirici_ : '.';
    const int ondalik = static_cast<int>(deger_tam(olcu_degiskeni(v, aci ? "dimadec" : "dimdec")));
    const int sifirlar = static_cast<int>(deger_tam(olcu_degiskeni(v, aci ? "dimazin" : "dimzin")));
    std::string s;
    const bool limit = deger_tam(olcu_degiskeni(v, "dimlim")) != 0;
    const bool tolerans = deger_tam(olcu_degiskeni(v, "dimtol")) != 0;
    const double tp = deger_sayi(olcu_degiskeni(v, "dimtp")), tm = deger_sayi(olcu_degiskeni(v, "dimtm"));
    const std::string derece = aci ? "°" : "";
    if (limit && std::isfinite(tp) && std::isfinite(tm)) {
        // Limits: upper over lower, stacked.
        s = "{\\S" + sayi_bicimle(x + tp, ondalik, sifirlar, ayirici, aci) + derece + "^ " +
            sayi_bicimle(x - tm, ondalik, sifirlar, ayirici, aci) + derece + ";}";
    } else {
        s = sayi_bicimle(x, ondalik, sifirlar, ayirici, aci) + derece;
        if (tolerans && std::isfinite(tp) && std::isfinite(tm)) {
            const int tdec = static_cast<int>(deger_tam(olcu_degiskeni(v, "dimtdec")));
            const int tzin = static_cast<int>(deger_tam(olcu_degiskeni(v, "dimtzin")));
            if (std::abs(tp - tm) < 1e-12) {
                // Equal deviations: one value after "±".
                s += "±" + sayi_bicimle(std::abs(tp), tdec, tzin, ayirici, false) + derece;
            } else {
                double tfac = deger_sayi(olcu_degiskeni(v, "dimtfac"));
                if (!(tfac > 0) || !std::isfinite(tfac)) tfac = 1;
                // Deviations stacked at dimtfac of the text height; the lower one is -dimtm.
                s += "{\\H" + sayi_metni(tfac) + "x;\\S" + isaretli(tp, tdec, tzin, ayirici) + derece + "^ " +
                     isaretli(-tm, tdec, tzin, ayirici) + derece + ";}";
            }
        }
    }
    if (tur == 4) s = "R" + s;
    if (tur == 3) s = "Ø" + s;
    if (!aci && deger_tam(olcu_degiskeni(v, "dimalt")) != 0) {
        // Alternate units in brackets after the main value: dimaltf times it, dimaltd decimals.
        const double alt = x * deger_sayi(olcu_degiskeni(v, "dimaltf"));
        std::string a = sayi_bicimle(alt, static_cast<int>(deger_tam(olcu_degiskeni(v, "dimaltd"))), sifirlar, ayirici,
                                     false);
        const std::string apost = deger_metin(olcu_degiskeni(v, "dimapost"));
        if (!apost.empty()) {
            const size_t k = apost.find("<>");
            a = k == std::string::npos ? a + apost : apost.substr(0, k) + a + apost.substr(k + 2);
        }
        s += " [" + a + "]";
    }
    const std::string post = deger_metin(olcu_degiskeni(v, "dimpost"));
    if (!post.empty()) {
        const size_t k = post.find("<>");
        s = k == std::string::npos ? s + post : post.substr(0, k) + s + post.substr(k + 2);
    }
    const std::string kullanici = deger_metin(v.al("text", std::string()));
    if (kullanici == " ") return "";
    if (!kullanici.empty() && kullanici != "<>") {
        const size_t k = kullanici.find("<>");
        return k == std::string::npos ? kullanici : kullanici.substr(0, k) + s + kullanici.substr(k + 2);
    }
    return s;
}

void olcu_ciz(Varlik& v, const Ozellikler& gecersiz, const YaziOlcer& olcer) {
    Belge* b = v.belge();
    if (!b) throw DxfDegerHatasi("Ölçü bir çizime bağlı değil.");
    if (!gecersiz.empty()) {
        Ozellikler hepsi = olcu_gecersiz_kilmalari(v);
        for (const auto& [a, d] : gecersiz) {
            degisken_kodu(a);  // refuses unknown names before anything changes
            bool bulundu = false;
            for (auto& [x, y] : hepsi)
                if (x == a) { y = d; bulundu = true; }
            if (!bulundu) hepsi.emplace_back(a, d);
        }
        olcu_gecersiz_kilmalari_yaz(v, hepsi);
    }
    auto sayi = [&](const char* ad) { return deger_sayi(olcu_degiskeni(v, ad)); };
    auto tam = [&](const char* ad) { return deger_tam(olcu_degiskeni(v, ad)); };
    double olcek = sayi("dimscale");
    if (olcek <= 0) olcek = 1;
    const double asz = sayi("dimasz") * olcek, exo = sayi("dimexo") * olcek, exe = sayi("dimexe") * olcek;
    const double txt = sayi("dimtxt") * olcek, gap = sayi("dimgap") * olcek, tsz = sayi("dimtsz") * olcek;
    const bool ustte = tam("dimtad") != 0;
    std::string stil = deger_metin(olcu_degiskeni(v, "dimtxsty"));
    if (!b->yazi_stilleri().var_mi(stil)) stil = "Standard";
    const std::string metin = olcu_metni(v);
    // Text width with the font's own metrics when the caller can measure it.
    const double yazi_gen = [&] {
        if (!olcer) return yazi_genisligi(metin, txt);
        double en = 0;
        const std::string duz = mtext_duz_metin(metin);
        size_t bas = 0;
        while (bas <= duz.size()) {
            const size_t son = std::min(duz.find('\n', bas), duz.size());
            en = std::max(en, olcer(std::string_view(duz).substr(bas, son - bas), stil, txt));
            bas = son + 1;
        }
        return en;
    }();

    // A new anonymous block "*D<n>".
    std::string ad;
    for (int i = 1;; ++i)
        if (!b->blok("*D" + std::to_string(i))) { ad = "*D" + std::to_string(i); break; }
    Duzen& blk = b->blok_olustur(ad);
    try {
    blk.blok_varligi()->ata("flags", int64_t{1});
    const Ozellikler renk = {{"color", int64_t{0}}, {"layer", std::string("0")}};
    auto ok_blogu_bul = [&](const std::string& ok) {
        if (ok.empty() || standart_ok_mu(ok)) return ok_blogu_olustur(*b, ok);
        return b->blok(ok) ? ok : ok_blogu_olustur(*b, "");
    };
    // dimsah: the two ends get dimblk1 and dimblk2 instead of dimblk.
    const bool ayri = tam("dimsah") != 0;
    const std::string ok0 = ok_blogu_bul(deger_metin(olcu_degiskeni(v, "dimblk")));
    const std::string ok1 = ayri ? ok_blogu_bul(deger_metin(olcu_degiskeni(v, "dimblk1"))) : ok0;
    const std::string ok2 = ayri ? ok_blogu_bul(deger_metin(olcu_degiskeni(v, "dimblk2"))) : ok0;
    auto ok_koy = [&](const Vek3& uc, double yon_derece, int hangi = 1) {
        if (tsz > 0) {
            const double a = (yon_derece + 45) * PI / 180;
            const Vek3 d{std::cos(a) * tsz / 2, std::sin(a) * tsz / 2, 0};
            blk.cizgi_ekle(uc - d, uc + d, renk);
        } else {
            blk.blok_ref_ekle(hangi == 2 ? ok2 : ok1, uc,
                              {{"xscale", asz}, {"yscale", asz}, {"rotation", yon_derece},
                               {"color", int64_t{0}}, {"layer", std::string("0")}});
        }
    };
    auto yazi_koy = [&](const Vek3& p, double aci_derece_) {
        double a = std::fmod(aci_derece_ + 360.0, 360.0);
        if (a > 90.0 + 1e-9 && a <= 270.0 + 1e-9) a -= 180;  // keep the text readable
        if (metin.empty()) return;
        blk.mtext_ekle(metin, {{"insert", p}, {"char_height", txt}, {"rotation", a}, {"style", stil},
                               {"attachment_point", int64_t{ustte ? 8 : 5}}, {"color", int64_t{0}},
                               {"layer", std::string("0")}});
        v.ata("text_midpoint", p);
    };
    auto uzanti = [&](const Vek3& p, const Vek3& hedef) {
        const Vek3 d = hedef - p;
        const double l = d.uzunluk();
        if (l < 1e-12) return;
        const Vek3 u = d * (1 / l);
        blk.cizgi_ekle(p + u * exo, hedef + u * exe, renk);
    };
    const int tur = static_cast<int>(v.tam("dimtype") & 15);
    if (tur == 0 || tur == 1) {
        const Vek3 p1 = v.nokta("defpoint2"), p2 = v.nokta("defpoint3"), taban = v.nokta("defpoint");
        Vek3 u;
        if (tur == 0) {
            const double a = v.sayi("angle") * PI / 180;
            u = {std::cos(a), std::sin(a), 0};
        } else {
            u = (p2 - p1).birim();
            if (u.uzunluk() == 0) u = {1, 0, 0};
        }
        const Vek3 n = dik(u);
        const Vek3 d1 = p1 + n * ((taban - p1).nokta(n)), d2 = p2 + n * ((taban - p2).nokta(n));
        uzanti(p1, d1);
        uzanti(p2, d2);
        blk.cizgi_ekle(d1, d2, renk);
        const double boy = (d2 - d1).uzunluk();
        const Vek3 yon = boy > 1e-12 ? (d2 - d1) * (1 / boy) : u;
        // Fitting (dimatfit): arrows need twice their size between the extension
        // lines, the text its width and a gap on either side on top of that.
        const double ok_payi = tsz > 0 ? tsz : 2 * asz;
        bool oklar_ic = boy >= ok_payi;
        bool yazi_ic = boy >= yazi_gen + ok_payi + 2 * gap;
        if (!yazi_ic) {
            switch (tam("dimatfit")) {
            case 0: oklar_ic = false; break;                                                  // both out
            case 1: yazi_ic = boy >= yazi_gen + 2 * gap; oklar_ic = false; break;             // arrows first
            default: break;                                                                   // text first, best fit
            }
        }
        if (tam("dimtix") != 0) yazi_ic = true;
        if (boy > 1e-12) {
            if (oklar_ic) {
                ok_koy(d1, aci_derece(d1 - d2), 1);
                ok_koy(d2, aci_derece(d2 - d1), 2);
            } else {
                // Arrows outside, pointing in, on short stubs of the dimension line.
                ok_koy(d1, aci_derece(d2 - d1), 1);
                ok_koy(d2, aci_derece(d1 - d2), 2);
                const double uzat = tsz > 0 ? tsz : 2 * asz;
                blk.cizgi_ekle(d1 - yon * uzat, d1, renk);
                blk.cizgi_ekle(d2, d2 + yon * uzat, renk);
            }
        }
        double ta = aci_derece(u);
        Vek3 yukari = n;
        double na = std::fmod(ta + 360.0, 360.0);
        if (na > 90.0 + 1e-9 && na <= 270.0 + 1e-9) yukari = -n;
        const Vek3 orta0 = (d1 + d2) * 0.5;
        Vek3 orta = orta0;
        if (!yazi_ic) {
            switch (tam("dimtmove")) {
            case 1: {
                // Above the dimension line with a leader from its middle.
                orta = orta0 + yukari * (txt + 2 * gap) + yon * (yazi_gen / 2 + asz);
                const Vek3 dirsek = orta0 + yukari * (txt + 2 * gap) + yon * asz * 0.5;
                blk.cizgi_ekle(orta0, dirsek, renk);
                blk.cizgi_ekle(dirsek, dirsek + yon * (asz * 0.5 - gap), renk);
                break;
            }
            case 2: orta = orta0 + yukari * (txt + 2 * gap); break;  // above, no leader
            default:
                // Beyond the second extension line.
                orta = d2 + yon * ((oklar_ic ? 0.0 : ok_payi) + gap + yazi_gen / 2);
                break;
            }
        }
        yazi_koy(ustte ? orta + yukari * gap : orta, ta);
        v.ata("defpoint", d2);
    } else if (tur == 3 || tur == 4) {
        const Vek3 m = v.nokta("defpoint"), p = v.nokta("defpoint4");
        Vek3 konum = v.var_mi("text_midpoint") ? v.nokta("text_midpoint") : p;
        Vek3 u = (p - m).birim();
        if (u.uzunluk() == 0) u = {1, 0, 0};
        // For a diameter defpoint is the far end; the centre lies halfway.
        const Vek3 c = tur == 3 ? (m + p) * 0.5 : m;
        const double r = (p - c).uzunluk();
        const bool disarida = (konum - c).uzunluk() > r + 1e-9;
        if (disarida) {
            // Text outside: a leader from the circle to the text, arrows touching the circle.
            const Vek3 yazi_ucu = konum - u * (yazi_gen / 2 + gap);
            if ((yazi_ucu - c).uzunluk() > r) blk.cizgi_ekle(p, yazi_ucu, renk);
            ok_koy(p, aci_derece(-u), 2);
            if (tur == 3) {
                blk.cizgi_ekle(m, p, renk);
                ok_koy(m, aci_derece(u), 1);
            }
        } else {
            blk.cizgi_ekle(tur == 3 ? m : c, p, renk);
            ok_koy(p, aci_derece(u), 2);
            if (tur == 3) ok_koy(m, aci_derece(-u), 1);
        }
        yazi_koy(konum, aci_derece(u));
    } else if (tur == 2) {
        const Vek3 a1 = v.nokta("defpoint2"), a2 = v.nokta("defpoint3"), b1 = v.nokta("defpoint4"), b2 = v.nokta("defpoint");
        const Vek3 da = a2 - a1, db = b2 - b1;
        const double payda = da.x * db.y - da.y * db.x;
        if (std::abs(payda) < 1e-12) throw DxfDegerHatasi("Açı ölçüsünün çizgileri paralel.");
        const double t = ((b1.x - a1.x) * db.y - (b1.y - a1.y) * db.x) / payda;
        const Vek3 c = a1 + da * t;
        const Vek3 yer = v.nokta("defpoint5");
        const double r = (yer - c).uzunluk();
        double s = aci_derece(da), e = aci_derece(db);
        // The arc between the two line directions that holds the arc location.
        auto icinde = [&](double x, double a0, double a1_) {
            double w = std::fmod(a1_ - a0 + 720.0, 360.0), q = std::fmod(x - a0 + 720.0, 360.0);
            return q <= w;
        };
        const double ya = aci_derece(yer - c);
        if (!icinde(ya, s, e)) {
            if (icinde(ya, e, s)) std::swap(s, e);
            else if (icinde(ya, s + 180, e + 180)) { s += 180; e += 180; }
            else { std::swap(s, e); s += 180; e += 180; }
        }
        blk.yay_ekle(c, r, std::fmod(s + 360, 360), std::fmod(e + 360, 360), renk);
        const Vek3 us{std::cos(s * PI / 180), std::sin(s * PI / 180), 0}, ue{std::cos(e * PI / 180), std::sin(e * PI / 180), 0};
        const Vek3 ps = c + us * r, pe = c + ue * r;
        // Extension lines from the far end of each leg out to the arc.
        auto ayak = [&](const Vek3& q0, const Vek3& q1, const Vek3& yonu, const Vek3& hedef) {
            const double t0 = (q0 - c).nokta(yonu), t1 = (q1 - c).nokta(yonu);
            const double uzak = std::max(t0, t1);
            if (uzak + 1e-9 < r) uzanti(c + yonu * uzak, hedef);
        };
        ayak(a1, a2, us, ps);
        ayak(b1, b2, ue, pe);
        const double kapsam = std::fmod(e - s + 720.0, 360.0);
        const double yay_boyu = r * kapsam * PI / 180;
        const double ok_payi = tsz > 0 ? tsz : 2 * asz;
        if (yay_boyu >= ok_payi) {
            ok_koy(ps, s - 90, 1);
            ok_koy(pe, e + 90, 2);
        } else {
            // Too short for the arrows: they stand outside the arc, pointing in.
            ok_koy(ps, s + 90, 1);
            ok_koy(pe, e - 90, 2);
        }
        const double orta = s + kapsam / 2;
        const Vek3 um{std::cos(orta * PI / 180), std::sin(orta * PI / 180), 0};
        // Text that does not fit on the arc goes outside it.
        const double yaricap = yay_boyu >= yazi_gen + ok_payi + 2 * gap ? r : r + txt + 2 * gap;
        const Vek3 pm = c + um * (yaricap + (ustte ? gap : 0));
        yazi_koy(pm, orta - 90);
    } else {
        throw DxfDegerHatasi("Bu ölçü türü çizilemiyor.");
    }
    // Definition points on the Defpoints layer, as CAD programs keep them.
    if (!b->katmanlar().var_mi("Defpoints")) b->katmanlar().ekle("Defpoints", {{"plot", int64_t{0}}});
    blk.nokta_ekle(v.nokta("defpoint"), {{"layer", std::string("Defpoints")}});
    } catch (...) {
        // A dimension that cannot be drawn leaves no half-filled geometry block.
        b->blok_sil(ad, false);
        throw;
    }
    v.ata("geometry", ad);
    v.ata("actual_measurement", olcu_degeri(v));
}

Varlik& dogrusal_olcu_ekle(Duzen& d, const Vek3& taban, const Vek3& p1, const Vek3& p2, double aci,
                           const std::string& stil, const Ozellikler& g, const Ozellikler& oz) {
    return olcu_yeni(d, 0, {"AcDbAlignedDimension", "AcDbRotatedDimension"}, stil,
                     {{"defpoint", taban}, {"defpoint2", p1}, {"defpoint3", p2}, {"angle", aci}}, g, oz);
}

Varlik& hizali_olcu_ekle(Duzen& d, const Vek3& p1, const Vek3& p2, double uzaklik, const std::string& stil,
                         const Ozellikler& g, const Ozellikler& oz) {
    const Vek3 n = dik((p2 - p1).birim());
    return olcu_yeni(d, 1, {"AcDbAlignedDimension"}, stil,
                     {{"defpoint", p2 + n * uzaklik}, {"defpoint2", p1}, {"defpoint3", p2}}, g, oz);
}

Varlik& yaricap_olcu_ekle(Duzen& d, const Vek3& m, double r, const Vek3& konum, const std::string& stil,
                          const Ozellikler& g, const Ozellikler& oz) {
    Vek3 u = (konum - m).birim();
    if (u.uzunluk() == 0) u = {1, 0, 0};
    return olcu_yeni(d, 4, {"AcDbRadialDimension"}, stil,
                     {{"defpoint", m}, {"defpoint4", m + u * r}, {"text_midpoint", konum}, {"leader_length", 0.0}}, g, oz);
}

Varlik& cap_olcu_ekle(Duzen& d, const Vek3& m, double r, const Vek3& konum, const std::string& stil,
                      const Ozellikler& g, const Ozellikler& oz) {
    Vek3 u = (konum - m).birim();
    if (u.uzunluk() == 0) u = {1, 0, 0};
    return olcu_yeni(d, 3, {"AcDbDiametricDimension"}, stil,
                     {{"defpoint", m - u * r}, {"defpoint4", m + u * r}, {"text_midpoint", konum}, {"leader_length", 0.0}},
                     g, oz);
}

Varlik& aci_olcu_ekle(Duzen& d, const Vek3& taban, const std::pair<Vek3, Vek3>& c1, const std::pair<Vek3, Vek3>& c2,
                      const std::string& stil, const Ozellikler& g, const Ozellikler& oz) {
    return olcu_yeni(d, 2, {"AcDb2LineAngularDimension"}, stil,
                     {{"defpoint2", c1.first}, {"defpoint3", c1.second}, {"defpoint4", c2.first},
                      {"defpoint", c2.second}, {"defpoint5", taban}},
                     g, oz);
}

}  // namespace sl::dxf
