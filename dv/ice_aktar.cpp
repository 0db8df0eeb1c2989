// Catalogue import: units, data-sheet templates, data-sheet records, list rows,
// list columns and the list import.
#include "dv/ice_aktar.h"

#include "dv/pdf_metin.h"
#include "dv/xlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <cmath>
#include <map>

namespace dv::ice_aktar {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string ss(const QString& s) { return s.toStdString(); }

QString m(const Deger& k, const char* a) {
    auto it = k.find(a);
    return it != k.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QRegularExpression duz(const QString& d) {
    return QRegularExpression(d, QRegularExpression::UseUnicodePropertiesOption);
}

// A count value: whole, cut toward zero; a value too big for a whole number stays as read.
Deger tam_sayi(double v) {
    if (std::isfinite(v) && std::fabs(v) < 9.0e18) return Deger(std::int64_t(std::trunc(v)));
    return Deger(v);
}

}  // namespace

// ---- Units --------------------------------------------------------------------------------

namespace {

const QHash<QString, QString>& BIRIM_ES() {
    static const QHash<QString, QString> t{
        {QStringLiteral("rpm"), QStringLiteral("dev/dk")},     {QStringLiteral("1/min"), QStringLiteral("dev/dk")},
        {QStringLiteral("min-1"), QStringLiteral("dev/dk")},   {QStringLiteral("min⁻¹"), QStringLiteral("dev/dk")},
        {QStringLiteral("u/min"), QStringLiteral("dev/dk")},   {QStringLiteral("kgm²"), QStringLiteral("kg·m²")},
        {QStringLiteral("kg m²"), QStringLiteral("kg·m²")},    {QStringLiteral("kgm2"), QStringLiteral("kg·m²")},
        {QStringLiteral("kg·m2"), QStringLiteral("kg·m²")},    {QStringLiteral("kgcm2"), QStringLiteral("kgcm²")},
        {QStringLiteral("kg cm²"), QStringLiteral("kgcm²")},   {QStringLiteral("nm"), QStringLiteral("Nm")},
        {QStringLiteral("n·m"), QStringLiteral("Nm")},         {QStringLiteral("nm/a"), QStringLiteral("Nm/A")},
        {QStringLiteral("l/min"), QStringLiteral("l/dk")},     {QStringLiteral("lt/dk"), QStringLiteral("l/dk")},
    };
    return t;
}

const std::map<std::pair<QString, QString>, double>& CARPAN() {
    static const std::map<std::pair<QString, QString>, double> t{
        {{QStringLiteral("kgcm²"), QStringLiteral("kg·m²")}, 0.0001},
        {{QStringLiteral("W"), QStringLiteral("kW")}, 0.001},
        {{QStringLiteral("kW"), QStringLiteral("W")}, 1000},
        {{QStringLiteral("cm"), QStringLiteral("mm")}, 10},
        {{QStringLiteral("m"), QStringLiteral("mm")}, 1000},
        {{QStringLiteral("mA"), QStringLiteral("A")}, 0.001},
        {{QStringLiteral("mW"), QStringLiteral("W")}, 0.001},
        {{QStringLiteral("kV"), QStringLiteral("V")}, 1000},
        {{QStringLiteral("mNm"), QStringLiteral("Nm")}, 0.001},
        {{QStringLiteral("kN·m"), QStringLiteral("Nm")}, 1000},
    };
    return t;
}

}  // namespace

QString _birim(const std::optional<QString>& metin) {
    static const QRegularExpression desen(QStringLiteral("^\\s*([^\\s,;()]+(?:\\s(?:m²|cm²))?)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    if (!metin) return {};
    const auto e = desen.match(*metin);
    if (!e.hasMatch()) return {};
    const QString b = e.captured(1);
    return BIRIM_ES().value(b.toLower(), b);
}

std::pair<double, std::optional<QString>> donustur(double deger, const std::optional<QString>& sayfa_birimi,
                                                   const QString& alan_birimi) {
    const QString b = _birim(sayfa_birimi);
    if (alan_birimi.isEmpty() || alan_birimi == u"adet" || b.isEmpty() || b == alan_birimi) return {deger, std::nullopt};
    const auto it = CARPAN().find({b, alan_birimi});
    if (it != CARPAN().end()) return {deger * it->second, std::nullopt};
    return {deger, QStringLiteral("birim tanınmadı: '") + b + QStringLiteral("' (alan ") + alan_birimi +
                       QStringLiteral(") — değer çevrilmeden alındı")};
}

// ---- Data-sheet templates -----------------------------------------------------------------

const std::vector<Sablon>& SABLONLAR() {
    static const std::vector<Sablon> t = [] {
        std::vector<Sablon> l;
        Sablon a;
        a.ad = QStringLiteral("Siemens veri sayfası (Türkçe) — kontaktör");
        a.uretici = QStringLiteral("Siemens");
        a.dil = QStringLiteral("tr");
        a.tur = QStringLiteral("kontaktor");
        a.tanir = {QStringLiteral("^Bilgi formu$"), QStringLiteral("© Copyright Siemens"),
                   QStringLiteral("^ürün marka adı$"), QStringLiteral("^işletim akımı$")};
        a.siparis_no = {QStringLiteral("^Bilgi formu$")};
        a.tanim = std::pair{Yol{QStringLiteral("^Bilgi formu$"), QStringLiteral(".")}, QStringLiteral("^ürün marka adı$")};
        a.seri = {{QStringLiteral("^ürün marka adı$")}, {QStringLiteral("^ürün tipi tanımı$")}};
        a.tarih = QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$");
        a.alanlar = {
            {QStringLiteral("ac3_akim"), {QStringLiteral("^işletim akımı$"), QStringLiteral("AC-3'te$"), QStringLiteral("400 V'ta anma değeri")}},
            {QStringLiteral("ac3_guc"), {QStringLiteral("^işletim kapasitesi$"), QStringLiteral("AC-3'te$"), QStringLiteral("400 V'ta anma değeri")}},
            {QStringLiteral("ac1_akim"), {QStringLiteral("^işletim akımı$"), QStringLiteral("AC-1'de 400 V'ta 40 °C")}},
            {QStringLiteral("bobin_turu"), {QStringLiteral("^gerilim türü kontrol besleme gerilimi")}},
            {QStringLiteral("bobin_gerilimi"), {QStringLiteral("^kontrol besleme gerilimi DC'de anma değeri")}},
            {QStringLiteral("bobin_gucu"), {QStringLiteral("^tutma gücü solenoid")}},
            {QStringLiteral("ana_kontak"), {QStringLiteral("^kapayıcı sayısı ana kontaklar için")}},
            {QStringLiteral("yardimci_no"), {QStringLiteral("^kapayıcı sayısı yardımcı kontaklar için")}},
            {QStringLiteral("yardimci_nc"), {QStringLiteral("^açıcı sayısı yardımcı kontaklar için")}},
            {QStringLiteral("guc_kaybi"), {QStringLiteral("^güç kaybı \\[W\\] akım anma değerinde"), QStringLiteral("AC'de sıcak işletim durumunda$")}},
            {QStringLiteral("yukseklik"), {QStringLiteral("^yükseklik$")}},
            {QStringLiteral("genislik"), {QStringLiteral("^genişlik$")}},
            {QStringLiteral("derinlik"), {QStringLiteral("^derinlik$")}},
            {QStringLiteral("ip"), {QStringLiteral("^IP koruma türü ön tarafta")}},
            {QStringLiteral("sigorta"), {QStringLiteral("düzenleme türü 2\u2019de gerekli")}},
        };
        a.tanimdan = {{QStringLiteral("yardimci_nc"), {QStringLiteral("(\\d+)\\s*NC\\b"), QStringLiteral("\\d+\\s*NO\\b")}}};
        l.push_back(a);

        Sablon b;
        b.ad = QStringLiteral("Siemens veri sayfası (İngilizce) — servo motor SIMOTICS S");
        b.uretici = QStringLiteral("Siemens");
        b.dil = QStringLiteral("en");
        b.tur = QStringLiteral("servo_motor");
        b.tanir = {QStringLiteral("^Data sheet for SIMOTICS"), QStringLiteral("^Article No\\. :$"),
                   QStringLiteral("^Moment of inertia$"), QStringLiteral("^Torque constant$")};
        b.siparis_no = {QStringLiteral("^Article No\\. :$")};
        b.seri_desen = QStringLiteral("^Data sheet for (.+)$");
        b.tarih = QStringLiteral("^Generated\\s+\\w+\\s+(\\w+)\\s+(\\d+)\\s+[\\d:]+\\s+\\S+\\s+(\\d{4})");
        b.ozet = {QStringLiteral("M0"), QStringLiteral("n_anma")};
        b.alanlar = {
            {QStringLiteral("n_anma"), {QStringLiteral("^Rated speed \\(100 K\\)$")}},
            {QStringLiteral("M_anma"), {QStringLiteral("^Rated torque \\(100 K\\)$")}},
            {QStringLiteral("I_anma"), {QStringLiteral("^Rated current$")}},
            {QStringLiteral("M0"), {QStringLiteral("^Static torque \\(100 K\\)$")}},
            {QStringLiteral("I0"), {QStringLiteral("^Stall current \\(100 K\\)$")}},
            {QStringLiteral("J"), {QStringLiteral("^Moment of inertia$")}},
            {QStringLiteral("kT"), {QStringLiteral("^Torque constant$")}},
            {QStringLiteral("M_maks"), {QStringLiteral("^Limiting data$"), QStringLiteral("^Maximum torque$")}},
            {QStringLiteral("I_maks"), {QStringLiteral("^Maximum current$")}},
            {QStringLiteral("n_maks"), {QStringLiteral("^Max\\. permissible speed \\(inverter\\)$")}},
            {QStringLiteral("agirlik"), {QStringLiteral("^Net weight of the motor$")}},
            {QStringLiteral("fren"), {QStringLiteral("^Holding brake$")}},
            {QStringLiteral("enkoder"), {QStringLiteral("^Encoder system$")}},
            {QStringLiteral("ip"), {QStringLiteral("^Degree of protection$")}},
            {QStringLiteral("surucu_anma_akimi"), {QStringLiteral("^Rated inverter current$")}},
            {QStringLiteral("surucu_maks_akimi"), {QStringLiteral("^Maximum inverter current$")}},
        };
        l.push_back(b);
        return l;
    }();
    return t;
}

int _ay(const QString& ad) {
    static const QStringList aylar{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                   QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                   QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                   QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const qsizetype i = aylar.indexOf(ad.left(3).toLower());
    return i < 0 ? 0 : int(i) + 1;
}

const QRegularExpression& _desen(const QString& d) {
    // Templates are fixed, so the compiled patterns are kept. GUI thread only.
    static QHash<QString, QRegularExpression> onbellek;
    auto it = onbellek.find(d);
    if (it == onbellek.end()) {
        QString p = d;
        p.replace(u' ', QStringLiteral("\\s*"));
        it = onbellek.insert(d, duz(p));
    }
    return *it;
}

QStringList duzelt(const QStringList& satirlar) {
    const QChar iota(0x03B9), i_(0x0131);
    QStringList cikti;
    for (qsizetype i = 0; i < satirlar.size();) {
        if (satirlar[i] == QString(iota) && !cikti.isEmpty() && i + 1 < satirlar.size()) {
            cikti.last() += i_ + satirlar[i + 1];
            i += 2;
        } else {
            QString s = satirlar[i];
            s.replace(iota, i_);
            cikti << s;
            i += 1;
        }
    }
    return cikti;
}

std::optional<qsizetype> _bul_yer(const QStringList& satirlar, const Yol& yol, qsizetype pencere) {
    const qsizetype n = satirlar.size();
    qsizetype bas = 0;
    for (qsizetype p = 0; p < yol.size(); ++p) {
        const QRegularExpression& d = _desen(yol[p]);
        const qsizetype son = p == 0 ? n : std::min(n, bas + pencere);
        bool bulundu = false;
        for (qsizetype i = bas; i < son; ++i) {
            if (d.match(satirlar[i]).hasMatch()) {
                bas = i + 1;
                bulundu = true;
                break;
            }
        }
        if (!bulundu) return std::nullopt;
    }
    if (bas < n) return bas;
    return std::nullopt;
}

std::optional<QString> _bul(const QStringList& satirlar, const Yol& yol) {
    const auto i = _bul_yer(satirlar, yol);
    if (!i) return std::nullopt;
    return satirlar[*i];
}

const Sablon* sablon_bul(const QStringList& satirlar) {
    for (const Sablon& s : SABLONLAR()) {
        bool hepsi = true;
        for (const QString& d : s.tanir) {
            const QRegularExpression& r = _desen(d);
            bool var = false;
            for (const QString& l : satirlar)
                if (r.match(l).hasMatch()) {
                    var = true;
                    break;
                }
            if (!var) {
                hepsi = false;
                break;
            }
        }
        if (hepsi) return &s;
    }
    return nullptr;
}

// ---- Data-sheet records -------------------------------------------------------------------

namespace {

std::optional<QRegularExpressionMatch> baslangicta(const QStringList& satirlar, const QString& desen) {
    const QRegularExpression r = duz(desen);
    for (const QString& l : satirlar) {
        auto e = r.match(l, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (e.hasMatch()) return e;
    }
    return std::nullopt;
}

}  // namespace

std::pair<Deger, QStringList> veri_sayfasi(const QString& yol) {
    QStringList satirlar;
    try {
        satirlar = pdf_metin::pdf_satirlari(yol);
    } catch (const pdf_metin::PdfHatasi& e) {
        throw IceAktarmaHatasi(e.what());
    }
    return veri_sayfasi_satirlardan(satirlar, QFileInfo(yol).fileName());
}

std::pair<Deger, QStringList> veri_sayfasi_satirlardan(const QStringList& satirlar_, const QString& dosya) {
    const QStringList satirlar = duzelt(satirlar_);
    const Sablon* T = sablon_bul(satirlar);
    if (!T) {
        QStringList adlar;
        for (const Sablon& s : SABLONLAR()) adlar << s.ad;
        throw IceAktarmaHatasi(ss(QStringLiteral("Bu veri sayfasının düzeni tanınmadı. Tanınanlar: ") + adlar.join(QStringLiteral("; ")) +
                                  QStringLiteral(". Kaydı elle girebilirsiniz; yeni üretici düzeni örnek dosyayla eklenir.")));
    }
    QStringList uyarilar;
    const auto no = _bul(satirlar, T->siparis_no);
    if (!no || no->trimmed().isEmpty()) throw IceAktarmaHatasi("Veri sayfasında sipariş numarası bulunamadı");
    Deger kayit = katalog::yeni_kayit(T->uretici, no->trimmed(), T->tur);
    const std::string tur = ss(T->tur);

    if (T->tanim) {
        QStringList parcalar;
        if (auto p = _bul_yer(satirlar, T->tanim->first)) {
            const QRegularExpression& son = _desen(T->tanim->second);
            for (qsizetype i = *p; i < satirlar.size() && !son.match(satirlar[i]).hasMatch() && parcalar.size() < 4; ++i)
                parcalar << satirlar[i];
        }
        kayit["tanim"] = ss(parcalar.join(u' '));
    }
    if (!T->seri.empty()) {
        QStringList s;
        for (const Yol& y : T->seri)
            if (auto v = _bul(satirlar, y); v && !v->isEmpty()) s << *v;
        kayit["seri"] = ss(s.join(u' '));
    }
    if (T->seri_desen) {
        const auto e = baslangicta(satirlar, *T->seri_desen);
        kayit["seri"] = e ? ss(e->captured(1).trimmed()) : std::string();
    }
    if (const auto e = baslangicta(satirlar, T->tarih)) {
        int gun = 0, ay = 0, yil = 0;
        if (T->dil == u"tr") {
            gun = e->captured(1).toInt();
            ay = e->captured(2).toInt();
            yil = e->captured(3).toInt();
        } else {
            ay = _ay(e->captured(1));
            gun = e->captured(2).toInt();
            yil = e->captured(3).toInt();
        }
        kayit["kaynak"]["tarih"] = 1 <= ay && ay <= 12
                                       ? ss(QStringLiteral("%1-%2-%3").arg(yil, 4, 10, QChar(u'0')).arg(ay, 2, 10, QChar(u'0')).arg(gun, 2, 10, QChar(u'0')))
                                       : std::string();
    }
    Deger& degerler = kayit["degerler"];
    for (const auto& [anahtar, yol] : T->alanlar) {
        const auto satir = _bul(satirlar, yol);
        if (!satir) continue;
        const katalog::Alan* a = katalog::alan_tanimi(tur, ss(anahtar));
        const QString ad = qs(a->etiket), birim = qs(a->birim);
        if (katalog::sayisal(*a)) {
            const auto o = katalog::sayi(*satir, T->dil);
            if (!o.deger) {
                uyarilar << ad + QStringLiteral(": '") + *satir + QStringLiteral("' sayı olarak okunamadı");
                continue;
            }
            const auto [v, uyari] = donustur(*o.deger, o.kalan, birim);
            if (uyari) uyarilar << ad + QStringLiteral(": ") + *uyari;
            degerler[ss(anahtar)] = birim == u"adet" ? tam_sayi(v) : Deger(v);
        } else {
            degerler[ss(anahtar)] = ss(satir->trimmed());
        }
    }
    const QString tanim = m(kayit, "tanim");
    for (const auto& [anahtar, desenler] : T->tanimdan) {
        if (degerler.contains(ss(anahtar))) continue;
        const auto e = duz(desenler.first).match(tanim);
        if (e.hasMatch()) degerler[ss(anahtar)] = std::int64_t(e.captured(1).toLongLong());
        else if (duz(desenler.second).match(tanim).hasMatch()) degerler[ss(anahtar)] = std::int64_t(0);
    }
    if (tanim.isEmpty()) {
        QStringList p{(katalog::tur_etiketi(tur) + u' ' + m(kayit, "seri")).trimmed()};
        for (const QString& k : T->ozet)
            if (degerler.contains(ss(k))) p << katalog::deger_metni(tur, ss(k), degerler[ss(k)]);
        kayit["tanim"] = ss(p.join(QStringLiteral(", ")));
    }
    QStringList eksik;
    for (const auto& [anahtar, yol] : T->alanlar)
        if (!degerler.contains(ss(anahtar))) eksik << qs(katalog::alan_tanimi(tur, ss(anahtar))->etiket);
    if (!eksik.isEmpty()) uyarilar << QStringLiteral("Sayfada bulunamadı: ") + eksik.join(QStringLiteral(", "));
    Deger& kaynak = kayit["kaynak"];
    kaynak["dosya"] = ss(dosya);
    kaynak["dil"] = ss(T->dil);
    kaynak["alindi"] = ss(katalog::bugun());
    kaynak["sablon"] = ss(T->ad);
    uyarilar << katalog::denetle(kayit);
    return {kayit, uyarilar};
}

// ---- List rows ----------------------------------------------------------------------------

std::optional<QString> _cp1254(const QByteArray& b) {
    // 0x80–0x9F of the code page; 0 marks a byte it leaves undefined.
    static const char16_t ust[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
    QString s;
    s.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        char16_t k = u;
        if (u >= 0x80 && u < 0xA0) {
            k = ust[u - 0x80];
            if (!k) return std::nullopt;
        } else if (u == 0xD0) k = 0x011E;
        else if (u == 0xDD) k = 0x0130;
        else if (u == 0xDE) k = 0x015E;
        else if (u == 0xF0) k = 0x011F;
        else if (u == 0xFD) k = 0x0131;
        else if (u == 0xFE) k = 0x015F;
        s += QChar(k);
    }
    return s;
}

std::vector<Satir> _csv_metni(const QString& metin) {
    // Delimiter: the most frequent of ";", "," and tab in the first 4096 characters.
    const QChar adaylar[3] = {u';', u',', u'\t'};
    int say[3] = {0, 0, 0};
    qsizetype karakter = 0;
    for (qsizetype i = 0; i < metin.size() && karakter < 4096; ++i) {
        if (metin[i].isLowSurrogate()) continue;
        ++karakter;
        for (int j = 0; j < 3; ++j) say[j] += metin[i] == adaylar[j];
    }
    QChar ayirac = adaylar[0];
    int en = say[0];
    for (int j = 1; j < 3; ++j)
        if (say[j] > en) en = say[j], ayirac = adaylar[j];

    enum { BASLA, ALAN, TIRNAK, TIRNAK_SONU } durum = BASLA;
    std::vector<Satir> satirlar;
    Satir satir;
    QString alan;
    bool bos_satir = true;
    auto alani_bitir = [&] {
        satir.push_back({alan, false});
        alan.clear();
    };
    auto satiri_bitir = [&] {
        if (!bos_satir) alani_bitir();
        satirlar.push_back(std::move(satir));
        satir.clear();
        bos_satir = true;
        durum = BASLA;
    };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        const bool son = c == u'\n' || c == u'\r';
        if (son && durum != TIRNAK) {
            if (c == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n') ++i;
            satiri_bitir();
            continue;
        }
        bos_satir = false;
        switch (durum) {
        case BASLA:
            if (c == u'"') durum = TIRNAK;
            else if (c == ayirac) alani_bitir();
            else alan += c, durum = ALAN;
            break;
        case ALAN:
            if (c == ayirac) alani_bitir(), durum = BASLA;
            else alan += c;
            break;
        case TIRNAK:
            if (c == u'"') durum = TIRNAK_SONU;
            else alan += c;
            break;
        case TIRNAK_SONU:
            if (c == u'"') alan += c, durum = TIRNAK;
            else if (c == ayirac) alani_bitir(), durum = BASLA;
            else alan += c, durum = ALAN;
            break;
        }
    }
    if (!bos_satir) satiri_bitir();
    return satirlar;
}

std::vector<Satir> _csv_satirlari(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) throw OkumaHatasi(ss(f.errorString()));
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) throw OkumaHatasi(ss(f.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = utf8.decode(b);
    if (utf8.hasError()) {
        auto t = _cp1254(b);
        if (!t) throw OkumaHatasi("metin ne UTF-8 ne Windows-1254");
        metin = std::move(*t);
    }
    return _csv_metni(metin);
}

std::vector<Satir> _xlsx_satirlari(const QString& yol) {
    std::vector<xlsx::HamSatir> ham;
    try {
        ham = xlsx::ilk_sayfa(yol.toStdString());
    } catch (const xlsx::IlkSayfaHatasi& e) {
        if (e.paket) throw IceAktarmaHatasi(ss(QStringLiteral("Excel dosyası açılamadı (") + e.ayrinti + u')'));
        throw OkumaHatasi(ss(e.ayrinti));
    }
    std::vector<Satir> satirlar;
    satirlar.reserve(ham.size());
    for (auto& s : ham) {
        Satir r;
        r.reserve(s.size());
        for (auto& h : s) r.push_back({std::move(h.metin), h.sayi});
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

// ---- Column recognition -------------------------------------------------------------------

namespace {

const QRegularExpression& PARANTEZLER() {
    static const QRegularExpression r = duz(QStringLiteral("\\s*[\\[(].*?[\\])]\\s*$"));
    return r;
}
const QRegularExpression& SON_PARANTEZ() {
    static const QRegularExpression r = duz(QStringLiteral("\\s*[\\[(]([^\\[\\]()]*)[\\])]\\s*$"));
    return r;
}

QString parantezsiz(QString s) { return s.remove(PARANTEZLER()); }
QString son_parantezsiz(QString s) { return s.remove(SON_PARANTEZ()); }

}  // namespace

QString _bas(const QString& metin) {
    static const QRegularExpression bosluk = duz(QStringLiteral("\\s+"));
    QString s = katalog::kucuk(metin).trimmed();
    while (s.endsWith(u':')) s.chop(1);
    return s.replace(bosluk, QStringLiteral(" "));
}

const std::vector<std::pair<QString, QStringList>>& _SUTUNLAR() {
    static const std::vector<std::pair<QString, QStringList>> t{
        {QStringLiteral("siparis_no"),
         {QStringLiteral("sipariş no"), QStringLiteral("siparis no"), QStringLiteral("sipariş numarası"),
          QStringLiteral("sipariş kodu"), QStringLiteral("ürün kodu"), QStringLiteral("ürün no"),
          QStringLiteral("ürün numarası"), QStringLiteral("malzeme kodu"), QStringLiteral("malzeme no"),
          QStringLiteral("stok kodu"), QStringLiteral("katalog no"), QStringLiteral("mlfb"), QStringLiteral("article no"),
          QStringLiteral("article no."), QStringLiteral("article number"), QStringLiteral("order no"),
          QStringLiteral("order no."), QStringLiteral("order number"), QStringLiteral("part number"),
          QStringLiteral("product number"), QStringLiteral("artikelnummer"), QStringLiteral("bestellnummer")}},
        {QStringLiteral("uretici"),
         {QStringLiteral("üretici"), QStringLiteral("üretici firma"), QStringLiteral("marka"), QStringLiteral("brand"),
          QStringLiteral("manufacturer"), QStringLiteral("hersteller")}},
        {QStringLiteral("tanim"),
         {QStringLiteral("tanım"), QStringLiteral("tanımı"), QStringLiteral("açıklama"), QStringLiteral("ürün tanımı"),
          QStringLiteral("ürün adı"), QStringLiteral("ürün açıklaması"), QStringLiteral("malzeme adı"),
          QStringLiteral("description"), QStringLiteral("product description"), QStringLiteral("short description"),
          QStringLiteral("beschreibung"), QStringLiteral("bezeichnung")}},
        {QStringLiteral("_model"),
         {QStringLiteral("model"), QStringLiteral("model adı"), QStringLiteral("model no"),
          QStringLiteral("model numarası"), QStringLiteral("ürün modeli"), QStringLiteral("product model")}},
        {QStringLiteral("tur"), {QStringLiteral("tür"), QStringLiteral("malzeme türü"), QStringLiteral("ürün türü")}},
        {QStringLiteral("seri"),
         {QStringLiteral("seri"), QStringLiteral("ürün ailesi"), QStringLiteral("ürün grubu"), QStringLiteral("series"),
          QStringLiteral("product family")}},
        {QStringLiteral("fiyat"),
         {QStringLiteral("fiyat"), QStringLiteral("birim fiyat"), QStringLiteral("birim fiyatı"),
          QStringLiteral("liste fiyatı"), QStringLiteral("price"), QStringLiteral("list price"),
          QStringLiteral("unit price"), QStringLiteral("preis"), QStringLiteral("listenpreis")}},
        {QStringLiteral("para"),
         {QStringLiteral("para birimi"), QStringLiteral("döviz"), QStringLiteral("döviz cinsi"),
          QStringLiteral("currency"), QStringLiteral("währung")}},
        {QStringLiteral("not"),
         {QStringLiteral("not"), QStringLiteral("notlar"), QStringLiteral("açıklama 2"), QStringLiteral("note"),
          QStringLiteral("notes"), QStringLiteral("remarks")}},
    };
    return t;
}

namespace {

const QStringList& esler(const char* anahtar) {
    for (const auto& [k, l] : _SUTUNLAR())
        if (k == QLatin1String(anahtar)) return l;
    static const QStringList bos;
    return bos;
}

}  // namespace

QStringList _alan_adlari(const katalog::Alan& a) {
    const QString tam = _bas(qs(a.etiket));
    return {tam, parantezsiz(tam), qs(a.anahtar).toLower()};
}

QString baslik_birimi(const QString& baslik, const katalog::Alan* a) {
    const auto e = SON_PARANTEZ().match(baslik);
    if (!e.hasMatch()) return {};
    if (a) {
        const auto f = SON_PARANTEZ().match(qs(a->etiket));
        if (f.hasMatch() && _bas(f.captured(1)) == _bas(e.captured(1))) return {};
    }
    return e.captured(1).trimmed();
}

Esleme _sutun_eslemesi(const QStringList& baslik, const QString& tur) {
    Esleme sonuc;
    QStringList alinan;
    for (int i = 0; i < baslik.size(); ++i) {
        const QString b = _bas(baslik[i]);
        if (b.isEmpty()) continue;
        const QString b1 = parantezsiz(b), b2 = son_parantezsiz(b);
        bool kayit_alani = false;
        for (const auto& [k, l] : _SUTUNLAR()) {
            if (!l.contains(b) && !l.contains(b1)) continue;
            kayit_alani = true;
            if (!alinan.contains(k)) {
                alinan << k;
                sonuc.push_back({i, {QStringLiteral("kayit"), k}});
            }
            break;
        }
        if (kayit_alani || tur.isEmpty()) continue;
        for (const katalog::Alan& a : katalog::alanlar(ss(tur))) {
            const QStringList adlar = _alan_adlari(a);
            if (!adlar.contains(b) && !adlar.contains(b1) && !adlar.contains(b2)) continue;
            const QString k = qs(a.anahtar);
            if (!alinan.contains(u'=' + k)) {
                alinan << u'=' + k;
                sonuc.push_back({i, {QStringLiteral("deger"), k}});
            }
            break;
        }
    }
    return sonuc;
}

// ---- List import --------------------------------------------------------------------------

std::optional<QString> _tur_bul(const QString& metin) {
    const QString b = _bas(metin);
    for (const katalog::Tur& t : katalog::TURLER())
        if (b == qs(t.anahtar) || b == _bas(qs(t.etiket))) return qs(t.anahtar);
    return std::nullopt;
}

QString _sayi_dili(const QStringList& degerler) {
    static const QRegularExpression en1 = duz(QStringLiteral("\\d,\\d{3}\\.\\d"));
    static const QRegularExpression en2 = duz(QRegularExpression::anchoredPattern(QStringLiteral("\\d+\\.\\d{1,2}")));
    static const QRegularExpression tr1 = duz(QStringLiteral("\\d\\.\\d{3},\\d"));
    static const QRegularExpression tr2 = duz(QRegularExpression::anchoredPattern(QStringLiteral("\\d+,\\d+")));
    for (const QString& t : degerler) {
        if (en1.match(t).hasMatch() || en2.match(t).hasMatch()) return QStringLiteral("en");
        if (tr1.match(t).hasMatch() || tr2.match(t).hasMatch()) return QStringLiteral("tr");
    }
    return QStringLiteral("tr");
}

std::pair<std::vector<Deger>, QStringList> tablo(const QString& yol, const QString& uretici, const QString& tur) {
    const QFileInfo bilgi(yol);
    const QString dosya = bilgi.fileName();
    const QString uzanti = bilgi.suffix().toLower();
    if (uzanti == u"xls")
        throw IceAktarmaHatasi("Excel 97–2003 (.xls) dosyası okunmaz — Excel'de .xlsx ya da CSV olarak kaydedin");
    std::vector<Satir> satirlar;
    try {
        satirlar = uzanti == u"xlsx" || uzanti == u"xlsm" ? _xlsx_satirlari(yol) : _csv_satirlari(yol);
    } catch (const OkumaHatasi& e) {
        throw IceAktarmaHatasi(ss(QStringLiteral("Dosya okunamadı: ") + dosya + QStringLiteral(" (") + QString::fromUtf8(e.what()) + u')'));
    }

    const QStringList& no_esleri = esler("siparis_no");
    std::optional<std::size_t> h;
    for (std::size_t i = 0; i < satirlar.size() && i < 15 && !h; ++i)
        for (const Hucre& c : satirlar[i])
            if (no_esleri.contains(_bas(c.metin))) {
                h = i;
                break;
            }
    if (!h)
        throw IceAktarmaHatasi(
            "Sipariş numarası sütunu bulunamadı (başlık örnekleri: Sipariş no, Ürün kodu, Article No., MLFB)");
    QStringList baslik;
    for (const Hucre& c : satirlar[*h]) baslik << c.metin;
    std::optional<int> tur_sutunu;
    for (int i = 0; i < baslik.size() && !tur_sutunu; ++i)
        if (esler("tur").contains(_bas(baslik[i]))) tur_sutunu = i;

    const std::size_t govde = *h + 1;
    std::map<int, QString> diller;
    auto dil = [&](int sutun) {
        auto it = diller.find(sutun);
        if (it != diller.end()) return it->second;
        QStringList l;
        for (std::size_t r = govde; r < satirlar.size(); ++r)
            if (std::size_t(sutun) < satirlar[r].size()) l << satirlar[r][std::size_t(sutun)].metin;
        return diller[sutun] = _sayi_dili(l);
    };
    const QString tur_adi = katalog::tur_etiketi(ss(tur));
    std::map<QString, Esleme> eslemeler;
    std::vector<Deger> kayitlar;
    QStringList uyarilar;
    for (std::size_t r = govde; r < satirlar.size(); ++r) {
        Satir satir = satirlar[r];
        const QString N = QString::number(r + 1);
        if (satir.size() < std::size_t(baslik.size())) satir.resize(std::size_t(baslik.size()));
        QString satir_turu = tur;
        bool varsayilan = true;
        if (tur_sutunu && !satir[std::size_t(*tur_sutunu)].metin.trimmed().isEmpty()) {
            const QString T = satir[std::size_t(*tur_sutunu)].metin;
            if (auto b = _tur_bul(T)) {
                satir_turu = *b;
                varsayilan = false;
            } else {
                uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(": tür '") + T + QStringLiteral("' tanınmadı — ") +
                                tur_adi + QStringLiteral(" sayıldı");
            }
        }
        auto e = eslemeler.find(satir_turu);
        if (e == eslemeler.end()) e = eslemeler.emplace(satir_turu, _sutun_eslemesi(baslik, satir_turu)).first;
        Deger kayit = katalog::yeni_kayit(uretici, QString(), satir_turu);
        if (varsayilan) kayit["_tur_varsayilan"] = true;
        const std::string tur_s = ss(satir_turu);
        QString model;
        for (const auto& [sutun, ne] : e->second) {
            const Hucre& c = satir[std::size_t(sutun)];
            const QString metin = c.metin.trimmed();
            if (metin.isEmpty()) continue;
            const auto& [tip, k] = ne;
            if (tip == u"kayit") {
                if (k == u"tur") continue;
                if (k == u"_model") {
                    model = metin;
                } else if (k == u"fiyat") {
                    static const QRegularExpression on = duz(QStringLiteral("^[^\\d\\-+]+"));
                    QString kalan = metin;
                    kalan.remove(on);
                    const auto o = katalog::sayi(kalan, c.sayi ? QStringLiteral("en") : dil(sutun));
                    kayit["fiyat"] = o.deger ? Deger(*o.deger) : Deger(nullptr);
                    if (!o.deger)
                        uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(": fiyat '") + metin + QStringLiteral("' okunamadı");
                    else if (o.kalan && !o.kalan->isEmpty() && m(kayit, "para").isEmpty())
                        kayit["para"] = ss(*o.kalan);
                } else {
                    kayit[ss(k)] = ss(metin);
                }
                continue;
            }
            const katalog::Alan* a = katalog::alan_tanimi(tur_s, ss(k));
            if (!a) continue;
            if (!katalog::sayisal(*a)) {
                kayit["degerler"][ss(k)] = ss(metin);
                continue;
            }
            const QString A = qs(a->etiket), birim = qs(a->birim);
            const auto o = katalog::sayi(metin, c.sayi ? QStringLiteral("en") : dil(sutun));
            if (!o.deger) {
                uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(": ") + A + QStringLiteral(" '") + metin +
                                QStringLiteral("' sayı değil");
                continue;
            }
            const QString sayfa = o.kalan && !o.kalan->isEmpty() ? *o.kalan : baslik_birimi(baslik[sutun], a);
            const auto [v, uyari] = donustur(*o.deger, sayfa, birim);
            if (uyari) uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(": ") + A + QStringLiteral(": ") + *uyari;
            kayit["degerler"][ss(k)] = birim == u"adet" ? tam_sayi(v) : Deger(v);
        }
        if (!model.isEmpty()) {
            const QString t = m(kayit, "tanim");
            if (!t.contains(model)) kayit["tanim"] = ss(t.isEmpty() ? model : model + QStringLiteral(", ") + t);
        }
        const QString S = m(kayit, "siparis_no");
        if (S.isEmpty()) {
            bool dolu = false;
            for (const Hucre& c : satir) dolu = dolu || !c.metin.trimmed().isEmpty();
            if (dolu) uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(": sipariş numarası boş — atlandı");
            continue;
        }
        kayit["kaynak"]["dosya"] = ss(dosya);
        kayit["kaynak"]["alindi"] = ss(katalog::bugun());
        for (const QString& W : katalog::denetle(kayit))
            uyarilar << QStringLiteral("Satır ") + N + QStringLiteral(" (") + S + QStringLiteral("): ") + W;
        kayitlar.push_back(std::move(kayit));
    }
    if (kayitlar.empty()) throw IceAktarmaHatasi("Dosyada aktarılacak satır yok");
    return {kayitlar, uyarilar};
}

}  // namespace dv::ice_aktar
