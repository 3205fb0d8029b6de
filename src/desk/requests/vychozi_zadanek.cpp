// The defaults of new requests and the requests right.
#include "desk/requests/vychozi_zadanek.h"

#include "core/data/HX_U_DM.h"
#include "core/data/Obj_Anamneza.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/rozhrani_desky.h"
#include "desk/requests/kontroly_zadanek.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/sluzby_desky.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

namespace hx::desk::zadanky {

// Built on the first call and then shared by reference, so replacing a member changes the source
// for every later caller. The lambdas ask the desk at each call and hold no patient themselves.
TZdrojPacienta &zdrojPacientaZadanek() {
  static TZdrojPacienta zdroj{
      [] { return hx::desk::PacientDesky(); },
      [] { return hx::desk::KartaPacientaDesky(); },
      [](TObj_Anamneza *a) {
        hx::desk::TRozhraniDesky *d = hx::desk::RozhraniOtevreneDesky();
        return d && d->NactiPosledniAnamnezu(a);
      },
      [](QString &dia) { return ZjistiVychoziDiagnozuZadanky(dia); },
  };
  return zdroj;
}

bool MaPravoZadanek(char uroven, const QString &titulek, QWidget *) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p =
      HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(kPravoZadanek));
  // Any letter other than 'p', 'a' and 'n' is judged by the `z` right.
  const bool ma = uroven == 'p' ? p.p : uroven == 'a' ? p.a : uroven == 'n' ? p.n : p.z;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

QString JmenoPacienta(const TRec_Kartoteka &p) { return SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa); }

// The street alone decides. With a blank temporary street the permanent address is used, even if
// the temporary town is filled.
QString AdresaPrechodna(const TRec_Kartoteka &p) {
  if (!p.pUlice.trimmed().isEmpty())
    return SestavAdresu(p.pUlice, p.pObec, p.pPSC);
  return SestavAdresu(p.tUlice, p.tObec, p.tPSC);
}

QString AdresaTrvala(const TRec_Kartoteka &p) {
  if (!p.tUlice.trimmed().isEmpty())
    return SestavAdresu(p.tUlice, p.tObec, p.tPSC);
  return SestavAdresu(p.pUlice, p.pObec, p.pPSC);
}

// The result has at least one entry, which may be empty, so callers can take the first without a
// check. `pocet` limits only the anamnesis: with 3 and five diagnoses there, the first three are
// returned, empty ones included.
QStringList VychoziDiagnozyZadanky(int pocet) {
  const TZdrojPacienta &z = zdrojPacientaZadanek();
  QStringList out;
  QString dne;
  if (z.diagnozaDne && z.diagnozaDne(dne) && !dne.trimmed().isEmpty()) {
    out << dne.trimmed();
  } else {
    TObj_Anamneza a;
    if (z.anamneza && z.anamneza(&a))
      for (const TRec_AnamnezyDiagnozy &d : a.Rec_AnamnezyDiagnozy)
        if (out.size() < pocet)
          out << d.dia.trimmed();
  }
  if (out.isEmpty())
    out << QString();
  if (out.first().isEmpty())
    out.first() = (z.karta ? z.karta().dia.trimmed() : QString());
  return out;
}

qint32 StariPacienta(TDateTime datNar, TDateTime dnes) {
  if (datNar.isNull())
    return 0;
  const qint64 ms = dnes.datePart().toMsecs() - datNar.datePart().toMsecs();
  const auto let = qint32(double(ms) / (365.25 * 86400000.0));
  // The fraction is cut off: 800 days / 365.25 = 2.19 gives 2. Under one year, or with a birth
  // date after `dnes`, the result is 1, leaving 0 to mean that no birth date is known.
  return let <= 0 ? 1 : let;
}

} // namespace hx::desk::zadanky
