#include "dv/pdf_metin.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <system_error>

namespace dv::pdf_metin {

using pdf_desen::Desen;
using pdf_desen::Eslesme;
using pdf_desen::ondalik;
using pdf_desen::onaltilik;

namespace {

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool rakam(char c) { return c >= '0' && c <= '9'; }
bool kelime(char c) { return rakam(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Object numbers beyond this are not numbers any real file uses.
std::optional<std::int64_t> tam(std::string_view s) {
    if (s.empty() || s.size() > 15) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

std::string_view nesne(const Nesneler& n, std::string_view no) {
    const auto k = tam(no);
    if (!k) return {};
    const std::string_view* g = n.bul(*k);
    return g ? *g : std::string_view();
}

// Every "<n> 0 obj" … "endobj" of the file, left to right. One forward pass:
// once no "endobj" follows, no later object can close either.
void nesneleri_bul(std::string_view v, Nesneler& n) {
    std::size_t p = 0;
    for (;;) {
        std::size_t o = v.find("obj", p);
        bool bulundu = false;
        for (; o != std::string_view::npos; o = v.find("obj", o + 1)) {
            if (o + 3 < v.size() && kelime(v[o + 3])) continue;  // \b after obj
            std::size_t i = o;
            std::size_t b = i;
            while (b > p && bosluk(v[b - 1])) --b;
            if (b == i || b <= p || v[b - 1] != '0') continue;
            i = b - 1;
            b = i;
            while (b > p && bosluk(v[b - 1])) --b;
            if (b == i || b <= p || !rakam(v[b - 1])) continue;
            std::size_t r = b;
            while (r > p && rakam(v[r - 1])) --r;
            std::string_view sayi = v.substr(r, b - r);
            const auto son = v.find("endobj", o + 3);
            if (son == std::string_view::npos) return;
            const auto k = tam(sayi);
            if (k) n.koy(*k, v.substr(o + 3, son - (o + 3)));
            p = son + 6;
            bulundu = true;
            break;
        }
        if (!bulundu) return;
    }
}

QString utf16be(std::string_view b) {
    QString s;
    std::size_t i = 0;
    for (; i + 1 < b.size(); i += 2)
        s += QChar(static_cast<char16_t>((static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1])));
    // Lone surrogates and a trailing odd byte become U+FFFD.
    QString t;
    for (qsizetype k = 0; k < s.size(); ++k) {
        const QChar c = s[k];
        if (c.isHighSurrogate() && k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
            t += c;
            t += s[++k];
        } else if (c.isSurrogate()) {
            t += QChar(0xFFFD);
        } else {
            t += c;
        }
    }
    if (i < b.size()) t += QChar(0xFFFD);
    return t;
}

// n-byte big-endian code of `v`; a value that does not fit is malformed content.
Bayt kod_baytlari(std::uint64_t v, std::size_t n) {
    if (n < 8 && (v >> (8 * n)) != 0) throw PdfHatasi("PDF içeriği bozuk: ToUnicode kodu baytlarına sığmıyor");
    Bayt b(n, '\0');
    for (std::size_t i = 0; i < n && i < 8; ++i) b[n - 1 - i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

std::uint64_t onaltilik_deger(std::string_view h) {
    std::uint64_t v = 0;
    for (char c : h) {
        if (v >> 60) throw PdfHatasi("PDF içeriği bozuk: ToUnicode kodu çok uzun");
        v = v * 16 + static_cast<std::uint64_t>(rakam(c) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10));
    }
    return v;
}

std::int64_t kod_degeri(std::string_view kod) {
    std::uint64_t v = 0;
    for (char c : kod) v = (v << 8) | static_cast<unsigned char>(c);
    return static_cast<std::int64_t>(v);
}

// Sections between two keywords, each ending at the first closing keyword.
template <class F>
void bolumler(std::string_view v, std::string_view ac, std::string_view kapa, F&& f) {
    std::size_t p = 0;
    for (;;) {
        const auto a = v.find(ac, p);
        if (a == std::string_view::npos) return;
        const auto k = v.find(kapa, a + ac.size());
        if (k == std::string_view::npos) return;
        f(v.substr(a + ac.size(), k - a - ac.size()));
        p = k + kapa.size();
    }
}

}  // namespace

// ---- Object map ----------------------------------------------------------------------

void Nesneler::koy(std::int64_t no, std::string_view govde) {
    if (auto it = yer_.find(no); it != yer_.end()) {
        sira_[it->second].second = govde;
        return;
    }
    yer_.emplace(no, sira_.size());
    sira_.emplace_back(no, govde);
}

const std::string_view* Nesneler::bul(std::int64_t no) const {
    const auto it = yer_.find(no);
    return it == yer_.end() ? nullptr : &sira_[it->second].second;
}

std::string_view Nesneler::sakla(Bayt b) {
    depo_.push_back(std::move(b));
    return depo_.back();
}

// ---- Object access ----------------------------------------------------------------------

std::optional<Bayt> _ac(std::string_view govde, AcmaButcesi* butce) {
    // The first "stream" followed by an end of line that some "endstream" follows.
    std::size_t s = govde.find("stream");
    std::size_t veri = std::string_view::npos;
    for (; s != std::string_view::npos; s = govde.find("stream", s + 1)) {
        std::size_t d = s + 6;
        if (d < govde.size() && govde[d] == '\r') ++d;
        if (d < govde.size() && govde[d] == '\n') {
            veri = d + 1;
            break;
        }
    }
    if (veri == std::string_view::npos) return std::nullopt;
    const std::size_t son = govde.find("endstream", veri);
    if (son == std::string_view::npos) return std::nullopt;
    std::size_t bit = son;
    if (bit >= veri + 2 && govde[bit - 2] == '\r' && govde[bit - 1] == '\n') bit -= 2;
    else if (bit >= veri + 1 && (govde[bit - 1] == '\r' || govde[bit - 1] == '\n')) bit -= 1;
    const std::string_view ham = govde.substr(veri, bit - veri);
    if (govde.substr(0, s).find("/FlateDecode") == std::string_view::npos) return Bayt(ham);

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ham.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(ham.size(), UINT32_MAX));
    Bayt cikti;
    char tampon[1 << 16];
    const std::size_t sinir = butce ? butce->kalan : ACMA_SINIRI;
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        r = inflate(&z, Z_NO_FLUSH);
        cikti.append(tampon, sizeof tampon - z.avail_out);
        if (cikti.size() > sinir) {
            inflateEnd(&z);
            if (butce) butce->kalan = 0;
            return std::nullopt;  // past the allowance: the stream counts as absent
        }
        if (r == Z_BUF_ERROR && z.avail_in == 0) break;  // data ends early: what came out counts
    }
    inflateEnd(&z);
    if (r == Z_DATA_ERROR || r == Z_MEM_ERROR || r == Z_NEED_DICT || r == Z_STREAM_ERROR) return std::nullopt;
    if (butce) butce->kalan -= cikti.size();
    return cikti;
}

std::vector<std::pair<std::int64_t, Bayt>> _nesne_akislari(const Nesneler& nesneler, AcmaButcesi* butce) {
    static const Desen TUR(R"(/Type\s*/ObjStm)");
    static const Desen N(R"(/N\s+(\d+))");
    static const Desen ILK(R"(/First\s+(\d+))");
    std::vector<std::pair<std::int64_t, Bayt>> sonuc;
    std::unordered_map<std::int64_t, bool> var;
    for (const auto& [no, govde] : nesneler.sira()) {
        if (!TUR.ara(govde)) continue;
        const auto veri = _ac(govde, butce);
        const auto n = N.ara(govde), ilk = ILK.ara(govde);
        if (!veri || veri->empty() || !n || !ilk) continue;
        const auto N_ = tam(n->grup(1)), F_ = tam(ilk->grup(1));
        if (!N_ || !F_) continue;
        const std::size_t First = static_cast<std::size_t>(*F_);
        const std::string_view baslik = std::string_view(*veri).substr(0, std::min(First, veri->size()));
        std::vector<std::int64_t> sayilar;
        std::size_t i = 0;
        while (i < baslik.size()) {
            while (i < baslik.size() && bosluk(baslik[i])) ++i;
            const std::size_t b = i;
            while (i < baslik.size() && !bosluk(baslik[i])) ++i;
            if (b == i) break;
            const std::string_view t = baslik.substr(b, i - b);
            if (!std::all_of(t.begin(), t.end(), rakam) || !tam(t))
                throw PdfHatasi("PDF içeriği bozuk: nesne akışının başlığı sayı değil: " + std::string(t.substr(0, 40)));
            sayilar.push_back(*tam(t));
        }
        std::vector<std::pair<std::int64_t, std::int64_t>> ciftler;
        for (std::size_t k = 0; k + 1 < sayilar.size() && ciftler.size() < static_cast<std::size_t>(*N_); k += 2)
            ciftler.emplace_back(sayilar[k], sayilar[k + 1]);
        for (std::size_t k = 0; k < ciftler.size(); ++k) {
            const auto bas = static_cast<std::int64_t>(First) + ciftler[k].second;
            const auto son = k + 1 < ciftler.size() ? static_cast<std::int64_t>(First) + ciftler[k + 1].second
                                                    : static_cast<std::int64_t>(veri->size());
            const auto b = std::clamp<std::int64_t>(bas, 0, static_cast<std::int64_t>(veri->size()));
            const auto s = std::clamp<std::int64_t>(son, 0, static_cast<std::int64_t>(veri->size()));
            if (var.count(ciftler[k].first)) continue;
            var[ciftler[k].first] = true;
            sonuc.emplace_back(ciftler[k].first, s > b ? veri->substr(static_cast<std::size_t>(b), static_cast<std::size_t>(s - b)) : Bayt());
        }
    }
    return sonuc;
}

std::optional<Bayt> _dizi_al(std::string_view govde, std::string_view ad, const Nesneler& nesneler) {
    const Desen d("/" + std::string(ad) + R"(\s*(\[|(\d+)\s+0\s+R))");
    const auto e = d.ara(govde);
    if (!e) return std::nullopt;
    if (e->var(2)) return Bayt(nesne(nesneler, e->grup(2)));
    std::size_t derinlik = 0;
    for (std::size_t i = e->gruplar[1].first; i < govde.size(); ++i) {
        if (govde[i] == '[') ++derinlik;
        else if (govde[i] == ']') --derinlik;
        if (derinlik == 0) return Bayt(govde.substr(e->gruplar[1].first, i + 1 - e->gruplar[1].first));
    }
    return std::nullopt;
}

Dizi _dizi(std::string_view metin) {
    static const Desen JETON(R"(\[|\]|-?[\d.]+)");
    std::vector<Dizi> yigin(1);
    JETON.hepsi(metin, [&](const Eslesme& e) {
        const std::string_view t = e.grup(0);
        if (t == "[") {
            yigin.emplace_back();
        } else if (t == "]") {
            if (yigin.size() > 1) {
                Dizi ust = std::move(yigin.back());
                yigin.pop_back();
                yigin.back().push_back(DiziOgesi{true, 0, std::move(ust)});
            }
        } else {
            yigin.back().push_back(DiziOgesi{false, ondalik(t), {}});
        }
    });
    Dizi& kok = yigin.front();
    if (!kok.empty() && kok.front().liste) return std::move(kok.front().alt);
    return std::move(kok);
}

Bayt _kacis(std::string_view ham) { return pdf_desen::kacis_coz(ham); }

// ---- Fonts ----------------------------------------------------------------------------

void KodHaritasi::koy(const Bayt& kod, const QString& metin) {
    if (auto it = yer.find(kod); it != yer.end()) {
        sira[it->second].second = metin;
        return;
    }
    yer.emplace(kod, sira.size());
    sira.emplace_back(kod, metin);
}

const QString* KodHaritasi::bul(const Bayt& kod) const {
    const auto it = yer.find(kod);
    return it == yer.end() ? nullptr : &sira[it->second].second;
}

KodHaritasi _cmap(std::string_view veri) {
    static const Desen CHAR_(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]*)>)");
    static const Desen RANGE(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]*>|\[.*?\]))", true);
    static const Desen HEDEF(R"(<([0-9A-Fa-f]*)>)");
    KodHaritasi h;
    bolumler(veri, "beginbfchar", "endbfchar", [&](std::string_view b) {
        CHAR_.hepsi(b, [&](const Eslesme& e) { h.koy(onaltilik(e.grup(1)), utf16be(onaltilik(e.grup(2)))); });
    });
    bolumler(veri, "beginbfrange", "endbfrange", [&](std::string_view b) {
        RANGE.hepsi(b, [&](const Eslesme& e) {
            const std::string_view ilk = e.grup(1);
            const std::uint64_t alt = onaltilik_deger(ilk), ust = onaltilik_deger(e.grup(2));
            if (ust < alt) return;
            const std::size_t n = ilk.size() / 2;
            // A range over more codes than any font has is cut there.
            const std::uint64_t son = std::min<std::uint64_t>(ust, alt + ARALIK_SINIRI - 1);
            const std::string_view hedef = e.grup(3);
            if (hedef.front() == '[') {
                std::uint64_t c = alt;
                HEDEF.hepsi(hedef, [&](const Eslesme& d) {
                    if (c > son) return;
                    h.koy(kod_baytlari(c, n), utf16be(onaltilik(d.grup(1))));
                    ++c;
                });
                return;
            }
            const std::string_view rakamlar = hedef.substr(1, hedef.size() - 2);
            const std::uint64_t taban = rakamlar.empty() ? 0 : onaltilik_deger(rakamlar);
            const std::size_t w = std::max<std::size_t>(2, (hedef.size() - 2) / 2);
            for (std::uint64_t c = alt; c <= son; ++c) {
                if (w < 8 && ((taban + (c - alt)) >> (8 * w)) != 0)
                    throw PdfHatasi("PDF içeriği bozuk: ToUnicode aralığı hedefine sığmıyor");
                h.koy(kod_baytlari(c, n), utf16be(kod_baytlari(taban + (c - alt), w)));
            }
        });
    });
    return h;
}

