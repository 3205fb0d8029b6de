// The document editor's modes: which actions are enabled and which boxes are editable in each state, worked out
// without the frame so that the editor and its tests read the same rules.
#pragma once

#include "desk/sluzby_desky.h"

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QSet>
#include <QtCore/QString>

namespace hx::doklady {

// The modes are the ones the desk reads of its hosted editor.
using TAktRezim = hx::desk::TRezimEditoruDokladu;
using hx::desk::RezimProhlizeniDokladu;
using hx::desk::RezimUpravaRadkyLeciva;
using hx::desk::RezimUpravaRadkyPomucky;
using hx::desk::RezimUpravaRadkyVykonu;
using hx::desk::RezimUpravaZahlaviDokladu;

enum TAktFunkcnost : qint32 { FunkcnostNone, FunkcnostKartaPacienta, FunkcnostSamostatnyDoklad };

/// The tab in front of the line area.
enum class ZalozkaRadku { Zadna, Vykony, Leciva, Pomucky };

/// What the action refresh reads.
struct StavEditoru {
  QString typdok; ///< `Akt_TypDok`; empty when no type is shown
  TAktRezim rezim = RezimProhlizeniDokladu;
  TAktFunkcnost funkcnost = FunkcnostKartaPacienta;
  TTypOperace typOperace = OperaceNovy;
  bool pacientOtevren = true;
  bool zmena = false;       ///< `ZmenaDokladu_InProgress`
  bool novy = false;        ///< `NovyDoklad_InProgress`
  bool radekPrehledu = false; ///< the host's overview has a current row (patient-card mode)
  bool vyuctovan = false;   ///< `davka` of the current header is set
  bool oznacenRadek = false;
  bool maVykony = false, maLeciva = false, maPomucky = false;
  ZalozkaRadku zalozka = ZalozkaRadku::Zadna;
};

/// The line actions of one kind.
struct AkceRadku {
  bool novy = false, oprava = false, zruseni = false, ulozeni = false, zpet = false;
  bool operator==(const AkceRadku &) const = default;
};

/// The enabled actions and the active action lists.
struct DostupnostAkci {
  bool opravaZahlavi = false, ulozeniZahlavi = false, zpetZahlavi = false;
  bool ulozeniDokladu = false, zpetDokladu = false;
  bool preuctovaniDokladu = false, preuctovaniRadku = false;
  bool oznaceni = false; ///< the twelve marking and invalidation actions
  AkceRadku vykony, leciva, pomucky;
  bool prepnout = false;
  // The action lists: V, V1, L, L1, P, P1.
  bool aclV = false, aclV1 = false, aclL = false, aclL1 = false, aclP = false, aclP1 = false;
  bool operator==(const DostupnostAkci &) const = default;
};

/// True for the types with both procedure and drug lines (the switch "Přepnout výkony/léčiva").
bool maPrepnuti(const QString &typdok);
DostupnostAkci dostupnostAkci(const StavEditoru &s);

/// What the control refresh reads besides the state.
struct ParametryRezimu {
  bool editovatStredisko = false, editovatPSymbol = false, editovatZvl = false, vlastniCenyLeciv = false,
       porizeniRadkoveOdbornosti = false;
  TDatoveRozhrani datoveRozhrani = DatoveRozhrani_DR62_012025;
  bool hlavickaMaCisPojist = false; ///< the current header carries an insured number
};

/// The header boxes (control names of the type's panel) editable in header edit; every other stays read-only.
QSet<QString> editovatelnaPoleZahlavi(const QString &typdok, TAktFunkcnost funkcnost, const ParametryRezimu &p);
/// The payer box of type 14 by the interface version: 1 enabled, 0 disabled, -1 left as it was.
int stavUhrady14(TDatoveRozhrani dr);
/// The line boxes editable in line edit of that kind: the type's procedure boxes, or those of its drug
/// document ("03", "03s") or aid lines.
QSet<QString> editovatelnaPoleRadku(const QString &typRadku, TAktFunkcnost funkcnost, const ParametryRezimu &p);

} // namespace hx::doklady
