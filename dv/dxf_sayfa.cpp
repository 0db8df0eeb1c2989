// Panel and door pages of the project DXF.
#include "dv/dxf.h"
#include "dv/dxf_ic.h"

#include "dv/kapak.h"
#include "dv/pano.h"
#include "sl/dxf/belge.h"

#include <algorithm>
#include <map>

namespace dv::dxf {

using ic::u8;
using ic::varlik;

namespace {

// "%g": six significant digits, point, no trailing zeros.
std::string g(double x) { return QString::number(x, 'g', 6).toStdString(); }

std::string olcu_metni(double en, double boy) { return "OLCU=" + g(en) + "x" + g(boy); }

std::pair<double, double> plaka(const Deger& sayfa) {
    const auto& p = sayfa.at("plaka");
    return {p.at("en").get<double>(), p.at("boy").get<double>()};
}

void yazi_yaz(Belge& b, const QString& metin, const Vek3& p, double boy, YaziHizasi hiza) {
    ic::yazi_yaz(b, metin, p, boy, hiza);
}

QString bmk_of(const Deger& o) {
    auto i = o.find("bmk");
    return i != o.end() && i->is_string() ? QString::fromStdString(i->get<std::string>()) : QString();
}

std::int64_t kimlik(const Deger* o) { return o->value("kimlik", std::int64_t{0}); }

// The six note lines right of the drawing area, the first one larger.
double notlari_yaz(Belge& b, const QStringList& satirlar, double ox) {
    const double x = ox + pano::ALAN[2] + 20;
    double y = pano::ALAN[3] - 5;
    bool ilk = true;
    for (const auto& s : satirlar) {
        yazi_yaz(b, s, {x, y}, ilk ? 3.5 : 2.5, YaziHizasi::OrtaSol);
        y -= ilk ? 8 : 6;
        ilk = false;
    }
    return y;
}

}  // namespace

int _pano_yaz(Belge& b, const Proje& proje, const Deger& sayfa, double ox) {
    auto nokta = [&](double x, double y) {
        const auto p = pano::sayfaya(sayfa, x, y);
        return std::vector<double>{ox + p.x, p.y};
    };
    auto dikdortgen = [&](double x, double y, double en, double boy) {
        return std::vector<std::vector<double>>{nokta(x, y), nokta(x + en, y), nokta(x + en, y + boy),
                                                nokta(x, y + boy)};
    };
    const auto [en, boy] = plaka(sayfa);
    b.katman = katman(K_PANO, "plaka");
    varlik(b, b.coklu_cizgi(dikdortgen(0, 0, en, boy), true))
        .xdata_ata(UYG, {KodDeger{1000, std::string("TUR=plaka")}, KodDeger{1000, olcu_metni(en, boy)}});
    static const std::map<std::string, int> SIRA{{"kanal", 0}, {"ray", 1}, {"cihaz", 2}};
    auto ogeler = pano::ogeler(proje, sayfa.value("no", std::int64_t{0}));
    std::vector<std::pair<std::pair<int, std::int64_t>, const Deger*>> sirali;
    for (const Deger* o : ogeler) {
        const std::string tur = o->value("tur", std::string());
        auto s = SIRA.find(tur);
        if (s == SIRA.end()) throw model::ModelHatasi("Pano sayfasında bilinmeyen öğe türü: " + tur);
        sirali.push_back({{s->second, kimlik(o)}, o});
    }
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    int sayi = 0;
    for (const auto& [_, o] : sirali) {
        const auto k = pano::kutu(proje, *o);
        const std::string tur = o->value("tur", std::string());
        b.katman = katman(K_PANO, tur);
        auto& e = varlik(b, b.coklu_cizgi(dikdortgen(k.x, k.y, k.en, k.boy), true));
        std::vector<KodDeger> veri{{1000, "TUR=" + tur}, {1000, olcu_metni(k.en, k.boy)}};
        if (tur == "cihaz") {
            const QString bmk = bmk_of(*o);
            veri.push_back({1000, "BMK=" + u8(bmk)});
            const auto a = nokta(k.x, k.y), c = nokta(k.x + k.en, k.y + k.boy);
            const double x0 = a[0], y0 = a[1], x1 = c[0], y1 = c[1];
            double h = pano::etiket_boyu(x1 - x0, bmk);
            Vek3 m{(x0 + x1) / 2, bmk.isEmpty() ? y0 : (y0 + y1) / 2};
            const auto olc = pano::cihaz_olcusu(proje, bmk);
            if (olc && olc->kaynak.endsWith(QStringLiteral("klemens"))) {
                h = pano::etiket_boyu(x1 - x0, bmk, 2.0);
                m = {(x0 + x1) / 2, y1 + h};
            }
            yazi_yaz(b, bmk, m, h, YaziHizasi::OrtaOrta);
        }
        e.xdata_ata(UYG, veri);
        ++sayi;
    }
    b.katman = K_YAZI;
    notlari_yaz(b, pano::aciklama(proje, sayfa), ox);
    return sayi;
}

int _kapak_yaz(Belge& b, const Proje& proje, const Deger& sayfa, double ox) {
    auto nokta = [&](double x, double y) {
        const auto p = pano::sayfaya(sayfa, x, y);
        return Vek3{ox + p.x, p.y};
    };
    auto kose = [](const Vek3& p) { return std::vector<double>{p.x, p.y}; };
    const auto [en, boy] = plaka(sayfa);
    const auto no = sayfa.value("no", std::int64_t{0});
    b.katman = katman(K_KAPAK, "dis");
    varlik(b, b.coklu_cizgi({kose(nokta(0, 0)), kose(nokta(en, 0)), kose(nokta(en, boy)), kose(nokta(0, boy))}, true))
        .xdata_ata(UYG, {KodDeger{1000, std::string("TUR=kapak_dis")}, KodDeger{1000, olcu_metni(en, boy)}});
    const Vek3 k0 = nokta(0, 0);
    b.katman = K_YAZI;
    yazi_yaz(b, QStringLiteral("(0, 0)"), {k0.x, k0.y - 2.5}, 2.0, YaziHizasi::OrtaOrta);
    std::map<std::int64_t, int> numaralar;
    for (const auto& d : kapak::delikler(proje, no)) numaralar[d.kimlik] = d.no;
    auto ogeler = pano::ogeler(proje, no, QString::fromLatin1(kapak::TUR));
    std::stable_sort(ogeler.begin(), ogeler.end(), [](const Deger* a, const Deger* c) { return kimlik(a) < kimlik(c); });
    int sayi = 0;
    for (const Deger* o : ogeler) {
        const auto k = kapak::kutu(proje, *o);
        const Vek3 p = nokta(k.x, k.y);
        const QString bmk = bmk_of(*o);
        const auto olc = kapak::olcu(proje, bmk);
        std::optional<int> n;
        if (auto i = numaralar.find(kimlik(o)); i != numaralar.end()) n = i->second;
        for (const auto& il : kapak::cihaz_cizimi(proje, sayfa, *o, n)) {
            const auto& r = il.rol;
            b.katman = r == u"yer"                     ? katman(K_KAPAK, "cihaz")
                       : r == u"delik"                 ? katman(K_KAPAK, "delik")
                       : r == u"yazi" || r == u"no"    ? K_YAZI
                                                       : katman(K_KAPAK, "on");
            const auto& s = il.s;
            switch (il.tur) {
            case 'R': {
                const auto h = b.coklu_cizgi({{p.x + s[0], p.y + s[1]},
                                              {p.x + s[0] + s[2], p.y + s[1]},
                                              {p.x + s[0] + s[2], p.y + s[1] + s[3]},
                                              {p.x + s[0], p.y + s[1] + s[3]}},
                                             true);
                if (r == u"yer") {
                    std::vector<KodDeger> veri{{1000, "TUR=" + std::string(kapak::TUR)},
                                               {1000, olcu_metni(k.en, k.boy)},
                                               {1000, "BMK=" + u8(bmk)}};
                    if (olc) veri.push_back({1000, "DELIK=" + u8(kapak::delik_metni(olc->delik))});
                    varlik(b, h).xdata_ata(UYG, veri);
                }
                break;
            }
            case 'C': b.cember({p.x + s[0], p.y + s[1]}, s[2]); break;
            case 'L': b.cizgi({p.x + s[0], p.y + s[1]}, {p.x + s[2], p.y + s[3]}); break;
            case 'T':
                if (!il.metin.isEmpty())
                    yazi_yaz(b, il.metin, {p.x + s[0], p.y + s[1]}, s[2], YaziHizasi::OrtaOrta);
                break;
            default: break;
            }
        }
        ++sayi;
    }
    b.katman = K_YAZI;
    for (const auto& y : kapak::yazilar(proje, sayfa)) yazi_yaz(b, y.metin, {ox + y.x, y.y}, y.boy, YaziHizasi::OrtaSol);
    return sayi;
}

}  // namespace dv::dxf
