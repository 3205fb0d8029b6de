// What the register's windows take from subsystems built after them: the insurer's online checks, the
// e-prescription check of a patient's data, and windows of the register not built yet. Those modules install
// the slots when they register their windows; an empty slot is a service that does not exist yet, and the
// register goes on without it.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/data/records_invoices.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace hx::registr {

/// One registration of an insured person as the general insurer's registration service gives it.
struct TRegistraceB2B {
  QString icz, icp, nazevIcp, nazevSZZ, kodZP, zkratkaZP, kodOdb, nazevOdb;
  QDate datumRegistrace, datumZahajeni, datumUkonceni;
};

/// The service's answer: its state ("0" not found, "1" and "9" found, "2" wrong input, "-1" technical error) and
/// the registrations.
struct TOdpovedRegistraceB2B {
  QString stavVyrizeniPozadavku;
  QList<TRegistraceB2B> registrace;
};

/// The settings of an invoice made without the user (`THX_F_FAK03_Nastaveni`).
struct THX_F_FAK03_Nastaveni {
  bool AutomatickyExportovatFaktury = false;
  QString CilDavekFaktur;
  TTypVystupuSouboru TypVystupuSouboru = VystupSouboruNone;
  qint32 CisloExportu = 0;
  bool AutomatickyCislovat = false;
};

struct SluzbyRegistru {
  /// `JeKontrolaB2BPovolenaNaPC`: this computer may ask the insurer's online services.
  std::function<bool()> jeKontrolaB2BPovolenaNaPC;
  /// `KontrolaStavuPojisteniB2B`: true when the insurer confirms the insurance on the day. Otherwise the
  /// service has told the user why; with `sOtazkou` it asked "Pokračovat?" and `odmitnuto` is true for No.
  std::function<bool(const QString &cisPojist, const QString &kodPoj, const QString &druhPojisteni, bool sOtazkou,
                     TDateTime den, const QString &prijmeni, bool &odmitnuto)>
      kontrolaStavuPojisteniB2B;
  /// `ZkontrolujUdajePacienta_eRp`: the findings of the e-prescription check of the patient's data, one line
  /// each; true when there is none.
  std::function<bool(const TRec_Kartoteka &pacient, QStringList &zpravy)> zkontrolujUdajePacienta_eRp;
  /// The registration service of the general insurer's B2B client: one call for the insured number, the
  /// specialty (empty for all) and the day (invalid for none); nothing with the failure in `chyba`.
  std::function<std::optional<TOdpovedRegistraceB2B>(const QString &cisloPojistence, const QString &odbornost,
                                                      const QDate &den, hx::ciselniky::TChybaB2B &chyba)>
      registracePojistenceB2B;
  /// `THX_F_FAK03.NovaAutomatickaFakturaObdobi`: the period invoice made from the header and its capitation item;
  /// true when it was stored (and exported when asked to).
  std::function<bool(TRec_Faktury &faktura, const TRec_FakturyPolozky &kapitace, const THX_F_FAK03_Nastaveni &nastaveni,
                     const TRec_FakturyPolozky &obdobi)>
      novaAutomatickaFakturaObdobi;
  /// `THX_F_REG_KONB2B.KontrolaRegistraci`: the online registration check of the patient, modally.
  std::function<void(const TRec_Kartoteka &pacient)> kontrolaRegistraci;
  /// The insurers' list as a modal picker (`VyberKodCisPoj_ComboEdit`): `kodpoj` brings the initial search,
  /// true and the chosen row when one was chosen.
  std::function<bool(TRec_CisPoj &rec)> vyberCisPoj;
  /// `PridejKodCisPoj_ComboEdit`: appends an insurer chosen from the list to the comma-separated codes.
  std::function<bool(QString &kody)> pridejKodCisPoj;
  /// The expenditure funds and the kinds of care of the insurer codebook browsers, as pickers.
  std::function<bool(TRec_CisFON &rec)> vyberCisFON;
  std::function<bool(TRec_CisDPECE &rec)> vyberCisDPECE;
};

SluzbyRegistru &sluzbyRegistru();

// The pickers the register's windows open, over the slots of the modules that build them. Each starts with `kod`
// as its search and puts the chosen code into it; false when nothing was chosen or the picker is not built yet.
bool VyberKodCisPoj(QString &kod);
bool PridejKodCisPoj(QString &kody);
bool VyberKodCisLek(QString &kod);
bool VyberKodCisZad(QString &kod);
bool VyberKodCisMKN(QString &kod);
bool VyberKodCisSkupPac(QString &kod, const QString &pracoviste);
/// The municipality's postcode and name.
bool VyberCisObce(QString &psc, QString &nazObce);
/// The requester creation pre-filled with the number and name, valid from today on; true when it was saved.
bool NovyZadatel(const QString &kodIcl, const QString &naz);

/// The insurer's online check of the patient's insurance valid today, with its boxes under the caption
/// "VZP B2B - Kontrola stavu pojištění"; the register, the desk and its search run it alike.
void KontrolaPojisteniPacienta(QWidget *okno, const TRec_Kartoteka &p);

} // namespace hx::registr
