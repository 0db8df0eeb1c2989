// The DXF document: header, tables, blocks and layouts, objects, entity
// database by handle; reading (strict and recovering) and writing.
//
//   auto b = Belge::yeni();                       // R2018 with the standard set-up
//   auto& msp = b->model();
//   msp.cizgi_ekle({0, 0}, {10, 0}, {{"layer", std::string("0")}});
//   b->kaydet("cizim.dxf");                        // atomic
//   auto c = Belge::oku("cizim.dxf");              // strict reader
//   auto [d, denetim] = Belge::kurtar("bozuk.dxf"); // recovering reader + audit
//
// Name map to the Python DXF tools: new() → yeni, readfile → oku,
// recover.readfile → kurtar, saveas → kaydet, modelspace() → model(),
// layouts → duzen()/duzen_adlari(), blocks → blok()/bloklar()/blok_olustur()/blok_sil(),
// layers/linetypes/styles/dimstyles/appids → katmanlar()/cizgi_tipleri()/
// yazi_stilleri()/olcu_stilleri()/uygulamalar(), entitydb.get → kulp_ile(),
// rootdict → kok_sozluk(), header → baslik(), header.custom_vars → ozel_*,
// add_entity/unlink_entity/delete_entity → varlik_ekle/varlik_cikar/varlik_yok_et,
// add_line/add_circle/… → cizgi_ekle/cember_ekle/…, add_auto_attribs → otomatik_oznitelikler,
// set_placement → yazi_yerlesim, plain_text → mtext_duz_metin, upright → yukari_cevir,
// DimStyle.set_arrows → olcu_okleri_ata, multi_insert → coklu_ekleme,
// decode_dxf_unicode → unicode_coz (etiket.h),
// path.make_path/from_hatch → yol_yap/taramadan, Path.sub_paths/flattening →
// Yol::alt_yollar/duzlestir (yol.h), virtual_entities → sanal_varliklar,
// is_poly_face_mesh/is_polygon_mesh → cokyuzlu_ag_mu/cokgen_ag_mu,
// boundary_path_wcs → sinir_yolu_dunya, OLE2FRAME bbox → ole_kutusu (sanal.h),
// hatching.hatch_entity → tarama_desen_parcalari (tarama_cizim.h).
// Other headers: varlik.h (entities, attributes, XDATA), tarama.h (HATCH paths and
// patterns), olcu.h (DIMENSION factories and drawing), aktarici.h (Importer),
// geometri.h (bulges, flattening, colour palette), temel.h (Vek3, Matris44, errors),
// yol.h (paths), sanal.h (virtual entities), tarama_cizim.h (pattern lines).
//
// Ownership: the document holds every bound entity in its database (shared_ptr);
// an unlinked entity stays there and alive (undo can add it back with the same
// handle); a destroyed one leaves the database and reports canli() == false.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sl/dxf/varlik.h"
#include "tesmar_ortak/acik_tablo.h"

namespace sl::dxf {

class Belge;

// Errors found and fixes made by the recovering reader (and by denetle()).
struct DenetimKaydi {
    std::string mesaj;
    long satir = 0;  // 0 when not tied to a line
};
struct Denetim {
    std::vector<DenetimKaydi> hatalar;
    std::vector<DenetimKaydi> duzeltmeler;
    bool hata_var() const { return !hatalar.empty(); }
};

// Ordered header variables ($NAME → value tags); custom properties are the
// ordered ($CUSTOMPROPERTYTAG, $CUSTOMPROPERTY) pairs, duplicates allowed.
class Baslik {
public:
    struct Degisken {
        std::string ad;
        std::vector<HamEtiket> degerler;
    };
    bool var_mi(std::string_view ad) const;
    std::optional<Deger> al(std::string_view ad) const;
    Deger al(std::string_view ad, const Deger& varsayilan) const;
    // Keeps the variable's group code when it exists; a new one takes the
    // usual code of the variable (or one fitting the value's type).
    void ata(std::string_view ad, const Deger& d);
    void sil(std::string_view ad);
    std::vector<Degisken>& degiskenler() { return d_; }
    const std::vector<Degisken>& degiskenler() const { return d_; }

