#include "dv/pdf_bilgi.h"

#include "tesmar_ortak/dosya.h"

#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace dv::pdf_bilgi {

using pdf_desen::Desen;
using pdf_desen::Eslesme;

namespace {

// A text-valued dictionary entry; the repetition is possessive (it can never
// need to give back), which keeps long strings off the backtracking stack.
constexpr std::string_view DEGER = R"((\((?:\\.|[^\\)])*+\)|<[0-9A-Fa-f\s]*>))";

const Desen& STARTXREF() {
    static const Desen d(R"(startxref\s+(\d+)\s+%%EOF\s*$)");
    return d;
}
const Desen& ALAN() {
    static const Desen d(std::string(R"(/([A-Za-z0-9]+)\s*)") + std::string(DEGER));
    return d;
}

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view kirp(std::string_view s) {
    while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
    while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
    return s;
}

// Removes every match of `d` from `s` (only the matched bytes).
Bayt sil(const Bayt& s, const Desen& d) {
    Bayt sonuc;
    std::size_t p = 0;
    d.hepsi(s, [&](const Eslesme& e) {
        sonuc.append(s, p, e.bas() - p);
        p = e.son();
    });
    sonuc.append(s, p, Bayt::npos);
    return sonuc;
}

std::optional<Eslesme> ilk(std::string_view konu, std::string_view desen, bool nokta_satir = false) {
    return Desen(desen, nokta_satir).ara(konu);
}

std::string on_hane(std::size_t n) {
    std::string s = std::to_string(n);
    return std::string(10 - std::min<std::size_t>(10, s.size()), '0') + s;
}

bool bos_degil(const QString& s) { return !s.trimmed().isEmpty(); }

QString yerel(const std::string& s) { return QString::fromStdString(s); }

// Digits of a number the file writes; none when they do not fit (a crafted
// file), which the callers treat as a file of another shape.
std::optional<std::int64_t> tam(std::string_view s) {
    if (s.empty() || s.size() > 15) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

std::optional<QString> deger(const Alanlar& a, std::string_view ad) {
    for (const auto& [k, v] : a)
        if (k == ad) return v;
    return std::nullopt;
}

// ---- Text strings ------------------------------------------------------------------

std::string metin_dizesi(const QString& s) {
    const bool ascii = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        std::string h = "<FEFF";
        char t[8];
        for (QChar c : s) {
            std::snprintf(t, sizeof t, "%04X", static_cast<unsigned>(c.unicode()));
            h += t;
        }
        return h + ">";
    }
    std::string sonuc = "(";
    for (QChar c : s) {
        const char b = static_cast<char>(c.unicode());
        switch (b) {
        case '\\': sonuc += "\\\\"; break;
        case '(': sonuc += "\\("; break;
        case ')': sonuc += "\\)"; break;
        case '\r': sonuc += "\\r"; break;
        case '\n': sonuc += "\\n"; break;
        default: sonuc += b;
        }
    }
    return sonuc + ")";
}

Bayt _kacis(std::string_view govde) { return pdf_desen::kacis_coz(govde); }

QString _coz(std::string_view ham) {
    Bayt b;
    if (!ham.empty() && ham.front() == '<') b = pdf_desen::onaltilik(ham.substr(1, ham.size() >= 2 ? ham.size() - 2 : 0));
    else b = _kacis(ham.substr(1, ham.size() >= 2 ? ham.size() - 2 : 0));
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFE && static_cast<unsigned char>(b[1]) == 0xFF) {
        const std::string_view u16 = std::string_view(b).substr(2);
        if (u16.size() % 2) throw PdfHatasi("PDF içeriği bozuk: UTF-16 metin tek sayıda bayt");
        QString s;
        for (std::size_t i = 0; i < u16.size(); i += 2)
            s += QChar(static_cast<char16_t>((static_cast<unsigned char>(u16[i]) << 8) | static_cast<unsigned char>(u16[i + 1])));
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate()) throw PdfHatasi("PDF içeriği bozuk: UTF-16 metinde eşsiz vekil karakter");
        }
        return s;
    }
    return QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size()));
}

Alanlar alanlar(std::string_view govde) {
    Alanlar sonuc;
    ALAN().hepsi(govde, [&](const Eslesme& e) {
        const std::string ad(e.grup(1));
        const QString d = _coz(e.grup(2));
        auto it = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& p) { return p.first == ad; });
        if (it == sonuc.end()) sonuc.emplace_back(ad, d);
        else it->second = d;
    });
    return sonuc;
}

// ---- XMP -------------------------------------------------------------------------------

QString _x(const QString& s) {
    QString t;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u <= 0x08 || u == 0x0B || u == 0x0C || (u >= 0x0E && u <= 0x1F)) continue;
        switch (u) {
        case u'&': t += QStringLiteral("&amp;"); break;
        case u'<': t += QStringLiteral("&lt;"); break;
        case u'>': t += QStringLiteral("&gt;"); break;
        case u'"': t += QStringLiteral("&quot;"); break;
        case u'\'': t += QStringLiteral("&#x27;"); break;
        default: t += c;
        }
    }
    return t;
}

