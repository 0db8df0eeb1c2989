// Transactions, undo and redo. A snapshot is one byte string: the tag "m"
// followed by a zlib stream (level 1) of the 16 data fields in order, each a
// length-prefixed MessagePack value; id tables are arrays of [id, record].

#include "dv/model.h"

#include <zlib.h>

#include <cstring>
#include <set>
#include <stdexcept>

namespace dv::model {

namespace {

constexpr char KOMPAKT = 'm';

class Yazici {
public:
    std::string veri;

    void deger(const Deger& d) {
        const std::size_t bas = bolum_ac();
        Deger::to_msgpack(d, nlohmann::detail::output_adapter<char>(veri));
        bolum_kapat(bas);
    }
    void metin(const QString& m) { deger(Deger(m.toStdString())); }
    void tablo(const KimlikTablosu& t) {
        const std::size_t bas = bolum_ac();
        veri.push_back(static_cast<char>(0xdd));  // array 32
        buyuk_uclu(static_cast<std::uint32_t>(t.size()));
        for (const auto& [kimlik, kayit] : t) {
            veri.push_back(static_cast<char>(0x92));  // fixarray of 2
            Deger::to_msgpack(Deger(kimlik), nlohmann::detail::output_adapter<char>(veri));
            Deger::to_msgpack(kayit, nlohmann::detail::output_adapter<char>(veri));
        }
        bolum_kapat(bas);
    }

private:
    std::size_t bolum_ac() {
        const std::size_t bas = veri.size();
        veri.append(4, '\0');
        return bas;
    }
    void bolum_kapat(std::size_t bas) {
        const auto boy = static_cast<std::uint32_t>(veri.size() - bas - 4);
        for (int i = 0; i < 4; ++i) veri[bas + i] = static_cast<char>((boy >> (8 * i)) & 0xff);
    }
    void buyuk_uclu(std::uint32_t n) {
        for (int i = 3; i >= 0; --i) veri.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    }
};

class Okuyucu {
public:
    explicit Okuyucu(const std::string& v) : veri_(v) {}

