// PLC check, Structured Text program and file, PLCopen XML project and the
// list of PLC steps.
#include "dv/plc.h"

#include "dv/listeler_ic.h"
#include "dv/urun.h"
#include "tesmar_ortak/sayi.h"

#include <cmath>

namespace dv::plc {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString deger_metni(const Deger& d) { return model::metin_bicimi(d); }

// A step's timeout in seconds: 0 when missing or empty; none when the stored
// value is no finite number.
std::optional<double> sure_oku(const Deger& adim) {
    const Deger& d = listeler::ic::uye(adim, "sure");
    if (d.is_null()) return 0.0;
    if (d.is_number()) {
        const double x = d.get<double>();
        return std::isfinite(x) ? std::optional(x) : std::nullopt;
    }
    if (d.is_string()) {
        const std::string t = d.get<std::string>();
        if (QString::fromStdString(t).trimmed().isEmpty()) return 0.0;
        const auto x = tesmar_ortak::sayi::python_float(t);
        return x && std::isfinite(*x) ? x : std::nullopt;
    }
    return std::nullopt;
}

// Milliseconds of a timeout, rounded half to even (the default rounding mode).
double milisaniye(double sure) { return std::nearbyint(sure * 1000.0); }

QString zaman_sabiti(double sure) {
    const double ms = milisaniye(sure);
    if (std::fmod(ms, 1000.0) == 0.0) return QStringLiteral("T#") + QString::number(ms / 1000.0, 'f', 0) + u'S';
    return QStringLiteral("T#") + QString::number(ms, 'f', 0) + QStringLiteral("MS");
}

bool tam_sayi_mi(const Deger& d) { return d.is_number_integer(); }

bool icinde(const std::vector<Deger>& l, const Deger& d) {
    for (const Deger& x : l)
        if (x == d) return true;
    return false;
}

}  // namespace

// ---- Check -----------------------------------------------------------------------------------

