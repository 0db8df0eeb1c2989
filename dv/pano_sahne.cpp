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
    const auto komsular = ogeler(proje, sayfa, QStringLiteral("cihaz"));
    const OlcuTablosu t = komsular.empty() ? OlcuTablosu{} : olcu_tablosu(proje);
    for (const Deger* o : komsular) {
        if (haric && o->value("kimlik", std::int64_t{0}) == *haric) continue;
        const Kutu k = kutu(t, *o);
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

std::vector<Sorun> _sorunlar(const Proje& proje, const Deger& sayfa) {
    const std::int64_t no = sayfa.value("no", std::int64_t{0});
    const auto [pen, pboy] = plaka(sayfa);
    const QString onek = QStringLiteral("Pano %1: ").arg(no);
    const OlcuTablosu t = olcu_tablosu(proje);
    struct Oge {
        std::int64_t kimlik;
        const Deger* o;
        Kutu k;
    };
    std::vector<Oge> hepsi, cihazlar, kanallar;
    for (const Deger* o : ogeler(proje, no)) hepsi.push_back({o->value("kimlik", std::int64_t{0}), o, kutu(t, *o)});
    std::vector<Sorun> l;
    for (const Oge& e : hepsi) {
        if (e.k.x < -_E || e.k.y < -_E || e.k.x + e.k.en > pen + _E || e.k.y + e.k.boy > pboy + _E)
            l.push_back({QString::fromUtf8(ag::HATA), onek + _ad(*e.o) + QStringLiteral(" plakanın dışına taşıyor"),
                         {e.kimlik}});
        const std::string tur = model::metin_uyesi(*e.o, "tur");
        if (tur == "cihaz") cihazlar.push_back(e);
        else if (tur == "kanal") kanallar.push_back(e);
    }
    auto bmk = [](const Oge& e) { return QString::fromStdString(model::metin_uyesi(*e.o, "bmk")); };
    for (std::size_t i = 0; i < cihazlar.size(); ++i) {
        for (std::size_t j = i + 1; j < cihazlar.size(); ++j)
            if (cakisir(cihazlar[i].k, cihazlar[j].k))
                l.push_back({QString::fromUtf8(ag::HATA),
                             onek + bmk(cihazlar[i]) + QStringLiteral(" ile ") + bmk(cihazlar[j]) + QStringLiteral(" üst üste"),
                             {cihazlar[i].kimlik, cihazlar[j].kimlik}});
        std::set<std::int64_t> ids;
        for (const Oge& k : kanallar)
            if (cakisir(cihazlar[i].k, k.k)) ids.insert(k.kimlik);
        if (!ids.empty()) {
            ids.insert(cihazlar[i].kimlik);
            l.push_back({QString::fromUtf8(ag::HATA),
                         onek + bmk(cihazlar[i]) + QStringLiteral(" kablo kanalının üstüne biniyor"), ids});
        }
    }
    for (const Oge& e : cihazlar)
        if (!t.anahtar.contains(bmk(e)))
            l.push_back({QString::fromUtf8(ag::UYARI),
                         onek + bmk(e) + QStringLiteral(" şemada yok (silinmiş ya da tanıtması değişmiş)"), {e.kimlik}});
    return l;
}

std::set<std::int64_t> hatalilar(const Proje& proje, std::int64_t sayfa) {
    const Deger& s = proje.sayfa(Deger(sayfa));
    if (model::metin_uyesi(s, "tur") != PANO) return {};
    return _isaretliler(_sorunlar(proje, s));
}

std::set<std::int64_t> _isaretliler(const std::vector<Sorun>& sorunlar) {
    std::set<std::int64_t> sonuc;
    for (const Sorun& p : sorunlar) sonuc.insert(p.kimlikler.begin(), p.kimlikler.end());
    return sonuc;
}

QString _ilk_on_iki(const QStringList& l) {
    QString m = l.mid(0, 12).join(QStringLiteral(", "));
    if (l.size() > 12) m += QStringLiteral(" …");
    return m;
}

std::vector<std::pair<QString, int>> _say(const std::vector<const Deger*>& ogeler_) {
    QHash<QString, int> sayi;
    QStringList sira;
    for (const Deger* o : ogeler_) {
        const QString b = QString::fromStdString(model::metin_uyesi(*o, "bmk"));
        if (!sayi.contains(b)) sira << b;
        ++sayi[b];
    }
    std::vector<std::pair<SiralamaAnahtari, QString>> k;
    for (const QString& b : sira) k.emplace_back(tr_anahtar(b), b);
    std::stable_sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<QString, int>> sonuc;
    for (const auto& e : k) sonuc.emplace_back(e.second, sayi.value(e.second));
    return sonuc;
}

ag::Bulgular denetim(const Proje& proje) {
    ag::Bulgular l;
    bool var = false;
    for (const Deger& s : proje.sayfalar) {
        if (model::metin_uyesi(s, "tur") != PANO) continue;
        var = true;
        for (const Sorun& p : _sorunlar(proje, s)) l.push_back({p.onem, p.ileti});
    }
    if (!var) return l;
    const OlcuTablosu t = olcu_tablosu(proje);
    const auto sayilar = _say(ogeler(proje, std::nullopt, QStringLiteral("cihaz")));
    for (const auto& [b, n] : sayilar)
        if (n > 1) l.push_back({QString::fromUtf8(ag::HATA), b + QStringLiteral(" panoya %1 kez yerleşmiş").arg(n)});
    const QStringList bos = yerlesmemis(proje);
    if (!bos.isEmpty())
        l.push_back({QString::fromUtf8(ag::UYARI),
                     QStringLiteral("Panoya yerleşmemiş cihaz (%1): ").arg(bos.size()) + _ilk_on_iki(bos)});
    QStringList varsayilan;
    for (const auto& [b, n] : sayilar)
        if (const Olcu* o = t.bul(b); o && o->kaynak == QStringLiteral("varsayılan")) varsayilan << b;
    if (!varsayilan.isEmpty())
        l.push_back({QString::fromUtf8(ag::BILGI), QStringLiteral("Ölçüsü varsayılan cihaz (%1): ").arg(varsayilan.size()) +
                                                        _ilk_on_iki(varsayilan) + QStringLiteral(" — katalogdan malzeme seçin")});
    return l;
}

double etiket_boyu(double en, const QString& metin, double en_cok) {
    const double n = std::max<double>(static_cast<double>(metin.toUcs4().size()), 1.0);
    return std::max(0.8, std::min(en_cok, en / n / 0.7));
}

QString sayi_metni(double x) {
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x, 6)));
}

