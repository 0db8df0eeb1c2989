#!/usr/bin/env python3
"""Writes the maker catalogues shipped beside the program (dv/veri/uretici).

The values are typical ratings and sizes of each device class; the order
numbers follow each file's own scheme and are for choosing and testing, not
for ordering. Run from the repository root; the files are committed.
"""
import json
import os

KLASOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dv", "veri", "uretici")
ALINDI = "2026-12-01"
TARIH = "2026-11-15"


def kayit(dosya, uretici, no, tur, tanim, seri, degerler, not_=""):
    return {
        "uretici": uretici, "siparis_no": no, "tur": tur, "tanim": tanim, "seri": seri,
        "degerler": degerler, "fiyat": None, "para": "",
        "kaynak": {"dosya": dosya, "dil": "tr", "tarih": TARIH, "alindi": ALINDI}, "not": not_,
    }


def yaz(ad, uretici, kayitlar):
    belge = {"bicim": "dv-katalog-1", "urun": "TESMAR DRAVON", "surum": "0.1.3",
             "uretici_verisi": {"ad": uretici, "alindi": ALINDI}, "kayitlar": kayitlar}
    with open(os.path.join(KLASOR, ad), "w", encoding="utf-8", newline="\n") as f:
        json.dump(belge, f, ensure_ascii=False, indent=1)
    return len(kayitlar)


def virgul(x):
    return ("%g" % x).replace(".", ",")


def kontaktorler():
    u, d = "Federal Elektrik", "federal_kontaktor.pdf"
    # (AC-3 A, kW at 400 V, AC-1 A, width, height, depth, coil W, loss W, fuse)
    boylar = [(9, 4, 25, 45, 74, 80, 2.0, 1.1, "25 A gG"), (12, 5.5, 25, 45, 74, 80, 2.0, 1.6, "25 A gG"),
              (18, 7.5, 32, 45, 74, 85, 2.0, 2.3, "32 A gG"), (25, 11, 40, 45, 85, 95, 2.2, 3.2, "40 A gG"),
              (32, 15, 50, 55, 85, 100, 2.2, 4.5, "63 A gG"), (40, 18.5, 60, 55, 114, 115, 3.0, 5.6, "80 A gG"),
              (50, 22, 80, 55, 114, 115, 3.0, 7.3, "100 A gG"), (65, 30, 80, 70, 125, 125, 4.5, 9.5, "125 A gG"),
              (80, 37, 125, 70, 125, 125, 4.5, 12.0, "160 A gG"), (95, 45, 125, 70, 130, 130, 4.5, 15.5, "160 A gG")]
    bobinler = [("AC", 24, "B7"), ("AC", 110, "F7"), ("AC", 230, "P7"), ("DC", 24, "BD")]
    l = []
    for ac3, kw, ac1, en, boy, der, bobin, kayip, sig in boylar:
        for yardimci in ("10", "01"):
            for tur_, v, kod in bobinler:
                no = "FK-%02d%s-%s" % (ac3, yardimci, kod)
                l.append(kayit(d, u, no, "kontaktor",
                               "Kontaktör %d A (%s kW), bobin %d V %s, 1%s" % (ac3, virgul(kw), v, tur_,
                                                                             "NO" if yardimci == "10" else "NC"),
                               "FK", {"ac3_akim": ac3, "ac3_guc": kw, "ac1_akim": ac1, "bobin_turu": tur_,
                                      "bobin_gerilimi": v, "bobin_gucu": bobin if tur_ == "AC" else bobin + 0.4,
                                      "ana_kontak": 3, "yardimci_no": 1 if yardimci == "10" else 0,
                                      "yardimci_nc": 0 if yardimci == "10" else 1, "guc_kaybi": kayip,
                                      "yukseklik": boy, "genislik": en, "derinlik": der, "ip": "IP20",
                                      "sigorta": sig}))
    # Motor protection switches: setting ranges.
    araliklar = [(0.1, 0.16), (0.16, 0.25), (0.25, 0.4), (0.4, 0.63), (0.63, 1), (1, 1.6), (1.6, 2.5),
                 (2.5, 4), (4, 6.3), (6.3, 10), (9, 14), (13, 18), (17, 23), (20, 25), (24, 32)]
    for alt, ust in araliklar:
        no = "FMK-%s" % virgul(ust).replace(",", "")
        l.append(kayit(d, u, no, "kesici", "Motor koruma şalteri %s–%s A" % (virgul(alt), virgul(ust)), "FMK",
                       {"anma_akimi": ust, "ayar_araligi": "%s–%s A" % (virgul(alt), virgul(ust)), "kutup": 3,
                        "egri": "Sınıf 10", "kesme_kapasitesi": 50 if ust <= 10 else 15, "guc_kaybi": 5.0,
                        "yukseklik": 90, "genislik": 45, "derinlik": 97}))
    return yaz("federal_elektrik.json", u, l)


