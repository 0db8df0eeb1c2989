// DXF entities and objects: tags kept verbatim, typed attributes by name.
//
// Every entity, table entry and object is a Varlik. Its tags are stored as
// read (unknown codes, other applications' data and XDATA survive a save);
// the attribute tables (one per type, as data) map the usual attribute names
// (layer, color, start, center, radius, insert, ...) to group codes, types,
// defaults and validators. Name map to the Python DXF tools:
//   dxftype() → tur(), dxf.get(n, d) → al(n, d), dxf.n → deger(n),
//   dxf.hasattr(n) → var_mi(n), dxf.set(n, v) → ata(n, v), dxf.discard(n) → sil(n),
//   dxf.is_supported(n) → destekler(n), dxfattribs() → oznitelikler(),
//   copy() → kopya(), transform(m) → donustur(m), set/get/has/discard_xdata → xdata_*.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sl/dxf/etiket.h"
#include "sl/dxf/temel.h"

namespace sl::dxf {

class Belge;
class Varlik;
using VarlikPtr = std::shared_ptr<Varlik>;

// (name, value) pairs for creating or changing several attributes at once;
// unknown names are refused (DxfOznitelikHatasi).
using Ozellikler = std::vector<std::pair<std::string, Deger>>;

// One tag of XDATA or XRECORD content with its typed value (points as Vek3).
struct KodDeger {
    int kod;
    Deger deger;
    bool operator==(const KodDeger&) const = default;
};

enum class OzTipi : uint8_t { Metin, Tam, Ondalik, Nokta2, Nokta3, Kulp };

// One row of an attribute table.
struct OzTanimi {
    const char* ad;
    int kod;
    OzTipi tip;
    int alt;  // index into TurTanimi::alt_siniflar
    std::optional<Deger> varsayilan;
    const char* min_surum = R12;
    bool (*dogrula)(const Deger&) = nullptr;
};

// Attribute table of one entity/object type.
struct TurTanimi {
    std::string tur;
    // Subclass markers in order; "A|B" lists alternatives (MINSERT, VERTEX kinds).
    std::vector<std::string> alt_siniflar;
    std::vector<OzTanimi> oz;
    bool kopyalanabilir = true;
    const OzTanimi* bul(std::string_view ad) const;
};
// nullptr for types kept verbatim only.
const TurTanimi* tur_tanimi(std::string_view tur);

// A vertex of a LWPOLYLINE ("xyseb").
struct LwNokta {
    double x = 0, y = 0, bas_genislik = 0, son_genislik = 0, bombe = 0;
};

// What a transform may change, kept to put an entity back exactly: the tags
// of the entity (first part), of its ATTRIBs or VERTEXes and of the entities
// of the geometry block a dimension draws into.
struct VarlikDurumu {
    struct Parca {
        VarlikPtr varlik;  // nullptr for the entity itself
        EtiketListesi et;
    };
    std::vector<Parca> parcalar;  // the entity, its sub-entities, then the block's
    size_t alt_sayisi = 0;
    std::string blok;  // the geometry block the parts belong to, or ""
};

class Varlik : public std::enable_shared_from_this<Varlik> {
public:
    explicit Varlik(std::string tur);
    // A new entity of a known type with its subclass markers and the given attributes.
    static VarlikPtr yeni(const std::string& tur, const Ozellikler& oz = {});

    const std::string& tur() const { return *tur_; }
    uint64_t kulp() const { return kulp_; }
    uint64_t sahip() const { return sahip_; }
    Belge* belge() const { return belge_; }
    // False after the document destroyed it; unlinked entities stay alive.
    bool canli() const { return canli_; }
    // Not bound to a document (no handle).
    bool sanal() const { return belge_ == nullptr; }

    // ------------------------------------------------ attributes by name
    bool destekler(std::string_view ad) const;
    bool var_mi(std::string_view ad) const;
    std::optional<Deger> al(std::string_view ad) const;
    Deger al(std::string_view ad, const Deger& varsayilan) const;
    // Stored value or the DXF default; DxfOznitelikHatasi when neither exists.
    Deger deger(std::string_view ad) const;
    double sayi(std::string_view ad) const { return deger_sayi(deger(ad)); }
    int64_t tam(std::string_view ad) const { return deger_tam(deger(ad)); }
    std::string metin(std::string_view ad) const { return deger_metin(deger(ad)); }
    Vek3 nokta(std::string_view ad) const { return deger_nokta(deger(ad)); }
    // Validates and stores; DxfOznitelikHatasi for unknown names,
    // DxfDegerHatasi for refused values, DxfSurumHatasi for too new attributes.
    void ata(std::string_view ad, const Deger& d);
    void ata(const Ozellikler& oz);
    void sil(std::string_view ad);
    // Every stored attribute except handle and owner, in table order.
    Ozellikler oznitelikler() const;

    // ------------------------------------------------ XDATA
    bool xdata_var(std::string_view uygulama) const;
    // Tags after the 1001 application tag; empty when the application has none.
    std::vector<KodDeger> xdata_al(std::string_view uygulama) const;
    void xdata_ata(std::string_view uygulama, const std::vector<KodDeger>& veri);
    void xdata_sil(std::string_view uygulama);
    std::vector<std::string> xdata_uygulamalari() const;

