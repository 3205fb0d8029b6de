// The header edit cycle's rules on the lines, the indication group's price and the first fields.
#include "billing/documents/zahlavi_dokladu.h"

#include <QtCore/QDateTime>

namespace hx::doklady {

void prevezmiZahlaviDoRadku(TDokladEditoru &d, const QString &typdok, const QString &cisPojistPred) {
  const auto den = [](TDateTime t) { return t.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(t.toDateTime()); };
  const auto prepis = [](TPametovaTabulka *t, const QString &pole, const QVariant &v) {
    if (t)
      for (int i = 0; i < t->pocet(); ++i)
        t->nastav(i, pole, v);
  };
  if (typdok == QLatin1String("05") || typdok == QLatin1String("36") || typdok == QLatin1String("80")) {
    // A number typed into the header for the first time reaches the lines too.
    if (d.vykony && !d.vykony->prazdna() && (!cisPojistPred.isEmpty() || !d.hlavicka.cispojist.isEmpty()))
      prepis(d.vykony, QStringLiteral("cisPojist"), d.hlavicka.cispojist);
  }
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
  if (cenik != h.indSkupinaCena && vlastniCenyLeciv && zachovat && zachovat()) {
    h.indSkupinaVlastniCena = true;
    return;
  }
  h.indSkupinaCena = cenik;
  h.indSkupinaVlastniCena = false;
}

QString polePrvniZahlavi(const QString &typdok, TDatoveRozhrani dr) {
  if (typdok == QLatin1String("14")) {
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

} // namespace hx::doklady
