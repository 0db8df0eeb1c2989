#include "sl/pafta.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

namespace sl::pafta {

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

const KagitOlcusu* kagit_bul(const QString& ad) {
    for (const auto& k : KAGITLAR)
        if (ad == QLatin1String(k.ad)) return &k;
    return nullptr;
}

const QString& em_dash() {
    static const QString d(QChar(0x2014));
    return d;
}

Cizgi cizgi(double x0, double y0, double x1, double y1, double kalinlik, const char* katman) {
    return Cizgi{x0, y0, x1, y1, kalinlik, u8(katman)};
}

Kutu kutu(double x, double y, double en, double boy, double kalinlik, bool beyaz,
          const char* katman) {
    return Kutu{x, y, en, boy, kalinlik, beyaz, u8(katman)};
}

Yazi yazi(double x, double y, const QString& metin, double boy, const char* hiza,
          std::optional<double> en_cok, const char* katman) {
    return Yazi{x, y, metin, boy, u8(hiza), en_cok, u8(katman)};
}

}  // namespace

// ---------------------------------------------------------------- records

QString tur(const Oge& oge) {
    switch (oge.index()) {
        case 0: return QStringLiteral("cizgi");
        case 1: return QStringLiteral("kutu");
        default: return QStringLiteral("yazi");
    }
}

const QString& katman(const Oge& oge) {
    return std::visit([](const auto& o) -> const QString& { return o.katman; }, oge);
}

QString RevizyonSatiri::alan(const char* anahtar) const {
    const std::string_view a(anahtar);
    if (a == "no") return no;
    if (a == "tarih") return tarih;
    if (a == "aciklama") return aciklama;
    if (a == "yapan") return yapan;
    return {};
}

// ---------------------------------------------------------------- the sheet

Pafta::Pafta(const QString& kagit, PaftaAyari ayar) {
    const KagitOlcusu* k = kagit_bul(kagit);
    if (!k) throw PaftaHatasi("Bilinmeyen kâğıt: " + kagit.toStdString());
    const double w = k->kisa, h = k->uzun;
    kagit_ = kagit;
    yatay_ = ayar.yatay.value_or(kagit != QLatin1String("A4"));
    en_ = yatay_ ? h : w;
    boy_ = yatay_ ? w : h;
    if (ayar.buyuk) {
        buyuk_ = *ayar.buyuk;
    } else {
        buyuk_ = std::any_of(BUYUK.begin(), BUYUK.end(),
                             [&](const char* b) { return kagit == QLatin1String(b); });
    }
    revizyonlar_ = std::move(ayar.revizyonlar);
    antet_satiri_ = std::max(1, ayar.antet_satiri);
    cerceve_ = Cerceve{CERCEVE.sol, CERCEVE.alt, en_ - CERCEVE.sag, boy_ - CERCEVE.ust};
    if (en_ - CERCEVE.sol - CERCEVE.sag < ANTET_EN)
        throw PaftaHatasi("Kâğıt antet için çok küçük");
}

Pafta Pafta::olcuden(std::pair<double, double> kagit_mm, OlcuAyari ayar) {
    const auto [genislik, yukseklik] = kagit_mm;
    const std::optional<QString> ad = kagit_adi_bul(genislik, yukseklik);
    if (!ad) {
        using tesmar_ortak::sayi::g;
        throw PaftaHatasi("Kâğıt ölçüsü tanınmadı: " + g(genislik) + " × " + g(yukseklik) +
                          " mm");
    }
    return Pafta(*ad, PaftaAyari{.yatay = genislik > yukseklik,
                                 .revizyonlar = std::move(ayar.revizyonlar),
                                 .buyuk = ayar.buyuk,
                                 .antet_satiri = ayar.antet_satiri});
}

QString Pafta::adi() const {
    return kagit_ + QLatin1Char(' ') + (yatay_ ? QStringLiteral("yatay") : QStringLiteral("dikey"));
}