    // Custom properties.
    std::vector<std::pair<std::string, std::string>> ozel_ozellikler() const;
    std::optional<std::string> ozel_al(std::string_view etiket) const;
    bool ozel_var(std::string_view etiket) const;
    void ozel_sil(std::string_view etiket);  // every pair with this name
    void ozel_ekle(std::string_view etiket, std::string_view deger);

private:
    std::vector<Degisken> d_;
};

// One symbol table (LAYER, LTYPE, STYLE, DIMSTYLE, APPID, BLOCK_RECORD, VPORT, VIEW, UCS).
class Tablo {
public:
    Tablo(Belge* belge, std::string ad, VarlikPtr bas) : belge_(belge), ad_(std::move(ad)), bas_(std::move(bas)) {}
    const std::string& ad() const { return ad_; }
    const std::vector<VarlikPtr>& girdiler() const { return girdiler_; }
    // Case-insensitive lookup; nullptr when missing.
    Varlik* bul(std::string_view ad) const;
    VarlikPtr bul_ptr(std::string_view ad) const;
    bool var_mi(std::string_view ad) const { return bul(ad) != nullptr; }
    // New entry; DxfTabloHatasi when the name exists or is invalid.
    VarlikPtr ekle(std::string_view ad, const Ozellikler& oz = {});
    // Removes (destroys) the entry; DxfTabloHatasi when missing.
    void sil(std::string_view ad);
    const VarlikPtr& bas() const { return bas_; }

    // Used by the reader.
    void girdi_ekle_(VarlikPtr v);
    void girdi_cikar_(const Varlik& v);
    void bas_ata_(VarlikPtr v) { bas_ = std::move(v); }
    void dizin_yenile_();

private:
    Belge* belge_;
    std::string ad_;
    VarlikPtr bas_;
    std::vector<VarlikPtr> girdiler_;
    std::unordered_map<std::string, size_t> dizin_;  // lower-case name → index
};

// A block, or a layout (model space, paper space) which is a block with a
// LAYOUT object. Entity lists keep the stored order.
class Duzen {
public:
    Duzen(Belge* belge, VarlikPtr blok, VarlikPtr son) : belge_(belge), blok_(std::move(blok)), son_(std::move(son)) {}
    std::string ad() const;
    bool model_mi() const;
    bool kagit_mi() const;  // any paper space layout
    bool duzen_mi() const { return model_mi() || kagit_mi(); }
    uint64_t blok_kaydi() const { return kayit_; }
    Varlik* blok_kaydi_varligi() const;
    const VarlikPtr& blok_varligi() const { return blok_; }
    const VarlikPtr& son_varligi() const { return son_; }
    // LAYOUT object of a layout, nullptr for a plain block.
    Varlik* duzen_nesnesi() const;
    std::string duzen_adi() const;  // "Model", "Layout1" … (LAYOUT name)

    const std::vector<VarlikPtr>& varliklar() const { return v_; }
    std::vector<VarlikPtr> sorgula(std::string_view tur) const;  // by DXF type
    std::vector<VarlikPtr> gorunum_pencereleri() const;         // VIEWPORTs in order
    Vek3 taban_noktasi() const;
    void taban_noktasi_ata(const Vek3& p);
    int64_t blok_bayraklari() const;  // BLOCK flags (4 xref, 8 overlay)

    // Binds a virtual entity to the document (new handle) and appends it (add_entity).
    Varlik& varlik_ekle(VarlikPtr v);
    // Takes the entity out of the layout; it stays alive for undo (unlink_entity).
    void varlik_cikar(Varlik& v);
    // Takes it out and destroys it (delete_entity).
    void varlik_yok_et(Varlik& v);
    bool icerir(const Varlik& v) const;

