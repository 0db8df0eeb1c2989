// Command table: menus, labels, shortcuts, toolbar; commands whose part of the
// program is missing report it instead of failing.
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace pencere_test;

// "-" marks a separator; "label|shortcut" otherwise.
QStringList menu_satirlari(QMenu* m) {
    QStringList s;
    for (QAction* a : m->actions())
        s << (a->isSeparator() ? QStringLiteral("-") : a->text() + u'|' + a->shortcut().toString());
    return s;
}

TEST(PencereKomut, MenulerEtiketlerKisayollar) {
    auto p = pencere();
    const std::vector<std::pair<QString, QStringList>> beklenen{
        {"&Dosya",
         {"Yeni|Ctrl+N", "Aç…|Ctrl+O", "Kaydet|Ctrl+S", "Farklı kaydet…|Ctrl+Shift+S",
          "Yeni proje olarak kaydet…|", "-", "PDF'e aktar…|Ctrl+Shift+P", "Yazdır…|Ctrl+P", "DXF'e aktar…|",
          "Kapak delik planı (DXF, 1:1)…|", "Kapak delik planı — içeriden, aynalı (DXF, 1:1)…|",
          "3B pano (STEP)…|", "Listeler (Excel)…|", "Listeleri CSV'ye aktar…|", "Ortak parça listesi (HARVEL)…|",
          "Test edilecek nesneler (ORTIQ)…|", "-", "Çıkış|"}},
        {"Dü&zen",
         {"Geri al|Ctrl+Z", "Yinele|Ctrl+Y", "-", "Kes|Ctrl+X", "Kopyala|Ctrl+C", "Yapıştır|Ctrl+V",
          "Tümünü seç|Ctrl+A", "Sil|", "-", "Döndür (90°)|R", "Aynala|M", "Seç|", "Tel çek|T"}},
        {"&Görünüm", {"Sayfaya sığdır|F", "Önceki sayfa|PgUp", "Sonraki sayfa|PgDown"}},
        {"&Sayfa",
         {"Adlandır…|F2", "Kopyala|", "Yukarı taşı|Ctrl+Shift+Up", "Aşağı taşı|Ctrl+Shift+Down", "-", "Sil…|"}},
        {"&Tel", {"Çok damarlı kablo yap…|Ctrl+L", "Kablodan çıkar|", "Yolu düzle|", "-", "Tel numaraları…|"}},
        {"&Katalog", {"Firma kataloğu…|Ctrl+K", "Üretici sicili…|", "Tel malzemesi ve metraj…|"}},
        {"P&LC", {"Değişkenler ve adım tablosu…|Ctrl+Shift+L", "-", "PLCopen XML'e aktar…|", "ST dosyası kaydet…|"}},
    };
    const QList<QAction*> menuler = p->menuBar()->actions();
    ASSERT_EQ(menuler.size(), qsizetype(beklenen.size()));
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
        EXPECT_EQ(menuler[qsizetype(i)]->text(), beklenen[i].first);
        EXPECT_EQ(menu_satirlari(menuler[qsizetype(i)]->menu()), beklenen[i].second) << beklenen[i].first.toStdString();
    }
    // The ellipsis and the em dash are single characters.
    EXPECT_TRUE(menuler[0]->menu()->actions()[1]->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(menuler[0]->menu()->actions()[10]->text().contains(QChar(0x2014)));
}

TEST(PencereKomut, AracCubugu) {
    auto p = pencere();
    EXPECT_EQ(p->arac->windowTitle(), QStringLiteral("Araçlar"));
    EXPECT_EQ(p->arac->objectName(), QStringLiteral("arac"));
    EXPECT_EQ(p->toolBarArea(p->arac), Qt::TopToolBarArea);
    QStringList s;
    for (QAction* a : p->arac->actions()) s << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(s, (QStringList{"Kaydet", "|", "Geri al", "Yinele", "|", "Döndür (90°)", "Aynala", "|", "Seç",
                              "Tel çek", "Sayfaya sığdır"}));
    // The same action serves menu and toolbar.
    EXPECT_EQ(p->arac->actions()[0], p->menuBar()->actions()[0]->menu()->actions()[2]);
}