std::pair<Genislikler, double> _genislikler(std::string_view govde, const Nesneler& nesneler) {
    static const Desen TORUN(R"(/DescendantFonts\s*\[\s*(\d+)\s+0\s+R)");
    static const Desen DW(R"(/DW\s+(-?[\d.]+))");
    static const Desen ILK(R"(/FirstChar\s+(\d+))");
    Genislikler g;
    auto sayi_mi = [](const DiziOgesi& o) {
        if (o.liste) throw PdfHatasi("PDF içeriği bozuk: genişlik dizisinde beklenmeyen alt dizi");
        return o.sayi;
    };
    auto tamsayi = [](double d) {
        if (!std::isfinite(d) || std::fabs(d) > 1e15) throw PdfHatasi("PDF içeriği bozuk: genişlik kodu sayı değil");
        return static_cast<std::int64_t>(d);
    };
    if (const auto t = TORUN.ara(govde)) {
        const std::string_view alt = nesne(nesneler, t->grup(1));
        const auto dw = DW.ara(alt);
        const double varsayilan = dw ? ondalik(dw->grup(1)) : 1000.0;
        const auto w = _dizi_al(alt, "W", nesneler);
        if (w && !w->empty()) {
            const Dizi d = _dizi(*w);
            std::size_t i = 0;
            while (i + 1 < d.size()) {
                const std::int64_t kod = tamsayi(sayi_mi(d[i]));
                if (d[i + 1].liste) {
                    for (std::size_t k = 0; k < d[i + 1].alt.size() && k < static_cast<std::size_t>(ARALIK_SINIRI); ++k)
                        g[kod + static_cast<std::int64_t>(k)] = sayi_mi(d[i + 1].alt[k]);
                    i += 2;
                } else if (i + 2 < d.size()) {
                    const std::int64_t ust = tamsayi(sayi_mi(d[i + 1]));
                    const double gen = sayi_mi(d[i + 2]);
                    for (std::int64_t c = kod; c <= ust && c < kod + ARALIK_SINIRI; ++c) g[c] = gen;
                    i += 3;
                } else {
                    break;
                }
            }
        }
        return {std::move(g), varsayilan};
    }
    const auto ilk = ILK.ara(govde);
    const auto gen = _dizi_al(govde, "Widths", nesneler);
    if (ilk && gen && !gen->empty()) {
        const auto bas = tam(ilk->grup(1));
        if (!bas) return {{}, 1000.0};
        const Dizi d = _dizi(*gen);
        for (std::size_t p = 0; p < d.size(); ++p) g[*bas + static_cast<std::int64_t>(p)] = sayi_mi(d[p]);
        return {std::move(g), 0.0};
    }
    return {{}, 1000.0};
}

