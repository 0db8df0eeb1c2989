// Manufacturer register and its name matching.
#include "dv/ureticiler.h"

#include "dv/katalog_lru_ic.h"

#include "tesmar_ortak/qt/metin.h"

#include <algorithm>
#include <tuple>

namespace dv::ureticiler {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }
QStringList ql(std::initializer_list<const char*> l) {
    QStringList s;
    for (const char* m : l) s << q(m);
    return s;
}

bool bosluk(QChar c) { return c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f); }

}  // namespace

Uretici _u(const QString& ad, bool yerli, const QStringList& kategoriler, const QStringList& turler, const QString& yer,
           const QString& site, const QStringList& esler, const QStringList& haric, const QString& turkiye,
           const QString& not_) {
    Uretici u;
    u.ad = ad;
    u.yerli = yerli;
    u.kategoriler = kategoriler;
    u.turler = turler.isEmpty() ? QStringList{QStringLiteral("genel")} : turler;
    u.yer = yer;
    u.site = site;
    u.esler = QStringList{ad.toLower()} + esler;
    u.haric = haric;
    u.turkiye = turkiye;
    u.not_ = not_;
    return u;
}

const std::vector<Uretici>& URETICILER() {
    static const std::vector<Uretici> tablo = [] {
        const QStringList G;
        std::vector<Uretici> t;
        auto yerli = [&](const char* ad, QStringList kat, QStringList tur, const char* yer, const char* site,
                         QStringList es, QStringList haric = {}, const char* not_ = "") {
            t.push_back(_u(q(ad), true, kat, tur, q(yer), q(site), es, haric, QString(), q(not_)));
        };
        auto yabanci = [&](const char* ad, QStringList kat, QStringList tur, QStringList es, const char* turkiye) {
            t.push_back(_u(q(ad), false, kat, tur, QString(), QString(), es, {}, q(turkiye)));
        };
        yerli("Emko Elektronik",
              ql({"PLC", "HMI", "Sıcaklık / proses kontrol", "Sayıcı, zaman rölesi", "Sıcaklık / nem sensörü"}),
              ql({"genel", "kapak_cihazi"}), "Bursa", "https://www.emkoelektronik.com.tr", ql({"emko"}));
        yerli("Mikrodev", ql({"PLC", "Haberleşme"}), G, "", "", ql({"mikrodev bilişim"}));
        yerli("Tense Elektronik",
              ql({"Zaman rölesi", "Koruma rölesi (faz, gerilim, seviye, sıcaklık)", "Dijital kontaktör / termik röle",
                  "Ölçü aleti", "Kompanzasyon"}),
              G, "İstanbul", "https://www.tense.com.tr", ql({"tense"}));
        yerli("Entes Elektronik",
              ql({"Ölçü aleti, enerji analizörü", "Kompanzasyon", "Koruma ve kontrol rölesi", "Akım trafosu"}), G,
              "İstanbul", "https://www.entes.com.tr", ql({"entes"}));
        yerli("ENDA", ql({"Sıcaklık / proses kontrol"}), G, "", "https://www.enda.com.tr", ql({"enda endüstriyel"}));
        yerli("Emas Elektrik",
              ql({"Buton, sinyal lambası", "Acil stop", "Pako şalter", "Sınır şalteri", "Kumanda kutusu", "Işıklı ikaz"}),
              ql({"genel", "kapak_cihazi"}), "İstanbul", "https://www.emas.com.tr", ql({"emas", "emas electric"}),
              ql({"emas makina"}),
              "Kontaktör, röle ve sensör de listeliyor (kendi üretimi doğrulanmadı). Adı benzeyen bir başka "
              "web adresi ısıtma işindeki başka bir firmanındır.");
        yerli("Klemsan", ql({"Klemens", "Kablo kanalı", "Röle, DIN ray soketi"}), G, "İzmir",
              "https://www.klemsan.com.tr", {});
        yerli("Elimko", ql({"Sıcaklık dönüştürücü / transmitter", "Gösterge, kontrol cihazı"}), G, "Ankara", "", {});
        yerli("Sigma Elektrik", ql({"Otomatik sigorta (MCB)", "Kaçak akım", "Kompakt şalter"}), ql({"kesici"}),
              "İstanbul", "", ql({"sigma"}));
        yerli("Federal Elektrik", ql({"AG şalt ürünleri"}), ql({"kesici"}), "Sakarya", "", ql({"federal"}));
        yerli("GAMAK", ql({"Asenkron motor", "Jeneratör"}), ql({"asenkron_motor"}), "İstanbul", "", {});
        yerli("Volt Elektrik Motor", ql({"Asenkron motor"}), ql({"asenkron_motor"}), "", "", ql({"volt motor"}));
        yerli("WAT Motor", ql({"Asenkron motor", "Servo motor", "Servo sürücü", "EC motor"}),
              ql({"asenkron_motor", "servo_motor", "surucu"}), "", "https://www.watmotor.com", ql({"wat"}));
        yerli("Öznur Kablo", ql({"Kablo"}), G, "İstanbul", "", ql({"öznur"}));
        yerli("Erse Kablo", ql({"Kablo (kumanda, zayıf akım)"}), G, "İstanbul", "", ql({"erse"}));
        yerli("HES Kablo", ql({"Kablo"}), G, "Kayseri", "", ql({"hes"}));
        yerli("Tekpan Pano", ql({"Pano kabini"}), G, "İzmir", "", ql({"tekpan"}));
        yerli("MERT", ql({"Pnömatik valf", "Pnömatik silindir", "Hidrolik güç ünitesi"}), ql({"valf", "silindir"}),
              "İstanbul", "", ql({"mert teknik"}));
        yerli("SMS-TORK", ql({"Selenoid valf", "Pnömatik aktüatör"}), ql({"valf"}), "İstanbul", "",
              ql({"tork", "sms tork"}));
        yerli("Özçelikler Hidrolik", ql({"Hidrolik silindir"}), ql({"silindir"}), "Ankara", "", ql({"özçelikler"}));
        yabanci("Siemens", ql({"PLC, HMI", "Kontaktör, koruma", "Sürücü, servo"}),
                ql({"kontaktor", "kesici", "servo_motor", "surucu", "kapak_cihazi"}), {},
                "Türkçe veri sayfası, Türkiye fiyat listesi");
        yabanci("Schneider Electric", ql({"Kontaktör, koruma", "Sürücü", "PLC"}), ql({"kontaktor", "kesici", "surucu"}),
                ql({"schneider"}), "Türkiye sitesi ve e-mağaza");
        yabanci("ABB", ql({"Kontaktör, motor koruma", "Motor, sürücü"}),
                ql({"kontaktor", "kesici", "asenkron_motor", "surucu"}), {}, "Türkçe broşür");
        yabanci("Hager", ql({"Kontaktör", "Koruma"}), ql({"kontaktor", "kesici"}), {}, "Türkçe katalog");
        yabanci("Festo", ql({"Pnömatik", "Sensör", "Servo, step motor"}), ql({"valf", "silindir", "servo_motor"}), {},
                "Türkçe katalog");
        yabanci("ifm", ql({"Sensör"}), G, ql({"ifm electronic"}), "Türkçe site");
        yabanci("Turck", ql({"Sensör", "G/Ç"}), G, {}, "Türkçe veri sayfası");
        yabanci("Delta", ql({"Güç kaynağı", "PLC", "Servo, sürücü"}), ql({"servo_motor", "surucu"}),
                ql({"delta electronics"}), "Türkçe sayfa");
        yabanci("Omron", ql({"PLC", "Sensör", "Röle"}), G, {}, "Distribütör");
        yabanci("Autonics", ql({"Sensör", "Sayıcı, zaman rölesi"}), G, {}, "Distribütör");
        yabanci("Pepperl+Fuchs", ql({"Sensör"}), G, ql({"pepperl fuchs", "pepperl"}), "Distribütör");
        yabanci("SICK", ql({"Sensör"}), G, {}, "Distribütör");
        yabanci("Panasonic", ql({"Sensör", "Servo"}), ql({"servo_motor"}), {}, "Distribütör");
        return t;
    }();
    return tablo;
}

