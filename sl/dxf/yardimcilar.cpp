// INSERT attributes, text placement, MTEXT plain text and viewport geometry.
#include <numbers>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {
constexpr double PI = std::numbers::pi;
}

Varlik& oznitelik_ekle(Varlik& ins, std::string_view etiket, std::string_view metin, const Vek3& konum,
                       const Ozellikler& oz) {
    if (ins.tur() != "INSERT") throw DxfDegerHatasi("Öznitelik yalnız INSERT varlığına eklenir.");
    auto a = Varlik::yeni("ATTRIB", {{"layer", ins.deger("layer")}, {"insert", konum}, {"height", 2.5},
                                     {"text", std::string(metin)}, {"tag", std::string(etiket)}, {"flags", int64_t{0}}});
    a->ata(oz);
    if (Belge* b = ins.belge()) {
        b->bagla_(a);
        a->sahip_ata_(ins.kulp());
        if (!ins.seqend()) {
            auto s = Varlik::yeni("SEQEND", {{"layer", ins.deger("layer")}});
            b->bagla_(s);
            s->sahip_ata_(ins.kulp());
            ins.seqend_duzenle_() = s;
        }
    }
    ins.alt_duzenle_().push_back(a);
    ins.ata("attribs_follow", int64_t{1});
    return *a;
}

void otomatik_oznitelikler(Varlik& ins, const std::vector<std::pair<std::string, std::string>>& degerler) {
    Belge* b = ins.belge();
    if (!b) throw DxfDegerHatasi("INSERT bir çizime bağlı değil.");
    Duzen* blok = b->blok(ins.metin("name"));
    if (!blok) throw DxfTabloHatasi("'" + ins.metin("name") + "' adlı blok yok.");
    const Matris44 m = ins.matris44();
    for (const auto& v : blok->varliklar()) {
        if (v->tur() != "ATTDEF") continue;
        const std::string etiket = v->metin("tag");
        std::string metin = v->metin("text");
        for (const auto& [a, d] : degerler)
            if (a == etiket) metin = d;
        Ozellikler oz;
        for (auto& [ad, d] : v->oznitelikler())
            if (ad != "prompt" && ad != "version" && std::string_view(ad) != "field_length") oz.emplace_back(ad, d);
        Varlik& a = oznitelik_ekle(ins, etiket, metin, v->nokta("insert"), oz);
        a.ata("text", metin);
        a.donustur(m);
        // An ATTDEF with embedded MTEXT passes it on (kept as its tags after the subclass).
    }
}

void yazi_yerlesim(Varlik& t, const Vek3& p, std::optional<YaziHizasi> hiza) {
    if (!hiza) {
        t.ata("insert", p);
        return;
    }
    static constexpr int H[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1},
                                   {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}};
    const auto [yatay, dikey] = H[static_cast<int>(*hiza)];
    t.ata("halign", int64_t{yatay});
    t.ata("valign", int64_t{dikey});
    t.ata("insert", p);
    if (yatay == 0 && dikey == 0)
        t.sil("align_point");
    else
        t.ata("align_point", p);
}

std::string mtext_duz_metin(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= s.size()) {
            r += c;
            continue;
        }
        const char k = s[++i];
        switch (k) {
        case 'P': r += '\n'; break;
        case 'N': r += '\n'; break;
        case '~': r += ' '; break;
        case '\\': case '{': case '}': r += k; break;
        case 'U': {
            const std::string_view kac = s.substr(i - 1, 7);
            const std::string cozulen = unicode_coz(kac);
            if (cozulen != kac) {
                r += cozulen;
                i += 5;
            } else {
                r += "\\U";
            }
            break;
        }
        case 'S': {  // stacked text "a^b;" / "a/b;" / "a#b;"
            size_t son = s.find(';', i);
            if (son == std::string_view::npos) son = s.size();
            std::string y(s.substr(i + 1, son - i - 1));
            for (auto& x : y)
                if (x == '^' || x == '#') x = '/';
            r += y;
            i = son;
            break;
        }
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
        case 'T': case 't': case 'W': case 'w': case 'p': {
            size_t son = s.find(';', i);
            i = son == std::string_view::npos ? s.size() : son;
            break;
        }
        default:
            r += '\\';
            r += k;
        }
    }
    return r;
}