_Yazi::_Yazi(KodHaritasi harita_, Genislikler genislik_, double varsayilan_, std::size_t bayt_)
    : harita(std::move(harita_)), genislik(std::move(genislik_)), varsayilan(varsayilan_),
      bayt(harita.empty() ? bayt_ : harita.sira.front().first.size()) {}

QString _cp1252(std::string_view b) {
    static constexpr char16_t UST[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString s;
    s.reserve(static_cast<qsizetype>(b.size()));
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        s += QChar(u >= 0x80 && u < 0xA0 ? UST[u - 0x80] : char16_t(u));
    }
    return s;
}

std::pair<QString, std::optional<double>> _Yazi::coz(std::string_view dize) const {
    if (bayt == 0) throw PdfHatasi("PDF içeriği bozuk: yazı tipinin kod uzunluğu sıfır");
    QString metin;
    if (harita.empty()) metin = _cp1252(dize);
    std::optional<double> ilerleme;
    if (!genislik.empty()) ilerleme = 0.0;
    for (std::size_t i = 0; i < dize.size(); i += bayt) {
        const std::string_view kod = dize.substr(i, bayt);
        if (!harita.empty())
            if (const QString* t = harita.bul(Bayt(kod))) metin += *t;
        if (ilerleme) {
            const auto it = genislik.find(kod_degeri(kod));
            *ilerleme += it == genislik.end() ? varsayilan : it->second;
        }
    }
    if (ilerleme) *ilerleme /= 1000.0;
    return {metin, ilerleme};
}

