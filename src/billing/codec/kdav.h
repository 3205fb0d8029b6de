// What every batch record shares: the fixed-width text field, the line, the conversion error and the formatters.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <algorithm>
#include <cstring>
#include <stdexcept>

/// One field of a text record: at most N bytes of Windows-1250 text. A field made by the formatting
/// direction always holds N bytes; one cut from a short line may hold fewer.
template <int N> struct TKdavText {
  static_assert(N > 0 && N < 256);
  static constexpr int kapacita = N;

  quint8 delka = 0;
  char znaky[N] = {};

  QByteArrayView view() const { return QByteArrayView(znaky, delka); }
  QByteArray toByteArray() const { return QByteArray(znaky, delka); }
  /// Stores the bytes; what is beyond N is not kept.
  void nastav(QByteArrayView text) {
    delka = quint8(std::min<qsizetype>(text.size(), N));
    if (delka > 0)
      std::memcpy(znaky, text.data(), delka);
  }
  static TKdavText z(QByteArrayView text) {
    TKdavText t;
    t.nastav(text);
    return t;
  }
  friend bool operator==(const TKdavText &a, const TKdavText &b) { return a.view() == b.view(); }
};

/// One line of a batch or invoice file: Windows-1250 bytes without the line end, the record letter first.
struct TRec_KDAVTXT {
  QByteArray veta;
};

/// A record that cannot be converted: a value that does not fit its field, a required date that is not
/// set, or a line whose field does not hold what the field's kind needs. Names the record kind and the
/// field; the caller adds the document and line (`pridejKontext`), so that the user learns where.
/// It is the conversion error of the common helpers, so that one handler serves every file reader.
class EKDAV_Chyba : public EHX_Konverze {
public:
  EKDAV_Chyba(QString zaznam, QString pole, int pozice, int sirka, QString popis);

  const QString &zaznam() const { return m_zaznam; } ///< record kind and layout, "Vykon_01"
  const QString &pole() const { return m_pole; }     ///< the field, "vpoc"
  int pozice() const { return m_pozice; }            ///< first position of the field in the line, from 1
  int sirka() const { return m_sirka; }
  const QString &popis() const { return m_popis; }
  const QString &kontext() const { return m_kontext; }
  /// Puts where the record belongs before the message: "Doklad č. 1234567, řádek 3".
  void pridejKontext(const QString &kde);
  /// The whole message: "Doklad č. 1234567, řádek 3: věta Vykon_01, pole vpoc (pozice 15, šířka 1): …".
  QString zprava() const;
  const char *what() const noexcept override;

private:
  QString m_zaznam;
  QString m_pole;
  int m_pozice;
  int m_sirka;
  QString m_popis;
  QString m_kontext;
  std::string m_what;
};

/// "ddmmyyyy" of the date's day.
QByteArray FormatujDatumKDAV(TDateTime datum);
/// "HHMM" of the time of day.
QByteArray FormatujCasKDAV(TDateTime cas);
/// Exactly n characters, left-aligned; a longer text keeps its first n characters.
QByteArray DoplnZprava(const QString &text, int n);
/// Exactly n characters, right-aligned; a longer text keeps its first n characters.
QByteArray DoplnZleva(const QString &text, int n);
/// At least n characters, right-aligned; a longer text is returned whole.
QByteArray DoplnCisloZleva(const QString &text, int n);
/// A longer text keeps its last n characters; a shorter one is returned as it is.
QByteArray OrizniZleva(const QString &text, int n);

// The four conversions of one record kind and layout X (internal record I):
//   RozlozVetuKDAVTXT_X     line → text record (batch import)
//   SestavVetuKDAVTXT_X     text record → line (batch and invoice writers)
//   PrevedKDAVNaKDAVTXT_X   internal record → text record; throws EKDAV_Chyba
//   PrevedKDAVTXTNaKDAV_X   text record → internal record; throws EKDAV_Chyba
#define HX_KDAV_ROZLOZ(X) TRec_KDAVTXT_##X RozlozVetuKDAVTXT_##X(QByteArrayView veta);
#define HX_KDAV_SESTAV(X) TRec_KDAVTXT SestavVetuKDAVTXT_##X(const TRec_KDAVTXT_##X &txt);
#define HX_KDAV_FORMAT(X, I) TRec_KDAVTXT_##X PrevedKDAVNaKDAVTXT_##X(const TRec_KDAV_##I &rec);
#define HX_KDAV_PARSE(X, I) TRec_KDAV_##I PrevedKDAVTXTNaKDAV_##X(const TRec_KDAVTXT_##X &txt);
/// Records the writer makes and the import reads back.
#define HX_KDAV_CTE_I_PISE(X, I) HX_KDAV_ROZLOZ(X) HX_KDAV_SESTAV(X) HX_KDAV_FORMAT(X, I) HX_KDAV_PARSE(X, I)
/// Records only the writer makes, with a text-to-internal conversion that completes the codec.
#define HX_KDAV_PISE_A_PREVADI(X, I) HX_KDAV_SESTAV(X) HX_KDAV_FORMAT(X, I) HX_KDAV_PARSE(X, I)
/// Records only the writer makes.
#define HX_KDAV_PISE(X, I) HX_KDAV_SESTAV(X) HX_KDAV_FORMAT(X, I)
