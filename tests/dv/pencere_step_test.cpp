// The window's panel STEP command: page choice, report, refusal and the
// question about letters a CAD program garbles in the file name.
#include "pencere_test_ortak.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace pencere_test;
using dv::model::Deger;

dv::model::Proje panolu_ornek(std::int64_t& no) {
    auto p = dv::ornek::ornek_proje();
    no = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"), std::pair{Deger(600), Deger(800)});
    p.pano_diz(no);
    return p;
}

TEST(PencereStep, YazarRaporlarVeReddeder) {
    QTemporaryDir tmp;
    std::int64_t no = 0;
    auto p = pencere(panolu_ornek(no));
    const auto surum = p->proje().surum;
    const QString yol = tmp.filePath(QStringLiteral("pano.step"));
    const auto ozet = p->pano_3b_aktar(yol);
    ASSERT_TRUE(ozet);
    EXPECT_TRUE(QFile::exists(yol));
    EXPECT_TRUE(durum_iletisi(*p).startsWith(
        QStringLiteral("3B pano yazıldı: sayfa %1, %2 parça (").arg(no).arg((*ozet)["parca"].get<int>())));
    EXPECT_TRUE(durum_iletisi(*p).endsWith(QStringLiteral(" — ") + yol));
    EXPECT_EQ(p->proje().surum, surum);

    EXPECT_FALSE(p->pano_3b_aktar(yol, 1));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yapılamadı: Sayfa 1 pano sayfası değil"));
    EXPECT_FALSE(p->pano_3b_aktar(yol, 77));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yapılamadı: Sayfa yok: 77"));
}

TEST(PencereStep, DosyaAdiSorusu) {
    std::int64_t no = 0;
    auto p = pencere(panolu_ornek(no), false);
    const QString yol = QStringLiteral("/tmp/yok/Bağlantı.step");
    {
        Bekci b({QStringLiteral("ASCII adla kaydet")});
        EXPECT_EQ(p->_step_adi(yol), QStringLiteral("/tmp/yok/Baglanti.step"));
        ASSERT_EQ(b.kutular, 1);
        EXPECT_EQ(b.metinler[0], QStringLiteral("“Bağlantı.step” adındaki ğ, ş, ı, İ harflerini SolidWorks bozuk gösterir."));
    }
    {
        Bekci b({QStringLiteral("Böyle kaydet")});
        EXPECT_EQ(p->_step_adi(yol), yol);
    }
    {
        Bekci b;  // closed without an answer: nothing is written
        EXPECT_EQ(p->_step_adi(yol), std::nullopt);
    }
    Bekci b;
    EXPECT_EQ(p->_step_adi(QStringLiteral("/tmp/yok/Çözüm.step")), QStringLiteral("/tmp/yok/Çözüm.step"));
    EXPECT_EQ(b.kutular, 0);
}

}  // namespace
