// Catalogue types, number reading, value texts and wire keys.
#include "dv/katalog.h"

#include "dv/katalog_lru_ic.h"

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <QDate>
#include <QRegularExpression>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>

#include <cmath>
#include <list>
#include <unordered_map>

namespace dv::katalog {

namespace metin = tesmar_ortak::qt::metin;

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

QString g6_virgul(double x) { return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x, 6))); }

// Python's str.isspace: Unicode white space and the four separators.
bool bosluk(QChar c) { return c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f); }

// Full Unicode case folding and full upper case (ß → ss / SS, İ → i̇).
QString icu_donustur(const QString& s, bool katla) {
    if (s.isEmpty()) return s;
    std::vector<UChar> hedef(std::size_t(s.size()) * 3 + 8);
    UErrorCode hata = U_ZERO_ERROR;
    const auto* kaynak = reinterpret_cast<const UChar*>(s.utf16());
    const int32_t n = katla ? u_strFoldCase(hedef.data(), int32_t(hedef.size()), kaynak, int32_t(s.size()),
                                            U_FOLD_CASE_DEFAULT, &hata)
                            : u_strToUpper(hedef.data(), int32_t(hedef.size()), kaynak, int32_t(s.size()), "", &hata);
    if (U_FAILURE(hata)) return katla ? s.toCaseFolded() : s.toUpper();
    return QString(reinterpret_cast<const QChar*>(hedef.data()), n);
}
QString tam_katla(const QString& s) { return icu_donustur(s, true); }
QString tam_buyuk(const QString& s) { return icu_donustur(s, false); }

}  // namespace

Deger bos_kayit() {
    return Deger{{"uretici", ""},        {"siparis_no", ""}, {"tur", "genel"}, {"tanim", ""},
                 {"seri", ""},           {"degerler", Deger::object()},    {"fiyat", nullptr},
                 {"para", ""},           {"kaynak", Deger{{"dosya", ""}, {"dil", ""}, {"tarih", ""}, {"alindi", ""}}},
                 {"not", ""}};
}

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
    // remembered. GUI thread only.
    static ic::Hatirlayici<QString> bellek(4096);
    const QString anahtar = tur + QChar(0x1f) + kesit + QChar(0x1f) + renk + QChar(0x1f) + cap;
    return bellek.al(anahtar, [&] { return tel_anahtari_hesapla(tur, kesit, renk, cap); });
}

QString tel_etiketi(const QString& a) {
    const QStringList p = a.split(u'|');
    if (p.front() == u"hortum" && p.size() > 1) return QStringLiteral("Hortum ") + p[1];
    if (p.size() < 3) return a;
    QString s = p[1];
    s.replace(u'.', u',');
    return metin::kirp(s + QStringLiteral(" mm² ") + p[2]);
}

bool cok_damarli_mi(const QString& kesit) {
    static ic::Hatirlayici<bool> bellek(1024);
    return bellek.al(kesit, [&] { return _sayilar(kesit).contains(u'x'); });
}

// ---- Dates, checks and text forms ----------------------------------------------------------

QString bugun() { return QDate::currentDate().toString(Qt::ISODate); }

QString tarih_metni(const std::optional<QString>& iso) {
    if (!iso || iso->isEmpty()) return {};
    static const QRegularExpression desen(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const auto m = desen.match(*iso);
    if (!m.hasMatch()) return *iso;
    return m.captured(3) + u'.' + m.captured(2) + u'.' + m.captured(1);
}

bool kod_kucuk(const QString& a, const QString& b) { return metin::karsilastir(a, b) < 0; }

QString duz_metin(const Deger& d) {
    if (d.is_string()) return QString::fromStdString(d.get_ref<const std::string&>());
    if (d.is_null()) return QStringLiteral("None");
    if (d.is_boolean()) return d.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (d.is_number_float()) return QString::fromStdString(tesmar_ortak::sayi::repr(d.get<double>()));
    if (d.is_number_unsigned()) return QString::number(d.get<std::uint64_t>());
    if (d.is_number_integer()) return QString::number(d.get<std::int64_t>());
    return QString::fromStdString(d.dump(-1, ' ', false, Deger::error_handler_t::replace));
}

QStringList denetle(const Deger& kayit) {
    QStringList uyarilar;
    if (!kayit.is_object()) return uyarilar;
    const auto t = kayit.find("tur");
    const std::string tur = t == kayit.end() || t->is_null() ? std::string("genel") : duz_metin(*t).toStdString();
    const auto d = kayit.find("degerler");
    if (d == kayit.end() || !d->is_object()) return uyarilar;
    for (auto it = d->begin(); it != d->end(); ++it) {
        const Alan* a = alan_tanimi(tur, it.key());
        if (!a) continue;
        const Deger& v = it.value();
        const bool sayi_mi = v.is_number() && !v.is_boolean();
        if (sayisal(*a) && !sayi_mi) {
            uyarilar << qs(a->etiket) + QStringLiteral(": '") + duz_metin(v) + QStringLiteral("' sayı değil");
        } else if (a->aralik && sayi_mi) {
            const double x = v.get<double>();
            const auto [alt, ust] = *a->aralik;
            if (x < alt || x > ust)
                uyarilar << qs(a->etiket) + QStringLiteral(": ") + deger_metni(tur, it.key(), v) +
                                QStringLiteral(" olağandışı (beklenen ") + g6_virgul(alt) + QStringLiteral("–") +
                                g6_virgul(ust) + u' ' + qs(a->birim) +
                                QStringLiteral(") — sayı biçimini ve birimi denetleyin");
        }
    }
    return uyarilar;
}

// ---- Records -------------------------------------------------------------------------------

Deger yeni_kayit(const QString& uretici, const QString& siparis_no, const QString& tur, const QString& tanim,
                 const Deger& diger) {
    if (!tur_bul(tur.toStdString())) throw hata(QStringLiteral("Bilinmeyen malzeme türü: ") + tur);
    Deger k = bos_kayit();
    k["uretici"] = metin::kirp(uretici).toStdString();
    k["siparis_no"] = metin::kirp(siparis_no).toStdString();
    k["tur"] = tur.toStdString();
    k["tanim"] = metin::kirp(tanim).toStdString();
    if (diger.is_object())
        for (auto it = diger.begin(); it != diger.end(); ++it) {
            if (std::find(KAYIT_ALANLARI.begin(), KAYIT_ALANLARI.end(), it.key()) == KAYIT_ALANLARI.end())
                throw hata(QStringLiteral("Bilinmeyen kayıt alanı: ") + QString::fromStdString(it.key()));
            k[it.key()] = it.value();
        }
    return k;
}

Anahtar anahtar(const QString& uretici, const QString& siparis_no) {
    QString no;
    no.reserve(siparis_no.size());
    for (QChar c : siparis_no)
        if (!bosluk(c) && c != u'-' && c != u'.' && c != u'/') no += c;
    return {tam_katla(metin::kirp(uretici)), tam_buyuk(no)};
}

Anahtar anahtar(const Deger& uretici, const Deger& siparis_no) {
    auto m = [](const Deger& d) { return d.is_null() ? QString() : duz_metin(d); };
    return anahtar(m(uretici), m(siparis_no));
}

bool anahtar_kucuk(const Anahtar& a, const Anahtar& b) {
    const int c = metin::karsilastir(a.first, b.first);
    if (c != 0) return c < 0;
    return metin::karsilastir(a.second, b.second) < 0;
}

}  // namespace dv::katalog
