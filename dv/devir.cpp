#include "dv/devir.h"

#include "tesmar_ortak/sayi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace dv::devir {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

template <std::size_t N>
bool icinde(const std::array<std::string_view, N>& tablo, const QString& s) {
    const QByteArray b = s.toUtf8();
    return std::any_of(tablo.begin(), tablo.end(), [&](std::string_view t) { return b == QByteArrayView(t); });
}

// Unicode white space at both ends, as Python's str.strip() removes it.
QString kirp(const QString& s) {
    auto bosluk = [](QChar c) {
        const char16_t u = c.unicode();
        return c.isSpace() || (u >= 0x1C && u <= 0x1F);
    };
    qsizetype bas = 0, son = s.size();
    while (bas < son && bosluk(s[bas])) ++bas;
    while (son > bas && bosluk(s[son - 1])) --son;
    return s.mid(bas, son - bas);
}

const Deger* uye(const Deger& d, const char* anahtar) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(anahtar);
    return it == d.end() ? nullptr : &*it;
}

QString birlestir(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

// Windows reserves these device names, with or without an extension: a file
// so named would open the device instead.
bool aygit_adi_mi(const QString& ad) {
    const QString kok = kirp(ad.section(u'.', 0, 0)).toUpper();
    static const QStringList AYGITLAR{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (AYGITLAR.contains(kok)) return true;
    return kok.size() == 4 && (kok.startsWith(QStringLiteral("COM")) || kok.startsWith(QStringLiteral("LPT"))) &&
           kok[3] >= u'1' && kok[3] <= u'9';
}

}  // namespace

QString devir_yolu(const QString& klasor) {
    return birlestir(birlestir(klasor, qs(DEVIR_DOSYASI[0])), qs(DEVIR_DOSYASI[1]));
}

QString proje_klasoru(const QString& klasor) { return birlestir(klasor, QString::fromUtf8(ALT_KLASOR)); }

QString _metin(const Deger* v) {
    if (!v || !v->is_string()) return {};
    return kirp(QString::fromStdString(v->get<std::string>()));
}

std::optional<double> _deger(const Deger* v) {
    if (!v || v->is_boolean() || !v->is_number()) return std::nullopt;
    const double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

Notlar oku(const QString& klasor) {
    Notlar n;
    n.yol = devir_yolu(klasor);
    const QFileInfo bilgi(n.yol);
    if (!bilgi.exists() || !bilgi.isFile()) return n;
    const QString ad = bilgi.fileName();
    Deger kok;
    try {
        QFile f(n.yol);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
        QByteArray bayt = f.readAll();
        if (bayt.startsWith("\xEF\xBB\xBF")) bayt.remove(0, 3);
        kok = tesmar_ortak::json::oku(bayt.toStdString());
    } catch (const std::exception& e) {
        n.uyari = QStringLiteral("FEROLT'ın ihtiyaç dosyası okunamadı (") + ad + QStringLiteral("): ") +
                  QString::fromUtf8(e.what());
        return n;
    }
    if (!kok.is_object()) {
        n.uyari = QStringLiteral("FEROLT'ın ihtiyaç dosyası tanınmadı (") + ad + u')';
        return n;
    }
    n.var = true;
    if (const Deger* b = uye(kok, "bicim"); b && b->is_number_integer()) {
        // An integer beyond 64 bits counts as no format number.
        n.bicim = b->is_number_unsigned() && b->get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                      ? std::nullopt
                      : std::optional<std::int64_t>(b->get<std::int64_t>());
    }
    if (!n.bicim) {
        n.uyari = QStringLiteral("FEROLT dosyasında biçim numarası yok; okunabilen alanlar gösteriliyor");
    } else if (*n.bicim > BICIM) {
        n.uyari = QStringLiteral("Daha yeni FEROLT dosyası (biçim %1; bu program %2'i tanıyor) — okunabilen alanlar "
                                 "gösteriliyor")
                      .arg(*n.bicim)
                      .arg(BICIM);
    }
    n.kaynak = _metin(uye(kok, "kaynak"));
    n.tarih = _metin(uye(kok, "tarih"));
    n.sorular_surumu = _metin(uye(kok, "sorular_surumu"));
    if (const Deger* f = uye(kok, "fikir"); f && f->is_object()) {
        n.kimlik = _metin(uye(*f, "kimlik"));
        n.baslik = _metin(uye(*f, "baslik"));
    }
    if (const Deger* c = uye(kok, "cevaplar"); c && c->is_array()) {
        for (const Deger& e : *c) {
            if (!e.is_object()) continue;
            Cevap cv;
            cv.soru = _metin(uye(e, "soru"));
            cv.metin = _metin(uye(e, "metin"));
            cv.deger = _deger(uye(e, "deger"));
            if (cv.metin.isEmpty() && !cv.deger) continue;
            if (icinde(GIZLI, cv.soru)) continue;
            cv.soru_metni = _metin(uye(e, "soru_metni"));
            if (cv.soru_metni.isEmpty()) cv.soru_metni = cv.soru;
            if (cv.soru_metni.isEmpty()) cv.soru_metni = QStringLiteral("Soru");
            cv.ilgili = icinde(ILGILI, cv.soru);
            cv.birim = _metin(uye(e, "birim"));
            n.cevaplar.push_back(std::move(cv));
        }
    }
    return n;
}

QStringList projeler(const QString& klasor) {
    const QString k = proje_klasoru(klasor);
    const QDir d(k);
    if (!QFileInfo(k).isDir()) return {};
    QStringList adlar;
    for (const QString& ad : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!ad.toLower().endsWith(QString::fromUtf8(UZANTI)) || ad.startsWith(QStringLiteral(".kayit_"))) continue;
        if (!QFileInfo(d.filePath(ad)).isFile()) continue;
        adlar << ad;
    }
    std::stable_sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) {
        const QList<uint> ka = a.toLower().toUcs4(), kb = b.toLower().toUcs4();
        return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end());
    });
    QStringList sonuc;
    for (const QString& ad : adlar) sonuc << d.filePath(ad);
    return sonuc;
}