double gorunum_olcegi(const Varlik& v) {
    const double vh = v.sayi("view_height");
    if (std::abs(vh) < 1e-12) return 0;
    return v.sayi("height") / vh;
}

Matris44 gorunum_matrisi(const Varlik& v) {
    // Model point shown at the centre: the view target plus the view centre (top view).
    const Vek3 hedef = v.nokta("view_target_point");
    const Vek3 vc = v.nokta("view_center_point");
    const Vek3 model_merkez{hedef.x + vc.x, hedef.y + vc.y, 0};
    const double k = gorunum_olcegi(v);
    const Vek3 c = v.nokta("center");
    return Matris44::oteleme(-model_merkez.x, -model_merkez.y) * Matris44::olcek(k, k, k) * Matris44::oteleme(c.x, c.y);
}

std::vector<Vek3> gorunum_koseleri(const Varlik& v) {
    const Vek3 c = v.nokta("center");
    const double w = v.sayi("width") / 2, h = v.sayi("height") / 2;
    return {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
}

bool gorunum_ozel_kirpma_var(const Varlik& v) {
    if ((v.tam("flags") & 65536) == 0) return false;
    const auto h = v.al("clipping_boundary_handle");
    if (!h) return false;
    if (const auto* s = std::get_if<std::string>(&*h)) return kulp_oku(*s).value_or(0) != 0;
    if (const auto* t = std::get_if<int64_t>(&*h)) return *t != 0;
    return false;
}

std::vector<std::string> gorunum_donuk_katmanlar(const Varlik& v) {
    std::vector<std::string> r;
    Belge* b = v.belge();
    for (const auto& k : v.tekrarlanan(331)) {
        if (!b) continue;
        if (Varlik* l = b->kulp_ile(k); l && l->tur() == "LAYER") r.push_back(l->metin("name"));
    }
    return r;
}

}  // namespace sl::dxf

