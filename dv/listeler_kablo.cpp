// Wire, hose and multi-core cable lists, the workshop connection list and the
// terminal list.
#include "dv/listeler.h"

#include "dv/ag.h"
#include "dv/listeler_ic.h"

#include <set>
#include <unordered_set>

namespace dv::listeler {

using namespace ic;

// ---- Wires, hoses and multi-core cables ---------------------------------------------------------

Liste kablo_listesi(const model::Proje& proje, const QString& tur) {
    const bool kablo = tur == u"kablo";
    Liste l;
    l.baslik = {QStringLiteral("No"), QStringLiteral("Sayfa.sütun"), QStringLiteral("Kaynak"), QStringLiteral("Hedef")};
    if (kablo)
        l.baslik << QStringLiteral("Kesit") << QStringLiteral("Renk") << QStringLiteral("Kablo") << QStringLiteral("Damar");
    else
        l.baslik << QStringLiteral("Çap");
    const std::string t8 = tur.toStdString();
    for (const auto& [kimlik, t] : proje.teller) {
        const model::Deger& tu = uye(t, "tur");
        if (!tu.is_string() || tu.get_ref<const std::string&>() != t8) continue;
        Satir s{metin(t, "no"), proje._sayfa_sutun(t), proje.ref_metni(uye(t, "a")), proje.ref_metni(uye(t, "b"))};
        if (kablo) {
            for (const char* a : {"kesit", "renk", "kablo", "damar"}) s.push_back(metin(t, a));
        } else {
            s.push_back(metin(t, "cap"));
        }
        l.satirlar.push_back(std::move(s));
    }
    sirala(l.satirlar, [](const Satir& s) { return std::pair{tr_anahtar(s[0]), tr_anahtar(s[1])}; });
    return l;
}

Liste cok_damarli_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Kablo"),  QStringLiteral("Tip"),       QStringLiteral("Damar"),
                QStringLiteral("Kullanılan"), QStringLiteral("Kesit"), QStringLiteral("Bağladığı"),
                QStringLiteral("Sayfa"),  QStringLiteral("Açıklama")};
    if (!proje.kablolar.is_object()) return l;
    // The cores of every cable in one pass over the wires.
    std::unordered_map<std::string, std::vector<const model::Deger*>> damarlar;
    for (const auto& [kimlik, t] : proje.teller) {
        const std::string k = model::metin_uyesi(t, "kablo");
        if (!k.empty()) damarlar[k].push_back(&t);
    }
    for (const auto& [bmk, k] : proje.kablolar.items()) {
        QStringList cihazlar;
        QSet<QString> gorulen;
        std::set<std::int64_t> sayfalar;
        QSet<QString> damar_adlari;
        if (auto i = damarlar.find(bmk); i != damarlar.end()) {
            for (const model::Deger* t : i->second) {
                for (const char* uc : {"a", "b"}) {
                    const model::Deger& ref = uye(*t, uc);
                    if (!sembol_ucu_mu(ref)) continue;
                    const QString m = proje.ref_metni(ref);
                    if (m.startsWith(u'=')) continue;
                    const QString c = m.section(u':', 0, 0);
                    if (!gorulen.contains(c)) {
                        gorulen.insert(c);
                        cihazlar << c;
                    }
                }
                sayfalar.insert(tam(uye(*t, "sayfa")));
                damar_adlari.insert(metin(*t, "damar"));
            }
        }
        QStringList sayfa_metni;
        for (std::int64_t s : sayfalar) sayfa_metni << QString::number(s);
        l.satirlar.push_back(Satir{QString::fromStdString(bmk), metin(k, "tip"), tam(uye(k, "damar")),
                                   std::int64_t(damar_adlari.size()), metin(k, "kesit"),
                                   tr_sirala(cihazlar).join(QStringLiteral(" – ")),
                                   sayfa_metni.join(QStringLiteral(", ")), metin(k, "aciklama")});
    }
    sirala(l.satirlar, [](const Satir& s) { return tr_anahtar(s[0]); });
    return l;
}

