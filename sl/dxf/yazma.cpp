// Writer: ASCII DXF in the drawing's own version and code page.
#include "sl/dxf/belge.h"
#include "tesmar_ortak/dosya.h"

namespace sl::dxf {

namespace {

class Yazici {
public:
    explicit Yazici(const Belge& b) : b_(b), r12_(b.surum() == R12), utf8_(b.surum() >= R2007), ks_(b.kodlama()) {}

    void etiket(int kod, std::string_view d) {
        // The code right-aligned in three places (wider codes as they are).
        if (kod >= 0 && kod < 1000) {
            o_.append(KODLAR.s[kod], 4);
        } else {
            kod_yaz_(kod);
        }
        // A text value never runs over the longest value of its group.
        const size_t sinir = kod == 1000 ? XDATA_METIN_SINIRI : METIN_SINIRI;
        if (d.size() <= sinir && duz_ascii(d)) {
            o_ += d;
        } else {
            std::string temiz(d);
            for (auto& c : temiz)
                if (c == '\n' || c == '\r') c = ' ';
            if (kod_tipi(kod) == KodTipi::Metin && temiz.size() > sinir) temiz = grup_metni(temiz, sinir);
            if (utf8_) o_ += temiz;
            else kod_sayfasina(o_, temiz, ks_);
        }
        o_ += '\n';
    }

private:
    void kod_yaz_(int kod) {
        char kb[16];
        char* son = kb + sizeof kb;
        char* p = son;
        *--p = '\n';
        unsigned u = static_cast<unsigned>(kod < 0 ? -kod : kod);
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (kod < 0) *--p = '-';
        else
            while (son - p < 4) *--p = ' ';
        o_.append(p, static_cast<size_t>(son - p));
    }
    // Code lines of 0 to 999, ready made.
    struct Kodlar {
        char s[1000][4];
    };
    static constexpr Kodlar KODLAR = [] {
        Kodlar k{};
        for (int i = 0; i < 1000; ++i) {
            k.s[i][0] = i >= 100 ? static_cast<char>('0' + i / 100) : ' ';
            k.s[i][1] = i >= 10 ? static_cast<char>('0' + i / 10 % 10) : ' ';
            k.s[i][2] = static_cast<char>('0' + i % 10);
            k.s[i][3] = '\n';
        }
        return k;
    }();

public:

    // R12 knows no subclass markers, application groups, pointers or the newer attributes.
    static bool r12_disi(int k) {
        return k == 100 || (k >= 330 && k <= 369) || k == 370 || (k >= 390 && k <= 399) || (k >= 420 && k <= 449);
    }

    void varlik(const Varlik& v) {
        const std::string_view tur = v.tur();
        etiket(0, tur);
        const auto& et = v.etiketler();
        const size_t n = et.boyut();
        size_t i = 0;
        const bool tablo = tur == "TABLE";
        if (tablo && n > 0 && et.kod(0) == 2) {
            etiket(2, et.deger(0));
            i = 1;
        }
        char hb[16];
        if (v.kulp()) etiket(tur == "DIMSTYLE" ? 105 : 5, kulp_yaz(hb, v.kulp()));
        if (!r12_) {
            // Leading application groups, then the owner.
            while (i < n && et.kod(i) == 102 && et.deger(i).starts_with("{")) {
                etiket(102, et.deger(i));
                ++i;
                while (i < n) {
                    const bool kapa = et.kod(i) == 102 && et.deger(i) == "}";
                    etiket(et.kod(i), et.deger(i));
                    ++i;
                    if (kapa) break;
                }
            }
            if (v.sahip_etiketi_var_() || v.sahip()) etiket(330, kulp_yaz(hb, v.sahip()));
        }
        for (; i < n; ++i) {
            const int k = et.kod(i);
            if (r12_) {
                if (k == 102) {
                    if (et.deger(i).starts_with("{"))
                        while (i < n && !(et.kod(i) == 102 && et.deger(i) == "}")) ++i;
                    continue;
                }
                if (r12_disi(k)) continue;
            }
            if (k == 70 && tablo && !sayac_.empty()) {
                etiket(70, sayac_);
                sayac_.clear();
                continue;
            }
            etiket(k, et.deger(i));
        }
        for (const auto& a : v.alt()) varlik(*a);
        if (v.seqend()) varlik(*v.seqend());
    }

