// The ordered list of import folders that the import settings dialog edits, and its rules.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

class THX_F_Ciselnik;

namespace hx::lab {

/// The file types of the lab import: "1" DASTA files (the default), "2" an X-ray provider's text reports.
const THX_F_Ciselnik &TypyImportovanychSouboru();

/// The folder trimmed and ended with a path delimiter; empty stays empty.
QString NormalizujSlozku(const QString &slozka);

struct TRadekSlozky {
  QUuid id;
  qint32 poradi = 0;
  QString impSlozka;
  QString impTypSouboru;
  QString bakSlozka;
};

class TSeznamSlozek {
public:
  /// From the settings' entries "import;archive;type": the type is "1" unless the entry has exactly three parts
  /// and the third is not empty.
  void Nacti(const QStringList &impSlozky);
  /// The entries in their order, "import;archive;type" with empty parts kept.
  QStringList Zaznamy() const;

  const QList<TRadekSlozky> &Radky() const { return m_radky; }
  /// The check before adding (`radek` -1) or editing row `radek`: an empty text, or the folder already listed
  /// (regardless of letter case) on another row; empty when the folder may be taken.
  QString Kontrola(const QString &impSlozka, int radek) const;
  /// Appends a row and returns its position.
  int Pridej(const QString &impSlozka, const QString &bakSlozka, const QString &typ);
  void Uprav(int radek, const QString &impSlozka, const QString &bakSlozka, const QString &typ);
  void Odstran(int radek);
  /// Moves the row one place up or down; returns its new position.
  int Posun(int radek, bool nahoru);

private:
  void precisluj();
  QList<TRadekSlozky> m_radky;
};

} // namespace hx::lab
