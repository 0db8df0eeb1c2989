#include "sl/iki_boyut/girdi.h"

#include "sl/bicim.h"
#include "tesmar_ortak/sayi.h"

#include <QString>

#include <cmath>
#include <numbers>
#include <vector>

namespace sl::iki_boyut::girdi {

namespace {

const std::string AC = "\u201c", KAPA = "\u201d";

// White space as a Python strip() sees it: Qt's plus the separators U+001C..U+001F.
bool bosluk(QChar c) { return c.isSpace() || (c.unicode() >= 0x1C && c.unicode() <= 0x1F); }

QString kirp(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && bosluk(s[b])) ++b;
    while (e > b && bosluk(s[e - 1])) --e;
    return s.mid(b, e - b);
}

std::string bosluksuz(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ') t += c;
    return t;
}

[[noreturn]] void sayi_hatasi(const std::string& metin) { throw GirdiHatasi("Sayı anlaşılamadı: " + AC + metin + KAPA); }

double sinirda(double v, const std::string& metin) {
    if (!std::isfinite(v)) sayi_hatasi(metin);
    if (std::abs(v) > SINIR) throw GirdiHatasi("Sayı çok büyük: " + AC + metin + KAPA + " (en çok 1 milyar)");
    return v;
}

// Plain decimal notation (point only); digit-group underscores are no number here.
std::optional<double> ondalik(const std::string& s) {
    if (s.find('_') != std::string::npos) return std::nullopt;
    return tesmar_ortak::sayi::python_float(s);
}

std::vector<std::string> bol(const std::string& s, char ayrac) {
    std::vector<std::string> p(1);
    for (char c : s) {
        if (c == ayrac)
            p.emplace_back();
        else
            p.back() += c;
    }
    return p;
}

Nokta cift(const std::string& metin) {
    if (metin.find(';') != std::string::npos) {
        const auto p = bol(metin, ';');
        if (p.size() != 2) throw GirdiHatasi("Nokta anlaşılamadı: " + AC + metin + KAPA + " (x;y)");
        const double x = sayi_coz(p[0]);
        return {x, sayi_coz(p[1])};
    }
    const auto p = bol(metin, ',');
    if (p.size() != 2)
        throw GirdiHatasi("Nokta anlaşılamadı: " + AC + metin + KAPA + " (x,y ya da @dx,dy ya da @uzunluk<açı)");
    Nokta s{};
    for (int i = 0; i < 2; ++i) {
        const auto v = ondalik(bosluksuz(p[static_cast<std::size_t>(i)]));
        if (!v)
            throw GirdiHatasi("Nokta anlaşılamadı: " + AC + metin + KAPA +
                              " — ondalık için nokta kullanın (12.5,30) ya da noktalı virgülle ayırın (12,5;30)");
        s[static_cast<std::size_t>(i)] = sinirda(*v, metin);
    }
    return s;
}

Nokta kutupsal(const std::string& metin) {
    const std::size_t i = metin.find('<');
    const double L = sayi_coz(metin.substr(0, i));
    const double A = sayi_coz(metin.substr(i + 1)) * (std::numbers::pi / 180.0);
    return {L * std::cos(A), L * std::sin(A)};
}

Nokta nokta_coz_ic(const std::string& metin, const std::optional<Nokta>& son, const std::optional<Nokta>& taban,
                   const std::optional<Nokta>& imlec) {
    const std::string m = bosluksuz(kirp(QString::fromStdString(metin)).toStdString());
    if (m.empty()) throw GirdiHatasi("Boş girdi");
    if (m[0] == '@') {
        if (!son) throw GirdiHatasi("Önce bir nokta girin (@ son noktaya göredir)");
        const std::string g = m.substr(1);
        if (g.empty()) return *son;
        const Nokta d = g.find('<') != std::string::npos ? kutupsal(g) : cift(g);
        return {(*son)[0] + d[0], (*son)[1] + d[1]};
    }
    if (m.find('<') != std::string::npos) return kutupsal(m);
    if (m.find(',') == std::string::npos && m.find(';') == std::string::npos) {
        const double L = sayi_coz(m);
        if (!taban || !imlec) throw GirdiHatasi("Tek sayı için önce bir taban noktası gerekli (x,y girin)");
        const double dx = (*imlec)[0] - (*taban)[0], dy = (*imlec)[1] - (*taban)[1];
        const double n = std::hypot(dx, dy);
        if (n < 1e-12) throw GirdiHatasi("Yönü göstermek için fareyi taban noktasından uzaklaştırın");
        return {(*taban)[0] + dx / n * L, (*taban)[1] + dy / n * L};
    }
    return cift(m);
}

}  // namespace

std::string anahtar(const std::string& metin) {
    QString s = kirp(QString::fromStdString(metin));
    static const std::vector<std::pair<char16_t, char16_t>> CEVIR = {
        {u'Ç', u'C'}, {u'ç', u'C'}, {u'Ğ', u'G'}, {u'ğ', u'G'}, {u'İ', u'I'}, {u'ı', u'I'}, {u'i', u'I'},
        {u'Ö', u'O'}, {u'ö', u'O'}, {u'Ş', u'S'}, {u'ş', u'S'}, {u'Ü', u'U'}, {u'ü', u'U'}};
    for (auto& c : s)
        for (const auto& [k, v] : CEVIR)
            if (c.unicode() == k) {
                c = QChar(v);
                break;
            }
    s = s.toUpper();
    s.remove(QChar(u' '));
    return s.toStdString();
}

double sayi_coz(const std::string& metin) {
    double v;
    try {
        if (metin.find('_') != std::string::npos) throw std::invalid_argument("alt çizgi");
        v = sl::bicim::oku(metin);
    } catch (const std::invalid_argument&) {
        sayi_hatasi(metin);
    }
    return sinirda(v, metin);
}

double sayi_coz(double v) { return sayi_coz(tesmar_ortak::sayi::repr(v)); }

Nokta nokta_coz(const std::string& metin, const std::optional<Nokta>& son, const std::optional<Nokta>& taban,
                const std::optional<Nokta>& imlec) {
    const Nokta p = nokta_coz_ic(metin, son, taban, imlec);
    for (double c : p)
        if (!std::isfinite(c) || std::abs(c) > SINIR)
            throw GirdiHatasi("Nokta çizim sınırının dışında: " + AC + metin + KAPA + " (koordinat en çok ±1 milyar mm)");
    return p;
}

std::string mm(double v) {
    if (std::isnan(v)) return "nan";
    std::string s = tesmar_ortak::sayi::sabit(v, 4);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return tesmar_ortak::sayi::virgullu(s);
}

}  // namespace sl::iki_boyut::girdi
