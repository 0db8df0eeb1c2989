#include "dv/step3b.h"

#include "dv/pano.h"
#include "dv/semboller.h"
#include "dv/urun.h"
#include "tesmar_ortak/dosya.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

namespace dv::step3b {

using model::Deger;
using model::ModelHatasi;

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

constexpr std::u16string_view TURKCE = u"çğıöşüÇĞİÖŞÜâîûÂÎÛ×";
constexpr std::string_view ASCII_KARSILIK = "cgiosuCGIOSUaiuAIUx";

char32_t ascii_karsiligi(char32_t c) {
    for (std::size_t i = 0; i < TURKCE.size(); ++i)
        if (TURKCE[i] == c) return static_cast<char32_t>(ASCII_KARSILIK[i]);
    return c;
}

bool yazilabilir(char32_t c) { return c >= 0x20 && c <= 0x7E; }

// White space as a STEP string folds it: Unicode separators, the bidi white
// space / segment / paragraph classes, and every control character.
bool bosluk_mu(char32_t c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    const auto y = QChar::direction(c);
    return y == QChar::DirWS || y == QChar::DirB || y == QChar::DirS;
}

QString kod_noktalarindan(const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

std::u32string kod_noktalari(const QString& s) {
    const QList<uint> l = s.toUcs4();
    return std::u32string(l.begin(), l.end());
}

void bas_son_bosluk_at(std::u32string& s) {
    const auto ilk = s.find_first_not_of(U' ');
    if (ilk == std::u32string::npos) {
        s.clear();
        return;
    }
    s.erase(0, ilk);
    s.erase(s.find_last_not_of(U' ') + 1);
}

std::string referans(std::int64_t n) { return "#" + std::to_string(n); }

}  // namespace

// ---- Text --------------------------------------------------------------------

std::string _sayi(double v) {
    char tampon[400];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 6);
    std::string s(tampon, r.ptr);
    if (s.find_first_not_of("-0.") == std::string::npos) return "0.";
    while (s.back() == '0') s.pop_back();
    return s;
}

std::string _x2(const QString& eslesme) {
    std::u32string s = kod_noktalari(eslesme);
    for (auto& c : s)
        if (c > 0xFFFF) c = U'_';
    std::string sonuc;
    std::size_t i = 0;
    while (i < s.size()) {
        if (yazilabilir(s[i])) {
            sonuc += static_cast<char>(s[i++]);
            continue;
        }
        sonuc += "\\X2\\";
        for (; i < s.size() && !yazilabilir(s[i]); ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(s[i]));
            sonuc += hex;
        }
        sonuc += "\\X0\\";
    }
    return sonuc;
}

std::string kacisli(const QString& metin, int uzunluk) {
    const std::u32string girdi = kod_noktalari(metin);
    std::u32string s;
    for (std::size_t i = 0; i < girdi.size();) {
        if (bosluk_mu(girdi[i])) {
            while (i < girdi.size() && bosluk_mu(girdi[i])) ++i;
            s += U' ';
        } else {
            s += girdi[i++];
        }
    }
    bas_son_bosluk_at(s);
    if (s.size() > static_cast<std::size_t>(std::max(uzunluk, 0))) s.resize(static_cast<std::size_t>(std::max(uzunluk, 0)));
    bas_son_bosluk_at(s);
    std::u32string katli;
    for (char32_t c : s) {
        if (c == U'\\' || c == U'\'') katli += c;
        katli += c;
    }
    std::string sonuc;
    for (std::size_t i = 0; i < katli.size();) {
        if (yazilabilir(katli[i])) {
            sonuc += static_cast<char>(katli[i++]);
            continue;
        }
        std::u32string dizi;
        while (i < katli.size() && !yazilabilir(katli[i])) dizi += katli[i++];
        sonuc += _x2(kod_noktalarindan(dizi));
    }
    return sonuc;
}

QString _ascii_harfler(const QString& metin) {
    std::u32string s = kod_noktalari(metin);
    for (auto& c : s) c = ascii_karsiligi(c);
    return kod_noktalarindan(s);
}

