#include "dv/xlsx.h"

#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <QFile>
#include <QSet>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace dv::xlsx {

namespace {

constexpr char BILDIRIM[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr char ANA_AD_ALANI[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

constexpr char _ICERIK[] =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    "{sayfalar}</Types>";
constexpr char _SAYFA_TURU[] =
    R"(<Override PartName="/xl/worksheets/sheet{i}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
constexpr char _KOK_ILISKI[] =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    "</Relationships>";
constexpr char _STIL[] =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="2"><font><sz val="10"/><name val="Arial"/></font><font><b/><sz val="10"/><name val="Arial"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"
    R"(<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
    "</styleSheet>";

std::string yerine(std::string s, std::string_view ne, const std::string& ile) {
    const auto i = s.find(ne);
    if (i != std::string::npos) s.replace(i, ne.size(), ile);
    return s;
}

std::string say(std::int64_t n) { return std::to_string(n); }

bool yasak_mi(char32_t c) {
    switch (c) {
    case U'\\': case U'/': case U'?': case U'*': case U'[': case U']': case U':': return true;
    default: return false;
    }
}

}  // namespace

QString hucre_metni(const Hucre& h) {
    if (const auto* m = std::get_if<QString>(&h)) return *m;
    if (const auto* n = std::get_if<std::int64_t>(&h)) return QString::number(*n);
    return QString::fromStdString(tesmar_ortak::sayi::repr(std::get<double>(h)));
}

// ---- Texts --------------------------------------------------------------------------------

QString sayfa_adi(const QString& ad, const QStringList& kullanilan) {
    QList<uint> k = ad.toUcs4();
    for (uint& c : k)
        if (yasak_mi(c)) c = u'-';
    qsizetype bas = 0, son = k.size();
    while (bas < son && k[bas] == u'\'') ++bas;
    while (son > bas && k[son - 1] == u'\'') --son;
    QList<uint> taban = k.mid(bas, son - bas);
    if (taban.isEmpty()) taban = QStringLiteral("Sayfa").toUcs4();
    taban = taban.mid(0, 31);
    auto metne = [](const QList<uint>& l) { return QString::fromUcs4(reinterpret_cast<const char32_t*>(l.data()), l.size()); };
    QSet<QString> kucukler;
    for (const QString& s : kullanilan) kucukler.insert(tesmar_ortak::qt::metin::kucuk(s));
    QString aday = metne(taban);
    for (int n = 2; kucukler.contains(tesmar_ortak::qt::metin::kucuk(aday)); ++n) {
        const QString ek = QStringLiteral(" (") + QString::number(n) + u')';
        aday = metne(taban.mid(0, 31 - ek.size())) + ek;
    }
    return aday;
}

QString _sutun(std::int64_t i) {
    QString s;
    for (std::int64_t n = i + 1; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + int((n - 1) % 26)));
    return s;
}

std::string _metin(const QString& v) {
    std::string s;
    s.reserve(std::size_t(v.size()) + 8);
    auto utf8 = [&](char32_t c) {
        if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xF0 | (c >> 18));
            s += char(0x80 | ((c >> 12) & 0x3F));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    };
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = v[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && v[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(v[i].unicode(), v[i + 1].unicode());
                ++i;
            } else {
                continue;  // a lone surrogate is no character
            }
        } else if (QChar::isLowSurrogate(c)) {
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF) continue;
        if (c == u'&') s += "&amp;";
        else if (c == u'>') s += "&gt;";
        else if (c == u'<') s += "&lt;";
        else utf8(c);
    }
    return s;
}

std::string _sayi_metni(double d) {
    if (!std::isfinite(d)) throw XlsxHatasi("Çalışma kitabına sonsuz ya da tanımsız bir sayı yazılamaz.");
    if (d == 0) return "0";
    if (d == std::trunc(d)) {
        char b[400];
        const int n = std::snprintf(b, sizeof b, "%.0f", d);
        return std::string(b, std::size_t(n));
    }
    // Python's repr: fixed down to 1e-4, scientific below; never whole here.
    return tesmar_ortak::sayi::repr(d);
}

// ---- Worksheet ----------------------------------------------------------------------------

