// The application's one link to the 2D drafting core `sl`: no other module of
// the application names a module of the core. The core is linked into the
// program, so nothing is searched for or loaded at run time; what the
// application needs of the core is stated in the contract table SOZLESME and
// checked at compile time wherever C++ allows it. Pieces of the core that are
// not part of this build are reported as CekirdekYok when they are asked for.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sl/pafta.h"
#include "tesmar_ortak/hata.h"

#include "sl/iki_boyut/belge.h"

class QPainter;

namespace dv::cekirdek {

// A component of the program that cannot be had (the load error kind).
TESMAR_HATA_SINIFI(YuklemeHatasi);
// The drafting core (or the part of it asked for) is not in the program.
TESMAR_HATA_SINIFI_TABAN(CekirdekYok, YuklemeHatasi);

// The build flag: true in the packaged build (TD_DERLENMIS defined), false in a
// development build; the log names it too. The core is linked in either way.
#ifdef TD_DERLENMIS
inline constexpr bool DERLENMIS = true;
#else
inline constexpr bool DERLENMIS = false;
#endif

// Whether the core's 2D document is part of this build (it is linked in).
inline constexpr bool BELGE_VAR = true;

// Root of the application's own source tree (the folder holding `dv`).
QString depo();
// Where a separate core would lie: ZQ_SELVIN when set and not empty, else the
// folder "selvin" beside depo(); absolute against the working folder. Only
// named in the CekirdekYok message; nothing is loaded from it.
QString yer();

// The core's drawing-sheet module, passed on unchanged.
namespace pafta = sl::pafta;

// The core's 2D DXF document and its error, passed on unchanged.
using Belge = sl::iki_boyut::belge::Belge;
using BelgeHatasi = sl::iki_boyut::belge::BelgeHatasi;

// ---- contract table ------------------------------------------------------

inline constexpr std::array<std::string_view, 13> BELGE_ADLARI{
    "ac",    "kaydet",   "blok_ekle",  "coklu_cizgi", "cizgi", "yazi", "cember",
    "kulp",  "donustur", "yazi_stili", "doc",         "msp",   "katman"};
inline constexpr std::array<std::string_view, 4> PAFTA_ADLARI{"Pafta", "KAGITLAR", "ANTET_EN",
                                                              "ANTET_BOY"};
struct SozlesmeTarafi {
    std::string_view ad;       // party: "Belge" or "pafta"
    std::string_view rapor;    // its name in the check's entries
    std::span<const std::string_view> adlar;
};
inline constexpr std::array<SozlesmeTarafi, 2> SOZLESME{{
    {"Belge", "Belge", BELGE_ADLARI},
    {"pafta", "sl.pafta", PAFTA_ADLARI},
}};

// ---- operations ------------------------------------------------------------

// Makes sure the core pieces the application takes from here are in the
// program; throws CekirdekYok with the folder yer() otherwise.
void yukle();

// The contract entries the core does not meet, in contract order ("Belge.katman",
// "sl.pafta.ANTET_BOY", "Pafta.ogeler", "Pafta(antet_satiri=4)",
// "Pafta(antet_satiri)"); empty when the contract holds. Throws CekirdekYok
// when the 2D document is not in the program at all.
QStringList sozlesme_eksikleri();

// Paints the sheet primitives `ogeler` of `p` with `px_mm` painter units per
// sheet millimetre (origin top left, y down) through the core's sheet painter.
void pafta_ciz(QPainter& ressam, double px_mm, const pafta::Pafta& p,
               const std::vector<pafta::Oge>& ogeler);

// ---- the check itself, generic so that any core can be put to it ----------

namespace ayrinti {

// uye_X::var<T>() tells whether class T has a member (value, function, static
// or not, overloaded or not) named X; tur_X::var<T>() the same for a member
// type. A member of the probe's own base makes the lookup ambiguous exactly
// when T declares the name too.
#define DV_CEKIRDEK_UYE(ad)                                                       \
    namespace uye_##ad {                                                          \
    struct Yedek {                                                                \
        int ad;                                                                   \
    };                                                                            \
    template <class T>                                                            \
    struct Karma : T, Yedek {};                                                   \
    template <class T>                                                            \
    constexpr bool var() {                                                        \
        if constexpr (std::is_class_v<T> && !std::is_final_v<T>)                  \
            return !requires { &Karma<T>::ad; };                                  \
        else                                                                      \
            return false;                                                         \
    }                                                                             \
    }
#define DV_CEKIRDEK_TUR(ad)                                                       \
    namespace tur_##ad {                                                          \
    struct Yedek {                                                                \
        struct ad {};                                                             \
    };                                                                            \
    template <class T>                                                            \
    struct Karma : T, Yedek {};                                                   \
    template <class T>                                                            \
    constexpr bool var() {                                                        \
        if constexpr (std::is_class_v<T> && !std::is_final_v<T>)                  \
            return !requires { typename Karma<T>::ad; };                          \
        else                                                                      \
            return false;                                                         \
    }                                                                             \
    }

