// List files: one CSV file per list, or one workbook of all lists with rows.
#include "dv/listeler.h"

#include "dv/ag.h"

#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/qt/metin.h"

#include <charconv>

namespace dv::listeler {

namespace {

// A text a spreadsheet would run as a formula gets a leading apostrophe;
// designations such as -K1 or =M01-K1 hold no "(" or "|" and stay exact.
QString formulsuz(const QString& m) {
    if (m.isEmpty()) return m;
    const QChar c = m[0];
    const bool basi = c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
    if (basi && (m.contains(u'(') || m.contains(u'|'))) return u'\'' + m;
    return m;
}

void csv_hucresi(std::string& s, const Hucre& h) {
    const QString m = formulsuz(hucre_metni(h));
    const bool tirnak = m.contains(u';') || m.contains(u'"') || m.contains(u'\r') || m.contains(u'\n');
    if (!tirnak) {
        s += m.toStdString();
        return;
    }
    s += '"';
    s += QString(m).replace(QStringLiteral("\""), QStringLiteral("\"\"")).toStdString();
    s += '"';
}

}  // namespace

std::string csv_metni(const Liste& liste) {
    std::string s = "\xEF\xBB\xBF";
    auto kayit = [&](const auto& hucreler) {
        bool ilk = true;
        for (const auto& h : hucreler) {
            if (!ilk) s += ';';
            ilk = false;
            csv_hucresi(s, Hucre(h));
        }
        s += "\r\n";
    };
    kayit(liste.baslik);
    for (const Satir& r : liste.satirlar) kayit(r);
    return s;
}

std::vector<std::filesystem::path> csv_yaz(const model::Proje& proje, const std::filesystem::path& klasor,
                                           const QString& on) {
    std::filesystem::create_directories(klasor);
    const ag::AyniDurum ayni;  // the nets once for all lists
    std::vector<std::filesystem::path> yollar;
    for (const ListeTanimi& t : LISTELER()) {
        const Liste l = hesapla(t, proje);
        const std::filesystem::path yol = klasor / (on + t.dosya + QStringLiteral(".csv")).toStdString();
        tesmar_ortak::dosya::atomik_yaz(yol, csv_metni(l), tesmar_ortak::dosya::GeciciAd::Yaziliyor);
        yollar.push_back(yol);
    }
    return yollar;
}

std::optional<double> _excel_sayisi(const QString& baslik, const Hucre& deger) {
    if (!SAYI_SUTUNLARI(baslik)) return std::nullopt;
    const QList<uint> k = tesmar_ortak::qt::metin::kirp(hucre_metni(deger)).toUcs4();
    // "-?\d+(,\d+)?" over the whole text, digits of any script.
    std::string ascii;
    qsizetype i = 0;
    if (i < k.size() && k[i] == u'-') {
        ascii += '-';
        ++i;
    }
    auto rakamlar = [&] {
        const qsizetype bas = i;
        for (; i < k.size() && QChar::isDigit(char32_t(k[i])); ++i) ascii += char('0' + QChar::digitValue(char32_t(k[i])));
        return i > bas;
    };
    if (!rakamlar()) return std::nullopt;
    bool virgul = false;
    if (i < k.size() && k[i] == u',') {
        ++i;
        ascii += '.';
        virgul = true;
        if (!rakamlar()) return std::nullopt;
    }
    if (i != k.size()) return std::nullopt;
    // A leading zero keeps the text a text ("007", "-0"), unless a comma follows.
    const std::size_t ilk = ascii[0] == '-' ? 1 : 0;
    if (k.size() > 1 && ascii[ilk] == '0' && !virgul) return std::nullopt;
    double d = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), d);
    if (r.ec != std::errc()) return std::nullopt;
    return d;
}

std::vector<std::pair<QString, std::int64_t>> xlsx_yaz(const model::Proje& proje, const std::filesystem::path& yol) {
    std::vector<xlsx::Sayfa> sayfalar;
    const ag::AyniDurum ayni;  // the nets once for all lists
    for (const ListeTanimi& t : LISTELER()) {
        Liste l = hesapla(t, proje);
        sayfalar.push_back({t.baslik, std::move(l.baslik), std::move(l.satirlar)});
    }
    std::vector<xlsx::Sayfa> dolu;
    for (xlsx::Sayfa& s : sayfalar)
        if (!s.satirlar.empty()) dolu.push_back(std::move(s));
    if (dolu.empty()) dolu.push_back(std::move(sayfalar.front()));
    xlsx::yaz(yol, dolu, _excel_sayisi);
    std::vector<std::pair<QString, std::int64_t>> sonuc;
    for (const xlsx::Sayfa& s : dolu) sonuc.emplace_back(s.ad, std::int64_t(s.satirlar.size()));
    return sonuc;
}

}  // namespace dv::listeler