def sigortalar():
    u, d = "Sigma Elektrik", "sigma_mcb.pdf"
    l = []
    for egri in ("B", "C", "D"):
        for kutup in (1, 2, 3, 4):
            for akim in (1, 2, 4, 6, 10, 13, 16, 20, 25, 32, 40, 50, 63):
                if egri == "D" and akim < 2:
                    continue
                no = "SM-%s%d-%dP" % (egri, akim, kutup)
                l.append(kayit(d, u, no, "kesici", "Otomatik sigorta %s%d, %d kutup, 6 kA" % (egri, akim, kutup),
                               "SM6", {"anma_akimi": akim, "kutup": kutup, "egri": egri, "kesme_kapasitesi": 6,
                                       "guc_kaybi": round(0.9 + akim * 0.08, 2) * kutup, "yukseklik": 85,
                                       "genislik": 17.5 * kutup, "derinlik": 70}))
    for akim in (25, 40, 63):
        for kacak in (30, 300):
            no = "SK-%d-%d" % (akim, kacak)
            l.append(kayit(d, u, no, "kesici", "Kaçak akım rölesi 4 kutup %d A, %d mA" % (akim, kacak), "SK",
                           {"anma_akimi": akim, "kutup": 4, "egri": "AC tipi %d mA" % kacak,
                            "kesme_kapasitesi": 10, "yukseklik": 85, "genislik": 70, "derinlik": 75}))
    return yaz("sigma_elektrik.json", u, l)


def klemensler():
    u, d = "Klemsan", "klemsan_klemens.pdf"
    l = []
    # (section mm², width mm, rated A)
    for kesit, en, akim in ((2.5, 5.2, 24), (4, 6.2, 32), (6, 8.2, 41), (10, 10.2, 57), (16, 12.2, 76),
                            (35, 16.2, 125)):
        for tip, ad in (("V", "vidalı"), ("Y", "yaylı")):
            for renk, rk in (("gri", "G"), ("mavi", "M"), ("turuncu", "T")):
                no = "KL-%s%s-%s" % (tip, virgul(kesit).replace(",", ""), rk)
                l.append(kayit(d, u, no, "genel", "Geçiş klemensi %s mm² %s, %s, %d A" % (virgul(kesit), ad, renk, akim),
                               "KL" + tip, {"genislik": en, "yukseklik": 47 if kesit < 10 else 56,
                                            "derinlik": 42.5 if kesit < 10 else 50}))
            no = "KL-%sPE%s" % (tip, virgul(kesit).replace(",", ""))
            l.append(kayit(d, u, no, "genel", "Topraklama klemensi %s mm² %s, sarı-yeşil" % (virgul(kesit), ad),
                           "KL" + tip, {"genislik": en, "yukseklik": 47 if kesit < 10 else 56,
                                        "derinlik": 42.5 if kesit < 10 else 50}))
        for kat in (2, 3):
            no = "KL-K%d-%s" % (kat, virgul(kesit).replace(",", ""))
            if kesit <= 6:
                l.append(kayit(d, u, no, "genel", "%d katlı klemens %s mm²" % (kat, virgul(kesit)), "KLK",
                               {"genislik": en, "yukseklik": 65 + 10 * kat, "derinlik": 60}))
    for kutup in (1, 2, 4):
        for v in (12, 24, 48, 110, 230):
            for tip, ad in (("AC", "AC"), ("DC", "DC")):
                if tip == "AC" and v < 24:
                    continue
                no = "KR-%d%s%d" % (kutup, tip[0], v)
                l.append(kayit(d, u, no, "genel", "Röle modülü %d C/O, %d V %s, DIN ray soketli" % (kutup, v, ad),
                               "KR", {"genislik": 6.2 if kutup == 1 else 15.5 * kutup / 2 + 8,
                                      "yukseklik": 80, "derinlik": 70}))
    for en in (25, 40, 60, 80, 100):
        for boy in (40, 60, 80, 100):
            no = "KK-%d%d" % (en, boy)
            l.append(kayit(d, u, no, "genel", "Kablo kanalı %d×%d mm, 2 m, gri" % (en, boy), "KK",
                           {"genislik": en, "yukseklik": boy, "derinlik": 2000}))
    return yaz("klemsan.json", u, l)


