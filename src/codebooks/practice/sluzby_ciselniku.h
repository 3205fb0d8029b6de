// What the practice codebooks ask of modules built after them: the insurer's contract check and the
// e-sick-leave client of the online services, the cost calculation of a surgery, and the pickers of the
// insurer codebook browsers. Each module installs its slots at start; an empty slot leaves its button
// disabled (the pickers answer "nothing chosen"). Also the main window's in-memory codebooks.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <optional>

namespace hx::ciselniky {

/// The answer of the insurer's contract service to one provider number on one day.
struct TStavSmlouvyB2B {
  QString stavVyrizeniPozadavku; ///< "0" not found, "1" found, "2" wrong input, "12" technical error
  QString ICP;
  QString odbornost;
  QDate datumOd;
  QDate datumDo;
  QString nazevZZ;
  QString nazevP;
};

/// A failure of the call itself.
struct TChybaB2B {
  bool bezCertifikatu = false; ///< no client certificate: nothing was sent
  bool soapFault = false;      ///< the service answered with a fault: no call error box
  QString text;
};

/// The registration of the practice with the social-security administration.
struct TRec_eNeschop_RegistraceIcpe {
  QString Icpe;
  QString IcoPzs;
  QString IczPzs;
  QString NazevRegistrace;
  QString JmenoLekare;
  QString KodSSZ;
  QDate DatumRegistrace;
};

struct SluzbyCiselniku {
  /// The contract state of the provider number on the day (the transport of `KontrolaStavuSmlouvyB2B`):
  /// the answer, or a failure in `chyba`.
  std::function<std::optional<TStavSmlouvyB2B>(const QString &icp, const QDate &den, TChybaB2B &chyba)> stavSmlouvyB2B;
  /// The service test of the e-sick-leave client; it reports its outcome itself.
  std::function<bool()> eNeschopTestService;
  /// The practice's registration from the e-sick-leave client; false after its own error box.
  std::function<bool(TRec_eNeschop_RegistraceIcpe &)> eNeschopVratIcpe;
  /// The per-minute cost calculation of the surgery.
  std::function<void(const TRec_CisOrd &)> zobrazKalkulaci;
  /// Picks of the insurer codebooks.
  std::function<bool(TRec_CisODB &)> vyberCisODB;
  std::function<bool(TRec_CisDOP &)> vyberCisDOP;
  std::function<bool(TRec_CisMKN &)> vyberCisMKN;
};

SluzbyCiselniku &sluzbyCiselniku();

/// The check of a provider's contract with the general health insurer, with its boxes (OK only, or Yes/No
/// with the question "Pokračovat?"); `odpoved` gets the button pressed when a box was shown with a problem.
/// True when the contract is in order. A provider number that is not a number is refused before anything
/// is sent.
bool KontrolaStavuSmlouvyB2B(const QString &icp, const QString &odbornost, QMessageBox::StandardButtons tlacitka,
                             QMessageBox::StandardButton &odpoved, const QDate &den);

/// The main window's in-memory codebook of that name; without the main window the same codebook is read
/// from its table (or built, for the fixed lists) once and kept.
const THX_F_Ciselnik &ciselnikShellu(const QString &nazev);

} // namespace hx::ciselniky
