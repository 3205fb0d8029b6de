// The checks and questions of the patient card around opening and closing a patient.
#include "desk/kontroly_karty.h"

#include "desk/pacient_desky.h"
#include "desk/sluzby_desky.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_contract.h"
#include "patients/register/ciselniky_registru.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"

namespace hx::desk {

namespace {

// Runs the checks and questions that accompany opening and closing a patient card, each function
// standing alone and taking the parent window and the card record. Switches come from HX_F_DM and
// the replaceable work from callbacks in sluzbyRegistru and sluzbyDesky, which are tested before
// they are called. Findings are gathered first and then shown through zprava, whose returned
// button carries the user's answer. KontrolyPredUzavrenimKarty is the only one that can hold back
// a close; the others return nothing to the caller.
QMessageBox::StandardButton zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                   QMessageBox::StandardButton vychozi = QMessageBox::NoButton) {
  return hx::ui::zobrazZpravu(okno, {ikona, titulek, text, tlacitka, vychozi});
}

} // namespace

void KontrolaUdajuPacientaERp(QWidget *okno, const TRec_Kartoteka &pacient) {
  const TRec_Param_Kontroly kontroly = HX_F_DM ? HX_F_DM->Rec_Param_Kontroly : TRec_Param_Kontroly{};
  // Either switch is enough to run the callback, which receives the patient and the list but not
  // which switch was on. An unset callback skips the check without a message.
  if ((kontroly.eReceptKontrolaUdajuPacienta || kontroly.eReceptKontrolaTelefonuPacienta) &&
      hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp) {
    QStringList chyby;
    if (!hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp(pacient, chyby))
      zprava(okno, QMessageBox::Warning, QStringLiteral("eRecept - kontrola identifikačních údajů pacienta"),
             QStringLiteral("Pozor, při kontrole identifikačních údajů pacienta byly nalezeny následující chyby...\n\n") +
                 chyby.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                 QStringLiteral("Uvedené chyby se mohou negativně projevit při pokusu o zápis eReceptu do centrálního "
                                "úložiště elektronických receptů."));
  }
}

void KontrolaB2BPriVyberuPacienta(QWidget *okno, const TRec_Kartoteka &pacient, const hx::registr::CiselnikyRegistru &c) {
  const TRec_Param_Kontroly &k = HX_F_DM->Rec_Param_Kontroly;
  const SluzbyDesky &s = sluzbyDesky();
  // Taken once, so both lookups and both online checks use the same day even when midnight passes
  // between them.
  const TDateTime dnes = TDateTime::today();
  QStringList chyby;
  try {
    TRec_KartotekaPojisteni poj;
    poj.pacId = pacient.id;
    poj.datz = dnes;
    // The switch and the callback are tested before NactiRec_KartotekaPojisteni, so no insurance
    // record is read when the check could not run.
    if (k.VZPB2BKontrolaPojisteniPriVyberuPacienta && s.zjistiStavPojisteniB2B && NactiRec_KartotekaPojisteni(poj)) {
      QString text;
      // An empty text: the check has told the user itself.
      if (!s.zjistiStavPojisteniB2B(poj.cisPojist, poj.kodPoj, poj.druhPojisteni, text, dnes, pacient.prijmeni) &&
          !text.isEmpty())
        chyby << text;
    }
    const QString registrator = hx::registr::CiselnikyRegistru::vychoziNeboPrvni(c.CisAktRegistratori);
    TRec_KartotekaRegistrace reg;
    reg.pacId = pacient.id;
    reg.kodReg = registrator;
    reg.datz = dnes;
    // Only a registration whose stavReg is "2" goes to the online check; a missing record, another
    // state or an empty registrator code skips it without a message.
    if (!registrator.isEmpty() && k.VZPB2BKontrolaRegistracePriVyberuPacienta && s.zjistiStavRegistraceB2B &&
        NactiRec_KartotekaRegistrace(reg) && reg.stavReg == QLatin1String("2")) {
      QString text;
      if (!s.zjistiStavRegistraceB2B(pacient, reg, text, dnes) && !text.isEmpty())
        chyby << text;
    }
  } catch (const EHX_Databaze &e) {
    // One try spans both checks: a database error in the insurance part also skips the
    // registration part, while texts gathered earlier stay in chyby and are shown together with
    // the error.
    chyby << e.zprava();
  }
  if (!chyby.isEmpty())
    zprava(okno, QMessageBox::Warning, QStringLiteral("VZP B2B - Kontrola stavu pojištění/registrace"),
           chyby.join(QStringLiteral("\n\n")));
}

