// Nets, contact counts and the project check, on small projects built from
// records put straight into the model's tables.
#include "dv/ag.h"
#include "dv/ornek.h"
#include "dv/semboller.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using dv::ag::Bulgu;
using dv::ag::Bulgular;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

Deger S(std::int64_t id, const char* uc) { return Deger::array({"S", id, uc}); }
Deger N(std::int64_t id) { return Deger::array({"N", id}); }

// A small project written record by record.
struct Yapi {
    Proje p;

    // Column k of the frame starts at x = 20 + 39k; x = 25 + 39k is inside it.
    Deger& sembol(std::int64_t id, const char* tur, const char* bmk = "", int sutun = 1, int sayfa = 1,
                  Deger uclar = Deger::object(), Deger oz = Deger::object()) {
        Deger s = {{"don", 0},   {"ayna", false}, {"kimlik", id},          {"tur", tur},
                   {"sayfa", sayfa}, {"x", 25.0 + 39.0 * sutun}, {"y", 100.0}, {"bmk", bmk},
                   {"uclar", uclar}, {"aciklama", ""}, {"oz", oz}};
        p.semboller.koy(id, s);
        return p.semboller.at(id);
    }
    Deger& gecis(std::int64_t id, const char* ad, int sutun = 1, int sayfa = 1) {
        return sembol(id, "GECIS", "", sutun, sayfa, Deger::object(), Deger{{"AD", ad}});
    }
    void nokta(std::int64_t id, int sutun = 1, int sayfa = 1) {
        p.noktalar.koy(id, {{"kimlik", id}, {"sayfa", sayfa}, {"x", 25.0 + 39.0 * sutun}, {"y", 50.0}});
    }
    Deger& tel(std::int64_t id, Deger a, Deger b, const char* kablo = "", const char* damar = "") {
        p.teller.koy(id, {{"kablo", kablo}, {"damar", damar}, {"uzunluk", nullptr}, {"kimlik", id},
                          {"sayfa", 1}, {"a", a}, {"b", b}, {"ara", Deger::array()}, {"tur", "kablo"},
                          {"no", ""}});
        return p.teller.at(id);
    }
    void cihaz(const char* bmk, Deger alanlar) {
        Deger c = dv::model::cihaz_varsayilani();
        for (auto& [k, v] : alanlar.items()) c[k] = v;
        p.cihazlar[bmk] = c;
    }
    void kablo(const char* bmk, Deger damar, const char* tip) {
        p.kablolar[bmk] = {{"bmk", bmk}, {"tip", tip}, {"damar", damar}};
    }
};

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << q(s);
    return r;
}

// Sets the registered module checks aside while it lives, so that a test
// sees the own findings and the catalogue check only.
struct ModullerKenarda {
    std::vector<dv::ag::ModulDenetimi> kayitli = dv::ag::modul_denetimleri();
    ModullerKenarda() {
        for (const auto& d : kayitli) dv::ag::modul_denetimi_kaldir(d.ad);
    }
    ~ModullerKenarda() {
        for (const auto& d : dv::ag::modul_denetimleri()) dv::ag::modul_denetimi_kaldir(d.ad);
        for (auto& d : kayitli) dv::ag::modul_denetimi_ekle(d);
    }
};

Bulgular denetle(const Proje& p) {
    ModullerKenarda k;
    return dv::ag::denetim(p);
}

std::vector<std::pair<std::string, std::string>> duz(const Bulgular& b) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const Bulgu& x : b) r.emplace_back(x.onem.toStdString(), x.ileti.toStdString());
    return r;
}

// ---- Nets ----------------------------------------------------------------------------

// The worked example: two pages, a device drawn twice, a terminal block whose
// faces are one node, and two L1 crossings.
struct OrnekAg : Yapi {
    OrnekAg() {
        gecis(1, "L1");
        sembol(2, "SIGORTA1", "-F1");
        sembol(3, "KONTAK_NO", "-K1");
        sembol(4, "BOBIN", "-K1");
        gecis(5, "N");
        sembol(6, "KLEMENS", "-X1", 1, 1, Deger{{"U", "3"}, {"A", "3"}});
        gecis(7, "L1", 1, 2);
        sembol(8, "KONTAK_NO", "-K1", 1, 2, Deger{{"U", "23"}, {"A", "24"}});
        nokta(10);
        nokta(11, 1, 2);
        tel(101, S(1, "U"), S(2, "U"));
        tel(102, S(2, "A"), N(10));
        tel(103, N(10), S(3, "U"));
        tel(104, S(3, "A"), S(6, "U"));
        tel(105, S(6, "A"), S(4, "U"));
        tel(106, S(4, "A"), S(5, "U"));
        tel(107, S(7, "U"), N(11));
    }
};

