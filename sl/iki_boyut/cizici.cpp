// The render cache record: construction, layer records, style keys with
// inheritance, visibility masks, boxes, extent and the not-shown text.
#include "sl/iki_boyut/cizici.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

#include "sl/dxf/etiket.h"
#include "sl/dxf/geometri.h"
#include "sl/iki_boyut/belge.h"
#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::cizici {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// NaN-propagating min/max.
double nmin(double a, double b) { return (std::isnan(a) || std::isnan(b)) ? NaN : std::min(a, b); }
double nmax(double a, double b) { return (std::isnan(a) || std::isnan(b)) ? NaN : std::max(a, b); }
// NaN-ignoring min/max.
double fmin_(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::min(a, b); }
double fmax_(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::max(a, b); }

}  // namespace

const std::map<int, Qt::PenStyle>& STILLER() {
    static const std::map<int, Qt::PenStyle> t = {{0, Qt::SolidLine}, {1, Qt::DashLine}, {2, Qt::DashDotLine},
                                                  {3, Qt::DashDotDotLine}, {4, Qt::DotLine}};
    return t;
}

const std::vector<std::pair<std::string, std::string>>& GOSTERILMEYEN_ADLAR() {
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"OLE2FRAME", "OLE nesnesi"}, {"IMAGE", "resim"}, {"XLINE", "sonsuz çizgi"}, {"RAY", "ışın"},
        {"3DSOLID", "3B katı"},       {"REGION", "bölge"}, {"BODY", "gövde"},        {"MESH", "ağ"},
        {"ACAD_PROXY_ENTITY", "vekil öğe"}};
    return t;
}

std::optional<std::string> oz_metin(const dxf::Varlik& e, std::string_view ad) {
    if (!e.tanim()) return std::nullopt;  // types kept verbatim have no attribute table
    auto d = e.al(ad);
    if (!d) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&*d)) return *s;
    return std::nullopt;
}

int64_t oz_tam(const dxf::Varlik& e, std::string_view ad, int64_t varsayilan) {
    if (!e.tanim()) return varsayilan;
    auto d = e.al(ad);
    if (!d) return varsayilan;
    if (const int64_t* t = std::get_if<int64_t>(&*d)) return *t;
    if (const double* x = std::get_if<double>(&*d)) return static_cast<int64_t>(*x);
    return varsayilan;
}

double oz_sayi(const dxf::Varlik& e, std::string_view ad, double varsayilan) {
    if (!e.tanim()) return varsayilan;
    auto d = e.al(ad);
    if (!d) return varsayilan;
    if (const double* x = std::get_if<double>(&*d)) return *x;
    if (const int64_t* t = std::get_if<int64_t>(&*d)) return static_cast<double>(*t);
    return varsayilan;
}

size_t AnahtarKarmasi::operator()(const Anahtar& a) const noexcept {
    size_t h = std::hash<int64_t>()(a.renk);
    h = h * 1000003u ^ std::hash<int64_t>()(a.stil);
    h = h * 1000003u ^ std::hash<int64_t>()(a.kalinlik);
    h = h * 1000003u ^ (a.katmanli ? 1u : 0u) ^ (a.katman0 ? 2u : 0u);
    return h * 1000003u ^ std::hash<std::string>()(a.katman);
}

int64_t _argb(int r, int g, int b) {
    return static_cast<int64_t>(0xFF000000u) | (static_cast<int64_t>(r) << 16) | (static_cast<int64_t>(g) << 8) | b;
}

int cizgi_stili(const std::optional<std::string>& ad) {
    const std::string a = buyuk(ad.value_or(""));
    if (a.empty() || a == "CONTINUOUS" || a == "BYLAYER" || a == "BYBLOCK") return 0;
    auto var = [&](const char* s) { return a.find(s) != std::string::npos; };
    if (var("PHANTOM") || var("DIVIDE")) return 3;
    if (var("CENTER") || var("CENTRE") || var("DASHDOT") || var("EKSEN")) return 2;
    if (var("DASH") || var("HIDDEN") || var("KESIK") || var("GIZLI") || var("GİZLİ")) return 1;
    if (var("DOT")) return 4;
    return 0;
}