def entes():
    u, d = "Entes Elektronik", "entes_urun_listesi.pdf"
    l = []
    for ad, kod, en in (("Faz sırası ve faz kaybı rölesi", "FR", 17.5), ("Gerilim koruma rölesi", "GR", 35),
                        ("Seviye kontrol rölesi", "SR", 35), ("Termistör koruma rölesi", "TR", 17.5),
                        ("Akım koruma rölesi", "AR", 35)):
        for v in (24, 110, 230, 400):
            for cikis in (1, 2):
                l.append(kayit(d, u, "%s-%d-%dC" % (kod, v, cikis), "genel",
                               "%s, besleme %d V, %d C/O" % (ad, v, cikis), kod,
                               {"genislik": en, "yukseklik": 90, "derinlik": 60}))
    for olcu, kod in (("Dijital voltmetre", "DV"), ("Dijital ampermetre", "DA"), ("Dijital frekansmetre", "DF"),
                      ("Enerji analizörü", "EA"), ("Çok fonksiyonlu ölçü aleti", "MP")):
        for boyut in (48, 72, 96):
            for hab in ("", "-RS"):
                l.append(kayit(d, u, "%s%d%s" % (kod, boyut, hab), "kapak_cihazi",
                               "%s %d×%d mm%s" % (olcu, boyut, boyut, ", RS-485 Modbus" if hab else ""), kod,
                               {"kesim_eni": boyut - 4, "kesim_boyu": boyut - 4, "genislik": boyut,
                                "yukseklik": boyut, "derinlik": 60 if boyut < 96 else 75, "ip": "IP54"}))
    for primer in (50, 75, 100, 150, 200, 250, 300, 400, 500, 600, 800, 1000, 1250, 1500, 2000):
        for sinif in ("0,5", "1"):
            l.append(kayit(d, u, "AT-%d-5-%s" % (primer, sinif.replace(",", "")), "genel",
                           "Akım trafosu %d/5 A, sınıf %s, 5 VA" % (primer, sinif), "AT",
                           {"genislik": 70 if primer < 600 else 105, "yukseklik": 90 if primer < 600 else 125,
                            "derinlik": 40}))
    for kademe in (3, 5, 7, 12):
        l.append(kayit(d, u, "RG-%d" % kademe, "kapak_cihazi", "Reaktif güç kontrol rölesi %d kademe" % kademe, "RG",
                       {"kesim_eni": 92, "kesim_boyu": 92, "genislik": 96, "yukseklik": 96, "derinlik": 70,
                        "ip": "IP54"}))
    return yaz("entes_elektronik.json", u, l)


