// Panel plate on its page: scale, page coordinates, drag snapping, the layout
// problems drawn red and the note lines beside the plate.
#include "dv/pano.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>

namespace dv::pano {

namespace {

double sayi(const Deger& d, const char* a, double yok = 0.0) {
    auto i = d.find(a);
    return (i != d.end() && i->is_number()) ? i->get<double>() : yok;
}

std::pair<double, double> plaka(const Deger& sayfa) {
    const Deger& p = sayfa.at("plaka");
    return {sayi(p, "en"), sayi(p, "boy")};
}

bool cakisir(const Kutu& a, const Kutu& b) {
    return a.x < b.x + b.en - _E && b.x < a.x + a.en - _E && a.y < b.y + b.boy - _E && b.y < a.y + a.boy - _E;
}

std::optional<double> katalog(const Proje& proje, const QString& bmk, const char* alan) {
    auto c = proje.cihazlar.find(bmk.toStdString());
    if (c == proje.cihazlar.end() || !c->is_object()) return std::nullopt;
    auto d = c->find("degerler");
    if (d == c->end() || !d->is_object()) return std::nullopt;
    auto v = d->find(alan);
    if (v == d->end() || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

}  // namespace

double olcek(double en, double boy) {
    const double ge = ALAN[2] - ALAN[0], yu = ALAN[3] - ALAN[1];
    for (double o : OLCEKLER)
        if (en / o <= ge + _E && boy / o <= yu + _E) return o;
    return 20.0;
}

QString olcek_metni(double o) { return QStringLiteral("1:") + sayi_metni(o); }

model::Konum koken(const Deger& sayfa) {
    const auto [en, boy] = plaka(sayfa);
    return {ALAN[0], ALAN[3] - boy / olcek(en, boy)};
}

model::Konum sayfaya(const Deger& sayfa, double x, double y) {
    const auto [en, boy] = plaka(sayfa);
    const double o = olcek(en, boy);
    const model::Konum k = koken(sayfa);
    return {k.x + x / o, k.y + y / o};
}

model::Konum plakaya(const Deger& sayfa, double px, double py) {
    const auto [en, boy] = plaka(sayfa);
    const double o = olcek(en, boy);
    const model::Konum k = koken(sayfa);
    return {(px - k.x) * o, (py - k.y) * o};
}

double izgaraya(double v, double adim) {
    const double r = std::nearbyint(v / adim) * adim;
    return r == 0.0 ? 0.0 : r;
}

double _ray_ortasi(const Deger& ray) { return sayi(ray, "y") + sayi(ray, "boy") / 2.0; }

model::Konum yakala(const Proje& proje, std::int64_t sayfa, double en, double boy, double x, double y,
                    std::optional<std::int64_t> haric) {
    const double cx = x + en / 2.0, cy = y + boy / 2.0;
    const Deger* ray = nullptr;
    double en_yakin = 0;
    for (const Deger* r : ogeler(proje, sayfa, QStringLiteral("ray"))) {
        const double rx = sayi(*r, "x"), ren = sayi(*r, "en"), rboy = sayi(*r, "boy");
        if (ren < rboy) continue;
        const double d = std::abs(cy - _ray_ortasi(*r));
        if (rx - en / 2.0 <= cx && cx <= rx + ren + en / 2.0 && d <= boy / 2.0 + RAY_ENI / 2.0 &&
            (!ray || d < en_yakin)) {
            ray = r;
            en_yakin = d;
        }
    }
    if (ray) y = _ray_ortasi(*ray) - boy / 2.0;
    x = std::nearbyint(2.0 * x) / 2.0;
    bool yapisti = false;
    for (const Deger* o : ogeler(proje, sayfa, QStringLiteral("cihaz"))) {
        if (haric && o->value("kimlik", std::int64_t{0}) == *haric) continue;
        const Kutu k = kutu(proje, *o);
        if (!(k.y < y + boy && y < k.y + k.boy)) continue;
        if (std::abs(x - (k.x + k.en)) <= YAKALAMA) {
            x = k.x + k.en;
            yapisti = true;
            break;
        }
        if (std::abs(x + en - k.x) <= YAKALAMA) {
            x = k.x - en;
            yapisti = true;
            break;
        }
    }
    if (!yapisti && ray && std::abs(x - sayi(*ray, "x")) <= YAKALAMA) x = sayi(*ray, "x");
    return {x, y};
}

std::set<std::int64_t> hatalilar(const Proje& proje, std::int64_t sayfa) {
    std::set<std::int64_t> sonuc;
    const Deger* s = nullptr;
    for (const Deger& p : proje.sayfalar)
        if (p.value("no", std::int64_t{-1}) == sayfa) s = &p;
    if (!s || s->value("tur", std::string()) != PANO) return sonuc;
    const auto [pen, pboy] = plaka(*s);
    std::vector<std::pair<std::int64_t, Kutu>> cihazlar, kanallar;
    for (const Deger* o : ogeler(proje, sayfa)) {
        const std::int64_t k = o->value("kimlik", std::int64_t{0});
        const Kutu b = kutu(proje, *o);
        if (b.x < -_E || b.y < -_E || b.x + b.en > pen + _E || b.y + b.boy > pboy + _E) sonuc.insert(k);
        const std::string tur = o->value("tur", std::string());
        if (tur == "cihaz") {
            if (!cihaz_olcusu(proje, QString::fromStdString(o->value("bmk", std::string()))))
                sonuc.insert(k);
            cihazlar.emplace_back(k, b);
        } else if (tur == "kanal") {
            kanallar.emplace_back(k, b);
        }
    }
    for (std::size_t i = 0; i < cihazlar.size(); ++i) {
        for (std::size_t j = i + 1; j < cihazlar.size(); ++j)
            if (cakisir(cihazlar[i].second, cihazlar[j].second)) {
                sonuc.insert(cihazlar[i].first);
                sonuc.insert(cihazlar[j].first);
            }
        for (const auto& kn : kanallar)
            if (cakisir(cihazlar[i].second, kn.second)) sonuc.insert(cihazlar[i].first);
    }
    return sonuc;
}

double etiket_boyu(double en, const QString& metin, double en_cok) {
    const double n = std::max<double>(static_cast<double>(metin.toUcs4().size()), 1.0);
    return std::max(0.8, std::min(en_cok, en / n / 0.7));
}

QString sayi_metni(double x) {
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x, 6)));
}

