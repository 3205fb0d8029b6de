// The register's changes of one patient behind their questions: archiving, restoring and deleting.
#include "patients/register/zmeny_pacienta.h"

#include "patients/register/kartoteka.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "ui/session/okna_spravy.h"

#include <functional>

namespace hx::registr {

namespace {

// Anything but an explicit Yes counts as a refusal. `vychozi` is the preselected button: archiving
// and deleting pass No, so a stray Enter changes nothing, while restoring passes Yes.
bool otazka(QWidget *okno, const QString &titulek, const QString &uvod, const TRec_Kartoteka &p,
            QMessageBox::StandardButton vychozi) {
  return hx::session::Zprava(okno, QMessageBox::Warning, titulek, uvod + JmenoDoOtazky(p) + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, vychozi) == QMessageBox::Yes;
}

// The change runs in one transaction under the patient's lock, so that nobody changes the row between the lock and
// the write; `zmena` gets the locked row and tells what it did.
VysledekZmeny podZamkem(QWidget *okno, const QString &titulek, const QSqlDatabase &db, const TRec_Kartoteka &pacient,
                        const std::function<VysledekZmeny(const TRec_Kartoteka &)> &zmena) {
  try {
    // The transaction is opened before the lock is asked for, so lock, checks and write belong
    // together. `t` lives inside the try block, so on a thrown error it is already destroyed when
    // the handler shows its message.
    hx::data::Transakce t(db);
    TRec_Kartoteka rec;
    if (!ZiskejZamekPacienta(db, pacient.id, rec)) {
      HX_F_DM->ZobrazInfZamceno();
      return VysledekZmeny::Zamceno;
    }
    const VysledekZmeny v = zmena(rec);
    // The commit also runs when `zmena` answers `Nic`: nothing was written then, and the
    // transaction simply ends. The locked-row path above returns without it.
    t.commit();
    return v;
  } catch (const EHX_Databaze &e) {
    // Only `EHX_Databaze` is turned into a message and `Chyba`; an exception of another type
    // thrown by `zmena` passes on to the caller.
    hx::session::Zprava(okno, QMessageBox::Critical, titulek, e.zprava());
    return VysledekZmeny::Chyba;
  }
}

} // namespace

VysledekZmeny ArchivujPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  const QString titulek = QStringLiteral("Přesunutí pacienta do archivu");
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, titulekOkna))
    return VysledekZmeny::Nic;
  // The question is asked inside the callback, so the name shown comes from the row as locked, not
  // from the caller's possibly older list record. The lock is held while the user decides.
  return podZamkem(okno, titulek, db, pacient, [&](const TRec_Kartoteka &rec) {
    if (!otazka(okno, titulek, QStringLiteral("Opravdu si přejete přesunout do archivu pacienta:\r"), rec, QMessageBox::No))
      return VysledekZmeny::Nic;
    NastavArchiv(db, pacient.id, true);
    return VysledekZmeny::Provedeno;
  });
}

VysledekZmeny ObnovPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  const QString titulek = QStringLiteral("Obnova pacienta z archivu");
  // The right is tested first, so a user without it never sees the question. Here the question
  // precedes the lock and names the patient from the caller's record; a No leaves the database
  // untouched.
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, titulekOkna) ||
      !otazka(okno, titulek, QStringLiteral("Opravdu si přejete obnovit z archivu pacienta:\r"), pacient, QMessageBox::Yes))
    return VysledekZmeny::Nic;
  return podZamkem(okno, titulek, db, pacient, [&](const TRec_Kartoteka &) {
    NastavArchiv(db, pacient.id, false);
    return VysledekZmeny::Provedeno;
  });
}

VysledekZmeny OdstranPacienta(QWidget *okno, const QString &titulekOkna, const QSqlDatabase &db, const TRec_Kartoteka &pacient) {
  const QString titulek = QStringLiteral("Zrušení pacienta");
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniZruseni, titulekOkna))
    return VysledekZmeny::Nic;
  return podZamkem(okno, titulek, db, pacient, [&](const TRec_Kartoteka &rec) {
    QStringList tabulky;
    // Dependencies are looked up under the lock and before the question, so the user is not asked
    // to confirm a delete that would be refused. The tables found go into the message, and the
    // result is `Nic`, the same as for a No.
    if (KontrolaZavislostiPacienta(rec, tabulky)) {
      hx::session::Zprava(okno, QMessageBox::Critical, titulek,
                          PripojSeznamKeZprave(QStringLiteral("Vybraný pacient nelze zrušit z důvodu závislosti dalších záznamů!"),
                                               tabulky));
      return VysledekZmeny::Nic;
    }
    if (!otazka(okno, titulek, QStringLiteral("Opravdu si přejete zrušit pacienta:\r"), rec, QMessageBox::No))
      return VysledekZmeny::Nic;
    SmazPacienta(db, pacient.id);
    return VysledekZmeny::Provedeno;
  });
}

} // namespace hx::registr