def plc():
    u, d = "Emko Elektronik", "emko_plc_hmi.pdf"
    l = []
    for giris, cikis in ((8, 6), (12, 8), (16, 12), (24, 16), (36, 24)):
        for cikis_tipi, ad in (("R", "röle"), ("T", "transistör")):
            for besleme in ("24DC", "230AC"):
                l.append(kayit(d, u, "EP-%d%d%s-%s" % (giris, cikis, cikis_tipi, besleme), "genel",
                               "PLC ana birim %d giriş / %d %s çıkış, besleme %s" % (giris, cikis, ad,
                                                                                     besleme.replace("DC", " V DC").replace("AC", " V AC")),
                               "EP", {"genislik": 70 + giris * 2.5, "yukseklik": 90, "derinlik": 75}))
    for modul, ad, en in (("DI16", "16 dijital giriş", 25), ("DO16T", "16 transistör çıkış", 25),
                          ("DO8R", "8 röle çıkış", 35), ("AI4", "4 analog giriş 0-10 V / 4-20 mA", 25),
                          ("AO2", "2 analog çıkış", 25), ("TC4", "4 termokupl girişi", 25),
                          ("RTD4", "4 Pt100 girişi", 25), ("ETH", "Ethernet Modbus TCP haberleşme", 25),
                          ("RS485", "RS-485 Modbus RTU haberleşme", 25), ("CNT2", "2 kanal hızlı sayıcı", 25)):
        l.append(kayit(d, u, "EM-" + modul, "genel", "PLC genişleme modülü, " + ad, "EM",
                       {"genislik": en, "yukseklik": 90, "derinlik": 75}))
    for inc, en, boy, kesim_en, kesim_boy in ((4.3, 128, 102, 119, 93), (7, 200, 146, 192, 138),
                                              (10.1, 271, 196, 259, 184), (15, 399, 306, 385, 292)):
        for hab in ("", "E"):
            l.append(kayit(d, u, "EH-%s%s" % (str(inc).replace(".", ""), hab), "kapak_cihazi",
                           "Dokunmatik operatör paneli %s inç%s" % (virgul(inc), ", Ethernet" if hab else ""), "EH",
                           {"kesim_eni": kesim_en, "kesim_boyu": kesim_boy, "genislik": en, "yukseklik": boy,
                            "derinlik": 45, "ip": "IP65"}))
    for boyut in (48, 72, 96):
        for cikis in ("R", "S", "A"):
            l.append(kayit(d, u, "ESM-%d%s" % (boyut, cikis), "kapak_cihazi",
                           "PID sıcaklık kontrol cihazı %d×%d mm, %s çıkış" % (boyut, boyut,
                                                                               {"R": "röle", "S": "SSR", "A": "4-20 mA"}[cikis]),
                           "ESM", {"kesim_eni": boyut - 3, "kesim_boyu": boyut - 3, "genislik": boyut,
                                   "yukseklik": boyut, "derinlik": 90, "ip": "IP65"}))
    return yaz("emko_elektronik.json", u, l)


def butonlar():
    u, d = "Emas Elektrik", "emas_kumanda.pdf"
    l = []
    renkler = (("kırmızı", "K"), ("yeşil", "Y"), ("sarı", "S"), ("mavi", "M"), ("beyaz", "B"), ("siyah", "S2"))
    for tip, ad, kontak in (("BN", "Buton, yaylı", "1NO"), ("BK", "Buton, yaylı", "1NC"),
                            ("BI", "Işıklı buton 24 V LED", "1NO"), ("SL", "Sinyal lambası 24 V LED", ""),
                            ("SL230", "Sinyal lambası 230 V LED", "")):
        for renk, rk in renkler:
            if tip.startswith("SL") and rk == "S2":
                continue
            no = "%s-22-%s" % (tip, rk)
            l.append(kayit(d, u, no, "kapak_cihazi", "%s Ø22, %s%s" % (ad, renk, ", " + kontak if kontak else ""),
                           "E22", {"delik_capi": 22.3, "genislik": 30, "yukseklik": 30,
                                   "derinlik": 45 if tip != "SL" else 38, "renk": renk, "ip": "IP65"}))
    for konum in (2, 3):
        for anahtarli in (False, True):
            no = "SK-22-%d%s" % (konum, "A" if anahtarli else "")
            l.append(kayit(d, u, no, "kapak_cihazi", "%s Ø22, %d konum" % ("Anahtarlı seçici" if anahtarli else "Seçici şalter", konum),
                           "E22", {"delik_capi": 22.3, "genislik": 30, "yukseklik": 30, "derinlik": 55,
                                   "renk": "siyah", "ip": "IP65"}))
    for cap in (40, 60):
        l.append(kayit(d, u, "AS-22-%d" % cap, "kapak_cihazi", "Acil stop butonu Ø22, mantar Ø%d, çevirmeli, 1NC" % cap,
                       "E22", {"delik_capi": 22.3, "genislik": cap, "yukseklik": cap, "derinlik": 60,
                               "renk": "kırmızı", "ip": "IP66"}))
    for akim in (10, 16, 20, 25, 32, 40, 63, 80, 100):
        for kutup in (1, 3, 4):
            l.append(kayit(d, u, "PS-%d-%d" % (akim, kutup), "kapak_cihazi",
                           "Pako şalter 0-1, %d A, %d kutup, pano önü" % (akim, kutup), "PS",
                           {"delik_capi": 22.3 if akim < 25 else 30.5, "genislik": 48 if akim < 40 else 64,
                            "yukseklik": 48 if akim < 40 else 64, "derinlik": 40 + 10 * kutup, "ip": "IP65"}))
    for tip in ("makaralı kol", "pimli", "ayarlı kol", "yaylı çubuk"):
        for kontak in ("1NO+1NC", "2NC"):
            no = "SN-%s-%s" % (tip.split()[0][:3].upper(), kontak.replace("+", ""))
            l.append(kayit(d, u, no, "genel", "Sınır şalteri, %s, %s" % (tip, kontak), "SN",
                           {"genislik": 40, "yukseklik": 72, "derinlik": 36}))
    for delik in (1, 2, 3, 4, 5):
        l.append(kayit(d, u, "KK-%d" % delik, "genel", "Kumanda kutusu %d delikli Ø22, boş" % delik, "KK",
                       {"genislik": 70, "yukseklik": 70 + 40 * (delik - 1) if delik > 1 else 70, "derinlik": 70}))
    return yaz("emas_elektrik.json", u, l)