std::string _sayfa_xml(const QStringList& baslik, const std::vector<std::vector<Hucre>>& satirlar,
                       const SayiIslevi& sayi) {
    const qsizetype n = baslik.size();
    std::vector<int> en(std::size_t(n), 8);
    auto genislet = [&](qsizetype p, const QString& m) {
        if (p >= n) return;
        const int l = int(std::min<qsizetype>(60, tesmar_ortak::qt::metin::uzunluk(m) + 2));
        en[std::size_t(p)] = std::max(en[std::size_t(p)], l);
    };
    for (qsizetype k = 0; k < n; ++k) genislet(k, baslik[k]);
    std::string govde;
    govde.reserve(64 + satirlar.size() * 64);
    auto metin_hucresi = [&](const std::string& harf, const std::string& satir, const char* stil, const QString& m) {
        govde.append("<c r=\"").append(harf).append(satir).append("\" s=\"").append(stil);
        govde.append("\" t=\"inlineStr\"><is><t xml:space=\"preserve\">").append(_metin(m)).append("</t></is></c>");
    };
    std::vector<std::string> harfler;
    auto harf = [&](std::size_t p) -> const std::string& {
        while (harfler.size() <= p) harfler.push_back(_sutun(std::int64_t(harfler.size())).toStdString());
        return harfler[p];
    };
    govde += "<row r=\"1\">";
    for (qsizetype p = 0; p < n; ++p)
        if (!baslik[p].isEmpty()) metin_hucresi(harf(std::size_t(p)), "1", "1", baslik[p]);
    govde += "</row>";
    std::int64_t q = 1;
    for (const auto& satir : satirlar) {
        ++q;
        const std::string rq = say(q);
        govde.append("<row r=\"").append(rq).append("\">");
        for (std::size_t p = 0; p < satir.size(); ++p) {
            const Hucre& x = satir[p];
            const QString m = hucre_metni(x);
            if (m.isEmpty()) continue;
            genislet(qsizetype(p), m);
            std::optional<double> d;
            if (sayi) d = sayi(qsizetype(p) < n ? baslik[qsizetype(p)] : QString(), x);
            if (d) {
                govde.append("<c r=\"").append(harf(p)).append(rq).append("\"><v>").append(_sayi_metni(*d));
                govde.append("</v></c>");
            } else {
                metin_hucresi(harf(p), rq, "2", m);
            }
        }
        govde += "</row>";
    }
    std::string x = BILDIRIM;
    x += "<worksheet xmlns=\"";
    x += ANA_AD_ALANI;
    x += "\"><sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
         "state=\"frozen\"/></sheetView></sheetViews>";
    if (n > 0) {
        x += "<cols>";
        for (qsizetype k = 1; k <= n; ++k)
            x += "<col min=\"" + say(k) + "\" max=\"" + say(k) + "\" width=\"" + say(en[std::size_t(k - 1)]) +
                 "\" customWidth=\"1\"/>";
        x += "</cols>";
    }
    x += "<sheetData>";
    x += govde;
    x += "</sheetData></worksheet>";
    return x;
}

// ---- Package ------------------------------------------------------------------------------

namespace {

struct ZipKapat {
    void operator()(zip_t* z) const { zip_discard(z); }
};

[[noreturn]] void paket_hatasi(const char* ne, zip_error_t*) {
    // The library's own text is English: the user gets the step only.
    throw XlsxHatasi(std::string("Çalışma kitabı paketlenemedi (") + ne + ").");
}

}  // namespace