std::vector<Oge> Pafta::ogeler(const QString& ad, const std::vector<AntetAlani>& alanlar) const {
    const auto [x0, y0, x1, y1] = cerceve_;
    std::vector<Oge> liste;
    auto ekle = [&liste](std::vector<Oge> grup) {
        liste.insert(liste.end(), std::make_move_iterator(grup.begin()),
                     std::make_move_iterator(grup.end()));
    };
    if (buyuk_) {
        ekle(izgara_ogeleri());
        ekle(katlama_ogeleri());
    }
    liste.emplace_back(kutu(x0, y0, x1 - x0, y1 - y0, KALIN, false, KATMAN_CERCEVE));
    if (buyuk_) {
        ekle(ortalama_ogeleri());
        ekle(revizyon_ogeleri());
    }
    ekle(antet_ogeleri(ad, alanlar));
    return liste;
}

// ---------------------------------------------------------------- title block

Dikdortgen Pafta::antet() const {
    return Dikdortgen{cerceve_.x1 - ANTET_EN, cerceve_.y0, ANTET_EN,
                      ANTET_BOY + (antet_satiri_ - 3) * ANTET_SATIR};
}

Dikdortgen Pafta::sutun() const {
    Dikdortgen d = antet();
    if (const auto r = rev_kutu()) d.boy += r->boy;
    return d;
}

std::vector<Oge> Pafta::antet_ogeleri(const QString& ad,
                                      const std::vector<AntetAlani>& alanlar) const {
    const auto [ax, ay, en, boy] = antet();
    const double alan_ust = antet_satiri_ * ANTET_SATIR;
    constexpr double SUTUN = 60.0;
    std::vector<Oge> liste;
    liste.emplace_back(kutu(ax, ay, en, boy, KALIN, true, KATMAN_ANTET));
    for (int k = 1; k <= antet_satiri_; ++k) {
        const double y = ay + k * ANTET_SATIR;
        liste.emplace_back(cizgi(ax, y, ax + en, y, ORTA, KATMAN_ANTET));
    }
    for (double dx : {60.0, 120.0})
        liste.emplace_back(cizgi(ax + dx, ay, ax + dx, ay + alan_ust, ORTA, KATMAN_ANTET));
    liste.emplace_back(yazi(ax + 3, ay + boy - 7.5, ad, 5.0, HIZA_SOL, en - 6, KATMAN_ANTET));
    const std::size_t adet =
        std::min(alanlar.size(), static_cast<std::size_t>(3 * antet_satiri_));
    for (std::size_t i = 0; i < adet; ++i) {
        const AntetAlani& alan = alanlar[i];
        const double x = ax + 2 + static_cast<double>(i % 3) * SUTUN;
        const double ust = ay + alan_ust - static_cast<double>(i / 3) * ANTET_SATIR;
        liste.emplace_back(yazi(x, ust - 3.3, alan.baslik, 2.0, HIZA_SOL, 56.0, KATMAN_ANTET));
        const QString deger =
            (!alan.deger || alan.deger->isEmpty()) ? em_dash() : *alan.deger;
        liste.emplace_back(yazi(x, ust - 8.5, deger, 3.2, HIZA_SOL, 56.0, KATMAN_ANTET));
    }
    return liste;
}

// ---------------------------------------------------------------- revision table

int Pafta::rev_satir() const {
    if (!buyuk_) return 0;
    return std::max(static_cast<int>(revizyonlar_.size()), REV_BOS);
}

std::optional<Dikdortgen> Pafta::rev_kutu() const {
    if (!buyuk_) return std::nullopt;
    const auto [ax, ay, en, boy] = antet();
    return Dikdortgen{ax, ay + boy, en, (rev_satir() + 1) * REV_SATIR};
}

std::vector<Oge> Pafta::revizyon_ogeleri() const {
    std::vector<Oge> liste;
    const auto kutu_ = rev_kutu();
    if (!kutu_) return liste;
    const auto [x, y, en, boy] = *kutu_;
    liste.emplace_back(kutu(x, y, en, boy, KALIN, true, KATMAN_ANTET));
    const int satir = rev_satir();
    for (int i = 1; i <= satir; ++i) {
        const double yy = y + i * REV_SATIR;
        liste.emplace_back(cizgi(x, yy, x + en, yy, i == 1 ? KALIN : ORTA, KATMAN_ANTET));
    }
    double xx = x;
    for (const auto& s : REV_SUTUNLAR) {
        if (xx > x) liste.emplace_back(cizgi(xx, y, xx, y + boy, ORTA, KATMAN_ANTET));
        liste.emplace_back(
            yazi(xx + s.en / 2, y + REV_SATIR / 2, u8(s.baslik), 2.5, HIZA_ORTA, s.en - 2,
                 KATMAN_ANTET));
        xx += s.en;
    }
    for (std::size_t i = 0; i < revizyonlar_.size(); ++i) {
        const RevizyonSatiri& r = revizyonlar_[i];
        const double ym = y + (static_cast<double>(i) + 1.5) * REV_SATIR;
        xx = x;
        for (const auto& s : REV_SUTUNLAR) {
            const QString metin = r.alan(s.anahtar);
            if (!metin.isEmpty()) {
                if (std::string_view(s.anahtar) == "no")
                    liste.emplace_back(yazi(xx + s.en / 2, ym, metin, 2.8, HIZA_ORTA, s.en - 2,
                                            KATMAN_ANTET));
                else
                    liste.emplace_back(yazi(xx + 1.5, ym, metin, 2.8, HIZA_SOL_ORTA, s.en - 3,
                                            KATMAN_ANTET));
            }
            xx += s.en;
        }
    }
    return liste;
}