TEST(Netler, IslenmisOrnekSiraVeIcerik) {
    OrnekAg y;
    const auto hepsi = dv::ag::netler(y.p, true);
    struct Beklenen {
        QStringList uclar, potansiyeller;
        std::vector<std::int64_t> teller;
    };
    const std::vector<Beklenen> beklenen{
        {L({"-F1:1"}), L({"L1"}), {101, 107}},
        {L({"-F1:2", "-K1:13"}), {}, {102, 103}},
        {L({"-K1:14", "-K1:A1", "-X1:3"}), {}, {104, 105}},
        {L({"-K1:A2"}), L({"N"}), {106}},
        {L({"-K1:23"}), {}, {}},
        {L({"-K1:24"}), {}, {}},
    };
    ASSERT_EQ(hepsi.size(), beklenen.size());
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hepsi[i]->anahtar(), std::make_pair(beklenen[i].uclar, beklenen[i].potansiyeller));
        EXPECT_EQ(hepsi[i]->teller, beklenen[i].teller);
    }
    const auto suzulmus = dv::ag::netler(y.p);
    ASSERT_EQ(suzulmus.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(suzulmus[i]->anahtar(), hepsi[i]->anahtar());
    EXPECT_EQ(hepsi[2]->metin(), q("Net(['-K1:14', '-K1:A1', '-X1:3'], [])"));
    EXPECT_EQ(hepsi[0]->metin(), q("Net(['-F1:1'], ['L1'])"));
    EXPECT_EQ(dv::ag::Net{}.metin(), q("Net([], [])"));
    EXPECT_TRUE(hepsi[0]->icerir_tel(107));
    EXPECT_FALSE(hepsi[0]->icerir_tel(106));
}

TEST(Netler, DugumAnahtarlari) {
    Yapi y;
    y.gecis(1, "");
    y.sembol(2, "TOPRAK");
    y.sembol(3, "BOBIN");  // no designation
    y.sembol(4, "BOBIN", "-K1", 1, 1, Deger{{"U", ""}});
    y.nokta(9);
    using dv::ag::Dugum;
    using dv::ag::NoktaDugumu;
    using dv::ag::uc_dugumu;
    EXPECT_EQ(uc_dugumu(y.p, S(1, "U")), Dugum(q("G:")));
    EXPECT_EQ(uc_dugumu(y.p, S(2, "U")), Dugum(q("G:PE")));
    EXPECT_EQ(uc_dugumu(y.p, S(3, "A")), Dugum(q(":A2")));
    EXPECT_EQ(uc_dugumu(y.p, S(4, "U")), Dugum(q("-K1:")));  // an own empty name stays empty
    EXPECT_EQ(uc_dugumu(y.p, N(9)), Dugum(NoktaDugumu{9}));
    // Damaged references join nothing.
    EXPECT_EQ(uc_dugumu(y.p, N(8)), std::nullopt);
    EXPECT_EQ(uc_dugumu(y.p, S(5, "U")), std::nullopt);
    EXPECT_EQ(uc_dugumu(y.p, S(4, "X")), std::nullopt);
    EXPECT_EQ(uc_dugumu(y.p, Deger("S")), std::nullopt);
}

// Node keys name terminals and potentials exactly as the model does.
TEST(Netler, AdlarModelinAdlariyla) {
    Yapi y;
    y.sembol(1, "KONTAK_DEG", "-K1", 1, 1, Deger{{"U1", "21"}, {"A", ""}});
    y.sembol(2, "KLEMENS", "-X2", 1, 1, Deger{{"U", 7}});
    y.sembol(3, "TOPRAK");
    y.sembol(4, "TOPRAK", "", 1, 1, Deger::object(), Deger{{"AD", "PE2"}});
    y.gecis(5, "+24V");
    for (const auto& [id, s] : y.p.semboller) {
        const auto pot = Proje::potansiyel_adi(s);
        for (const QString& k : dv::semboller::SEMBOLLER.at(QString::fromStdString(s["tur"].get<std::string>())).uclar.anahtarlar()) {
            const QString beklenen = pot ? QStringLiteral("G:") + *pot
                                         : QString::fromStdString(s["bmk"].get<std::string>()) + u':' + y.p.uc_adi(s, k);
            EXPECT_EQ(dv::ag::uc_dugumu(y.p, S(id, k.toUtf8().constData())), dv::ag::Dugum(beklenen)) << id << " " << k.toStdString();
        }
    }
}