std::string buyuk(const std::string& ad) {
    bool ascii = true;
    for (char c : ad)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) {
        std::string s = ad;
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return s;
    }
    return tesmar_ortak::qt::metin::buyuk(QString::fromStdString(ad)).toStdString();
}

namespace {

// Font family of a font file: searched by its base name only in the font
// folders; the drawing never names a path that is opened.
std::string dosyadan_aile(const std::string& dosya) {
    // Windows folders too: a drawing made there names "C:\\...\\arial.ttf".
    const size_t ayrac = dosya.find_last_of("/\\");
    const QString ad = QString::fromStdString(ayrac == std::string::npos ? dosya : dosya.substr(ayrac + 1));
    if (ad.isEmpty() || !QGuiApplication::instance()) return "Arial";
    QStringList klasorler = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    klasorler << "/usr/share/fonts" << "C:/Windows/Fonts";
    for (const QString& k : klasorler) {
        QDirIterator it(k, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            if (it.fileName().compare(ad, Qt::CaseInsensitive) != 0) continue;
            const int no = QFontDatabase::addApplicationFont(yol);
            if (no < 0) return "Arial";
            const QStringList aileler = QFontDatabase::applicationFontFamilies(no);
            return aileler.isEmpty() ? std::string("Arial") : aileler.front().toStdString();
        }
    }
    return "Arial";
}

}  // namespace

std::string yazi_ailesi(const dxf::Varlik& stil) {
    static std::map<std::string, std::string> AILELER;
    try {
        if (auto g = stil.genis_yazi_tipi(); g && !g->first.empty()) return g->first;
    } catch (...) {
    }
    std::string dosya = oz_metin(stil, "font").value_or("");
    dosya = tesmar_ortak::qt::metin::kirp(QString::fromStdString(dosya)).toStdString();
    const std::string k = dxf::kucuk_harf(dosya);
    auto biter = [&](const char* s) { return k.size() >= 4 && k.compare(k.size() - 4, 4, s) == 0; };
    if (!(biter(".ttf") || biter(".ttc") || biter(".otf"))) return "Arial";
    auto it = AILELER.find(k);
    if (it == AILELER.end()) {
        std::string aile = "Arial";
        try {
            aile = dosyadan_aile(dosya);
        } catch (...) {
        }
        it = AILELER.emplace(k, aile).first;
    }
    return it->second;
}

bool _duz(const dxf::Varlik& e) {
    if (!e.destekler("extrusion")) return true;
    auto x = e.al("extrusion");
    if (!x || !std::holds_alternative<dxf::Vek3>(*x)) return true;
    const dxf::Vek3 v = std::get<dxf::Vek3>(*x);
    return std::fabs(v.x) < 1e-12 && std::fabs(v.y) < 1e-12 && v.z > 0;
}

std::array<double, 4> yazi_kutusu(const Yazi& y) {
    size_t en_uzun = 0;
    for (const auto& s : y.satirlar)
        en_uzun = std::max(en_uzun, static_cast<size_t>(QString::fromStdString(s).toStdU32String().size()));
    const double h = y.h;
    const double gen = static_cast<double>(en_uzun) * 0.6 * h * y.en.value_or(1.0);
    double alt, ust;
    const size_t n = y.satirlar.size();
    if (n <= 1) {
        if (y.hd == 2) alt = -h / 2, ust = h / 2;
        else if (y.hd == 3) alt = -h, ust = 0;
        else alt = 0, ust = h;
    } else {
        const double H = h + 1.66 * h * static_cast<double>(n - 1);
        if (y.hd == 1) alt = 0, ust = H;
        else if (y.hd == 2) alt = -H / 2, ust = H / 2;
        else alt = -H, ust = 0;
    }
    alt -= 0.3 * h;
    const double sol = -gen * y.hy / 2.0;
    const double a = y.aci * PI / 180, c = std::cos(a), s = std::sin(a);
    std::array<double, 4> k{INF, INF, -INF, -INF};
    for (const auto& [px, py] : {std::pair{sol, alt}, {sol + gen, alt}, {sol + gen, ust}, {sol, ust}}) {
        const double x = y.x + px * c - py * s, yy = y.y + px * s + py * c;
        k = {std::min(k[0], x), std::min(k[1], yy), std::max(k[2], x), std::max(k[3], yy)};
    }
    return k;
}

