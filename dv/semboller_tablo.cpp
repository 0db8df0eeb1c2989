// The built-in symbols in library order. Drawings in the symbol's own frame:
// millimetres, origin at the insertion point, y up; terminals on the 5 mm grid.
#include "dv/semboller.h"

namespace dv::semboller::ic {

namespace {

using namespace Qt::Literals::StringLiterals;

// A drawing item: one primitive or the list a builder returns.
struct Parca {
    Cizim c;
    Parca(Ilkel i) : c{std::move(i)} {}
    Parca(Cizim l) : c(std::move(l)) {}
};

Cizim cz(std::initializer_list<Parca> parcalar) {
    Cizim c;
    for (const Parca& p : parcalar) c.insert(c.end(), p.c.begin(), p.c.end());
    return c;
}

// Push-button actuator, appended to a contact.
Cizim buton() {
    return {Ilkel::D(-2, 0, -10, 0), Ilkel::L(-10, -2, -10, 2), Ilkel::L(-10, 2, -12, 2),
            Ilkel::L(-10, -2, -12, -2)};
}

// Return spring of a single-solenoid valve.
Cizim yay() { return cizgi({{40, 10}, {44, 14}, {48, 6}, {50, 10}}); }

// Three-pole device, poles at x = 0, 10, 20.
UcHaritasi uc3() {
    return {{u"U1"_s, {0, 10, u"1"_s}},  {u"A1"_s, {0, -10, u"2"_s}},
            {u"U2"_s, {10, 10, u"3"_s}}, {u"A2"_s, {10, -10, u"4"_s}},
            {u"U3"_s, {20, 10, u"5"_s}}, {u"A3"_s, {20, -10, u"6"_s}}};
}

// Four-pole device: the three poles and the neutral.
UcHaritasi uc4() {
    UcHaritasi u = uc3();
    u.ekle(u"U4"_s, {30, 10, u"N"_s});
    u.ekle(u"A4"_s, {30, -10, u"N'"_s});
    return u;
}

// 22 mm operator on the door.
KapakOlcusu kapak22() { return kapak_olcusu({30, 30}, 22.3, 45); }

// Door handle of a main switch.
KapakOlcusu kapak_tutamak() { return kapak_olcusu({65, 65}, 22.5, 30, 0, 0); }

// Ports of a five-port and a four-port directional valve.
UcHaritasi valf_uclari5() {
    return {{u"P4"_s, {25, 25, u"4"_s}}, {u"P2"_s, {35, 25, u"2"_s}}, {u"P3"_s, {25, -5, u"3"_s}},
            {u"P1"_s, {30, -5, u"1"_s}}, {u"P5"_s, {35, -5, u"5"_s}}};
}

UcHaritasi valf_uclari4() {
    return {{u"A"_s, {25, 25, u"A"_s}}, {u"B"_s, {35, 25, u"B"_s}}, {u"P"_s, {25, -5, u"P"_s}},
            {u"T"_s, {35, -5, u"T"_s}}};
}

std::vector<std::pair<QString, Sembol>> kur() {
    std::vector<std::pair<QString, Sembol>> t;
    t.reserve(72);
    t.emplace_back(u"SALTER3"_s, s(u"Yük ayırıcı şalter (3 kutuplu)"_s, u"Güç"_s,
          cz({kontak(0), kontak(10), kontak(20), Ilkel::D(-2, 0, 18, 0), Ilkel::L(-8, -3, -8, 3),
             Ilkel::L(-8, 0, -2, 0)}),
          uc3(),
          Nokta{-20, -1}, u"Q"_s,
          {.pano = {90, 90, 80}, .tutamak = kapak_tutamak()}));
    t.emplace_back(u"MKS3"_s, s(u"Motor koruma şalteri (3 kutuplu)"_s, u"Güç"_s,
          cz({kontak(0), kontak(10), kontak(20), Ilkel::D(-2, 0, 18, 0), Ilkel::R(-12, -3, 6, 6),
             Ilkel::T(u"I>"_s, -11.5, -1, 2.5)}),
          uc3(),
          Nokta{-24, -1}, u"F"_s,
          {.pano = {45, 100, 100}, .koruma = true}));
    t.emplace_back(u"KONTAK3"_s, s(u"Kontaktör ana kontakları (3 kutuplu)"_s, u"Güç"_s,
          cz({kontak(0), kontak(10), kontak(20), Ilkel::D(-2, 0, 18, 0)}),
          uc3(),
          Nokta{-14, -1}, u"K"_s,
          {.kontak = {{u"ana"_s, 3}}, .pano = {45, 85, 100}}));
    t.emplace_back(u"SIGORTA1"_s, s(u"Sigorta (1 kutuplu)"_s, u"Güç"_s,
          cz({sigorta(0)}),
          UcHaritasi{{u"U"_s, {0, 10, u"1"_s}}, {u"A"_s, {0, -10, u"2"_s}}},
          Nokta{-14, -1}, u"F"_s,
          {.pano = {18, 85, 60}, .koruma = true}));
    t.emplace_back(u"SIGORTA3"_s, s(u"Sigorta (3 kutuplu)"_s, u"Güç"_s,
          cz({sigorta(0), sigorta(10), sigorta(20)}),
          uc3(),
          Nokta{-14, -1}, u"F"_s,
          {.pano = {54, 85, 60}, .koruma = true}));
    t.emplace_back(u"OTOMAT1"_s, s(u"Otomatik sigorta (1 kutuplu)"_s, u"Güç"_s,
          cz({otomat(0)}),
          UcHaritasi{{u"U"_s, {0, 10, u"1"_s}}, {u"A"_s, {0, -10, u"2"_s}}},
          Nokta{-14, -1}, u"F"_s,
          {.pano = {18, 90, 75}, .koruma = true}));
    t.emplace_back(u"OTOMAT3"_s, s(u"Otomatik sigorta (3 kutuplu)"_s, u"Güç"_s,
          cz({otomat(0), otomat(10), otomat(20), Ilkel::D(-2, 0, 18, 0)}),
          uc3(),
          Nokta{-14, -1}, u"F"_s,
          {.pano = {54, 90, 75}, .koruma = true}));
    t.emplace_back(u"KACAK"_s, s(u"Kaçak akım rölesi (4 kutuplu)"_s, u"Güç"_s,
          cz({kontak(0), kontak(10), kontak(20), kontak(30), Ilkel::D(-6, 0, 28, 0),
             Ilkel::R(-12, -3, 6, 6), yazi(u"IΔ"_s, -9, 0, 2.2)}),
          uc4(),
          Nokta{-24, -1}, u"F"_s,
          {.pano = {72, 90, 75}, .koruma = true}));
    t.emplace_back(u"TERMIK3"_s, s(u"Termik röle (3 kutuplu)"_s, u"Güç"_s,
          cz({termik(0), termik(10), termik(20), Ilkel::D(2.5, 0, 7.5, 0),
             Ilkel::D(12.5, 0, 17.5, 0)}),
          uc3(),
          Nokta{-14, -1}, u"F"_s,
          {.pano = {45, 70, 90}, .koruma = true}));
    t.emplace_back(u"MOTOR3"_s, s(u"Üç fazlı motor"_s, u"Güç"_s,
          cz({Ilkel::C(0, 0, 10), Ilkel::T(u"M"_s, -2, 0.5, 4), Ilkel::T(u"3~"_s, -2.5, -4.5, 3),
             Ilkel::L(-10, 15, -6, 8), Ilkel::L(0, 15, 0, 10), Ilkel::L(10, 15, 6, 8)}),
          UcHaritasi{{u"U1"_s, {-10, 15, u"U1"_s}}, {u"V1"_s, {0, 15, u"V1"_s}}, {u"W1"_s, {10, 15, u"W1"_s}}},
          Nokta{-22, -1}, u"M"_s));
    t.emplace_back(u"MOTOR1"_s, s(u"Tek fazlı / DC motor"_s, u"Güç"_s,
          cz({Ilkel::C(0, 0, 10), Ilkel::T(u"M"_s, -2, 0.5, 4), Ilkel::T(u"1~"_s, -2.5, -4.5, 3),
             Ilkel::L(-5, 15, -5, 8.66), Ilkel::L(5, 15, 5, 8.66)}),
          UcHaritasi{{u"U1"_s, {-5, 15, u"U1"_s}}, {u"U2"_s, {5, 15, u"U2"_s}}},
          Nokta{-22, -1}, u"M"_s));
    t.emplace_back(u"FREN"_s, s(u"Motor freni (elektromanyetik)"_s, u"Güç"_s,
          cz({bobin(), Ilkel::L(7, -4, 7, 4), Ilkel::L(9, -4, 9, 4)}),
          UcHaritasi{{u"U"_s, {0, 10, u"B1"_s}}, {u"A"_s, {0, -10, u"B2"_s}}},
          Nokta{-15, -1}, u"MB"_s));
    t.emplace_back(u"SURUCU"_s, s(u"Frekans çevirici (sürücü)"_s, u"Güç"_s,
          cz({Ilkel::R(-5, -12, 30, 24), Ilkel::L(-5, -12, 25, 12), yazi(u"3~"_s, 1, 7, 3),
             yazi(u"3~"_s, 19, -7, 3), Ilkel::L(0, 20, 0, 12), Ilkel::L(10, 20, 10, 12),
             Ilkel::L(20, 20, 20, 12), Ilkel::L(0, -20, 0, -12), Ilkel::L(10, -20, 10, -12),
             Ilkel::L(20, -20, 20, -12)}),
          UcHaritasi{{u"U1"_s, {0, 20, u"L1"_s}}, {u"U2"_s, {10, 20, u"L2"_s}}, {u"U3"_s, {20, 20, u"L3"_s}}, {u"A1"_s, {0, -20, u"U"_s}}, {u"A2"_s, {10, -20, u"V"_s}}, {u"A3"_s, {20, -20, u"W"_s}}},
          Nokta{-18, -1}, u"U"_s,
          {.pano = {90, 200, 170}}));
    t.emplace_back(u"GUC"_s, s(u"Güç kaynağı (AC / DC)"_s, u"Güç"_s,
          cz({Ilkel::R(-10, -8, 20, 16), Ilkel::T(u"~/="_s, -4, -1, 3), Ilkel::L(-5, 15, -5, 8),
             Ilkel::L(5, 15, 5, 8), Ilkel::L(-5, -15, -5, -8), Ilkel::L(5, -15, 5, -8)}),
          UcHaritasi{{u"U1"_s, {-5, 15, u"L"_s}}, {u"U2"_s, {5, 15, u"N"_s}}, {u"A1"_s, {-5, -15, u"+"_s}}, {u"A2"_s, {5, -15, u"-"_s}}},
          Nokta{-24, -1}, u"T"_s,
          {.pano = {40, 125, 115}}));
    t.emplace_back(u"TRAFO1"_s, s(u"Kumanda trafosu (1 fazlı)"_s, u"Güç"_s,
          cz({Ilkel::C(0, 4, 5), Ilkel::C(0, -4, 5), cizgi({{-5, 15}, {-5, 10}, {-2.5, 8.3}}),
             cizgi({{5, 15}, {5, 10}, {2.5, 8.3}}), cizgi({{-5, -15}, {-5, -10}, {-2.5, -8.3}}),
             cizgi({{5, -15}, {5, -10}, {2.5, -8.3}})}),
          UcHaritasi{{u"U1"_s, {-5, 15, u"1U1"_s}}, {u"U2"_s, {5, 15, u"1U2"_s}}, {u"A1"_s, {-5, -15, u"2U1"_s}}, {u"A2"_s, {5, -15, u"2U2"_s}}},
          Nokta{-20, -1}, u"T"_s,
          {.pano = {80, 80, 90}}));
    t.emplace_back(u"DIRENC"_s, s(u"Direnç"_s, u"Güç"_s,
          cz({Ilkel::R(-2, -6, 4, 12), Ilkel::L(0, 10, 0, 6), Ilkel::L(0, -6, 0, -10)}),
          UcHaritasi{{u"U"_s, {0, 10, u"1"_s}}, {u"A"_s, {0, -10, u"2"_s}}},
          Nokta{-14, -1}, u"R"_s));
    t.emplace_back(u"ISITICI"_s, s(u"Isıtıcı"_s, u"Güç"_s,
          cz({Ilkel::R(-3, -6, 6, 12), Ilkel::L(-3, -2, 3, -2), Ilkel::L(-3, 2, 3, 2),
             Ilkel::L(0, 10, 0, 6), Ilkel::L(0, -6, 0, -10)}),
          UcHaritasi{{u"U"_s, {0, 10, u"1"_s}}, {u"A"_s, {0, -10, u"2"_s}}},
          Nokta{-15, -1}, u"E"_s));
    t.emplace_back(u"BOBIN"_s, s(u"Kontaktör / röle bobini"_s, u"Kumanda"_s,
          cz({bobin()}),
          UcHaritasi{{u"U"_s, {0, 10, u"A1"_s}}, {u"A"_s, {0, -10, u"A2"_s}}},
          Nokta{-15, -1}, u"K"_s,
          {.rol = u"bobin"_s, .pano = {45, 85, 100}}));
    t.emplace_back(u"ZAMAN_BOBIN"_s, s(u"Zaman rölesi bobini (gecikmeli çeken)"_s, u"Kumanda"_s,
          cz({bobin(), Ilkel::R(5, -3, 4, 6), Ilkel::L(5, -3, 9, 3), Ilkel::L(5, 3, 9, -3)}),
          UcHaritasi{{u"U"_s, {0, 10, u"A1"_s}}, {u"A"_s, {0, -10, u"A2"_s}}},
          Nokta{-15, -1}, u"K"_s,
          {.rol = u"bobin"_s, .pano = {22.5, 90, 100}}));
    t.emplace_back(u"KONTAK_NO"_s, s(u"Normalde açık kontak (NO)"_s, u"Kumanda"_s,
          cz({kontak()}),
          UcHaritasi{{u"U"_s, {0, 10, u"13"_s}}, {u"A"_s, {0, -10, u"14"_s}}},
          Nokta{-14, -1}, u"K"_s,
          {.kontak = {{u"no"_s, 1}}}));
    t.emplace_back(u"KONTAK_NC"_s, s(u"Normalde kapalı kontak (NC)"_s, u"Kumanda"_s,
          cz({kapali()}),
          UcHaritasi{{u"U"_s, {0, 10, u"11"_s}}, {u"A"_s, {0, -10, u"12"_s}}},
          Nokta{-14, -1}, u"K"_s,
          {.kontak = {{u"nc"_s, 1}}}));
    t.emplace_back(u"KONTAK_DEG"_s, s(u"Değiştirici kontak"_s, u"Kumanda"_s,
          cz({Ilkel::L(0, -10, 0, -4), Ilkel::L(5, 10, 5, 4), Ilkel::L(-5, 10, -5, 4),
             Ilkel::L(-5, 4, -1.5, 4), Ilkel::L(0, -4, -2, 4.5)}),
          UcHaritasi{{u"U1"_s, {-5, 10, u"12"_s}}, {u"U2"_s, {5, 10, u"14"_s}}, {u"A"_s, {0, -10, u"11"_s}}},
          Nokta{-18, -1}, u"K"_s,
          {.kontak = {{u"deg"_s, 1}}}));
    t.emplace_back(u"ZAMAN_NO"_s, s(u"Gecikmeli kapanan kontak (NO)"_s, u"Kumanda"_s,
          cz({kontak(), gecikme()}),
          UcHaritasi{{u"U"_s, {0, 10, u"17"_s}}, {u"A"_s, {0, -10, u"18"_s}}},
          Nokta{-22, -1}, u"K"_s,
          {.kontak = {{u"no"_s, 1}}}));
    t.emplace_back(u"ZAMAN_NC"_s, s(u"Gecikmeli açan kontak (NC)"_s, u"Kumanda"_s,
          cz({kapali(), gecikme()}),
          UcHaritasi{{u"U"_s, {0, 10, u"15"_s}}, {u"A"_s, {0, -10, u"16"_s}}},
          Nokta{-22, -1}, u"K"_s,
          {.kontak = {{u"nc"_s, 1}}}));
    t.emplace_back(u"BUTON_NO"_s, s(u"Buton, NO"_s, u"Kumanda"_s,
          cz({kontak(), buton()}),
          UcHaritasi{{u"U"_s, {0, 10, u"13"_s}}, {u"A"_s, {0, -10, u"14"_s}}},
          Nokta{-24, -1}, u"S"_s,
          {.kapak = kapak22()}));
    t.emplace_back(u"BUTON_NC"_s, s(u"Buton, NC"_s, u"Kumanda"_s,
          cz({kapali(), buton()}),
          UcHaritasi{{u"U"_s, {0, 10, u"11"_s}}, {u"A"_s, {0, -10, u"12"_s}}},
          Nokta{-24, -1}, u"S"_s,
          {.kapak = kapak22()}));
    t.emplace_back(u"ACIL_STOP"_s, s(u"Acil stop butonu (NC, kilitli)"_s, u"Kumanda"_s,
          cz({kapali(), Ilkel::D(-2, 0, -8, 0), Ilkel::L(-8, -3, -8, 3), Ilkel::A(-8, 0, 3, 90, 270)}),
          UcHaritasi{{u"U"_s, {0, 10, u"11"_s}}, {u"A"_s, {0, -10, u"12"_s}}},
          Nokta{-24, -1}, u"S"_s,
          {.kapak = kapak_olcusu({60, 60}, 22.3, 70, 0, 4), .guvenlik_onerisi = true}));
    t.emplace_back(u"SECICI"_s, s(u"Seçici anahtar (NO)"_s, u"Kumanda"_s,
          cz({kontak(), Ilkel::D(-2, 0, -8, 0),
             cizgi({{-8, 0}, {-8, 2}, {-10, 2}, {-10, -2}, {-12, -2}})}),
          UcHaritasi{{u"U"_s, {0, 10, u"13"_s}}, {u"A"_s, {0, -10, u"14"_s}}},
          Nokta{-24, -1}, u"S"_s,
          {.kapak = kapak22()}));
    t.emplace_back(u"LIMIT_NO"_s, s(u"Konum şalteri (NO)"_s, u"Kumanda"_s,
          cz({kontak(), ucgen_makara()}),
          UcHaritasi{{u"U"_s, {0, 10, u"13"_s}}, {u"A"_s, {0, -10, u"14"_s}}},
          Nokta{-18, -1}, u"S"_s));
    t.emplace_back(u"LIMIT_NC"_s, s(u"Konum şalteri (NC)"_s, u"Kumanda"_s,
          cz({kapali(), ucgen_makara()}),
          UcHaritasi{{u"U"_s, {0, 10, u"11"_s}}, {u"A"_s, {0, -10, u"12"_s}}},
          Nokta{-18, -1}, u"S"_s));
    t.emplace_back(u"TERMIK_NC"_s, s(u"Termik röle yardımcı kontağı (NC)"_s, u"Kumanda"_s,
          cz({kapali(), Ilkel::D(-2, 0, -8, 0),
             cizgi({{-8, 0}, {-9, 0}, {-9, 2}, {-11, 2}, {-11, -2}, {-13, -2}, {-13, 0}, {-14, 0}})}),
          UcHaritasi{{u"U"_s, {0, 10, u"95"_s}}, {u"A"_s, {0, -10, u"96"_s}}},
          Nokta{-24, -1}, u"F"_s));
    t.emplace_back(u"LAMBA"_s, s(u"Sinyal lambası"_s, u"Kumanda"_s,
          cz({Ilkel::C(0, 0, 5), Ilkel::L(-3.5, -3.5, 3.5, 3.5), Ilkel::L(-3.5, 3.5, 3.5, -3.5),
             Ilkel::L(0, 10, 0, 5), Ilkel::L(0, -5, 0, -10)}),
          UcHaritasi{{u"U"_s, {0, 10, u"X1"_s}}, {u"A"_s, {0, -10, u"X2"_s}}},
          Nokta{-15, -1}, u"H"_s,
          {.kapak = kapak_olcusu({30, 30}, 22.3, 45, 10.0, 1)}));
    t.emplace_back(u"KORNA"_s, s(u"Sesli uyarıcı (korna / buzzer)"_s, u"Kumanda"_s,
          cz({Ilkel::L(0, 10, 0, 4), Ilkel::A(0, -1, 5, 0, 180), Ilkel::L(-5, -1, 5, -1),
             Ilkel::L(0, -1, 0, -10)}),
          UcHaritasi{{u"U"_s, {0, 10, u"X1"_s}}, {u"A"_s, {0, -10, u"X2"_s}}},
          Nokta{-16, -1}, u"H"_s,
          {.kapak = kapak_olcusu({30, 30}, 22.3, 50, 10.0, 3)}));
    t.emplace_back(u"EMNIYET_ROLESI"_s, s(u"Emniyet rölesi"_s, u"Kumanda"_s,
          cz({Ilkel::R(-5, -10, 50, 20), yazi(u"EMNİYET"_s, 20, 0, 2.5), Ilkel::L(0, 15, 0, 10),
             Ilkel::L(10, 15, 10, 10), Ilkel::L(20, 15, 20, 10), Ilkel::L(30, 15, 30, 10),
             Ilkel::L(40, 15, 40, 10), Ilkel::L(0, -15, 0, -10), Ilkel::L(10, -15, 10, -10),
             Ilkel::L(20, -15, 20, -10), Ilkel::L(30, -15, 30, -10), Ilkel::L(40, -15, 40, -10)}),
          UcHaritasi{{u"U1"_s, {0, 15, u"A1"_s}}, {u"U2"_s, {10, 15, u"S11"_s}}, {u"U3"_s, {20, 15, u"S21"_s}}, {u"U4"_s, {30, 15, u"13"_s}}, {u"U5"_s, {40, 15, u"23"_s}}, {u"A1"_s, {0, -15, u"A2"_s}}, {u"A2"_s, {10, -15, u"S12"_s}}, {u"A3"_s, {20, -15, u"S22"_s}}, {u"A4"_s, {30, -15, u"14"_s}}, {u"A5"_s, {40, -15, u"24"_s}}},
          Nokta{-18, -1}, u"K"_s,
          {.pano = {22.5, 100, 120}, .guvenlik_onerisi = true}));
    t.emplace_back(u"DIYOT"_s, s(u"Diyot"_s, u"Kumanda"_s,
          cz({Ilkel::L(0, 10, 0, 3), cizgi({{-3, 3}, {3, 3}, {0, -2}, {-3, 3}}),
             Ilkel::L(-3, -2, 3, -2), Ilkel::L(0, -2, 0, -10)}),
          UcHaritasi{{u"U"_s, {0, 10, u"1"_s}}, {u"A"_s, {0, -10, u"2"_s}}},
          Nokta{-14, -1}, u"V"_s));
    t.emplace_back(u"SENSOR3"_s, s(u"Sensör, 3 telli PNP"_s, u"Sensör"_s,
          cz({Ilkel::R(-6, -6, 12, 12), Ilkel::T(u"PNP"_s, -5, -1, 2.5), Ilkel::L(0, 15, 0, 6),
             Ilkel::L(0, -6, 0, -15), Ilkel::L(6, -3, 10, -3), Ilkel::L(10, -3, 10, -15)}),
          UcHaritasi{{u"U"_s, {0, 15, u"BN"_s}}, {u"A"_s, {0, -15, u"BK"_s}}, {u"M"_s, {10, -15, u"BU"_s}}},
          Nokta{-20, -1}, u"B"_s));
    t.emplace_back(u"SENSOR3_NPN"_s, s(u"Sensör, 3 telli NPN"_s, u"Sensör"_s,
          cz({Ilkel::R(-6, -6, 12, 12), yazi(u"NPN"_s, 0, 0, 2.5), Ilkel::L(0, 15, 0, 6),
             Ilkel::L(0, -6, 0, -15), Ilkel::L(6, -3, 10, -3), Ilkel::L(10, -3, 10, -15)}),
          UcHaritasi{{u"U"_s, {0, 15, u"BN"_s}}, {u"A"_s, {0, -15, u"BK"_s}}, {u"M"_s, {10, -15, u"BU"_s}}},
          Nokta{-20, -1}, u"B"_s));
    t.emplace_back(u"SENSOR2"_s, s(u"Sensör, 2 telli"_s, u"Sensör"_s,
          cz({Ilkel::R(-6, -6, 12, 12), yazi(u"2T"_s, 0, 0, 2.5), Ilkel::L(0, 15, 0, 6),
             Ilkel::L(0, -6, 0, -15)}),
          UcHaritasi{{u"U"_s, {0, 15, u"BN"_s}}, {u"A"_s, {0, -15, u"BU"_s}}},
          Nokta{-20, -1}, u"B"_s));
    t.emplace_back(u"BASINC_SALTERI"_s, s(u"Basınç şalteri (NO)"_s, u"Sensör"_s,
          cz({kontak(), Ilkel::D(-2, 0, -8, 0), Ilkel::R(-14, -3, 6, 6), yazi(u"P"_s, -11, 0, 2.5)}),
          UcHaritasi{{u"U"_s, {0, 10, u"13"_s}}, {u"A"_s, {0, -10, u"14"_s}}},
          Nokta{-26, -1}, u"B"_s));
    t.emplace_back(u"ENKODER"_s, s(u"Artımlı enkoder (A, B, Z)"_s, u"Sensör"_s,
          cz({Ilkel::R(-5, -8, 30, 16), yazi(u"ENKODER"_s, 10, 0, 2.5), Ilkel::L(0, 15, 0, 8),
             Ilkel::L(10, 15, 10, 8), Ilkel::L(0, -15, 0, -8), Ilkel::L(10, -15, 10, -8),
             Ilkel::L(20, -15, 20, -8)}),
          UcHaritasi{{u"U1"_s, {0, 15, u"+"_s}}, {u"U2"_s, {10, 15, u"0V"_s}}, {u"A1"_s, {0, -15, u"A"_s}}, {u"A2"_s, {10, -15, u"B"_s}}, {u"A3"_s, {20, -15, u"Z"_s}}},
          Nokta{-18, -1}, u"B"_s));
    t.emplace_back(u"SICAKLIK"_s, s(u"Sıcaklık sensörü (PT100)"_s, u"Sensör"_s,
          cz({Ilkel::R(-6, -6, 12, 12), yazi(u"PT100"_s, 0, 0, 2.2), Ilkel::L(0, 15, 0, 6),
             Ilkel::L(0, -6, 0, -15)}),
          UcHaritasi{{u"U"_s, {0, 15, u"1"_s}}, {u"A"_s, {0, -15, u"2"_s}}},
          Nokta{-20, -1}, u"B"_s));
    t.emplace_back(u"PLC_G"_s, s(u"PLC girişi"_s, u"PLC"_s,
          cz({Ilkel::L(0, 10, 0, 0), Ilkel::R(-8, -8, 16, 8)}),
          UcHaritasi{{u"U"_s, {0, 10, u"I0.0"_s}}},
          Nokta{-8, -12}, u"A"_s,
          {.rol = u"plc"_s, .kanal = u"I"_s, .pano = {110, 100, 75}}));
    t.emplace_back(u"PLC_C"_s, s(u"PLC çıkışı"_s, u"PLC"_s,
          cz({Ilkel::R(-8, 0, 16, 8), Ilkel::L(0, 0, 0, -10)}),
          UcHaritasi{{u"A"_s, {0, -10, u"Q0.0"_s}}},
          Nokta{-8, 10}, u"A"_s,
          {.rol = u"plc"_s, .kanal = u"Q"_s, .pano = {110, 100, 75}}));
    t.emplace_back(u"PLC_AG"_s, s(u"PLC analog girişi"_s, u"PLC"_s,
          cz({Ilkel::L(0, 10, 0, 0), Ilkel::R(-8, -8, 16, 8), yazi(u"AI"_s, 0, -4, 2.5)}),
          UcHaritasi{{u"U"_s, {0, 10, u"IW64"_s}}},
          Nokta{-8, -12}, u"A"_s,
          {.rol = u"plc"_s, .kanal = u"IW"_s, .pano = {110, 100, 75}}));
    t.emplace_back(u"PLC_AC"_s, s(u"PLC analog çıkışı"_s, u"PLC"_s,
          cz({Ilkel::R(-8, 0, 16, 8), Ilkel::L(0, 0, 0, -10), yazi(u"AQ"_s, 0, 4, 2.5)}),
          UcHaritasi{{u"A"_s, {0, -10, u"QW64"_s}}},
          Nokta{-8, 10}, u"A"_s,
          {.rol = u"plc"_s, .kanal = u"QW"_s, .pano = {110, 100, 75}}));
    t.emplace_back(u"PLC_GUC"_s, s(u"PLC beslemesi"_s, u"PLC"_s,
          cz({Ilkel::R(-5, -8, 20, 8), yazi(u"PLC"_s, 5, -4, 2.5), Ilkel::L(0, 10, 0, 0),
             Ilkel::L(10, 10, 10, 0)}),
          UcHaritasi{{u"U1"_s, {0, 10, u"L+"_s}}, {u"U2"_s, {10, 10, u"M"_s}}},
          Nokta{-5, -13}, u"A"_s,
          {.rol = u"plc"_s, .pano = {110, 100, 75}}));
    t.emplace_back(u"HMI"_s, s(u"Operatör paneli (HMI)"_s, u"PLC"_s,
          cz({Ilkel::R(-5, -10, 25, 20), yazi(u"HMI"_s, 7.5, 0, 3), Ilkel::L(0, 15, 0, 10),
             Ilkel::L(10, 15, 10, 10)}),
          UcHaritasi{{u"U1"_s, {0, 15, u"L+"_s}}, {u"U2"_s, {10, 15, u"M"_s}}},
          Nokta{-18, -1}, u"A"_s,
          {.kapak = kapak_olcusu({200, 146}, Olcu2{192, 138}, 45, 0, 0)}));
    t.emplace_back(u"KLEMENS"_s, s(u"Klemens"_s, u"Bağlantı"_s,
          cz({Ilkel::C(0, 0, 1.5), Ilkel::L(0, 5, 0, 1.5), Ilkel::L(0, -1.5, 0, -5)}),
          UcHaritasi{{u"U"_s, {0, 5, u"1"_s}}, {u"A"_s, {0, -5, u"1"_s}}},
          Nokta{-8, -1}, u"X"_s,
          {.rol = u"klemens"_s, .seri = u"klemens"_s, .pano = {5.2, 50, 45}}));
    t.emplace_back(u"KLEMENS_PE"_s, s(u"Koruma iletkeni klemensi (PE)"_s, u"Bağlantı"_s,
          cz({Ilkel::C(0, 0, 1.5), Ilkel::L(0, 5, 0, 1.5), Ilkel::L(0, -1.5, 0, -5),
             Ilkel::L(1.5, 0, 4, 0), Ilkel::L(4, 0, 4, -1), Ilkel::L(2.5, -1, 5.5, -1),
             Ilkel::L(3, -2, 5, -2), Ilkel::L(3.5, -3, 4.5, -3)}),
          UcHaritasi{{u"U"_s, {0, 5, u"PE"_s}}, {u"A"_s, {0, -5, u"PE"_s}}},
          Nokta{-8, -1}, u"X"_s,
          {.rol = u"klemens"_s, .seri = u"klemens"_s, .pano = {5.2, 50, 45}, .pe = true}));
    t.emplace_back(u"KONNEKTOR"_s, s(u"Konnektör pini (fiş / soket)"_s, u"Bağlantı"_s,
          cz({Ilkel::L(0, 5, 0, 0), Ilkel::A(0, 0.5, 2.5, 180, 360), Ilkel::L(0, -2, 0, -5)}),
          UcHaritasi{{u"U"_s, {0, 5, u"1"_s}}, {u"A"_s, {0, -5, u"1"_s}}},
          Nokta{-11, -1}, u"X"_s,
          {.rol = u"klemens"_s, .seri = u"konnektor"_s}));
    t.emplace_back(u"GECIS"_s, s(u"Potansiyel / sayfa geçişi"_s, u"Bağlantı"_s,
          cz({Ilkel::L(0, 0, -3, 5), Ilkel::L(-3, 5, 3, 5), Ilkel::L(3, 5, 0, 0)}),
          UcHaritasi{{u"U"_s, {0, 0, u""_s}}},
          std::nullopt, u""_s,
          {.ek = {u"AD"_s}, .rol = u"gecis"_s}));
    t.emplace_back(u"TOPRAK"_s, s(u"Koruma topraklaması (PE)"_s, u"Bağlantı"_s,
          cz({Ilkel::L(0, 5, 0, 0), Ilkel::L(-4, 0, 4, 0), Ilkel::L(-2.5, -1.5, 2.5, -1.5),
             Ilkel::L(-1, -3, 1, -3)}),
          UcHaritasi{{u"U"_s, {0, 5, u""_s}}},
          std::nullopt, u""_s,
          {.rol = u"gecis"_s, .sabit_ad = u"PE"_s}));
    t.emplace_back(u"KAYNAK"_s, pn(u"Basınçlı hava kaynağı"_s, u"Pnömatik"_s,
          cz({Ilkel::C(0, 0, 5), Ilkel::L(-2, -2, 2, -2), Ilkel::L(2, -2, 0, 2),
             Ilkel::L(0, 2, -2, -2), Ilkel::L(5, 0, 10, 0)}),
          UcHaritasi{{u"P1"_s, {10, 0, u"1"_s}}},
          Nokta{-6, 7}, u"0P"_s));
    t.emplace_back(u"SARTLANDIRICI"_s, pn(u"Şartlandırıcı"_s, u"Pnömatik"_s,
          cz({Ilkel::R(0, -6, 20, 12), Ilkel::T(u"FRL"_s, 4, -1, 3), Ilkel::L(-5, 0, 0, 0),
             Ilkel::L(20, 0, 25, 0)}),
          UcHaritasi{{u"P1"_s, {-5, 0, u"1"_s}}, {u"P2"_s, {25, 0, u"2"_s}}},
          Nokta{0, 8}, u"0Z"_s));
    t.emplace_back(u"BASINC_REG"_s, pn(u"Basınç düşürücü (regülatör)"_s, u"Pnömatik"_s,
          cz({Ilkel::R(-6, -8, 12, 16), Ilkel::L(-1, -6, -1, 6), Ilkel::L(-1, 6, -2.5, 4),
             Ilkel::L(-1, 6, 0.5, 4), Ilkel::L(0, -15, 0, -8), Ilkel::L(0, 8, 0, 15),
             cizgi({{6, 0}, {7.5, 2}, {9, -2}, {10.5, 2}, {12, 0}})}),
          UcHaritasi{{u"P1"_s, {0, -15, u"1"_s}}, {u"P2"_s, {0, 15, u"2"_s}}},
          Nokta{-18, -1}, u"0V"_s));
    t.emplace_back(u"MANOMETRE"_s, pn(u"Manometre"_s, u"Pnömatik"_s,
          cz({Ilkel::C(0, 0, 5), Ilkel::L(-3, -3, 3, 3), Ilkel::L(3, 3, 1, 2.6),
             Ilkel::L(3, 3, 2.6, 1), Ilkel::L(0, -10, 0, -5)}),
          UcHaritasi{{u"P1"_s, {0, -10, u"1"_s}}},
          Nokta{7, -1}, u"0B"_s));
    t.emplace_back(u"VALF52"_s, pn(u"5/2 yön valfi, tek bobin, yay dönüşlü"_s, u"Pnömatik"_s,
          cz({kare(0), kare(20), Ilkel::L(25, 0, 35, 20), Ilkel::L(35, 0, 25, 20),
             Ilkel::L(5, 0, 5, 20), Ilkel::L(15, 0, 15, 20), Ilkel::R(-8, 5, 8, 10), yay(),
             Ilkel::L(25, 25, 25, 20), Ilkel::L(35, 25, 35, 20), Ilkel::L(25, -5, 25, 0),
             Ilkel::L(30, -5, 30, 0), Ilkel::L(35, -5, 35, 0)}),
          valf_uclari5(),
          Nokta{-14, -8}, u"1V"_s,
          {.ek = {u"Y"_s}}));
    t.emplace_back(u"VALF32"_s, pn(u"3/2 yön valfi, tek bobin, yay dönüşlü (NC)"_s, u"Pnömatik"_s,
          cz({kare(0), kare(20), Ilkel::L(5, 0, 10, 20), t_kapali(15, false),
             Ilkel::L(35, 0, 30, 20), t_kapali(25, false), Ilkel::R(-8, 5, 8, 10), yay(),
             Ilkel::L(30, 25, 30, 20), Ilkel::L(25, -5, 25, 0), Ilkel::L(35, -5, 35, 0)}),
          UcHaritasi{{u"P2"_s, {30, 25, u"2"_s}}, {u"P1"_s, {25, -5, u"1"_s}}, {u"P3"_s, {35, -5, u"3"_s}}},
          Nokta{-14, -8}, u"1V"_s,
          {.ek = {u"Y"_s}}));
    t.emplace_back(u"VALF53"_s, pn(u"5/3 yön valfi, orta konum kapalı, çift bobin"_s, u"Pnömatik"_s,
          cz({kare(0), kare(20), kare(40), Ilkel::L(5, 0, 5, 20), Ilkel::L(15, 0, 15, 20),
             Ilkel::L(45, 0, 55, 20), Ilkel::L(55, 0, 45, 20), t_kapali(25, true),
             t_kapali(35, true), t_kapali(25, false), t_kapali(30, false), t_kapali(35, false),
             Ilkel::R(-8, 5, 8, 10), Ilkel::R(60, 5, 8, 10), Ilkel::L(25, 25, 25, 20),
             Ilkel::L(35, 25, 35, 20), Ilkel::L(25, -5, 25, 0), Ilkel::L(30, -5, 30, 0),
             Ilkel::L(35, -5, 35, 0)}),
          valf_uclari5(),
          Nokta{-14, -8}, u"1V"_s,
          {.ek = {u"Y"_s, u"Y2"_s}}));
    t.emplace_back(u"HIZ_AYAR"_s, pn(u"Tek yönlü hız ayar valfi"_s, u"Pnömatik"_s,
          cz({Ilkel::R(-4, -8, 8, 16), Ilkel::L(-2, -6, 2, 6), Ilkel::L(0, -15, 0, -8),
             Ilkel::L(0, 8, 0, 15)}),
          UcHaritasi{{u"P1"_s, {0, -15, u"1"_s}}, {u"P2"_s, {0, 15, u"2"_s}}},
          Nokta{6, -1}, u"1V"_s));
    t.emplace_back(u"CEK_VALF"_s, pn(u"Çek valf"_s, u"Pnömatik"_s,
          cz({Ilkel::C(0, 1, 2.5), Ilkel::L(-4, 1, 0, -3.5), Ilkel::L(0, -3.5, 4, 1),
             Ilkel::L(0, -10, 0, -3.5), Ilkel::L(0, 3.5, 0, 10)}),
          UcHaritasi{{u"P1"_s, {0, -10, u"1"_s}}, {u"P2"_s, {0, 10, u"2"_s}}},
          Nokta{6, -1}, u"1V"_s));
    t.emplace_back(u"SUSTURUCU"_s, pn(u"Susturucu"_s, u"Pnömatik"_s,
          cz({Ilkel::L(0, 5, 0, 1), Ilkel::R(-2.5, -5, 5, 6), Ilkel::L(-2.5, -1.5, 2.5, -1.5),
             Ilkel::L(-2.5, -3.5, 2.5, -3.5)}),
          UcHaritasi{{u"P1"_s, {0, 5, u"3"_s}}},
          Nokta{4, -3}, u"1Z"_s));
    t.emplace_back(u"SILINDIR"_s, pn(u"Çift etkili silindir"_s, u"Pnömatik"_s,
          cz({Ilkel::R(0, 0, 60, 14), Ilkel::L(20, 0, 20, 14), Ilkel::R(20, 5.5, 55, 3),
             Ilkel::L(5, -5, 5, 0), Ilkel::L(55, -5, 55, 0)}),
          UcHaritasi{{u"P1"_s, {5, -5, u"1"_s}}, {u"P2"_s, {55, -5, u"2"_s}}},
          Nokta{-2, 17}, u"1A"_s,
          {.hava = u"cift"_s}));
    t.emplace_back(u"SILINDIR_TEK"_s, pn(u"Tek etkili silindir, yay dönüşlü"_s, u"Pnömatik"_s,
          cz({Ilkel::R(0, 0, 60, 14), Ilkel::L(20, 0, 20, 14), Ilkel::R(20, 5.5, 55, 3),
             Ilkel::L(5, -5, 5, 0),
             cizgi({{24, 1}, {28, 13}, {32, 1}, {36, 13}, {40, 1}, {44, 13}, {48, 1}, {52, 13}, {56, 1}})}),
          UcHaritasi{{u"P1"_s, {5, -5, u"1"_s}}},
          Nokta{-2, 17}, u"1A"_s,
          {.hava = u"tek"_s}));
    t.emplace_back(u"VAKUM_EJEKTOR"_s, pn(u"Vakum ejektörü"_s, u"Pnömatik"_s,
          cz({Ilkel::R(-10, -6, 20, 12), Ilkel::L(-15, 0, -4, 0), Ilkel::L(-4, 2, 0, 0.6),
             Ilkel::L(-4, -2, 0, -0.6), Ilkel::L(0, 0.6, 0, 10), Ilkel::L(0, -0.6, 4, -2),
             Ilkel::L(4, 0, 15, 0)}),
          UcHaritasi{{u"P1"_s, {-15, 0, u"1"_s}}, {u"P3"_s, {15, 0, u"3"_s}}, {u"P2"_s, {0, 10, u"2"_s}}},
          Nokta{-14, 8}, u"1V"_s));
    t.emplace_back(u"VANTUZ"_s, pn(u"Vakum vantuzu"_s, u"Pnömatik"_s,
          cz({Ilkel::L(0, 10, 0, 3), Ilkel::L(-2, 3, 2, 3),
             cizgi({{-2, 3}, {-5, -2}, {5, -2}, {2, 3}})}),
          UcHaritasi{{u"P1"_s, {0, 10, u"1"_s}}},
          Nokta{7, -1}, u"1Z"_s));
    t.emplace_back(u"KONUM"_s, pn(u"Sensörün silindirdeki yeri"_s, u"Pnömatik"_s,
          cz({Ilkel::L(0, 0, 0, 8), Ilkel::L(-2, 8, 2, 8)}),
          UcHaritasi{},
          Nokta{-6, 10}, u"1B"_s));
    t.emplace_back(u"POMPA"_s, pn(u"Hidrolik pompa (sabit debili)"_s, u"Hidrolik"_s,
          cz({Ilkel::C(0, 0, 8), cizgi({{0, 8}, {-2.5, 3.5}, {2.5, 3.5}, {0, 8}}),
             Ilkel::L(0, 15, 0, 8), Ilkel::L(0, -15, 0, -8), Ilkel::D(8, 0, 15, 0)}),
          UcHaritasi{{u"P"_s, {0, 15, u"P"_s}}, {u"S"_s, {0, -15, u"S"_s}}},
          Nokta{-20, -1}, u"0P"_s,
          {.pompa = true}));
    t.emplace_back(u"TANK"_s, pn(u"Hidrolik tank"_s, u"Hidrolik"_s,
          cz({cizgi({{-8, 4}, {-8, -4}, {8, -4}, {8, 4}}), Ilkel::L(0, 10, 0, -2)}),
          UcHaritasi{{u"T"_s, {0, 10, u"T"_s}}},
          Nokta{10, -1}, u"0Z"_s));
    t.emplace_back(u"EMNIYET_VALFI"_s, pn(u"Emniyet (basınç sınırlama) valfi"_s, u"Hidrolik"_s,
          cz({Ilkel::R(-6, -8, 12, 16), Ilkel::L(2.5, -5, 2.5, 5), Ilkel::L(2.5, 5, 1, 3),
             Ilkel::L(2.5, 5, 4, 3), Ilkel::L(0, -15, 0, -8), Ilkel::L(0, 8, 0, 15),
             Ilkel::D(0, -11, -9, -11), Ilkel::D(-9, -11, -9, 0), Ilkel::D(-9, 0, -6, 0),
             cizgi({{6, 0}, {7.5, 2}, {9, -2}, {10.5, 2}, {12, 0}})}),
          UcHaritasi{{u"P"_s, {0, -15, u"P"_s}}, {u"T"_s, {0, 15, u"T"_s}}},
          Nokta{-22, -1}, u"0V"_s));
    t.emplace_back(u"FILTRE"_s, pn(u"Filtre"_s, u"Hidrolik"_s,
          cz({cizgi({{0, 6}, {6, 0}, {0, -6}, {-6, 0}, {0, 6}}), Ilkel::D(-6, 0, 6, 0),
             Ilkel::L(0, 10, 0, 6), Ilkel::L(0, -6, 0, -10)}),
          UcHaritasi{{u"P1"_s, {0, -10, u"1"_s}}, {u"P2"_s, {0, 10, u"2"_s}}},
          Nokta{8, -1}, u"0Z"_s));
    t.emplace_back(u"VALF43"_s, pn(u"4/3 yön valfi, orta konum kapalı, çift bobin"_s, u"Hidrolik"_s,
          cz({kare(0), kare(20), kare(40), Ilkel::L(5, 0, 5, 20), Ilkel::L(15, 0, 15, 20),
             Ilkel::L(45, 0, 55, 20), Ilkel::L(55, 0, 45, 20), t_kapali(25, true),
             t_kapali(35, true), t_kapali(25, false), t_kapali(35, false), Ilkel::R(-8, 5, 8, 10),
             Ilkel::R(60, 5, 8, 10), Ilkel::L(25, 25, 25, 20), Ilkel::L(35, 25, 35, 20),
             Ilkel::L(25, -5, 25, 0), Ilkel::L(35, -5, 35, 0)}),
          valf_uclari4(),
          Nokta{-14, -8}, u"1V"_s,
          {.ek = {u"Y"_s, u"Y2"_s}}));
    return t;
}

}  // namespace

const std::vector<std::pair<QString, Sembol>>& temel_semboller() {
    static const std::vector<std::pair<QString, Sembol>> tablo = kur();
    return tablo;
}

}  // namespace dv::semboller::ic
