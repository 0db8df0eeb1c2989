// Least forms of the catalogue store's operations (see the header).
#include "dv/katalog_gecici.h"

#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/json.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace dv::katalog {
namespace {

QString m(const Deger& k, const char* a) {
    auto it = k.find(a);
    return it != k.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::optional<std::size_t> yer(const Katalog& k, const Anahtar& a) {
    if (!k.kayitlar.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < k.kayitlar.size(); ++i)
        if (anahtar(m(k.kayitlar[i], "uretici"), m(k.kayitlar[i], "siparis_no")) == a) return i;
    return std::nullopt;
}

}  // namespace

Deger yeni_kayit(const QString& uretici, const QString& siparis_no, const QString& tur, const QString& tanim) {
    if (!tur_bul(tur.toStdString()))
        throw KatalogHatasi(("Bilinmeyen malzeme türü: " + tur).toStdString());
    Deger k = Deger::object();
    k["uretici"] = uretici.trimmed().toStdString();
    k["siparis_no"] = siparis_no.trimmed().toStdString();
    k["tur"] = tur.toStdString();
    k["tanim"] = tanim.trimmed().toStdString();
    k["seri"] = "";
    k["degerler"] = Deger::object();
    k["fiyat"] = nullptr;
    k["para"] = "";
    k["kaynak"] = Deger{{"dosya", ""}, {"dil", ""}, {"tarih", ""}, {"alindi", ""}};
    k["not"] = "";
    return k;
}

QStringList denetle(const Deger& kayit) {
    QStringList u;
    const std::string tur = kayit.value("tur", std::string());
    auto d = kayit.find("degerler");
    if (d == kayit.end() || !d->is_object()) return u;
    for (auto it = d->begin(); it != d->end(); ++it) {
        const Alan* a = alan_tanimi(tur, it.key());
        if (!a || !sayisal(*a)) continue;
        const QString ad = QString::fromUtf8(a->etiket.data(), qsizetype(a->etiket.size()));
        if (!it->is_number() || it->is_boolean()) {
            u << ad + QStringLiteral(": '") + QString::fromStdString(it->is_string() ? it->get<std::string>() : it->dump()) +
                     QStringLiteral("' sayı değil");
            continue;
        }
        const double v = it->get<double>();
        if (a->aralik && (v < a->aralik->first || v > a->aralik->second))
            u << ad + QStringLiteral(": ") + deger_metni(tur, it.key(), *it) + QStringLiteral(" olağandışı");
    }
    return u;
}

QString bugun() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

Anahtar anahtar(const QString& uretici, const QString& siparis_no) {
    QString s = siparis_no.toUpper();
    for (QChar c : {QChar(u' '), QChar(u'-'), QChar(u'.'), QChar(u'/')}) s.remove(c);
    return {kucuk(uretici.trimmed()), s};
}

std::pair<QString, Anahtar> ekle(Katalog& k, Deger kayit, bool uzerine) {
    if (m(kayit, "siparis_no").trimmed().isEmpty()) throw KatalogHatasi("Sipariş numarası boş olamaz");
    const QString tur = m(kayit, "tur");
    if (!tur_bul(tur.toStdString())) throw KatalogHatasi(("Bilinmeyen malzeme türü: " + tur).toStdString());
    kayit.erase("_tur_varsayilan");
    Deger tam = yeni_kayit();
    for (auto it = kayit.begin(); it != kayit.end(); ++it) tam[it.key()] = it.value();
    const Anahtar a = anahtar(m(tam, "uretici"), m(tam, "siparis_no"));
    if (!k.kayitlar.is_array()) k.kayitlar = Deger::array();
    if (const auto i = yer(k, a)) {
        if (!uzerine) return {QStringLiteral("atlandı"), a};
        k.kayitlar[*i] = tam;
        return {QStringLiteral("güncellendi"), a};
    }
    k.kayitlar.push_back(tam);
    return {QStringLiteral("eklendi"), a};
}

int kaydet(Katalog& k) {
    if (!k.yol || k.yol->isEmpty()) return 0;
    Deger dosya{{"bicim", "dv-katalog-1"}, {"kayitlar", k.kayitlar}};
    tesmar_ortak::dosya::atomik_yaz(k.yol->toStdString(), tesmar_ortak::json::yaz_girintili(dosya, 1));
    return 0;
}

void sil(Katalog& k, const Anahtar& a) {
    const auto i = yer(k, a);
    if (!i) throw KatalogHatasi("Kayıt yok");
    k.kayitlar.erase(*i);
}

Anahtar kopyala(Katalog&, const Anahtar&) { throw KatalogHatasi("Bu kayıt zaten sizin kataloğunuzda"); }

std::optional<Deger> kayit(const Katalog& k, const std::optional<Anahtar>& a) {
    if (!a) return std::nullopt;
    if (const auto i = yer(k, *a)) return k.kayitlar[*i];
    return std::nullopt;
}

std::vector<Deger> tum(const Katalog& k) {
    std::vector<Deger> l;
    if (k.kayitlar.is_array())
        for (const Deger& r : k.kayitlar) l.push_back(r);
    return l;
}

int kendi_kayit_sayisi(const Katalog& k) { return k.kayitlar.is_array() ? int(k.kayitlar.size()) : 0; }
bool salt_okunur(const Katalog&, const Anahtar&) { return false; }
QString etiket(const Katalog&, const Anahtar&) { return {}; }
QStringList uretici_etiketleri(const Katalog&) { return {}; }

std::vector<Deger> ara(const Katalog& k, const QString& metin, const std::optional<QString>& tur, bool) {
    std::vector<Deger> l;
    const QStringList sozler = kucuk(metin).split(u' ', Qt::SkipEmptyParts);
    for (const Deger& r : tum(k)) {
        if (tur && !tur->isEmpty() && m(r, "tur") != *tur) continue;
        const QString hepsi = kucuk(m(r, "siparis_no") + u' ' + m(r, "uretici") + u' ' + m(r, "tanim") + u' ' +
                                    m(r, "seri") + u' ' + QString::fromStdString(r.value("degerler", Deger::object()).dump()));
        bool tamam = true;
        for (const QString& s : sozler) tamam = tamam && hepsi.contains(s);
        if (tamam) l.push_back(r);
    }
    return l;
}

Katalog ac(const QString& yol) {
    Katalog k(yol);
    QFile f(yol);
    if (!f.exists()) return k;
    if (!f.open(QIODevice::ReadOnly))
        throw KatalogHatasi(("Katalog okunamadı: " + yol + " (" + f.errorString() + ")").toStdString());
    try {
        const Deger d = tesmar_ortak::json::oku(f.readAll().toStdString());
        if (!d.is_object() || d.value("bicim", std::string()) != "dv-katalog-1")
            throw KatalogHatasi(("Bu dosya TESMAR DRAVON firma kataloğu değil (" + yol + ")").toStdString());
        k.kayitlar = d.value("kayitlar", Deger::array());
    } catch (const KatalogHatasi&) {
        throw;
    } catch (const std::exception& e) {
        throw KatalogHatasi(("Katalog okunamadı: " + yol + " (" + QString::fromUtf8(e.what()) + ")").toStdString());
    }
    return k;
}

void ayar_yaz(const QString&) {}

}  // namespace dv::katalog

namespace dv::ureticiler {

const std::vector<katalog::Deger>& URETICILER() {
    static const std::vector<katalog::Deger> l;
    return l;
}

QString _sade(const QString& ad) {
    QString s = katalog::kucuk(ad);
    s.replace(QChar(0x0131), u'i');
    s.replace(u'.', u' ');
    s.replace(u',', u' ');
    return s.simplified();
}

QStringList oneriler(const std::optional<QString>&) { return {}; }

}  // namespace dv::ureticiler
