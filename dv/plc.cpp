// PLC variables, identifier names, and the condition language.
#include "dv/plc.h"

#include "dv/listeler_ic.h"
#include "dv/semboller.h"

#include <QRegularExpression>

#include <set>

namespace dv::plc {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Language-neutral upper case (i and ı both give I).
QString buyuk(const QString& t) { return t.toUpper(); }

// Whitespace as the condition language reads it (Unicode, with the
// information separators that count as blanks too).
bool bosluk(char32_t c) { return QChar::isSpace(c) || (c >= 0x1c && c <= 0x1f); }
bool rakam(char32_t c) { return QChar::isDigit(c); }
bool sozcuk_harfi(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

const QString TR_KAYNAK = s("çğıöşüÇĞİÖŞÜâîûÂÎÛ");
const QString TR_HEDEF = QStringLiteral("cgiosuCGIOSUaiuAIU");

QString tr_ascii(const QString& t) {
    QString r = t;
    for (QChar& c : r)
        if (const qsizetype k = TR_KAYNAK.indexOf(c); k >= 0) c = TR_HEDEF[k];
    return r;
}

bool ascii_harf_rakam(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); }

QString kirp(const QString& t) {
    const QList<uint> u = t.toUcs4();
    qsizetype a = 0, b = u.size();
    while (a < b && bosluk(u[a])) ++a;
    while (b > a && bosluk(u[b - 1])) --b;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(u.constData() + a), b - a);
}

}  // namespace

// ---- Tables -------------------------------------------------------------------------------

const std::vector<std::pair<QString, QString>>& ADRES_DUZENLERI() {
    static const std::vector<std::pair<QString, QString>> t{
        {QStringLiteral("sozcuk"), s("CODESYS (%IW sözcük sırası)")},
        {QStringLiteral("bayt"), s("Bayt adresi (şemadaki gibi)")},
    };
    return t;
}

bool adres_duzeni_mi(const QString& anahtar) {
    for (const auto& [k, e] : ADRES_DUZENLERI())
        if (k == anahtar) return true;
    return false;
}

QString TIP(const QString& kanal) {
    if (kanal == u"I" || kanal == u"Q") return QStringLiteral("BOOL");
    if (kanal == u"IW" || kanal == u"QW") return QStringLiteral("INT");
    return {};
}

QString YON(const QString& kanal) { return listeler::GC_YONU(kanal); }

const QStringList& IC_ADLAR() {
    static const QStringList l{QStringLiteral("Adim"), QStringLiteral("AdimOnceki"), QStringLiteral("AdimZaman"),
                               QStringLiteral("HataAdimi"), QStringLiteral("Hata")};
    return l;
}

const QSet<QString>& ANAHTAR_SOZLER() {
    static const QSet<QString> k = [] {
        QSet<QString> r;
        for (const char* w :
             {"ABS", "ACTION", "AND", "ANY", "ANY_BIT", "ANY_DATE", "ANY_INT", "ANY_NUM", "ANY_REAL", "ARRAY", "AT",
              "BOOL", "BY", "BYTE", "CASE", "CONFIGURATION", "CONSTANT", "DATE", "DATE_AND_TIME", "DINT", "DO", "DT",
              "DWORD", "ELSE", "ELSIF", "EN", "END_ACTION", "END_CASE", "END_CONFIGURATION", "END_FOR",
              "END_FUNCTION", "END_FUNCTION_BLOCK", "END_IF", "END_PROGRAM", "END_REPEAT", "END_RESOURCE",
              "END_STEP", "END_STRUCT", "END_TRANSITION", "END_TYPE", "END_VAR", "END_WHILE", "ENO", "EXIT",
              "FALSE", "FOR", "FROM", "FUNCTION", "FUNCTION_BLOCK", "F_EDGE", "IF", "INITIAL_STEP", "INT",
              "INTERFACE", "INTERVAL", "LINT", "LREAL", "LWORD", "METHOD", "MOD", "NOT", "OF", "ON", "OR", "POINTER",
              "PRIORITY", "PROGRAM", "PROPERTY", "READ_ONLY", "READ_WRITE", "REAL", "REFERENCE", "REPEAT",
              "RESOURCE", "RETAIN", "RETURN", "R_EDGE", "SINT", "STEP", "STRING", "STRUCT", "SUPER", "TASK", "THEN",
              "THIS", "TIME", "TIME_OF_DAY", "TO", "TOD", "TOF", "TON", "TP", "TRANSITION", "TRUE", "TYPE", "UDINT",
              "UINT", "ULINT", "UNTIL", "USINT", "VAR", "VAR_ACCESS", "VAR_CONFIG", "VAR_EXTERNAL", "VAR_GLOBAL",
              "VAR_INPUT", "VAR_IN_OUT", "VAR_OUTPUT", "VAR_TEMP", "WHILE", "WITH", "WORD", "WSTRING", "XOR"})
            r.insert(QString::fromLatin1(w));
        return r;
    }();
    return k;
}