Ozet ozet(const Proje& proje, std::int64_t sayfa_no) {
    Ozet z;
    const OlcuTablosu t = olcu_tablosu(proje);
    for (const Deger* o : ogeler(proje, sayfa_no)) {
        const std::string tur = model::metin_uyesi(*o, "tur");
        if (tur != "cihaz") {
            const double m = std::max(sayi(*o, "en"), sayi(*o, "boy")) / 1000.0;
            if (tur == "ray") z.ray_m += m;
            else if (tur == "kanal") z.kanal_m += m;
            continue;
        }
        const QString bmk = QString::fromStdString(model::metin_uyesi(*o, "bmk"));
        const Olcu* olc = t.bul(bmk);
        if (!olc) continue;
        if (olc->kaynak.endsWith(QStringLiteral("klemens"))) {
            ++z.klemens;
            continue;
        }
        ++z.cihaz;
        if (olc->kaynak == QStringLiteral("varsayılan")) ++z.varsayilan;
        if (const auto w = guc_kaybi(proje, bmk)) z.kayip += *w;
        else ++z.bilinmeyen;
    }
    return z;
}

QStringList aciklama(const Proje& proje, const Deger& sayfa) {
    const auto [en, boy] = plaka(sayfa);
    const Ozet z = ozet(proje, sayfa.value("no", std::int64_t{0}));
    using tesmar_ortak::sayi::yuvarla;
    QStringList l;
    l << QStringLiteral("PANO YERLEŞİMİ — ön görünüş");
    l << QStringLiteral("Montaj plakası ") + sayi_metni(en) + QStringLiteral(" × ") + sayi_metni(boy) +
             QStringLiteral(" mm · ölçek ") + olcek_metni(olcek(en, boy));
    l << QStringLiteral("DIN ray TS 35: ") + sayi_metni(yuvarla(z.ray_m, 3)) + QStringLiteral(" m · kablo kanalı: ") +
             sayi_metni(yuvarla(z.kanal_m, 3)) + QStringLiteral(" m");
    l << QStringLiteral("Cihaz: %1 · klemens sırası: %2").arg(z.cihaz).arg(z.klemens);
    l << (z.varsayilan ? QStringLiteral("Ölçüsü varsayılan (kesik çizgi): %1").arg(z.varsayilan)
                       : QStringLiteral("Bütün ölçüler katalogdan"));
    QString g = QStringLiteral("Güç kaybı (katalogda bilinen): ") + sayi_metni(yuvarla(z.kayip, 2)) + QStringLiteral(" W");
    if (z.bilinmeyen) g += QStringLiteral(" · %1 cihazda bilinmiyor").arg(z.bilinmeyen);
    l << g;
    return l;
}