std::string paket(const std::vector<Sayfa>& sayfalar, const SayiIslevi& sayi) {
    QStringList adlar;
    for (const Sayfa& s : sayfalar) adlar << sayfa_adi(s.ad, adlar);
    const std::int64_t N = std::int64_t(sayfalar.size());

    std::vector<std::pair<std::string, std::string>> girdiler;
    std::string turler;
    for (std::int64_t i = 1; i <= N; ++i) turler += yerine(_SAYFA_TURU, "{i}", say(i));
    girdiler.push_back({"[Content_Types].xml", BILDIRIM + yerine(_ICERIK, "{sayfalar}", turler)});
    girdiler.push_back({"_rels/.rels", std::string(BILDIRIM) + _KOK_ILISKI});
    std::string kitap = std::string(BILDIRIM) + "<workbook xmlns=\"" + ANA_AD_ALANI +
                        "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    for (std::int64_t i = 1; i <= N; ++i) {
        std::string ad = _metin(adlar[qsizetype(i - 1)]);
        for (std::size_t j = 0; (j = ad.find('"', j)) != std::string::npos; j += 6) ad.replace(j, 1, "&quot;");
        kitap += "<sheet name=\"" + ad + "\" sheetId=\"" + say(i) + "\" r:id=\"rId" + say(i) + "\"/>";
    }
    kitap += "</sheets></workbook>";
    girdiler.push_back({"xl/workbook.xml", kitap});
    std::string iliski = std::string(BILDIRIM) +
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::int64_t i = 1; i <= N; ++i)
        iliski += "<Relationship Id=\"rId" + say(i) +
                  "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                  "Target=\"worksheets/sheet" + say(i) + ".xml\"/>";
    iliski += "<Relationship Id=\"rId" + say(N + 1) +
              "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
              "Target=\"styles.xml\"/></Relationships>";
    girdiler.push_back({"xl/_rels/workbook.xml.rels", iliski});
    girdiler.push_back({"xl/styles.xml", std::string(BILDIRIM) + _STIL});
    for (std::int64_t i = 1; i <= N; ++i) {
        const Sayfa& s = sayfalar[std::size_t(i - 1)];
        girdiler.push_back({"xl/worksheets/sheet" + say(i) + ".xml", _sayfa_xml(s.baslik, s.satirlar, sayi)});
    }

    // The archive is built in memory; the file is written whole afterwards.
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(nullptr, 0, 0, &hata);
    if (!kaynak) paket_hatasi("bellek", &hata);
    std::unique_ptr<zip_t, ZipKapat> z(zip_open_from_source(kaynak, ZIP_TRUNCATE, &hata));
    if (!z) {
        zip_source_free(kaynak);
        paket_hatasi("açılış", &hata);
    }
    zip_source_keep(kaynak);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> tut(kaynak, &zip_source_free);
    for (const auto& [ad, veri] : girdiler) {
        zip_source_t* g = zip_source_buffer(z.get(), veri.data(), veri.size(), 0);
        if (!g) paket_hatasi(ad.c_str(), zip_get_error(z.get()));
        const zip_int64_t i = zip_file_add(z.get(), ad.c_str(), g, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(g);
            paket_hatasi(ad.c_str(), zip_get_error(z.get()));
        }
        // A fixed date keeps equal workbooks byte for byte equal.
        if (zip_set_file_compression(z.get(), zip_uint64_t(i), ZIP_CM_DEFLATE, 0) < 0 ||
            zip_file_set_dostime(z.get(), zip_uint64_t(i), 0, (0 << 9) | (1 << 5) | 1, 0) < 0)
            paket_hatasi(ad.c_str(), zip_get_error(z.get()));
    }
    if (zip_close(z.get()) < 0) paket_hatasi("kapanış", zip_get_error(z.get()));
    z.release();
    if (zip_source_open(kaynak) < 0) paket_hatasi("okuma", zip_source_error(kaynak));
    zip_source_seek(kaynak, 0, SEEK_END);
    const zip_int64_t boy = zip_source_tell(kaynak);
    zip_source_seek(kaynak, 0, SEEK_SET);
    std::string bayt(std::size_t(std::max<zip_int64_t>(boy, 0)), '\0');
    const zip_int64_t okunan = boy > 0 ? zip_source_read(kaynak, bayt.data(), zip_uint64_t(boy)) : 0;
    zip_source_close(kaynak);
    if (okunan != boy) paket_hatasi("okuma", zip_source_error(kaynak));
    return bayt;
}

