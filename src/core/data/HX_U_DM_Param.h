// The per-session option records of the data module, filled by the shell after login from the practice,
// workplace and user settings and read by the modules.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_lab.h"

#include <QtCore/QString>

// The colour evaluations of results, appointments, checks and vaccinations are declared with their records.

/// Defaults of the insurer documents.
struct TRec_Param_DokPoj {
  QString ICP;
  QString Stredisko;
  QString Ordinace;
  QString PSymbol;
  bool IOVK_Vyk = false;
  bool IOVK_Lec = false;
  bool IOVK_Dop = false;
  bool LIM = false;
  bool VlastniCenyLeciv = false;
  bool EditovatZvl = false;
  bool ViceDokladuLeciv = false;
  bool PorizeniRadkoveOdbornosti = false;
  bool KontrolaOmezeniFrekvence = false;
  bool NeopisovatUdajeDoNovychRadek = false;
  bool PouzeJedenMesicNaDokladu = false;
  bool OdbornostLekareNastavovatVzdy = false;
  bool StrediskoLekareNastavovatVzdy = false;
  bool PSymbolLekareNastavovatVzdy = false;
  bool VzdyZastavitNaICP = false;
  bool KontrolovatExistenciRegulacnichVykonu = false;
  bool KontrolovatExistenciVykonu = false;
  bool EditovatStredisko = false;
  bool EditovatPSymbol = false;
  bool PovinneVyplneniPSymbolu = false;
  bool PriKopiiNeprebiratStrediskoPSymbol = false;
  bool KontrolaDia5 = false;
  bool VazbaDiaS = false;
  QString VazbaDiaSDia;
  bool AutDop_Vyk09543 = false;
  bool AutDop_Vyk09555 = false;
  bool AutDop_Vyk09615 = false;
};

/// Options of the patient accounts.
struct TRec_Param_Ucty {
  bool NeopisovatUdajeDoNovychRadek = false;
  bool SamostatnaCiselnaRadaUctuProOrdinaci = false;
  bool SamostatnaCiselnaRadaUctuProPracoviste = false;
  bool OrdinaceVystavujeBezhotovostniDoklady = false;
  bool PracovisteVystavujeBezhotovostniDoklady = false;
  bool CisloDokladuPridelovatPriUlozeniUctu = false;
  bool UctyPtatSeNaUzivatele = false;
  bool AutomatickyZakladatRegulacniPoplatky = false;
  bool KontrolovatExistenciRegulacnichPoplatku = false;
  bool OdbornostLekareNastavovatVzdy = false;
  bool StrediskoLekareNastavovatVzdy = false;
  bool OrdinaciLekareNastavovatVzdy = false;
};

struct TRec_Param_Dekursy {
  bool EditovatCasDo = false;
};

struct TRec_Param_VykazyJizd {
  bool EditovatCasy = false;
};

/// The online checks of patient and contract data.
struct TRec_Param_Kontroly {
  bool eReceptKontrolaUdajuPacienta = false;
  bool eReceptKontrolaTelefonuPacienta = false;
  bool VZPB2BKontrolaPojisteniPriEditaciPacienta = false;
  bool VZPB2BKontrolaPojisteniPriVyberuPacienta = false;
  bool VZPB2BKontrolaRegistracePriVyberuPacienta = false;
  bool VZPB2BKontrolaStavuSmlouvyZadatele = false;
  QString VZPB2BKontrolaPojisteniPouzeNaStanicich;
};

/// The certificates with which the user signs and reaches the insurers' portals.
struct TRec_Param_DigitalniPodpis {
  bool AutomatickyPodepisovat = false;
  QString SerioveCisloCertifikatu;
  bool Certifikat_ICA_PKSC11 = false; ///< sic: the name the settings have always had
  QString SerioveCisloCertifikatu_PortalZP_VZP;
  bool Certifikat_PortalZP_VZP_ICA_PKCS11 = false;
  QString SerioveCisloCertifikatu_PortalZP_OstZP;
  bool Certifikat_PortalZP_OstZP_ICA_PKCS11 = false;
};

/// The doctor's account with the e-prescription repository; the password stays scrambled as stored.
struct TRec_Param_eRecept {
  bool ErpReceptyAut = false;
  QString ErpUcetLekare;
  QString ErpHesloLekare;
  QString ErpTelefonLekare;
};