    // Factories (attributes as the Python tools name them).
    Varlik& cizgi_ekle(const Vek3& bas, const Vek3& son, const Ozellikler& oz = {});
    Varlik& cember_ekle(const Vek3& merkez, double yaricap, const Ozellikler& oz = {});
    Varlik& yay_ekle(const Vek3& merkez, double yaricap, double bas_aci, double son_aci, const Ozellikler& oz = {});
    Varlik& nokta_ekle(const Vek3& konum, const Ozellikler& oz = {});
    Varlik& lwpolyline_ekle(const std::vector<LwNokta>& noktalar, bool kapali = false, const Ozellikler& oz = {});
    Varlik& yazi_ekle(std::string_view metin, const Ozellikler& oz = {});
    Varlik& mtext_ekle(std::string_view metin, const Ozellikler& oz = {});
    Varlik& attdef_ekle(std::string_view etiket, const Vek3& konum, std::string_view metin = "", const Ozellikler& oz = {});
    // INSERT (add_blockref); the block must exist.
    Varlik& blok_ref_ekle(std::string_view blok_adi, const Vek3& konum, const Ozellikler& oz = {});
    Varlik& elips_ekle(const Vek3& merkez, const Vek3& buyuk_eksen, double oran, double bas = 0,
                       double son = 6.283185307179586, const Ozellikler& oz = {});
    Varlik& solid_ekle(const std::vector<Vek3>& koseler, const Ozellikler& oz = {});
    Varlik& yuz3d_ekle(const std::vector<Vek3>& koseler, const Ozellikler& oz = {});
    Varlik& spline_ekle(const std::vector<Vek3>& kontrol, int derece = 3, const Ozellikler& oz = {});
    // Old-style POLYLINE with VERTEXes (2D, or 3D when uc_boyutlu).
    Varlik& polyline_ekle(const std::vector<Vek3>& noktalar, bool kapali = false, bool uc_boyutlu = false,
                          const Ozellikler& oz = {});
    // HATCH; solid fill by default (see tarama.h for paths and patterns).
    Varlik& tarama_ekle(const Ozellikler& oz = {});

    // Used by the document and reader.
    std::vector<VarlikPtr>& varliklar_duzenle_() { return v_; }
    void kayit_ata_(uint64_t k) { kayit_ = k; }
    void blok_ata_(VarlikPtr b, VarlikPtr s) { blok_ = std::move(b); son_ = std::move(s); }
    Belge* belge() const { return belge_; }
    // R12 drawings have no blocks for their layouts: such a layout is not written.
    bool yazilmaz() const { return yazilmaz_; }
    void yazilmaz_ata_(bool y) { yazilmaz_ = y; }

private:
    Varlik& yeni_(const std::string& tur, const Ozellikler& temel, const Ozellikler& oz);

    Belge* belge_;
    VarlikPtr blok_, son_;
    uint64_t kayit_ = 0;
    bool yazilmaz_ = false;
    std::vector<VarlikPtr> v_;
};

// Handle → entity: one flat array with open addressing (linear probing, no
// node per entry; removal shifts the following entries back, so no
// tombstones). Iterating yields entries with `first` (the handle) and
// `second` (the entity), in no particular order.
class KulpTablosu {
public:
    struct Girdi {
        uint64_t first = 0;
        VarlikPtr second;  // null: an empty slot
    };
    template <class G>
    class Gezici {
    public:
        Gezici(G* p, G* son) : p_(p), son_(son) { atla_(); }
        G& operator*() const { return *p_; }
        G* operator->() const { return p_; }
        Gezici& operator++() {
            ++p_;
            atla_();
            return *this;
        }
        bool operator==(const Gezici& o) const { return p_ == o.p_; }

    private:
        void atla_() {
            while (p_ != son_ && !p_->second) ++p_;
        }
        G* p_;
        G* son_;
    };
    using iterator = Gezici<Girdi>;
    using const_iterator = Gezici<const Girdi>;

