// Multi-core cables: cores in use and in order, changing, dissolving,
// gathering wires into cables, and the designation line across the cores.

#include "dv/model.h"
#include "dv/model_yer_ic.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace dv::model {

using namespace ic;

namespace {

QString metin(const Deger& d) {
    if (d.is_string()) return qm(d.get_ref<const std::string&>());
    if (d.is_null()) return {};
    return metin_bicimi(d);
}

QString uye_metni(const Deger& kayit, const char* anahtar) {
    auto it = kayit.find(anahtar);
    return it == kayit.end() ? QString() : metin(*it);
}

bool kablosu(const Deger& t, const std::string& bmk) {
    auto it = t.find("kablo");
    return it != t.end() && it->is_string() && it->get_ref<const std::string&>() == bmk;
}

// A stored core count as a whole number: empty, zero or unreadable read as 0.
std::int64_t sayi_olarak(const Deger& d) {
    if (d.is_boolean()) return d.get<bool>() ? 1 : 0;
    if (const std::optional<std::int64_t> k = tam(d)) return *k;
    if (d.is_string()) {
        bool tamam = false;
        const std::int64_t k = qm(d.get<std::string>()).trimmed().toLongLong(&tamam);
        return tamam ? k : 0;
    }
    return 0;
}

// A typed core count: an integer as it is; a text holding a whole decimal
// number (blanks around it and a sign allowed). `buyuk`: too large for any
// cable, kept as text for the message.
struct DamarSayisi {
    std::int64_t deger = 0;
    QString yazi;
};

std::optional<DamarSayisi> damar_sayisi_oku(const Deger& v) {
    if (v.is_number_integer()) return DamarSayisi{v.get<std::int64_t>(), metin_bicimi(v)};
    if (!v.is_string()) return std::nullopt;
    const QString s = qm(v.get<std::string>()).trimmed();
    qsizetype i = 0;
    bool eksi = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) eksi = s[i++] == u'-';
    const QString rakamlar = s.mid(i);
    if (!rakamlar_mi(rakamlar)) return std::nullopt;
    const QString n = sayi_normal(rakamlar);
    const QString yazi = (eksi && n != u"0" ? QStringLiteral("-") : QString()) + n;
    if (n.size() > 15) return DamarSayisi{eksi ? -1000000 : 1000000, yazi};
    return DamarSayisi{(eksi ? -1 : 1) * n.toLongLong(), yazi};
}

Deger yeni_kablo_kaydi(const QString& bmk, const QString& tip, const QString& kesit, const QString& aciklama) {
    Deger k = kablo_malzemesi_varsayilani();
    k["degerler"] = Deger::object();
    k["bmk"] = s8(bmk);
    k["tip"] = s8(tip);
    k["damar"] = 0;
    k["kesit"] = s8(kesit);
    k["aciklama"] = s8(aciklama);
    k["uzunluk"] = nullptr;
    return k;
}

}  // namespace

// ---- Natural order of core names ----------------------------------------------------------

DogalAnahtar _dogal(const QString& s) {
    DogalAnahtar a;
    a.metinler.emplace_back();
    const QList<uint> k = s.toUcs4();
    for (qsizetype i = 0; i < k.size();) {
        const char32_t c = k[i];
        if (!QChar::isDigit(c)) {
            a.metinler.back() += c;
            ++i;
            continue;
        }
        std::string n;
        for (; i < k.size() && QChar::isDigit(char32_t(k[i])); ++i) {
            const int d = QChar::digitValue(char32_t(k[i]));
            if (n.empty() && d == 0) continue;
            n += char('0' + d);
        }
        a.sayilar.push_back(std::move(n));
        a.metinler.emplace_back();
    }
    return a;
}

DogalAnahtar _dogal(const Deger& s) { return _dogal(metin(s)); }