namespace sl::dxf {

const std::vector<std::string>& standart_oklar() {
    static const std::vector<std::string> o = {
        "",          "DOT",         "DOTSMALL",   "DOTBLANK",    "ORIGIN",   "ORIGIN2",    "OPEN",     "OPEN90",
        "OPEN30",    "CLOSED",      "SMALL",      "NONE",        "OBLIQUE",  "BOXFILLED",  "BOXBLANK", "CLOSEDBLANK",
        "DATUMFILLED", "DATUMBLANK", "INTEGRAL",  "ARCHTICK",    "EZ_ARROW", "EZ_ARROW_BLANK", "EZ_ARROW_FILLED"};
    return o;
}

namespace {
std::string buyuk(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return r;
}
}  // namespace

bool standart_ok_mu(std::string_view ok) {
    const std::string b = buyuk(ok);
    for (const auto& o : standart_oklar())
        if (o == b) return true;
    return false;
}

std::string ok_blok_adi(std::string_view ok) {
    const std::string b = buyuk(ok);
    if (b.empty() || b == "CLOSEDFILLED") return "_CLOSEDFILLED";
    if (b.starts_with("EZ_")) return b;
    return "_" + b;
}

std::string ok_blogu_olustur(Belge& b, std::string_view ok) {
    const std::string ad = ok_blok_adi(ok);
    if (b.blok(ad)) return ad;
    const std::string t = buyuk(ok);
    Duzen& d = b.blok_olustur(ad);
    const Ozellikler oz = {{"color", int64_t{0}}, {"linetype", std::string("BYBLOCK")}};
    auto ucgen = [&](double y, bool dolu) {
        if (dolu) d.solid_ekle({{0, 0}, {-1, -y}, {-1, y}}, oz);
        else d.lwpolyline_ekle({{0, 0, 0, 0, 0}, {-1, -y, 0, 0, 0}, {-1, y, 0, 0, 0}}, true, oz);
    };
    auto halka = [&](double r, double gen) {
        d.lwpolyline_ekle({{-r, 0, gen, gen, 1}, {r, 0, gen, gen, 1}}, true, oz);
    };
    if (t.empty() || t == "CLOSEDFILLED" || t == "EZ_ARROW_FILLED") {
        ucgen(1.0 / 6, true);
    } else if (t == "CLOSEDBLANK" || t == "EZ_ARROW_BLANK") {
        ucgen(1.0 / 6, false);
    } else if (t == "CLOSED" || t == "EZ_ARROW") {
        ucgen(1.0 / 6, false);
        d.cizgi_ekle({0, 0}, {-1, 0}, oz);
    } else if (t == "DOT") {
        halka(0.25, 0.5);
    } else if (t == "DOTSMALL" || t == "SMALL") {
        halka(1.0 / 16, 1.0 / 8);
    } else if (t == "DOTBLANK") {
        d.cember_ekle({0, 0}, 0.5, oz);
    } else if (t == "ORIGIN") {
        d.cember_ekle({0, 0}, 0.5, oz);
    } else if (t == "ORIGIN2") {
        d.cember_ekle({0, 0}, 0.5, oz);
        d.cember_ekle({0, 0}, 0.25, oz);
    } else if (t == "OPEN" || t == "OPEN90" || t == "OPEN30") {
        const double y = t == "OPEN" ? 1.0 / 6 : t == "OPEN90" ? 0.5 : std::tan(std::numbers::pi / 12);
        d.cizgi_ekle({0, 0}, {-1, y}, oz);
        d.cizgi_ekle({0, 0}, {-1, -y}, oz);
    } else if (t == "OBLIQUE") {
        d.cizgi_ekle({-0.5, -0.5}, {0.5, 0.5}, oz);
    } else if (t == "ARCHTICK") {
        d.lwpolyline_ekle({{-0.5, -0.5, 0.15, 0.15, 0}, {0.5, 0.5, 0.15, 0.15, 0}}, false, oz);
    } else if (t == "BOXFILLED") {
        d.solid_ekle({{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}, oz);
    } else if (t == "BOXBLANK") {
        d.lwpolyline_ekle({{-0.5, -0.5, 0, 0, 0}, {0.5, -0.5, 0, 0, 0}, {0.5, 0.5, 0, 0, 0}, {-0.5, 0.5, 0, 0, 0}}, true, oz);
    } else if (t == "DATUMFILLED") {
        d.solid_ekle({{0, 0.5}, {0, -0.5}, {-1, 0}}, oz);
    } else if (t == "DATUMBLANK") {
        d.lwpolyline_ekle({{0, 0.5, 0, 0, 0}, {0, -0.5, 0, 0, 0}, {-1, 0, 0, 0, 0}}, true, oz);
    } else if (t == "INTEGRAL") {
        d.yay_ekle({0.44, -0.09}, 0.45, 101.24, 168.69, oz);
        d.yay_ekle({-0.44, 0.09}, 0.45, 281.24, 348.69, oz);
    }
    // "NONE": an empty block.
    return ad;
}

void olcu_okleri_ata(Varlik& st, std::string_view ok) {
    if (st.tur() != "DIMSTYLE") throw DxfDegerHatasi("Oklar yalnız ölçü stiline atanır.");
    Belge* b = st.belge();
    if (!b) throw DxfDegerHatasi("Ölçü stili bir çizime bağlı değil.");
    std::string ad(ok);
    if (standart_ok_mu(ok)) {
        if (b->surum() > R12) ok_blogu_olustur(*b, ok);
        ad = buyuk(ok);
    } else if (!b->blok(ok)) {
        throw DxfTabloHatasi("'" + std::string(ok) + "' ne standart bir ok ne de çizimdeki bir blok.");
    }
    if (b->surum() > R12 && standart_ok_mu(ok)) ad = ok_blok_adi(ok);
    if (ad == "_CLOSEDFILLED" || ad.empty()) st.ata("dimblk", std::string());
    else st.ata("dimblk", ad);
    for (const char* k : {"dimblk1", "dimblk2", "dimldrblk"})
        if (b->surum() > R12 || std::string_view(k) != "dimldrblk") st.sil(k);
    st.ata("dimtsz", 0.0);
}

}  // namespace sl::dxf