const QStringList& EKLER() {
    static const QStringList ekler =
        ql({"a",       "ag",   "anonim", "aş",  "co",       "corp", "electric", "electronic", "electronics",
            "elektrik", "elektronik", "gmbh", "inc", "kg", "limited", "ltd", "san", "sanayi", "se", "tic",
            "ticaret", "ve", "ş", "şirketi", "şti"});
    return ekler;
}

QString _sade(const QString& metin) {
    if (metin.isEmpty()) return {};
    QString s = metin;
    s.replace(QChar(0x0049), QChar(0x0131)).replace(QChar(0x0130), QChar(u'i'));
    s = s.toLower();
    s.replace(QChar(0x0131), QChar(u'i'));
    s.replace(u'.', u' ').replace(u',', u' ');
    QString sonuc;
    sonuc.reserve(s.size());
    bool bos = false;
    for (QChar c : s) {
        if (bosluk(c)) {
            bos = true;
            continue;
        }
        if (bos && !sonuc.isEmpty()) sonuc += u' ';
        bos = false;
        sonuc += c;
    }
    return sonuc;
}

const Uretici* bul(const QString& uretici_adi) {
    const QString q_ = _sade(uretici_adi);
    if (q_.isEmpty()) return nullptr;
    auto onunde = [&](const QString& e) { return q_.size() > e.size() && q_.startsWith(e) && q_[e.size()] == u' '; };
    for (const Uretici& u : URETICILER()) {
        bool haric = false;
        for (const QString& h_ : u.haric) {
            const QString h = _sade(h_);
            if (q_ == h || onunde(h)) haric = true;
        }
        if (haric) continue;
        for (const QString& e_ : u.esler) {
            const QString e = _sade(e_);
            if (q_ == e) return &u;
            if (!onunde(e)) continue;
            if (e.contains(u' ')) return &u;
            const QStringList kalan = q_.mid(e.size() + 1).split(u' ');
            if (std::all_of(kalan.begin(), kalan.end(), [](const QString& w) { return EKLER().contains(w); }))
                return &u;
        }
    }
    return nullptr;
}