TEST(Netler, KenarDurumlari) {
    {   // Without wires: one net per distinct node, none after filtering.
        Yapi y;
        y.sembol(1, "KLEMENS", "-X1");  // both faces named 1: one node
        y.sembol(2, "BOBIN", "-K1");
        y.gecis(3, "L1");
        y.gecis(4, "L1", 1, 2);
        const auto h = dv::ag::netler(y.p, true);
        ASSERT_EQ(h.size(), 4u);
        EXPECT_EQ(h[0]->uclar, L({"-X1:1"}));
        EXPECT_EQ(h[3]->potansiyeller, L({"L1"}));
        EXPECT_TRUE(dv::ag::netler(y.p).empty());
    }
    {   // Unnamed crossings are one node; wire between junctions only; a lone
        // junction point is no node; a wire whose ends are one node.
        Yapi y;
        y.gecis(1, "");
        y.gecis(2, "");
        y.sembol(3, "BOBIN", "-K1");
        y.nokta(20);
        y.nokta(21);
        y.nokta(22);
        y.tel(1, S(3, "U"), S(1, "U"));
        y.tel(2, N(20), N(21));
        y.tel(3, S(3, "A"), S(3, "A"));
        const auto h = dv::ag::netler(y.p, true);
        ASSERT_EQ(h.size(), 3u);
        EXPECT_EQ(h[0]->potansiyeller, L({""}));
        EXPECT_EQ(h[0]->uclar, L({"-K1:A1"}));
        EXPECT_EQ(h[1]->uclar, L({"-K1:A2"}));
        EXPECT_EQ(h[1]->teller, std::vector<std::int64_t>{3});
        EXPECT_TRUE(h[2]->uclar.isEmpty() && h[2]->potansiyeller.isEmpty());
        EXPECT_EQ(h[2]->teller, std::vector<std::int64_t>{2});
        const auto s = dv::ag::netler(y.p);
        ASSERT_EQ(s.size(), 1u);  // terminal + empty potential name counts
        EXPECT_EQ(s[0]->anahtar(), h[0]->anahtar());
    }
    {   // A device drawn on two pages; a wire at either drawing joins one net.
        // Renaming a terminal moves it to another node.
        Yapi y;
        y.sembol(1, "BOBIN", "-K1");
        y.sembol(2, "BOBIN", "-K1", 3, 2);
        y.sembol(3, "LAMBA", "-H1");
        y.tel(1, S(2, "U"), S(3, "U"));
        EXPECT_EQ(dv::ag::netler(y.p)[0]->anahtar().first, L({"-H1:X1", "-K1:A1"}));
        y.p.semboller.at(2)["uclar"] = {{"U", "A9"}};
        const auto h = dv::ag::netler(y.p, true);
        EXPECT_EQ(h.size(), 4u);
        EXPECT_EQ(dv::ag::netler(y.p)[0]->anahtar().first, L({"-H1:X1", "-K1:A9"}));
    }
}