    // ------------------------------------------------ type-specific data
    // LWPOLYLINE vertices and closed flag.
    std::vector<LwNokta> lw_noktalar() const;
    void lw_noktalar_ata(const std::vector<LwNokta>& n);
    bool kapali() const;
    void kapali_ata(bool k);
    // MTEXT content with its formatting codes (chunks 3 + 1 joined).
    std::string mtext_metni() const;
    void mtext_metni_ata(std::string_view s);
    // XRECORD content.
    std::vector<KodDeger> xrecord_icerik() const;
    void xrecord_icerik_ata(const std::vector<KodDeger>& icerik);
    // DICTIONARY entries (name, handle) in stored order.
    std::vector<std::pair<std::string, uint64_t>> sozluk_girdileri() const;
    std::optional<uint64_t> sozluk_bul(std::string_view ad) const;
    void sozluk_ata(std::string_view ad, uint64_t kulp, bool sahipli = true);
    void sozluk_sil(std::string_view ad);
    // Handles in a repeated code (VIEWPORT frozen layers 331, reactors ...).
    std::vector<std::string> tekrarlanan(int kod) const;
    // INSERT: block-to-world matrix (base point, scale, rotation, insertion, extrusion).
    Matris44 matris44() const;
    // INSERT: grid size of a MINSERT (rows, columns), at least 1 each.
    std::pair<int64_t, int64_t> mcount() const;
    // Extended font data of a STYLE (ACAD XDATA 1000 family, 1071 flags).
    bool genis_yazi_tipi_var() const;
    std::optional<std::pair<std::string, int64_t>> genis_yazi_tipi() const;
    void genis_yazi_tipi_ata(const std::string& aile, bool italik, bool kalin);
    void genis_yazi_tipi_sil();

    // ATTRIBs of an INSERT, VERTEXes of a POLYLINE.
    const std::vector<VarlikPtr>& alt() const;
    const VarlikPtr& seqend() const;

    // ------------------------------------------------ copy and transform
    bool kopyalanabilir() const;
    // A detached copy (no handle, no owner), XDATA included; DxfKopyaHatasi
    // for proxy, OLE and verbatim types.
    VarlikPtr kopya() const;
    // Transforms in place; DxfDonusumHatasi when the type cannot take the
    // matrix, and then the entity is left exactly as it was. A dimension's
    // geometry block moves with it.
    void donustur(const Matris44& m);
    // The state a transform may change, and putting it back.
    VarlikDurumu durum() const;
    void durum_yukle(const VarlikDurumu& d);
    // Name of the block a dimension draws into, "" when none.
    std::string geometri_blogu() const;
    void tarama_donustur_(const Matris44& m);

    // ------------------------------------------------ raw tags
    const EtiketListesi& etiketler() const { return et_; }
    EtiketListesi& etiketler_duzenle() { return et_; }
    const TurTanimi* tanim() const { return tanim_; }

    // Bookkeeping used by the document, reader and writer.
    void kulp_ata_(uint64_t k) { kulp_ = k; }
    void sahip_ata_(uint64_t s) { sahip_ = s; sahip_etiketi_ = true; }
    void sahip_sifirla_() { sahip_ = 0; }
    bool sahip_etiketi_var_() const { return sahip_etiketi_; }
    void belge_ata_(Belge* b) { belge_ = b; }
    void oldur_() { canli_ = false; }
    std::vector<VarlikPtr>& alt_duzenle_() { return ekler_().alt; }
    VarlikPtr& seqend_duzenle_() { return ekler_().seqend; }
    // Tag range of an attribute's subclass [bas, son).
    std::pair<size_t, size_t> alt_aralik_(int alt) const;
    // Puts the y and z of each point attribute beside its x, wherever they
    // stood; gives the names of points lacking x or y (added as 0).
    std::vector<std::string> noktalari_diz_();
    // Gives an entity read in the R12 form (no subclass markers) the markers of
    // its type, its tags sorted into them.
    void isaretle_();
    size_t xdata_basi_() const;

private:
    const OzTanimi& tanim_bul_(std::string_view ad) const;
    // DIMSTYLE variables kept as handles but read and set by name.
    std::optional<Deger> ad_ile_al_(const OzTanimi& o) const;
    void ad_ile_ata_(const OzTanimi& o, const std::string& ad);
    size_t oz_konum_(const OzTanimi& o) const;
    Deger oz_oku_(const OzTanimi& o, size_t i) const;
    std::string surum_() const;
    void donustur_(const Matris44& m);
    void ham_donustur_(const Matris44& m);

    // Sub-entities and their end, which only INSERTs and POLYLINEs have: kept
    // apart so that every other entity stays small.
    struct Ekler {
        std::vector<VarlikPtr> alt;
        VarlikPtr seqend;
    };
    Ekler& ekler_() {
        if (!ek_) ek_ = std::make_unique<Ekler>();
        return *ek_;
    }

    const std::string* tur_;  // the type table's own name, or a shared copy
    EtiketListesi et_;
    uint64_t kulp_ = 0;
    uint64_t sahip_ = 0;
    bool sahip_etiketi_ = false;
    bool canli_ = true;
    Belge* belge_ = nullptr;
    const TurTanimi* tanim_ = nullptr;
    std::unique_ptr<Ekler> ek_;
};

// Writes one value as DXF text for the given attribute type.
std::string deger_metne(const Deger& d, OzTipi tip);

}  // namespace sl::dxf
