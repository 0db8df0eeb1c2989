// Painting a render cache: view transform and culling, pens and colours,
// curve tessellation by size on screen, the batched painter, texts, the
// selection highlight and the preview lines of affine edits.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "sl/iki_boyut/cizici.h"

namespace sl::iki_boyut::cizici {

namespace {
constexpr double PI = std::numbers::pi;
}  // namespace

// ---------------------------------------------------------------- view
std::array<double, 4> Gorunum::kutu() const {
    const double w = (en / 2) / olcek, h = (boy / 2) / olcek;
    return {merkez[0] - w, merkez[1] - h, merkez[0] + w, merkez[1] + h};
}

std::array<double, 2> Gorunum::ekrana(double x, double y) const {
    const auto k = kutu();
    return {(x - k[0]) * olcek, (k[3] - y) * olcek};
}

std::array<double, 2> Gorunum::dunyaya(double px, double py) const {
    const auto k = kutu();
    return {k[0] + px / olcek, k[3] - py / olcek};
}

void Gorunum::sigdir(const std::optional<std::array<double, 4>>& kapsam, double pay) {
    const auto k = kapsam.value_or(std::array<double, 4>{0.0, 0.0, 420.0, 297.0});
    const double w = std::max(k[2] - k[0], 1e-6), h = std::max(k[3] - k[1], 1e-6);
    merkez = {(k[0] + k[2]) / 2, (k[1] + k[3]) / 2};
    olcek = std::min(en / w, boy / h) * (1 - 2 * pay);
    if (!std::isfinite(olcek) || olcek <= 0) olcek = 1.0;
}

void Gorunum::yakinlas(double oran, double px, double py) {
    const auto [x, y] = dunyaya(px, py);
    const double s = olcek * oran;
    olcek = std::isnan(s) ? s : std::min(std::max(s, 1e-9), 1e9);
    const auto [nx, ny] = dunyaya(px, py);
    merkez = {(merkez[0] + x) - nx, (merkez[1] + y) - ny};
}

std::vector<char> gorunur(const std::vector<std::array<double, 4>>& k, double x0, double y0, double x1, double y1) {
    std::vector<char> m(k.size());
    for (size_t i = 0; i < k.size(); ++i)
        m[i] = k[i][0] <= x1 && k[i][2] >= x0 && k[i][1] <= y1 && k[i][3] >= y0;
    return m;
}

// ---------------------------------------------------------------- pens
const Tema& KOYU() {
    static const Tema t{QColor(33, 40, 48), QColor(255, 255, 255)};
    return t;
}

const Tema& ACIK() {
    static const Tema t{QColor(255, 255, 255), QColor(0, 0, 0)};
    return t;
}

double kalinlik_px(int64_t kal, double px_mm, double varsayilan_mm, double ince_px) {
    const double mm = kal >= 0 ? static_cast<double>(kal) / 100.0 : varsayilan_mm;
    const double w = mm * px_mm;
    return w < ince_px ? 0.0 : w;
}

QColor Kalemci::renk(int64_t k) const {
    if (tek_renk) return *tek_renk;
    const int64_t r = ob->anahtarlar()[static_cast<size_t>(k)].renk;
    if (r == ACI7 || r == MIRAS || r == KATMAN0) return on;
    return QColor::fromRgba(static_cast<QRgb>(static_cast<uint64_t>(r) & 0xFFFFFFFFu));
}

QPen Kalemci::kalem(int64_t k) const {
    const Anahtar& a = ob->anahtarlar()[static_cast<size_t>(k)];
    double w = kalinlik;
    if (kalinliklar) w = kalinlik_px(a.kalinlik, (*kalinliklar)[0], (*kalinliklar)[1], (*kalinliklar)[2]);
    QPen p(renk(k), w);
    auto it = STILLER().find(static_cast<int>(a.stil));
    p.setStyle(a.stil >= 0 && it != STILLER().end() ? it->second : Qt::SolidLine);
    p.setCosmetic(true);
    if (p.widthF() >= 2.0) p.setCapStyle(Qt::RoundCap);
    return p;
}

// ---------------------------------------------------------------- curves
EgriParcalari egri_parcalari(const std::vector<std::array<double, 3>>& e, const std::vector<double>& a0,
                             const std::vector<double>& a1, double s, double tx, double ty) {
    EgriParcalari sonuc;
    const size_t k = e.size();
    std::vector<int> kova(k, 0);  // 0: no bucket
    for (size_t i = 0; i < k; ++i) {
        const double rp = e[i][2] * s;
        if (rp < 1.0) {
            sonuc.kucuk.push_back(static_cast<int64_t>(i));
            continue;
        }
        double gerek = std::ceil((std::sqrt(std::max(rp, 1.0)) * 4) * (a1[i] - a0[i]) / 360);
        if (std::isnan(gerek)) continue;
        gerek = std::clamp(gerek, 8.0, 256.0);
        kova[i] = static_cast<int>(std::bit_ceil(static_cast<unsigned>(gerek)));
    }
    for (int n = 8; n <= 256; n *= 2) {
        EgriKovasi b;
        b.n = n;
        for (size_t i = 0; i < k; ++i)
            if (kova[i] == n) b.satirlar.push_back(static_cast<int64_t>(i));
        if (b.satirlar.empty()) continue;
        b.noktalar.resize(b.satirlar.size() * 2 * static_cast<size_t>(n));
        std::vector<QPointF> v(static_cast<size_t>(n) + 1);
        QPointF* hedef = b.noktalar.data();
        for (int64_t r : b.satirlar) {
            const auto& [cx, cy, rr] = e[static_cast<size_t>(r)];
            const double b0 = a0[static_cast<size_t>(r)], sup = a1[static_cast<size_t>(r)] - b0;
            for (int j = 0; j <= n; ++j) {
                const double t = j == n ? 1.0 : static_cast<double>(j) / n;
                const double teta = (b0 + sup * t) * PI / 180;
                v[static_cast<size_t>(j)] = QPointF((cx + rr * std::cos(teta) - tx) * s, (ty - (cy + rr * std::sin(teta))) * s);
            }
            for (int j = 0; j < n; ++j) {
                *hedef++ = v[static_cast<size_t>(j)];
                *hedef++ = v[static_cast<size_t>(j) + 1];
            }
        }
        sonuc.kovalar.push_back(std::move(b));
    }
    return sonuc;
}

QPolygonF poligon(const std::vector<Nokta>& dizi) {
    QPolygonF p;
    p.resize(static_cast<qsizetype>(dizi.size()));
    for (size_t i = 0; i < dizi.size(); ++i) p[static_cast<qsizetype>(i)] = QPointF(dizi[i][0], dizi[i][1]);
    return p;
}

// ---------------------------------------------------------------- texts
int yazi_piksel(double px_h) {
    const double q = std::nearbyint(px_h / 0.716);
    if (!(q >= 1)) return 1;
    return q > 2e9 ? 2000000000 : static_cast<int>(q);
}

namespace {
const std::string ARIAL = "Arial";
}  // namespace

int64_t _yazilar(QPainter& ressam, const Onbellek& ob, const Gorunum& g, const std::function<QPen(int64_t)>& kalem,
                 double en_az_px, std::optional<int64_t> en_cok, const SuzFn& suz) {
    if (ob.yazilar.empty()) return 0;
    const auto [x0, y0, x1, y1] = g.kutu();
    // One font per family; its metrics are made again only when the size changes.
    struct Tip {
        QFont font;
        int boyut = 0;
        std::optional<QFontMetricsF> olcu;
    };
    std::map<std::string, Tip> tipler;
    const Tip* son = nullptr;
    int64_t son_anahtar = -1;
    int64_t n = 0;
    const auto m = gorunur(ob.k_yazi, x0, y0, x1, y1);
    for (size_t i = 0; i < ob.yazilar.size(); ++i) {
        if (!m[i]) continue;
        if (suz && !suz(ob.yazi_anahtar[i], ob.yazi_sahip[i])) continue;
        const Yazi& y = ob.yazilar[i];
        const double px_h = y.h * g.olcek;
        if (!(px_h >= en_az_px)) continue;
        if (en_cok && n >= *en_cok) break;
        const std::string& aile = y.yt ? *y.yt : ARIAL;
        auto it = tipler.find(aile);
        if (it == tipler.end()) it = tipler.emplace(aile, Tip{QFont(QString::fromStdString(aile)), 0, std::nullopt}).first;
        Tip& tip = it->second;
        // A size beyond what a font engine takes is drawn smaller and scaled up.
        const int boyut = yazi_piksel(px_h);
        const int verilen = std::min(boyut, YAZI_PIKSEL_SINIRI);
        const double carpan = static_cast<double>(boyut) / verilen;
        if (tip.boyut != verilen) {
            tip.font.setPixelSize(verilen);
            tip.boyut = verilen;
            tip.olcu.reset();
            son = nullptr;
        }
        if (son != &tip) {
            ressam.setFont(tip.font);
            son = &tip;
        }
        auto olcu = [&]() -> const QFontMetricsF& {
            if (!tip.olcu) tip.olcu.emplace(tip.font);
            return *tip.olcu;
        };
        if (y.anahtar != son_anahtar) {
            ressam.setPen(kalem(y.anahtar));
            son_anahtar = y.anahtar;
        }
        const auto [sx, sy] = g.ekrana(y.x, y.y);
        const double adim = px_h * 1.66;
        const size_t k = y.satirlar.size();
        double ilk = px_h;
        if (k <= 1) {
            if (y.hd == 0) ilk = 0;
            else if (y.hd == 1) ilk = -olcu().descent() * carpan;
            else if (y.hd == 2) ilk = px_h / 2;
        } else if (y.hd == 1) {
            ilk = -static_cast<double>(k - 1) * adim;
        } else if (y.hd == 2) {
            ilk = px_h - (px_h + adim * static_cast<double>(k - 1)) / 2;
        }
        ressam.save();
        ressam.translate(sx, sy);
        ressam.rotate(-y.aci);
        const double en = y.en.value_or(1.0), eg = y.eg.value_or(0.0);
        if (std::fabs(en - 1.0) > 1e-9) ressam.scale(en, 1.0);
        if (std::fabs(eg) > 1e-9) ressam.shear(-std::tan(eg * PI / 180), 0.0);
        if (carpan != 1.0) ressam.scale(carpan, carpan);
        for (size_t j = 0; j < k; ++j) {
            const QString satir = QString::fromStdString(y.satirlar[j]);
            const double dx = y.hy == 0 ? 0.0 : -olcu().horizontalAdvance(satir) * y.hy / 2;
            ressam.drawText(QPointF(dx, (ilk + static_cast<double>(j) * adim) / carpan), satir);
        }
        ressam.restore();
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- highlight
namespace {

std::unordered_set<int64_t> kume(const std::vector<int64_t>& v) { return {v.begin(), v.end()}; }

// The chosen circle (tur 0) or arc rows as centre and radius with their angles.
struct EgriSatirlari {
    std::vector<std::array<double, 3>> e;
    std::vector<double> a0, a1;
    void ekle(const Onbellek& ob, int tur, size_t i) {
        if (tur == 0) {
            e.push_back(ob.cemberler[i]);
            a0.push_back(0.0);
            a1.push_back(360.0);
        } else {
            const auto& y = ob.yaylar[i];
            e.push_back({y[0], y[1], y[2]});
            a0.push_back(y[3]);
            a1.push_back(y[4]);
        }
    }
};

}  // namespace

void vurgula(QPainter& ressam, const Onbellek& ob, const Gorunum& g, const std::vector<int64_t>& secili, double dx,
             double dy, const std::optional<QColor>& renk) {
    const auto sec = kume(secili);
    const auto [x0, y0, x1, y1] = g.kutu();
    const double s = g.olcek, tx = x0 - dx, ty = y1 - dy;
    QPen p(renk.value_or(QColor(80, 160, 255)), 2.0);
    p.setStyle(Qt::DashLine);
    p.setCosmetic(true);
    ressam.setPen(p);
    ressam.setBrush(Qt::NoBrush);
    const double cx0 = x0 - dx, cy0 = y0 - dy, cx1 = x1 - dx, cy1 = y1 - dy;
    auto secilen = [&](const std::vector<std::array<double, 4>>& kutular, const std::vector<int64_t>& sahip) {
        std::vector<size_t> r;
        for (size_t i = 0; i < kutular.size(); ++i) {
            const auto& b = kutular[i];
            if (sec.count(sahip[i]) && b[0] <= cx1 && b[2] >= cx0 && b[1] <= cy1 && b[3] >= cy0) r.push_back(i);
        }
        return r;
    };
    {
        std::vector<QPointF> v;
        for (size_t i : secilen(ob.k_cizgi, ob.cizgi_sahip)) {
            const auto& c = ob.cizgiler[i];
            v.emplace_back((c[0] - tx) * s, (ty - c[1]) * s);
            v.emplace_back((c[2] - tx) * s, (ty - c[3]) * s);
        }
        if (!v.empty()) ressam.drawLines(v.data(), static_cast<int>(v.size() / 2));
    }
    for (int tur = 0; tur < 2; ++tur) {
        const auto satirlar = tur == 0 ? secilen(ob.k_cember, ob.cember_sahip) : secilen(ob.k_yay, ob.yay_sahip);
        if (satirlar.empty()) continue;
        EgriSatirlari es;
        for (size_t i : satirlar) es.ekle(ob, tur, i);
        for (const auto& b : egri_parcalari(es.e, es.a0, es.a1, s, tx, ty).kovalar)
            ressam.drawLines(b.noktalar.data(), static_cast<int>(b.noktalar.size() / 2));
    }
    auto cerceve = [&](const std::vector<std::array<double, 4>>& kutular, const std::vector<int64_t>& sahip) {
        for (size_t i = 0; i < kutular.size(); ++i) {
            if (!sec.count(sahip[i])) continue;
            const auto& b = kutular[i];
            const auto [a, bb] = g.ekrana(b[0] + dx, b[3] + dy);
            const auto [c, d] = g.ekrana(b[2] + dx, b[1] + dy);
            ressam.drawRect(QRectF(a - 2, bb - 2, c - a + 4, d - bb + 4));
        }
    };
    cerceve(ob.k_yazi, ob.yazi_sahip);
    cerceve(ob.k_dolgu, ob.dolgu_sahip);
    cerceve(ob.k_nokta, ob.nokta_sahip);
}

// ---------------------------------------------------------------- painter
CizSayilari ciz(QPainter& ressam, Onbellek& ob, const Gorunum& g, const CizAyar& ayar) {
    const Tema& tema = ayar.koyu ? KOYU() : ACIK();
    const auto [x0, y0, x1, y1] = g.kutu();
    const double s = g.olcek, tx = x0, ty = y1;
    if (ayar.zemin) ressam.fillRect(QRectF(0, 0, g.en, g.boy), tema.zemin);
    ressam.setRenderHint(QPainter::Antialiasing, ayar.kenar_yumusat);
    Kalemci kc{&ob, tema.on, ayar.tek_renk, ayar.kalinlik, ayar.kalinliklar};
    CizSayilari say;

    const std::vector<bool>* kg = nullptr;
    const std::vector<bool>* sg = nullptr;
    if (!ayar.gizli_katmanlar.empty() && ob.katmanli) {
        const auto& m = ob.gizli_maskeleri(ayar.gizli_katmanlar);
        kg = &m.first;
        sg = &m.second;
    }
    auto suz = [&](int64_t k, int64_t o) {
        return !kg || ((*kg)[static_cast<size_t>(k)] && (*sg)[static_cast<size_t>(o)]);
    };
    auto kutu_icinde = [&](const std::array<double, 4>& b) {
        return b[0] <= x1 && b[2] >= x0 && b[1] <= y1 && b[3] >= y0;
    };

    // Fills, under everything else.
    if (!ob.dolgular.empty()) {
        ressam.setPen(Qt::NoPen);
        for (size_t i = 0; i < ob.dolgular.size(); ++i) {
            const Dolgu& d = ob.dolgular[i];
            if (!kutu_icinde(ob.k_dolgu[i]) || !suz(d.anahtar, d.sahip)) continue;
            ressam.setBrush(kc.renk(d.anahtar));
            if (d.halkalar.empty()) {
                QPolygonF p(static_cast<qsizetype>(d.nokta.size()));
                for (size_t j = 0; j < d.nokta.size(); ++j)
                    p[static_cast<qsizetype>(j)] = QPointF((d.nokta[j][0] - tx) * s, (ty - d.nokta[j][1]) * s);
                ressam.drawPolygon(p);
            } else {
                QPainterPath yol;
                yol.setFillRule(Qt::OddEvenFill);
                for (size_t h = 0; h <= d.halkalar.size(); ++h) {
                    const size_t b = h == 0 ? 0 : d.halkalar[h - 1];
                    const size_t e = h == d.halkalar.size() ? d.nokta.size() : d.halkalar[h];
                    QPolygonF p;
                    for (size_t j = b; j < e; ++j) p << QPointF((d.nokta[j][0] - tx) * s, (ty - d.nokta[j][1]) * s);
                    yol.addPolygon(p);
                    yol.closeSubpath();
                }
                ressam.drawPath(yol);
            }
        }
        ressam.setBrush(Qt::NoBrush);
    }

    // Segments and dots, each with its key.
    std::vector<QPointF> parca;
    std::vector<int32_t> parca_anahtar;
    struct Nokt {
        int64_t X, Y;
        int32_t k;
    };
    std::vector<Nokt> noktalar;
    auto nokta_ekle = [&](double px, double py, int32_t k) {
        noktalar.push_back({static_cast<int64_t>(std::floor(px)), static_cast<int64_t>(std::floor(py)), k});
    };
    for (size_t i = 0; i < ob.cizgiler.size(); ++i) {
        if (!kutu_icinde(ob.k_cizgi[i]) || !suz(ob.cizgi_anahtar[i], ob.cizgi_sahip[i])) continue;
        const auto& c = ob.cizgiler[i];
        const double ax = (c[0] - tx) * s, ay = (ty - c[1]) * s, bx = (c[2] - tx) * s, by = (ty - c[3]) * s;
        if (std::fabs(bx - ax) + std::fabs(by - ay) >= 1.0) {
            parca.emplace_back(ax, ay);
            parca.emplace_back(bx, by);
            parca_anahtar.push_back(ob.cizgi_anahtar[i]);
        } else {
            nokta_ekle(ax, ay, ob.cizgi_anahtar[i]);
        }
    }
    for (int tur = 0; tur < 2; ++tur) {
        const auto& kutular = tur == 0 ? ob.k_cember : ob.k_yay;
        const auto& anahtar = tur == 0 ? ob.cember_anahtar : ob.yay_anahtar;
        const auto& sahip = tur == 0 ? ob.cember_sahip : ob.yay_sahip;
        EgriSatirlari es;
        std::vector<int32_t> k;
        for (size_t i = 0; i < kutular.size(); ++i) {
            if (!kutu_icinde(kutular[i]) || !suz(anahtar[i], sahip[i])) continue;
            es.ekle(ob, tur, i);
            k.push_back(anahtar[i]);
        }
        if (es.e.empty()) continue;
        const auto& e = es.e;
        const auto ep = egri_parcalari(e, es.a0, es.a1, s, tx, ty);
        for (const auto& b : ep.kovalar) {
            parca.insert(parca.end(), b.noktalar.begin(), b.noktalar.end());
            for (int64_t r : b.satirlar) parca_anahtar.insert(parca_anahtar.end(), static_cast<size_t>(b.n), k[static_cast<size_t>(r)]);
        }
        for (int64_t r : ep.kucuk) {
            const auto& c = e[static_cast<size_t>(r)];
            nokta_ekle((c[0] - tx) * s, (ty - c[1]) * s, k[static_cast<size_t>(r)]);
        }
    }

    // One drawLines per key: a stable counting sort by key.
    if (!parca_anahtar.empty()) {
        const int32_t kn = static_cast<int32_t>(ob.anahtarlar().size());
        std::vector<size_t> bas(static_cast<size_t>(kn) + 1, 0);
        for (int32_t k : parca_anahtar) ++bas[static_cast<size_t>(k) + 1];
        for (size_t i = 1; i < bas.size(); ++i) bas[i] += bas[i - 1];
        std::vector<QPointF> sirali(parca.size());
        std::vector<size_t> yer(bas.begin(), bas.end() - 1);
        for (size_t i = 0; i < parca_anahtar.size(); ++i) {
            const size_t j = yer[static_cast<size_t>(parca_anahtar[i])]++;
            sirali[2 * j] = parca[2 * i];
            sirali[2 * j + 1] = parca[2 * i + 1];
        }
        for (int32_t k = 0; k < kn; ++k) {
            const size_t b = bas[static_cast<size_t>(k)], e = bas[static_cast<size_t>(k) + 1];
            if (e == b) continue;
            ressam.setPen(kc.kalem(k));
            ressam.drawLines(sirali.data() + 2 * b, static_cast<int>(e - b));
        }
        say.cizgi = static_cast<int64_t>(parca_anahtar.size());
    }

    // Dots: at most one per device pixel and key.
    if (!noktalar.empty()) {
        std::stable_sort(noktalar.begin(), noktalar.end(), [](const Nokt& a, const Nokt& b) {
            return std::tie(a.k, a.X, a.Y) < std::tie(b.k, b.X, b.Y);
        });
        noktalar.erase(std::unique(noktalar.begin(), noktalar.end(),
                                   [](const Nokt& a, const Nokt& b) { return a.k == b.k && a.X == b.X && a.Y == b.Y; }),
                       noktalar.end());
        std::vector<QPointF> v;
        for (size_t i = 0; i < noktalar.size();) {
            const int32_t k = noktalar[i].k;
            v.clear();
            for (; i < noktalar.size() && noktalar[i].k == k; ++i)
                v.emplace_back(static_cast<double>(noktalar[i].X), static_cast<double>(noktalar[i].Y));
            ressam.setPen(kc.kalem(k));
            ressam.drawPoints(v.data(), static_cast<int>(v.size()));
            say.nokta += static_cast<int64_t>(v.size());
        }
    }

    // POINT entities get a small cross.
    size_t carpi = 0;
    for (size_t i = 0; i < ob.noktalar.size() && carpi < 20000; ++i) {
        if (!kutu_icinde(ob.k_nokta[i]) || !suz(ob.nokta_anahtar[i], ob.nokta_sahip[i])) continue;
        ++carpi;
        const double px = (ob.noktalar[i][0] - tx) * s, py = (ty - ob.noktalar[i][1]) * s;
        ressam.setPen(kc.kalem(ob.nokta_anahtar[i]));
        ressam.drawLine(QLineF(px - 3, py, px + 3, py));
        ressam.drawLine(QLineF(px, py - 3, px, py + 3));
    }

    SuzFn yazi_suz;
    if (kg) yazi_suz = suz;
    say.yazi = _yazilar(ressam, ob, g, [&](int64_t k) { return kc.kalem(k); }, 3.0, ayar.yazi_sinir, yazi_suz);
    if (!ayar.secili.empty()) vurgula(ressam, ob, g, ayar.secili);
    return say;
}

// ---------------------------------------------------------------- preview lines
std::vector<std::array<double, 4>> donusum_cizgileri(const Onbellek& ob, const std::vector<int64_t>& sahipler,
                                                     const std::array<std::array<double, 3>, 3>& M, int parca,
                                                     std::optional<size_t> sinir) {
    const auto sec = kume(sahipler);
    std::vector<std::array<double, 4>> r;
    for (size_t i = 0; i < ob.cizgiler.size(); ++i)
        if (sec.count(ob.cizgi_sahip[i])) r.push_back(ob.cizgiler[i]);
    auto egri = [&](double cx, double cy, double rr, double a0, double a1) {
        double px = 0, py = 0;
        for (int j = 0; j <= parca; ++j) {
            const double t = j == parca ? 1.0 : static_cast<double>(j) / parca;
            const double teta = (a0 + (a1 - a0) * t) * PI / 180;
            const double x = cx + rr * std::cos(teta), y = cy + rr * std::sin(teta);
            if (j > 0) r.push_back({px, py, x, y});
            px = x, py = y;
        }
    };
    for (size_t i = 0; i < ob.cemberler.size(); ++i)
        if (sec.count(ob.cember_sahip[i])) egri(ob.cemberler[i][0], ob.cemberler[i][1], ob.cemberler[i][2], 0, 360.0);
    for (size_t i = 0; i < ob.yaylar.size(); ++i)
        if (sec.count(ob.yay_sahip[i]))
            egri(ob.yaylar[i][0], ob.yaylar[i][1], ob.yaylar[i][2], ob.yaylar[i][3], ob.yaylar[i][4]);
    auto kutular = [&](const std::vector<std::array<double, 4>>& k, const std::vector<int64_t>& sahip) {
        std::vector<size_t> s;
        for (size_t i = 0; i < k.size(); ++i)
            if (sec.count(sahip[i])) s.push_back(i);
        for (int kenar = 0; kenar < 4; ++kenar)
            for (size_t i : s) {
                const auto& [a, b, c, d] = k[i];
                if (kenar == 0) r.push_back({a, b, c, b});
                else if (kenar == 1) r.push_back({c, b, c, d});
                else if (kenar == 2) r.push_back({c, d, a, d});
                else r.push_back({a, d, a, b});
            }
    };
    kutular(ob.k_yazi, ob.yazi_sahip);
    kutular(ob.k_dolgu, ob.dolgu_sahip);
    if (sinir && r.size() > *sinir) r.resize(*sinir);
    for (auto& [a, b, c, d] : r) {
        const double na = M[0][0] * a + M[0][1] * b + M[0][2], nb = M[1][0] * a + M[1][1] * b + M[1][2];
        const double nc = M[0][0] * c + M[0][1] * d + M[0][2], nd = M[1][0] * c + M[1][1] * d + M[1][2];
        a = na, b = nb, c = nc, d = nd;
    }
    return r;
}

}  // namespace sl::iki_boyut::cizici