QString dosya_adi(const std::optional<QString>& metin) {
    QString s;
    for (QChar c : metin.value_or(QString())) {
        const char16_t u = c.unicode();
        if (u < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c)) continue;
        s += c;
    }
    s = kirp(s);
    while (!s.isEmpty() && (s.endsWith(u'.') || s.endsWith(u' '))) s.chop(1);
    if (s.isEmpty() || aygit_adi_mi(s)) return QStringLiteral("proje");
    return s;
}

QString onerilen_yol(const QString& klasor, const Notlar* devir) {
    QString ad;
    if (devir && !devir->kimlik.isEmpty()) ad = devir->kimlik;
    else ad = QFileInfo(QDir::cleanPath(klasor)).fileName();
    return birlestir(proje_klasoru(klasor), dosya_adi(ad) + QString::fromUtf8(UZANTI));
}

std::optional<QString> fikir_klasoru(const std::optional<QString>& proje_yolu) {
    if (!proje_yolu || proje_yolu->isEmpty()) return std::nullopt;
    const QFileInfo dosya(QDir::cleanPath(QDir::current().absoluteFilePath(*proje_yolu)));
    const QDir ust = dosya.absoluteDir();
    if (ust.dirName().toLower() != QString::fromUtf8(ALT_KLASOR)) return std::nullopt;
    const QString klasor = QFileInfo(ust.absolutePath()).absolutePath();
    if (!QFileInfo(devir_yolu(klasor)).isFile()) return std::nullopt;
    return klasor;
}

QString _sayi_metni(double x) { return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x))); }

std::vector<Oneri> sayisal_oneriler(const Notlar* d, std::optional<bool> dogrusal) {
    std::vector<Oneri> sonuc;
    if (!d) return sonuc;
    for (const Cevap& c : d->cevaplar) {
        if (!c.deger || c.birim.isEmpty()) continue;
        const QByteArray anahtar = kirp(c.birim).toCaseFolded().remove(u' ').toUtf8();
        const QByteArray soru = c.soru.toUtf8();
        const auto satir = std::find_if(SEVIYE2.begin(), SEVIYE2.end(), [&](const Birim& b) {
            return soru == QByteArrayView(b.soru) && anahtar == QByteArrayView(b.birim);
        });
        if (satir == SEVIYE2.end()) continue;
        if (dogrusal && *dogrusal != satir->dogrusal) continue;
        QString kaynak = QString::fromStdString(tesmar_ortak::sayi::g(*c.deger)) + u' ' + c.birim;
        kaynak.replace(u'.', u',');
        sonuc.push_back({c.soru, c.soru_metni, qs(satir->alan), *c.deger * satir->carpan, kaynak});
    }
    return sonuc;
}

QString cevap_metni(const Cevap& c) {
    if (!c.metin.isEmpty()) return c.metin;
    if (!c.deger) return {};
    QString s = _sayi_metni(*c.deger);
    if (!c.birim.isEmpty()) s += u' ' + c.birim;
    return s;
}

Deger kayit(const Notlar& n) {
    auto m = [](const QString& s) { return s.toStdString(); };
    Deger cevaplar = Deger::array();
    for (const Cevap& c : n.cevaplar) {
        Deger d = Deger::object();
        d["soru"] = m(c.soru);
        d["soru_metni"] = m(c.soru_metni);
        d["metin"] = m(c.metin);
        d["ilgili"] = c.ilgili;
        d["deger"] = c.deger ? Deger(*c.deger) : Deger(nullptr);
        d["birim"] = m(c.birim);
        cevaplar.push_back(std::move(d));
    }
    Deger d = Deger::object();
    d["var"] = n.var;
    d["uyari"] = m(n.uyari);
    d["bicim"] = n.bicim ? Deger(*n.bicim) : Deger(nullptr);
    d["kaynak"] = m(n.kaynak);
    d["tarih"] = m(n.tarih);
    d["kimlik"] = m(n.kimlik);
    d["baslik"] = m(n.baslik);
    d["sorular_surumu"] = m(n.sorular_surumu);
    d["cevaplar"] = std::move(cevaplar);
    d["yol"] = m(n.yol);
    return d;
}

QString cevap_metni(const Deger& c) {
    Cevap cv;
    auto metin = [&](const char* a) {
        auto it = c.find(a);
        return it != c.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    cv.metin = metin("metin");
    cv.birim = metin("birim");
    if (auto it = c.find("deger"); it != c.end() && it->is_number() && !it->is_boolean()) cv.deger = it->get<double>();
    return cevap_metni(cv);
}

}  // namespace dv::devir