ag::Bulgular plc_denetimi(const Proje& proje, const QString& bmk, const Degiskenler* dgs) {
    Degiskenler kendi;
    if (!dgs) {
        kendi = degiskenler(proje, bmk);
        dgs = &kendi;
    }
    const Ayar a = ayar(proje, bmk);
    ag::Bulgular b;
    auto ekle = [&](const char* onem, const QString& ileti) { b.push_back({s(onem), ileti}); };
    QHash<QString, QString> adlar;
    QHash<QString, QString> adresler;  // upper-cased address → place of its first channel
    for (const Degisken& d : *dgs) {
        if (!iec_adresi(d.kanal, d.adres, proje.plc_adres_duzeni)) {
            const QString neden = iec_adresi(d.kanal, d.adres, QStringLiteral("bayt"))
                                      ? s("tek sayılı sözcük adresi CODESYS düzeninde yok")
                                      : d.yon + s(" adresi biçimi yanlış");
            ekle(ag::HATA, bmk + u' ' + d.adres + QStringLiteral(": ") + neden);
        }
        for (const QString& m : kimlik_denetle(d.ad))
            ekle(ag::HATA, bmk + u' ' + d.adres + s(" değişken adı “") + d.ad + s("”: ") + m);
        const QString b_ad = d.ad.toUpper();
        if (adlar.contains(b_ad))
            ekle(ag::HATA, bmk + s(": “") + d.ad + s("” adı iki kanalda (") + adlar.value(b_ad) + s(" ve ") + d.adres +
                               u')');
        adlar.insert(b_ad, d.adres);
        // Two channels on one address would be two variables on one input or output.
        if (!d.adres.isEmpty()) {
            const QString b_adres = d.adres.toUpper();
            if (adresler.contains(b_adres))
                ekle(ag::HATA, bmk + QStringLiteral(": ") + d.adres + s(" adresi iki kanalda (") +
                                   adresler.value(b_adres) + s(" ve ") + d.sayfa_sutun + u')');
            else
                adresler.insert(b_adres, d.sayfa_sutun);
        }
    }
    for (const auto& [adres, ad] : a.adlar.items()) {
        const QString q = QString::fromStdString(adres);
        bool var = false;
        for (const Degisken& d : *dgs) var = var || d.adres == q;
        if (!var) ekle(ag::UYARI, bmk + QStringLiteral(": ") + q + s(" için ad verilmiş ama şemada bu adres yok"));
    }
    std::vector<Deger> nolar;
    for (const Deger& adim : a.adimlar) nolar.push_back(listeler::ic::uye(adim, "no"));
    const Bulucu bul(*dgs);
    for (const Deger& adim : a.adimlar) {
        const Deger& no = listeler::ic::uye(adim, "no");
        const QString adim_yeri = bmk + s(" adım ") + deger_metni(no);
        if (!tam_sayi_mi(no) || no.get<std::int64_t>() < 0 || no.get<std::int64_t>() > 32767 ||
            no.get<std::int64_t>() == HATA_ADIMI)
            ekle(ag::HATA, adim_yeri + s(": adım no 0–32767 arası olur, ") + QString::number(HATA_ADIMI) +
                               s(" hata adımına ayrılmış"));
        int kac = 0;
        for (const Deger& x : nolar) kac += x == no;
        if (kac > 1) ekle(ag::HATA, adim_yeri + s(": aynı no'lu iki adım"));
        const Deger& sonraki = listeler::ic::uye(adim, "sonraki");
        if (!icinde(nolar, sonraki))
            ekle(ag::HATA, adim_yeri + s(": sonraki adım ") + deger_metni(sonraki) + s(" tabloda yok"));
        try {
            kosul_coz(listeler::ic::metin(adim, "kosul"), *dgs);
        } catch (const PlcHatasi& e) {
            ekle(ag::HATA, adim_yeri + s(" geçiş koşulu: ") + QString::fromStdString(e.mesaj()));
        }
        const Deger& cikislar = listeler::ic::uye(adim, "cikislar");
        if (cikislar.is_array())
            for (const Deger& c : cikislar) {
                const QString m = model::metin_ya_da_bos(c);
                const Degisken* d = bul(m);
                if (!d || d->kanal != u"Q")
                    ekle(ag::HATA, adim_yeri + QStringLiteral(": ") + m + s(" bu PLC'nin açık / kapalı çıkışı değil"));
            }
        const std::optional<double> sure = sure_oku(adim);
        if (!sure)
            ekle(ag::HATA, adim_yeri + s(": süre aşımı sayı olmalı"));
        else if (*sure < 0)
            ekle(ag::HATA, adim_yeri + s(": süre aşımı eksi olamaz"));
        else if (*sure > 0 && milisaniye(*sure) == 0)
            ekle(ag::UYARI, adim_yeri + s(": süre aşımı ") + QString::fromStdString(tesmar_ortak::sayi::g(*sure)) +
                                s(" sn programda T#0S olur, adımın ilk çevriminde dolar"));
    }
    if (!a.sifirlama.isEmpty()) {
        try {
            kosul_coz(a.sifirlama, *dgs);
        } catch (const PlcHatasi& e) {
            ekle(ag::HATA, bmk + s(" sıfırlama koşulu: ") + QString::fromStdString(e.mesaj()));
        }
    }
    if (!a.adimlar.empty()) {
        std::vector<Deger> girilen{nolar.front()};
        for (const Deger& adim : a.adimlar) girilen.push_back(listeler::ic::uye(adim, "sonraki"));
        QStringList kalan;
        for (const Deger& no : nolar)
            if (!icinde(girilen, no)) kalan << deger_metni(no);
        if (!kalan.isEmpty()) ekle(ag::BILGI, bmk + s(": hiçbir adımdan geçilmeyen adım: ") + kalan.join(QStringLiteral(", ")));
    }
    return b;
}