bool KontrolyPredUzavrenimKarty(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  if (!HX_F_DM)
    return true;
  KontrolyUzavreni k;
  k.pacId = pacient.id;
  k.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
  k.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  k.kontrolovatRegulacniVykony = HX_F_DM->Rec_Param_DokPoj.KontrolovatExistenciRegulacnichVykonu;
  k.kontrolovatVykony = HX_F_DM->Rec_Param_DokPoj.KontrolovatExistenciVykonu;
  k.kontrolovatRegulacniPoplatky = HX_F_DM->Rec_Param_Ucty.KontrolovatExistenciRegulacnichPoplatku;
  const QStringList zpravy = KontrolaRegulacnihoPoplatku(db, k);
  if (zpravy.isEmpty())
    return true;
  // No is the default button and the only answer that keeps the card open, since the result is
  // compared with No rather than with Yes.
  return zprava(okno, QMessageBox::Warning, QStringLiteral("Kontrola před uzavřením karty pacienta"),
                OtazkaKontrolPredUzavrenim(zpravy), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) != QMessageBox::No;
}

void NabidkaExportuIZIP(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  if (!HX_F_DM || !HX_F_DM->Rec_Akt_Uzivatel.iZip.iZip || !pacient.izip || !sluzbyDesky().exportZaznamuIZIP)
    return;
  bool zaznamy = false;
  try {
    zaznamy = MaDnesniZaznamy(db, pacient.id, TDateTime::today());
  } catch (const EHX_Databaze &) {
    // Failing to read today's records just drops the offer, with no message.
    return;
  }
  // The export needs an explicit Yes, and the records are looked up first so that a patient with
  // none today raises no question.
  if (zaznamy &&
      zprava(okno, QMessageBox::Warning, QStringLiteral("Internetová zdravotní knížka"),
             QStringLiteral("Ošetřený pacient (") +
                 SestavJmeno(pacient.titul, pacient.prijmeni, pacient.jmeno,
                             pacient.titulZa) +
                 QStringLiteral(") je registrován v IZIP.") + QStringLiteral("\n\n") +
                 QStringLiteral("Přejete si zaslat dnešní záznamy do IZIP?"),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
    sluzbyDesky().exportZaznamuIZIP(pacient, TDateTime::today());
}

void OznaceniKontrolyPojisteni(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  if (pacient.rodCis.trimmed().isEmpty())
    return;
  try {
    OznacKontroluPojisteni(db, pacient.id);
  } catch (const EHX_Databaze &e) {
    // The close goes on; the user learns that the patient is not marked for the check.
    zprava(okno, QMessageBox::Warning, QStringLiteral("Označení kontroly pojištění"),
           QStringLiteral("Při pokusu o označení pacienta ke kontrole pojištění došlo k chybě!\n") + e.zprava() +
               QStringLiteral("\n\nPacient nebyl ke kontrole pojištění označen."));
  }
}

void OdchodZCekarny(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient,
                    const hx::registr::CiselnikyRegistru &c) {
  const THX_F_Ciselnik &cekarny = c.CisAktCekarny;
  if (cekarny.IsEmpty())
    return;
  QStringList kody;
  for (qint32 i = 0; i < cekarny.PocetPolozek(); ++i)
    kody << cekarny.ZjistiKod_Index(i);
  try {
    const QList<TRec_Cekarna> radky = NactiCekajiciDnes(db, pacient.id, kody, TDateTime::today());
    // The first row's waiting room alone decides whether the question is asked, but the answer is
    // written for all rows: with rows in rooms A and B, HlidatOdchod sees only A and ZapisOdchod
    // receives both. Testing isEmpty first keeps first() off an empty list.
    if (radky.isEmpty() || !HlidatOdchod(db, radky.first().cekarna))
      return;
    // The departure time is read after the answer, so it is the moment of confirming, not of
    // asking.
    if (zprava(okno, QMessageBox::Warning, QStringLiteral("Odchod pacienta"),
               QStringLiteral("Odchází pacient ") + SpojTexty({pacient.jmeno, pacient.prijmeni}, QStringLiteral(" ")) +
                   QStringLiteral(" ošetřen?") + QStringLiteral("\n\n") + QStringLiteral("Přejete si zaznamenat datum a čas odchodu?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
      ZapisOdchod(db, radky, TDateTime::now());
  } catch (const EHX_Databaze &e) {
    zprava(okno, QMessageBox::Critical, QStringLiteral("Odchod pacienta"), e.zprava());
  }
}

} // namespace hx::desk