def motorlar():
    u, d = "GAMAK", "gamak_motor.pdf"
    l = []
    # kW, frame, 4-pole rpm, current at 400 V, efficiency %, cos φ, weight kg, J kg·m²
    sira = [(0.37, "71", 1380, 1.05, 72.5, 0.72, 6.5, 0.0009), (0.55, "80", 1390, 1.5, 77.1, 0.74, 8.5, 0.0017),
            (0.75, "80", 1395, 1.9, 79.6, 0.75, 9.5, 0.0021), (1.1, "90S", 1420, 2.6, 81.4, 0.78, 13, 0.0035),
            (1.5, "90L", 1420, 3.5, 82.8, 0.79, 15, 0.0045), (2.2, "100L", 1430, 4.9, 84.3, 0.8, 22, 0.0075),
            (3, "100L", 1430, 6.5, 85.5, 0.81, 25, 0.0093), (4, "112M", 1440, 8.4, 86.6, 0.82, 32, 0.0125),
            (5.5, "132S", 1450, 11.2, 87.7, 0.83, 46, 0.027), (7.5, "132M", 1455, 15.1, 88.7, 0.83, 56, 0.035),
            (11, "160M", 1465, 21.6, 89.8, 0.84, 92, 0.075), (15, "160L", 1465, 29.2, 90.6, 0.84, 110, 0.092),
            (18.5, "180M", 1470, 35.5, 91.2, 0.85, 165, 0.14), (22, "180L", 1470, 41.8, 91.6, 0.85, 180, 0.17),
            (30, "200L", 1475, 56.5, 92.3, 0.85, 250, 0.29), (37, "225S", 1480, 69.0, 92.7, 0.85, 300, 0.41),
            (45, "225M", 1480, 83.0, 93.1, 0.86, 330, 0.48), (55, "250M", 1480, 101.0, 93.5, 0.86, 400, 0.66)]
    for kw, govde, devir, akim, verim, cos, kg, j in sira:
        for kutup, carpan in ((2, 2.0), (4, 1.0), (6, 0.66)):
            n = round(devir * carpan + (40 if kutup == 2 else 0))
            moment = round(kw * 9550 / n, 2)
            for montaj in ("B3", "B5", "B14"):
                if montaj == "B14" and kw > 7.5:
                    continue
                no = "GM-%s-%d-%s" % (virgul(kw).replace(",", "."), kutup, montaj)
                l.append(kayit(d, u, no, "asenkron_motor",
                               "Asenkron motor %s kW, %d kutup, IE3, %s" % (virgul(kw), kutup, montaj), "IE3",
                               {"P_anma": kw, "n_anma": n, "I_anma": round(akim * (1.08 if kutup == 6 else 1.0), 2),
                                "M_anma": moment, "cos_fi": cos, "verim": verim, "J": j * (kutup / 4), "agirlik": kg,
                                "govde": govde, "ip": "IP55", "montaj": montaj}))
    return yaz("gamak.json", u, l)