// ---------------------------------------------------------------- zones

QString harf(int i) {
    constexpr int n = 24;
    const int64_t tekrar = tesmar_ortak::sayi::taban_bolme(int64_t{i}, int64_t{n}) + 1;
    const int64_t sira = tesmar_ortak::sayi::mod(int64_t{i}, int64_t{n});
    if (tekrar <= 0) return {};
    return QString(static_cast<qsizetype>(tekrar), QLatin1Char(HARFLER[sira]));
}

std::vector<double> bolum_sinirlari(double a0, double a1, double eksen, int yarim) {
    std::vector<double> sinirlar{a0};
    for (int k = 1 - yarim; k <= yarim - 1; ++k) {
        const double c = eksen + BOLGE * k;
        if (a0 + 1e-06 < c && c < a1 - 1e-06) sinirlar.push_back(c);
    }
    sinirlar.push_back(a1);
    return sinirlar;
}

Bolgeler Pafta::bolgeler() const {
    const auto [x0, y0, x1, y1] = cerceve_;
    int uzun = 0, kisa = 0;
    for (const auto& b : BOLGE_SAYISI)
        if (kagit_ == QLatin1String(b.ad)) uzun = b.uzun, kisa = b.kisa;
    const bool enine = en_ >= boy_;
    const int nx = enine ? uzun : kisa;
    const int ny = enine ? kisa : uzun;
    Bolgeler b;
    b.xs = bolum_sinirlari(x0, x1, en_ / 2, nx / 2);
    b.ys = bolum_sinirlari(y0, y1, boy_ / 2, ny / 2);
    std::reverse(b.ys.begin(), b.ys.end());
    return b;
}

std::optional<QString> Pafta::bolge(double x, double y) const {
    const Bolgeler b = bolgeler();
    const auto& xs = b.xs;
    const auto& ys = b.ys;
    if (!(xs.front() <= x && x <= xs.back() && ys.back() <= y && y <= ys.front()))
        return std::nullopt;
    std::size_t i = 0;
    while (i + 2 < xs.size() && !(x <= xs[i + 1])) ++i;
    std::size_t j = 0;
    while (j + 2 < ys.size() && !(y >= ys[j + 1])) ++j;
    return harf(static_cast<int>(j)) + QString::number(i + 1);
}

