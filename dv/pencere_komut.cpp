// Main window: the command table (menus, toolbar "Araçlar", shortcuts).
#include "dv/pencere.h"

#include "dv/yazdir_pencere.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace dv::pencere {

void AnaPencere::_menuler() {
    QMenuBar* cubuk = menuBar();
    arac = addToolBar(QStringLiteral("Araçlar"));
    arac->setObjectName(QStringLiteral("arac"));

    auto eylem = [this](QMenu* menu, const QString& ad, std::function<void()> islev,
                        const char* kisayol = nullptr, bool arac_ = false) {
        auto* a = new QAction(ad, this);
        if (kisayol && *kisayol) a->setShortcut(QKeySequence(QString::fromUtf8(kisayol)));
        // The signal's check state is never passed on.
        connect(a, &QAction::triggered, this, [islev = std::move(islev)] { islev(); });
        menu->addAction(a);
        if (arac_) arac->addAction(a);
        return a;
    };
    auto m = [cubuk](const char* baslik) { return cubuk->addMenu(QString::fromUtf8(baslik)); };
    auto s = [](const char* metin) { return QString::fromUtf8(metin); };

    QMenu* dosya = m("&Dosya");
    eylem(dosya, s("Yeni"), [this] { yeni(); }, "Ctrl+N");
    eylem(dosya, s("Aç…"), [this] { ac(); }, "Ctrl+O");
    // A failed write is reported here; it never unwinds through Qt.
    eylem(dosya, s("Kaydet"), [this] {
        try {
            kaydet();
        } catch (const std::exception& e) {
            _kaydedilemedi(e);
        }
    }, "Ctrl+S", true);
    eylem(dosya, s("Farklı kaydet…"), [this] {
        try {
            farkli_kaydet();
        } catch (const std::exception& e) {
            _kaydedilemedi(e);
        }
    }, "Ctrl+Shift+S");
    eylem(dosya, s("Yeni proje olarak kaydet…"), [this] { yeni_proje_olarak_kaydet(); });
    dosya->addSeparator();
    eylem(dosya, s("PDF'e aktar…"), [this] { pdf_aktar(); }, "Ctrl+Shift+P");
    eylem(dosya, s("Yazdır…"), [this] { yazdir(); }, "Ctrl+P");
    eylem(dosya, s("DXF'e aktar…"), [this] { dxf_aktar(); });
    eylem(dosya, s("Kapak delik planı (DXF, 1:1)…"), [this] { delik_plani_aktar(); });
    eylem(dosya, s("Kapak delik planı — içeriden, aynalı (DXF, 1:1)…"),
          [this] { delik_plani_aktar(std::nullopt, std::nullopt, true); });
    eylem(dosya, s("3B pano (STEP)…"), [this] { pano_3b_aktar(); });
    eylem(dosya, s("Listeler (Excel)…"), [this] { xlsx_aktar(); });
    eylem(dosya, s("Listeleri CSV'ye aktar…"), [this] { csv_aktar(); });
    eylem(dosya, s("Ortak parça listesi (HARVEL)…"), [this] { tml_aktar(); });
    eylem(dosya, s("Test edilecek nesneler (ORTIQ)…"), [this] { ttn_aktar(); });
    dosya->addSeparator();
    eylem(dosya, s("Çıkış"), [this] { close(); });

    QMenu* duzen = m("Dü&zen");
    arac->addSeparator();
    eylem(duzen, s("Geri al"), [this] { geri_al(); }, "Ctrl+Z", true);
    eylem(duzen, s("Yinele"), [this] { yinele(); }, "Ctrl+Y", true);
    duzen->addSeparator();
    eylem(duzen, s("Kes"), [this] { kes(); }, "Ctrl+X");
    eylem(duzen, s("Kopyala"), [this] { kopyala(); }, "Ctrl+C");
    eylem(duzen, s("Yapıştır"), [this] { yapistir(); }, "Ctrl+V");
    eylem(duzen, s("Tümünü seç"), [this] { tumunu_sec(); }, "Ctrl+A");
    eylem(duzen, s("Sil"), [this] { sil(); });
    duzen->addSeparator();
    arac->addSeparator();
    eylem(duzen, s("Döndür (90°)"), [this] { dondur(); }, "R", true);
    eylem(duzen, s("Aynala"), [this] { aynala(); }, "M", true);
    arac->addSeparator();
    eylem(duzen, s("Seç"), [this] { kip_sec(); }, nullptr, true);
    eylem(duzen, s("Tel çek"), [this] { kip_tel(); }, "T", true);

    QMenu* gorunum_ = m("&Görünüm");
    eylem(gorunum_, s("Sayfaya sığdır"), [g = gorunum] { g->sigdir(); }, "F", true);
    eylem(gorunum_, s("Önceki sayfa"), [this] { _sayfa_kaydir(-1); }, "PgUp");
    eylem(gorunum_, s("Sonraki sayfa"), [this] { _sayfa_kaydir(1); }, "PgDown");

    QMenu* sayfa = m("&Sayfa");
    eylem(sayfa, s("Adlandır…"), [this] { sayfa_adlandir(); }, "F2");
    eylem(sayfa, s("Kopyala"), [this] { sayfa_kopyala(); });
    eylem(sayfa, s("Yukarı taşı"), [this] { sayfa_tasi(-1); }, "Ctrl+Shift+Up");
    eylem(sayfa, s("Aşağı taşı"), [this] { sayfa_tasi(1); }, "Ctrl+Shift+Down");
    sayfa->addSeparator();
    eylem(sayfa, s("Sil…"), [this] { sayfa_sil(); });

    QMenu* tel = m("&Tel");
    eylem(tel, s("Çok damarlı kablo yap…"), [this] { kablo_yap(); }, "Ctrl+L");
    eylem(tel, s("Kablodan çıkar"), [this] { kablodan_cikar(); });
    eylem(tel, s("Yolu düzle"), [this] { yolu_duzle(); });
    tel->addSeparator();
    eylem(tel, s("Tel numaraları…"), [this] { tel_numaralari(); });

    QMenu* katalog = m("&Katalog");
    eylem(katalog, s("Firma kataloğu…"), [this] { katalog_ac(); }, "Ctrl+K");
    eylem(katalog, s("Üretici sicili…"), [this] { sicil_ac(); });
    eylem(katalog, s("Tel malzemesi ve metraj…"), [this] { tel_malzemesi_ac(); });

    QMenu* plc = m("P&LC");
    eylem(plc, s("Değişkenler ve adım tablosu…"), [this] { plc_ac(); }, "Ctrl+Shift+L");
    plc->addSeparator();
    eylem(plc, s("PLCopen XML'e aktar…"), [this] { plc_aktar(std::nullopt, std::nullopt, QStringLiteral("xml")); });
    eylem(plc, s("ST dosyası kaydet…"), [this] { plc_aktar(std::nullopt, std::nullopt, QStringLiteral("st")); });
}

}  // namespace dv::pencere
