// Catalogue types, number reading, value texts and wire keys.
#include "dv/katalog.h"

#include "tesmar_ortak/sayi.h"

#include <QRegularExpression>

#include <cmath>
#include <list>
#include <unordered_map>

namespace dv::katalog {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// General format with six significant digits, as a catalogue value or a key
// number is written ("." kept).
QString g6(double x) { return QString::fromStdString(tesmar_ortak::sayi::g(x, 6)); }

// A run of decimal digits of any script as a number.
std::optional<double> ondalik(const QString& metin) {
    QString ascii;
    ascii.reserve(metin.size());
    for (QChar c : metin) {
        if (c == u'.' || c == u'+' || c == u'-') ascii += c;
        else if (c.isDigit() && c.digitValue() >= 0) ascii += QChar(u'0' + c.digitValue());
        else return std::nullopt;
    }
    static const QRegularExpression bicim(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]*)?$"));
    if (!bicim.match(ascii).hasMatch()) return std::nullopt;
    bool tamam = false;
    const double d = ascii.toDouble(&tamam);
    if (!tamam) return std::nullopt;
    return d;
}

}  // namespace

const std::vector<Tur>& TURLER() {
    static const std::vector<Tur> turler{
#include "dv/katalog_turler.inc"
    };
    return turler;
}

const Tur* tur_bul(std::string_view anahtar) {
    for (const Tur& t : TURLER())
        if (t.anahtar == anahtar) return &t;
    return nullptr;
}

QString tur_etiketi(std::string_view anahtar) {
    const Tur* t = tur_bul(anahtar);
    return qs(t ? t->etiket : tur_bul("genel")->etiket);
}

const std::vector<Alan>& alanlar(std::string_view tur) {
    const Tur* t = tur_bul(tur);
    return (t ? t : tur_bul("genel"))->alanlar;
}

const Alan* alan_tanimi(std::string_view tur, std::string_view anahtar) {
    for (const Alan& a : alanlar(tur))
        if (a.anahtar == anahtar) return &a;
    return nullptr;
}

bool sayisal(const Alan& a) { return !a.birim.empty() || a.aralik.has_value(); }

Okunan sayi(const QString& metin, const QString& dil) {
    // Number part: a sign touching a digit, then digits, points, commas and
    // blanks; the rest may not hold a line break except one at the very end.
    static const QRegularExpression desen(QStringLiteral("^\\s*([+-]?\\d[\\d.,\\s]*)(.*)$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = desen.match(metin);
    if (!m.hasMatch()) return {std::nullopt, metin.trimmed()};
    QString parca = m.captured(1).trimmed();
    parca.remove(u' ');
    parca.remove(QChar(0x00A0));
    if (dil == u"en") {
        parca.remove(u',');
    } else {
        static const QRegularExpression binlik(QStringLiteral("\\.\\d{3}$"), QRegularExpression::UseUnicodePropertiesOption);
        if (parca.contains(u',') || binlik.match(parca.right(4)).hasMatch()) {
            parca.remove(u'.');
            parca.replace(u',', u'.');
        }
    }
    const auto d = ondalik(parca);
    if (!d) return {std::nullopt, metin.trimmed()};
    return {*d, m.captured(2).trimmed()};
}

Okunan sayi(const Deger& d, const QString& dil) {
    if (d.is_null()) return {};
    if (d.is_number() && !d.is_boolean()) return {d.get<double>(), QString()};
    if (d.is_string()) return sayi(QString::fromStdString(d.get<std::string>()), dil);
    return sayi(QString::fromStdString(d.dump()), dil);
}

QString deger_metni(std::string_view tur, std::string_view anahtar, const Deger& deger) {
    std::string_view birim;
    if (const Alan* a = alan_tanimi(tur, anahtar)) {
        birim = a->birim;
    } else {
        for (const EkAlan& e : EK_ALANLAR)
            if (e.anahtar == anahtar) birim = e.birim;
    }
    QString s;
    if (deger.is_number_float()) s = QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(deger.get<double>(), 6)));
    else if (deger.is_number_unsigned()) s = QString::number(deger.get<std::uint64_t>());
    else if (deger.is_number_integer()) s = QString::number(deger.get<std::int64_t>());
    else if (deger.is_string()) s = QString::fromStdString(deger.get<std::string>());
    else if (deger.is_boolean()) s = deger.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    else if (deger.is_null()) s = QStringLiteral("None");
    else s = QString::fromStdString(deger.dump(-1, ' ', false, Deger::error_handler_t::replace));
    return (s + u' ' + qs(birim)).trimmed();
}