TEST(Netler, AyniDurumKapsami) {
    OrnekAg y;
    const auto disarida1 = dv::ag::netler(y.p);
    const auto disarida2 = dv::ag::netler(y.p);
    EXPECT_NE(disarida1[0], disarida2[0]);  // computed anew outside a scope

    Proje kopya = y.p;
    dv::ag::NetPtr icerideki;
    {
        auto kapsam = dv::ag::ayni_durum();
        auto a = dv::ag::netler(y.p);
        const auto b = dv::ag::netler(y.p, true);
        EXPECT_EQ(a[0], b[0]);
        a.clear();  // the caller's own list
        EXPECT_EQ(dv::ag::netler(y.p).size(), 4u);
        EXPECT_NE(dv::ag::netler(kopya)[0], b[0]);  // another object, its own entry
        {
            dv::ag::AyniDurum ic;
            EXPECT_EQ(dv::ag::netler(y.p)[0], b[0]);
        }
        EXPECT_EQ(dv::ag::netler(y.p)[0], b[0]);  // leaving the inner scope keeps the cache
        // A transaction raises the version: the changed model is computed anew.
        y.p.islem(q("Tel sil"), [&] { y.p.teller.sil(107); });
        EXPECT_NE(dv::ag::netler(y.p)[0], b[0]);
        EXPECT_EQ(dv::ag::netler(y.p)[0]->teller, std::vector<std::int64_t>{101});
        icerideki = dv::ag::netler(y.p)[0];
    }
    EXPECT_NE(dv::ag::netler(y.p)[0], icerideki);

    // An error inside the outermost scope still drops the cache.
    try {
        auto kapsam = dv::ag::ayni_durum();
        icerideki = dv::ag::netler(y.p)[0];
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_NE(dv::ag::netler(y.p)[0], icerideki);
}

TEST(Netler, BozukUclarHicbirNeteKatilmaz) {
    Yapi y;
    y.sembol(1, "BOBIN", "-K1");
    y.sembol(2, "YOK_BOYLE", "-Z1");
    y.nokta(5);
    y.tel(10, S(1, "U"), S(99, "U"));   // missing symbol
    y.tel(11, S(1, "A"), N(77));        // missing point
    y.tel(12, S(1, "X"), N(5));         // terminal key the coil lacks
    y.tel(13, S(2, "U"), Deger(5));     // unknown type and unreadable end
    y.tel(14, S(1, "U"), N(5));         // sound
    std::vector<dv::ag::NetPtr> h;
    ASSERT_NO_THROW(h = dv::ag::netler(y.p, true));
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0]->uclar, L({"-K1:A1"}));
    EXPECT_EQ(h[0]->teller, (std::vector<std::int64_t>{10, 12, 14}));  // by their sound end
    EXPECT_EQ(h[1]->uclar, L({"-K1:A2"}));
    EXPECT_EQ(h[1]->teller, std::vector<std::int64_t>{11});

    const auto b = dv::ag::bozuk_uclar(y.p);
    using dv::ag::UcSorunu;
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].tel, 10);
    EXPECT_EQ(b[0].uc, 'b');
    EXPECT_EQ(b[0].sorun, UcSorunu::SembolYok);
    EXPECT_EQ(b[1].sorun, UcSorunu::NoktaYok);
    EXPECT_EQ(b[2].sorun, UcSorunu::UcAnahtariYok);
    EXPECT_EQ(b[2].uc, 'a');
    EXPECT_EQ(b[3].sorun, UcSorunu::TurYok);
    EXPECT_EQ(b[4].sorun, UcSorunu::Okunamiyor);
    EXPECT_EQ(b[4].tel, 13);

    y.p.teller.at(10)["no"] = "W7";
    const auto d = duz(denetle(y.p));
    const std::vector<std::pair<std::string, std::string>> hatalar(d.begin(), d.begin() + 5);
    EXPECT_EQ(hatalar, (std::vector<std::pair<std::string, std::string>>{
                           {"hata", "Bilinmeyen sembol türü: YOK_BOYLE (1.1) — sembol hiçbir bağlantıya katılmıyor"},
                           {"hata", "Tel W7, sayfa 1: b ucu projede olmayan bir sembole bağlı (sembol kimliği 99)"
                                    " — bu uç hiçbir bağlantıya katılmıyor"},
                           {"hata", "Tel (numarasız, kimlik 11), sayfa 1: b ucu projede olmayan bir bağlantı "
                                    "noktasına bağlı (nokta kimliği 77) — bu uç hiçbir bağlantıya katılmıyor"},
                           {"hata", "Tel (numarasız, kimlik 12), sayfa 1: a ucu sembolün türünde olmayan bir uca "
                                    "bağlı (sembol kimliği 1, uç anahtarı X) — bu uç hiçbir bağlantıya katılmıyor"},
                           {"hata", "Tel (numarasız, kimlik 13), sayfa 1: a ucu kütüphanede olmayan türde bir "
                                    "sembole bağlı (sembol kimliği 2); b ucu okunamıyor — bu uçlar hiçbir "
                                    "bağlantıya katılmıyor"},
                       }));
}