ag::Bulgular denetim(const Proje& proje) {
    const QStringList plcler = plc_tanitmalari(proje);
    const std::vector<listeler::Kanal> kanallar = plcler.isEmpty() ? std::vector<listeler::Kanal>{}
                                                                   : listeler::gc_kanallari(proje);
    ag::Bulgular b;
    for (const QString& bmk : plcler) {
        const Degiskenler dgs = degiskenler(proje, bmk, &kanallar);
        for (ag::Bulgu& x : plc_denetimi(proje, bmk, &dgs)) b.push_back(std::move(x));
    }
    if (proje.plc.is_object()) {
        std::vector<std::string> yetim;  // std::string sorts by UTF-8 bytes: code-point order
        for (const auto& [bmk, kayit] : proje.plc.items())
            if (!plcler.contains(QString::fromStdString(bmk))) yetim.push_back(bmk);
        std::sort(yetim.begin(), yetim.end());
        for (const std::string& bmk : yetim) {
            const Ayar a = ayar(proje, QString::fromStdString(bmk));
            if (!a.adimlar.empty() || !a.adlar.empty())
                b.push_back({s(ag::UYARI),
                             QString::fromStdString(bmk) + s(" için PLC adım tablosu / ad var ama şemada bu PLC yok")});
        }
    }
    return b;
}

namespace {
const ag::DenetimKaydi plc_kaydi{{QStringLiteral("PLC"), ag::sira::PLC, [](const Proje& p) { return denetim(p); }}};
}  // namespace

// ---- Structured Text --------------------------------------------------------------------------

QString _yorum(const QString& metin) {
    QString t = metin;
    // Removing one pair may join the halves of another: repeat until none is left.
    while (t.contains(QStringLiteral("(*")) || t.contains(QStringLiteral("*)"))) {
        t.replace(QStringLiteral("(*"), QString());
        t.replace(QStringLiteral("*)"), QString());
    }
    t.replace(u'\n', u' ');
    return t.trimmed();
}

std::vector<YerelDegisken> yerel_degiskenler(const Proje& proje, const QString& bmk) {
    const Ayar a = ayar(proje, bmk);
    if (a.adimlar.empty()) return {};
    return {
        {QStringLiteral("Adim"), QStringLiteral("INT"), deger_metni(listeler::ic::uye(a.adimlar.front(), "no")),
         s("etkin adım")},
        {QStringLiteral("AdimOnceki"), QStringLiteral("INT"), QStringLiteral("-1"), QString()},
        {QStringLiteral("AdimZaman"), QStringLiteral("TON"), std::nullopt, s("adım süre aşımı")},
        {QStringLiteral("HataAdimi"), QStringLiteral("INT"), std::nullopt, s("süresi aşılan adım")},
        {QStringLiteral("Hata"), QStringLiteral("BOOL"), std::nullopt, s("adım ") + QString::number(HATA_ADIMI)},
    };
}

