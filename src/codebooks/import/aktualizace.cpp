// The folder search of the automatic codebook update.
#include "codebooks/import/aktualizace.h"

#include "core/data/Parametry.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace hx::ciselniky {

namespace {

// Turns a folder of difference files into the ordered list of updates still to apply.
// NactiAktSoubory walks the kinds of DruhyNacteni, drops those switched off in the parameters and
// tests the file names with the matcher of the kind's family, which also reads the version from
// the name. Duplicates are reduced as they are found, and the sorted rest is compared with the
// version register. Both switch functions share one lookup, which points into the caller's
// parameters or returns null for an unknown kind.
bool *prepinac(TRec_Parametry &p, TRodina rodina, const QString &typ) {
  if (rodina == TRodina::SUKL) {
    TRec_Parametry_AktCisSUKL &s = p.aktCisSUKL;
    return typ == QLatin1String("HrazeneLP")     ? &s.HrazeneLP
           : typ == QLatin1String("NehrazeneLP") ? &s.NehrazeneLP
           : typ == QLatin1String("IPLP")        ? &s.IPLP
                                                 : nullptr;
  }
  TRec_Parametry_AktCisVZP &v = p.aktCisVZP;
  const std::pair<const char *, bool *> prepinace[] = {
      {"VYK", &v.VYK},     {"SVY", &v.SVY},     {"DOP", &v.DOP},     {"ODB", &v.ODB},   {"MKN", &v.MKN},
      {"HVL", &v.HVL},     {"IVL", &v.IVL},     {"PZT", &v.PZT},     {"STO", &v.STO},   {"FON", &v.FON},
      {"DPECE", &v.DPECE}, {"NLEKY", &v.NLEKY}, {"AMBULEKY", &v.AMBULEKY}, {"VYKFROM", &v.VYKFROM},
      {"OMEODB", &v.OMEODB}};
  for (const auto &[kod, b] : prepinace)
    if (typ == QLatin1String(kod))
      return b;
  return nullptr;
}

// Digits only: the name's version must read as a whole number.
bool cislo(const QString &text, qint32 &verze) {
  // The empty check is needed because all_of is true for an empty text; the digit check refuses
  // signs and spaces that toInt would accept.
  if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
    return false;
  bool ok = false;
  // A run of digits too long for 32 bits fails here, so such a name counts as no match.
  verze = text.toInt(&ok);
  return ok;
}

bool konciXml(const QString &nazev) { return nazev.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

} // namespace

bool JeZapnutaAktualizace(const TRec_Parametry &parametry, TRodina rodina, const QString &typ) {
  // The cast only lets the shared lookup be reused; the parameters are read, not changed.
  const bool *b = prepinac(const_cast<TRec_Parametry &>(parametry), rodina, typ);
  return b && *b;
}

bool &PrepinacAktualizace(TRec_Parametry &parametry, TRodina rodina, const QString &typ) {
  // A kind without a switch gets this shared dummy, set back to false on each such call, so a
  // value written through the reference does not show up in the next lookup.
  static bool zadny = false;
  bool *b = prepinac(parametry, rodina, typ);
  return b ? *b : (zadny = false);
}

bool JeSouborVZP(const QString &nazev, const QString &typ, qint32 &verze) {
  const QString predpona = QStringLiteral("CisVZP_") + PrenosovySouborDruhu(TRodina::VZP, typ);
  // The bare "CisVZP_" has 7 characters, so that length means the kind has no difference-file base
  // and could otherwise match foreign names.
  if (predpona.size() == 7 || !nazev.startsWith(predpona, Qt::CaseInsensitive) || !konciXml(nazev))
    return false;
  return cislo(nazev.mid(predpona.size(), nazev.size() - predpona.size() - 4), verze);
}

bool JeSouborSUKL(const QString &nazev, const QString &typ, qint32 &verze) {
  QString zaklad = PrenosovySouborDruhu(TRodina::SUKL, typ);
  const qsizetype znacka = zaklad.indexOf(QStringLiteral("#VERZE#"));
  if (znacka < 0)
    return false;
  const QString pred = QStringLiteral("CisSUKL_") + zaklad.left(znacka);
  const QString za = zaklad.mid(znacka + 7) + QStringLiteral(".xml");
  // The version takes exactly 8 characters, and the fixed total length keeps the text before and
  // after it from overlapping.
  if (nazev.size() != pred.size() + 8 + za.size() || !nazev.startsWith(pred, Qt::CaseInsensitive) ||
      !nazev.endsWith(za, Qt::CaseInsensitive))
    return false;
  return cislo(nazev.mid(pred.size(), 8), verze);
}

QList<TAktSoubor> NactiAktSoubory(const QSqlDatabase &db, const QString &slozka, const TRec_Parametry &parametry) {
  QList<TAktSoubor> seznam;
  const QDir dir(slozka);
  if (slozka.isEmpty() || !dir.exists())
    return seznam;
  const QFileInfoList soubory = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  // Insurer kinds first, in the kind table's order, then the drug agency's; the order of the search does
  // not matter, the sort below decides.
  for (const TDruhNacteni &d : DruhyNacteni()) {
    if (!JeZapnutaAktualizace(parametry, d.rodina, d.typ))
      continue;
    for (const QFileInfo &f : soubory) {
      qint32 verze = 0;
      if (!(d.rodina == TRodina::VZP ? JeSouborVZP(f.fileName(), d.typ, verze) : JeSouborSUKL(f.fileName(), d.typ, verze)))
        continue;
      TAktSoubor s{d.rodina == TRodina::VZP ? QStringLiteral("VZP") : QStringLiteral("SUKL"), d.typ, verze,
                   f.fileName(), false, f.lastModified().toMSecsSinceEpoch()};
      const auto stejny = std::find_if(seznam.begin(), seznam.end(), [&s](const TAktSoubor &a) {
        return a.skupina == s.skupina && a.typ == s.typ && a.verze == s.verze;
      });
      // One entry is kept per group, kind and version; on equal times the first file by name
      // stays.
      if (stejny == seznam.end())
        seznam.append(s);
      else if (s.time > stejny->time)
        *stejny = s;
    }
  }
  std::stable_sort(seznam.begin(), seznam.end(), [](const TAktSoubor &a, const TAktSoubor &b) {
    if (a.skupina != b.skupina)
      return a.skupina < b.skupina;
    if (a.typ != b.typ)
      return a.typ < b.typ;
    return a.verze < b.verze;
  });
  QHash<QString, qint32> nejnovejsi;
  QList<TAktSoubor> nove;
  for (const TAktSoubor &s : std::as_const(seznam)) {
    const QString klic = s.skupina + QLatin1Char('/') + s.typ;
    if (!nejnovejsi.contains(klic)) {
      TVerzeRegistru v;
      // The register is asked once per kind. Without a registered version the limit is 0, so a
      // file of version 1 or higher passes.
      nejnovejsi.insert(klic, NejnovejsiVerze(db, s.rodina(), s.typ, v) ? v.verze : 0);
    }
    if (s.verze > nejnovejsi.value(klic))
      nove.append(s);
  }
  return nove;
}

} // namespace hx::ciselniky