    size_t size() const { return t_.size(); }
    bool empty() const { return t_.size() == 0; }
    iterator begin() { return {g_().data(), g_().data() + g_().size()}; }
    iterator end() { return {g_().data() + g_().size(), g_().data() + g_().size()}; }
    const_iterator begin() const { return {g_().data(), g_().data() + g_().size()}; }
    const_iterator end() const { return {g_().data() + g_().size(), g_().data() + g_().size()}; }
    iterator find(uint64_t k) {
        const size_t i = t_.yer(k);
        return i == Tablo::YOK ? end() : iterator(g_().data() + i, g_().data() + g_().size());
    }
    const_iterator find(uint64_t k) const {
        const size_t i = t_.yer(k);
        return i == Tablo::YOK ? end() : const_iterator(g_().data() + i, g_().data() + g_().size());
    }
    size_t count(uint64_t k) const { return t_.yer(k) == Tablo::YOK ? 0 : 1; }
    // Adds when the handle is free; true when added.
    bool emplace(uint64_t k, VarlikPtr v);
    // Adds or replaces.
    void koy(uint64_t k, VarlikPtr v);
    size_t erase(uint64_t k) { return t_.sil(k) ? 1 : 0; }
    void erase(iterator it) { erase(it->first); }
    // Room for n entries (they fill at most 7/8 of the slots).
    void reserve(size_t n) { t_.buyut(n); }

private:
    struct Kural {
        static bool dolu(const Girdi& g) { return g.second != nullptr; }
        static uint64_t anahtar(const Girdi& g) { return g.first; }
        // The low bits of the handle as they are (handles mostly follow one
        // another, and so do their slots), shifted by a mix of the high bits.
        static size_t ideal(uint64_t k, unsigned bit) {
            return static_cast<size_t>(k + (((k >> bit) * 0x9E3779B97F4A7C15ull) >> (64 - bit)));
        }
    };
    using Tablo = tesmar_ortak::acik_tablo::Tablo<Girdi, Kural, 7, 8>;
    std::vector<Girdi>& g_() { return t_.yuvalar(); }
    const std::vector<Girdi>& g_() const { return t_.yuvalar(); }

    Tablo t_;
};

struct KurtarmaSonucu;

class Belge {
public:
    Belge(const Belge&) = delete;
    Belge& operator=(const Belge&) = delete;
    ~Belge();

    // New drawing (R2018 by default) with the standard set-up: layer 0,
    // CONTINUOUS and the common line types, Standard text and dimension
    // styles, $INSUNITS 4, $MEASUREMENT 1.
    static std::unique_ptr<Belge> yeni(std::string_view surum = R2018);
    // Strict reader: DxfOkumaHatasi (cannot read / not DXF), DxfYapiHatasi (damaged).
    static std::unique_ptr<Belge> oku(const std::filesystem::path& yol);
    static std::unique_ptr<Belge> metinden(std::string_view veri);
    // Recovering reader: repairs what it can, reports in the audit.
    // DxfOkumaHatasi only when the file cannot be read or holds no DXF at all.
    static KurtarmaSonucu kurtar(const std::filesystem::path& yol);
    static KurtarmaSonucu kurtar_metinden(std::string_view veri);

    // DXF text in the drawing's own version and code page.
    std::string yaz() const;
    // Atomic save (temporary ".kayit_" file, rename); sets dosya_adi.
    void kaydet(const std::filesystem::path& yol);
    const std::filesystem::path& dosya_adi() const { return dosya_adi_; }
    void dosya_adi_ata(const std::filesystem::path& y) { dosya_adi_ = y; }

    const std::string& surum() const { return surum_; }
    // "cp1252", "cp1254", …; "utf8" for R2007 and later.
    const std::string& kodlama() const { return kodlama_; }
    void kodlama_ata(std::string_view kod_sayfasi);

    Baslik& baslik() { return baslik_; }
    const Baslik& baslik() const { return baslik_; }

    // Tables; a table missing from the file is empty but present.
    Tablo& tablo(std::string_view ad);
    Tablo& katmanlar() { return tablo("LAYER"); }
    Tablo& cizgi_tipleri() { return tablo("LTYPE"); }
    Tablo& yazi_stilleri() { return tablo("STYLE"); }
    Tablo& olcu_stilleri() { return tablo("DIMSTYLE"); }
    Tablo& uygulamalar() { return tablo("APPID"); }
    Tablo& blok_kayitlari() { return tablo("BLOCK_RECORD"); }
    const std::vector<std::unique_ptr<Tablo>>& tablolar() const { return tablolar_; }
    // Adds the APPID when missing.
    void uygulama_ekle(std::string_view ad);