QString st_programi(const Proje& proje, const QString& bmk, const Degiskenler* dgs) {
    Degiskenler kendi;
    if (!dgs) {
        kendi = degiskenler(proje, bmk);
        dgs = &kendi;
    }
    QStringList hatalar;
    for (const ag::Bulgu& b : plc_denetimi(proje, bmk, dgs))
        if (b.onem == QLatin1String(ag::HATA) && hatalar.size() < 12) hatalar << b.ileti;
    if (!hatalar.isEmpty())
        throw PlcHatasi((s("PLC çıktısı yazılmadı — önce düzeltin:\n") + hatalar.join(u'\n')).toStdString());
    const Ayar a = ayar(proje, bmk);
    QStringList l;
    auto satir = [&](int girinti, const QString& m) { l << QString(girinti, u' ') + m; };
    satir(0, s("(* TESMAR DRAVON — ") + _yorum(proje.ad) + s(", PLC ") + _yorum(bmk) +
                 s(": şemadan ve adım tablosundan üretildi."));
    satir(3, s("Elle değiştirilen satırlar yeniden üretince kaybolur; ek mantığı ayrı bir programa yazın. *)"));
    if (a.adimlar.empty()) {
        satir(0, s("(* Adım tablosu boş: G/Ç değişkenleri global listede (GC). Program buraya yazılır. *)"));
        satir(0, QStringLiteral(";"));
        return l.join(u'\n');
    }
    const QString ilk = deger_metni(listeler::ic::uye(a.adimlar.front(), "no"));
    const QString hata_no = QString::number(HATA_ADIMI);
    if (!a.sifirlama.isEmpty()) {
        satir(0, QStringLiteral("IF ") + kosul_coz(a.sifirlama, *dgs).adli + s(" THEN    (* sıfırlama *)"));
        satir(4, QStringLiteral("Adim := ") + ilk + u';');
        satir(4, QStringLiteral("HataAdimi := 0;"));
        satir(0, QStringLiteral("END_IF;"));
    }
    satir(0, s("IF Adim <> AdimOnceki THEN    (* yeni adım: süre sıfırdan *)"));
    satir(4, QStringLiteral("AdimZaman(IN := FALSE);"));
    satir(4, QStringLiteral("AdimOnceki := Adim;"));
    satir(0, QStringLiteral("END_IF;"));
    satir(0, QStringLiteral("CASE Adim OF"));
    for (const Deger& adim : a.adimlar) {
        const QString no = deger_metni(listeler::ic::uye(adim, "no"));
        const QString sonraki = deger_metni(listeler::ic::uye(adim, "sonraki"));
        const QString kosul = kosul_coz(listeler::ic::metin(adim, "kosul"), *dgs).adli;
        satir(4, no + QStringLiteral(": (* ") + _yorum(listeler::ic::metin(adim, "ad")) + QStringLiteral(" *)"));
        const double sure = sure_oku(adim).value_or(0.0);
        if (sure > 0) {
            satir(8, QStringLiteral("AdimZaman(IN := TRUE, PT := ") + zaman_sabiti(sure) + QStringLiteral(");"));
            satir(8, QStringLiteral("IF ") + kosul + QStringLiteral(" THEN"));
            satir(12, QStringLiteral("Adim := ") + sonraki + u';');
            satir(8, QStringLiteral("ELSIF AdimZaman.Q THEN"));
            satir(12, QStringLiteral("HataAdimi := ") + no + u';');
            satir(12, QStringLiteral("Adim := ") + hata_no + u';');
            satir(8, QStringLiteral("END_IF;"));
        } else {
            satir(8, QStringLiteral("IF ") + kosul + QStringLiteral(" THEN"));
            satir(12, QStringLiteral("Adim := ") + sonraki + u';');
            satir(8, QStringLiteral("END_IF;"));
        }
    }
    satir(4, hata_no + s(": (* Hata: adım süresi aşıldı (HataAdimi) — sıfırlama koşuluyla çıkılır *)"));
    satir(8, QStringLiteral(";"));
    satir(0, QStringLiteral("END_CASE;"));
    satir(0, QStringLiteral("Hata := Adim = ") + hata_no + u';');
    // Output entries are resolved as the check resolves them (address or
    // name, any letter case), so every entry the check accepts is switched.
    const Bulucu bul(*dgs);
    QHash<QString, QStringList> adimlari;
    for (const Deger& adim : a.adimlar) {
        const QString no = deger_metni(listeler::ic::uye(adim, "no"));
        const Deger& cikislar = listeler::ic::uye(adim, "cikislar");
        if (!cikislar.is_array()) continue;
        for (const Deger& c : cikislar) {
            const Degisken* d = bul(model::metin_ya_da_bos(c));
            if (d && d->kanal == u"Q") adimlari[d->adres] << no;
        }
    }
    QStringList elle;
    for (const Degisken& d : *dgs) {
        if (const auto i = adimlari.constFind(d.adres); i != adimlari.constEnd()) {
            QStringList parca;
            for (const QString& n : *i) parca << QStringLiteral("(Adim = ") + n + u')';
            satir(0, d.ad + QStringLiteral(" := ") + parca.join(QStringLiteral(" OR ")) + u';');
        } else if (d.kanal == u"Q" || d.kanal == u"QW") {
            elle << d.ad;
        }
    }
    if (!elle.isEmpty())
        satir(0, s("(* Adım tablosunda verilmeyen çıkışlar (elle): ") + elle.join(QStringLiteral(", ")) +
                     QStringLiteral(" *)"));
    return l.join(u'\n');
}