std::optional<QString> tarih_xmp(const std::optional<QString>& d) {
    static const Desen desen(R"(D:(\d{4})(\d{2})(\d{2})(\d{2})(\d{2})(\d{2})([+\-Z])?(\d{2})?'?(\d{2})?)");
    const std::string s = d.value_or(QString()).toStdString();
    const auto e = desen.burada(s);
    if (!e) return std::nullopt;
    auto g = [&](int i) { return yerel(std::string(e->grup(i))); };
    QString bolge;
    if (e->var(7)) {
        if (e->grup(7) == "Z") bolge = QStringLiteral("Z");
        else bolge = g(7) + (e->var(8) ? g(8) : QStringLiteral("00")) + u':' + (e->var(9) ? g(9) : QStringLiteral("00"));
    }
    return g(1) + u'-' + g(2) + u'-' + g(3) + u'T' + g(4) + u':' + g(5) + u':' + g(6) + bolge;
}

Bayt xmp(const Alanlar& a, const QString& belge_no) {
    auto al = [&](const char* ad) { return deger(a, ad).value_or(QString()); };
    QString dc = QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") + _x(al("Title")) +
                 QStringLiteral("</rdf:li></rdf:Alt></dc:title>");
    if (bos_degil(al("Author")))
        dc += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>") + _x(al("Author")) +
              QStringLiteral("</rdf:li></rdf:Seq></dc:creator>");
    if (bos_degil(al("Subject")))
        dc += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">") + _x(al("Subject")) +
              QStringLiteral("</rdf:li></rdf:Alt></dc:description>");
    QString pdf = QStringLiteral(" pdf:Producer=\"") + _x(al("Producer")) + u'"';
    if (bos_degil(al("Keywords"))) pdf += QStringLiteral(" pdf:Keywords=\"") + _x(al("Keywords")) + u'"';
    QString x = QStringLiteral(" xmp:CreatorTool=\"") + _x(al("Creator")) + u'"';
    const auto olusma = tarih_xmp(deger(a, "CreationDate"));
    const auto md = deger(a, "ModDate");
    const auto degisme = tarih_xmp(md && !md->isEmpty() ? md : deger(a, "CreationDate"));
    if (olusma) x += QStringLiteral(" xmp:CreateDate=\"") + *olusma + u'"';
    if (degisme)
        x += QStringLiteral(" xmp:ModifyDate=\"") + *degisme + QStringLiteral("\" xmp:MetadataDate=\"") + *degisme + u'"';
    const QString paket =
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
        dc + QStringLiteral("</rdf:Description>\n<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"") +
        pdf + QStringLiteral("/>\n<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"") + x +
        QStringLiteral("/>\n<rdf:Description rdf:about=\"\" xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" "
                       "xmpMM:DocumentID=\"") +
        _x(belge_no) +
        QStringLiteral("\"/>\n<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
                       "pdfaid:part=\"2\" pdfaid:conformance=\"B\"/>\n</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>");
    return paket.toStdString();
}

// ---- The update -------------------------------------------------------------------------

std::optional<Bayt> _nesne(std::string_view veri, std::int64_t no) {
    const Desen d("(?:^|[\\r\\n])" + std::to_string(no) + R"(\s+0\s+obj\s*(.*?)endobj)", true);
    std::optional<Bayt> son;
    d.hepsi(veri, [&](const Eslesme& e) { son = Bayt(e.grup(1)); });
    return son;
}

std::optional<Bayt> _guncelleme(std::string_view veri, const Alanlar& ekler, const std::optional<QString>& belge_no) {
    const std::size_t L = veri.size();
    const std::string_view kuyruk = veri.substr(L > 64 ? L - 64 : 0);
    const auto sx = STARTXREF().ara(kuyruk);
    if (!sx) return std::nullopt;
    const auto P_ = tam(sx->grup(1));
    if (!P_) return std::nullopt;
    const std::size_t P = static_cast<std::size_t>(*P_);
    if (P > L || veri.substr(P, 4) != "xref") return std::nullopt;
    const std::size_t tr = veri.rfind("trailer");
    if (tr == std::string_view::npos || tr < P) return std::nullopt;
    const std::size_t bas = veri.find("<<", tr);
    if (bas == std::string_view::npos) return std::nullopt;
    const std::size_t son = veri.find(">>", bas);
    if (son == std::string_view::npos) return std::nullopt;
    const std::string_view T = veri.substr(bas, son + 2 - bas);
    const auto boy = ilk(T, R"(/Size\s+(\d+))");
    const auto kok = ilk(T, R"(/Root\s+((\d+)\s+0\s+R))");
    if (!boy || !kok || !tam(boy->grup(1)) || !tam(kok->grup(2))) return std::nullopt;
    const std::size_t S = static_cast<std::size_t>(*tam(boy->grup(1)));
    const std::string R(kok->grup(1));

    Bayt govde;
    if (const auto info = ilk(T, R"(/Info\s+(\d+)\s+0\s+R)")) {
        const auto eski = ilk(veri, "(?:^|[\\r\\n])" + std::string(info->grup(1)) + R"(\s+0\s+obj\s*<<(.*?)>>\s*endobj)", true);
        if (!eski) return std::nullopt;
        govde = Bayt(kirp(eski->grup(1)));
    }
    static const Desen AD_DESENI("[A-Za-z][A-Za-z0-9]*");
    for (const auto& [ad, d] : ekler) {
        const auto e = AD_DESENI.burada(ad);
        if (!e || e->son() != ad.size()) throw std::invalid_argument("PDF alan adı ASCII harf / rakam olur: " + ad);
        govde = sil(govde, Desen("/" + ad + R"(\s*)" + std::string(DEGER)));
        govde += "\n/" + ad + " " + metin_dizesi(d);
    }

    const Bayt katalog = _nesne(veri, *tam(kok->grup(2))).value_or(Bayt());
    auto meta = ilk(katalog, R"(/Metadata\s+(\d+)\s+0\s+R)");
    if (meta && !tam(meta->grup(1))) meta.reset();
    Bayt eski_xmp;
    if (meta) eski_xmp = _nesne(veri, *tam(meta->grup(1))).value_or(Bayt());
    const bool pdfa = eski_xmp.find("pdfaid:part") != Bayt::npos;
    if (pdfa) {
        govde = sil(govde, Desen(R"(/Trapped\s*/[A-Za-z]+)"));
        govde = sil(govde, Desen(R"(/[A-Za-z0-9]+\s*\(\))"));
    }

    Bayt g = "\n" + std::to_string(S) + " 0 obj\n<<" + govde + "\n>>\nendobj\n";
    std::vector<std::pair<std::string, std::size_t>> girdiler{{std::to_string(S), L + 1}};
    if (pdfa) {
        QString kimlik;
        if (const auto k = ilk(eski_xmp, R"x(xmpMM:DocumentID="([^"]+)")x")) {
            const std::string_view b = k->grup(1);
            kimlik = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
        } else {
            kimlik = belge_no.value_or(QStringLiteral("uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        }
        const Bayt paket = xmp(alanlar(govde), kimlik);
        const std::string M(meta->grup(1));
        girdiler.emplace_back(M, L + g.size());
        g += M + " 0 obj\n<< /Type /Metadata /Subtype /XML /Length " + std::to_string(paket.size()) + " >>\nstream\n" +
             paket + "\nendstream\nendobj\n";
    }
    const std::size_t xref = L + g.size();
    g += "xref\n0 1\n0000000000 65535 f \n";
    for (const auto& [no, yer] : girdiler) g += no + " 1\n" + on_hane(yer) + " 00000 n \n";
    g += "trailer\n<< /Size " + std::to_string(S + 1) + " /Root " + R + " /Info " + std::to_string(S) + " 0 R /Prev " +
         std::to_string(P);
    if (const auto id = ilk(T, R"(/ID\s*\[[^\]]*\])")) g += " " + std::string(id->grup(0));
    g += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return g;
}

bool ekle(const QString& yol, const Alanlar& ekler) {
    const Bayt veri = pdf_desen::dosya_oku(yol.toStdString());
    const auto g = _guncelleme(veri, ekler);
    if (!g) return false;
    tesmar_ortak::dosya::atomik_yaz(std::filesystem::path(yol.toStdU16String()), veri + *g,
                                    tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    return true;
}

// ---- Readers ------------------------------------------------------------------------------

Alanlar oku(const QString& yol) {
    const Bayt veri = pdf_desen::dosya_oku(yol.toStdString());
    const std::size_t tr = veri.rfind("trailer");
    if (tr == Bayt::npos) return {};
    const auto info = ilk(std::string_view(veri).substr(tr), R"(/Info\s+(\d+)\s+0\s+R)");
    if (!info) return {};
    const Desen d("(?:^|[\\r\\n])" + std::string(info->grup(1)) + R"(\s+0\s+obj\s*<<(.*?)>>\s*endobj)", true);
    std::optional<Bayt> govde;
    d.hepsi(veri, [&](const Eslesme& e) { govde = Bayt(e.grup(1)); });
    return govde ? alanlar(*govde) : Alanlar{};
}

QString xmp_oku(const QString& yol) {
    const Bayt veri = pdf_desen::dosya_oku(yol.toStdString());
    const std::size_t tr = veri.rfind("trailer");
    if (tr == Bayt::npos) return {};
    const auto kok = ilk(std::string_view(veri).substr(tr), R"(/Root\s+(\d+)\s+0\s+R)");
    if (!kok || !tam(kok->grup(1))) return {};
    const Bayt katalog = _nesne(veri, *tam(kok->grup(1))).value_or(Bayt());
    const auto meta = ilk(katalog, R"(/Metadata\s+(\d+)\s+0\s+R)");
    if (!meta || !tam(meta->grup(1))) return {};
    const auto nesne = _nesne(veri, *tam(meta->grup(1)));
    if (!nesne) return {};
    const auto akis = ilk(*nesne, R"(stream\r?\n(.*?)\r?\nendstream)", true);
    if (!akis) return {};
    const std::string_view b = akis->grup(1);
    return QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
}

}  // namespace dv::pdf_bilgi