QString GOREV_NOTU() {
    return s("CODESYS'te içe aktardıktan sonra ANA programını bir göreve ekleyin (ör. MainTask, 10 ms).");
}

// ---- Settings and variables -----------------------------------------------------------------

QStringList plc_tanitmalari(const Proje& proje) {
    QStringList l;
    QSet<QString> gorulen;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        const semboller::Sembol* t = listeler::ic::tanim(sembol);
        if (!t || !t->kanal || t->kanal->isEmpty()) continue;
        const QString bmk = listeler::ic::metin(sembol, "bmk");
        if (bmk.isEmpty() || gorulen.contains(bmk)) continue;
        gorulen.insert(bmk);
        l << bmk;
    }
    return listeler::tr_sirala(l);
}

Ayar ayar(const Proje& proje, const QString& bmk) {
    Ayar a;
    const std::string anahtar = bmk.toStdString();
    if (!proje.plc.is_object() || !proje.plc.contains(anahtar)) return a;
    const Deger& k = proje.plc.at(anahtar);
    if (!k.is_object()) return a;
    if (const auto i = k.find("adimlar"); i != k.end() && i->is_array())
        for (const Deger& adim : *i) {
            Deger kopya = adim;
            if (kopya.is_object() && (!kopya.contains("cikislar") || kopya["cikislar"].is_null()))
                kopya["cikislar"] = Deger::array();
            a.adimlar.push_back(std::move(kopya));
        }
    a.sifirlama = listeler::ic::metin(k, "sifirlama");
    if (const auto i = k.find("adlar"); i != k.end() && i->is_object()) a.adlar = *i;
    return a;
}

std::optional<QString> iec_adresi(const QString& kanal, const QString& adres, const QString& duzen) {
    static const QRegularExpression bit(QStringLiteral("^([IQ])([0-9]+)\\.([0-7])$"));
    static const QRegularExpression soz(QStringLiteral("^(IW|QW)([0-9]+)$"));
    if (kanal == u"I" || kanal == u"Q") {
        const QRegularExpressionMatch m = bit.match(adres);
        if (!m.hasMatch() || m.captured(1) != kanal) return std::nullopt;
        return u'%' + kanal + u'X' + m.captured(2) + u'.' + m.captured(3);
    }
    if (kanal != u"IW" && kanal != u"QW") return std::nullopt;
    const QRegularExpressionMatch m = soz.match(adres);
    if (!m.hasMatch() || m.captured(1) != kanal) return std::nullopt;
    QString n = m.captured(2);
    while (n.size() > 1 && n[0] == u'0') n.remove(0, 1);
    if (duzen == u"sozcuk") {
        if (n.back().digitValue() % 2) return std::nullopt;  // an odd byte has no word address
        // Halve the decimal digits (any length).
        QString y;
        int elde = 0;
        for (QChar c : n) {
            const int d = elde * 10 + c.digitValue();
            y += QChar(u'0' + d / 2);
            elde = d % 2;
        }
        while (y.size() > 1 && y[0] == u'0') y.remove(0, 1);
        n = y;
    }
    return u'%' + kanal + n;
}

