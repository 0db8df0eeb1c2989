#include "tesmar_ortak/hesap/sozlesme.h"

#include "tesmar_ortak/hesap/_temel.h"
#include "tesmar_ortak/hesap/disli.h"
#include "tesmar_ortak/hesap/kayis.h"
#include "tesmar_ortak/hesap/zincir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace h = tesmar_ortak::hesap;

TEST(Sozlesme, SurumVeSatirlar) {
    EXPECT_STREQ(tesmar_ortak::SURUM, "0.5.0");
    std::vector<std::string> moduller;
    for (const auto& s : tesmar_ortak::SOZLESME) moduller.push_back(s.modul);
    EXPECT_EQ(moduller, (std::vector<std::string>{"tesmar_ortak.hesap.iso286", "tesmar_ortak.hesap.kilavuz_deligi",
                                                  "tesmar_ortak.hesap._temel", "tesmar_ortak.hesap.kayis",
                                                  "tesmar_ortak.hesap.disli", "tesmar_ortak.hesap.zincir",
                                                  "tesmar_ortak.lazer"}));
    const auto& temel = tesmar_ortak::SOZLESME[2].adlar;
    EXPECT_EQ(temel, (std::vector<std::string>{"Sonuc", "GirdiHatasi"}));
    EXPECT_EQ(std::count(temel.begin(), temel.end(), "pozitif"), 0);
}

// Every guaranteed name of the four modules of this program exists: this test
// only compiles while they do.
TEST(Sozlesme, GarantiEdilenAdlarVar) {
    [[maybe_unused]] h::_temel::Sonuc sonuc;
    [[maybe_unused]] h::_temel::GirdiHatasi hata("x");
    EXPECT_EQ(h::kayis::KESITLER.size(), 9u);
    EXPECT_EQ(h::kayis::ISLETME.size(), 4u);
    EXPECT_EQ(h::kayis::ADIMLAR.size(), 17u);
    for (void* f : {(void*)&h::kayis::boy, (void*)&h::kayis::eksen_araligi, (void*)&h::kayis::sarma_acisi,
                    (void*)&h::kayis::hiz, (void*)&h::kayis::sarma_katsayisi, (void*)&h::kayis::isletme_katsayisi,
                    (void*)&h::kayis::v_kayis, (void*)&h::kayis::triger, (void*)&h::disli::bicim_katsayilari,
                    (void*)&h::disli::kv_yontem_c, (void*)&h::disli::hesapla, (void*)&h::zincir::isletme_katsayisi,
                    (void*)&h::zincir::dis_katsayisi, (void*)&h::zincir::bolum_capi, (void*)&h::zincir::bakla_sayisi,
                    (void*)&h::zincir::eksen_araligi, (void*)&h::zincir::hiz, (void*)&h::zincir::zincir})
        EXPECT_NE(f, nullptr);
    EXPECT_EQ(h::disli::ISO53_A.size(), 4u);
    EXPECT_EQ(h::disli::MALZEMELER.size(), 3u);
    EXPECT_TRUE((std::is_class_v<h::disli::Geometri>));
    EXPECT_EQ(h::zincir::ZINCIRLER.size(), 19u);
    EXPECT_EQ(h::zincir::SIRA_KATSAYISI.size(), 6u);
    EXPECT_EQ(h::zincir::ISLETME.size(), 3u);
    EXPECT_EQ(h::zincir::TAHRIK_EDEN.size(), 3u);
}