QString _belge(const Degisken& d) {
    const QString uc = d.uc.isEmpty() ? s("bağlı uç yok") : d.uc;
    const QString ilk = d.adres + QStringLiteral(" (") + uc + QStringLiteral(", ") + d.sayfa_sutun + u')';
    return d.aciklama.isEmpty() ? ilk : ilk + s(" — ") + d.aciklama;
}

QString st_dosyasi(const Proje& proje, const QString& bmk) {
    const Degiskenler dgs = degiskenler(proje, bmk);
    const QString program = st_programi(proje, bmk, &dgs);
    QStringList l{QStringLiteral("VAR_GLOBAL (* GC *)")};
    for (const Degisken& d : dgs)
        l << QStringLiteral("    ") + d.ad + QStringLiteral(" AT ") +
                 iec_adresi(d.kanal, d.adres, proje.plc_adres_duzeni).value_or(QString()) + QStringLiteral(" : ") +
                 d.tip + QStringLiteral(";    (* ") + _yorum(_belge(d)) + QStringLiteral(" *)");
    l << QStringLiteral("END_VAR") << QString() << QStringLiteral("PROGRAM ANA") << QStringLiteral("VAR");
    for (const YerelDegisken& y : yerel_degiskenler(proje, bmk)) {
        QString m = QStringLiteral("    ") + y.ad + QStringLiteral(" : ") + y.tip;
        if (y.ilk) m += QStringLiteral(" := ") + *y.ilk;
        m += u';';
        if (!y.yorum.isEmpty()) m += QStringLiteral("    (* ") + y.yorum + QStringLiteral(" *)");
        l << m;
    }
    l << QStringLiteral("END_VAR") << program << QStringLiteral("END_PROGRAM") << QString();
    return l.join(u'\n');
}

// ---- PLCopen XML ---------------------------------------------------------------------------

namespace {

// Characters XML 1.0 cannot carry (C0 controls but tab, line feed and
// carriage return; U+FFFE, U+FFFF; lone surrogates) are dropped.
QString xml_temiz(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            r += c;
            r += t[++i];
            continue;
        }
        if (c.isSurrogate()) continue;
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF) continue;
        r += c;
    }
    return r;
}

QString metin_kacir(const QString& t) {
    QString r = xml_temiz(t);
    r.replace(u'&', QStringLiteral("&amp;"));
    r.replace(u'>', QStringLiteral("&gt;"));
    r.replace(u'<', QStringLiteral("&lt;"));
    return r;
}

QString oznitelik(const QString& t) {
    QString r = metin_kacir(t);
    r.replace(u'\n', QStringLiteral("&#10;"));
    r.replace(u'\r', QStringLiteral("&#13;"));
    r.replace(u'\t', QStringLiteral("&#9;"));
    if (!r.contains(u'"')) return u'"' + r + u'"';
    if (!r.contains(u'\'')) return u'\'' + r + u'\'';
    r.replace(u'"', QStringLiteral("&quot;"));
    return u'"' + r + u'"';
}

}  // namespace