std::vector<std::array<double, 4>> yay_kutusu(const std::vector<std::array<double, 5>>& Y) {
    std::vector<std::array<double, 4>> s;
    s.reserve(Y.size());
    for (const auto& [cx, cy, r, a0, a1] : Y) {
        const double b = tesmar_ortak::sayi::mod(a0, 360.0);
        const double fark = a1 - a0;
        const double son = b + (std::isnan(fark) ? fark : std::clamp(fark, 0.0, 360.0));
        double x0 = cx + r * std::cos(b * PI / 180), y0 = cy + r * std::sin(b * PI / 180);
        double x1 = cx + r * std::cos(son * PI / 180), y1 = cy + r * std::sin(son * PI / 180);
        std::array<double, 4> k{fmin_(x0, x1), fmin_(y0, y1), fmax_(x0, x1), fmax_(y0, y1)};
        for (int i = 0; i < 8; ++i) {
            const double aci = 90.0 * i;
            if (!(b <= aci && aci <= son)) continue;
            const double c = std::round(std::cos(aci * PI / 180)), sn = std::round(std::sin(aci * PI / 180));
            const double x = cx + r * c, y = cy + r * sn;
            k = {fmin_(k[0], x), fmin_(k[1], y), fmax_(k[2], x), fmax_(k[3], y)};
        }
        s.push_back(k);
    }
    return s;
}

// ---------------------------------------------------------------- viewports
std::optional<std::string> ana_pencere(const dxf::Duzen& kagit) {
    const auto v = kagit.gorunum_pencereleri();
    if (v.empty()) return std::nullopt;
    for (const auto& p : v)
        if (oz_tam(*p, "id", 0) == 1) return dxf::kulp_metni(p->kulp());
    for (const auto& p : v)
        if (oz_tam(*p, "status", 0) == 1) return dxf::kulp_metni(p->kulp());
    return dxf::kulp_metni(v.front()->kulp());
}

bool durumlu(const dxf::Duzen& kagit) {
    for (const auto& p : kagit.gorunum_pencereleri())
        if (oz_tam(*p, "status", 0) > 0) return true;
    return false;
}

bool pencere_acik(const dxf::Varlik& vp, bool durum_tutuluyor) {
    if (oz_tam(vp, "flags", 0) & 131072) return false;
    if (durum_tutuluyor && oz_tam(vp, "status", 1) == 0) return false;
    return true;
}