def servolar():
    u, d = "WAT Motor", "wat_servo.pdf"
    l = []
    # (W, rated Nm, rated rpm, rated A, stall Nm, J kg·m², kg, flange)
    sira = [(100, 0.32, 3000, 0.9, 0.32, 0.0000051, 0.5, 40), (200, 0.64, 3000, 1.5, 0.64, 0.000018, 0.9, 60),
            (400, 1.27, 3000, 2.6, 1.27, 0.000034, 1.3, 60), (750, 2.39, 3000, 4.6, 2.39, 0.000105, 2.6, 80),
            (1000, 4.77, 2000, 5.6, 4.77, 0.00068, 5.5, 130), (1500, 7.16, 2000, 8.3, 7.16, 0.00098, 7.0, 130),
            (2000, 9.55, 2000, 11.0, 9.55, 0.0013, 8.5, 130), (3000, 14.3, 2000, 16.5, 14.3, 0.0046, 13, 180)]
    for w, m, n, i, m0, j, kg, flans in sira:
        for fren in (False, True):
            for enkoder, ek in (("17 bit mutlak", "A17"), ("23 bit mutlak çok tur", "A23")):
                no = "WS-%d-%d-%s%s" % (flans, w, ek, "-B" if fren else "")
                l.append(kayit(d, u, no, "servo_motor",
                               "Servo motor %d W, %s Nm, %d dev/dk%s" % (w, virgul(m), n, ", frenli" if fren else ""),
                               "WS", {"n_anma": n, "M_anma": m, "I_anma": i, "M0": m0, "I0": round(i * 1.05, 2),
                                      "J": j * (1.1 if fren else 1), "kT": round(m / i, 3), "M_maks": round(m * 3, 2),
                                      "I_maks": round(i * 3, 1), "n_maks": 5000 if n == 3000 else 3000,
                                      "agirlik": kg + (0.6 if fren else 0), "fren": "24 V DC" if fren else "yok",
                                      "enkoder": enkoder, "ip": "IP65", "surucu_anma_akimi": i,
                                      "surucu_maks_akimi": round(i * 3, 1), "mil_capi": 8 if flans == 40 else 14 if flans == 60 else 19 if flans == 80 else 22}))
    for kw, akim in ((0.1, 0.9), (0.2, 1.5), (0.4, 2.6), (0.75, 4.6), (1.0, 5.6), (1.5, 8.3), (2.0, 11.0), (3.0, 16.5)):
        for hab in ("PT", "EC"):
            l.append(kayit(d, u, "WD-%s-%s" % (virgul(kw).replace(",", "."), hab), "surucu",
                           "Servo sürücü %s kW, %s" % (virgul(kw), "darbe / yön" if hab == "PT" else "EtherCAT"),
                           "WD", {"P_anma": kw, "I_anma": akim, "I_maks": round(akim * 3, 1),
                                  "besleme": "1~230 V" if kw <= 1.5 else "3~400 V", "guc_kaybi": round(kw * 60 + 12, 1),
                                  "yukseklik": 170, "genislik": 45 if kw <= 0.4 else 55 if kw <= 1 else 80,
                                  "derinlik": 170}))
    # Planetary gearboxes for the servo flanges.
    for flans, m2 in ((60, 18), (80, 40), (120, 120), (160, 300)):
        for oran in (3, 4, 5, 7, 10, 16, 20, 25, 35, 50, 70, 100):
            kademe = 1 if oran <= 10 else 2
            l.append(kayit(d, u, "WP%d-%d" % (flans, oran), "reduktor",
                           "Planet redüktör %d mm, i = %d, %d kademe" % (flans, oran, kademe), "WP",
                           {"oran": oran, "verim": 97 if kademe == 1 else 94, "J": round(0.00002 * (flans / 60) ** 4 / kademe, 8),
                            "M2_anma": m2 * (0.85 if oran in (3, 70, 100) else 1),
                            "M2_maks": m2 * 2, "n1_maks": 6000 if flans <= 80 else 4500,
                            "bosluk": 5 if kademe == 1 else 8, "yapi": "planet",
                            "agirlik": round(0.9 * (flans / 60) ** 3 * (1 + 0.3 * (kademe - 1)), 2),
                            "genislik": flans, "yukseklik": flans, "derinlik": round(flans * (1.6 if kademe == 1 else 2.1))}))
    return yaz("wat_motor.json", u, l)