QStringList aciklama(const Proje& proje, const Deger& sayfa) {
    const auto [en, boy] = plaka(sayfa);
    const std::int64_t no = sayfa.value("no", std::int64_t{0});
    double ray_m = 0, kanal_m = 0, kayip = 0;
    int cihaz = 0, klemens = 0, varsayilan = 0, bilinmeyen = 0;
    for (const Deger* o : ogeler(proje, no)) {
        const std::string tur = o->value("tur", std::string());
        if (tur != "cihaz") {
            const double m = std::max(sayi(*o, "en"), sayi(*o, "boy")) / 1000.0;
            (tur == "ray" ? ray_m : kanal_m) += m;
            continue;
        }
        const QString bmk = QString::fromStdString(o->value("bmk", std::string()));
        const auto olc = cihaz_olcusu(proje, bmk);
        if (!olc) continue;
        if (olc->kaynak.endsWith(QStringLiteral("klemens"))) {
            ++klemens;
            continue;
        }
        ++cihaz;
        if (olc->kaynak == QStringLiteral("varsayılan")) ++varsayilan;
        if (const auto w = katalog(proje, bmk, "guc_kaybi")) kayip += *w;
        else ++bilinmeyen;
    }
    using tesmar_ortak::sayi::yuvarla;
    QStringList l;
    l << QStringLiteral("PANO YERLEŞİMİ — ön görünüş");
    l << QStringLiteral("Montaj plakası ") + sayi_metni(en) + QStringLiteral(" × ") + sayi_metni(boy) +
             QStringLiteral(" mm · ölçek ") + olcek_metni(olcek(en, boy));
    l << QStringLiteral("DIN ray TS 35: ") + sayi_metni(yuvarla(ray_m, 3)) + QStringLiteral(" m · kablo kanalı: ") +
             sayi_metni(yuvarla(kanal_m, 3)) + QStringLiteral(" m");
    l << QStringLiteral("Cihaz: %1 · klemens sırası: %2").arg(cihaz).arg(klemens);
    l << (varsayilan ? QStringLiteral("Ölçüsü varsayılan (kesik çizgi): %1").arg(varsayilan)
                     : QStringLiteral("Bütün ölçüler katalogdan"));
    QString g = QStringLiteral("Güç kaybı (katalogda bilinen): ") + sayi_metni(yuvarla(kayip, 2)) + QStringLiteral(" W");
    if (bilinmeyen) g += QStringLiteral(" · %1 cihazda bilinmiyor").arg(bilinmeyen);
    l << g;
    return l;
}

}  // namespace dv::pano
