// Code representatives on the desk: the expander over the items and one item in the document editor.
#include "desk/zastupci_kodu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_lines.h"

#include <algorithm>
#include <cmath>

TZastupciKoduParser::TZastupciKoduParser(QObject *owner) : QObject(owner) {}

void TZastupciKoduParser::SetParameters(qint32 uroven, TParentObject_DESK01_ZpracujPolozkuZastupceKodu polozka) {
  m_uroven = uroven;
  m_polozka = std::move(polozka);
}

bool TZastupciKoduParser::ZpracujZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 uroven) {
  m_uroven = uroven;
  QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select * from CisZastupciKoduPolozky where zastupceId = ?"),
                                {Rec_CisZastupciKodu.id.toString(QUuid::WithoutBraces)});
  const QList<TRec_CisZastupciKoduPolozky> polozky = hx::data::nactiRadky<TRec_CisZastupciKoduPolozky>(q);
  bool vse = true;
  for (TRec_CisZastupciKoduPolozky p : polozky)
    vse = (m_polozka && m_polozka(Rec_CisZastupciKodu, p)) && vse;
  return vse;
}

namespace hx::desk {

qint16 PocetZMnozstvi(double mnozstvi) {
  // The default rounding mode of the floating-point environment sends a half to the even neighbour. An item
  // without a quantity (or one below a half) still stands for one procedure: a line of count 0 bills nothing.
  return qint16(std::max(1.0, std::nearbyint(mnozstvi)));
}

bool ZpracujPolozkuZastupce(IEditorDokladu &editor, const TRec_CisZastupciKodu &zastupce,
                            const TRec_CisZastupciKoduPolozky &polozka, TDateTime dnes) {
  if (polozka.typ != QLatin1String("POJ"))
    return false;
  if (!editor.ZmenaDokladu_InProgress()) {
    TRec_PojDoklady d = VratPrazdnyRec_PojDoklady();
    const auto prevezmi = [](QString &cil, const QString &hodnota) {
      if (!hodnota.isEmpty())
        cil = hodnota;
    };
    prevezmi(d.typdok, zastupce.typDok);
    prevezmi(d.icp, zastupce.icp);
    prevezmi(d.odb, zastupce.odb);
    prevezmi(d.stred, zastupce.stred);
    if (zastupce.typDok == QLatin1String("06")) {
      prevezmi(d.icpZad, zastupce.icpZad);
      prevezmi(d.odbZad, zastupce.odbZad);
      prevezmi(d.stredZad, zastupce.stredZad);
      d.datZad = dnes.datePart();
    }
    editor.ZalozDoklad(ZalozDokladZeZastupceKodu, d);
    if (!editor.UlozeniZahlavi())
      return false;
  }
  if (!editor.ZmenaDokladu_InProgress() || !polozka.typVykZum.isEmpty())
    return false;
  TRec_PojVykony v = VratPrazdnyRec_PojVykony();
  v.kod = polozka.kodVykZum;
  v.pocet = PocetZMnozstvi(polozka.mnozstvi);
  editor.NovyVykon(false, v);
  if (editor.AktRezim() != RezimUpravaRadkyVykonu || editor.TypOperace() != OperaceNovy)
    return false;
  editor.UlozeniVykonu(true);
  return true;
}

} // namespace hx::desk
