#include "dv/ornek.h"

#include <map>

namespace dv::ornek {

using model::Alanlar;
using model::Deger;
using model::Proje;

namespace {

Deger q(const QString& s) { return Deger(s.toStdString()); }

// The sample step table, written as the PLC window writes it.
void plc_tablosu(Proje& p, const QString& bmk) {
    struct Adim {
        int no;
        const char* ad;
        const char* kosul;
        int sonraki;
        std::vector<const char*> cikislar;
        double sure;
    };
    const std::vector<Adim> adimlar{
        {10, "Başlat bekleniyor", "I0.0 AND I0.1", 20, {}, 0.0},
        {20, "Motor yol alıyor", "I0.4", 30, {"Q0.0", "Q0.2"}, 5.0},
        {30, "Silindir ileri", "I0.3", 40, {"Q0.0", "Q0.1", "Q0.2"}, 5.0},
        {40, "Silindir geri", "I0.2", 30, {"Q0.0", "Q0.2"}, 5.0},
    };
    Deger liste = Deger::array();
    for (const Adim& a : adimlar) {
        Deger c = Deger::array();
        for (const char* k : a.cikislar) c.push_back(k);
        liste.push_back(Deger{{"no", a.no},         {"ad", a.ad},    {"kosul", a.kosul},
                              {"sonraki", a.sonraki}, {"cikislar", c}, {"sure", a.sure}});
    }
    p.plc_yaz(bmk, liste, QStringLiteral("NOT I0.1"));
}

}  // namespace

Proje& _kur(Proje& p, const QString& on) {
    auto onek = [&](const QString& x) { return on.isEmpty() ? x : on + x; };
    std::map<QString, std::int64_t> S, J, Jb, Jz;

    struct Ek {
        const char* ad;
        QString deger;
    };
    auto sembol = [&](const QString& ad, const char* tur, std::int64_t sayfa, double x, double y,
                      std::optional<QString> bmk = std::nullopt, std::optional<Deger> uclar = std::nullopt,
                      const QString& aciklama = {}, std::vector<Ek> ekler = {}) {
        model::SembolAlanlari a;
        if (bmk) a.bmk = onek(*bmk);
        a.uclar = std::move(uclar);
        a.aciklama = aciklama;
        for (const Ek& e : ekler) a.oz.emplace_back(QString::fromUtf8(e.ad), q(e.deger));
        const std::int64_t k = p.sembol_ekle(QString::fromUtf8(tur), sayfa, x, y, a);
        S[ad] = k;
        return k;
    };
    auto u = [&](const QString& ad, const char* anahtar) { return model::ref_s(S.at(ad), QString::fromUtf8(anahtar)); };
    auto n = [&](const std::map<QString, std::int64_t>& m, const QString& ad) { return model::ref_n(m.at(ad)); };
    auto cihaz = [&](const QString& bmk, const QString& malzeme, const QString& aciklama) {
        p.cihaz_yaz(onek(bmk), {{QStringLiteral("malzeme"), q(malzeme)}, {QStringLiteral("aciklama"), q(aciklama)}});
    };
    auto tel = [&](std::int64_t sayfa, const Deger& a, const Deger& b, const Alanlar& oz,
                   Deger ara = Deger::array()) { p.tel_ekle(sayfa, a, b, ara, std::nullopt, oz); };
    auto uc_adlari = [](const char* u_, const char* a_) {
        Deger d = Deger::object();
        if (u_) d["U"] = u_;
        if (a_) d["A"] = a_;
        return d;
    };
    auto nokta = [](int x, int y) { return Deger::array({x, y}); };

    auto sayfa_adi = [&](const char* metin) { return (on + QString::fromUtf8(metin)).trimmed(); };
    const std::int64_t s1 = p.sayfa_ekle(sayfa_adi(" Güç devresi"), QStringLiteral("elektrik"));
    const std::int64_t s2 = p.sayfa_ekle(sayfa_adi(" Kumanda devresi"), QStringLiteral("elektrik"));
    const std::int64_t s3 = p.sayfa_ekle(sayfa_adi(" Pnömatik devre"), QStringLiteral("pnomatik"));

    const Alanlar guc{{QStringLiteral("kesit"), "2,5 mm²"}, {QStringLiteral("renk"), "SİYAH"}};
    const Alanlar art24{{QStringLiteral("kesit"), "0,75 mm²"}, {QStringLiteral("renk"), "KOYU MAVİ"}};
    const Alanlar sifir{{QStringLiteral("kesit"), "0,75 mm²"}, {QStringLiteral("renk"), "AÇIK MAVİ"}};
    const Alanlar besleme{{QStringLiteral("kesit"), "1,5 mm²"}, {QStringLiteral("renk"), "SİYAH"}};
    const Alanlar motor{{QStringLiteral("kesit"), "4x2,5 mm² kablo"}, {QStringLiteral("renk"), "—"}};
    const Alanlar cikis24{{QStringLiteral("kesit"), "1 mm²"}, {QStringLiteral("renk"), "KOYU MAVİ"}};
    const Alanlar cikis0{{QStringLiteral("kesit"), "1 mm²"}, {QStringLiteral("renk"), "AÇIK MAVİ"}};
    const Alanlar hortum8{{QStringLiteral("cap"), "8x6"}};
    const Alanlar hortum6{{QStringLiteral("cap"), "6x4"}};

    // Page 1: supply, main switch, motor branch, power unit.
    const char* fazlar[] = {"L1", "L2", "L3"};
    for (int i = 0; i < 3; ++i) {
        const QString faz = QString::fromUtf8(fazlar[i]);
        const QString no = QString::number(i + 1);
        sembol(u'g' + faz, "GECIS", s1, 60 + 10 * i, 280, std::nullopt, std::nullopt, {}, {{"AD", onek(faz)}});
        sembol(QStringLiteral("x0") + QString::number(i), "KLEMENS", s1, 60 + 10 * i, 268, QStringLiteral("-X0"),
               Deger{{"U", no.toStdString()}, {"A", no.toStdString()}});
    }
    sembol(QStringLiteral("q1"), "SALTER3", s1, 60, 240, QStringLiteral("-Q1"), std::nullopt, QStringLiteral("Ana şalter"));
    sembol(QStringLiteral("f1"), "MKS3", s1, 170, 185, QStringLiteral("-F1"), std::nullopt, QStringLiteral("Motor koruması"));
    sembol(QStringLiteral("k1g"), "KONTAK3", s1, 170, 155, QStringLiteral("-K1"), std::nullopt,
           QStringLiteral("Motor kontaktörü"));
    for (int i = 0; i < 3; ++i) {
        const std::string no = std::to_string(i + 1);
        sembol(QStringLiteral("x1") + QString::number(i), "KLEMENS", s1, 170 + 10 * i, 130, QStringLiteral("-X1"),
               Deger{{"U", no}, {"A", no}});
    }
    sembol(QStringLiteral("m1"), "MOTOR3", s1, 180, 95, QStringLiteral("-M1"), std::nullopt, QStringLiteral("Konveyör motoru"));
    sembol(QStringLiteral("t1"), "GUC", s1, 305, 180, QStringLiteral("-T1"), std::nullopt, QStringLiteral("Kumanda gerilimi"));
    sembol(QStringLiteral("g24a"), "GECIS", s1, 300, 150, std::nullopt, std::nullopt, {}, {{"AD", onek(QStringLiteral("+24V"))}});
    sembol(QStringLiteral("g0a"), "GECIS", s1, 310, 140, std::nullopt, std::nullopt, {}, {{"AD", onek(QStringLiteral("0V"))}});

    const std::pair<const char*, std::pair<double, double>> birlesimler[] = {
        {"J1", {60, 215}}, {"J2", {70, 210}}, {"J3", {80, 205}}, {"J4", {170, 215}}, {"J5", {180, 210}}};
    for (const auto& [ad, xy] : birlesimler) J[QString::fromUtf8(ad)] = p.nokta_ekle(s1, xy.first, xy.second);

    for (int i = 0; i < 3; ++i) {
        const QString faz = QString::fromUtf8(fazlar[i]);
        const QString x0 = QStringLiteral("x0") + QString::number(i);
        tel(s1, u(u'g' + faz, "U"), u(x0, "U"), guc);
        tel(s1, u(x0, "A"), u(QStringLiteral("q1"), (std::string("U") += std::to_string(i + 1)).c_str()), guc);
    }
    const QString q1 = QStringLiteral("q1"), f1 = QStringLiteral("f1"), k1g = QStringLiteral("k1g");
    tel(s1, u(q1, "A1"), n(J, QStringLiteral("J1")), guc);
    tel(s1, u(q1, "A2"), n(J, QStringLiteral("J2")), guc);
    tel(s1, u(q1, "A3"), n(J, QStringLiteral("J3")), guc);
    tel(s1, n(J, QStringLiteral("J1")), n(J, QStringLiteral("J4")), guc);
    tel(s1, n(J, QStringLiteral("J4")), u(f1, "U1"), guc);
    tel(s1, n(J, QStringLiteral("J2")), n(J, QStringLiteral("J5")), guc);
    tel(s1, n(J, QStringLiteral("J5")), u(f1, "U2"), guc);
    tel(s1, n(J, QStringLiteral("J3")), u(f1, "U3"), guc, Deger::array({nokta(190, 205)}));
    tel(s1, n(J, QStringLiteral("J4")), u(QStringLiteral("t1"), "U1"), besleme, Deger::array({nokta(300, 215)}));
    tel(s1, n(J, QStringLiteral("J5")), u(QStringLiteral("t1"), "U2"), besleme, Deger::array({nokta(310, 210)}));
    const char* motor_uclari[] = {"U1", "V1", "W1"};
    for (int i = 0; i < 3; ++i) {
        const std::string kutup = std::to_string(i + 1);
        const QString x1 = QStringLiteral("x1") + QString::number(i);
        tel(s1, u(f1, (std::string("A") += kutup).c_str()), u(k1g, (std::string("U") += kutup).c_str()), guc);
        tel(s1, u(k1g, (std::string("A") += kutup).c_str()), u(x1, "U"), guc);
        tel(s1, u(x1, "A"), u(QStringLiteral("m1"), motor_uclari[i]), motor);
    }
    tel(s1, u(QStringLiteral("t1"), "A1"), u(QStringLiteral("g24a"), "U"), cikis24);
    tel(s1, u(QStringLiteral("t1"), "A2"), u(QStringLiteral("g0a"), "U"), cikis0);

    // Page 2: 24 V control around the PLC.
    sembol(QStringLiteral("g24b"), "GECIS", s2, 40, 265, std::nullopt, std::nullopt, {}, {{"AD", onek(QStringLiteral("+24V"))}});
    sembol(QStringLiteral("g0b"), "GECIS", s2, 40, 70, std::nullopt, std::nullopt, {}, {{"AD", onek(QStringLiteral("0V"))}});
    const double bx[] = {80, 120, 160, 200, 240};
    const double zx[] = {170, 210, 290, 330, 370};
    for (int k = 0; k < 5; ++k) Jb[QStringLiteral("B") + QString::number(k + 1)] = p.nokta_ekle(s2, bx[k], 265);
    for (int k = 0; k < 5; ++k) Jz[QStringLiteral("Z") + QString::number(k + 1)] = p.nokta_ekle(s2, zx[k], 70);
    sembol(QStringLiteral("s1"), "BUTON_NO", s2, 80, 230, QStringLiteral("-S1"), std::nullopt, QStringLiteral("Başlat"));
    sembol(QStringLiteral("s2"), "BUTON_NC", s2, 120, 230, QStringLiteral("-S2"), std::nullopt, QStringLiteral("Durdur"));
    sembol(QStringLiteral("b1"), "SENSOR3", s2, 160, 215, QStringLiteral("-1B1"), std::nullopt, QStringLiteral("Silindir geride"));
    sembol(QStringLiteral("b2"), "SENSOR3", s2, 200, 215, QStringLiteral("-1B2"), std::nullopt, QStringLiteral("Silindir ileride"));
    sembol(QStringLiteral("k1y"), "KONTAK_NO", s2, 240, 230, QStringLiteral("-K1"), std::nullopt,
           QStringLiteral("Motor çalışıyor geri bildirimi"));
    for (int k = 0; k < 5; ++k)
        sembol(QStringLiteral("i") + QString::number(k), "PLC_G", s2, bx[k], 170, QStringLiteral("-A1"),
               uc_adlari((std::string("I0.") += std::to_string(k)).c_str(), nullptr));
    const double cx[] = {290, 330, 370};
    for (int k = 0; k < 3; ++k)
        sembol(QStringLiteral("c") + QString::number(k), "PLC_C", s2, cx[k], 210, QStringLiteral("-A1"),
               uc_adlari(nullptr, (std::string("Q0.") += std::to_string(k)).c_str()));
    sembol(QStringLiteral("k1b"), "BOBIN", s2, 290, 180, QStringLiteral("-K1"), std::nullopt, QStringLiteral("Motor kontaktörü"));
    sembol(QStringLiteral("y1"), "BOBIN", s2, 330, 180, QStringLiteral("-1Y1"), std::nullopt, QStringLiteral("Silindir ileri"));
    sembol(QStringLiteral("h1"), "LAMBA", s2, 370, 180, QStringLiteral("-H1"), std::nullopt, QStringLiteral("Çalışıyor"));

    auto B = [&](int k) { return n(Jb, QStringLiteral("B") + QString::number(k)); };
    auto Z = [&](int k) { return n(Jz, QStringLiteral("Z") + QString::number(k)); };
    tel(s2, u(QStringLiteral("g24b"), "U"), B(1), art24);
    for (int k = 1; k <= 4; ++k) tel(s2, B(k), B(k + 1), art24);
    tel(s2, u(QStringLiteral("g0b"), "U"), Z(1), sifir);
    for (int k = 1; k <= 4; ++k) tel(s2, Z(k), Z(k + 1), sifir);
    tel(s2, B(1), u(QStringLiteral("s1"), "U"), art24);
    tel(s2, u(QStringLiteral("s1"), "A"), u(QStringLiteral("i0"), "U"), art24);
    tel(s2, B(2), u(QStringLiteral("s2"), "U"), art24);
    tel(s2, u(QStringLiteral("s2"), "A"), u(QStringLiteral("i1"), "U"), art24);
    const std::tuple<int, const char*, const char*, int> sensorler[] = {{3, "b1", "i2", 1}, {4, "b2", "i3", 2}};
    for (const auto& [bk, b, i, zk] : sensorler) {
        tel(s2, B(bk), u(QString::fromUtf8(b), "U"), art24);
        tel(s2, u(QString::fromUtf8(b), "A"), u(QString::fromUtf8(i), "U"), art24);
        tel(s2, u(QString::fromUtf8(b), "M"), Z(zk), sifir);
    }
    tel(s2, B(5), u(QStringLiteral("k1y"), "U"), art24);
    tel(s2, u(QStringLiteral("k1y"), "A"), u(QStringLiteral("i4"), "U"), art24);
    const std::tuple<const char*, const char*, int> yukler[] = {{"c0", "k1b", 3}, {"c1", "y1", 4}, {"c2", "h1", 5}};
    for (const auto& [c, yuk, zk] : yukler) {
        tel(s2, u(QString::fromUtf8(c), "A"), u(QString::fromUtf8(yuk), "U"), art24);
        tel(s2, u(QString::fromUtf8(yuk), "A"), Z(zk), sifir);
    }

    // Page 3: compressed air, valve, cylinder.
    sembol(QStringLiteral("p0"), "KAYNAK", s3, 60, 90, QStringLiteral("-0P1"), std::nullopt,
           QStringLiteral("Basınçlı hava şebekesi"));
    sembol(QStringLiteral("z0"), "SARTLANDIRICI", s3, 100, 90, QStringLiteral("-0Z1"), std::nullopt,
           QStringLiteral("Hava hazırlama"));
    sembol(QStringLiteral("v1"), "VALF52", s3, 180, 120, QStringLiteral("-1V1"), std::nullopt,
           QStringLiteral("Silindir yön valfi"), {{"Y", onek(QStringLiteral("-1Y1"))}});
    sembol(QStringLiteral("v2"), "HIZ_AYAR", s3, 205, 170, QStringLiteral("-1V2"), std::nullopt,
           QStringLiteral("İleri hız ayarı"));
    sembol(QStringLiteral("a1"), "SILINDIR", s3, 150, 210, QStringLiteral("-1A1"), std::nullopt,
           QStringLiteral("İtici silindir"));
    sembol(QStringLiteral("kb1"), "KONUM", s3, 160, 226, QStringLiteral("-1B1"));
    sembol(QStringLiteral("kb2"), "KONUM", s3, 200, 226, QStringLiteral("-1B2"));
    tel(s3, u(QStringLiteral("p0"), "P1"), u(QStringLiteral("z0"), "P1"), hortum8);
    tel(s3, u(QStringLiteral("z0"), "P2"), u(QStringLiteral("v1"), "P1"), hortum8, Deger::array({nokta(210, 90)}));
    tel(s3, u(QStringLiteral("v1"), "P4"), u(QStringLiteral("v2"), "P1"), hortum6);
    tel(s3, u(QStringLiteral("v2"), "P2"), u(QStringLiteral("a1"), "P2"), hortum6);
    tel(s3, u(QStringLiteral("v1"), "P2"), u(QStringLiteral("a1"), "P1"), hortum6,
        Deger::array({nokta(215, 150), nokta(240, 150), nokta(240, 198), nokta(155, 198)}));

    // Device records.
    const std::pair<const char*, std::pair<const char*, const char*>> cihazlar[] = {
        {"-Q1", {"Yük ayırıcı şalter 3K 25 A", "Ana şalter"}},
        {"-F1", {"Motor koruma şalteri 2,5–4 A", "Motor koruması"}},
        {"-K1", {"Kontaktör 3K 4 kW, bobin 24 V DC, 1NO", "Motor kontaktörü"}},
        {"-M1", {"Asenkron motor 1,5 kW 1450 dev/dk", "Konveyör motoru"}},
        {"-T1", {"Güç kaynağı 400 V AC / 24 V DC 5 A", "Kumanda gerilimi"}},
        {"-S1", {"Buton yeşil 1NO", "Başlat"}},
        {"-S2", {"Buton kırmızı 1NC", "Durdur"}},
        {"-1B1", {"Silindir sensörü PNP", "Silindir geride"}},
        {"-1B2", {"Silindir sensörü PNP", "Silindir ileride"}},
        {"-A1", {"PLC 8 giriş / 8 çıkış 24 V DC", "Kumanda"}},
        {"-H1", {"Sinyal lambası yeşil 24 V", "Çalışıyor"}},
        {"-0Z1", {"Şartlandırıcı 1/4\" 6 bar", "Hava hazırlama"}},
        {"-1V1", {"5/2 valf, tek bobin 24 V DC, yay dönüşlü", "Silindir yön valfi"}},
        {"-1V2", {"Tek yönlü hız ayar valfi G1/8", "İleri hız ayarı"}},
        {"-1A1", {"Çift etkili silindir Ø32 × 100", "İtici silindir"}},
    };
    for (const auto& [bmk, m] : cihazlar)
        cihaz(QString::fromUtf8(bmk), QString::fromUtf8(m.first), QString::fromUtf8(m.second));

    plc_tablosu(p, onek(QStringLiteral("-A1")));
    return p;
}

Proje ornek_proje(const QString& on) {
    Proje p;
    p.ad = QStringLiteral("Örnek makine — konveyör ve itici");
    p.antet["Firma"] = "FİRMA";
    p.antet["Makine"] = "Örnek makine";
    p.antet["Çizen"] = "TESMAR DRAVON";
    p.islem(QStringLiteral("Örnek proje"), [&] { _kur(p, on); });
    p._geri.clear();
    p.kayitli_surum = p.surum;
    return p;
}

Proje cogalt(int n) {
    Proje p;
    p.ad = QStringLiteral("Çoğaltma ölçümü (") + QString::number(n) + QStringLiteral(" birim)");
    p.islem(QStringLiteral("Çoğalt"), [&] {
        for (int i = 0; i < n; ++i)
            _kur(p, QStringLiteral("=M") + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    p._geri.clear();
    return p;
}

}  // namespace dv::ornek