QAction* eylem(dv::pencere::AnaPencere& p, const QString& menu, const QString& ad) {
    for (QAction* m : p.menuBar()->actions())
        if (m->text() == menu)
            for (QAction* a : m->menu()->actions())
                if (a->text() == ad) return a;
    return nullptr;
}

TEST(PencereKomut, YerlesimSayfasiOlmayincaCiktiUyarir) {
    auto p = pencere();
    eylem(*p, "&Dosya", "3B pano (STEP)…")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Önce bir pano sayfası ekleyin (+ Pano)"));
    eylem(*p, "&Dosya", "Kapak delik planı (DXF, 1:1)…")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Önce bir kapak sayfası ekleyin (+ Kapak)"));
    eylem(*p, "Dü&zen", "Yapıştır")->trigger();
    EXPECT_EQ(durum_iletisi(*p),
              QStringLiteral("Yapıştırılacak bir şey yok — önce Kopyala (Ctrl+C) ya da Kes (Ctrl+X)"));
    eylem(*p, "Dü&zen", "Döndür (90°)")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Döndürmek için sembol seçin (ya da paletten sembol alıp R'ye basın)"));
}

TEST(PencereKomut, GeriAlYineleVeKipler) {
    auto p = pencere();
    eylem(*p, "Dü&zen", "Geri al")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Geri alınacak bir şey yok"));
    p->sayfa_adlandir(QStringLiteral("Yeni ad"));
    eylem(*p, "Dü&zen", "Geri al")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Geri alındı: Sayfa adı"));
    EXPECT_EQ(p->proje().sayfalar[0]["ad"], "Güç devresi");
    eylem(*p, "Dü&zen", "Yinele")->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yinelendi: Sayfa adı"));
    EXPECT_TRUE(p->sayfa_listesi->item(0)->text().contains(QStringLiteral("Yeni ad")));

    eylem(*p, "Dü&zen", "Tel çek")->trigger();
    EXPECT_EQ(p->kip, "tel");
    EXPECT_EQ(p->durum->text(), QStringLiteral("Kip: Tel çek"));
    eylem(*p, "Dü&zen", "Seç")->trigger();
    EXPECT_EQ(p->kip, "sec");
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Seç: sembolü sürükleyin (teller izler); Sil tuşu siler."));
}

}  // namespace

namespace {

// Single-letter shortcuts never steal a letter typed into a text field: the
// field claims the key before the shortcut is looked at.
TEST(PencereKomut, TekHarfKisayollariMetinAlaninaYazilir) {
    auto p = pencere_test::pencere();
    for (const auto& [tus, harf] : {std::pair{Qt::Key_R, "r"}, std::pair{Qt::Key_M, "m"}, std::pair{Qt::Key_T, "t"},
                                    std::pair{Qt::Key_F, "f"}}) {
        QKeyEvent olay(QEvent::ShortcutOverride, tus, Qt::NoModifier, QString::fromLatin1(harf));
        olay.ignore();
        QApplication::sendEvent(p->palet_ara, &olay);
        EXPECT_TRUE(olay.isAccepted()) << harf;
    }
}

}  // namespace

TEST(PencereKomut, DxfAktarYazarVeSayilariGosterir) {
    auto p = pencere();
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("proje.dxf"));
    const auto n = p->dxf_aktar(yol);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->sayfa, int(p->proje().sayfalar.size()));
    EXPECT_TRUE(QFileInfo::exists(yol));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("DXF yazıldı: %1 sayfa, %2 sembol, %3 tel — ")
                                     .arg(n->sayfa)
                                     .arg(n->sembol)
                                     .arg(n->tel) +
                                     yol);
}