QStringList yaz(const std::filesystem::path& yol, const std::vector<Sayfa>& sayfalar, const SayiIslevi& sayi) {
    QStringList adlar;
    for (const Sayfa& s : sayfalar) adlar << sayfa_adi(s.ad, adlar);
    const std::string bayt = paket(sayfalar, sayi);
    tesmar_ortak::dosya::atomik_yaz(yol, bayt, tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    return adlar;
}

// ---- Reader -------------------------------------------------------------------------------

namespace {

// Highest column a reference may name (XFD), as spreadsheet programs allow.
constexpr std::int64_t EN_COK_SUTUN = 16384;

struct Okuyucu {
    QString dosya;
    zip_t* z = nullptr;
    std::uint64_t acilan = 0;
    // First-sheet reading for imports: bare reasons, phonetic runs kept.
    bool ilk = false;

    // `paket`: the file could not be taken as a package at all (or is too big).
    [[noreturn]] void hata(const QString& ileti, bool paket = false) const {
        if (ilk) throw IlkSayfaHatasi(ileti, paket);
        throw XlsxHatasi((QStringLiteral("Çalışma kitabı okunamadı: ") + dosya + QStringLiteral(" — ") + ileti)
                             .toStdString());
    }

    QByteArray girdi(const std::string& ad) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(z, ad.c_str(), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
            hata(QString::fromStdString(ad) + QStringLiteral(" bölümü yok."));
        if (st.size > EN_COK_ACILAN - acilan)
            hata(QStringLiteral("açıldığında %1 MB sınırını aşıyor; bu kadar büyük bir çalışma kitabı okunmaz.")
                     .arg(EN_COK_ACILAN / (1024 * 1024)),
                 true);
        acilan += st.size;
        zip_file_t* f = zip_fopen_index(z, st.index, 0);
        if (!f) hata(QString::fromStdString(ad) + QStringLiteral(" bölümü açılamadı."));
        QByteArray b(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t n = st.size ? zip_fread(f, b.data(), st.size) : 0;
        // One byte more than announced means a lying header: refuse it.
        char fazla;
        const zip_int64_t ek = zip_fread(f, &fazla, 1);
        zip_fclose(f);
        if (n != zip_int64_t(st.size) || ek != 0)
            hata(QString::fromStdString(ad) + QStringLiteral(" bölümü bozuk (açılamadı)."));
        return b;
    }

    // Shared strings of a workbook saved by a spreadsheet program, read on first use.
    std::optional<QStringList> ortak;
    const QStringList& ortak_metinler();
    // Without a shared-strings part a shared-string cell reads as its index.
    bool ortak_var() const { return zip_name_locate(z, "xl/sharedStrings.xml", 0) >= 0; }

    // 0-based column of a cell reference ("AB12" → 27); `yanlis` (with the
    // line as %1) when it does not begin with a capital letter.
    std::int64_t sutun(QStringView r, const std::string& ad, const QXmlStreamReader& x, const QString& yanlis) const {
        if (r.isEmpty() || r[0] < u'A' || r[0] > u'Z') hata(QString::fromStdString(ad) + yanlis.arg(x.lineNumber()));
        std::int64_t n = 0;
        for (QChar c : r) {
            if (c < u'A' || c > u'Z') break;
            n = n * 26 + (c.unicode() - u'A' + 1);
            if (n > EN_COK_SUTUN)
                hata(QString::fromStdString(ad) + QStringLiteral(" bölümünde XFD sütununu aşan hücre başvurusu var: ") +
                     r.toString());
        }
        return n - 1;
    }

    [[noreturn]] void xml_hatasi(const std::string& ad, const QXmlStreamReader& x) const {
        hata(QString::fromStdString(ad) + QStringLiteral(" bölümü bozuk XML (satır %1, sütun %2).")
                                                 .arg(x.lineNumber())
                                                 .arg(x.columnNumber()));
    }
};

bool ana(const QXmlStreamReader& x, QStringView ad) {
    return x.name() == ad && x.namespaceUri() == QLatin1String(ANA_AD_ALANI);
}

const QStringList& Okuyucu::ortak_metinler() {
    if (ortak) return *ortak;
    const std::string ad = "xl/sharedStrings.xml";
    QXmlStreamReader x(girdi(ad));
    QStringList l;
    QString m;
    int derinlik = 0, okunus = 0;
    bool si = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++derinlik;
            if (derinlik == 2 && ana(x, u"si")) {
                si = true;
                m.clear();
            } else if (si && !ilk && ana(x, u"rPh")) {
                okunus = derinlik;  // phonetic runs are no part of the text
            } else if (si && !okunus && ana(x, u"t")) {
                m += x.readElementText(QXmlStreamReader::IncludeChildElements);
                --derinlik;
            }
        } else if (x.isEndElement()) {
            if (derinlik == okunus) okunus = 0;
            if (derinlik == 2 && si) {
                l << m;
                si = false;
            }
            --derinlik;
        }
    }
    if (x.hasError()) xml_hatasi(ad, x);
    ortak = std::move(l);
    return *ortak;
}

// One cell of a sheet part as it stands: its column, type attribute and text
// (the inline text, or the first <v>).
struct HamOkunanHucre {
    std::int64_t sutun = 0;
    bool tur_var = false, v_var = false;
    QString tur, metin;
};

// Walks the rows and cells of a sheet part. `sutun_bul` gives a cell's column
// from its attributes, `hucre` takes each finished cell, `satir_sonu` is told
// at each row's end whether the row held a cell. XML errors are left on `x`.
template <class SutunBul, class HucreIslevi, class SatirSonu>
void hucreleri_gez(QXmlStreamReader& x, SutunBul sutun_bul, HucreIslevi hucre, SatirSonu satir_sonu) {
    HamOkunanHucre h;
    bool satir_ici = false, hucre_var = false;
    int derinlik = 0, satir_derinligi = -1, hucre_derinligi = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++derinlik;
            if (!satir_ici && ana(x, u"row")) {
                satir_ici = true;
                hucre_var = false;
                satir_derinligi = derinlik;
            } else if (satir_ici && hucre_derinligi < 0 && derinlik == satir_derinligi + 1 && ana(x, u"c")) {
                hucre_var = true;
                const QXmlStreamAttributes nit = x.attributes();
                h.sutun = sutun_bul(nit);
                hucre_derinligi = derinlik;
                h.tur_var = nit.hasAttribute(QString(), QStringLiteral("t"));
                h.tur = nit.value(QString(), QStringLiteral("t")).toString();
                h.v_var = false;
                h.metin.clear();
            } else if (hucre_derinligi > 0) {
                if (h.tur == u"inlineStr" && ana(x, u"t")) {
                    h.metin += x.readElementText(QXmlStreamReader::IncludeChildElements);
                    --derinlik;
                } else if (h.tur != u"inlineStr" && !h.v_var && derinlik == hucre_derinligi + 1 && ana(x, u"v")) {
                    h.metin = x.readElementText(QXmlStreamReader::IncludeChildElements);
                    --derinlik;
                    h.v_var = true;
                }
            }
        } else if (x.isEndElement()) {
            if (derinlik == hucre_derinligi) {
                hucre(h);
                hucre_derinligi = -1;
            } else if (satir_ici && derinlik == satir_derinligi) {
                satir_sonu(hucre_var);
                satir_ici = false;
                satir_derinligi = -1;
            }
            --derinlik;
        }
    }
}

}  // namespace

