// Project DXF: the one sheet every page is drawn on and its title-block fields,
// shared by the window, the PDF and the DXF of the project.
#pragma once

#include "dv/model.h"
#include "sl/pafta.h"

#include <vector>

namespace dv::dxf {

using model::SAYFA_BOY;

// XDATA application id of the project DXF and the door drilling plan.
inline constexpr char UYG[] = "ZQ_DRV";

// A new A3 landscape sheet with four title-block field rows.
sl::pafta::Pafta a3_pafta();
// The twelve title-block fields of page `sayfa` (its "no" and "tur" are read),
// row by row: Proje, Makine, Firma; Proje kodu, Montaj kodu, Revizyon; Sayfa,
// Tür, Tarih; Çizen, Kontrol, Program. A page kind outside SAYFA_TURLERI
// raises ModelHatasi.
std::vector<sl::pafta::AntetAlani> antet_alanlari(const model::Proje& proje, const model::Deger& sayfa);

}  // namespace dv::dxf