QString _cdata(const QString& metin) {
    QString r = metin;
    r.replace(QStringLiteral("]]>"), QStringLiteral("]] >"));
    return r;
}

QString plcopen_xml(const Proje& proje, const QString& bmk, const std::optional<QDateTime>& zaman) {
    const Degiskenler dgs = degiskenler(proje, bmk);
    const QString program = st_programi(proje, bmk, &dgs);
    const QString duzen = proje.plc_adres_duzeni;
    QDateTime z = zaman && zaman->isValid() ? *zaman : QDateTime::currentDateTime();
    const QString damga = z.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    QString firma = listeler::ic::metin(proje.antet, "Firma");
    if (firma.isEmpty()) firma = QStringLiteral("-");
    const QString surum = QString::fromLatin1(SURUM);
    QStringList l;
    auto satir = [&](int girinti, const QString& m) { l << QString(girinti, u' ') + m; };
    satir(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    satir(0, QStringLiteral("<!-- TESMAR DRAVON ") + surum + s(" — ") + GOREV_NOTU() + QStringLiteral(" -->"));
    satir(0, QStringLiteral("<project xmlns=\"http://www.plcopen.org/xml/tc6_0201\" "
                            "xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">"));
    satir(2, QStringLiteral("<fileHeader companyName=") + oznitelik(firma) +
                 QStringLiteral(" productName=\"TESMAR DRAVON\" productVersion=\"") + surum +
                 QStringLiteral("\" creationDateTime=\"") + damga + QStringLiteral("\"/>"));
    satir(2, QStringLiteral("<contentHeader name=") + oznitelik(proje.ad + u' ' + bmk) +
                 QStringLiteral(" modificationDateTime=\"") + damga + QStringLiteral("\">"));
    satir(4, QStringLiteral("<coordinateInfo>"));
    for (const char* e : {"fbd", "ld", "sfc"})
        satir(6, QStringLiteral("<%1><scaling x=\"1\" y=\"1\"/></%1>").arg(QLatin1String(e)));
    satir(4, QStringLiteral("</coordinateInfo>"));
    satir(2, QStringLiteral("</contentHeader>"));
    satir(2, QStringLiteral("<types>"));
    satir(4, QStringLiteral("<dataTypes/>"));
    satir(4, QStringLiteral("<pous>"));
    satir(6, QStringLiteral("<pou name=\"ANA\" pouType=\"program\">"));
    const std::vector<YerelDegisken> yerel = yerel_degiskenler(proje, bmk);
    if (yerel.empty()) {
        satir(10, QStringLiteral("<interface/>"));
    } else {
        satir(10, QStringLiteral("<interface>"));
        satir(12, QStringLiteral("<localVars>"));
        for (const YerelDegisken& y : yerel) {
            QString m = QStringLiteral("<variable name=\"") + y.ad + QStringLiteral("\"><type>");
            m += y.tip == u"TON" ? QStringLiteral("<derived name=\"TON\"/>") : u'<' + y.tip + QStringLiteral("/>");
            m += QStringLiteral("</type>");
            if (y.ilk)
                m += QStringLiteral("<initialValue><simpleValue value=\"") + *y.ilk +
                     QStringLiteral("\"/></initialValue>");
            if (!y.yorum.isEmpty())
                m += QStringLiteral("<documentation><xhtml:p>") + metin_kacir(y.yorum) +
                     QStringLiteral("</xhtml:p></documentation>");
            m += QStringLiteral("</variable>");
            satir(12, m);
        }
        satir(12, QStringLiteral("</localVars>"));
        satir(10, QStringLiteral("</interface>"));
    }
    satir(8, QStringLiteral("<body>"));
    satir(10, QStringLiteral("<ST><xhtml:p><![CDATA[") + _cdata(xml_temiz(program)) +
                  QStringLiteral("]]></xhtml:p></ST>"));
    satir(8, QStringLiteral("</body>"));
    satir(8, QStringLiteral("<documentation><xhtml:p>") +
                 metin_kacir(proje.ad + s(" — PLC ") + bmk + s(": şemadan ve adım tablosundan üretildi.")) +
                 QStringLiteral("</xhtml:p></documentation>"));
    satir(6, QStringLiteral("</pou>"));
    satir(4, QStringLiteral("</pous>"));
    satir(2, QStringLiteral("</types>"));
    satir(2, QStringLiteral("<instances>"));
    satir(4, QStringLiteral("<configurations/>"));
    satir(2, QStringLiteral("</instances>"));
    satir(2, QStringLiteral("<addData>"));
    satir(4, QStringLiteral("<data name=\"") + QLatin1String(CODESYS_GLOBAL) +
                 QStringLiteral("\" handleUnknown=\"implementation\">"));
    satir(6, QStringLiteral("<globalVars name=\"GC\">"));
    if (dgs.empty()) l << QString();
    for (const Degisken& d : dgs)
        satir(8, QStringLiteral("<variable name=\"") + d.ad + QStringLiteral("\" address=\"") +
                     iec_adresi(d.kanal, d.adres, duzen).value_or(QString()) + QStringLiteral("\"><type><") + d.tip +
                     QStringLiteral("/></type><documentation><xhtml:p>") + metin_kacir(_belge(d)) +
                     QStringLiteral("</xhtml:p></documentation></variable>"));
    satir(6, QStringLiteral("</globalVars>"));
    satir(4, QStringLiteral("</data>"));
    satir(2, QStringLiteral("</addData>"));
    satir(0, QStringLiteral("</project>"));
    l << QString();
    return l.join(u'\n');
}

// ---- Steps list ------------------------------------------------------------------------------

listeler::Liste adim_listesi(const Proje& proje) {
    listeler::Liste l;
    l.baslik = QStringList{QStringLiteral("PLC"), s("Adım"), QStringLiteral("Ad"), s("Geçiş koşulu"),
                           QStringLiteral("Sonraki"), s("Çıkışlar"), s("Süre aşımı")};
    std::optional<std::vector<listeler::Kanal>> kanallar;
    for (const QString& bmk : plc_tanitmalari(proje)) {
        const Ayar a = ayar(proje, bmk);
        if (a.adimlar.empty()) continue;
        if (!kanallar) kanallar = listeler::gc_kanallari(proje);
        const Degiskenler dgs = degiskenler(proje, bmk, &*kanallar);
        QHash<QString, QString> adi;
        for (const Degisken& d : dgs) adi.insert(d.adres, d.ad);
        for (const Deger& adim : a.adimlar) {
            QStringList cikis;
            const Deger& cikislar = listeler::ic::uye(adim, "cikislar");
            if (cikislar.is_array())
                for (const Deger& c : cikislar) {
                    const QString m = model::metin_ya_da_bos(c);
                    cikis << adi.value(m, m);
                }
            const double sure = sure_oku(adim).value_or(0.0);
            QString sure_metni;
            if (sure > 0) sure_metni = QString::fromStdString(tesmar_ortak::sayi::g(sure)).replace(u'.', u',') + s(" sn");
            l.satirlar.push_back({bmk, deger_metni(listeler::ic::uye(adim, "no")), listeler::ic::metin(adim, "ad"),
                                  adla_goster(listeler::ic::metin(adim, "kosul"), dgs).value_or(QString()),
                                  deger_metni(listeler::ic::uye(adim, "sonraki")), cikis.join(QStringLiteral(", ")),
                                  sure_metni});
        }
        if (!a.sifirlama.isEmpty())
            l.satirlar.push_back({bmk, QString(), s("Sıfırlama"), adla_goster(a.sifirlama, dgs).value_or(QString()),
                                  deger_metni(listeler::ic::uye(a.adimlar.front(), "no")), QString(), QString()});
    }
    return l;
}

}  // namespace dv::plc