Degiskenler degiskenler(const Proje& proje, const QString& bmk, const std::vector<listeler::Kanal>* kanallar) {
    std::vector<listeler::Kanal> kendi;
    if (!kanallar) {
        kendi = listeler::gc_kanallari(proje);
        kanallar = &kendi;
    }
    std::vector<const listeler::Kanal*> tutulan;
    for (const listeler::Kanal& k : *kanallar)
        if (k.plc == bmk) tutulan.push_back(&k);
    const Ayar a = ayar(proje, bmk);
    auto elle_adi = [&](const QString& adres) {
        const std::string k = adres.toStdString();
        return a.adlar.contains(k) ? listeler::ic::metin(a.adlar, k.c_str()) : QString();
    };
    QSet<QString> ayrilan;
    for (const listeler::Kanal* k : tutulan)
        if (const QString e = elle_adi(k->adres); !e.isEmpty()) ayrilan.insert(buyuk(e));
    Degiskenler l;
    for (const listeler::Kanal* k : tutulan) {
        QString oneri = degisken_adi(k->aciklama, k->cihaz, k->adres, k->kanal);
        const QString b = buyuk(oneri);
        if (ayrilan.contains(b) || ANAHTAR_SOZLER().contains(b)) oneri = _sade(oneri + u'_' + k->adres);
        const QString e = elle_adi(k->adres);
        if (e.isEmpty()) ayrilan.insert(buyuk(oneri));
        l.push_back(Degisken{k->plc, k->adres, k->kanal, k->cihaz, k->uc, k->aciklama, k->sayfa_sutun, TIP(k->kanal),
                             YON(k->kanal), e.isEmpty() ? oneri : e, oneri, !e.isEmpty()});
    }
    return l;
}

// ---- Names -----------------------------------------------------------------------------------

QString _sade(const QString& metin) {
    const QString t = tr_ascii(metin);
    QString r;
    bool ayrac = false;
    for (QChar c : t) {
        if (ascii_harf_rakam(c)) {
            if (ayrac && !r.isEmpty()) r += u'_';
            ayrac = false;
            r += c;
        } else {
            ayrac = true;
        }
    }
    return r;
}

QString degisken_adi(const QString& aciklama, const QString& cihaz, const QString& adres, const QString& kanal) {
    QString govde;
    QString sozcuk;
    auto bitir = [&] {
        if (sozcuk.isEmpty()) return;
        govde += buyuk(sozcuk.left(1)) + sozcuk.mid(1);
        sozcuk.clear();
    };
    for (QChar c : aciklama) {
        if (ascii_harf_rakam(c) || TR_KAYNAK.contains(c))
            sozcuk += c;
        else
            bitir();
    }
    bitir();
    govde = tr_ascii(govde);
    const QString ek = _sade(cihaz);
    QString ad;
    if (!govde.isEmpty()) {
        ad = ek.isEmpty() ? govde : govde + u'_' + ek;
    } else {
        const QString a = _sade(adres);
        ad = ek.isEmpty() ? a : (a.isEmpty() ? ek : ek + u'_' + a);
    }
    if (!ad.isEmpty() && ad[0].isDigit()) ad = kanal + u'_' + ad;
    return _sade(ad);
}