std::vector<Oge> Pafta::izgara_ogeleri() const {
    const double p = IZGARA_PAYI;
    const bool a4 = kagit_ == QLatin1String("A4");
    const auto [x0, y0, x1, y1] = cerceve_;
    const auto [xs, ys] = bolgeler();
    std::vector<Oge> liste;
    liste.emplace_back(
        kutu(x0 - p, y0 - p, (x1 - x0) + 2 * p, (y1 - y0) + 2 * p, ORTA, false, KATMAN_IZGARA));
    for (std::size_t k = 1; k + 1 < xs.size(); ++k) {
        const double x = xs[k];
        liste.emplace_back(cizgi(x, y1, x, y1 + p, ORTA, KATMAN_IZGARA));
        if (!a4) liste.emplace_back(cizgi(x, y0 - p, x, y0, ORTA, KATMAN_IZGARA));
    }
    for (std::size_t k = 1; k + 1 < ys.size(); ++k) {
        const double y = ys[k];
        liste.emplace_back(cizgi(x1, y, x1 + p, y, ORTA, KATMAN_IZGARA));
        if (!a4) liste.emplace_back(cizgi(x0 - p, y, x0, y, ORTA, KATMAN_IZGARA));
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double xm = (xs[i] + xs[i + 1]) / 2;
        const double w = xs[i + 1] - xs[i] - 1;
        const QString no = QString::number(i + 1);
        liste.emplace_back(yazi(xm, y1 + p / 2, no, BOLGE_YAZI, HIZA_ORTA, w, KATMAN_IZGARA));
        if (!a4)
            liste.emplace_back(yazi(xm, y0 - p / 2, no, BOLGE_YAZI, HIZA_ORTA, w, KATMAN_IZGARA));
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const double ym = (ys[j] + ys[j + 1]) / 2;
        const QString h = harf(static_cast<int>(j));
        liste.emplace_back(yazi(x1 + p / 2, ym, h, BOLGE_YAZI, HIZA_ORTA, p - 0.5, KATMAN_IZGARA));
        if (!a4)
            liste.emplace_back(
                yazi(x0 - p / 2, ym, h, BOLGE_YAZI, HIZA_ORTA, p - 0.5, KATMAN_IZGARA));
    }
    return liste;
}

// ---------------------------------------------------------------- folding and centring

KatlamaYerleri katlama_yerleri(double en, double boy) {
    KatlamaYerleri k;
    const double kalan = en - KATLAMA_SOL;
    if (kalan > KATLAMA_PAYI) {
        const double m = std::floor(kalan / KATLAMA_BOLME);
        const double artan = kalan - m * KATLAMA_BOLME;
        std::vector<double> bolmeler;
        if (m == 0) {
            bolmeler.push_back(kalan);
        } else if (artan < KATLAMA_DAR) {
            bolmeler.assign(static_cast<std::size_t>(m), KATLAMA_BOLME + artan / m);
        } else {
            bolmeler.assign(static_cast<std::size_t>(m), KATLAMA_BOLME);
            bolmeler.push_back(artan);
        }
        double x = en;
        for (double b : bolmeler) {
            x -= b;
            // Rounding removes the error the subtractions leave (210.00000000000009).
            k.xs.push_back(tesmar_ortak::sayi::yuvarla(x, 6));
        }
    }
    for (double y = KATLAMA_BOY; y < boy - KATLAMA_PAYI; y += KATLAMA_BOY) k.ys.push_back(y);
    return k;
}

std::vector<Oge> Pafta::katlama_ogeleri() const {
    const auto [xs, ys] = katlama_yerleri(en_, boy_);
    const double L = KATLAMA_ISARET;
    std::vector<Oge> liste;
    for (double x : xs) {
        liste.emplace_back(cizgi(x, boy_, x, boy_ - L, INCE, KATMAN_KATLAMA));
        liste.emplace_back(cizgi(x, 0, x, L, INCE, KATMAN_KATLAMA));
    }
    for (double y : ys) {
        liste.emplace_back(cizgi(0, y, L, y, INCE, KATMAN_KATLAMA));
        liste.emplace_back(cizgi(en_, y, en_ - L, y, INCE, KATMAN_KATLAMA));
    }
    return liste;
}

std::vector<Oge> Pafta::ortalama_ogeleri() const {
    const auto [x0, y0, x1, y1] = cerceve_;
    const double p = IZGARA_PAYI, d = ORTALAMA_ICERI;
    const double cx = en_ / 2, cy = boy_ / 2;
    std::vector<Oge> liste;
    liste.emplace_back(cizgi(cx, y1 + p, cx, y1 - d, KALIN, KATMAN_CERCEVE));
    liste.emplace_back(cizgi(x1 + p, cy, x1 - d, cy, KALIN, KATMAN_CERCEVE));
    if (kagit_ != QLatin1String("A4")) {
        liste.emplace_back(cizgi(cx, y0 - p, cx, y0 + d, KALIN, KATMAN_CERCEVE));
        liste.emplace_back(cizgi(x0 - p, cy, x0 + d, cy, KALIN, KATMAN_CERCEVE));
    }
    return liste;
}

// ---------------------------------------------------------------- papers

