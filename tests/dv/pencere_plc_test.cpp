// PLC output command of the main window, driven without a user.
#include "pencere_test_ortak.h"

#include "dv/ornek.h"
#include "dv/plc.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QTabWidget>
#include <QTableView>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace pencere_test;
using dv::model::Deger;

QString oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(PencerePlc, YolVerilinceDosyaYazar) {
    auto p = pencere(dv::ornek::ornek_proje());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto surum = p->proje().surum;
    const QString x = dir.filePath(QStringLiteral("a.xml"));
    const auto r = p->plc_aktar(x);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ((*r)["plc"], "-A1");
    EXPECT_EQ((*r)["adim"], 4);
    EXPECT_EQ(oku(x), dv::plc::plcopen_xml(p->proje(), QStringLiteral("-A1"),
                                           QDateTime::fromString(oku(x).section(QStringLiteral("creationDateTime=\""), 1)
                                                                     .left(19),
                                                                 Qt::ISODate)));
    EXPECT_TRUE(durum_iletisi(*p).endsWith(dv::plc::GOREV_NOTU()));
    // A path is used as given; the ST status has no task note.
    const QString st = dir.filePath(QStringLiteral("prog"));
    ASSERT_TRUE(p->plc_aktar(st, QStringLiteral("-A1"), QStringLiteral("st")).has_value());
    EXPECT_EQ(oku(st), dv::plc::st_dosyasi(p->proje(), QStringLiteral("-A1")));
    EXPECT_FALSE(durum_iletisi(*p).contains(dv::plc::GOREV_NOTU()));
    EXPECT_EQ(p->proje().surum, surum);
    // Silent and without a path: no dialog, nothing written.
    EXPECT_FALSE(p->plc_aktar().has_value());
}

TEST(PencerePlc, HataliTabloVePlcsizSema) {
    auto bos = pencere(dv::model::Proje());
    EXPECT_FALSE(bos->plc_aktar(QStringLiteral("/nonexistent/x.xml")).has_value());
    EXPECT_EQ(durum_iletisi(*bos), QStringLiteral("Şemada PLC yok: önce PLC girişi / çıkışı sembolü yerleştirin."));

    auto p = pencere(dv::ornek::ornek_proje());
    p->proje().plc_yaz(QStringLiteral("-A1"), Deger::array({Deger{{"no", 999}, {"sonraki", 999}, {"kosul", "I0.0"}}}));
    QTemporaryDir dir;
    const QString x = dir.filePath(QStringLiteral("a.xml"));
    EXPECT_FALSE(p->plc_aktar(x).has_value());
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("PLC çıktısı yazılmadı — önce düzeltin:"));
    EXPECT_FALSE(QFile::exists(x));
}

// The steps list shows in its list tab and as a sheet of the workbook.
TEST(PencerePlc, AdimListesiSekmedeVeKitapta) {
    auto p = pencere(dv::ornek::ornek_proje());
    ASSERT_EQ(p->tablolar[8].first, QStringLiteral("PLC adımları"));
    p->sekmeler->setCurrentIndex(8);
    QAbstractItemModel* m = p->tablolar[8].second->model();
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->data(m->index(1, 5)).toString(), QStringLiteral("MotorKontaktoru_K1, Calisiyor_H1"));
    EXPECT_EQ(m->data(m->index(4, 2)).toString(), QStringLiteral("Sıfırlama"));
    QTemporaryDir dir;
    const auto ozet = p->xlsx_aktar(dir.filePath(QStringLiteral("l.xlsx")));
    ASSERT_TRUE(ozet.has_value());
    EXPECT_NE(std::find(ozet->begin(), ozet->end(), std::pair<QString, std::int64_t>(QStringLiteral("PLC adımları"), 5)),
              ozet->end());
}

}  // namespace
