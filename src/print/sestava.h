// The report engine: a template over named datasets and variables laid out into prepared pages of
// placed items, in two passes so that "page n / N" and totals are right. Window-free.
#pragma once

#include "print/carove_kody.h"
#include "print/sablona.h"
#include "print/vyrazy.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <functional>

class QDataStream;
class QPaintDevice;

namespace hx::tisk {

/// A dataset as the engine reads it: rows by number, fields of the current row by name.
class IDatasetSestavy {
public:
  virtual ~IDatasetSestavy() = default;
  virtual int pocetRadku() const = 0;
  /// Makes the row current (the dataset's after-scroll event runs here).
  virtual void presun(int radek) = 0;
  /// A field of the current row (case-insensitive); false for an unknown field.
  virtual bool hodnota(const QString &pole, QVariant &v) const = 0;
};

/// The datasets a report may read, by their user names.
class IZdrojDat {
public:
  virtual ~IZdrojDat() = default;
  virtual IDatasetSestavy *dataset(const QString &jmeno) = 0;
};

/// Rows held in memory: the memory tables of the datasets module, and tests.
class TPametovyDataset : public IDatasetSestavy {
public:
  TPametovyDataset() = default;
  explicit TPametovyDataset(QStringList pole) : m_pole(std::move(pole)) {}
  QStringList pole() const { return m_pole; }
  void nastavPole(const QStringList &pole) { m_pole = pole; }
  void pridej(const QVariantList &radek) { m_radky << radek; }
  void vyprazdni() { m_radky.clear(); m_aktualni = -1; }
  int aktualni() const { return m_aktualni; }
  QVariant hodnotaRadku(int radek, const QString &pole) const;

  int pocetRadku() const override { return int(m_radky.size()); }
  void presun(int radek) override;
  bool hodnota(const QString &pole, QVariant &v) const override;
  /// Runs after every move, with the new row.
  std::function<void(int radek)> poPresunu;

private:
  QStringList m_pole;
  QList<QVariantList> m_radky;
  int m_aktualni = -1;
};

/// A simple source over a map of datasets it does not own.
class TZdrojDat : public IZdrojDat {
public:
  void pridej(const QString &jmeno, IDatasetSestavy *d) { m_datasety.insert(jmeno, d); }
  IDatasetSestavy *dataset(const QString &jmeno) override { return m_datasety.value(jmeno); }

private:
  QMap<QString, IDatasetSestavy *> m_datasety;
};

/// The engine's unit of length: 1200 per inch, in which text is measured and laid out, so that preview,
/// printer, PDF and label bitmaps break lines and pages alike.
inline constexpr double kJednotekNaMm = 1200.0 / 25.4;
/// The device rich text is laid out and drawn on: the engine's unit as its pixel.
QPaintDevice *merneZarizeni();
/// The font of a text object at the engine's unit (pixel size, no hinting).
QFont pismoObjektu(const QString &rodina, double body, bool tucne, bool kurziva, bool podtrzene);

/// One thing placed on a prepared page; positions and sizes in millimetres from the page's corner.
struct TPolozka {
  enum Druh : quint8 { Text, Obrazek, Cara, Tvar, Kod1D, KodQR, RichText };
  Druh druh = Text;
  QRectF r;
  // Text: the lines as laid out, each with its left offset and baseline in mm inside `r`.
  QStringList radky;
  QList<QPointF> poziceRadku;
  QString rodinaPisma;
  double velikost = 10;
  bool tucne = false, kurziva = false, podtrzene = false;
  QColor barva = Qt::black;
  QColor pozadi;
  QString ramecek;
  double tloustkaRamecku = 0.2;
  // Picture.
  QImage obrazek;
  bool zachovatPomer = true;
  // Line and shape: `tvar` as in the template; a line goes from r.topLeft() to r.bottomRight().
  QString tvar;
  double tloustka = 0.2;
  bool vyplnit = false;
  // Bar codes: 1D bars as module widths (odd positions bars), QR as rows of modules.
  QList<quint8> pruhy;
  QList<bool> moduly;
  int stranaQR = 0;
  QString textKodu;
  // Rich text: HTML of the document, the part shown starts `posun` mm into it.
  QString html;
  double posun = 0;
};

struct TPripravenaStrana {
  double sirka = 210, vyska = 297;
  bool duplex = false;
  QList<TPolozka> polozky;
};

/// An entry of the report's outline: a group's value, its level, and where its header was placed.
struct TPolozkaOsnovy {
  QString text;
  int uroven = 0;
  int strana = 0; ///< index of the page
  double y = 0;   ///< mm from the page's top
};

struct TPripravenaSestava {
  QString nazev;
  int kopie = 1;
  QList<TPripravenaStrana> strany;
  /// The groups of the report in their order, nested by level.
  QList<TPolozkaOsnovy> osnova;
  bool duplex() const;
};

QDataStream &operator<<(QDataStream &s, const TPripravenaSestava &r);
QDataStream &operator>>(QDataStream &s, TPripravenaSestava &r);

/// Lays out a template. Variables are looked up without regard to case; the template's own defaults
/// stand for variables the caller did not set.
class TSestavovac {
public:
  TSestavovac(const TSablona &sablona, IZdrojDat *data, QMap<QString, QVariant> promenne);
  /// Both passes; engine and expression errors are thrown (ChybaVyrazu, ChybaSablony).
  TPripravenaSestava priprav();

private:
  class Beh;
  const TSablona &m_sablona;
  IZdrojDat *m_data;
  QMap<QString, QVariant> m_promenne;
};

} // namespace hx::tisk