std::optional<QString> kagit_adi_bul(double en, double boy, double tol) {
    const double a = std::min(en, boy), b = std::max(en, boy);
    // NaN sides: min/max keep the comparisons false, so nothing matches.
    for (const auto& k : KAGITLAR)
        if (std::fabs(a - k.kisa) <= tol && std::fabs(b - k.uzun) <= tol)
            return QString::fromLatin1(k.ad);
    return std::nullopt;
}

QString yonelme(const QString& kagit) {
    if (kagit.endsWith(QLatin1Char('0'))) return kagit + QStringLiteral("'a");
    if (kagit.endsWith(QLatin1Char('2'))) return kagit + QStringLiteral("'ye");
    return kagit + QStringLiteral("'e");
}

// ---------------------------------------------------------------- revision properties

QString deger_metni(const OzellikDegeri& deger) {
    struct Ziyaretci {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QString(); }
        QString operator()(qint64 n) const { return n == 0 ? QString() : QString::number(n); }
        QString operator()(double x) const {
            return x == 0 ? QString() : QString::fromStdString(tesmar_ortak::sayi::repr(x));
        }
        QString operator()(const QString& s) const { return s; }
    };
    return std::visit(Ziyaretci{}, deger);
}

OzellikHaritasi::OzellikHaritasi(std::initializer_list<Ozellik> ogeler) {
    for (const auto& [ad, deger] : ogeler) ayarla(ad, deger);
}

OzellikHaritasi OzellikHaritasi::listeden(const OzellikListesi& liste) {
    OzellikHaritasi h;
    for (const auto& [ad, deger] : liste) h.ayarla(ad, deger);
    return h;
}

void OzellikHaritasi::ayarla(const QString& ad, OzellikDegeri deger) {
    for (auto& [a, d] : ogeler_) {
        if (a == ad) {
            d = std::move(deger);
            return;
        }
    }
    ogeler_.emplace_back(ad, std::move(deger));
}

bool OzellikHaritasi::iceriyor(const QString& ad) const { return bul(ad) != nullptr; }

const OzellikDegeri* OzellikHaritasi::bul(const QString& ad) const {
    for (const auto& [a, d] : ogeler_)
        if (a == ad) return &d;
    return nullptr;
}