def pnomatik():
    u, d = "MERT", "mert_pnomatik.pdf"
    l = []
    mil = {16: 6, 20: 8, 25: 10, 32: 12, 40: 16, 50: 20, 63: 20, 80: 25, 100: 25, 125: 32}
    baglanti = {16: "M5", 20: "G1/8", 25: "G1/8", 32: "G1/8", 40: "G1/4", 50: "G1/4", 63: "G3/8", 80: "G3/8",
                100: "G1/2", 125: "G1/2"}
    for cap, m in mil.items():
        for strok in (25, 50, 75, 100, 125, 150, 200, 250, 300, 400, 500):
            if cap <= 20 and strok > 200:
                continue
            tip = "ISO 6432" if cap <= 25 else "ISO 15552"
            no = "MC-%d-%d" % (cap, strok)
            govde = 45 + cap * 1.4 if cap > 25 else 60 + cap
            l.append(kayit(d, u, no, "silindir", "Pnömatik silindir Ø%d × %d, çift etkili, %s, manyetik" % (cap, strok, tip),
                           tip, {"cap": cap, "strok": strok, "mil_capi": m, "baglanti": baglanti[cap],
                                 "genislik": round(cap * 1.25 + 10) if cap > 25 else cap + 6,
                                 "yukseklik": round(cap * 1.25 + 10) if cap > 25 else cap + 6,
                                 "derinlik": round(govde + strok)}))
    for islev in ("3/2", "5/2", "5/3 kapalı orta"):
        for bag, debi in (("M5", 180), ("G1/8", 700), ("G1/4", 1300), ("G3/8", 2500)):
            for v, tur_ in ((24, "DC"), (230, "AC")):
                for donus in ("yay", "çift bobin"):
                    if islev != "5/2" and donus == "çift bobin":
                        continue
                    no = "MV-%s-%s-%d%s%s" % (islev.split()[0].replace("/", ""), bag.replace("/", ""), v, tur_[0],
                                              "-D" if donus == "çift bobin" else "")
                    l.append(kayit(d, u, no, "valf", "Selenoid valf %s, %s, %d V %s, %s dönüşlü" % (islev, bag, v, tur_, donus),
                                   "MV", {"islev": islev, "bobin_gerilimi": v, "bobin_gucu": 2.5 if tur_ == "DC" else 4.0,
                                          "baglanti": bag, "debi": debi}))
    for dis, ic in ((4, 2.5), (6, 4), (8, 6), (10, 7), (12, 9), (14, 10), (16, 12)):
        for renk in ("mavi", "siyah", "şeffaf"):
            l.append(kayit(d, u, "MH-%d%s-%s" % (dis, virgul(ic).replace(",", ""), renk[:2].upper()), "hortum",
                           "Poliüretan hortum Ø%d/%s, %s" % (dis, virgul(ic), renk), "MH",
                           {"dis_cap": dis, "ic_cap": ic, "malzeme": "poliüretan", "basinc": 10 if dis <= 8 else 8}))
    return yaz("mert.json", u, l)


def kablolar():
    u, d = "Öznur Kablo", "oznur_kablo.pdf"
    l = []
    renkler = ("siyah", "koyu mavi", "açık mavi", "kahverengi", "gri", "kırmızı", "beyaz", "sarı-yeşil", "turuncu",
               "mor")
    for kesit, dis in ((0.5, 2.1), (0.75, 2.4), (1, 2.6), (1.5, 3.0), (2.5, 3.6), (4, 4.2), (6, 4.8), (10, 6.1)):
        for renk in renkler:
            no = "H07-%s-%s" % (virgul(kesit).replace(",", ""), "".join(w[0] for w in renk.replace("-", " ").split()).upper())
            l.append(kayit(d, u, no, "iletken", "Tek damarlı esnek iletken %s mm², %s, H05/07V-K" % (virgul(kesit), renk),
                           "H07V-K", {"kesit": kesit, "damar": 1, "renk": renk, "dis_cap": dis, "sinif": "5",
                                      "gerilim": "450/750 V" if kesit >= 1.5 else "300/500 V", "ekran": "yok"}))
    for damar in (2, 3, 4, 5, 7, 12):
        for kesit in (0.75, 1, 1.5, 2.5):
            for ekran in ("yok", "örgü"):
                no = "KB-%d%s%s" % (damar, virgul(kesit).replace(",", ""), "-E" if ekran != "yok" else "")
                l.append(kayit(d, u, no, "iletken", "Kumanda kablosu %d×%s mm²%s" % (damar, virgul(kesit), ", ekranlı" if ekran != "yok" else ""),
                               "KB", {"kesit": kesit, "damar": damar, "dis_cap": round(3 + damar * kesit * 0.9 + (1 if ekran != "yok" else 0), 1),
                                      "sinif": "5", "gerilim": "300/500 V", "ekran": ekran}))
    return yaz("oznur_kablo.json", u, l)


def main():
    os.makedirs(KLASOR, exist_ok=True)
    toplam = 0
    for f in (kontaktorler, sigortalar, klemensler, entes, plc, butonlar, motorlar, servolar, pnomatik, kablolar):
        toplam += f()
    print(toplam, "kayıt")


if __name__ == "__main__":
    main()