std::vector<std::pair<QString, OkunanSayfa>> oku(const std::filesystem::path& yol) {
    Okuyucu o;
    o.dosya = QString::fromStdString(yol.string());
    int kod = 0;
    o.z = zip_open(yol.c_str(), ZIP_RDONLY, &kod);
    if (!o.z) {
        if (kod == ZIP_ER_NOENT) o.hata(QStringLiteral("dosya yok."));
        if (kod == ZIP_ER_NOZIP || kod == ZIP_ER_INCONS) o.hata(QStringLiteral("dosya bir XLSX (ZIP) paketi değil."));
        o.hata(QStringLiteral("dosya açılamadı."));
    }
    std::unique_ptr<zip_t, ZipKapat> tut(o.z);

    // Sheet names in order.
    QStringList adlar;
    {
        const std::string ad = "xl/workbook.xml";
        QXmlStreamReader x(o.girdi(ad));
        int derinlik = 0;
        bool sheets = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                ++derinlik;
                if (derinlik == 2) sheets = ana(x, u"sheets");
                if (derinlik == 3 && sheets && ana(x, u"sheet"))
                    adlar << x.attributes().value(QString(), QStringLiteral("name")).toString();
            } else if (x.isEndElement()) {
                if (derinlik == 2) sheets = false;
                --derinlik;
            }
        }
        if (x.hasError()) o.xml_hatasi(ad, x);
    }

    std::vector<std::pair<QString, OkunanSayfa>> sonuc;
    for (qsizetype i = 0; i < adlar.size(); ++i) {
        const std::string ad = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
        QXmlStreamReader x(o.girdi(ad));
        OkunanSayfa sayfa;
        std::map<std::int64_t, Okunan> satir;
        auto sutun_bul = [&](const QXmlStreamAttributes& nit) {
            return o.sutun(nit.value(QString(), QStringLiteral("r")), ad, x,
                           QStringLiteral(" bölümünde başvurusu (r) olmayan ya da büyük harfle başlamayan bir hücre var (satır %1)."));
        };
        auto hucre = [&](const HamOkunanHucre& h) {
            if (h.tur != u"inlineStr" && !h.v_var)
                o.hata(QString::fromStdString(ad) +
                       QStringLiteral(" bölümünde değeri (v) olmayan bir hücre var (satır %1).").arg(x.lineNumber()));
            const bool ortak_metin = h.tur == u"s" && o.ortak_var();
            // Texts of other programs: shared strings and formula texts.
            Okunan c{QString(), h.tur != u"inlineStr" && !ortak_metin && h.tur != u"str"};
            if (h.tur == u"inlineStr") c.metin = h.metin;
            else c.metin = h.metin.isEmpty() ? std::nullopt : std::optional<QString>(h.metin);
            if (ortak_metin) {
                bool tamam = false;
                const qsizetype n = c.metin.value_or(QString()).toLongLong(&tamam);
                const QStringList& ortak = o.ortak_metinler();
                if (!tamam || n < 0 || n >= ortak.size())
                    o.hata(QString::fromStdString(ad) +
                           QStringLiteral(" bölümünde ortak metinlerde olmayan bir metne başvuru var (satır %1).")
                               .arg(x.lineNumber()));
                c.metin = ortak[n];
            }
            satir[h.sutun] = std::move(c);
        };
        auto satir_sonu = [&](bool) {
            OkunanSatir s;
            if (!satir.empty()) {
                s.assign(std::size_t(satir.rbegin()->first + 1), Okunan{QString(), false});
                for (auto& [k, h] : satir) s[std::size_t(k)] = std::move(h);
            }
            sayfa.push_back(std::move(s));
            satir.clear();
        };
        hucreleri_gez(x, sutun_bul, hucre, satir_sonu);
        if (x.hasError()) o.xml_hatasi(ad, x);
        auto yer = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& e) { return e.first == adlar[i]; });
        if (yer != sonuc.end()) yer->second = std::move(sayfa);
        else sonuc.emplace_back(adlar[i], std::move(sayfa));
    }
    return sonuc;
}

