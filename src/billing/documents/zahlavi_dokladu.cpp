// The header edit cycle's rules on the lines, the indication group's price and the first fields.
#include "billing/documents/zahlavi_dokladu.h"

#include "billing/documents/kontroly_dokladu.h"

#include <QtCore/QDateTime>

namespace hx::doklady {

// Applies the follow-up rules of a header edit: an accepted header is written into the lines, a
// refused one is put back, and the opening functions choose the box that gets the focus. The
// functions work on records handed in by the caller and keep no document state between calls. For
// type 14, ocenIndSkupinu14 values the group as a one-piece drug line and leaves the choice of
// price to urciCenuIndSkupiny. The previous insured number has to be saved by the caller before
// the header is read, because d.hlavicka already holds the new one here.
void prevezmiZahlaviDoRadku(TDokladEditoru &d, const QString &typdok, const QString &cisPojistPred) {
  // An empty date becomes a null QVariant that still has the QDateTime type, so the column's value
  // keeps its type.
  const auto den = [](TDateTime t) { return t.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(t.toDateTime()); };
  const auto prepis = [](TPametovaTabulka *t, const QString &pole, const QVariant &v) {
    if (t)
      for (int i = 0; i < t->pocet(); ++i)
        t->nastav(i, pole, v);
  };
  // Only the case of both numbers being empty is skipped. A number cleared from "123" to empty is
  // therefore written too and empties the lines.
  if (typdok == QLatin1String("05") || typdok == QLatin1String("36") || typdok == QLatin1String("80")) {
    // A number typed into the header for the first time reaches the lines too.
    if (d.vykony && !d.vykony->prazdna() && (!cisPojistPred.isEmpty() || !d.hlavicka.cispojist.isEmpty()))
      prepis(d.vykony, QStringLiteral("cisPojist"), d.hlavicka.cispojist);
  }
  // A separate chain from the one above, so a 36 document gets both the insured number and the
  // transport code. There is no test for empty values here: an empty code or date overwrites what
  // the lines had.
  if (typdok == QLatin1String("36"))
    prepis(d.vykony, QStringLiteral("kod"), d.hlavicka36.kodDop);
  else if (typdok == QLatin1String("34"))
    prepis(d.vykony, QStringLiteral("datVyk"), den(d.hlavicka34.datTrans));
  else if (typdok == QLatin1String("12"))
    prepis(d.pomucky, QStringLiteral("datLec"), den(d.hlavicka12.datVyd));
  else if (typdok == QLatin1String("14"))
    prepis(d.pomucky, QStringLiteral("datLec"), den(d.hlavicka14.datVyd));
}

QString textVlastniCeny() {
  return QStringLiteral("Uvedená cena je odlišná od ceny v příslušném číselníku!\r\n\r\nPřejete si zachovat vlastní cenu?");
}

void urciCenuIndSkupiny(TRec_PojDoklady14 &h, Currency cenik, bool vlastniCenyLeciv, const std::function<bool()> &zachovat) {
  // The order of the tests matters: zachovat may ask the user, so it is called only for a
  // differing price with own prices allowed. With 120 in the header and 100 in the codebook, yes
  // keeps 120 and sets the flag; no, or a missing callback, stores 100 and clears it.
  if (cenik != h.indSkupinaCena && vlastniCenyLeciv && zachovat && zachovat()) {
    h.indSkupinaVlastniCena = true;
    return;
  }
  h.indSkupinaCena = cenik;
  h.indSkupinaVlastniCena = false;
}

QString poleFokusuZalozeni(const QString &t, bool samostatny, const TRec_PojDoklady &h, TDatoveRozhrani dr,
                           bool vzdyZastavitNaICP, const std::function<bool(const QString &)> &upravitelne) {
  if (samostatny)
    return QStringLiteral("E_CisPojist") + t;
  // A value of spaces alone counts as empty.
  const auto plne = [](std::initializer_list<const QString *> pole) {
    for (const QString *p : pole)
      if (p->trimmed().isEmpty())
        return false;
    return true;
  };
  const bool lekar = plne({&h.icp, &h.odb, &h.stred}) && !vzdyZastavitNaICP;
  if (t == QLatin1String("01") || t == QLatin1String("01s"))
    return (lekar ? QStringLiteral("E_Dia") : QStringLiteral("E_ICP")) + t;
  if (t == QLatin1String("05"))
    return lekar ? QStringLiteral("E_Stred05") : QStringLiteral("E_ICP05");
  if (t == QLatin1String("06"))
    return lekar && plne({&h.icpZad, &h.odbZad, &h.stredZad}) && !h.datZad.isNull() ? QStringLiteral("E_Dia06")
                                                                                    : QStringLiteral("E_ICPZad06");
  if (t == QLatin1String("12") || t == QLatin1String("14"))
    return polePrvniZahlavi(t, dr);
  // This type has its own list without h.odb, because ZalozHlavicku leaves that column empty for
  // 34; testing lekar would stop at the requester's box each time.
  if (t == QLatin1String("34"))
    return plne({&h.icpZad, &h.odbZad, &h.stredZad, &h.icp, &h.stred}) && !vzdyZastavitNaICP ? QStringLiteral("E_Dia34")
                                                                                             : QStringLiteral("E_ICPZad34");
  if (t == QLatin1String("36"))
    return QStringLiteral("E_ICPZad36");
  // The first editable box wins, the symbol before the centre. Without the callback neither is
  // tried and no field is named.
  if (t == QLatin1String("80")) {
    if (!lekar)
      return QStringLiteral("E_ICP80");
    if (upravitelne && upravitelne(QStringLiteral("E_PSym80")))
      return QStringLiteral("E_PSym80");
    if (upravitelne && upravitelne(QStringLiteral("E_Stred80")))
      return QStringLiteral("E_Stred80");
    return {};
  }
  return {};
}

QString polePrvniZahlavi(const QString &typdok, TDatoveRozhrani dr) {
  if (typdok == QLatin1String("14")) {
    // Both ranges include their ends and rely on the order of the enumerators; an interface
    // outside them yields no field.
    if (dr >= DatoveRozhrani_DR62_012010 && dr <= DatoveRozhrani_DR62_072016)
      return QStringLiteral("CB_Uhrada14");
    if (dr >= DatoveRozhrani_DR62_012017 && dr <= DatoveRozhrani_DR62_012025)
      return QStringLiteral("E_Dia14");
    return {};
  }
  static const QHash<QString, QString> p = {{"01", "E_Dia01"},    {"01s", "E_Dia01s"},  {"05", "E_ICP05"},
                                            {"06", "E_ICPZad06"}, {"12", "CB_Uhrada12"}, {"34", "E_ICP34"},
                                            {"36", "E_ICPZad36"}, {"80", "E_ICP80"}};
  return p.value(typdok);
}

void ocenIndSkupinu14(TRec_PojDoklady14 &h, bool vlastniCenyLeciv, const std::function<bool()> &zachovat) {
  TRec_PojLeciva l{};
  l.datLec = h.datVyd;
  l.typKod = QStringLiteral("3");
  l.kod = h.indSkupina;
  l.mno = 1;
  QString naz;
  OcenLecivo(l, naz);
  urciCenuIndSkupiny(h, l.cena, vlastniCenyLeciv, zachovat);
}

void vratZahlavi(TDokladEditoru &d, const TDokladEditoru &ulozeny) {
  // Copied member by member because assigning the whole editor would also replace the line tables.
  // A header record added to TDokladEditoru has to be added here as well.
  d.hlavicka = ulozeny.hlavicka;
  d.hlavicka12 = ulozeny.hlavicka12;
  d.hlavicka14 = ulozeny.hlavicka14;
  d.hlavicka34 = ulozeny.hlavicka34;
  d.hlavicka36 = ulozeny.hlavicka36;
  d.ostatniDiagnozy = ulozeny.ostatniDiagnozy;
}

} // namespace hx::doklady