// A project large enough to be read in shares side by side gives what its
// parts give one by one: each copy of a small circuit (names and ids of its
// own, bad ends among sound ones, a terminal key longer than a packed one)
// adds its nets and bad ends after those of the copies before it.
TEST(Netler, BuyukProjeParcalarininToplami) {
    constexpr int KOPYA = 700;
    auto kopya = [](Yapi& y, int c) {
        const std::int64_t o = 1000 * std::int64_t(c);
        const std::string k = std::to_string(c);
        auto ad = [&](const char* a) { return std::string(a) + "_" + k; };
        y.sembol(o + 1, "GECIS", "", 1, 1, Deger::object(), Deger{{"AD", ad("L1")}});
        y.sembol(o + 2, "SIGORTA1", ad("-F1").c_str());
        y.sembol(o + 3, "KONTAK_NO", ad("-K1").c_str());
        y.sembol(o + 4, "BOBIN", ad("-K1").c_str());
        y.sembol(o + 6, "KLEMENS", ad("-X1").c_str(), 1, 1, Deger{{"U", "3"}, {"A", "3"}});
        y.sembol(o + 8, "KONTAK_NO", ad("-K1").c_str(), 1, 2, Deger{{"U", "23"}, {"A", "24"}});
        y.sembol(o + 9, "YOK_BOYLE", ad("-Z1").c_str());
        y.nokta(o + 10);
        y.tel(o + 101, S(o + 1, "U"), S(o + 2, "U"));
        y.tel(o + 102, S(o + 2, "A"), N(o + 10));
        y.tel(o + 103, N(o + 10), S(o + 3, "U"));
        y.tel(o + 104, S(o + 3, "A"), S(o + 6, "U"));
        y.tel(o + 105, S(o + 6, "A"), S(o + 4, "U"));
        y.tel(o + 106, S(o + 4, "A"), S(o + 99, "U"));      // missing symbol
        y.tel(o + 107, S(o + 8, "uzun_bir_uc_anahtari"), N(o + 77));
        y.tel(o + 108, S(o + 9, "U"), Deger(5));
        y.tel(o + 109, S(o + 8, "A"), N(o + 10));
        y.tel(o + 110, S(o + 8, "U"), S(o + 3, "A"));
    };
    Yapi buyuk;
    std::vector<dv::ag::NetPtr> beklenen_netler;
    std::vector<dv::ag::BozukUc> beklenen_bozuklar;
    for (int c = 0; c < KOPYA; ++c) {
        kopya(buyuk, c);
        Yapi tek;
        kopya(tek, c);
        const auto n = dv::ag::netler(tek.p, true);
        beklenen_netler.insert(beklenen_netler.end(), n.begin(), n.end());
        const auto b = dv::ag::bozuk_uclar(tek.p);
        beklenen_bozuklar.insert(beklenen_bozuklar.end(), b.begin(), b.end());
    }
    ASSERT_GE(buyuk.p.teller.size(), 7000u);
    ASSERT_GE(buyuk.p.semboller.size(), 4000u);

    const auto netler = dv::ag::netler(buyuk.p, true);
    ASSERT_EQ(netler.size(), beklenen_netler.size());
    for (std::size_t i = 0; i < netler.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(netler[i]->uclar, beklenen_netler[i]->uclar);
        ASSERT_EQ(netler[i]->potansiyeller, beklenen_netler[i]->potansiyeller);
        ASSERT_EQ(netler[i]->teller, beklenen_netler[i]->teller);
    }
    EXPECT_EQ(netler[0]->metin(), q("Net(['-F1_0:1'], ['L1_0'])"));
    const auto bozuklar = dv::ag::bozuk_uclar(buyuk.p);
    ASSERT_EQ(bozuklar.size(), beklenen_bozuklar.size());
    ASSERT_EQ(bozuklar.size(), 5u * KOPYA);
    for (std::size_t i = 0; i < bozuklar.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bozuklar[i].tel, beklenen_bozuklar[i].tel);
        ASSERT_EQ(bozuklar[i].uc, beklenen_bozuklar[i].uc);
        ASSERT_EQ(bozuklar[i].sorun, beklenen_bozuklar[i].sorun);
        ASSERT_EQ(bozuklar[i].ref, beklenen_bozuklar[i].ref);
    }
    EXPECT_EQ(bozuklar[1].sorun, dv::ag::UcSorunu::UcAnahtariYok);
}

// ---- Contact counts ---------------------------------------------------------------------

TEST(Kontak, SayilarVeIslenmisOrnek) {
    Yapi y;
    y.sembol(1, "KONTAK3", "-K1");
    y.sembol(2, "KONTAK_NO", "-K1");
    y.sembol(3, "KONTAK_NO", "-K1", 2, 3);
    y.sembol(4, "ZAMAN_NO", "-K1");
    y.sembol(5, "KONTAK_DEG", "-K1");
    y.sembol(6, "BOBIN", "-K1");
    y.sembol(7, "KONTAK_NC", "-k1");
    y.cihaz("-K1", {{"siparis_no", "SP-1"}, {"degerler", {{"ana_kontak", 3}, {"yardimci_no", 1}, {"yardimci_nc", 1}}}});
    EXPECT_EQ(dv::ag::kontak_sayilari(y.p, q("-K1")),
              (std::map<QString, int>{{q("ana"), 3}, {q("no"), 3}, {q("deg"), 1}}));
    EXPECT_TRUE(dv::ag::kontak_sayilari(y.p, q("-K9")).empty());
    EXPECT_EQ(duz(dv::ag::katalog_denetimi(y.p)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"uyarı", "-K1: şemada 3 yardımcı NO kontak var, malzemede 1 (SP-1) — yardımcı kontak "
                            "bloğu ekleyin ya da malzemeyi değiştirin"}}));
}