// ---- Workshop connections -----------------------------------------------------------------------

const std::vector<Tasiyici>* Uclar::bul(const QString& uc) const {
    auto i = dizin.constFind(uc);
    return i == dizin.cend() ? nullptr : &sira[*i].second;
}

Uclar _tum_uclar(const model::Proje& proje) {
    Uclar u;
    for (const auto& [kimlik, s] : proje.semboller) {
        const semboller::Sembol* t = tanim(s);
        if (!t || t->rol == u"gecis") continue;
        const QString bmk = metin(s, "bmk");
        for (const auto& [anahtar, uc] : t->uclar) {
            const QString m = bmk + u':' + proje.uc_adi(s, anahtar);
            auto i = u.dizin.find(m);
            if (i == u.dizin.end()) {
                i = u.dizin.insert(m, u.sira.size());
                u.sira.push_back({m, {}});
            }
            u.sira[*i].second.push_back({&s, anahtar});
        }
    }
    return u;
}

KonumAnahtari _konum_anahtari(const model::Proje& proje, const Uclar& uclar, const QString& uc) {
    const Tasiyici& t = uclar.bul(uc)->front();
    const model::Konum k = proje.uc_konumu(model::ref_s(tam(uye(*t.sembol, "kimlik")), t.anahtar));
    return {tam(uye(*t.sembol, "sayfa")), model::sutun(k.x), -k.y, k.x};
}

Liste baglanti_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Sıra"),        QStringLiteral("Kaynak"), QStringLiteral("Hedef"),
                QStringLiteral("Kesit / çap"), QStringLiteral("Renk"),   QStringLiteral("Potansiyel"),
                QStringLiteral("Nasıl")};
    const Uclar uclar = _tum_uclar(proje);
    std::int64_t sira = 0;
    for (const ag::NetPtr& net : ag::netler(proje)) {
        std::vector<const model::Deger*> teller;
        for (std::int64_t k : net->teller)
            if (const model::Deger* t = proje.teller.bul(k)) teller.push_back(t);
        // The most frequent (section or diameter, colour) pair; the first met wins a tie.
        std::vector<std::pair<std::pair<QString, QString>, int>> ciftler;
        bool noktali = false, gecisli = false;
        for (const model::Deger* t : teller) {
            QString kesit = metin(*t, "kesit");
            if (kesit.isEmpty()) kesit = metin(*t, "cap");
            const std::pair c{kesit, metin(*t, "renk")};
            auto i = std::find_if(ciftler.begin(), ciftler.end(), [&](const auto& e) { return e.first == c; });
            if (i == ciftler.end()) ciftler.push_back({c, 1});
            else ++i->second;
            for (const char* uc : {"a", "b"}) {
                const model::Deger& ref = uye(*t, uc);
                if (nokta_mi(ref)) noktali = true;
                else if (const model::Deger* s = ref_sembolu(proje, ref))
                    if (const semboller::Sembol* ts = tanim(*s); ts && ts->rol == u"gecis") gecisli = true;
            }
        }
        std::pair<QString, QString> cift;
        int en_cok = 0;
        for (const auto& [c, n] : ciftler)
            if (n > en_cok) {
                cift = c;
                en_cok = n;
            }
        const QString potansiyel = tr_sirala(net->potansiyeller).join(QStringLiteral(", "));
        auto satir = [&](const QString& a, const QString& b, const char* nasil) {
            l.satirlar.push_back(Satir{++sira, a, b, cift.first, cift.second, potansiyel, QString::fromUtf8(nasil)});
        };
        if (!noktali && !gecisli) {
            for (const model::Deger* t : teller)
                satir(proje.ref_metni(uye(*t, "a")), proje.ref_metni(uye(*t, "b")), "çizildiği gibi");
            continue;
        }
        std::vector<QString> uclari;
        for (const QString& u : net->uclar)
            if (uclar.bul(u)) uclari.push_back(u);
        sirala(uclari, [&](const QString& u) { return _konum_anahtari(proje, uclar, u); });
        for (std::size_t i = 1; i < uclari.size(); ++i) satir(uclari[i - 1], uclari[i], "zincir (konum sırası)");
    }
    return l;
}