std::vector<std::pair<QString, QString>> deger_satirlari(std::string_view tur, const Deger& degerler) {
    std::vector<std::pair<QString, QString>> satirlar;
    if (!degerler.is_object()) return satirlar;
    const auto& liste = alanlar(tur);
    for (const Alan& a : liste) {
        auto it = degerler.find(std::string(a.anahtar));
        if (it != degerler.end()) satirlar.emplace_back(qs(a.etiket), deger_metni(tur, a.anahtar, *it));
    }
    for (auto it = degerler.begin(); it != degerler.end(); ++it) {
        const std::string& k = it.key();
        bool alan_mi = false;
        for (const Alan& a : liste) alan_mi = alan_mi || a.anahtar == k;
        if (alan_mi) continue;
        QString etiket = QString::fromStdString(k);
        for (const EkAlan& e : EK_ALANLAR)
            if (e.anahtar == k) etiket = qs(e.etiket);
        satirlar.emplace_back(etiket, deger_metni(tur, k, it.value()));
    }
    return satirlar;
}

QString kucuk(const QString& metin) {
    QString s = metin;
    s.replace(QChar(0x0049), QChar(0x0131));
    s.replace(QChar(0x0130), QChar(0x0069));
    return s.toLower();
}

QString _sayilar(const QString& metin) {
    QString s = kucuk(metin);
    s.replace(QChar(0x00D7), u'x');
    s.replace(u'/', u'x');
    s.replace(u',', u'.');
    static const QRegularExpression sayi_deseni(QStringLiteral("\\d+(?:\\.\\d+)?"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression ayirici(QStringLiteral("\\d\\s*x\\s*ø?\\s*\\d"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QStringList sayilar;
    for (auto it = sayi_deseni.globalMatch(s); it.hasNext();) sayilar << it.next().captured(0);
    if (sayilar.isEmpty()) return {};
    if (sayilar.size() == 1 || !ayirici.match(s).hasMatch()) sayilar = QStringList{sayilar.front()};
    QStringList yazilar;
    for (const QString& n : sayilar) yazilar << g6(ondalik(n).value_or(0.0));
    return yazilar.join(u'x');
}

namespace {

QString tel_anahtari_hesapla(const QString& tur, const QString& kesit, const QString& renk, const QString& cap) {
    if (tur == u"hortum") {
        const QString d = _sayilar(cap);
        return d.isEmpty() ? QString() : QStringLiteral("hortum|") + d;
    }
    const QString s = _sayilar(kesit);
    if (s.isEmpty()) return {};
    QString r = kucuk(renk).simplified();
    r.replace(QChar(0x00A0), u' ');
    r = r.simplified();
    if (r == u"—" || r == u"-" || r == u"–") r.clear();
    return QStringLiteral("tel|") + s + u'|' + r;
}

}  // namespace

QString tel_anahtari(const QString& tur, const QString& kesit, const QString& renk, const QString& cap) {
    // Runs once per wire in lists and checks: the last 4096 argument sets are
    // remembered, the least recently used one goes first. GUI thread only.
    constexpr std::size_t SINIR = 4096;
    using Liste = std::list<std::pair<QString, QString>>;
    static Liste sira;
    static std::unordered_map<QString, Liste::iterator> dizin;
    const QString anahtar = tur + QChar(0x1f) + kesit + QChar(0x1f) + renk + QChar(0x1f) + cap;
    if (auto it = dizin.find(anahtar); it != dizin.end()) {
        sira.splice(sira.begin(), sira, it->second);
        return it->second->second;
    }
    const QString sonuc = tel_anahtari_hesapla(tur, kesit, renk, cap);
    sira.emplace_front(anahtar, sonuc);
    dizin[anahtar] = sira.begin();
    if (sira.size() > SINIR) {
        dizin.erase(sira.back().first);
        sira.pop_back();
    }
    return sonuc;
}

}  // namespace dv::katalog
