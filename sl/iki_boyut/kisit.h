// Geometric constraints of a 2D document: the stored record (XRECORD
// "KISITLAR" under the root-dictionary entry "TESMAR_SELVIN"), the check of
// stored constraints against the drawing, and the services the document calls.
//
// The solving services (ekle, ifadeleri_degistir, otomatik, the end-of-operation
// update guncelle and the copy onto copies kopyala) wait for the constraint
// solver of the document: until then guncelle and kopyala do nothing and the
// solving services refuse with KisitHatasi, leaving the document unchanged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sl/dxf/belge.h"
#include "tesmar_ortak/hata.h"

namespace sl::iki_boyut::belge {
class Belge;
struct Islem;
}  // namespace sl::iki_boyut::belge

namespace sl::iki_boyut::kisit {

TESMAR_HATA_SINIFI(KisitHatasi);

inline constexpr const char* KAYIT_SOZLUGU = "TESMAR_SELVIN";
inline constexpr const char* KAYIT_ADI = "KISITLAR";

using Json = nlohmann::ordered_json;

// (constraint list, warning); never fails.
std::pair<Json, std::string> oku(const dxf::Belge& doc);
// Writes the list (nothing for R12 and older; an empty list removes the record).
void yaz(dxf::Belge& doc, const Json& kisitlar);
// (kept list, number removed): a constraint stays when every entity it names is live.
std::pair<Json, int> ayikla(const belge::Belge& b, const Json& kisitlar);

// End-of-operation update (no-op until the solver stands).
void guncelle(belge::Belge& b, belge::Islem& i);
// Constraints onto copies: (placed, left out); places none until the solver stands.
std::pair<int, int> kopyala(belge::Belge& b, belge::Islem& i, const std::map<std::string, std::string>& harita,
                            const dxf::Matris44& matris);

std::pair<Json, Json> ekle(belge::Belge& b, const std::string& tur, const Json& ogeler,
                           const std::optional<std::string>& ifade);
int sil(belge::Belge& b, const std::optional<std::vector<std::string>>& kulplar,
        const std::optional<std::vector<int>>& siralar);
Json ifadeleri_degistir(belge::Belge& b, const Json& yeni);
std::map<std::string, int> otomatik(belge::Belge& b, const std::vector<std::string>& kulplar,
                                    double aci_toleransi = 1.0);
Json durum(belge::Belge& b, const std::optional<std::vector<std::string>>& kulplar);

}  // namespace sl::iki_boyut::kisit