DV_CEKIRDEK_UYE(ac)
DV_CEKIRDEK_UYE(kaydet)
DV_CEKIRDEK_UYE(blok_ekle)
DV_CEKIRDEK_UYE(coklu_cizgi)
DV_CEKIRDEK_UYE(cizgi)
DV_CEKIRDEK_UYE(yazi)
DV_CEKIRDEK_UYE(cember)
DV_CEKIRDEK_UYE(kulp)
DV_CEKIRDEK_UYE(donustur)
DV_CEKIRDEK_UYE(yazi_stili)
DV_CEKIRDEK_UYE(doc)
DV_CEKIRDEK_UYE(msp)
DV_CEKIRDEK_UYE(katman)
DV_CEKIRDEK_TUR(Pafta)
DV_CEKIRDEK_UYE(KAGITLAR)
DV_CEKIRDEK_UYE(ANTET_EN)
DV_CEKIRDEK_UYE(ANTET_BOY)
DV_CEKIRDEK_UYE(ogeler)
#undef DV_CEKIRDEK_UYE
#undef DV_CEKIRDEK_TUR

template <class B>
constexpr std::array<bool, 13> belge_uyeleri() {
    return {uye_ac::var<B>(),       uye_kaydet::var<B>(),     uye_blok_ekle::var<B>(),
            uye_coklu_cizgi::var<B>(), uye_cizgi::var<B>(),    uye_yazi::var<B>(),
            uye_cember::var<B>(),   uye_kulp::var<B>(),       uye_donustur::var<B>(),
            uye_yazi_stili::var<B>(), uye_doc::var<B>(),      uye_msp::var<B>(),
            uye_katman::var<B>()};
}
template <class M>
constexpr std::array<bool, 4> pafta_uyeleri() {
    return {tur_Pafta::var<M>(), uye_KAGITLAR::var<M>(), uye_ANTET_EN::var<M>(),
            uye_ANTET_BOY::var<M>()};
}

// The sheet module as a class: its names are the class's members, so that the
// same probes serve the real module and a stand-in.
struct PaftaModulu {
    using Pafta = sl::pafta::Pafta;
    using PaftaAyari = sl::pafta::PaftaAyari;
    static constexpr const auto& KAGITLAR = sl::pafta::KAGITLAR;
    static constexpr double ANTET_EN = sl::pafta::ANTET_EN;
    static constexpr double ANTET_BOY = sl::pafta::ANTET_BOY;
};

// The whole check against a document class B and a sheet module M (a class
// with the module's names as members, and PaftaAyari: the sheet's settings).
template <class B, class M>
QStringList sozlesme_denetle() {
    QStringList eksik;
    // A new, empty document: a core that cannot make one passes its error on.
    if constexpr (std::is_default_constructible_v<B>) {
        B ornek{};
        (void)ornek;
    }
    constexpr auto belge = belge_uyeleri<B>();
    for (std::size_t i = 0; i < BELGE_ADLARI.size(); ++i)
        if (!belge[i])
            eksik << QStringLiteral("Belge.") + QString::fromLatin1(BELGE_ADLARI[i].data(),
                                                                    qsizetype(BELGE_ADLARI[i].size()));
    constexpr auto modul = pafta_uyeleri<M>();
    for (std::size_t i = 0; i < PAFTA_ADLARI.size(); ++i)
        if (!modul[i])
            eksik << QStringLiteral("sl.pafta.") + QString::fromLatin1(PAFTA_ADLARI[i].data(),
                                                                       qsizetype(PAFTA_ADLARI[i].size()));
    if constexpr (modul[0]) {
        using P = typename M::Pafta;
        if constexpr (!uye_ogeler::var<P>()) eksik << QStringLiteral("Pafta.ogeler");
        if constexpr (requires { typename M::PaftaAyari; }) {
            using A = typename M::PaftaAyari;
            if constexpr (requires { P(QStringLiteral("A3"), A{.yatay = true, .antet_satiri = 4}); }) {
                P deneme(QStringLiteral("A3"), A{.yatay = true, .antet_satiri = 4});
                if constexpr (requires { int(deneme.antet_satiri()); }) {
                    if (deneme.antet_satiri() != 4) eksik << QStringLiteral("Pafta(antet_satiri=4)");
                } else {
                    eksik << QStringLiteral("Pafta(antet_satiri=4)");
                }
            } else {
                eksik << QStringLiteral("Pafta(antet_satiri)");
            }
        } else {
            eksik << QStringLiteral("Pafta(antet_satiri)");
        }
    }
    return eksik;
}

}  // namespace ayrinti

// What is settled at compile time: the sheet module meets its part of the contract.
static_assert(ayrinti::pafta_uyeleri<ayrinti::PaftaModulu>() == std::array{true, true, true, true});
static_assert(ayrinti::uye_ogeler::var<pafta::Pafta>());

}  // namespace dv::cekirdek