TEST(Kontak, KatalogDenetimiSiraVeDegerler) {
    Yapi y;
    // Designations in code-point order: -A1, -K10, -K2.
    for (const char* b : {"-K2", "-K10", "-A1"}) {
        y.cihaz(b, {{"degerler", {{"ana_kontak", 2.0}}}});
        y.sembol(y.p._kimlik(), "KONTAK3", b);
    }
    y.p.cihazlar["-A1"]["degerler"]["ana_kontak"] = 2.5;
    // Values that are not numbers are skipped; the other rows still count.
    y.cihaz("-K3", {{"degerler", {{"ana_kontak", "2"}, {"yardimci_no", true}, {"yardimci_nc", 0}}}});
    y.sembol(50, "KONTAK3", "-K3");
    y.sembol(51, "KONTAK_NO", "-K3");
    y.sembol(52, "KONTAK_NC", "-K3");
    y.sembol(53, "KONTAK_DEG", "-K3");
    y.cihaz("-K4", {{"degerler", Deger::object()}});  // no values: passed over
    y.sembol(54, "KONTAK3", "-K4");
    y.cihaz("-K5", {{"degerler", {{"yardimci_nc", 1e6}}}});  // no symbol: nothing drawn
    const auto d = duz(dv::ag::katalog_denetimi(y.p));
    EXPECT_EQ(d, (std::vector<std::pair<std::string, std::string>>{
                     {"uyarı", "-A1: şemada 3 ana kontak var, malzemede 2.5 () — malzemeyi değiştirin"},
                     {"uyarı", "-K10: şemada 3 ana kontak var, malzemede 2 () — malzemeyi değiştirin"},
                     {"uyarı", "-K2: şemada 3 ana kontak var, malzemede 2 () — malzemeyi değiştirin"},
                     {"uyarı", "-K3: şemada 1 yardımcı NC kontak var, malzemede 0 () — yardımcı kontak bloğu "
                               "ekleyin ya da malzemeyi değiştirin"},
                 }));
}

TEST(Kontak, BobinTanitmalari) {
    Yapi y;
    const Deger& cift = y.sembol(1, "VALF53", "-1V1", 1, 1, Deger::object(), Deger{{"Y", "-1Y1"}, {"Y2", "-1Y2"}});
    EXPECT_EQ(dv::ag::bobin_tanitmalari(cift), L({"-1Y1", "-1Y2"}));
    const Deger& tek = y.sembol(2, "VALF53", "-1V2", 1, 1, Deger::object(), Deger{{"Y", "-2Y1"}, {"Y2", ""}});
    EXPECT_EQ(dv::ag::bobin_tanitmalari(tek), L({"-2Y1"}));
    EXPECT_TRUE(dv::ag::bobin_tanitmalari(y.sembol(3, "BOBIN", "-K1")).isEmpty());
}

// ---- Project check ------------------------------------------------------------------------

TEST(Denetim, IslenmisOrnek) {
    Yapi y;
    y.sembol(1, "BOBIN", "-K1", 3);
    y.sembol(2, "BOBIN", "-K1", 6);
    y.gecis(3, "L1", 1);
    y.gecis(4, "N", 2);
    y.sembol(5, "BOBIN", "", 9);
    y.sembol(6, "KLEMENS", "-X1", 8);
    y.nokta(7, 7);
    y.tel(11, S(3, "U"), S(1, "U"), "-W1", "1");
    y.tel(12, S(1, "A"), S(4, "U"), "-W1", "2");
    y.tel(13, S(2, "U"), S(2, "A"), "-W1", "3");
    y.tel(14, S(2, "A"), N(7), "-W1", "4");
    y.tel(15, S(6, "U"), S(5, "U"));
    y.kablo("-W1", 3, "");
    EXPECT_EQ(duz(denetle(y.p)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"hata", "-K1:A1 ucu iki sembolde var (1.3 ve 1.6)"},
                  {"hata", "-K1:A2 ucu iki sembolde var (1.3 ve 1.6)"},
                  {"uyarı", "Tanıtmasız sembol: Kontaktör / röle bobini (1.9)"},
                  {"hata", "Kısa devre: L1 ile N aynı bağlantıda"},
                  {"hata", "Açık bağlantı noktası (1.7): 1 tel"},
                  {"bilgi", "Bağsız uç (2): -X1:1, :A2"},
                  {"uyarı", "Malzemesi girilmemiş cihaz (1): -K1"},
                  {"hata", "-W1: 4 damar kullanılıyor, kabloda 3 damar var"},
                  {"bilgi", "-W1: kablo tipi girilmemiş"},
              }));
    EXPECT_TRUE(denetle(Proje()).empty());
}

