#include "dv/listeler.h"

#include "dv/hidrolik.h"
#include "dv/metraj.h"
#include "dv/plc.h"
#include "dv/pnomatik.h"

#include "tesmar_ortak/sayi.h"

#include <array>
#include <list>

namespace dv::listeler {

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

QStringList basliklar(std::initializer_list<const char*> l) {
    QStringList s;
    for (const char* b : l) s << q(b);
    return s;
}

}  // namespace

const std::vector<ListeTanimi>& LISTELER() {
    static const std::vector<ListeTanimi> tablo = [] {
        std::vector<ListeTanimi> t;
        auto ekle = [&](const char* ad, ListeIslevi f, const char* dosya, QStringList sutunlar = {}) {
            t.push_back({q(ad), std::move(f), q(dosya), std::move(sutunlar)});
        };
        ekle("Kablo", [](const model::Proje& p) { return kablo_listesi(p); }, "kablo_listesi");
        ekle("Çok damarlı kablo", cok_damarli_listesi, "cok_damarli_kablo");
        ekle("Hortum", [](const model::Proje& p) { return kablo_listesi(p, QStringLiteral("hortum")); },
             "hortum_listesi");
        ekle("Atölye bağlantı", baglanti_listesi, "baglanti_listesi");
        ekle("Metraj", metraj::metraj_listesi, "metraj_listesi");
        ekle("Klemens", klemens_listesi, "klemens_listesi");
        ekle("Parça", malzeme_listesi, "parca_listesi");
        ekle("G/Ç", gc_listesi, "gc_listesi");
        ekle("PLC adımları", plc::adim_listesi, "plc_adimlari");
        ekle("Çapraz başvuru", capraz_listesi, "capraz_basvuru");
        ekle("Pano", pano_listesi, "pano_listesi");
        ekle("Pano kapağı", kapak_listesi, "pano_kapagi");
        ekle("Tahrik", tahrik_listesi, "tahrik_listesi");
        ekle("Hava tüketimi", pnomatik::hava_listesi, "hava_tuketimi");
        ekle("Hidrolik ünite", hidrolik::liste, "hidrolik_unite");
        return t;
    }();
    return tablo;
}

const ListeTanimi* liste_tanimi(const QString& ad) {
    for (const ListeTanimi& t : LISTELER())
        if (t.baslik == ad) return &t;
    return nullptr;
}

Liste hesapla(const ListeTanimi& t, const model::Proje& proje) {
    if (t.islev) return t.islev(proje);
    return Liste{t.sutunlar, {}};
}

QString DOSYA_ADLARI(const QString& ad) {
    const ListeTanimi* t = liste_tanimi(ad);
    return t ? t->dosya : QString();
}

bool SAYI_SUTUNLARI(const QString& baslik) {
    static const QSet<QString> sutunlar = [] {
        QSet<QString> s;
        for (const char* b : {"No", "Kullanılan", "Sıra", "Uzunluk (m)", "Miktar", "Adım", "Sonraki", "Delik no",
                              "X (mm)", "Y (mm)", "Derinlik (mm)", "Motor RMS torku (Nm)", "Motor tepe torku (Nm)",
                              "En büyük devir (d/d)", "Atalet oranı", "Basınç (bar)", "Çevrim başına (Nl)",
                              "Çevrim / dk", "Tüketim (Nl/dk)", "Debi (L/dk)", "Süre (s)", "Güç (kW)"})
            s.insert(q(b));
        return s;
    }();
    return sutunlar.contains(baslik);
}

// ---- Sort key -------------------------------------------------------------------------------

namespace {

constexpr char32_t DIGER = 0;
constexpr char32_t SAYI = char32_t(1) << 30;
constexpr char32_t HARF = char32_t(2) << 30;

// Position + 1 in the alphabet of the Basic Latin and Latin Extended-A letters; 0 elsewhere.
const std::array<std::uint8_t, 0x180>& harf_yerleri() {
    static const std::array<std::uint8_t, 0x180> t = [] {
        std::array<std::uint8_t, 0x180> a{};
        for (std::size_t i = 0; ALFABE[i]; ++i) a[ALFABE[i]] = std::uint8_t(i + 1);
        return a;
    }();
    return t;
}

}  // namespace

Anahtar _tr_anahtar(const QString& metin) {
    QString k = metin;
    k.replace(QChar(u'I'), QChar(u'ı')).replace(QChar(u'İ'), QChar(u'i'));
    k = k.toLower();
    const auto& yer = harf_yerleri();
    Anahtar a;
    a.reserve(std::size_t(k.size()) + 2);
    const QList<uint> c = k.toUcs4();
    std::string rakam;
    for (qsizetype i = 0; i < c.size();) {
        const char32_t h = c[i];
        if (!QChar::isDigit(h)) {
            const std::uint8_t y = h < yer.size() ? yer[h] : 0;
            a.push_back(y ? HARF | char32_t(y - 1) : DIGER | h);
            ++i;
            continue;
        }
        rakam.clear();
        for (; i < c.size() && QChar::isDigit(char32_t(c[i])); ++i) {
            const int d = QChar::digitValue(char32_t(c[i]));
            if (rakam.empty() && d == 0) continue;
            rakam += char('0' + d);
        }
        if (rakam.empty()) rakam = "0";
        // Equal lengths group alike, so the groups compare as the digits do.
        a.push_back(SAYI | char32_t(rakam.size()));
        for (std::size_t j = 0; j < rakam.size(); j += 9) {
            char32_t grup = 0;
            for (std::size_t m = j; m < std::min(rakam.size(), j + 9); ++m) grup = grup * 10 + char32_t(rakam[m] - '0');
            a.push_back(grup);
        }
    }
    return a;
}

namespace {

constexpr std::size_t ONBELLEK = 65536;

struct Onbellek {
    std::list<std::pair<QString, Anahtar>> sira;  // most recent first
    QHash<QString, std::list<std::pair<QString, Anahtar>>::iterator> dizin;
};

Onbellek& onbellek() {
    static Onbellek o;
    return o;
}

}  // namespace

Anahtar tr_anahtar(const QString& metin) {
    Onbellek& o = onbellek();
    if (auto i = o.dizin.constFind(metin); i != o.dizin.cend()) {
        o.sira.splice(o.sira.begin(), o.sira, *i);
        return (*i)->second;
    }
    Anahtar a = _tr_anahtar(metin);
    o.sira.emplace_front(metin, a);
    o.dizin.insert(metin, o.sira.begin());
    if (o.sira.size() > ONBELLEK) {
        o.dizin.remove(o.sira.back().first);
        o.sira.pop_back();
    }
    return a;
}

Anahtar tr_anahtar(const Hucre& h) { return tr_anahtar(hucre_metni(h)); }

std::size_t anahtar_onbellegi() { return onbellek().sira.size(); }

QStringList tr_sirala(QStringList l) {
    std::vector<QString> v(l.begin(), l.end());
    sirala(v, [](const QString& s) { return tr_anahtar(s); });
    return QStringList(v.begin(), v.end());
}

}  // namespace dv::listeler
