// Manufacturer register: name matching, order classes, labels and suggestions.
#include "dv/ureticiler.h"

#include "ortak.h"

#include <gtest/gtest.h>

namespace {

using namespace dv::ureticiler;
using dv_test::q;

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << q(s);
    return r;
}

TEST(Ureticiler, Tablo) {
    ASSERT_EQ(URETICILER().size(), 33u);
    EXPECT_TRUE(URETICILER()[19].yerli);
    EXPECT_FALSE(URETICILER()[20].yerli);
    EXPECT_EQ(URETICILER()[0].esler, L({"emko elektronik", "emko"}));
    EXPECT_EQ(URETICILER()[1].turler, L({"genel"}));
    EXPECT_EQ(EKLER().size(), 25);
    EXPECT_EQ(_sade(q("EMKO Elektronik A.Ş.")), q("emko elektronik a ş"));
    EXPECT_EQ(_sade(q("  SICK ")), _sade(q("sıck")));
    EXPECT_EQ(_sade(QString()), QString());
}

TEST(Ureticiler, BulSiraEtiket) {
    struct Durum {
        const char* ad;
        const char* bulunan;  // "" for none
        int sira;
        const char* etiket;
    };
    const Durum durumlar[] = {
        {"EMKO Elektronik A.Ş.", "Emko Elektronik", YERLI, "Yerli üretici · Bursa"},
        {"Emas Makina", "", BILINMEYEN, ""},
        {"Emas Makina Sanayi", "", BILINMEYEN, ""},
        {"EMAS ELEKTRİK", "Emas Elektrik", YERLI, "Yerli üretici · İstanbul"},
        {"SICK", "SICK", YABANCI, "Türkiye'de kolay bulunan yabancı · Distribütör"},
        {"sıck", "SICK", YABANCI, "Türkiye'de kolay bulunan yabancı · Distribütör"},
        {"Delta Elektrik", "Delta", YABANCI, "Türkiye'de kolay bulunan yabancı · Türkçe sayfa"},
        {"Festo &", "", BILINMEYEN, ""},
        {"Pepperl+Fuchs GmbH", "Pepperl+Fuchs", YABANCI, "Türkiye'de kolay bulunan yabancı · Distribütör"},
        {"Pepperl + Fuchs", "", BILINMEYEN, ""},
        {"Emkotek", "", BILINMEYEN, ""},
        {"MERT TEKNİK Otomasyon Ltd", "MERT", YERLI, "Yerli üretici · İstanbul"},
        {"Tork", "SMS-TORK", YERLI, "Yerli üretici · İstanbul"},
        {"  WAT    Motor ", "WAT Motor", YERLI, "Yerli üretici"},
        {"Hager", "Hager", YABANCI, "Türkiye'de kolay bulunan yabancı · Türkçe katalog"},
        {"", "", BILINMEYEN, ""},
        {" ., ", "", BILINMEYEN, ""},
    };
    for (const Durum& d : durumlar) {
        const Uretici* u = bul(q(d.ad));
        EXPECT_EQ(u ? u->ad : QString(), q(d.bulunan)) << d.ad;
        EXPECT_EQ(sira(q(d.ad)), d.sira) << d.ad;
        EXPECT_EQ(yerli_mi(q(d.ad)), d.sira == YERLI) << d.ad;
        EXPECT_EQ(etiket(q(d.ad)), q(d.etiket)) << d.ad;
    }
}

TEST(Ureticiler, Oneriler) {
    const QStringList yerli = L({"Elimko", "Emas Elektrik", "Emko Elektronik", "ENDA", "Entes Elektronik",
                                 "Erse Kablo", "Federal Elektrik", "GAMAK", "HES Kablo", "Klemsan", "MERT",
                                 "Mikrodev", "Sigma Elektrik", "SMS-TORK", "Tekpan Pano", "Tense Elektronik",
                                 "Volt Elektrik Motor", "WAT Motor", "Öznur Kablo", "Özçelikler Hidrolik"});
    const QStringList yabanci = L({"ABB", "Autonics", "Delta", "Festo", "Hager", "ifm", "Omron", "Panasonic",
                                   "Pepperl+Fuchs", "Schneider Electric", "SICK", "Siemens", "Turck"});
    EXPECT_EQ(oneriler(), yerli + yabanci);
    EXPECT_EQ(oneriler(q("")), yerli + yabanci);
    EXPECT_EQ(oneriler(q("yok")), yerli + yabanci);
    auto one_al = [](QStringList l, const QStringList& once) {
        for (const QString& a : once) l.removeOne(a);
        return once + l;
    };
    EXPECT_EQ(oneriler(q("valf")), one_al(yerli, L({"MERT", "SMS-TORK"})) + one_al(yabanci, L({"Festo"})));
    EXPECT_EQ(oneriler(q("kesici")), one_al(yerli, L({"Federal Elektrik", "Sigma Elektrik"})) +
                                         one_al(yabanci, L({"ABB", "Hager", "Schneider Electric", "Siemens"})));
}

}  // namespace
