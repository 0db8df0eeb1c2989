#include "dv/semboller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QLocale>

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

namespace dv::semboller {

namespace {

using tesmar_ortak::sayi::mod;
namespace metin = tesmar_ortak::qt::metin;

// Default places of the extra labels.
const Sirali<Nokta>& ek_yer_varsayilan() {
    static const Sirali<Nokta> yer{
        {QStringLiteral("AD"), {4, 2}},
        {QStringLiteral("Y"), {-12, 17}},
        {QStringLiteral("Y2"), {60, 17}},
    };
    return yer;
}

// Turning only exchanges and negates, so -0.0 is the only inexactness; keep +0.
double arti(double v) { return v + 0.0; }

int dortte_bir(int don) {
    const int d = ((don % 360) + 360) % 360;
    return (d == 90 || d == 180 || d == 270) ? d : 0;
}

double karakter_sayisi(const QString& s) { return double(metin::uzunluk(s)); }

[[noreturn]] void uc_yok(QStringView tur, QStringView anahtar) {
    throw AnahtarHatasi("“" + tur.toString().toStdString() + "” sembolünde “" +
                        anahtar.toString().toStdString() + "” ucu yok");
}

const Uc& uc_al(QStringView tur, QStringView anahtar) {
    const Sembol& s = SEMBOLLER.at(tur);
    const Uc* u = s.uclar.bul(anahtar);
    if (!u) uc_yok(tur, anahtar);
    return *u;
}

// Axis direction of a vector; equal components give the vertical one.
Nokta eksen(double dx, double dy, bool sifir_yukari) {
    if (std::abs(dx) > std::abs(dy)) return {dx > 0 ? 1.0 : -1.0, 0.0};
    const bool yukari = sifir_yukari ? dy >= 0 : dy > 0;
    return {0.0, yukari ? 1.0 : -1.0};
}

std::vector<std::pair<QString, Sembol>> tabloyu_kur() {
    // A twin of a symbol that is not in the table is a fault of the table itself.
    for (const PeEsi& e : PE_ESLERI) {
        const auto& temel = ic::temel_semboller();
        if (std::none_of(temel.begin(), temel.end(), [&](const auto& o) { return o.first == e.tur; }))
            throw AnahtarHatasi("PE eşi için sembol yok: " + e.tur.toString().toStdString());
    }
    std::vector<std::pair<QString, Sembol>> tablo;
    for (const auto& [anahtar, s] : ic::temel_semboller()) {
        tablo.emplace_back(anahtar, s);
        for (const PeEsi& e : PE_ESLERI)
            if (e.tur == anahtar)
                tablo.emplace_back(anahtar + QStringLiteral("_PE"), ic::pe_esi(s, e.x, e.govde));
    }
    for (auto& [anahtar, s] : tablo) {
        Sirali<Nokta> yonler;
        for (const auto& [k, u] : s.uclar) yonler.ekle(k, ic::uc_yonu(s, k));
        s.yonler = std::move(yonler);
    }
    return tablo;
}

}  // namespace

// ---------------------------------------------------------------------------

QString ilkel_metni(const Ilkel& p) {
    auto sayi = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    QString t = QStringLiteral("(\"") + QChar(p.tur) + QStringLiteral("\"");
    int adet = 0;
    switch (p.tur) {
        case 'L': case 'D': case 'R': adet = 4; break;
        case 'C': adet = 3; break;
        case 'A': adet = 5; break;
        case 'T': adet = 3; t += QStringLiteral(", \"") + p.metin + QStringLiteral("\""); break;
        default: adet = 5; break;
    }
    for (int i = 0; i < adet; ++i) t += QStringLiteral(", ") + sayi(p.s[std::size_t(i)]);
    return t + QStringLiteral(")");
}

QString hiza_adi(Hiza h) {
    switch (h) {
        case Hiza::Sol: return QStringLiteral("sol");
        case Hiza::Orta: return QStringLiteral("orta");
        case Hiza::Sag: return QStringLiteral("sag");
    }
    return {};
}

// ---------------------------------------------------------------------------
// Table

SembolTablosu::SembolTablosu(std::vector<Cift> ogeler) : ogeler_(std::move(ogeler)) {
    for (qsizetype i = 0; i < qsizetype(ogeler_.size()); ++i)
        dizin_.insert(ogeler_[std::size_t(i)].first, i);
}

const Sembol* SembolTablosu::bul(QStringView tur) const {
    const auto it = dizin_.constFind(tur.toString());
    return it == dizin_.cend() ? nullptr : &ogeler_[std::size_t(*it)].second;
}

const Sembol& SembolTablosu::at(QStringView tur) const {
    if (const Sembol* s = bul(tur)) return *s;
    throw AnahtarHatasi("Bilinmeyen sembol türü: " + tur.toString().toStdString());
}

qsizetype SembolTablosu::sira(QStringView tur) const {
    const auto it = dizin_.constFind(tur.toString());
    return it == dizin_.cend() ? -1 : *it;
}

QStringList SembolTablosu::anahtarlar() const {
    QStringList l;
    for (const auto& o : ogeler_) l << o.first;
    return l;
}

const SembolTablosu& sembol_tablosu() {
    static const SembolTablosu tablo(tabloyu_kur());
    return tablo;
}

// ---------------------------------------------------------------------------
// Placement

Nokta donustur(double x, double y, int don, bool ayna) {
    if (ayna) x = -x;
    switch (dortte_bir(don)) {
        case 90: return {arti(-y), arti(x)};
        case 180: return {arti(-x), arti(-y)};
        case 270: return {arti(y), arti(-x)};
        default: return {arti(x), arti(y)};
    }
}

Cizim cizim(QStringView tur, int don, bool ayna) {
    const Sembol& s = SEMBOLLER.at(tur);
    Cizim sonuc;
    sonuc.reserve(s.cizim.size());
    for (const Ilkel& p : s.cizim) {
        const auto& v = p.s;
        switch (p.tur) {
            case 'L':
            case 'D': {
                const Nokta a = donustur(v[0], v[1], don, ayna);
                const Nokta b = donustur(v[2], v[3], don, ayna);
                sonuc.push_back({p.tur, {a.x, a.y, b.x, b.y, 0}, {}});
                break;
            }
            case 'C': {
                const Nokta m = donustur(v[0], v[1], don, ayna);
                sonuc.push_back(Ilkel::C(m.x, m.y, v[2]));
                break;
            }
            case 'R': {
                const Nokta a = donustur(v[0], v[1], don, ayna);
                const Nokta b = donustur(v[0] + v[2], v[1] + v[3], don, ayna);
                sonuc.push_back(Ilkel::R(std::min(a.x, b.x), std::min(a.y, b.y),
                                         std::abs(b.x - a.x), std::abs(b.y - a.y)));
                break;
            }
            case 'A': {
                const Nokta m = donustur(v[0], v[1], don, ayna);
                double a0 = ic::aci(v[3], don, ayna);
                double a1 = ic::aci(v[4], don, ayna);
                // Mirroring reverses the direction of travel: the old end becomes the start.
                if (ayna) std::swap(a0, a1);
                sonuc.push_back(Ilkel::A(m.x, m.y, v[2], a0, a1));
                break;
            }
            default:
                break;  // texts are laid out by `yazilar`
        }
    }
    return sonuc;
}

Nokta uc_konumu(QStringView tur, QStringView anahtar, int don, bool ayna) {
    const Uc& u = uc_al(tur, anahtar);
    return donustur(u.x, u.y, don, ayna);
}

std::vector<Nokta> yay_noktalari(double x, double y, double r, double a0, double a1,
                                 double adim) {
    double s = mod(a1 - a0, 360.0);
    if (s == 0) s = 360.0;
    // A bad step or angle would make the point count meaningless.
    if (!(adim > 0) || !std::isfinite(s) || !std::isfinite(a0))
        throw tesmar_ortak::hata::Hata("Yay örneklenemedi: açılar sayı, adım pozitif olmalı");
    const long n = std::max(2L, long(std::trunc(s / adim)) + 1);
    std::vector<Nokta> sonuc;
    sonuc.reserve(std::size_t(n));
    constexpr double derece = std::numbers::pi / 180.0;
    for (long i = 0; i < n; ++i) {
        const double aci = a0 + s * double(i) / double(n - 1);
        const double rad = aci * derece;
        sonuc.push_back({x + r * std::cos(rad), y + r * std::sin(rad)});
    }
    return sonuc;
}

Nokta uc_yonu(QStringView tur, QStringView anahtar, int don, bool ayna) {
    const Sembol& s = SEMBOLLER.at(tur);
    const Nokta* d = s.yonler.bul(anahtar);
    if (!d) uc_yok(tur, anahtar);
    return donustur(d->x, d->y, don, ayna);
}

// ---------------------------------------------------------------------------
// Boxes

double yazi_eni(const QString& metin_, double boy) {
    return karakter_sayisi(metin_) * boy * EN_ORANI;
}

Kutu kutu(QStringView tur, int don, bool ayna) {
    const Kutu h = ic::ham_kutu(SEMBOLLER.at(tur));
    const Nokta k[4] = {donustur(h.x0, h.y0, don, ayna), donustur(h.x1, h.y0, don, ayna),
                        donustur(h.x0, h.y1, don, ayna), donustur(h.x1, h.y1, don, ayna)};
    Kutu b{k[0].x, k[0].y, k[0].x, k[0].y};
    for (const Nokta& n : k) {
        b.x0 = std::min(b.x0, n.x);
        b.y0 = std::min(b.y0, n.y);
        b.x1 = std::max(b.x1, n.x);
        b.y1 = std::max(b.y1, n.y);
    }
    return b;
}

// ---------------------------------------------------------------------------
// Texts

std::vector<Yazi> yazilar(QStringView tur, const Degerler& degerler, int don, bool ayna) {
    const Sembol& s = SEMBOLLER.at(tur);
    const bool duz = dortte_bir(don) == 0 && !ayna;
    std::vector<Yazi> sonuc;

    // Drawing texts.
    int no = 0;
    for (const Ilkel& p : s.cizim) {
        if (p.tur != 'T') continue;
        ++no;
        const QString etiket = QStringLiteral("SYZ") + QString::number(no);
        const double px = p.s[0], py = p.s[1], h = p.s[2];
        const auto it = degerler.constFind(etiket);
        const QString gosterilen = it != degerler.cend() ? *it : p.metin;
        if (duz) {
            sonuc.push_back({etiket, gosterilen, px, py + h / 2, h, Hiza::Sol});
        } else {
            // Middle of the library's own text box (inverse of the centring of `yazi`).
            const Nokta m =
                donustur(px + 0.35 * h * karakter_sayisi(p.metin), py + h / 2, don, ayna);
            sonuc.push_back({etiket, gosterilen, m.x, m.y, h, Hiza::Orta});
        }
    }

    // Terminal names hang off the placed terminal in its outward direction.
    for (const auto& [k, u] : s.uclar) {
        const QString etiket = QStringLiteral("UC_") + k;
        const QString deger = degerler.value(etiket);
        if (deger.isEmpty()) continue;
        const Nokta c = donustur(u.x, u.y, don, ayna);
        const Nokta* yd = s.yonler.bul(k);
        const Nokta d = yd ? donustur(yd->x, yd->y, don, ayna) : Nokta{0, 1};
        if (d.x == 0)
            sonuc.push_back({etiket, deger, c.x + 1.2, c.y + BOY_UC * d.y, BOY_UC, Hiza::Sol});
        else
            sonuc.push_back({etiket, deger, c.x + 1.0 * d.x, c.y + BOY_UC, BOY_UC,
                             d.x > 0 ? Hiza::Sol : Hiza::Sag});
    }

    auto serbest = [&](const QString& etiket, const QString& yazi, Nokta p, double h) {
        if (yazi.isEmpty()) return;
        if (duz) {
            sonuc.push_back({etiket, yazi, p.x, p.y + h / 2, h, Hiza::Sol});
        } else {
            const Nokta m = donustur(p.x + yazi_eni(yazi, h) / 2, p.y + h / 2, don, ayna);
            sonuc.push_back({etiket, yazi, m.x, m.y, h, Hiza::Orta});
        }
    };

    if (s.bmk) serbest(QStringLiteral("BMK"), degerler.value(QStringLiteral("BMK")), *s.bmk, BOY_BMK);
    for (const QString& e : s.ek) {
        const Nokta* yer = s.ek_yer.bul(e);
        serbest(e, degerler.value(e), yer ? *yer : Nokta{}, BOY_EK);
    }
    if (s.rol == QStringLiteral("bobin"))
        serbest(QStringLiteral("AYNA"), degerler.value(QStringLiteral("AYNA")), Nokta{-14, -22},
                BOY_AYNA);
    return sonuc;
}

Kutu kapsam(QStringView tur, const Degerler& degerler, int don, bool ayna) {
    Kutu b = kutu(tur, don, ayna);
    for (const Yazi& y : yazilar(tur, degerler, don, ayna)) {
        const double w = yazi_eni(y.metin, y.boy) * 1.25;
        const double a = y.hiza == Hiza::Sol ? y.x : y.hiza == Hiza::Orta ? y.x - w / 2 : y.x - w;
        b.x0 = std::min(b.x0, a);
        b.x1 = std::max(b.x1, a + w);
        b.y0 = std::min(b.y0, y.y - y.boy);
        b.y1 = std::max(b.y1, y.y + y.boy);
    }
    return b;
}

// ---------------------------------------------------------------------------
// Building blocks

namespace ic {

Sembol s(const QString& ad, const QString& grup, Cizim cizim_, UcHaritasi uclar,
         std::optional<Nokta> bmk, const QString& harf, Secenekler sec) {
    Sembol r;
    r.ad = ad;
    r.grup = grup;
    r.cizim = std::move(cizim_);
    r.uclar = std::move(uclar);
    r.bmk = bmk;
    r.harf = harf;
    r.alan = sec.alan;
    r.ek = sec.ek;
    r.rol = sec.rol;
    r.kanal = sec.kanal;
    r.seri = sec.seri;
    r.sabit_ad = sec.sabit_ad;
    r.pe_ucu = sec.pe_ucu;
    r.hava = sec.hava;
    r.kontak = sec.kontak;
    if (!sec.pano.empty()) {
        if (sec.pano.size() != 3)
            throw tesmar_ortak::hata::Hata("Pano ölçüsü en, boy ve derinlik olmak üzere üç sayı olmalı");
        r.pano = PanoOlcusu{sec.pano[0], sec.pano[1], sec.pano[2]};
    }
    r.kapak = sec.kapak;
    r.tutamak = sec.tutamak;
    r.koruma = sec.koruma;
    r.guvenlik_onerisi = sec.guvenlik_onerisi;
    r.pe = sec.pe;
    r.pompa = sec.pompa;
    for (const QString& e : r.ek) {
        const Nokta* verilen = sec.ek_yer ? sec.ek_yer->bul(e) : nullptr;
        const Nokta* varsayilan = ek_yer_varsayilan().bul(e);
        r.ek_yer.ekle(e, verilen ? *verilen : varsayilan ? *varsayilan : Nokta{});
    }
    r.yon = sec.yon;
    return r;
}

Sembol pn(const QString& ad, const QString& grup, Cizim cizim_, UcHaritasi uclar,
          std::optional<Nokta> bmk, const QString& harf, Secenekler sec) {
    sec.alan = PNOMATIK.toString();
    return s(ad, grup, std::move(cizim_), std::move(uclar), bmk, harf, std::move(sec));
}

KapakOlcusu kapak_olcusu(Olcu2 on, std::variant<double, Olcu2> delik, double derinlik,
                         double etiket, int sira) {
    return KapakOlcusu{on, delik, derinlik, etiket, sira};
}

Sembol pe_esi(const Sembol& taban, double x, double govde) {
    Sembol r = taban;  // value copy: shares nothing with the base
    r.ad += QStringLiteral(" (PE uçlu)");
    r.cizim.push_back(Ilkel::L(govde, 0, x, 0));
    r.pe_ucu = QStringLiteral("PE");
    r.uclar.ekle(QStringLiteral("PE"), Uc{x, 0, QStringLiteral("PE")});
    return r;
}

Cizim kontak(double x) {
    return {Ilkel::L(x, 10, x, 4), Ilkel::L(x, -10, x, -4), Ilkel::L(x, -4, x - 4, 4)};
}

Cizim kapali(double x) {
    return {Ilkel::L(x, 10, x, 4), Ilkel::L(x, 4, x + 3, 4), Ilkel::L(x, -10, x, -4),
            Ilkel::L(x, -4, x + 3, 5)};
}

Cizim sigorta(double x) { return {Ilkel::R(x - 2, -6, 4, 12), Ilkel::L(x, 10, x, -10)}; }

Cizim otomat(double x) {
    Cizim c = kontak(x);
    c.push_back(Ilkel::L(x - 1.2, 2.8, x + 1.2, 5.2));
    c.push_back(Ilkel::L(x - 1.2, 5.2, x + 1.2, 2.8));
    return c;
}

Cizim termik(double x) {
    Cizim c{Ilkel::L(x, 10, x, 4), Ilkel::L(x, -10, x, -4), Ilkel::R(x - 2.5, -4, 5, 8)};
    const Cizim adim = cizgi({{x, -4}, {x, -1.5}, {x + 1.5, -1.5}, {x + 1.5, 1.5}, {x, 1.5}, {x, 4}});
    c.insert(c.end(), adim.begin(), adim.end());
    return c;
}

Cizim bobin() { return {Ilkel::R(-5, -3, 10, 6), Ilkel::L(0, 10, 0, 3), Ilkel::L(0, -3, 0, -10)}; }

Cizim gecikme() {
    return {Ilkel::L(-2, 0.6, -6, 0.6), Ilkel::L(-2, -0.6, -6, -0.6), Ilkel::A(-7.5, 0, 2, 270, 90)};
}

Cizim ucgen_makara() { return cizgi({{-2, 0}, {-5, -2}, {-5, 2}, {-2, 0}}); }

Cizim kare(double x) { return {Ilkel::R(x, 0, 20, 20)}; }

Cizim t_kapali(double x, bool ust) {
    if (ust) return {Ilkel::L(x, 20, x, 16), Ilkel::L(x - 2, 16, x + 2, 16)};
    return {Ilkel::L(x, 0, x, 4), Ilkel::L(x - 2, 4, x + 2, 4)};
}

Cizim cizgi(const std::vector<Nokta>& noktalar) {
    Cizim c;
    for (std::size_t i = 0; i + 1 < noktalar.size(); ++i)
        c.push_back(Ilkel::L(noktalar[i].x, noktalar[i].y, noktalar[i + 1].x, noktalar[i + 1].y));
    return c;
}

Ilkel yazi(const QString& metin_, double cx, double cy, double boy) {
    const double n = karakter_sayisi(metin_);
    return Ilkel::T(metin_, tesmar_ortak::sayi::yuvarla(cx - 0.35 * boy * n, 2),
                    tesmar_ortak::sayi::yuvarla(cy - boy / 2, 2), boy);
}

double aci(double a, int don, bool ayna) {
    const double a2 = ayna ? 180 - a : a;
    return mod(a2 + don, 360.0);
}

Kutu ham_kutu(const Sembol& s) {
    std::vector<double> xs, ys;
    for (const Ilkel& p : s.cizim) {
        const auto& v = p.s;
        switch (p.tur) {
            case 'L':
            case 'D':
                xs.insert(xs.end(), {v[0], v[2]});
                ys.insert(ys.end(), {v[1], v[3]});
                break;
            case 'C':
                xs.insert(xs.end(), {v[0] - v[2], v[0] + v[2]});
                ys.insert(ys.end(), {v[1] - v[2], v[1] + v[2]});
                break;
            case 'R':
                xs.insert(xs.end(), {v[0], v[0] + v[2]});
                ys.insert(ys.end(), {v[1], v[1] + v[3]});
                break;
            case 'A':
                for (const Nokta& n : yay_noktalari(v[0], v[1], v[2], v[3], v[4])) {
                    xs.push_back(n.x);
                    ys.push_back(n.y);
                }
                break;
            case 'T':
                xs.insert(xs.end(), {v[0], v[0] + karakter_sayisi(p.metin) * v[2] * 0.7});
                ys.insert(ys.end(), {v[1], v[1] + v[2]});
                break;
            default:
                break;
        }
    }
    for (const auto& [k, u] : s.uclar) {
        xs.push_back(u.x);
        ys.push_back(u.y);
    }
    if (xs.empty()) return {-2, -2, 2, 2};
    const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
    const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
    return {*x0, *y0, *x1, *y1};
}

Nokta uc_yonu(const Sembol& s, QStringView anahtar) {
    if (const Nokta* d = s.yon.bul(anahtar)) return *d;
    const Uc* u = s.uclar.bul(anahtar);
    if (!u) throw AnahtarHatasi("Uç bulunamadı: " + anahtar.toString().toStdString());
    constexpr double tol = 1e-06;
    for (const Ilkel& p : s.cizim) {
        if (p.tur != 'L') continue;
        const Nokta uclar[2][2] = {{{p.s[0], p.s[1]}, {p.s[2], p.s[3]}},
                                   {{p.s[2], p.s[3]}, {p.s[0], p.s[1]}}};
        for (const auto& [a, b] : uclar) {
            const bool degiyor = std::abs(a.x - u->x) < tol && std::abs(a.y - u->y) < tol;
            const bool uzak = std::abs(b.x - u->x) > tol || std::abs(b.y - u->y) > tol;
            if (degiyor && uzak) return eksen(u->x - b.x, u->y - b.y, false);
        }
    }
    const Kutu h = ham_kutu(s);
    return eksen(u->x - (h.x0 + h.x1) / 2, u->y - (h.y0 + h.y1) / 2, true);
}

}  // namespace ic

}  // namespace dv::semboller