int sira(const QString& uretici_adi) {
    static katalog::ic::Hatirlayici<int> bellek(4096);
    return bellek.al(uretici_adi, [&] {
        const Uretici* u = bul(uretici_adi);
        return !u ? BILINMEYEN : u->yerli ? YERLI : YABANCI;
    });
}

bool yerli_mi(const QString& uretici_adi) { return sira(uretici_adi) == YERLI; }

QStringList oneriler(const std::optional<QString>& tur) {
    const bool var = tur && !tur->isEmpty();
    std::vector<std::tuple<int, int, QString, const Uretici*>> l;
    for (const Uretici& u : URETICILER())
        l.emplace_back(u.yerli ? 0 : 1, var && u.turler.contains(*tur) ? 0 : 1, _sade(u.ad), &u);
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
        return tesmar_ortak::qt::metin::karsilastir(std::get<2>(a), std::get<2>(b)) < 0;
    });
    QStringList adlar;
    for (const auto& e : l) adlar << std::get<3>(e)->ad;
    return adlar;
}

QString etiket(const QString& uretici_adi) {
    const Uretici* u = bul(uretici_adi);
    if (!u) return {};
    const int s = sira(uretici_adi);
    const auto& ad = SIRA_ADLARI[std::size_t(s)];
    QString e = QString::fromUtf8(ad.data(), qsizetype(ad.size()));
    const QString ayrinti = u->yerli ? u->yer : u->turkiye;
    if (!ayrinti.isEmpty()) e += QStringLiteral(" · ") + ayrinti;
    return e;
}

}  // namespace dv::ureticiler