namespace {

constexpr char ILISKI_AD_ALANI[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Cells one workbook may give; a sheet of far-apart cells would otherwise fill memory.
constexpr std::size_t EN_COK_HUCRE = 5'000'000;

// Name of the first sheet's part: through the workbook relationships, else sheet1.
std::string ilk_sayfa_adi(Okuyucu& o) {
    const std::string kitap = "xl/workbook.xml";
    QXmlStreamReader x(o.girdi(kitap));
    int derinlik = 0;
    bool sheets = false, bulundu = false;
    QString kimlik;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++derinlik;
            if (derinlik == 2) sheets = ana(x, u"sheets");
            if (derinlik == 3 && sheets && !bulundu && ana(x, u"sheet")) {
                bulundu = true;
                kimlik = x.attributes().value(QLatin1String(ILISKI_AD_ALANI), QStringLiteral("id")).toString();
            }
        } else if (x.isEndElement()) {
            if (derinlik == 2) sheets = false;
            --derinlik;
        }
    }
    if (x.hasError()) o.xml_hatasi(kitap, x);
    std::string ad = "xl/worksheets/sheet1.xml";
    const char* iliskiler = "xl/_rels/workbook.xml.rels";
    if (!bulundu || zip_name_locate(o.z, iliskiler, 0) < 0) return ad;
    QXmlStreamReader r(o.girdi(iliskiler));
    derinlik = 0;
    std::optional<QString> hedef;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++derinlik;
            if (derinlik == 2 && !hedef && r.attributes().value(QString(), QStringLiteral("Id")) == kimlik &&
                r.attributes().hasAttribute(QString(), QStringLiteral("Target")))
                hedef = r.attributes().value(QString(), QStringLiteral("Target")).toString();
        } else if (r.isEndElement()) {
            --derinlik;
        }
    }
    if (r.hasError()) o.xml_hatasi(iliskiler, r);
    if (!hedef) return ad;
    QString h = *hedef;
    while (h.startsWith(u'/')) h.remove(0, 1);
    if (!h.startsWith(QStringLiteral("xl/"))) h.prepend(QStringLiteral("xl/"));
    return h.toStdString();
}

}  // namespace

