#include "tesmar_ortak/hesap/sozlesme.h"

namespace tesmar_ortak {

const std::vector<SozlesmeSatiri> SOZLESME = {
    {"tesmar_ortak.hesap.iso286",
     {"ARALIKLAR", "EN_KUCUK", "EN_BUYUK", "DELIKLER", "MILLER", "TABLO", "HAZIR", "aralik", "sinirlar", "gecme"}},
    {"tesmar_ortak.hesap.kilavuz_deligi", {"DISLER", "OVALAMA", "MALZEMELER", "dis", "d1", "zor_matkap", "hesap"}},
    {"tesmar_ortak.hesap._temel", {"Sonuc", "GirdiHatasi"}},
    {"tesmar_ortak.hesap.kayis",
     {"KESITLER", "ISLETME", "ADIMLAR", "boy", "eksen_araligi", "sarma_acisi", "hiz", "sarma_katsayisi",
      "isletme_katsayisi", "v_kayis", "triger"}},
    {"tesmar_ortak.hesap.disli", {"ISO53_A", "MALZEMELER", "Geometri", "bicim_katsayilari", "kv_yontem_c", "hesapla"}},
    {"tesmar_ortak.hesap.zincir",
     {"ZINCIRLER", "SIRA_KATSAYISI", "ISLETME", "TAHRIK_EDEN", "isletme_katsayisi", "dis_katsayisi", "bolum_capi",
      "bakla_sayisi", "eksen_araligi", "hiz", "zincir"}},
    {"tesmar_ortak.lazer",
     {"SURUM", "KIRIS", "ROLLER", "ESIKLER", "KURALLAR", "denetle", "yay_noktalari", "bulge_noktalari"}},
};

}  // namespace tesmar_ortak