QStringList kimlik_denetle(const QString& ad) {
    if (ad.isEmpty()) return {s("ad boş")};
    static const QRegularExpression kimlik(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList l;
    if (!kimlik.match(ad).hasMatch())
        l << s("izinsiz harf (yalnız A–Z, a–z, 0–9, _; Türkçe harf olmaz) ya da rakamla başlıyor");
    if (ad.contains(QStringLiteral("__"))) l << s("art arda iki alt çizgi");
    if (ad.endsWith(u'_')) l << s("alt çizgiyle bitiyor");
    const QString b = buyuk(ad);
    if (ANAHTAR_SOZLER().contains(b)) l << s("IEC anahtar sözcüğü");
    for (const QString& i : IC_ADLAR())
        if (buyuk(i) == b) {
            l << s("üretilen programın kendi değişkeni");
            break;
        }
    return l;
}

Bulucu::Bulucu(const Degiskenler& dgs) {
    for (const Degisken& d : dgs) kayitlar_.push_back(std::make_shared<const Degisken>(d));
    for (const auto& d : kayitlar_) adres_.insert(buyuk(d->adres), d.get());
    for (const auto& d : kayitlar_) ad_.insert(buyuk(d->ad), d.get());
}

const Degisken* Bulucu::operator()(const QString& sozcuk) const {
    const QString b = buyuk(sozcuk);
    if (const Degisken* d = adres_.value(b)) return d;
    return ad_.value(b);
}

// ---- Tokenizer and parser ----------------------------------------------------------------------

Simgeler _simgeler(const QString& metin) {
    QList<uint> u = metin.toUcs4();
    while (!u.isEmpty() && bosluk(u.back())) u.removeLast();
    const qsizetype n = u.size();
    auto parca = [&](qsizetype a, qsizetype b) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(u.constData() + a), b - a);
    };
    static const QString TR_ILK = s("ÇĞİÖŞÜçğıöşü");
    Simgeler l;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && bosluk(u[j])) ++j;
        Simge t;
        qsizetype son = j;
        const char32_t c = j < n ? char32_t(u[j]) : 0;
        const char32_t c2 = j + 1 < n ? char32_t(u[j + 1]) : 0;
        if (j >= n) {
        } else if (c == U'(') {
            t = {QStringLiteral("ac"), QStringLiteral("("), {}};
            son = j + 1;
        } else if (c == U')') {
            t = {QStringLiteral("kapa"), QStringLiteral(")"), {}};
            son = j + 1;
        } else if ((c == U'<' && (c2 == U'=' || c2 == U'>')) || (c == U'>' && c2 == U'=')) {
            t = {QStringLiteral("kars"), parca(j, j + 2), {}};
            son = j + 2;
        } else if (c == U'=' || c == U'<' || c == U'>') {
            t = {QStringLiteral("kars"), parca(j, j + 1), {}};
            son = j + 1;
        } else if (rakam(c)) {
            qsizetype k = j;
            while (k < n && rakam(u[k])) ++k;
            if (k == n || (!sozcuk_harfi(u[k]) && u[k] != U'.')) {
                t = {QStringLiteral("sayi"), parca(j, k), {}};
                son = k;
            }
        } else if ((c < 128 && QChar(c).isLetter()) || c == U'_' ||
                   (c < 0x10000 && TR_ILK.contains(QChar(char16_t(c))))) {
            qsizetype k = j + 1;
            while (k < n && (sozcuk_harfi(u[k]) || u[k] == U'.')) ++k;
            const QString w = parca(j, k);
            const QString b = w.toUpper();
            if (b == u"AND" || b == u"OR" || b == u"XOR" || b == u"NOT")
                t = {QStringLiteral("islec"), b, {}};
            else if (b == u"TRUE" || b == u"FALSE")
                t = {QStringLiteral("sabit"), b, {}};
            else
                t = {QStringLiteral("ad"), w, {}};
            son = k;
        }
        if (t.tur.isEmpty()) {
            QList<uint> kalan = u.mid(i);
            QString r = kirp(QString::fromUcs4(reinterpret_cast<const char32_t*>(kalan.constData()), kalan.size()));
            const QList<uint> ru = r.toUcs4();
            if (ru.size() > 20) r = QString::fromUcs4(reinterpret_cast<const char32_t*>(ru.constData()), 20);
            throw PlcHatasi((s("anlaşılmayan yazı: “") + r + s("”")).toStdString());
        }
        l.push_back(std::move(t));
        i = son;
    }
    return l;
}

namespace {

[[noreturn]] void hata(const QString& m) { throw PlcHatasi(m.toStdString()); }

// Recursive-descent parser over one token list; words become variable tokens.
class Cozumleyici {
public:
    Cozumleyici(const Simgeler& s_, const Bulucu& bul) : s_(s_), bul_(bul) {}

    using Sonuc = std::pair<QString, Simgeler>;

    Sonuc ifade() {
        Derinlik d(*this);
        return ikili(QStringLiteral("OR"), [this] {
            return ikili(QStringLiteral("XOR"), [this] { return ikili(QStringLiteral("AND"), [this] { return kars(); }); });
        });
    }

    std::size_t i = 0;

private:
    // Deep nesting would exhaust the stack; refuse it as a condition error.
    struct Derinlik {
        Cozumleyici& c;
        explicit Derinlik(Cozumleyici& c_) : c(c_) {
            if (++c.derinlik_ > 200) hata(s("ifade çok derin iç içe"));
        }
        ~Derinlik() { --c.derinlik_; }
    };

    const Simge& bak() const {
        static const Simge SON{QStringLiteral("son"), QString(), {}};
        return i < s_.size() ? s_[i] : SON;
    }
    Simge al() {
        if (i >= s_.size()) return Simge{QStringLiteral("son"), QString(), {}};
        return s_[i++];
    }

    template <class F>
    Sonuc ikili(const QString& islec, F alt) {
        Sonuc r = alt();
        while (bak().tur == u"islec" && bak().deger == islec) {
            Simge t = al();
            Sonuc b = alt();
            if (r.first != u"BOOL" || b.first != u"BOOL") hata(islec + s(" iki yanında da açık / kapalı (BOOL) değer ister"));
            r.second.push_back(std::move(t));
            r.second.insert(r.second.end(), b.second.begin(), b.second.end());
        }
        return r;
    }