// ---- Terminals ----------------------------------------------------------------------------------

QString KLEMENS_TURU(const QString& tur) {
    if (tur == u"KLEMENS") return QStringLiteral("geçiş");
    if (tur == u"KLEMENS_PE") return QStringLiteral("PE");
    if (tur == u"KONNEKTOR") return QStringLiteral("konnektör");
    return {};
}

Liste klemens_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Klemens"),     QStringLiteral("No"),
                QStringLiteral("Tür"),         QStringLiteral("Sayfa.sütun"),
                QStringLiteral("İç (pano) taraf"), QStringLiteral("Dış (saha) taraf")};
    // The search starts at terminal faces and walks on through connection
    // points only, so only those need their neighbours (in wire order).
    std::unordered_set<std::int64_t> klemensler;
    for (const auto& [kimlik, s] : proje.semboller)
        if (const semboller::Sembol* t = tanim(s); t && t->rol == u"klemens") klemensler.insert(tam(uye(s, "kimlik")));
    if (klemensler.empty()) return l;
    auto gerekli = [&](const model::Deger& ref) {
        if (nokta_mi(ref)) return true;
        return sembol_ucu_mu(ref) && ref.size() >= 2 && klemensler.count(tam(ref[1]));
    };
    struct Komsu {
        QString anahtar;
        const model::Deger* ref;
    };
    QHash<QString, std::vector<Komsu>> komsu;
    for (const auto& [kimlik, t] : proje.teller) {
        const model::Deger& a = uye(t, "a");
        const model::Deger& b = uye(t, "b");
        const bool ga = gerekli(a), gb = gerekli(b);
        if (!ga && !gb) continue;
        const QString ka = ref_anahtari(a), kb = ref_anahtari(b);
        if (ga) komsu[ka].push_back({kb, &b});
        if (gb) komsu[kb].push_back({ka, &a});
    }
    auto ulas = [&](const QString& bas) {
        QSet<QString> gorulen{bas};
        std::vector<Komsu> yigin;
        if (auto i = komsu.constFind(bas); i != komsu.cend()) yigin = *i;
        QStringList bulunan;
        while (!yigin.empty()) {
            const Komsu r = yigin.back();
            yigin.pop_back();
            if (gorulen.contains(r.anahtar)) continue;
            gorulen.insert(r.anahtar);
            if (sembol_ucu_mu(*r.ref)) {
                bulunan << proje.ref_metni(*r.ref);
                continue;
            }
            if (auto i = komsu.constFind(r.anahtar); i != komsu.cend())
                yigin.insert(yigin.end(), i->begin(), i->end());
        }
        return tr_sirala(bulunan).join(QStringLiteral(", "));
    };
    for (const auto& [kimlik, s] : proje.semboller) {
        const semboller::Sembol* t = tanim(s);
        if (!t || t->rol != u"klemens") continue;
        const std::int64_t k = tam(uye(s, "kimlik"));
        l.satirlar.push_back(Satir{metin(s, "bmk"), proje.uc_adi(s, QStringLiteral("U")), KLEMENS_TURU(metin(s, "tur")),
                                   proje.adres(s), ulas(ref_anahtari(model::ref_s(k, QStringLiteral("U")))),
                                   ulas(ref_anahtari(model::ref_s(k, QStringLiteral("A"))))});
    }
    sirala(l.satirlar, [](const Satir& s) { return std::pair{tr_anahtar(s[0]), tr_anahtar(s[1])}; });
    return l;
}

}  // namespace dv::listeler