// ---------------------------------------------------------------- construction
Onbellek::Onbellek(const belge::Belge& b, double sapma, const Onbellek* onceki, const dxf::Duzen* alan_,
                   const std::vector<std::string>& gizli, bool cikti, bool katmanli_)
    : belge(&b), doc(b.doc.get()) {
    surum = b.surum;
    katman_surum = b.katman_surum;
    blok_surum = b.blok_surum;
    tablo = std::make_shared<AnahtarTablosu>();
    katmanli = katmanli_;
    for (const auto& g : gizli) _gizli_imza.adlar.insert(buyuk(g));
    _gizli_imza.cikti = cikti;
    _gizli_imza.katmanli = katmanli;
    const bool yeniden = onceki && onceki->belge == belge && onceki->katman_surum == katman_surum &&
                         onceki->blok_surum == blok_surum && onceki->_gizli_imza == _gizli_imza;
    if (yeniden) tablo = onceki->tablo;
    _sapma = sapma;
    katmanlari_oku_(cikti);
    _bloklar = yeniden ? onceki->_bloklar : std::make_shared<BlokHaritasi>();
    alan = alan_ ? alan_ : &doc->model();
    _kagit = !alan->model_mi();
    if (_kagit) {
        _ana_pencere = ana_pencere(*alan);
        _durumlu = durumlu(*alan);
    }
    Parcalar p;
    const auto& varliklar = alan->varliklar();
    kulplar.reserve(varliklar.size());
    for (const auto& e : varliklar) {
        const int64_t sahip = static_cast<int64_t>(kulplar.size());
        kulplar.push_back(dxf::kulp_metni(e->kulp()));
        if (katmanli) _sahip_katman.push_back(buyuk_(oz_metin(*e, "layer").value_or("0")));
        _oge(*e, p, sahip, false, std::nullopt, 0);
    }
    auto ayir = [](const auto& liste, auto& koord, std::vector<int32_t>& anahtar, std::vector<int64_t>& sahip) {
        constexpr size_t n = std::tuple_size_v<std::decay_t<decltype(koord[0])>>;
        koord.resize(liste.size());
        anahtar.resize(liste.size());
        sahip.resize(liste.size());
        for (size_t i = 0; i < liste.size(); ++i) {
            for (size_t c = 0; c < n; ++c) koord[i][c] = liste[i][c];
            anahtar[i] = static_cast<int32_t>(liste[i][n]);
            sahip[i] = static_cast<int64_t>(liste[i][n + 1]);
        }
    };
    ayir(p.cizgi, cizgiler, cizgi_anahtar, cizgi_sahip);
    ayir(p.cember, cemberler, cember_anahtar, cember_sahip);
    ayir(p.yay, yaylar, yay_anahtar, yay_sahip);
    ayir(p.nokta, noktalar, nokta_anahtar, nokta_sahip);
    eklemeler.resize(p.ekleme.size());
    ekleme_sahip.resize(p.ekleme.size());
    for (size_t i = 0; i < p.ekleme.size(); ++i) {
        eklemeler[i] = {p.ekleme[i][0], p.ekleme[i][1]};
        ekleme_sahip[i] = static_cast<int64_t>(p.ekleme[i][2]);
    }
    dolgular = std::move(p.dolgu);
    yazilar = std::move(p.yazi);
    _kutular();
    sahip_no.reserve(kulplar.size());
    for (size_t i = 0; i < kulplar.size(); ++i) sahip_no[kulplar[i]] = static_cast<int64_t>(i);
}

const std::string& Onbellek::buyuk_(const std::string& ad) {
    auto it = buyuk_bellek_.find(ad);
    if (it == buyuk_bellek_.end()) it = buyuk_bellek_.emplace(ad, buyuk(ad)).first;
    return it->second;
}

void Onbellek::katmanlari_oku_(bool cikti) {
    for (const auto& k : doc->katmanlar().girdiler()) {
        KatmanKaydi r;
        const int64_t renk_no = oz_tam(*k, "color", 7);
        const int64_t mutlak = renk_no == 0 ? 7 : std::llabs(renk_no);
        if (auto gr = k->al("true_color"); gr && std::holds_alternative<int64_t>(*gr)) {
            const auto c = dxf::tam_rgb(std::get<int64_t>(*gr));
            r.renk = _argb(c[0], c[1], c[2]);
        } else if (mutlak == 7) {
            r.renk = ACI7;
        } else {
            const auto c = dxf::aci_rgb(static_cast<int>(std::clamp<int64_t>(mutlak, 1, 255)));
            r.renk = _argb(c[0], c[1], c[2]);
        }
        const int64_t w = oz_tam(*k, "lineweight", VARSAYILAN);
        r.kalinlik = w >= 0 ? w : VARSAYILAN;
        const std::string ad = buyuk_(oz_metin(*k, "name").value_or(""));
        const bool basilmaz = cikti && (ad == "DEFPOINTS" || oz_tam(*k, "plot", 1) == 0);
        r.stil = cizgi_stili(oz_metin(*k, "linetype"));
        const bool kapali = renk_no < 0, donuk = (oz_tam(*k, "flags", 0) & 1) != 0;
        r.gizli = kapali || donuk || _gizli_imza.adlar.count(ad) || basilmaz;
        _katman[ad] = r;
    }
}

