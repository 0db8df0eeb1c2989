// The tag list of an entity (one block for tags and texts) against a plain
// list of (code, text) pairs, and a large file read from disk (its pages
// given back while reading) against the same text read from memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "sl/dxf/belge.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

using Model = std::vector<std::pair<int, std::string>>;

void ayni_mi(const EtiketListesi& et, const Model& m) {
    ASSERT_EQ(et.boyut(), m.size());
    for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(et.kod(i), m[i].first) << i;
        EXPECT_EQ(et.deger(i), m[i].second) << i;
    }
}

// Values around the length the tag keeps in its own field.
std::string metin(std::mt19937& r) {
    static const size_t boylar[] = {0, 1, 7, 40, 65534, 65535, 65536, 70001};
    const size_t n = boylar[r() % std::size(boylar)];
    return std::string(n, static_cast<char>('a' + r() % 26));
}

}  // namespace

TEST(EtiketListesi, DuzListeIleAyniKalir) {
    std::mt19937 r(7);
    EtiketListesi et;
    Model m;
    for (int adim = 0; adim < 3000; ++adim) {
        const int kod = static_cast<int>(r() % 1100) - 5;
        switch (r() % 7) {
        case 0:
        case 1: {
            auto s = metin(r);
            et.ekle(kod, s);
            m.emplace_back(kod, s);
            break;
        }
        case 2: {
            const size_t i = m.empty() ? 0 : r() % (m.size() + 1);
            auto s = metin(r);
            et.araya(i, kod, s);
            m.insert(m.begin() + static_cast<std::ptrdiff_t>(i), {kod, s});
            break;
        }
        case 3:
            if (!m.empty()) {
                const size_t i = r() % m.size();
                auto s = metin(r);
                et.degistir(i, s);
                m[i].second = s;
            }
            break;
        case 4:
            if (!m.empty()) {
                const size_t i = r() % m.size(), n = 1 + r() % 3;
                et.sil(i, n);
                m.erase(m.begin() + static_cast<std::ptrdiff_t>(i),
                        m.begin() + static_cast<std::ptrdiff_t>(std::min(m.size(), i + n)));
            }
            break;
        case 5:
            // Its own text given back to it, while the block may move.
            if (!m.empty()) {
                const size_t j = r() % m.size();
                et.ekle(kod, et.deger(j));
                m.emplace_back(kod, m[j].second);
                const size_t i = r() % m.size();
                et.degistir(i, et.deger(j));
                m[i].second = m[j].second;
            }
            break;
        default: {
            EtiketListesi kopya(et);
            et = std::move(kopya);
            break;
        }
        }
        if (m.size() > 60) {
            et.temizle();
            m.clear();
        }
        if (adim % 100 == 0) ayni_mi(et, m);
        // A search finds the first tag with the code, also after removals.
        const auto it = std::find_if(m.begin(), m.end(), [&](auto& p) { return p.first == kod; });
        ASSERT_EQ(et.bul(kod), it == m.end() ? EtiketListesi::npos : size_t(it - m.begin()));
    }
    ayni_mi(et, m);
}

TEST(EtiketListesi, KopyasiIcinBosAlanTutmaz) {
    EtiketListesi et;
    et.ayir(64, 4096);
    et.ekle(8, "KABLO");
    et.ekle(10, "1.5");
    et.degistir(0, std::string(100, 'x'));  // the old text is left unused
    const EtiketListesi kopya(et);
    EXPECT_EQ(kopya.deger(0), std::string(100, 'x'));
    EXPECT_EQ(kopya.deger(1), "1.5");
    EXPECT_EQ(kopya.bellek(), 2 * sizeof(Etiket) + 103);
}

// More than the reader's release step (some MB): the file read from disk and
// the same text read from memory make the same drawing, strict and recovering.
TEST(DxfOkuma, BuyukDosyaBellektekiyleAyni) {
    auto b = Belge::yeni();
    const std::string uzun_ad = "K" + std::string(300, 'Z');
    b->katmanlar().ekle(uzun_ad);
    auto& msp = b->model();
    for (int i = 0; i < 60000; ++i) {
        auto& l = msp.cizgi_ekle({i * 1.0, 0}, {i * 1.0, 5});
        if (i % 1000 == 0) l.ata("layer", uzun_ad);
    }
    msp.mtext_ekle(std::string(90000, 'M'));
    const auto yol = dxf_test::gecici_klasor() / "buyuk.dxf";
    b->kaydet(yol);
    std::ifstream f(yol, std::ios::binary);
    const std::string metin((std::istreambuf_iterator<char>(f)), {});
    ASSERT_GT(metin.size(), size_t{6} << 20);
    const std::string beklenen = Belge::metinden(metin)->yaz();
    EXPECT_EQ(Belge::oku(yol)->yaz(), beklenen);
    auto k = Belge::kurtar(yol);
    EXPECT_FALSE(k.denetim.hata_var());
    EXPECT_EQ(k.belge->yaz(), beklenen);
}

// Files the reader takes in blocks the same as their text in memory: a byte
// order mark, old Mac line ends, a line longer than a block, no last line end.
TEST(DxfOkuma, DosyadanVeBellektenAyni) {
    auto b = Belge::yeni();
    b->model().cizgi_ekle({0, 0}, {10, 0});
    b->model().yazi_ekle("Kablo -W1", {{"height", 2.5}});
    const std::string cizim = b->yaz();
    std::string cr = cizim;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    const std::string sonsuz = cizim.substr(0, cizim.size() - 1);
    const struct {
        const char* ad;
        std::string metin;
    } durumlar[] = {
        {"bom", "\xEF\xBB\xBF" + cizim},
        {"cr", cr},
        {"uzun_yorum", "999\n" + std::string(3 << 20, 'y') + "\n" + cizim},
        {"son_satir_sonu_yok", sonsuz},
        {"yalin", cizim},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto yol = dxf_test::gecici_klasor() / (std::string(d.ad) + ".dxf");
        {
            std::ofstream f(yol, std::ios::binary);
            f << d.metin;
        }
        auto k = Belge::kurtar(yol);
        auto m = Belge::kurtar_metinden(d.metin);
        EXPECT_EQ(k.belge->yaz(), m.belge->yaz());
        ASSERT_EQ(k.denetim.hatalar.size(), m.denetim.hatalar.size());
        ASSERT_EQ(k.denetim.duzeltmeler.size(), m.denetim.duzeltmeler.size());
        for (size_t i = 0; i < k.denetim.duzeltmeler.size(); ++i)
            EXPECT_EQ(k.denetim.duzeltmeler[i].mesaj, m.denetim.duzeltmeler[i].mesaj);
    }
}
