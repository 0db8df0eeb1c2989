// PLC programs of a project: the variables of every PLC derived from its
// channel symbols, their identifier names, the step conditions and outputs,
// the PLC check, and the Structured Text / PLCopen XML output of one PLC.
// Everything here only reads the project and keeps no state.
//
// Names and addresses are compared after the language-neutral upper-casing
// (i and ı both become I), never with the Turkish rules used for sorting.
#pragma once

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/model.h"
#include "tesmar_ortak/hata.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dv::plc {

using model::Deger;
using model::Proje;

// Invalid step table, condition or output list: one Turkish sentence.
TESMAR_HATA_SINIFI(PlcHatasi);

// ---- Constant tables ----------------------------------------------------------------

// Address layouts in order: key → label shown by the PLC window.
const std::vector<std::pair<QString, QString>>& ADRES_DUZENLERI();
bool adres_duzeni_mi(const QString& anahtar);
// Step number of the error step of every generated program.
inline constexpr int HATA_ADIMI = 999;
// Channel kind → IEC type ("BOOL", "INT") and direction label; empty for others.
QString TIP(const QString& kanal);
QString YON(const QString& kanal);
// The generated program's own variables.
const QStringList& IC_ADLAR();
// Reserved words, upper case.
const QSet<QString>& ANAHTAR_SOZLER();
// Marks the global variable list inside PLCopen add-on data for the PLC tool.
inline constexpr char CODESYS_GLOBAL[] = "http://www.3s-software.com/plcopenxml/globalvars";
QString GOREV_NOTU();

// ---- Settings and variables ------------------------------------------------------------

// A fresh copy of one PLC's stored settings, defaults filled in.
struct Ayar {
    Deger adimlar = Deger::array();  // step records in table order
    QString sifirlama;               // reset condition, stored form
    Deger adlar = Deger::object();   // address → manual name, stored order
};

// PLC variable: the channel record followed by the derived fields.
struct Degisken {
    QString plc, adres, kanal, cihaz, uc, aciklama, sayfa_sutun;
    QString tip, yon, ad, oneri;
    bool elle = false;
};
using Degiskenler = std::vector<Degisken>;

// PLC tags of the schematic (designations of channel symbols), Turkish order.
QStringList plc_tanitmalari(const Proje& proje);
Ayar ayar(const Proje& proje, const QString& bmk);
// IEC direct address of a schematic address; none when the address does not
// fit its kind (letters in capitals) or has no address in the layout.
std::optional<QString> iec_adresi(const QString& kanal, const QString& adres,
                                  const QString& duzen = QStringLiteral("sozcuk"));
// Variables of one PLC in channel order. `kanallar`: the project's channel
// list when the caller already has it.
Degiskenler degiskenler(const Proje& proje, const QString& bmk,
                        const std::vector<listeler::Kanal>* kanallar = nullptr);

// ---- Names ------------------------------------------------------------------------------

QString _sade(const QString& metin);
QString degisken_adi(const QString& aciklama, const QString& cihaz, const QString& adres, const QString& kanal);
// Messages of the broken identifier rules, in rule order; empty when valid.
QStringList kimlik_denetle(const QString& ad);
// Resolves a word to a variable: by address, then by name, any letter case.
// Keeps its own copies, so it reflects the list as it was when built.
class Bulucu {
public:
    explicit Bulucu(const Degiskenler& dgs);
    const Degisken* operator()(const QString& sozcuk) const;

private:
    std::vector<std::shared_ptr<const Degisken>> kayitlar_;
    QHash<QString, const Degisken*> adres_, ad_;
};
inline Bulucu _bulucu(const Degiskenler& dgs) { return Bulucu(dgs); }

// ---- Conditions and outputs ----------------------------------------------------------------

// One token: kind "ac", "kapa", "kars", "sayi", "ad", "islec", "sabit", or
// "dgs" (a resolved variable, parser output only).
struct Simge {
    QString tur;
    QString deger;
    std::shared_ptr<const Degisken> dgs;
};
using Simgeler = std::vector<Simge>;

Simgeler _simgeler(const QString& metin);
// Parsed token list written with one blank between tokens, none inside
// parentheses; variables by field "adres" or "ad".
QString _yaz(const Simgeler& simgeler, const QString& hangi);

struct KosulBicimleri {
    QString adresli;  // stored form
    QString adli;     // Structured Text and display form
    friend bool operator==(const KosulBicimleri&, const KosulBicimleri&) = default;
};
KosulBicimleri kosul_coz(const std::optional<QString>& metin, const Degiskenler& dgs,
                         const QString& tip = QStringLiteral("BOOL"));
// The name form, or the text unchanged when it does not parse.
std::optional<QString> adla_goster(const std::optional<QString>& metin, const Degiskenler& dgs);
// Output addresses of an output text, each once, in first-mention order.
QStringList cikis_coz(const std::optional<QString>& metin, const Degiskenler& dgs);

// ---- Check -----------------------------------------------------------------------------------

ag::Bulgular plc_denetimi(const Proje& proje, const QString& bmk, const Degiskenler* dgs = nullptr);
ag::Bulgular denetim(const Proje& proje);

// ---- Structured Text and PLCopen XML ---------------------------------------------------------

struct YerelDegisken {
    QString ad, tip;
    std::optional<QString> ilk;  // initial value
    QString yorum;
};
std::vector<YerelDegisken> yerel_degiskenler(const Proje& proje, const QString& bmk);
// Text that stays one comment: no "(*" or "*)" left, line feeds as blanks.
QString _yorum(const QString& metin);
// Step program body of one PLC; refuses with PlcHatasi while the check finds errors.
QString st_programi(const Proje& proje, const QString& bmk, const Degiskenler* dgs = nullptr);
// "I0.0 (-S1:13, 2.5) — description"
QString _belge(const Degisken& d);
QString st_dosyasi(const Proje& proje, const QString& bmk);
QString _cdata(const QString& metin);
QString plcopen_xml(const Proje& proje, const QString& bmk, const std::optional<QDateTime>& zaman = std::nullopt);

// ---- Steps list ------------------------------------------------------------------------------

listeler::Liste adim_listesi(const Proje& proje);

}  // namespace dv::plc
