#include "dv/kanca.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

#include "dv/gunluk.h"
#include "dv/model.h"
#include "dv/urun.h"
#include "ortak.h"

namespace kc = dv::kanca;

namespace deneme_ad_alani {
struct OzelHata {};
}  // namespace deneme_ad_alani

namespace {

template <class E>
std::exception_ptr firlat(E e) {
    try {
        throw e;
    } catch (...) {
        return std::current_exception();
    }
}

using dv_test::oku;

// One application for the whole program, made on first use.
kc::Uygulama& uygulama() {
    static int argc = 1;
    static char ad[] = "test_dv";
    static char* argv[] = {ad, nullptr};
    static kc::Uygulama* u = [] {
        if (auto* var = qobject_cast<kc::Uygulama*>(QCoreApplication::instance())) return var;
        return new kc::Uygulama(argc, argv);
    }();
    return *u;
}

struct Kutu {
    QString baslik;
    QString metin;
};

class KancaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor_.isValid());
        eski_ = qgetenv("ZQ_DRAVON_GUNLUK");
        qputenv("ZQ_DRAVON_GUNLUK", klasor_.filePath(QStringLiteral("gunluk")).toUtf8());
        kutular_.clear();
        kc::kutu_gosterici([this](const QString& b, const QString& m) { kutular_.push_back({b, m}); });
    }
    void TearDown() override {
        dv::gunluk::kapat();
        kc::kutu_gosterici({});
        kc::kur(false);
        qputenv("ZQ_DRAVON_GUNLUK", eski_);
    }
    QString gunluk_metni() const { return oku(dv::gunluk::dosya_yolu()); }

    QTemporaryDir klasor_;
    QByteArray eski_;
    std::vector<Kutu> kutular_;
};

// An object whose event handler throws.
class Atan : public QObject {
public:
    int olaylar = 0;
    bool event(QEvent* olay) override {
        if (olay->type() == QEvent::User) {
            ++olaylar;
            throw std::runtime_error("olayda hata");
        }
        return QObject::event(olay);
    }
};

}  // namespace

TEST(Kanca, TaniSinifAdiniVeIletiyiVerir) {
    const struct {
        std::exception_ptr hata;
        const char* tur;
        const char* mesaj;
    } tablo[] = {
        {firlat(dv::model::ModelHatasi("Sayfa yok: 3")), "ModelHatasi", "Sayfa yok: 3"},
        {firlat(std::runtime_error("çalışma")), "runtime_error", "çalışma"},
        {firlat(std::out_of_range("")), "out_of_range", ""},
        {firlat(42), "int", ""},
        {firlat(deneme_ad_alani::OzelHata{}), "OzelHata", ""},
    };
    for (const auto& s : tablo) {
        const kc::HataBilgisi b = kc::tani(s.hata);
        EXPECT_EQ(b.tur, QString::fromUtf8(s.tur));
        EXPECT_EQ(b.mesaj, QString::fromUtf8(s.mesaj));
    }
}

TEST_F(KancaTest, KutuVeGunlukKaydi) {
    kc::kur(false);
    kc::hata_yakala(firlat(dv::model::ModelHatasi("Tel yok: 7")));
    // The log was never opened: the record goes straight to today's file.
    const QString metin = gunluk_metni();
    EXPECT_TRUE(metin.contains(QStringLiteral(" | HATA | Beklenmeyen hata | ModelHatasi: Tel yok: 7\r\n")))
        << metin.toStdString();
    ASSERT_EQ(kutular_.size(), 1u);
    EXPECT_EQ(kutular_[0].baslik, QString::fromUtf8(dv::AD));
    EXPECT_EQ(kutular_[0].metin, QStringLiteral("Beklenmeyen hata: Tel yok: 7\n\nAyrıntı günlükte: ") +
                                     dv::gunluk::klasor());

    // Empty message: the first line ends after the colon and blank.
    kc::hata_yakala(firlat(std::runtime_error("")));
    ASSERT_EQ(kutular_.size(), 2u);
    EXPECT_TRUE(kutular_[1].metin.startsWith(QStringLiteral("Beklenmeyen hata: \n\nAyrıntı günlükte: ")));
}

TEST_F(KancaTest, EkranDisindaKutuYok) {
    kc::kur(true);
    dv::gunluk::kur();
    kc::hata_yakala(firlat(std::logic_error("ekran dışı")));
    EXPECT_TRUE(kutular_.empty());
    EXPECT_TRUE(gunluk_metni().contains(QStringLiteral("Beklenmeyen hata | logic_error: ekran dışı")));
}

TEST_F(KancaTest, OlayIsleyicisindenKacanHataKancayaGiderDonguSurer) {
    kc::Uygulama& u = uygulama();
    kc::kur(true);
    Atan atan;
    QEvent olay(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&atan, &olay));
    EXPECT_EQ(atan.olaylar, 1);

    // Through the running event loop: a timer slot throws, the loop goes on
    // and ends normally.
    int sonra = 0;
    QTimer::singleShot(0, &u, [] { throw dv::model::ModelHatasi("zamanlayıcıda hata"); });
    QTimer::singleShot(0, &u, [&] { ++sonra; });
    QCoreApplication::postEvent(&atan, new QEvent(QEvent::User));
    QTimer::singleShot(20, &u, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(u.exec(), 7);
    EXPECT_EQ(sonra, 1);
    EXPECT_EQ(atan.olaylar, 2);
    const QString metin = gunluk_metni();
    EXPECT_EQ(metin.count(QStringLiteral("Beklenmeyen hata | ")), 3) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("ModelHatasi: zamanlayıcıda hata")));
}

TEST_F(KancaTest, GercekKutuTamamIleKapanir) {
    kc::Uygulama& u = uygulama();
    kc::kur(false);
    kc::kutu_gosterici({});
    QString gorulen;
    QString baslik;
    // Waits for the modal box, reads it and presses its one button.
    QTimer bekci;
    int deneme = 0;
    QObject::connect(&bekci, &QTimer::timeout, &u, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kutu) {
            if (++deneme > 200) bekci.stop();
            return;
        }
        bekci.stop();
        gorulen = kutu->text();
        baslik = kutu->windowTitle();
        EXPECT_EQ(kutu->buttons().size(), 1);
        kutu->button(QMessageBox::Ok)->click();
    });
    bekci.start(10);
    kc::hata_yakala(firlat(std::runtime_error("kutu")));
    EXPECT_EQ(baslik, QString::fromUtf8(dv::AD));
    EXPECT_EQ(gorulen, QStringLiteral("Beklenmeyen hata: kutu\n\nAyrıntı günlükte: ") +
                           dv::gunluk::klasor());
}