namespace {

// "Rev." + ASCII digits + one space + a run of non-blank characters, whole name.
const QRegularExpression& rev_deseni() {
    static const QRegularExpression desen(
        QRegularExpression::anchoredPattern(QStringLiteral("Rev\\.([0-9]+) (\\S+)")),
        QRegularExpression::UseUnicodePropertiesOption);
    return desen;
}

// Index into REV_ALANLARI of a property word, -1 when not one of the four.
int alan_sirasi(const QString& kelime) {
    for (std::size_t i = 0; i < REV_ALANLARI.size(); ++i)
        if (kelime == u8(REV_ALANLARI[i].kelime)) return static_cast<int>(i);
    return -1;
}

// Row number (digits without leading zeros) and field index of a revision key.
std::optional<std::pair<QString, int>> rev_anahtari_coz(const QString& ad) {
    const QRegularExpressionMatch m = rev_deseni().match(ad);
    if (!m.hasMatch()) return std::nullopt;
    const int alan = alan_sirasi(m.captured(2));
    if (alan < 0) return std::nullopt;
    QString sayi = m.captured(1);
    qsizetype bas = 0;
    while (bas + 1 < sayi.size() && sayi[bas] == QLatin1Char('0')) ++bas;
    return std::make_pair(sayi.mid(bas), alan);
}

// Row numbers of any length ordered by value.
struct SayiSirasi {
    bool operator()(const QString& a, const QString& b) const {
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
};

QString& alan_ref(RevizyonSatiri& r, int alan) {
    switch (alan) {
        case 0: return r.no;
        case 1: return r.tarih;
        case 2: return r.aciklama;
        default: return r.yapan;
    }
}

bool dolu(const RevizyonSatiri& r) {
    return !r.no.isEmpty() || !r.tarih.isEmpty() || !r.aciklama.isEmpty() || !r.yapan.isEmpty();
}

RevizyonSatiri kirpilmis(const RevizyonSatiri& r) {
    using tesmar_ortak::qt::metin::kirp;
    return RevizyonSatiri{kirp(r.no), kirp(r.tarih), kirp(r.aciklama), kirp(r.yapan)};
}

}  // namespace

bool rev_anahtari_mi(const QString& ad) { return rev_anahtari_coz(ad).has_value(); }

std::vector<RevizyonSatiri> revizyonlar_oku(const OzellikListesi& ozel) {
    std::map<QString, RevizyonSatiri, SayiSirasi> satirlar;
    for (const auto& [ad, deger] : ozel) {
        const auto anahtar = rev_anahtari_coz(ad);
        if (!anahtar) continue;
        alan_ref(satirlar[anahtar->first], anahtar->second) =
            tesmar_ortak::qt::metin::kirp(deger_metni(deger));
    }
    std::vector<RevizyonSatiri> sonuc;
    for (const auto& [no, satir] : satirlar)
        if (dolu(satir)) sonuc.push_back(satir);
    return sonuc;
}

std::vector<RevizyonSatiri> revizyonlar_oku(const OzellikHaritasi& ozel) {
    return revizyonlar_oku(ozel.ogeler());
}

OzellikHaritasi revizyonlar_yaz(const OzellikHaritasi& ozel,
                                const std::vector<RevizyonSatiri>& revizyonlar) {
    OzellikHaritasi sonuc;
    for (const auto& [ad, deger] : ozel)
        if (!rev_anahtari_mi(ad)) sonuc.ayarla(ad, deger);
    int sayac = 0;
    for (const RevizyonSatiri& ham : revizyonlar) {
        RevizyonSatiri r = kirpilmis(ham);
        if (!dolu(r)) continue;
        ++sayac;
        for (std::size_t i = 0; i < REV_ALANLARI.size(); ++i) {
            const QString& metin = alan_ref(r, static_cast<int>(i));
            if (metin.isEmpty()) continue;
            sonuc.ayarla(QStringLiteral("Rev.") + QString::number(sayac) + QLatin1Char(' ') +
                             u8(REV_ALANLARI[i].kelime),
                         metin);
        }
    }
    return sonuc;
}

OzellikHaritasi resim_ozelligi(const OzellikHaritasi& ozel, const std::optional<QString>& kagit,
                               const std::optional<std::vector<RevizyonSatiri>>& revizyonlar,
                               bool kagidi_yaz) {
    OzellikHaritasi sonuc = ozel;
    if (revizyonlar) sonuc = revizyonlar_yaz(sonuc, *revizyonlar);
    const QString ozellik = u8(KAGIT_OZELLIGI);
    if (kagit && !kagit->isEmpty() &&
        (kagidi_yaz || *kagit != QLatin1String(VARSAYILAN_KAGIT) || sonuc.iceriyor(ozellik)))
        sonuc.ayarla(ozellik, *kagit);
    return sonuc;
}

OzellikHaritasi resim_ozelligi(const OzellikListesi& ozel, const std::optional<QString>& kagit,
                               const std::optional<std::vector<RevizyonSatiri>>& revizyonlar,
                               bool kagidi_yaz) {
    return resim_ozelligi(OzellikHaritasi::listeden(ozel), kagit, revizyonlar, kagidi_yaz);
}

QString son_revizyon(const std::vector<RevizyonSatiri>& revizyonlar) {
    for (auto it = revizyonlar.rbegin(); it != revizyonlar.rend(); ++it)
        if (!it->no.isEmpty()) return it->no;
    return {};
}

QString sonraki_revizyon(const std::vector<RevizyonSatiri>& revizyonlar) {
    const QString son = son_revizyon(revizyonlar);
    if (son.isEmpty()) return QStringLiteral("R01");
    const QString harfler = QLatin1String(HARFLER);
    if (son.size() == 1) {
        const qsizetype yer = harfler.indexOf(son[0]);
        if (yer >= 0 && yer + 1 < harfler.size()) return QString(harfler[yer + 1]);
    }
    auto rakam = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype bas = son.size();
    while (bas > 0 && rakam(son[bas - 1])) --bas;
    if (bas == son.size()) return {};
    // Decimal increment with carry: exact for runs of any length.
    QString sayi = son.mid(bas);
    qsizetype i = sayi.size() - 1;
    for (; i >= 0; --i) {
        if (sayi[i] == QLatin1Char('9')) {
            sayi[i] = QLatin1Char('0');
        } else {
            sayi[i] = QChar(sayi[i].unicode() + 1);
            break;
        }
    }
    if (i < 0) sayi.prepend(QLatin1Char('1'));
    return son.left(bas) + sayi;
}

}  // namespace sl::pafta