// ---------------------------------------------------------------- keys
int Onbellek::_anahtar(int64_t renk, int64_t stil, int64_t kalinlik, const std::optional<std::string>& katman,
                       bool katman0) {
    Anahtar a{renk, stil, kalinlik, katmanli, katmanli && katman0, katmanli && !katman0 ? katman.value_or("") : ""};
    auto it = tablo->no.find(a);
    if (it != tablo->no.end()) return it->second;
    const int n = static_cast<int>(tablo->anahtarlar.size());
    tablo->no.emplace(a, n);
    tablo->anahtarlar.push_back(a);
    return n;
}

int Onbellek::_miras_coz(int k, std::optional<int> ust, const std::optional<std::string>& ust_katman) {
    Anahtar a = tablo->anahtarlar[static_cast<size_t>(k)];
    auto miras = [](int64_t v) { return v == MIRAS || v == KATMAN0; };
    if (!miras(a.renk) && !miras(a.stil) && !miras(a.kalinlik) && !(a.katmanli && a.katman0)) return k;
    Anahtar ustler{ACI7, 0, VARSAYILAN, a.katmanli, false, ""};
    if (ust) ustler = tablo->anahtarlar[static_cast<size_t>(*ust)];
    const KatmanKaydi* kk = nullptr;
    std::string ust_b;
    if (ust_katman) {
        ust_b = buyuk_(*ust_katman);
        auto it = _katman.find(ust_b);
        if (it != _katman.end()) kk = &it->second;
    }
    const KatmanKaydi bos{ACI7, 0, VARSAYILAN, false};
    auto alan_coz = [&](int64_t v, int64_t ust_v, int64_t katman_v, int64_t bos_v) {
        if (v == MIRAS) return ust_v;
        if (v == KATMAN0 && ust_katman) return kk ? katman_v : bos_v;
        return v;
    };
    Anahtar r = a;
    r.renk = alan_coz(a.renk, ustler.renk, kk ? kk->renk : 0, bos.renk);
    r.stil = alan_coz(a.stil, ustler.stil, kk ? kk->stil : 0, bos.stil);
    r.kalinlik = alan_coz(a.kalinlik, ustler.kalinlik, kk ? kk->kalinlik : 0, bos.kalinlik);
    if (a.katmanli && a.katman0 && ust_katman) {
        r.katman0 = false;
        r.katman = ust_b;
    }
    return _anahtar(r.renk, r.stil, r.kalinlik, r.katman, r.katman0);
}

bool Onbellek::_gizli(const dxf::Varlik& e, bool blokta) {
    return gizli_katman_(oz_metin(e, "layer").value_or("0"), blokta);
}

bool Onbellek::gizli_katman_(const std::string& katman, bool blokta) {
    if (blokta && katman == "0") return false;
    auto it = _katman.find(buyuk_(katman));
    return it != _katman.end() && it->second.gizli;
}

const std::pair<std::vector<bool>, std::vector<bool>>& Onbellek::gizli_maskeleri(const std::set<std::string>& g) {
    auto it = _maskeler.find(g);
    if (it != _maskeler.end()) return it->second;
    std::vector<bool> kg, sg;
    for (const auto& a : tablo->anahtarlar) kg.push_back(!(a.katmanli && !a.katman0 && g.count(a.katman)));
    for (const auto& s : _sahip_katman) sg.push_back(!g.count(s));
    return _maskeler.emplace(g, std::pair{std::move(kg), std::move(sg)}).first->second;
}

namespace {
void ekle_say(std::vector<std::pair<std::string, int64_t>>& liste, const std::string& etiket, int64_t n) {
    for (auto& [k, v] : liste)
        if (k == etiket) {
            v += n;
            return;
        }
    liste.emplace_back(etiket, n);
}
}  // namespace

void Onbellek::_say(const std::string& etiket, int64_t n) {
    ekle_say(gosterilemeyen, etiket, n);
    if (!kayit_yigini_.empty()) ekle_say(kayit_yigini_.back()->sayim, etiket, n);
}