    // Layouts and blocks.
    Duzen& model();
    Duzen* kagit();  // the active paper space ("*Paper_Space"), if any
    Duzen* duzen(std::string_view ad);  // by LAYOUT name, case-insensitive ("Model", "Layout1")
    std::vector<std::string> duzen_adlari() const;  // in tab order, "Model" first
    Duzen& duzen_olustur(std::string_view ad);  // a new paper space layout
    Duzen* blok(std::string_view ad);  // case-insensitive, layouts included ("*Model_Space")
    const std::vector<std::unique_ptr<Duzen>>& bloklar() const { return bloklar_; }
    Duzen& blok_olustur(std::string_view ad, const Vek3& taban = {});
    // safe: refuse when an INSERT in any block or layout refers to it.
    void blok_sil(std::string_view ad, bool guvenli = false);
    bool blok_kullaniliyor(std::string_view ad) const;
    // Renames a block; INSERTs follow.
    void blok_adini_degistir(std::string_view eski, std::string_view yeni);

    // Objects.
    Varlik& kok_sozluk();
    const std::vector<VarlikPtr>& nesneler() const { return nesneler_; }
    // New object owned by the given dictionary under the name.
    Varlik& nesne_ekle(const std::string& tur, Varlik& sozluk, std::string_view ad, const Ozellikler& oz = {});
    Varlik& sozluk_ekle(Varlik& ust, std::string_view ad);
    Varlik& xrecord_ekle(Varlik& sozluk, std::string_view ad, const std::vector<KodDeger>& icerik);
    // Removes the entry and destroys the object it names (with its sub-objects).
    void sozluk_girdisini_sil(Varlik& sozluk, std::string_view ad);

    // Entity database.
    Varlik* kulp_ile(uint64_t kulp) const;
    Varlik* kulp_ile(std::string_view kulp_hex) const;
    VarlikPtr kulp_ile_ptr(uint64_t kulp) const;
    size_t varlik_sayisi() const { return vt_.size(); }
    uint64_t yeni_kulp();
    // Binds a (virtual) entity: new handle, document pointer, database entry.
    void bagla_(const VarlikPtr& v);
    // Destroys: marks dead and drops from the database (sub-entities too).
    void yok_et(Varlik& v);
    // Renames a layer; entity layers and VIEWPORT frozen lists follow.
    void katman_adini_degistir(std::string_view eski, std::string_view yeni);
    // Consistency check with repairs (owners, missing table entries, handles).
    Denetim denetle();