TEST(Denetim, KenarDurumlari) {
    {   // Three symbols showing terminal 13: the second finding names the 2nd and 3rd.
        Yapi y;
        y.sembol(1, "KONTAK_NO", "-K1", 1);
        y.sembol(2, "KONTAK_NO", "-K1", 2, 2, Deger{{"A", "x"}});
        y.sembol(3, "KONTAK_NO", "-K1", 3, 3, Deger{{"A", "y"}});
        y.cihaz("-K1", {{"malzeme", "K"}});
        const auto d = duz(denetle(y.p));
        ASSERT_GE(d.size(), 2u);
        EXPECT_EQ(d[0].second, "-K1:13 ucu iki sembolde var (1.1 ve 2.2)");
        EXPECT_EQ(d[1].second, "-K1:13 ucu iki sembolde var (2.2 ve 3.3)");
    }
    {   // Short circuits: sorted names, the empty name first; equal names are one.
        Yapi y;
        y.gecis(1, "L1");
        y.gecis(2, "0V");
        y.gecis(3, "+24V");
        y.gecis(4, "L1");
        y.gecis(5, "");
        y.gecis(6, "L2");
        y.nokta(9);
        y.tel(1, S(1, "U"), N(9));
        y.tel(2, N(9), S(2, "U"));
        y.tel(3, S(3, "U"), S(2, "U"));
        y.tel(4, S(4, "U"), S(1, "U"));
        y.tel(5, S(5, "U"), S(6, "U"));
        EXPECT_EQ(duz(denetle(y.p)), (std::vector<std::pair<std::string, std::string>>{
                                         {"hata", "Kısa devre: +24V ile 0V ile L1 aynı bağlantıda"},
                                         {"hata", "Kısa devre:  ile L2 aynı bağlantıda"},
                                     }));
    }
    {   // 12 unconnected items are all shown; 13 show 12 and " …". Terminal
        // faces count twice; terminals never lack material.
        Yapi y;
        for (int i = 1; i <= 6; ++i) y.sembol(i, "KLEMENS", "-X1", 1, 1, Deger{{"U", std::to_string(i)}, {"A", std::to_string(i)}});
        EXPECT_EQ(duz(denetle(y.p)), (std::vector<std::pair<std::string, std::string>>{
                                         {"bilgi", "Bağsız uç (12): -X1:1, -X1:1, -X1:2, -X1:2, -X1:3, -X1:3, "
                                                   "-X1:4, -X1:4, -X1:5, -X1:5, -X1:6, -X1:6"}}));
        y.sembol(7, "LAMBA", "-H1");
        y.tel(1, S(7, "U"), S(1, "U"));
        y.sembol(8, "KORNA", "-H2");
        y.tel(2, S(8, "U"), S(8, "U"));
        const auto d = duz(denetle(y.p));
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].second, "Bağsız uç (13): -H1:X2, -H2:X2, -X1:1, -X1:2, -X1:2, -X1:3, -X1:3, "
                               "-X1:4, -X1:4, -X1:5, -X1:5, -X1:6 \u2026");
        EXPECT_EQ(d[1].second, "Malzemesi girilmemiş cihaz (2): -H1, -H2");
    }
    {   // Devices without material: once per device; coil designations written
        // on a valve are no devices; the valve itself is.
        Yapi y;
        for (int i = 1; i <= 3; ++i) y.sembol(i, "KONTAK_NO", "-K1");
        y.sembol(4, "VALF53", "-1V1", 1, 1, Deger::object(), Deger{{"Y", "-1Y1"}, {"Y2", "-1Y2"}});
        y.sembol(5, "BOBIN", "-1Y1");
        y.sembol(6, "BOBIN", "-1Y2");
        y.cihaz("-1Y2", {{"malzeme", ""}});
        y.sembol(7, "BOBIN", "-K2");
        y.cihaz("-K2", {{"malzeme", "3RT"}});
        bool bulundu = false;
        for (const auto& [o, m] : duz(denetle(y.p)))
            if (m.rfind("Malzemesi", 0) == 0) {
                EXPECT_EQ(m, "Malzemesi girilmemiş cihaz (2): -1V1, -K1");
                bulundu = true;
            }
        EXPECT_TRUE(bulundu);
    }
    {   // Cables: cores 1, 2, 2, 3 are 3 cores; order -W10 before -W2; a cable
        // without wires only lacks its type.
        Yapi y;
        y.gecis(1, "L1");
        const char* damarlar[] = {"1", "2", "2", "3"};
        for (int i = 1; i <= 4; ++i) y.tel(i, S(1, "U"), S(1, "U"), "-W2", damarlar[i - 1]);
        y.tel(5, S(1, "U"), S(1, "U"), "-W10", "1");
        y.tel(6, S(1, "U"), S(1, "U"), "-W10", "2");
        y.kablo("-W2", 3, "");
        y.kablo("-W10", "", "H05VV-F");
        y.kablo("-W3", 2, "");
        EXPECT_EQ(duz(denetle(y.p)), (std::vector<std::pair<std::string, std::string>>{
                                         {"hata", "-W10: 2 damar kullanılıyor, kabloda  damar var"},
                                         {"bilgi", "-W2: kablo tipi girilmemiş"},
                                         {"bilgi", "-W3: kablo tipi girilmemiş"},
                                     }));
    }
}