    Sonuc kars() {
        Sonuc r = terim();
        if (bak().tur == u"kars") {
            Simge t = al();
            Sonuc b = terim();
            if (r.first != u"INT" || b.first != u"INT")
                hata(s("“") + t.deger + s("” karşılaştırması sayısal (analog) değer ister"));
            r.first = QStringLiteral("BOOL");
            r.second.push_back(std::move(t));
            r.second.insert(r.second.end(), b.second.begin(), b.second.end());
        }
        return r;
    }

    Sonuc terim() {
        Derinlik d(*this);
        Simge t = al();
        if (t.tur == u"son") hata(s("ifade yarım kaldı"));
        if (t.tur == u"islec" && t.deger == u"NOT") {
            Sonuc r = terim();
            if (r.first != u"BOOL") hata(s("NOT açık / kapalı (BOOL) değer ister"));
            r.second.insert(r.second.begin(), std::move(t));
            return r;
        }
        if (t.tur == u"ac") {
            Sonuc r = ifade();
            Simge k = al();
            if (k.tur != u"kapa") hata(s("kapanmayan parantez"));
            r.second.insert(r.second.begin(), std::move(t));
            r.second.push_back(std::move(k));
            return r;
        }
        if (t.tur == u"sayi") return {QStringLiteral("INT"), {std::move(t)}};
        if (t.tur == u"sabit") return {QStringLiteral("BOOL"), {std::move(t)}};
        if (t.tur == u"ad") {
            const Degisken* d = bul_(t.deger);
            if (!d) hata(s("“") + t.deger + s("” bu PLC'nin bir adresi ya da değişkeni değil"));
            return {d->tip, {Simge{QStringLiteral("dgs"), t.deger, std::make_shared<const Degisken>(*d)}}};
        }
        hata(s("beklenmeyen “") + t.deger + s("”"));
    }

    const Simgeler& s_;
    const Bulucu& bul_;
    int derinlik_ = 0;
};

}  // namespace

QString _yaz(const Simgeler& simgeler, const QString& hangi) {
    QStringList p;
    for (const Simge& t : simgeler) {
        const QString m = t.dgs ? (hangi == u"ad" ? t.dgs->ad : t.dgs->adres) : t.deger;
        if (!p.isEmpty() && (t.tur == u"kapa" || p.back().endsWith(u'(')))
            p.back() += m;
        else
            p << m;
    }
    return p.join(u' ');
}

KosulBicimleri kosul_coz(const std::optional<QString>& metin, const Degiskenler& dgs, const QString& tip) {
    if (!metin || kirp(*metin).isEmpty()) hata(s("koşul boş"));
    const Simgeler t = _simgeler(*metin);
    const Bulucu bul(dgs);
    Cozumleyici c(t, bul);
    const auto [tur, cikti] = c.ifade();
    if (c.i < t.size()) hata(s("fazla “") + t[c.i].deger + s("”"));
    if (tur != tip)
        hata(tip == u"BOOL" ? s("koşulun sonucu açık / kapalı (BOOL) olmalı") : s("sayısal ifade bekleniyor"));
    return {_yaz(cikti, QStringLiteral("adres")), _yaz(cikti, QStringLiteral("ad"))};
}

std::optional<QString> adla_goster(const std::optional<QString>& metin, const Degiskenler& dgs) {
    try {
        return kosul_coz(metin, dgs).adli;
    } catch (const PlcHatasi&) {
        return metin;
    }
}

QStringList cikis_coz(const std::optional<QString>& metin, const Degiskenler& dgs) {
    static const QRegularExpression ayrac(QStringLiteral("[,;\\s]+"), QRegularExpression::UseUnicodePropertiesOption);
    const Bulucu bul(dgs);
    QStringList l;
    for (const QString& p : metin.value_or(QString()).split(ayrac, Qt::SkipEmptyParts)) {
        const Degisken* d = bul(p);
        if (!d) hata(s("“") + p + s("” bu PLC'nin bir çıkışı değil"));
        if (d->kanal != u"Q") hata(s("“") + p + s("” açık / kapalı çıkış (Q) değil — adımda yalnız Q çıkışı verilir"));
        if (!l.contains(d->adres)) l << d->adres;
    }
    return l;
}

}  // namespace dv::plc