    Deger deger() {
        if (yer_ + 4 > veri_.size()) throw std::runtime_error("anlık bozuk");
        std::uint32_t boy = 0;
        for (int i = 0; i < 4; ++i)
            boy |= static_cast<std::uint32_t>(static_cast<unsigned char>(veri_[yer_ + i])) << (8 * i);
        yer_ += 4;
        if (yer_ + boy > veri_.size()) throw std::runtime_error("anlık bozuk");
        const char* bas = veri_.data() + yer_;
        yer_ += boy;
        return Deger::from_msgpack(bas, bas + boy);
    }
    QString metin() { return QString::fromStdString(deger().get<std::string>()); }
    KimlikTablosu tablo() {
        Deger dizi = deger();
        KimlikTablosu t;
        for (Deger& cift : dizi) t.koy(cift[0].get<std::int64_t>(), std::move(cift[1]));
        return t;
    }

private:
    const std::string& veri_;
    std::size_t yer_ = 0;
};

std::string sikistir(const std::string& ham) {
    uLongf boy = compressBound(static_cast<uLong>(ham.size()));
    std::string cikti(1 + boy, '\0');
    cikti[0] = KOMPAKT;
    const int sonuc = compress2(reinterpret_cast<Bytef*>(cikti.data() + 1), &boy,
                                reinterpret_cast<const Bytef*>(ham.data()),
                                static_cast<uLong>(ham.size()), 1);
    if (sonuc != Z_OK) throw std::runtime_error("anlık sıkıştırılamadı");
    cikti.resize(1 + boy);
    cikti.shrink_to_fit();
    return cikti;
}

std::string anlik_ac(const std::string& anlik) {
    if (anlik.empty() || anlik[0] != KOMPAKT) throw std::runtime_error("anlık bozuk");
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("anlık açılamadı");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(anlik.data() + 1));
    z.avail_in = static_cast<uInt>(anlik.size() - 1);
    std::string ham;
    ham.resize(anlik.size() * 4 + 1024);
    int sonuc = Z_OK;
    while (sonuc == Z_OK) {
        if (z.total_out == ham.size()) ham.resize(ham.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(ham.data() + z.total_out);
        z.avail_out = static_cast<uInt>(ham.size() - z.total_out);
        sonuc = inflate(&z, Z_NO_FLUSH);
        if (sonuc == Z_BUF_ERROR && z.avail_out == 0) sonuc = Z_OK;
    }
    const auto toplam = z.total_out;
    inflateEnd(&z);
    if (sonuc != Z_STREAM_END) throw std::runtime_error("anlık açılamadı");
    ham.resize(toplam);
    return ham;
}

}  // namespace

std::string Proje::_anlik() const {
    Yazici y;
    y.veri.reserve(1 << 16);
    y.metin(ad);
    y.deger(antet);
    y.deger(sayfalar);
    y.deger(cihazlar);
    y.tablo(semboller);
    y.tablo(noktalar);
    y.tablo(teller);
    y.tablo(pano);
    y.deger(kablolar);
    y.metin(numara_kurali);
    y.deger(plc);
    y.metin(plc_adres_duzeni);
    y.deger(tel_malzemesi);
    y.deger(metraj);
    y.deger(besleme);
    y.deger(Deger(_sonraki));
    return sikistir(y.veri);
}

void Proje::_anliga_don(const std::string& anlik) {
    _tel_dizini.reset();
    const std::string ham = anlik_ac(anlik);
    Okuyucu o(ham);
    // Read everything first so a damaged snapshot changes nothing.
    QString y_ad = o.metin();
    Deger y_antet = o.deger();
    Deger y_sayfalar = o.deger();
    Deger y_cihazlar = o.deger();
    KimlikTablosu y_semboller = o.tablo();
    KimlikTablosu y_noktalar = o.tablo();
    KimlikTablosu y_teller = o.tablo();
    KimlikTablosu y_pano = o.tablo();
    Deger y_kablolar = o.deger();
    QString y_kural = o.metin();
    Deger y_plc = o.deger();
    QString y_duzen = o.metin();
    Deger y_tel_malzemesi = o.deger();
    Deger y_metraj = o.deger();
    Deger y_besleme = o.deger();
    const std::int64_t y_sonraki = o.deger().get<std::int64_t>();

    ad = std::move(y_ad);
    antet = std::move(y_antet);
    sayfalar = std::move(y_sayfalar);
    cihazlar = std::move(y_cihazlar);
    semboller = std::move(y_semboller);
    noktalar = std::move(y_noktalar);
    teller = std::move(y_teller);
    pano = std::move(y_pano);
    kablolar = std::move(y_kablolar);
    numara_kurali = std::move(y_kural);
    plc = std::move(y_plc);
    plc_adres_duzeni = std::move(y_duzen);
    tel_malzemesi = std::move(y_tel_malzemesi);
    metraj = std::move(y_metraj);
    besleme = std::move(y_besleme);
    _sonraki = y_sonraki;
}

std::optional<std::string> Proje::islemi_ac(const QString& ad_) {
    if (ad_ != QString::fromUtf8(TEL_CEK)) _tel_dizini.reset();
    if (_islem) return std::nullopt;
    std::string once = _anlik();  // a failure here leaves the transaction unopened
    _islem = ad_;
    return once;
}

void Proje::sahipsiz_kablolari_sil() {
    if (kablolar.empty()) return;
    std::set<std::string> adlar;
    for (const auto& [kimlik, tel] : teller) {
        auto it = tel.find("kablo");
        if (it != tel.end() && it->is_string()) adlar.insert(it->get<std::string>());
        else if (it == tel.end()) adlar.insert(std::string());
    }
    std::vector<std::string> silinecek;
    for (auto it = kablolar.begin(); it != kablolar.end(); ++it)
        if (!adlar.count(it.key())) silinecek.push_back(it.key());
    for (const std::string& k : silinecek) kablolar.erase(k);
}

void Proje::islemi_kaydet(const QString& ad_, std::string once) {
    _islem.reset();
    _tel_dizini.reset();
    _geri.push_back(Adim{ad_, std::move(once)});
    while (_geri.size() > static_cast<std::size_t>(GECMIS)) _geri.pop_front();
    _ileri.clear();
    ++surum;
}

void Proje::islemi_boz(const std::string& once) {
    struct Son {
        Proje& p;
        ~Son() {
            p._islem.reset();
            p._tel_dizini.reset();
        }
    } son{*this};
    _anliga_don(once);
}

namespace {

// Moves the newest step of `kaynak` to `hedef`: `hedef` gets the data as they are
// now, the project gets the step's snapshot. A failure changes nothing.
std::optional<QString> adim_tasi(Proje& p, std::deque<Adim>& kaynak, std::deque<Adim>& hedef) {
    if (kaynak.empty()) return std::nullopt;
    std::string simdi = p._anlik();
    p._anliga_don(kaynak.back().anlik);
    Adim adim = std::move(kaynak.back());
    kaynak.pop_back();
    hedef.push_back(Adim{adim.ad, std::move(simdi)});
    ++p.surum;
    return adim.ad;
}

}  // namespace

std::optional<QString> Proje::geri_al() { return adim_tasi(*this, _geri, _ileri); }

std::optional<QString> Proje::yinele() { return adim_tasi(*this, _ileri, _geri); }

std::size_t Proje::gecmis_boyutu() const {
    std::size_t toplam = 0;
    for (const Adim& a : _geri) toplam += a.anlik.capacity() + sizeof(Adim);
    for (const Adim& a : _ileri) toplam += a.anlik.capacity() + sizeof(Adim);
    return toplam;
}

}  // namespace dv::model