std::strong_ordering operator<=>(const DogalAnahtar& a, const DogalAnahtar& b) {
    const std::size_t n = std::min(a.metinler.size(), b.metinler.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (auto c = a.metinler[i].compare(b.metinler[i]); c != 0)
            return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        if (i + 1 >= n) break;
        const std::string& x = a.sayilar[i];
        const std::string& y = b.sayilar[i];
        if (x.size() != y.size()) return x.size() < y.size() ? std::strong_ordering::less : std::strong_ordering::greater;
        if (auto c = x.compare(y); c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // One is the beginning of the other: compare what follows the shared part.
    const std::size_t uzun_a = a.metinler.size() + a.sayilar.size();
    const std::size_t uzun_b = b.metinler.size() + b.sayilar.size();
    return uzun_a <=> uzun_b;
}

// ---- Cores -----------------------------------------------------------------------------------

int Proje::_damar_sayisi(const QString& bmk) const {
    const std::string b = s8(bmk);
    QSet<QString> adlar;
    for (const auto& [k, t] : teller)
        if (kablosu(t, b)) adlar.insert(uye_metni(t, "damar"));
    return int(adlar.size());
}

std::vector<const Deger*> Proje::kablo_damarlari(const QString& bmk) const {
    const std::string b = s8(bmk);
    struct Oge {
        DogalAnahtar dogal;
        TelSirasi sira;
        const Deger* tel;
    };
    std::vector<Oge> ogeler;
    for (const auto& [k, t] : teller) {
        if (!kablosu(t, b)) continue;
        TelSirasi sira;
        try {
            sira = _tel_sirasi(t);
        } catch (const ModelHatasi&) {
            // An end the project lacks (a damaged file): after the readable
            // wires of its page, so the list can still be shown.
            const double son = std::numeric_limits<double>::infinity();
            sira = {tam(t.value("sayfa", Deger())).value_or(0), SUTUN_SAYISI, son, son, k};
        }
        ogeler.push_back({_dogal(t.value("damar", Deger(""))), sira, &t});
    }
    std::sort(ogeler.begin(), ogeler.end(), [](const Oge& x, const Oge& y) {
        if (auto c = x.dogal <=> y.dogal; c != 0) return c < 0;
        return x.sira < y.sira;
    });
    std::vector<const Deger*> sonuc;
    sonuc.reserve(ogeler.size());
    for (const Oge& o : ogeler) sonuc.push_back(o.tel);
    return sonuc;
}

// ---- Changing and dissolving ----------------------------------------------------------------

void Proje::kablo_degistir(const QString& bmk, const std::optional<QString>& yeni_bmk, const Alanlar& alanlar) {
    if (!kablolar.contains(s8(bmk))) hata(QStringLiteral("Kablo yok: ") + bmk);
    for (const auto& [ad_, v] : alanlar)
        if (std::none_of(KABLO_ALANLARI.begin(), KABLO_ALANLARI.end(), [&](std::string_view a) { return qs(a) == ad_; }))
            hata(QStringLiteral("Bilinmeyen kablo alanı: ") + ad_);
    Alanlar yazilacak = alanlar;
    for (auto& [ad_, v] : yazilacak) {
        if (ad_ != u"damar") continue;
        const std::optional<DamarSayisi> d = damar_sayisi_oku(v);
        if (!d) hata(QStringLiteral("Damar sayısı tamsayı olur (") + metin(v) + u')');
        const int kullanilan = _damar_sayisi(bmk);
        if (d->deger < 1 || d->deger > 200 || d->deger < kullanilan)
            hata(bmk + QStringLiteral(": damar sayısı ") + QString::number(kullanilan) + QStringLiteral("–200 olur (") +
                 d->yazi + u')');
        v = d->deger;
    }
    for (auto& [ad_, v] : yazilacak) {
        if (ad_ != u"uzunluk") continue;
        const std::optional<double> u = _uzunluk(v);
        v = u ? Deger(*u) : Deger();
    }
    const QString yeni = yeni_bmk.value_or(QString()).trimmed();
    const bool adlandir = !yeni.isEmpty() && yeni != bmk;
    if (adlandir && kablolar.contains(s8(yeni))) hata(yeni + QStringLiteral(" kablosu zaten var"));
    islem(QStringLiteral("Kablo özellikleri"), [&] {
        Deger& kayit = kablolar[s8(bmk)];
        for (const auto& [ad_, v] : yazilacak) kayit[s8(ad_)] = v;
        if (!adlandir) return;
        const std::string eski = s8(bmk), y = s8(yeni);
        Deger tasinan = std::move(kayit);
        tasinan["bmk"] = y;
        kablolar.erase(eski);
        kablolar[y] = std::move(tasinan);
        for (auto& [k, t] : teller)
            if (kablosu(t, eski)) t["kablo"] = y;
    });
}

bool Proje::kablo_malzemesi_ata(const QString& bmk, const Deger& kayit) {
    if (!kablolar.contains(s8(bmk))) hata(QStringLiteral("Kablo yok: ") + bmk);
    islem(QStringLiteral("Kablo malzemesi"), [&] {
        Deger& k = kablolar[s8(bmk)];
        if (kayit.is_null()) {
            for (const char* a : {"malzeme", "uretici", "siparis_no", "tur"}) k[a] = "";
            k["degerler"] = Deger::object();
            return;
        }
        const QString tanim_ = uye_metni(kayit, "tanim");
        const QString siparis = uye_metni(kayit, "siparis_no");
        k["malzeme"] = s8(tanim_.isEmpty() ? siparis : tanim_);
        k["uretici"] = s8(uye_metni(kayit, "uretici"));
        k["siparis_no"] = s8(siparis);
        k["tur"] = s8(uye_metni(kayit, "tur"));
        Deger degerler = Deger::object();
        auto it = kayit.find("degerler");
        if (it != kayit.end() && it->is_object())
            for (auto d = it->begin(); d != it->end(); ++d) degerler[d.key()] = d.value();
        k["degerler"] = std::move(degerler);
    });
    return true;
}

void Proje::kablo_coz(const QString& bmk) {
    const std::string b = s8(bmk);
    if (!kablolar.contains(b)) hata(QStringLiteral("Kablo yok: ") + bmk);
    islem(QStringLiteral("Kabloyu çöz"), [&] {
        for (auto& [k, t] : teller)
            if (kablosu(t, b)) {
                t["kablo"] = "";
                t["damar"] = "";
            }
        kablolar.erase(b);
    });
}

// ---- Gathering wires into cables ---------------------------------------------------------------

QString Proje::kablo_olustur(const std::vector<std::int64_t>& tel_kimlikleri, const std::optional<QString>& bmk,
                             const QString& tip, const Deger& damar, const QString& kesit,
                             const QString& aciklama) {
    std::vector<const Deger*> secilen;
    for (std::int64_t k : tel_kimlikleri) secilen.push_back(&_tel(k));
    if (secilen.empty()) hata(QStringLiteral("Kablo için en az bir tel seçin"));
    QString etiket = bmk.value_or(QString()).trimmed();
    if (etiket.isEmpty()) etiket = sonraki_kablo();
    if (kablolar.contains(s8(etiket))) hata(etiket + QStringLiteral(" kablosu zaten var — 'Kabloya ekle' kullanın"));
    const Deger istenen = damar.is_null() || (damar.is_string() && damar.get_ref<const std::string&>().empty())
                              ? Deger(static_cast<std::int64_t>(tel_kimlikleri.size()))
                              : damar;
    QString ortak_kesit = kesit;
    if (ortak_kesit.isEmpty()) {
        ortak_kesit = uye_metni(*secilen.front(), "kesit");
        for (const Deger* t : secilen)
            if (uye_metni(*t, "kesit") != ortak_kesit) {
                ortak_kesit.clear();
                break;
            }
    }
    islem(QStringLiteral("Kablo"), [&] {
        kablolar[s8(etiket)] = yeni_kablo_kaydi(etiket, tip, ortak_kesit, aciklama);
        kabloya_ekle(etiket, tel_kimlikleri, true);
        kablo_degistir(etiket, std::nullopt, {{QStringLiteral("damar"), istenen}});
    });
    return etiket;
}

void Proje::kabloya_ekle(const QString& bmk, const std::vector<std::int64_t>& tel_kimlikleri, bool _buyut) {
    const std::string b = s8(bmk);
    if (!kablolar.contains(b)) hata(QStringLiteral("Kablo yok: ") + bmk);
    std::vector<std::pair<std::int64_t, const Deger*>> secilen;
    for (std::int64_t k : tel_kimlikleri) secilen.emplace_back(k, &_tel(k));
    std::int64_t yeni_sayisi = 0;
    for (const auto& [k, t] : secilen)
        if (!kablosu(*t, b)) ++yeni_sayisi;
    const Deger& kayit = kablolar[b];
    const Deger kayitli = kayit.value("damar", Deger());
    const int kullanilan = _damar_sayisi(bmk);
    if (!_buyut && kullanilan + yeni_sayisi > sayi_olarak(kayitli))
        hata(bmk + QStringLiteral(": boş damar yok (") + metin(kayitli) + QStringLiteral(" damarın ") +
             QString::number(kullanilan) + QStringLiteral("'i kullanılıyor) — damar sayısını büyütün"));
    std::vector<std::pair<TelSirasi, std::int64_t>> sira;
    for (const auto& [k, t] : secilen) sira.emplace_back(_tel_sirasi(*t), k);
    std::stable_sort(sira.begin(), sira.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [s, k] : sira) {
        const Deger& t = _tel(k);
        const QString no = uye_metni(t, "no");
        if (metin_uyesi(t, "tur") != "kablo") hata(no + QStringLiteral(" hortum — çok damarlı kablo yalnız elektrikte"));
        const QString diger = uye_metni(t, "kablo");
        if (!diger.isEmpty() && diger != bmk)
            hata(no + QStringLiteral(" zaten ") + diger + QStringLiteral(" kablosunda — önce kablodan çıkarın"));
    }
    islem(QStringLiteral("Kabloya ekle"), [&] {
        std::set<QString> kullanilan_adlar;
        for (const auto& [k, t] : teller)
            if (kablosu(t, b)) kullanilan_adlar.insert(uye_metni(t, "damar"));
        std::int64_t sayac = 1;
        for (const auto& [s, k] : sira) {
            Deger& t = _tel(k);
            if (kablosu(t, b)) continue;
            while (kullanilan_adlar.count(QString::number(sayac))) ++sayac;
            const QString ad_ = QString::number(sayac);
            t["kablo"] = b;
            t["damar"] = s8(ad_);
            kullanilan_adlar.insert(ad_);
        }
        Deger& k = kablolar[b];
        const std::int64_t eski = sayi_olarak(k.value("damar", Deger()));
        k["damar"] = std::max<std::int64_t>(eski, static_cast<std::int64_t>(kullanilan_adlar.size()));
    });
}

void Proje::kablodan_cikar(const std::vector<std::int64_t>& tel_kimlikleri) {
    for (std::int64_t k : tel_kimlikleri) _tel(k);
    islem(QStringLiteral("Kablodan çıkar"), [&] {
        for (std::int64_t k : tel_kimlikleri) {
            Deger& t = _tel(k);
            t["kablo"] = "";
            t["damar"] = "";
        }
    });
}

// ---- Designation line ------------------------------------------------------------------------

std::optional<KabloCizgisi> Proje::kablo_cizgisi(const QString& bmk, std::int64_t sayfa_no) const {
    const std::string b = s8(bmk);
    struct Parca {
        Konum p, q;
        bool dikey;
    };
    std::vector<Parca> enuzun;
    bool var = false;
    for (const auto& [k, t] : teller) {
        if (!kablosu(t, b) || tam(t.value("sayfa", Deger())) != sayfa_no || !tel_uclari_var(t)) continue;
        var = true;
        const Yol yol = tel_yolu(t);
        // A route of one point has no segment and adds nothing to the line.
        if (yol.size() < 2) continue;
        std::size_t en = 0;
        double en_boy = -1;
        for (std::size_t i = 0; i + 1 < yol.size(); ++i) {
            const double boy = std::abs(yol[i].x - yol[i + 1].x) + std::abs(yol[i].y - yol[i + 1].y);
            if (boy > en_boy) {
                en = i;
                en_boy = boy;
            }
        }
        enuzun.push_back({yol[en], yol[en + 1], std::abs(yol[en].x - yol[en + 1].x) < YOL_TOLERANSI});
    }
    if (!var || enuzun.empty()) return std::nullopt;
    const std::size_t dikey_sayisi =
        std::size_t(std::count_if(enuzun.begin(), enuzun.end(), [](const Parca& p) { return p.dikey; }));
    const bool dikey = 2 * dikey_sayisi >= enuzun.size();
    std::vector<Parca> kullanilan;
    for (const Parca& p : enuzun)
        if (p.dikey == dikey) kullanilan.push_back(p);
    auto capraz = [&](Konum k) { return dikey ? k.x : k.y; };
    auto boyunca = [&](Konum k) { return dikey ? k.y : k.x; };
    double lo = capraz(kullanilan.front().p), hi = lo;
    double alt = std::min(boyunca(kullanilan.front().p), boyunca(kullanilan.front().q));
    double ust = std::max(boyunca(kullanilan.front().p), boyunca(kullanilan.front().q));
    std::vector<double> ortalar;
    for (const Parca& p : kullanilan) {
        lo = std::min(lo, capraz(p.p));
        hi = std::max(hi, capraz(p.p));
        alt = std::max(alt, std::min(boyunca(p.p), boyunca(p.q)));
        ust = std::min(ust, std::max(boyunca(p.p), boyunca(p.q)));
        ortalar.push_back((boyunca(p.p) + boyunca(p.q)) / 2);
    }
    double m;
    if (alt < ust) {
        m = (alt + ust) / 2;
    } else {
        std::sort(ortalar.begin(), ortalar.end());
        m = ortalar[ortalar.size() / 2];
    }
    m = std::nearbyint(m / 2.5) * 2.5 + 0.0;

    QString yazi = bmk;
    auto kayit = kablolar.find(b);
    // A cable record missing (a damaged file): the tag alone.
    if (kayit != kablolar.end()) {
        const QString damar = uye_metni(*kayit, "damar");
        const QString kesit = uye_metni(*kayit, "kesit");
        yazi += QStringLiteral("  ") + damar + (kesit.isEmpty() ? QStringLiteral(" damar") : QStringLiteral("×") + kesit);
    }
    if (dikey) return KabloCizgisi{{lo - 4, m}, {hi + 4, m}, {hi + 5, m + 1.5}, yazi};
    return KabloCizgisi{{m, lo - 4}, {m, hi + 4}, {m + 1.5, hi + 5}, yazi};
}

}  // namespace dv::model