    // Used by the reader and writer.
    struct HamBolum {
        std::string ad;
        std::vector<HamEtiket> etiketler;
    };
    std::vector<VarlikPtr>& siniflar_() { return siniflar_v_; }
    const std::vector<VarlikPtr>& siniflar_() const { return siniflar_v_; }
    // Comments (999) before the first section, written back there.
    std::vector<std::string>& yorumlar_() { return yorumlar_v_; }
    const std::vector<std::string>& yorumlar_() const { return yorumlar_v_; }
    std::vector<HamBolum>& ham_bolumler_() { return ham_bolumler_v_; }
    const std::vector<HamBolum>& ham_bolumler_() const { return ham_bolumler_v_; }
    std::vector<VarlikPtr>& nesneler_duzenle_() { return nesneler_; }
    std::vector<std::unique_ptr<Tablo>>& tablolar_duzenle_() { return tablolar_; }
    std::vector<std::unique_ptr<Duzen>>& bloklar_duzenle_() { return bloklar_; }
    KulpTablosu& db_() { return vt_; }
    void surum_ata_(std::string s) { surum_ = std::move(s); }
    // Read as R12 and raised to R2000 for what it holds.
    bool yukseltildi_ = false;
    void kodlama_ata_(std::string s) { kodlama_ = std::move(s); }
    void kulp_sayaci_ata_(uint64_t k) { sonraki_kulp_ = k; }
    uint64_t kulp_sayaci() const { return sonraki_kulp_; }
    void blok_dizini_yenile_();
    bool blok_varmi_(std::string_view ad) const { return blok_dizini_.count(kucuk_harf(ad)) > 0; }
    Belge();

private:
    std::string surum_ = R2018;
    std::string kodlama_ = "utf8";
    std::filesystem::path dosya_adi_;
    Baslik baslik_;
    std::vector<VarlikPtr> siniflar_v_;
    std::vector<std::unique_ptr<Tablo>> tablolar_;
    std::vector<std::unique_ptr<Duzen>> bloklar_;
    std::unordered_map<std::string, size_t> blok_dizini_;  // lower-case name → index
    std::vector<VarlikPtr> nesneler_;
    std::vector<HamBolum> ham_bolumler_v_;
    std::vector<std::string> yorumlar_v_;
    KulpTablosu vt_;
    uint64_t sonraki_kulp_ = 1;
};

struct KurtarmaSonucu {
    std::unique_ptr<Belge> belge;
    Denetim denetim;
};

// ---------------------------------------------------------------- INSERT attributes
// add_attrib: one ATTRIB on the INSERT (insert point in world coordinates).
Varlik& oznitelik_ekle(Varlik& insert, std::string_view etiket, std::string_view metin, const Vek3& konum,
                       const Ozellikler& oz = {});
// add_auto_attribs: one ATTRIB per ATTDEF of the block (constant ones too), with the
// ATTDEF's attributes except prompt, text = the given value or the default, and the
// geometry carried through the insert's matrix.
void otomatik_oznitelikler(Varlik& insert, const std::vector<std::pair<std::string, std::string>>& degerler = {});

// ---------------------------------------------------------------- TEXT placement
enum class YaziHizasi {
    Sol, Orta, Sag, Hizali, Merkez, Sigdir,
    AltSol, AltOrta, AltSag, OrtaSol, OrtaOrta, OrtaSag, UstSol, UstOrta, UstSag
};
// set_placement: without a hiza only the insert point moves; with one both
// points and halign/valign are set (LEFT keeps no align point).
void yazi_yerlesim(Varlik& yazi, const Vek3& nokta, std::optional<YaziHizasi> hiza = std::nullopt);

// ---------------------------------------------------------------- MTEXT
// plain_text(split=False): the content without formatting codes; "\P" becomes a line break.
std::string mtext_duz_metin(std::string_view icerik);

// ---------------------------------------------------------------- VIEWPORT
// Model-to-paper matrix of a paper space viewport: the model point at view target +
// view centre goes to the viewport centre, scaled by gorunum_olcegi. The view
// twist is not in it (the caller turns the view about the centre).
Matris44 gorunum_matrisi(const Varlik& viewport);
// height / view_height; 0 when the view height is below 1e-12.
double gorunum_olcegi(const Varlik& viewport);
// Corners of the viewport rectangle on paper (lower-left, lower-right, upper-right, upper-left).
std::vector<Vek3> gorunum_koseleri(const Varlik& viewport);
// has_extended_clipping_path: the non-rectangular clipping flag (65536) is set and a
// clipping boundary entity is named.
bool gorunum_ozel_kirpma_var(const Varlik& viewport);
// Names of the layers frozen in the viewport (331 handles resolved through the document).
std::vector<std::string> gorunum_donuk_katmanlar(const Varlik& viewport);

// ---------------------------------------------------------------- upright
// upright(): an entity drawn in an OCS whose extrusion is (0, 0, −1) is rewritten
// with extrusion (0, 0, 1) and the same look (CIRCLE, ARC, ELLIPSE, LWPOLYLINE,
// 2D POLYLINE, SOLID, TRACE, HATCH with polyline paths). Returns false when
// nothing was to be done or the type is not handled.
bool yukari_cevir(Varlik& v);

// ---------------------------------------------------------------- dimension arrows
// The 23 standard arrow names ("" is the closed filled arrow) and their block names
// ("_OPEN", "_CLOSEDFILLED", "EZ_ARROW", ...).
const std::vector<std::string>& standart_oklar();
std::string ok_blok_adi(std::string_view ok);
bool standart_ok_mu(std::string_view ok);
// Creates the block of a standard arrow when missing; returns its block name.
std::string ok_blogu_olustur(Belge& b, std::string_view ok);
// set_arrows(blk=ok): sets dimblk, clears dimblk1, dimblk2 and dimldrblk, dimtsz 0.
// A standard arrow gets its block created; any other name must be an existing block.
void olcu_okleri_ata(Varlik& olcu_stili, std::string_view ok);

// Caps that keep hostile files from exhausting memory.
inline constexpr int BLOK_IC_ICE_SINIRI = 16;           // nested INSERT depth
inline constexpr int64_t MINSERT_SINIRI = 100000;       // placements of one MINSERT
// One virtual INSERT per MINSERT grid cell, at most `sinir` of them.
std::vector<VarlikPtr> coklu_ekleme(const Varlik& insert, int64_t sinir = MINSERT_SINIRI);

}  // namespace sl::dxf
