#include "dv/cekirdek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "sl/pafta.h"
#include "ortak.h"

namespace ck = dv::cekirdek;

namespace {

// ---- stand-in cores ----

struct TamBelge {
    static TamBelge ac(const QString&) { return {}; }
    void kaydet(const QString& = {}) {}
    QString blok_ekle(const QString&, double, double) { return {}; }
    QString coklu_cizgi(int) { return {}; }
    QString cizgi(int, int) { return {}; }
    QString yazi(int) { return {}; }
    QString cember(int, double) { return {}; }
    void* kulp(const QString&) { return nullptr; }
    void donustur(int) {}
    void donustur(int, bool) {}
    QString yazi_stili() { return {}; }
    int doc = 0;
    int msp() { return 0; }
    QString katman = QStringLiteral("0");
};

struct KatmansizBelge {
    static KatmansizBelge ac(const QString&) { return {}; }
    void kaydet() {}
    void blok_ekle() {}
    void coklu_cizgi() {}
    void cizgi() {}
    void yazi() {}
    void cember() {}
    void kulp() {}
    void donustur() {}
    void yazi_stili() {}
    int doc = 0;
    void msp() {}
};

struct AntetBoysuzModul {
    using Pafta = sl::pafta::Pafta;
    using PaftaAyari = sl::pafta::PaftaAyari;
    static constexpr const auto& KAGITLAR = sl::pafta::KAGITLAR;
    static constexpr double ANTET_EN = 180.0;
};

// A sheet whose settings know no title-block rows.
struct EskiAyar {
    std::optional<bool> yatay;
};
struct EskiPafta {
    EskiPafta(const QString&, EskiAyar) {}
    int ogeler() const { return 0; }
};
struct EskiModul {
    using Pafta = EskiPafta;
    using PaftaAyari = EskiAyar;
    static constexpr int KAGITLAR = 0;
    static constexpr double ANTET_EN = 180.0;
    static constexpr double ANTET_BOY = 40.0;
};

// A sheet that takes the rows but always reports three, and has no primitives.
struct UcSatirPafta {
    UcSatirPafta(const QString&, sl::pafta::PaftaAyari) {}
    int antet_satiri() const { return 3; }
};
struct UcSatirModul {
    using Pafta = UcSatirPafta;
    using PaftaAyari = sl::pafta::PaftaAyari;
    static constexpr int KAGITLAR = 0;
    static constexpr double ANTET_EN = 180.0;
    static constexpr double ANTET_BOY = 40.0;
};

struct PaftasizModul {
    static constexpr int KAGITLAR = 0;
};

using dv_test::OrtamKoru;

}  // namespace

TEST(Cekirdek, SozlesmeTablosununSirasi) {
    ASSERT_EQ(ck::SOZLESME.size(), 2u);
    EXPECT_EQ(ck::SOZLESME[0].ad, "Belge");
    EXPECT_EQ(ck::SOZLESME[0].adlar.front(), "ac");
    EXPECT_EQ(ck::SOZLESME[0].adlar.back(), "katman");
    EXPECT_EQ(ck::SOZLESME[1].ad, "pafta");
    EXPECT_EQ(ck::SOZLESME[1].rapor, "sl.pafta");
    EXPECT_EQ(ck::SOZLESME[1].adlar.back(), "ANTET_BOY");
}

TEST(Cekirdek, SozlesmeDenetimiEksikleriSirasiylaVerir) {
    using namespace ck::ayrinti;
    EXPECT_EQ((sozlesme_denetle<TamBelge, PaftaModulu>()), QStringList());
    EXPECT_EQ((sozlesme_denetle<KatmansizBelge, AntetBoysuzModul>()),
              (QStringList{"Belge.katman", "sl.pafta.ANTET_BOY"}));
    // Without the rows argument the last entry says so.
    EXPECT_EQ((sozlesme_denetle<TamBelge, EskiModul>()), QStringList{"Pafta(antet_satiri)"});
    // Rows accepted but reported wrong; no primitives either.
    EXPECT_EQ((sozlesme_denetle<TamBelge, UcSatirModul>()),
              (QStringList{"Pafta.ogeler", "Pafta(antet_satiri=4)"}));
    // No sheet class: it is listed and nothing is tried with it.
    EXPECT_EQ((sozlesme_denetle<TamBelge, PaftasizModul>()),
              (QStringList{"sl.pafta.Pafta", "sl.pafta.ANTET_EN", "sl.pafta.ANTET_BOY"}));
}

TEST(Cekirdek, DepoVeYer) {
    OrtamKoru koru("ZQ_SELVIN");
    const QString kok = QDir::cleanPath(QStringLiteral(TD_KAYNAK_KOKU));
    EXPECT_EQ(ck::depo(), kok);

    qunsetenv("ZQ_SELVIN");
    const QString beside = QDir::cleanPath(kok + QStringLiteral("/../selvin"));
    EXPECT_EQ(ck::yer(), beside);
    qputenv("ZQ_SELVIN", "");
    EXPECT_EQ(ck::yer(), beside);
    qputenv("ZQ_SELVIN", "cekirdek/selvin");
    EXPECT_EQ(ck::yer(), QDir::cleanPath(QDir::currentPath() + QStringLiteral("/cekirdek/selvin")));
    qputenv("ZQ_SELVIN", "/opt/selvin/");
    EXPECT_EQ(ck::yer(), QStringLiteral("/opt/selvin"));
}

TEST(Cekirdek, EksikCekirdekCekirdekYokIleBildirilir) {
    OrtamKoru koru("ZQ_SELVIN");
    qputenv("ZQ_SELVIN", "/yok/selvin");
    if constexpr (ck::BELGE_VAR) {
        EXPECT_NO_THROW(ck::yukle());
        EXPECT_EQ(ck::sozlesme_eksikleri(), QStringList());
    } else {
        try {
            ck::sozlesme_eksikleri();
            FAIL() << "CekirdekYok bekleniyordu";
        } catch (const ck::YuklemeHatasi& e) {
            EXPECT_EQ(e.sinif(), "CekirdekYok");
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("SELVIN'ün 2B çekirdeği bulunamadı: /yok/selvin — ZQ_SELVIN "
                                     "ortam değişkeniyle gösterin"));
        }
        EXPECT_THROW(ck::yukle(), ck::CekirdekYok);
    }
}

TEST(Cekirdek, PaftaCizCekirdeginRessaminiKullanir) {
    int argc = 1;
    char ad[] = "test";
    char* argv[] = {ad, nullptr};
    std::unique_ptr<QGuiApplication> uygulama;
    if (!QCoreApplication::instance()) uygulama = std::make_unique<QGuiApplication>(argc, argv);

    const ck::pafta::Pafta p(QStringLiteral("A4"));
    QImage resim(840, 1188, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter ressam(&resim);
        ck::pafta_ciz(ressam, 4.0, p, p.ogeler());
    }
    // The frame's left edge lies 20 mm (80 px) from the paper's left edge.
    int koyu = 0;
    for (int y = 200; y < 1000; ++y) {
        bool var = false;
        for (int x = 77; x <= 83; ++x) var = var || qGray(resim.pixel(x, y)) < 128;
        if (var) ++koyu;
    }
    EXPECT_EQ(koyu, 800);
    EXPECT_EQ(resim.pixel(20, 600), QColor(Qt::white).rgb());
}