listeler::Liste liste(const Proje& proje) {
    listeler::Liste sonuc;
    sonuc.baslik = {QStringLiteral("Sayfa"), QStringLiteral("Tür"), QStringLiteral("Tanıtma"), QStringLiteral("Malzeme"),
                    QStringLiteral("Ölçü (mm)"), QStringLiteral("Ölçü kaynağı"), QStringLiteral("Konum x, y (mm)")};
    const OlcuTablosu t = olcu_tablosu(proje);
    auto malzeme = [&](const QString& bmk) {
        auto c = proje.cihazlar.find(bmk.toStdString());
        return c != proje.cihazlar.end() && c->is_object() ? QString::fromStdString(model::metin_uyesi(*c, "malzeme"))
                                                           : QString();
    };
    auto etiket = [](std::string_view a) {
        for (const auto& e : TURLER)
            if (e.anahtar == a) return QString::fromUtf8(e.etiket.data(), static_cast<qsizetype>(e.etiket.size()));
        return QString();
    };
    const QString x = QStringLiteral(" × ");
    using tesmar_ortak::sayi::yuvarla;
    for (const Deger& s : proje.sayfalar) {
        if (model::metin_uyesi(s, "tur") != PANO) continue;
        const std::int64_t no = s.value("no", std::int64_t{0});
        struct Anahtar {
            int tur;
            SiralamaAnahtari bmk;
            double eksi_y, x;
            auto operator<=>(const Anahtar&) const = default;
        };
        std::vector<std::pair<Anahtar, const Deger*>> l;
        for (const Deger* o : ogeler(proje, no)) {
            const std::string tur = model::metin_uyesi(*o, "tur");
            l.push_back({{tur == "cihaz" ? 0 : tur == "ray" ? 1 : 2,
                          tr_anahtar(QString::fromStdString(model::metin_uyesi(*o, "bmk"))), -sayi(*o, "y"), sayi(*o, "x")},
                         o});
        }
        std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [a, o] : l) {
            const QString konum = sayi_metni(sayi(*o, "x")) + QStringLiteral(", ") + sayi_metni(sayi(*o, "y"));
            const QString bmk = QString::fromStdString(model::metin_uyesi(*o, "bmk"));
            if (a.tur == 0) {
                const Olcu* olc = t.bul(bmk);
                const bool klemens = olc && olc->kaynak.endsWith(QStringLiteral("klemens"));
                const QString olcu_metni =
                    olc ? sayi_metni(olc->en) + x + sayi_metni(olc->boy) + x + sayi_metni(olc->derinlik) : QStringLiteral("?");
                QString mz = malzeme(bmk);
                if (mz.isEmpty() && klemens) mz = olc->kaynak;
                const QString kaynak = klemens ? QStringLiteral("sıra") : olc ? olc->kaynak : QStringLiteral("şemada yok");
                sonuc.satirlar.push_back({no, klemens ? QStringLiteral("Klemens sırası") : QStringLiteral("Cihaz"), bmk, mz,
                                          olcu_metni, kaynak, konum});
                continue;
            }
            const double en = sayi(*o, "en"), boy = sayi(*o, "boy");
            const QString kisa = sayi_metni(std::min(en, boy)), uzun = sayi_metni(std::max(en, boy));
            if (a.tur == 1)
                sonuc.satirlar.push_back({no, QStringLiteral("Ray"), QString(), etiket("ray"), uzun, QString(), konum});
            else
                sonuc.satirlar.push_back({no, QStringLiteral("Kanal"), QString(), etiket("kanal") + u' ' + kisa,
                                          kisa + x + uzun, QString(), konum});
        }
        const auto [pen, pboy] = plaka(s);
        const Ozet z = ozet(proje, no);
        QString kayip = QStringLiteral("güç kaybı ") + sayi_metni(yuvarla(z.kayip, 2)) + QStringLiteral(" W");
        if (z.bilinmeyen) kayip += QStringLiteral(" (+%1 cihaz bilinmiyor)").arg(z.bilinmeyen);
        sonuc.satirlar.push_back({no, QStringLiteral("Toplam"), QString(),
                                  QStringLiteral("Montaj plakası ") + sayi_metni(pen) + x + sayi_metni(pboy),
                                  QStringLiteral("ray ") + sayi_metni(yuvarla(z.ray_m, 3)) + QStringLiteral(" m · kanal ") +
                                      sayi_metni(yuvarla(z.kanal_m, 3)) + QStringLiteral(" m"),
                                  QString(), kayip});
    }
    return sonuc;
}

}  // namespace dv::pano