std::string ascii_ad(const QString& metin, int uzunluk) {
    std::u32string s = kod_noktalari(metin);
    std::string sonuc;
    for (char32_t c : s) {
        c = ascii_karsiligi(c);
        const bool izinli = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
                            c == U' ' || c == U'_' || c == U'.' || c == U'-' || c == U'+' || c == U'=';
        sonuc += izinli ? static_cast<char>(c) : '_';
    }
    if (sonuc.size() > static_cast<std::size_t>(std::max(uzunluk, 0))) sonuc.resize(static_cast<std::size_t>(std::max(uzunluk, 0)));
    const auto ilk = sonuc.find_first_not_of(' ');
    if (ilk == std::string::npos) return "OGE";
    return sonuc.substr(ilk, sonuc.find_last_not_of(' ') - ilk + 1);
}

// ---- Register ------------------------------------------------------------------

_Step::_Step() {
    app = e("APPLICATION_CONTEXT('automotive design')");
    e("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000," + app + ")");
    const auto uzunluk = e("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
    const auto aci = e("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
    const auto kati_aci = e("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())");
    const auto belirsizlik = e("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07)," + uzunluk +
                               ",'distance_accuracy_value','confusion accuracy')");
    ctx = e("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((" + belirsizlik +
            "))GLOBAL_UNIT_ASSIGNED_CONTEXT((" + uzunluk + "," + aci + "," + kati_aci +
            "))REPRESENTATION_CONTEXT('Context #1','3D Context with UNIT and UNCERTAINTY'))");
    pctx = e("PRODUCT_CONTEXT(''," + app + ",'mechanical')");
    pdctx = e("PRODUCT_DEFINITION_CONTEXT('part definition'," + app + ",'design')");
    const std::array<std::pair<const char*, Uclu>, 6> yonler{{
        {"x", {1, 0, 0}}, {"-x", {-1, 0, 0}}, {"y", {0, 1, 0}},
        {"-y", {0, -1, 0}}, {"z", {0, 0, 1}}, {"-z", {0, 0, -1}}}};
    for (const auto& [ad, v] : yonler)
        yon[ad] = e("DIRECTION('',(" + _sayi(v[0]) + "," + _sayi(v[1]) + "," + _sayi(v[2]) + "))");
}

std::string _Step::e(std::string govde) {
    varliklar[++n] = std::move(govde);
    return referans(n);
}

std::string _Step::ayir() {
    varliklar[++n] = std::nullopt;
    return referans(n);
}

void _Step::koy(const std::string& kimlik, std::string govde) {
    varliklar[std::stoll(kimlik.substr(1))] = std::move(govde);
}

std::string _Step::nokta(const Uclu& p) {
    return e("CARTESIAN_POINT('',(" + _sayi(p[0]) + "," + _sayi(p[1]) + "," + _sayi(p[2]) + "))");
}

std::string _Step::yerlesim(const Uclu& p) {
    const auto nk = nokta(p);
    return e("AXIS2_PLACEMENT_3D(''," + nk + "," + yon.at("z") + "," + yon.at("x") + ")");
}

std::string _Step::metin(const QString& dosya_adi, const std::optional<QString>& zaman) {
    if (!renkler.empty()) {
        std::string liste;
        for (const auto& r : renkler) liste += (liste.empty() ? "" : ",") + r;
        e("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(" + liste + ")," + ctx + ")");
    }
    const QString damga = zaman ? *zaman : QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const std::string program = ascii_ad(QString::fromUtf8(AD) + QLatin1Char(' ') + QString::fromUtf8(SURUM));
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * 64 + 512);
    s += "ISO-10303-21;\nHEADER;\n";
    s += "FILE_DESCRIPTION(('" + kacisli(QString::fromUtf8(AD) + QStringLiteral(" pano")) + "'),'2;1');\n";
    s += "FILE_NAME('" + ascii_ad(dosya_adi, 120) + "','" + u8(damga) + "',(''),(''),'" + program + "','" + program +
         "','');\n";
    s += "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
    for (const auto& [no, govde] : varliklar) {
        s += '#';
        s += std::to_string(no);
        s += '=';
        if (govde) s += *govde;
        s += ";\n";
    }
    s += "ENDSEC;\nEND-ISO-10303-21;\n";
    return s;
}

// ---- Box solid -------------------------------------------------------------------

std::string _Step::kutu(double a, double b, double c) {
    // Zero or negative extents would give coinciding vertices and inward faces.
    if (!(a > 0 && b > 0 && c > 0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        throw ModelHatasi("Kutu ölçüleri sıfırdan büyük olmalı: " + _sayi(a) + " × " + _sayi(b) + " × " + _sayi(c));
    using Anahtar = std::array<int, 3>;
    const Uclu olcu{a, b, c};
    std::map<Anahtar, Uclu> v;
    std::map<Anahtar, std::string> vp;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) v[{i, j, k}] = {i * a, j * b, k * c};
    for (const auto& [k, p] : v) vp[k] = e("VERTEX_POINT(''," + nokta(p) + ")");

    std::map<std::pair<Anahtar, Anahtar>, std::string> kenarlar;
    auto kenar = [&](const Anahtar& k1, const Anahtar& k2) -> std::pair<std::string, std::string> {
        const auto anahtar = k1 < k2 ? std::pair{k1, k2} : std::pair{k2, k1};
        auto it = kenarlar.find(anahtar);
        if (it == kenarlar.end()) {
            const Uclu& p1 = v.at(anahtar.first);
            const Uclu& p2 = v.at(anahtar.second);
            int eksen = 0;
            while (p1[eksen] == p2[eksen]) ++eksen;
            static constexpr const char* ADLAR[] = {"x", "y", "z"};
            const auto vek = e("VECTOR(''," + yon.at(ADLAR[eksen]) + "," + _sayi(p2[eksen] - p1[eksen]) + ")");
            const auto cizgi = e("LINE(''," + nokta(p1) + "," + vek + ")");
            it = kenarlar.emplace(anahtar, e("EDGE_CURVE(''," + vp.at(anahtar.first) + "," + vp.at(anahtar.second) +
                                             "," + cizgi + ",.T.)"))
                     .first;
        }
        return {it->second, anahtar.first == k1 ? ".T." : ".F."};
    };
    (void)olcu;

    struct Yuz {
        const char* normal;
        const char* referans;
        std::array<Anahtar, 4> dongu;
    };
    static const std::array<Yuz, 6> YUZLER{{
        {"-z", "x", {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}},
        {"z", "x", {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
        {"-y", "x", {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}},
        {"y", "x", {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}},
        {"-x", "y", {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}},
        {"x", "y", {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}},
    }};
    std::string yuzler;
    for (const Yuz& y : YUZLER) {
        std::string kenar_listesi;
        for (int i = 0; i < 4; ++i) {
            const auto [kc, yon_] = kenar(y.dongu[static_cast<std::size_t>(i)], y.dongu[static_cast<std::size_t>((i + 1) % 4)]);
            kenar_listesi += (i ? "," : "") + e("ORIENTED_EDGE('',*,*," + kc + "," + yon_ + ")");
        }
        const auto dongu = e("EDGE_LOOP('',(" + kenar_listesi + "))");
        const auto sinir = e("FACE_OUTER_BOUND(''," + dongu + ",.T.)");
        const auto nk = nokta(v.at(y.dongu[0]));
        const auto yer = e("AXIS2_PLACEMENT_3D(''," + nk + "," + yon.at(y.normal) + "," + yon.at(y.referans) + ")");
        const auto duzlem = e("PLANE(''," + yer + ")");
        yuzler += (yuzler.empty() ? "" : ",") + e("ADVANCED_FACE('',(" + sinir + ")," + duzlem + ",.T.)");
    }
    const auto kabuk = e("CLOSED_SHELL('',(" + yuzler + "))");
    return e("MANIFOLD_SOLID_BREP(''," + kabuk + ")");
}

// ---- Products, colour, assembly ----------------------------------------------------

std::pair<std::string, std::string> _Step::urun(const std::string& ad, const QString& aciklama) {
    const auto urun_ = e("PRODUCT('" + ad + "','" + ad + "','" + kacisli(aciklama) + "',(" + pctx + "))");
    const auto bicim = e("PRODUCT_DEFINITION_FORMATION(''," + std::string("'',") + urun_ + ")");
    const auto tanim = e("PRODUCT_DEFINITION('design',''," + bicim + "," + pdctx + ")");
    const auto sekil = e("PRODUCT_DEFINITION_SHAPE('',''," + tanim + ")");
    e("PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(" + urun_ + "))");
    return {tanim, sekil};
}

void _Step::renk(const std::string& kati, const Uclu& rgb) {
    const auto r = e("COLOUR_RGB(''," + _sayi(rgb[0]) + "," + _sayi(rgb[1]) + "," + _sayi(rgb[2]) + ")");
    const auto fr = e("FILL_AREA_STYLE_COLOUR(''," + r + ")");
    const auto fs = e("FILL_AREA_STYLE('',(" + fr + "))");
    const auto sf = e("SURFACE_STYLE_FILL_AREA(" + fs + ")");
    const auto ss = e("SURFACE_SIDE_STYLE('',(" + sf + "))");
    const auto su = e("SURFACE_STYLE_USAGE(.BOTH.," + ss + ")");
    const auto pa = e("PRESENTATION_STYLE_ASSIGNMENT((" + su + "))");
    renkler.push_back(e("STYLED_ITEM('color',(" + pa + ")," + kati + ")"));
}

_Step::Parca _Step::parca(const std::string& ad, const QString& aciklama, const Uclu& olcu, const Uclu& rgb) {
    const auto [tanim, sekil] = urun(ad, aciklama);
    const auto kati = kutu(olcu[0], olcu[1], olcu[2]);
    renk(kati, rgb);
    const auto koken = yerlesim();
    const auto temsil = e("ADVANCED_BREP_SHAPE_REPRESENTATION('" + ad + "',(" + kati + "," + koken + ")," + ctx + ")");
    e("SHAPE_DEFINITION_REPRESENTATION(" + sekil + "," + temsil + ")");
    return {tanim, temsil, koken};
}

std::string _Step::bagla(const std::string& ust_pd, const std::string& ust_rep, const Parca& alt,
                         const std::string& ad, const Uclu& konum, const std::string& no) {
    const auto yer = yerlesim(konum);
    const auto donusum = e("ITEM_DEFINED_TRANSFORMATION(''," + std::string("'',") + alt.yerlesim + "," + yer + ")");
    const auto iliski = e("(REPRESENTATION_RELATIONSHIP(''," + std::string("'',") + alt.temsil + "," + ust_rep +
                          ")REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + donusum +
                          ")SHAPE_REPRESENTATION_RELATIONSHIP())");
    const auto kullanim =
        e("NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + no + "','" + ad + "',''," + ust_pd + "," + alt.tanim + ",$)");
    const auto sekil = e("PRODUCT_DEFINITION_SHAPE('',''," + kullanim + ")");
    e("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + iliski + "," + sekil + ")");
    return yer;
}

// ---- Panel parts -----------------------------------------------------------------------

namespace {

double sayi_uyesi(const Deger& d, const char* anahtar) {
    auto it = d.find(anahtar);
    return it != d.end() && it->is_number() ? it->get<double>() : 0.0;
}

QString metin_uyesi(const Deger& d, const char* anahtar) {
    return QString::fromStdString(model::metin_uyesi(d, anahtar));
}

}  // namespace

bool _raydami(const std::vector<Dikdortgen>& raylar, double x, double y, double en, double boy) {
    const double cx = x + en / 2, cy = y + boy / 2;
    return std::any_of(raylar.begin(), raylar.end(), [&](const Dikdortgen& r) {
        return r.x - _E <= cx && cx <= r.x + r.en + _E && r.y - _E <= cy && cy <= r.y + r.boy + _E;
    });
}

double _varsayilan_derinlik(const Proje& proje, const QString& bmk) {
    std::optional<qsizetype> en_iyi;
    double derinlik = SEMADA_YOK;
    for (const auto& [k, s] : proje.semboller) {
        if (metin_uyesi(s, "bmk") != bmk) continue;
        const QString tur = metin_uyesi(s, "tur");
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(tur);
        if (!t || !t->pano) continue;
        const qsizetype sira = semboller::SEMBOLLER.sira(tur);
        if (!en_iyi || sira < *en_iyi) {
            en_iyi = sira;
            derinlik = t->pano->derinlik;
        }
    }
    return derinlik;
}

std::vector<ParcaKaydi> parcalar(const Proje& proje, std::int64_t sayfa_no) {
    const Deger& sayfa = proje.sayfa(Deger(sayfa_no));
    if (model::metin_uyesi(sayfa, "tur") != pano::PANO)
        throw ModelHatasi("Sayfa " + std::to_string(sayfa_no) + " pano sayfası değil");

    std::vector<ParcaKaydi> sonuc;
    const Deger bos = Deger::object();
    const auto pl = sayfa.find("plaka");
    const Deger& plaka = pl != sayfa.end() && pl->is_object() ? *pl : bos;
    sonuc.push_back({QStringLiteral("MONTAJ_PLAKASI"), QStringLiteral("plaka"), {0.0, 0.0, -PLAKA_KALINLIK},
                     {sayi_uyesi(plaka, "en"), sayi_uyesi(plaka, "boy"), PLAKA_KALINLIK},
                     QStringLiteral("Montaj plakası"), QString()});

    std::vector<const Deger*> sira = pano::ogeler(proje, sayfa_no);
    std::stable_sort(sira.begin(), sira.end(), [](const Deger* a, const Deger* b) {
        const double ya = sayi_uyesi(*a, "y"), yb = sayi_uyesi(*b, "y");
        if (ya != yb) return ya > yb;
        return sayi_uyesi(*a, "x") < sayi_uyesi(*b, "x");
    });

    std::vector<Dikdortgen> raylar;
    int no = 0;
    for (const Deger* o : sira) {
        if (model::metin_uyesi(*o, "tur") != "ray") continue;
        const Dikdortgen r{sayi_uyesi(*o, "x"), sayi_uyesi(*o, "y"), sayi_uyesi(*o, "en"), sayi_uyesi(*o, "boy")};
        raylar.push_back(r);
        sonuc.push_back({QStringLiteral("RAY_%1").arg(++no), QStringLiteral("ray"), {r.x, r.y, 0.0},
                         {r.en, r.boy, RAY_YUKSEKLIK},
                         QStringLiteral("DIN ray TS 35 × ") + pano::sayi_metni(RAY_YUKSEKLIK), QString()});
    }
    no = 0;
    for (const Deger* o : sira) {
        if (model::metin_uyesi(*o, "tur") != "kanal") continue;
        const double en = sayi_uyesi(*o, "en"), boy = sayi_uyesi(*o, "boy");
        sonuc.push_back({QStringLiteral("KANAL_%1").arg(++no), QStringLiteral("kanal"),
                         {sayi_uyesi(*o, "x"), sayi_uyesi(*o, "y"), 0.0}, {en, boy, KANAL_YUKSEKLIK},
                         QStringLiteral("Kablo kanalı ") + pano::sayi_metni(std::min(en, boy)) + QStringLiteral(" × ") +
                             pano::sayi_metni(KANAL_YUKSEKLIK),
                         QString()});
    }

    const pano::OlcuTablosu tablo = pano::olcu_tablosu(proje);
    const QStringList& takilma = tablo.sira;
    QHash<QString, qsizetype> takilma_yeri;
    for (qsizetype i = 0; i < takilma.size(); ++i) takilma_yeri.insert(takilma[i], i);
    std::vector<std::pair<qsizetype, const Deger*>> cihazlar;
    for (const Deger* o : sira) {
        if (model::metin_uyesi(*o, "tur") != "cihaz") continue;
        cihazlar.emplace_back(takilma_yeri.value(metin_uyesi(*o, "bmk"), takilma.size()), o);
    }
    std::stable_sort(cihazlar.begin(), cihazlar.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return pano::dogal_karsilastir(metin_uyesi(*a.second, "bmk"), metin_uyesi(*b.second, "bmk")) < 0;
    });
    for (const auto& [yer, o] : cihazlar) {
        const QString bmk = metin_uyesi(*o, "bmk");
        const pano::Olcu* olcu = tablo.bul(bmk);
        const pano::Kutu k = pano::kutu(tablo, *o);
        QString tur, kaynak;
        double derinlik = 0;
        if (olcu) {
            derinlik = olcu->derinlik;
            kaynak = olcu->kaynak;
            tur = kaynak.endsWith(QStringLiteral("klemens")) ? QStringLiteral("klemens")
                  : kaynak == QStringLiteral("varsayılan")   ? QStringLiteral("varsayilan")
                                                              : QStringLiteral("cihaz");
            if (!(derinlik > 0)) {
                derinlik = _varsayilan_derinlik(proje, bmk);
                kaynak += QStringLiteral(", derinlik varsayılan");
                if (tur == QStringLiteral("cihaz")) tur = QStringLiteral("varsayilan");
            }
        } else {
            tur = QStringLiteral("bilinmeyen");
            derinlik = SEMADA_YOK;
            kaynak = QStringLiteral("şemada yok");
        }
        QString aciklama;
        if (auto c = proje.cihazlar.find(bmk.toStdString()); c != proje.cihazlar.end() && c->is_object()) {
            QStringList parcalar_;
            for (const char* a : {"uretici", "siparis_no"})
                if (const QString m = metin_uyesi(*c, a); !m.isEmpty()) parcalar_ << m;
            aciklama = parcalar_.isEmpty() ? metin_uyesi(*c, "malzeme") : parcalar_.join(QLatin1Char(' '));
        }
        if (aciklama.isEmpty()) aciklama = kaynak;
        const double z = _raydami(raylar, k.x, k.y, k.en, k.boy) ? RAY_YUKSEKLIK : 0.0;
        sonuc.push_back({bmk, tur, {k.x, k.y, z}, {k.en, k.boy, derinlik}, aciklama, kaynak});
    }

    std::set<std::string> kullanilan;
    for (auto& p : sonuc) {
        std::string aday = ascii_ad(p.ad);
        for (int n = 1; kullanilan.count(u8(QString::fromStdString(aday).toUpper()));)
            aday = ascii_ad(p.ad, 55) + "_" + std::to_string(++n);
        kullanilan.insert(u8(QString::fromStdString(aday).toUpper()));
        p.ad = QString::fromStdString(aday);
    }
    return sonuc;
}

// ---- Writer ----------------------------------------------------------------------------------

Deger ozet_kaydi(const Ozet& o) {
    Deger d = Deger::object();
    d["parca"] = o.parca;
    d["cihaz"] = o.cihaz;
    d["klemens"] = o.klemens;
    d["ray"] = o.ray;
    d["kanal"] = o.kanal;
    d["varsayilan"] = o.varsayilan;
    d["semada_yok"] = o.semada_yok;
    d["varlik"] = o.varlik;
    d["bayt"] = o.bayt;
    return d;
}

namespace {

const Uclu& renk_of(const QString& tur) {
    for (const auto& r : RENKLER)
        if (tur == QLatin1String(r.tur.data(), static_cast<qsizetype>(r.tur.size()))) return r.rgb;
    return RENKLER[6].rgb;
}

// Windows path rules, so a name typed on any platform splits the same way:
// folder part (trailing separators dropped unless a root) and file name.
std::pair<QString, QString> yol_bol(const QString& yol) {
    const auto ayirac_mi = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); };
    const qsizetype surucu = yol.size() >= 2 && yol[1] == QLatin1Char(':') && yol[0].isLetter() ? 2 : 0;
    qsizetype bol = yol.size();
    while (bol > surucu && !ayirac_mi(yol[bol - 1])) --bol;
    QString kalan = yol.mid(surucu, bol - surucu);
    qsizetype son = kalan.size();
    while (son > 0 && ayirac_mi(kalan[son - 1])) --son;
    if (son > 0) kalan.truncate(son);  // a root keeps its separators
    return {yol.left(surucu) + kalan, yol.mid(bol)};
}

}  // namespace

Ozet yaz(const Proje& proje, std::int64_t sayfa_no, const QString& yol, const std::optional<QString>& zaman) {
    const std::vector<ParcaKaydi> liste = parcalar(proje, sayfa_no);
    // A box needs three positive extents; refuse before anything is written.
    for (const auto& p : liste)
        for (double v : p.olcu)
            if (!(v > 0) || !std::isfinite(v))
                throw ModelHatasi("3B pano yazılamadı: " + u8(p.ad) + " parçasının ölçüsü geçersiz (" +
                                  _sayi(p.olcu[0]) + " × " + _sayi(p.olcu[1]) + " × " + _sayi(p.olcu[2]) +
                                  " mm); her ölçü sıfırdan büyük olmalı");

    _Step s;
    const std::string kok_ad = "PANO_" + std::to_string(sayfa_no);
    const auto [kok_pd, kok_sekil] =
        s.urun(kok_ad, QString::fromUtf8(AD) + QStringLiteral(" pano ") + QString::number(sayfa_no));
    const auto kok_temsil = s.ayir();
    std::string yerler = s.yerlesim();
    Ozet o;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& p = liste[i];
        const std::string ad = u8(p.ad);
        const auto parca = s.parca(ad, p.aciklama, p.olcu, renk_of(p.tur));
        yerler += "," + s.bagla(kok_pd, kok_temsil, parca, ad, p.konum, "NAUO" + std::to_string(i + 1));
        if (p.tur == QStringLiteral("cihaz") || p.tur == QStringLiteral("varsayilan") ||
            p.tur == QStringLiteral("bilinmeyen"))
            ++o.cihaz;
        if (p.tur == QStringLiteral("klemens")) ++o.klemens;
        if (p.tur == QStringLiteral("ray")) ++o.ray;
        if (p.tur == QStringLiteral("kanal")) ++o.kanal;
        if (p.tur == QStringLiteral("varsayilan")) ++o.varsayilan;
        if (p.tur == QStringLiteral("bilinmeyen")) ++o.semada_yok;
    }
    s.koy(kok_temsil, "SHAPE_REPRESENTATION('" + kok_ad + "',(" + yerler + ")," + s.ctx + ")");
    s.e("SHAPE_DEFINITION_REPRESENTATION(" + kok_sekil + "," + kok_temsil + ")");
    const std::string metin = s.metin(yol_bol(yol).second, zaman);

    try {
        tesmar_ortak::dosya::atomik_yaz(std::filesystem::path(yol.toStdU16String()), metin,
                                        tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    } catch (const std::system_error& e) {
        const std::string neden = e.code().message();
        throw ModelHatasi("3B pano yazılamadı: " + (neden.empty() ? std::string(e.what()) : neden));
    } catch (const tesmar_ortak::hata::Hata& e) {
        throw ModelHatasi("3B pano yazılamadı: " + e.mesaj());
    }
    o.parca = static_cast<std::int64_t>(liste.size());
    o.varlik = s.n;
    o.bayt = static_cast<std::int64_t>(metin.size());
    return o;
}

bool sw_bozar_mi(const QString& yol) {
    const QString ad = yol_bol(yol).second;
    return std::any_of(ad.begin(), ad.end(), [](QChar c) {
        return std::find(SW_BOZAR.begin(), SW_BOZAR.end(), c.unicode()) != SW_BOZAR.end();
    });
}

QString ascii_dosya_yolu(const QString& yol) {
    const auto [klasor, ad] = yol_bol(yol);
    std::u32string s = kod_noktalari(_ascii_harfler(ad));
    for (auto& c : s)
        if (!yazilabilir(c)) c = U'_';
    const QString yeni = kod_noktalarindan(s);
    if (klasor.isEmpty()) return yeni;
    const bool surucu = klasor.size() == 2 && klasor[1] == QLatin1Char(':');
    if (surucu || klasor.endsWith(QLatin1Char('\\')) || klasor.endsWith(QLatin1Char('/'))) return klasor + yeni;
    // Join with the separator the path used, so a POSIX path stays one.
    const QChar ayirac = yol.at(klasor.size()) == QLatin1Char('/') ? QLatin1Char('/') : QLatin1Char('\\');
    return klasor + ayirac + yeni;
}

}  // namespace dv::step3b