    std::string yaz() {
        o_.reserve(b_.varlik_sayisi() * 200 + 100000);
        for (const auto& y : b_.yorumlar_()) etiket(999, y);
        bolum("HEADER");
        uint64_t tohum = b_.kulp_sayaci();
        // The variables a reader needs first are written even when missing.
        const auto& bh = b_.baslik();
        if (!bh.var_mi("$ACADVER")) { etiket(9, "$ACADVER"); etiket(1, b_.surum()); }
        if (!bh.var_mi("$DWGCODEPAGE")) { etiket(9, "$DWGCODEPAGE"); etiket(3, utf8_ ? "ANSI_1252" : dwg_kod_sayfasi(ks_)); }
        if (!bh.var_mi("$HANDSEED")) { etiket(9, "$HANDSEED"); etiket(5, kulp_metni(tohum)); }
        for (const auto& d : b_.baslik().degiskenler()) {
            etiket(9, d.ad);
            if (d.ad == "$ACADVER") {
                etiket(1, b_.surum());
            } else if (d.ad == "$HANDSEED") {
                etiket(5, kulp_metni(tohum));
            } else if (d.ad == "$DWGCODEPAGE" && !utf8_) {
                etiket(3, dwg_kod_sayfasi(ks_));
            } else {
                for (const auto& e : d.degerler) etiket(e.kod, e.deger);
            }
        }
        etiket(0, "ENDSEC");
        if (!r12_) {
            bolum("CLASSES");
            for (const auto& c : b_.siniflar_()) varlik(*c);
            etiket(0, "ENDSEC");
        }
        bolum("TABLES");
        for (const auto& t : b_.tablolar()) {
            if (r12_ && t->ad() == "BLOCK_RECORD") continue;
            sayac_ = std::to_string(t->girdiler().size());
            if (t->bas()) varlik(*t->bas());
            else { etiket(0, "TABLE"); etiket(2, t->ad()); etiket(70, sayac_); }
            sayac_.clear();
            for (const auto& g : t->girdiler()) varlik(*g);
            etiket(0, "ENDTAB");
        }
        etiket(0, "ENDSEC");
        bolum("BLOCKS");
        for (const auto& d : b_.bloklar()) {
            if (!d->blok_varligi()) continue;
            const std::string ad = kucuk_harf(d->ad());
            if (d->yazilmaz()) continue;
            varlik(*d->blok_varligi());
            const bool etkin = ad == "*model_space" || ad == "*paper_space";
            if (!etkin)
                for (const auto& v : d->varliklar()) varlik(*v);
            if (d->son_varligi()) varlik(*d->son_varligi());
            else etiket(0, "ENDBLK");
        }
        etiket(0, "ENDSEC");
        bolum("ENTITIES");
        auto& bb = const_cast<Belge&>(b_);
        if (Duzen* m = bb.blok("*Model_Space"))
            for (const auto& v : m->varliklar()) varlik(*v);
        if (Duzen* p = bb.blok("*Paper_Space"))
            for (const auto& v : p->varliklar()) varlik(*v);
        etiket(0, "ENDSEC");
        if (!r12_) {
            bolum("OBJECTS");
            for (const auto& n : b_.nesneler())
                if (n->canli()) varlik(*n);
            etiket(0, "ENDSEC");
        }
        for (const auto& h : b_.ham_bolumler_()) {
            bolum(h.ad);
            for (const auto& e : h.etiketler) etiket(e.kod, e.deger);
            etiket(0, "ENDSEC");
        }
        etiket(0, "EOF");
        return std::move(o_);
    }

private:
    void bolum(std::string_view ad) {
        etiket(0, "SECTION");
        etiket(2, ad);
    }

    const Belge& b_;
    bool r12_, utf8_;
    std::string ks_;
    std::string o_;
    std::string sayac_;
};

}  // namespace

std::string Belge::yaz() const {
    Yazici y(*this);
    return y.yaz();
}

void Belge::kaydet(const std::filesystem::path& yol) {
    const std::string veri = yaz();
    tesmar_ortak::dosya::atomik_yaz(yol, veri, tesmar_ortak::dosya::GeciciAd::KayitOnEki);
    dosya_adi_ = yol;
}

}  // namespace sl::dxf
