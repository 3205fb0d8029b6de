// The codebook defaults of the editor's boxes.
#include "billing/documents/doplneni_poli.h"

#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/pole_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_DM_Param.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"

namespace hx::doklady {

// Looks up codebook rows and gives back the texts, prices and amounts meant for the editor's
// boxes, without writing a box itself. Box values come in through the `hodnota` callback or as
// plain strings, and the doctor's and requester's data go back as pairs of box name and text.
// Their rows are read at the last day of the document's month, or at today's date when the header
// has no valid month. The trip amount first asks sazbaDopravy36 whether the code is priced by a
// rate, and only then reads that rate.
TDateTime denObdobiDokladu(const TRec_PojDoklady &h) {
  const QDate d(h.rok, h.mesic, 1);
  return TDateTime::fromDate(d.isValid() ? d.addMonths(1).addDays(-1) : QDate::currentDate());
}

// Text that is no real date, such as 31.02.2024, gives the same null date as an empty box.
TDateTime datumPole(const QString &text) {
  const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return d.isValid() ? TDateTime::fromDate(d) : TDateTime();
}

QList<TTextPole> udajeLekare(const QString &typ, const TRec_PojDoklady &h, const THodnotaPole &hodnota,
                             const TRec_Param_DokPoj &p) {
  TRec_CisLek l{};
  l.kod_icl = hodnota(QStringLiteral("E_ICP") + typ).trimmed();
  l.datz = denObdobiDokladu(h);
  if (l.kod_icl.isEmpty() || !NactiRec_CisLek(l))
    return {};
  QList<TTextPole> texty;
  // The codebook value is passed on even when it is empty, and `vzdy` lets it replace text already
  // in the box.
  const auto vypln = [&](const QString &nazev, const QString &text, bool vzdy) {
    if (hodnota(nazev).isEmpty() || vzdy)
      texty.append({nazev, text});
  };
  const bool odbornost = !(typ == QLatin1String("12") || typ == QLatin1String("14") || typ == QLatin1String("34"));
  if (odbornost)
    vypln(QStringLiteral("E_Odb") + typ, l.kod_odb, p.OdbornostLekareNastavovatVzdy);
  vypln(QStringLiteral("E_Stred") + typ, l.kod_var, p.StrediskoLekareNastavovatVzdy);
  vypln(QStringLiteral("E_PSym") + typ, l.psymbol, p.PSymbolLekareNastavovatVzdy);
  return texty;
}

QList<TTextPole> udajeZadatele(const QString &typ, const TRec_PojDoklady &h, const THodnotaPole &hodnota, bool odbornostVzdy) {
  if (typ != QLatin1String("06") && typ != QLatin1String("34"))
    return {};
  const QString icp = hodnota(QStringLiteral("E_ICPZad") + typ).trimmed();
  if (icp.isEmpty())
    return {};
  const TDateTime den = denObdobiDokladu(h);
  const QString odb = QStringLiteral("E_OdbZad") + typ, stred = QStringLiteral("E_StredZad") + typ;
  QList<TTextPole> texty;
  TRec_CisZad z{};
  z.kod_icl = icp;
  z.datz = den;
  // A requester found here ends the search, even when the row's specialty or cost centre is empty;
  // the doctors' codebook is not asked then.
  if (NactiRec_CisZad(z)) {
    if (hodnota(odb).isEmpty() || odbornostVzdy)
      texty.append({odb, z.kod_odb});
    if (hodnota(stred).isEmpty())
      texty.append({stred, z.kod_var});
    return texty;
  }
  TRec_CisLek l{};
  l.kod_icl = icp;
  l.datz = den;
  if (!NactiRec_CisLek(l))
    return {};
  if (hodnota(odb).isEmpty())
    texty.append({odb, l.kod_odb});
  if (hodnota(stred).isEmpty())
    texty.append({stred, l.kod_var});
  return texty;
}

// Prices a temporary drug line of one piece with the group as its code, so the box follows the
// same valuation as a drug line. The text has two decimals: 12.5 becomes 12.50.
QString cenaIndSkupiny14(const QString &datVyd, const QString &skupina) {
  TRec_PojLeciva l{};
  l.datLec = datumPole(datVyd);
  l.typKod = QStringLiteral("3");
  l.kod = skupina.trimmed();
  l.mno = 1;
  QString naz;
  OcenLecivo(l, naz);
  return QString::number(l.cena.toDouble(), 'f', 2);
}

int sazbaDopravy36(const QString &kodDop, TDateTime den, TRec_CisDOP &dop) {
  dop = {};
  dop.kod = kodDop;
  // The row valid at the day, read whole (a period would only be tested for validity).
  dop.datz = den;
  // A database failure is reported as -1, the same as a code not found, so callers need no handler
  // of their own.
  try {
    if (!NactiRec_CisDOP(dop))
      return -1;
  } catch (const EHX_Databaze &) {
    return -1;
  }
  const auto a = [](const QString &s) { return s == QLatin1String("A"); };
  return a(dop.smsaz) || a(dop.smpau) || a(dop.smpmn) ? 1 : 0;
}

QString castkaJizdy36(const TDokladEditoru &d, TDateTime den, int pocet, const QString &napsano) {
  TRec_CisDOP dop{};
  if (sazbaDopravy36(d.hlavicka36.kodDop, den, dop) != 1)
    return {};
  TRec_CisSazbyDOP s{};
  s.kodPoj = d.hlavicka.kodpoj;
  s.icp = d.hlavicka.icp;
  s.stred = d.hlavicka.stred;
  s.kodDop = d.hlavicka36.kodDop;
  s.datz = den;
  if (!NactiRec_CisSazbyDOP(s))
    return {};
  const Currency castka = castkaDopravy36(dop.vakm, pocet, s.smCena);
  const QString typed = napsano.trimmed();
  // A non-zero amount the user typed stays.
  if (castka.isZero() || !(typed.isEmpty() || QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() == 0))
    return {};
  return QString::number(castka.toDouble(), 'f', 2);
}

} // namespace hx::doklady
