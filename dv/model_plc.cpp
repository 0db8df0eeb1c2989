// PLC tables of the project: the writer the PLC window and the example use.
#include "dv/model.h"
#include "dv/plc.h"

#include "tesmar_ortak/sayi.h"

#include <QRegularExpression>

#include <cmath>

namespace dv::model {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

[[noreturn]] void sayi_degil(const QString& neden) {
    throw ModelHatasi((s("Adım no, sonraki adım ve süre sayı olmalı (") + neden + u')').toStdString());
}

// A whole step number: an integer, or a text spelling a signed decimal whole number.
std::int64_t tam_oku(const Deger& d, const char* alan) {
    if (d.is_number_integer()) return d.get<std::int64_t>();
    if (d.is_number_float()) {
        const double x = d.get<double>();
        if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9e15) return std::int64_t(x);
    }
    if (d.is_string()) {
        static const QRegularExpression tam(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        const QString t = QString::fromStdString(d.get<std::string>());
        bool tamam = false;
        const qlonglong n = t.trimmed().toLongLong(&tamam);
        if (tam.match(t).hasMatch() && tamam) return n;
    }
    sayi_degil(QString::fromLatin1(alan) + s(": “") + metin_ya_da_bos(d) + s("” tam sayı değil"));
}

double sure_oku(const Deger& d) {
    if (d.is_null()) return 0.0;
    std::optional<double> x;
    if (d.is_number()) {
        x = d.get<double>();
    } else if (d.is_string()) {
        const QString t = QString::fromStdString(d.get<std::string>()).replace(u',', u'.');
        if (t.trimmed().isEmpty()) return 0.0;
        x = tesmar_ortak::sayi::python_float(t.toStdString());
    }
    // A stored timeout must be a finite number (no infinity, no not-a-number).
    if (!x || !std::isfinite(*x)) sayi_degil(s("süre: “") + metin_ya_da_bos(d) + s("” sayı değil"));
    return *x == 0.0 ? 0.0 : *x;
}

}  // namespace

void Proje::plc_yaz(const std::optional<QString>& bmk, const std::optional<Deger>& adimlar,
                    const std::optional<QString>& sifirlama, const std::optional<Deger>& adlar,
                    const std::optional<QString>& adres_duzeni) {
    if (adres_duzeni && !plc::adres_duzeni_mi(*adres_duzeni))
        throw ModelHatasi((s("Bilinmeyen adres düzeni: ") + *adres_duzeni).toStdString());
    islem(QStringLiteral("PLC adım tablosu"), [&] {
        if (adres_duzeni) plc_adres_duzeni = *adres_duzeni;
        if (!bmk) return;
        if (!plc.is_object()) plc = Deger::object();
        const std::string anahtar = bmk->toStdString();
        Deger tablo = Deger::object();
        {
            // The stored parts as they are; the keys in their fixed order.
            const Deger bos = Deger::object();
            const Deger& eski = plc.contains(anahtar) && plc[anahtar].is_object() ? plc[anahtar] : bos;
            tablo["adimlar"] = eski.contains("adimlar") && eski["adimlar"].is_array() ? eski["adimlar"] : Deger::array();
            tablo["sifirlama"] = eski.contains("sifirlama") && eski["sifirlama"].is_string() ? eski["sifirlama"] : Deger("");
            tablo["adlar"] = eski.contains("adlar") && eski["adlar"].is_object() ? eski["adlar"] : Deger::object();
        }
        plc::Degiskenler cozucu = plc::degiskenler(*this, *bmk);
        if (adlar) {
            Deger yeni = Deger::object();
            if (adlar->is_object())
                for (const auto& [adres, ad] : adlar->items()) {
                    const QString t = metin_ya_da_bos(ad).trimmed();
                    if (!t.isEmpty()) yeni[adres] = t.toStdString();
                }
            tablo["adlar"] = std::move(yeni);
            // The new names take effect before the conditions are read.
            plc[anahtar] = tablo;
        }
        // Previous names first, new ones after: a later record wins, so both resolve.
        for (plc::Degisken& d : plc::degiskenler(*this, *bmk)) cozucu.push_back(std::move(d));
        auto sakla = [&](const Deger& metin) -> std::string {
            const std::optional<QString> t = metin.is_null() ? std::nullopt : std::optional(metin_ya_da_bos(metin));
            try {
                return plc::kosul_coz(t, cozucu).adresli.toStdString();
            } catch (const plc::PlcHatasi&) {
                return t.value_or(QString()).trimmed().toStdString();
            }
        };
        if (sifirlama) tablo["sifirlama"] = sifirlama->trimmed().isEmpty() ? std::string() : sakla(sifirlama->toStdString());
        if (adimlar) {
            Deger liste = Deger::array();
            if (adimlar->is_array())
                for (const Deger& g : *adimlar) {
                    auto uye = [&](const char* k) -> const Deger& {
                        static const Deger yok;
                        if (!g.is_object()) return yok;
                        const auto i = g.find(k);
                        return i == g.end() ? yok : *i;
                    };
                    const std::int64_t no = tam_oku(uye("no"), "no");
                    const std::int64_t sonraki = tam_oku(uye("sonraki"), "sonraki");
                    const double sure = sure_oku(uye("sure"));
                    Deger cikislar = Deger::array();
                    if (const Deger& c = uye("cikislar"); c.is_string()) {
                        try {
                            for (const QString& a : plc::cikis_coz(QString::fromStdString(c.get<std::string>()), cozucu))
                                cikislar.push_back(a.toStdString());
                        } catch (const plc::PlcHatasi& e) {
                            throw ModelHatasi((s("Adım ") + QString::number(no) + QStringLiteral(": ")).toStdString() +
                                              e.mesaj());
                        }
                    } else if (c.is_array()) {
                        cikislar = c;
                    }
                    Deger adim = Deger::object();
                    adim["no"] = no;
                    adim["ad"] = metin_ya_da_bos(uye("ad")).trimmed().toStdString();
                    adim["kosul"] = sakla(uye("kosul").is_null() ? Deger("") : uye("kosul"));
                    adim["sonraki"] = sonraki;
                    adim["cikislar"] = std::move(cikislar);
                    adim["sure"] = sure;
                    liste.push_back(std::move(adim));
                }
            tablo["adimlar"] = std::move(liste);
        }
        if (tablo["adimlar"].empty() && tablo["sifirlama"].get<std::string>().empty() && tablo["adlar"].empty())
            plc.erase(anahtar);
        else
            plc[anahtar] = std::move(tablo);
    });
}

}  // namespace dv::model