// ---- Lines ----------------------------------------------------------------------------------

void _satir_ekle(QStringList& satirlar, const QString& satir) {
    auto bosluk_mu = [](char16_t u) {
        return (u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x20) || u == 0x85 || u == 0xA0 || u == 0x1680 ||
               (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
               u == 0x3000;
    };
    QString t;
    bool ara = false;
    for (QChar c : satir) {
        if (bosluk_mu(c.unicode())) {
            ara = !t.isEmpty();
            continue;
        }
        if (ara) t += u' ';
        ara = false;
        t += c;
    }
    if (!t.isEmpty()) satirlar << t;
}

QStringList pdf_satirlari(const QString& yol) {
    Bayt veri;
    try {
        veri = pdf_desen::dosya_oku(yol.toStdString());
    } catch (const std::system_error& e) {
        throw PdfHatasi("Dosya okunamadı: " + yol.toStdString() + " (" + e.code().message() + ")");
    }
    if (veri.rfind("%PDF", 0) != 0) throw PdfHatasi("Bu dosya PDF değil");
    static const Desen SIFRE(R"(/Encrypt\s+\d+\s+0\s+R)");
    if (SIFRE.ara(veri)) throw PdfHatasi("PDF şifreli — üreticinin sitesinden şifresiz veri sayfasını indirin");

    Nesneler nesneler;
    nesneleri_bul(veri, nesneler);
    AcmaButcesi butce;
    for (auto& [no, govde] : _nesne_akislari(nesneler, &butce))
        if (!nesneler.icerir(no)) nesneler.koy(no, nesneler.sakla(std::move(govde)));

    static const Desen ALT_TUR(R"(/Subtype\s*/(Type0|Type1|TrueType|Type3|MMType1)\b)");
    static const Desen TOUNICODE(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
    std::unordered_map<std::int64_t, _Yazi> yazi_tipleri;
    for (const auto& [no, govde] : nesneler.sira()) {
        if (govde.find("/ToUnicode") == std::string_view::npos && !ALT_TUR.ara(govde)) continue;
        std::optional<Bayt> tu;
        if (const auto e = TOUNICODE.ara(govde)) tu = _ac(nesne(nesneler, e->grup(1)), &butce);
        auto [gen, vars] = _genislikler(govde, nesneler);
        const std::size_t bayt = govde.find("/Identity-H") != std::string_view::npos ||
                                         govde.find("/Identity-V") != std::string_view::npos
                                     ? 2
                                     : 1;
        yazi_tipleri.insert_or_assign(no, _Yazi(tu && !tu->empty() ? _cmap(*tu) : KodHaritasi{}, std::move(gen), vars, bayt));
    }

    static const Desen SAYFA(R"(/Type\s*/Page(?![s\w]))");
    static const Desen KAYNAK(R"(/Resources\s+(\d+)\s+0\s+R)");
    static const Desen FONT(R"(/Font\s*(<<.*?>>|\d+\s+0\s+R))", true);
    static const Desen AD(R"(/([A-Za-z0-9_.+-]+)\s+(\d+)\s+0\s+R)");
    static const Desen ICERIK(R"(/Contents\s*(\[.*?\]|\d+\s+0\s+R))", true);
    static const Desen REF(R"((\d+)\s+0\s+R)");
    // A repetition that can never need to give back is possessive: long strings stay off the stack.
    static const Desen JETON(
        R"(/(?P<yazi>[A-Za-z0-9_.+-]+)\s+(?P<boy>-?[\d.]+)\s+Tf|\[(?P<dizi>(?:\\.|[^\]\\])*+)\]\s*TJ|<(?P<onaltilik>[0-9A-Fa-f\s]*)>\s*Tj|\((?P<duz>(?:\\.|[^)\\])*+)\)\s*Tj|(?P<dx>-?[\d.]+)\s+(?P<dy>-?[\d.]+)\s+T[dD]|(?P<son>T\*|ET)|(?:-?[\d.]+\s+){5}-?[\d.]+\s+Tm)",
        true);
    static const Desen DIZI_OGESI(R"(<([0-9A-Fa-f\s]*)>|\(((?:\\.|[^)\\])*+)\)|(-?[\d.]+))");
    static const std::size_t G_YAZI = JETON.no("yazi"), G_BOY = JETON.no("boy"), G_DIZI = JETON.no("dizi"),
                             G_HEX = JETON.no("onaltilik"), G_DUZ = JETON.no("duz"), G_DX = JETON.no("dx"),
                             G_DY = JETON.no("dy");

    const _Yazi varsayilan_yazi;
    QStringList satirlar;
    for (const auto& [no, govde] : nesneler.sira()) {
        if (!SAYFA.ara(govde)) continue;
        std::string_view kaynak = govde;
        if (const auto e = KAYNAK.ara(govde)) kaynak = nesne(nesneler, e->grup(1));
        std::unordered_map<std::string, const _Yazi*> yazilar;
        if (const auto f = FONT.ara(kaynak)) {
            std::string_view sozluk = f->grup(1);
            if (sozluk.back() == 'R') {
                const auto r = REF.ara(sozluk);
                sozluk = r ? nesne(nesneler, r->grup(1)) : std::string_view();
            }
            AD.hepsi(sozluk, [&](const Eslesme& e) {
                const auto k = tam(e.grup(2));
                const auto it = k ? yazi_tipleri.find(*k) : yazi_tipleri.end();
                yazilar[std::string(e.grup(1))] = it == yazi_tipleri.end() ? &varsayilan_yazi : &it->second;
            });
        }
        const auto ic = ICERIK.ara(govde);
        if (!ic) continue;
        Bayt icerik;
        bool ilk = true;
        REF.hepsi(ic->grup(1), [&](const Eslesme& e) {
            const auto d = _ac(nesne(nesneler, e.grup(1)), &butce);
            if (!d || d->empty()) return;
            if (!ilk) icerik += '\n';
            icerik += *d;
            ilk = false;
        });

        const _Yazi* yazi = &varsayilan_yazi;
        double boy = 1.0;
        QString satir;
        std::optional<double> ilerleme = 0.0;
        auto yaz = [&](std::string_view dize) {
            const auto [metin, em] = yazi->coz(dize);
            satir += metin;
            if (!em) ilerleme.reset();
            else if (ilerleme) *ilerleme += *em * boy;
        };
        auto bitir = [&] {
            _satir_ekle(satirlar, satir);
            satir.clear();
            ilerleme = 0.0;
        };
        JETON.hepsi(icerik, [&](const Eslesme& e) {
            if (e.var(G_YAZI)) {
                const auto it = yazilar.find(std::string(e.grup(G_YAZI)));
                yazi = it == yazilar.end() ? &varsayilan_yazi : it->second;
                const double b = std::fabs(ondalik(e.grup(G_BOY)));
                boy = b == 0 ? 1.0 : b;
            } else if (e.var(G_DIZI)) {
                DIZI_OGESI.hepsi(e.grup(G_DIZI), [&](const Eslesme& o) {
                    if (o.var(1)) {
                        yaz(onaltilik(o.grup(1)));
                    } else if (o.var(2)) {
                        yaz(_kacis(o.grup(2)));
                    } else {
                        const double n = ondalik(o.grup(3));
                        if (n < -200) satir += u' ';
                        if (ilerleme) *ilerleme -= n / 1000.0 * boy;
                    }
                });
            } else if (e.var(G_HEX)) {
                yaz(onaltilik(e.grup(G_HEX)));
            } else if (e.var(G_DUZ)) {
                yaz(_kacis(e.grup(G_DUZ)));
            } else if (e.var(G_DY) && std::fabs(ondalik(e.grup(G_DY))) < 0.01) {
                const double dx = ondalik(e.grup(G_DX));
                if (!ilerleme || dx - *ilerleme > _BOSLUK * boy) satir += u' ';
                ilerleme = 0.0;
            } else {
                bitir();
            }
        });
        bitir();
    }
    if (satirlar.isEmpty()) throw PdfHatasi("PDF'te okunabilir metin yok (taranmış görüntü olabilir)");
    return satirlar;
}

}  // namespace dv::pdf_metin