IlkSayfaHatasi::IlkSayfaHatasi(const QString& ayrinti_, bool paket_)
    : XlsxHatasi(ayrinti_.toStdString(), "IlkSayfaHatasi"), ayrinti(ayrinti_), paket(paket_) {}

std::vector<HamSatir> ilk_sayfa(const std::filesystem::path& yol) {
    Okuyucu o;
    o.ilk = true;
    o.dosya = QString::fromStdString(yol.string());
    int kod = 0;
    o.z = zip_open(yol.c_str(), ZIP_RDONLY, &kod);
    if (!o.z) {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        const QString neden = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        o.hata(neden, true);
    }
    std::unique_ptr<zip_t, ZipKapat> tut(o.z);
    const std::string ad = ilk_sayfa_adi(o);
    QXmlStreamReader x(o.girdi(ad));
    if (zip_name_locate(o.z, "xl/sharedStrings.xml", 0) >= 0) o.ortak_metinler();
    else o.ortak = QStringList();
    tut.reset();
    o.z = nullptr;

    static const QRegularExpression tamsayi(QStringLiteral("^-?\\d+\\.0+$"));
    std::vector<HamSatir> sonuc;
    std::size_t hucre_sayisi = 0;
    std::map<std::int64_t, HamHucre> satir;
    auto sutun_bul = [&](const QXmlStreamAttributes& nit) {
        const QString r = nit.hasAttribute(QString(), QStringLiteral("r"))
                              ? nit.value(QString(), QStringLiteral("r")).toString()
                              : QStringLiteral("A");
        return o.sutun(r, ad, x, QStringLiteral(" bölümünde büyük harfle başlamayan bir hücre başvurusu var (satır %1)."));
    };
    auto hucre = [&](const HamOkunanHucre& c) {
        HamHucre h;
        if (c.tur == u"s" && c.v_var) {
            bool tamam = false;
            const qsizetype i = c.metin.trimmed().toLongLong(&tamam);
            if (!tamam || i < 0 || i >= o.ortak->size())
                o.hata(QString::fromStdString(ad) +
                       QStringLiteral(" bölümünde ortak metinlerde olmayan bir metne başvuru var (satır %1).")
                           .arg(x.lineNumber()));
            h.metin = (*o.ortak)[i];
        } else if (c.tur == u"inlineStr" || c.v_var) {
            h.metin = c.metin;
        }
        h.sayi = !c.tur_var && c.v_var;
        if (!c.tur_var && tamsayi.match(h.metin).hasMatch()) h.metin.truncate(h.metin.indexOf(u'.'));
        satir[c.sutun] = std::move(h);
    };
    auto satir_sonu = [&](bool hucre_var) {
        if (hucre_var) {
            const std::size_t boy = std::size_t(satir.rbegin()->first + 1);
            hucre_sayisi += boy;
            if (hucre_sayisi > EN_COK_HUCRE)
                o.hata(QStringLiteral("çalışma sayfası %1 hücreden büyük").arg(EN_COK_HUCRE), true);
            HamSatir s(boy);
            for (auto& [k, h] : satir) s[std::size_t(k)] = std::move(h);
            sonuc.push_back(std::move(s));
        }
        satir.clear();
    };
    hucreleri_gez(x, sutun_bul, hucre, satir_sonu);
    if (x.hasError()) o.xml_hatasi(ad, x);
    return sonuc;
}

}  // namespace dv::xlsx