TEST(Denetim, ModulDenetimleriSiraKosulVeHata) {
    Yapi y;
    y.sembol(1, "KONTAK3", "-K1");
    y.tel(1, S(1, "U1"), S(1, "A1"));
    y.cihaz("-K1", {{"malzeme", "K"}, {"degerler", {{"ana_kontak", 1}}}});
    ModullerKenarda kenarda;
    std::vector<std::string> cagrilar;
    auto modul = [&](const char* ad, int sira, dv::ag::DenetimKosulu kosul = dv::ag::DenetimKosulu::Her_zaman) {
        dv::ag::modul_denetimi_ekle({q(ad), sira,
                                     [&cagrilar, ad](const Proje&) {
                                         cagrilar.push_back(ad);
                                         return Bulgular{{q("bilgi"), q(ad)}};
                                     },
                                     kosul});
    };
    // Registered out of order; called in their fixed order.
    modul("Hidrolik", dv::ag::sira::HIDROLIK, dv::ag::DenetimKosulu::Hidrolik);
    modul("Metraj", dv::ag::sira::METRAJ);
    modul("Tahrik", dv::ag::sira::TAHRIK, dv::ag::DenetimKosulu::Tahrik);
    modul("Pano", dv::ag::sira::PANO);
    dv::ag::modul_denetimi_ekle({q("Kapak"), dv::ag::sira::KAPAK,
                                 [](const Proje&) -> Bulgular { throw std::runtime_error("Kapak sayfası bozuk."); }});

    using V = std::vector<std::pair<std::string, std::string>>;
    const V kendi{
        {"bilgi", "Bağsız uç (4): -K1:3, -K1:4, -K1:5, -K1:6"},
        {"uyarı", "-K1: şemada 3 ana kontak var, malzemede 1 () — malzemeyi değiştirin"},
        {"bilgi", "Pano"},
        {"hata", "Kapak denetimi yapılamadı: Kapak sayfası bozuk."},
        {"bilgi", "Metraj"},
    };
    EXPECT_EQ(duz(dv::ag::denetim(y.p)), kendi);
    EXPECT_EQ(cagrilar, (std::vector<std::string>{"Pano", "Metraj"}));

    // Drive and hydraulic checks run only when some device holds such input.
    y.cihaz("-M1", {{"tahrik", Deger::object()}, {"hidrolik", {{"adimlar", Deger::array()}}}});
    V beklenen = kendi;
    beklenen.push_back({"bilgi", "Hidrolik"});
    EXPECT_EQ(duz(dv::ag::denetim(y.p)), beklenen);
    y.p.cihazlar["-M1"]["tahrik"] = {{"profil", "x"}};
    beklenen.insert(beklenen.end() - 1, {"bilgi", "Tahrik"});
    EXPECT_EQ(duz(dv::ag::denetim(y.p)), beklenen);
    EXPECT_EQ(dv::ag::modul_denetimleri().size(), 5u);
}

}  // namespace

// The built-in example project is sound but for the two open valve exhausts
// and the air supply without material: anything more is a fault of the
// example or of the check.
TEST(Denetim, OrnekProjeninBulgulari) {
    const auto bulgular = dv::ag::denetim(dv::ornek::ornek_proje());
    const dv::ag::Bulgular beklenen{
        {QStringLiteral("bilgi"), QStringLiteral("Bağsız uç (2): -1V1:3, -1V1:5")},
        {QStringLiteral("uyarı"), QStringLiteral("Malzemesi girilmemiş cihaz (1): -0P1")},
        // The take-off's own findings on wire materials.
        {QStringLiteral("uyarı"),
         QStringLiteral("Tel malzemesi atanmamış (8): 2,5 mm² siyah (20 tel), 0,75 mm² koyu mavi (18 tel), "
                        "0,75 mm² açık mavi (10 tel), Hortum 6x4 (3 tel), 1,5 mm² siyah (2 tel), Hortum 8x6 (2 tel), "
                        "1 mm² koyu mavi (1 tel), 1 mm² açık mavi (1 tel) — Katalog ▸ Tel malzemesi…")},
        {QStringLiteral("uyarı"), QStringLiteral("Kesiti çok damarlı kablo gibi yazılmış tel (3): W19, W22, W25 — "
                                                 "telleri seçip 'Kablo oluştur' ile çok damarlı kablo yapın")},
    };
    EXPECT_EQ(bulgular, beklenen);
}
