#include "tesmar_ortak/qt/metin.h"

#include <QList>

namespace tesmar_ortak::qt::metin {

qsizetype uzunluk(const QString& s) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!(s[i].isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate())) ++n;
    return n;
}

QString gosterim(const QString& s, qsizetype en_cok) {
    if (s.size() <= en_cok) return s;
    qsizetype i = 0;
    for (qsizetype n = 0; i < s.size() && n < en_cok; ++n) i += s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    if (i >= s.size()) return s;
    return s.left(i) + QChar(0x2026);
}

int karsilastir(const QString& a, const QString& b) {
    const QList<uint> x = a.toUcs4(), y = b.toUcs4();
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

QString tr_kucuk(const QString& s) {
    QString t = s;
    t.replace(QChar(u'I'), QChar(0x0131)).replace(QChar(0x0130), QChar(u'i'));
    return t.toLower();
}

QString tr_buyuk(const QString& s) {
    QString t = s;
    t.replace(QChar(u'i'), QChar(0x0130)).replace(QChar(0x0131), QChar(u'I'));
    return t.toUpper();
}

QString kucuk(const QString& s) { return s.toLower(); }
QString buyuk(const QString& s) { return s.toUpper(); }

QString tr_katla(const QString& s) { return tr_kucuk(s).toCaseFolded(); }

namespace {
bool bosluk(QChar c) { return c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f); }
}  // namespace

QString kirp(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && bosluk(s[b])) ++b;
    while (e > b && bosluk(s[e - 1])) --e;
    return s.mid(b, e - b);
}

}  // namespace tesmar_ortak::qt::metin