void Onbellek::blok_say_(const std::string& ad) {
    if (!sayilan_bloklar_.insert(ad).second) return;
    auto it = _bloklar->find(ad);
    if (it == _bloklar->end() || !it->second.bitti) return;
    for (const auto& [k, n] : it->second.sayim) ekle_say(gosterilemeyen, k, n);
    for (const auto& ic : it->second.icindekiler) blok_say_(ic);
}

// ---------------------------------------------------------------- boxes
void Onbellek::_kutular() {
    k_cizgi.resize(cizgiler.size());
    for (size_t i = 0; i < cizgiler.size(); ++i) {
        const auto& c = cizgiler[i];
        k_cizgi[i] = {nmin(c[0], c[2]), nmin(c[1], c[3]), nmax(c[0], c[2]), nmax(c[1], c[3])};
    }
    k_cember.resize(cemberler.size());
    for (size_t i = 0; i < cemberler.size(); ++i) {
        const auto& c = cemberler[i];
        k_cember[i] = {c[0] - c[2], c[1] - c[2], c[0] + c[2], c[1] + c[2]};
    }
    k_yay = yay_kutusu(yaylar);
    k_nokta.resize(noktalar.size());
    for (size_t i = 0; i < noktalar.size(); ++i) k_nokta[i] = {noktalar[i][0], noktalar[i][1], noktalar[i][0], noktalar[i][1]};
    k_dolgu.clear();
    dolgu_sahip.clear();
    dolgu_anahtar.clear();
    for (const auto& d : dolgular) {
        std::array<double, 4> k{INF, INF, -INF, -INF};
        for (const auto& p : d.nokta) k = {nmin(k[0], p[0]), nmin(k[1], p[1]), nmax(k[2], p[0]), nmax(k[3], p[1])};
        k_dolgu.push_back(k);
        dolgu_sahip.push_back(d.sahip);
        dolgu_anahtar.push_back(d.anahtar);
    }
    k_yazi.clear();
    yazi_sahip.clear();
    yazi_anahtar.clear();
    for (const auto& y : yazilar) {
        k_yazi.push_back(yazi_kutusu(y));
        yazi_sahip.push_back(y.sahip);
        yazi_anahtar.push_back(y.anahtar);
    }
    sahip_kutusu.assign(kulplar.size(), {INF, INF, -INF, -INF});
    auto katla = [&](const std::vector<std::array<double, 4>>& kutu, const std::vector<int64_t>& sahip) {
        for (size_t i = 0; i < kutu.size(); ++i) {
            auto& s = sahip_kutusu[static_cast<size_t>(sahip[i])];
            s = {nmin(s[0], kutu[i][0]), nmin(s[1], kutu[i][1]), nmax(s[2], kutu[i][2]), nmax(s[3], kutu[i][3])};
        }
    };
    katla(k_cizgi, cizgi_sahip);
    katla(k_cember, cember_sahip);
    katla(k_yay, yay_sahip);
    katla(k_nokta, nokta_sahip);
    katla(k_dolgu, dolgu_sahip);
    katla(k_yazi, yazi_sahip);
}

std::optional<std::array<double, 4>> Onbellek::kapsam() const {
    std::optional<std::array<double, 4>> k;
    for (const auto& s : sahip_kutusu) {
        if (!std::all_of(s.begin(), s.end(), [](double v) { return std::isfinite(v); })) continue;
        if (!k) k = s;
        else k = std::array<double, 4>{std::min((*k)[0], s[0]), std::min((*k)[1], s[1]), std::max((*k)[2], s[2]),
                                       std::max((*k)[3], s[3])};
    }
    return k;
}

std::string Onbellek::gosterilemeyen_metni() const {
    auto sirali = gosterilemeyen;
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string s;
    for (const auto& [k, n] : sirali) {
        std::string etiket = k;
        for (const auto& [t, a] : GOSTERILMEYEN_ADLAR())
            if (t == k) etiket = a;
        s += (s.empty() ? "" : ", ") + etiket + " " + std::to_string(n);
    }
    return s;
}

}  // namespace sl::iki_boyut::cizici
