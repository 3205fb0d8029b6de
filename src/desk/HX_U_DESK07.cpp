// The record moves of the desk's patient: rights, the choice of the target, and the move under the progress panel.
#include "desk/HX_U_DESK07.h"

#include "desk/HX_U_DESK02.h"
#include "ui/infra/dialogy.h"

#include "codebooks/practice/HX_U_PRC01.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Moves a patient's records to another patient or to another workplace. Either public method first
// has pripravPresun check the rights and the billed documents, then lets the user choose a target,
// and only then shows the panel. Showing it starts T_Presun, whose timeout runs provedPresun,
// which does the work through the hx::desk functions and closes the panel. The kind of move, the
// source and the target pass between these steps in members, so they must be set before ShowModal.
HX_FORMULAR(THX_F_DESK07, HX_F_DESK07)

namespace {

const QString kPresunPacient = QStringLiteral("Přesun záznamů jinému pacientovi");
const QString kPresunPracoviste = QStringLiteral("Přesun záznamů na jiné pracoviště");

// Returns the button pressed. The callers go on only after Ok, so any other answer ends the move
// before a target is chosen.
QMessageBox::StandardButton zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok) {
  return hx::ui::zobrazZpravu(okno, {ikona, titulek, text, tlacitka, QMessageBox::NoButton});
}

} // namespace

THX_F_DESK07::THX_F_DESK07(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK07"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přesun záznamů pacienta"));
  auto *l = new QVBoxLayout(this);
  L_Presun = new QLabel(this);
  L_Presun->setObjectName(QStringLiteral("L_Presun"));
  L_Presun->setAlignment(Qt::AlignCenter);
  l->addWidget(L_Presun);
  resize(420, 80);
  T_Presun = new QTimer(this);
  T_Presun->setObjectName(QStringLiteral("T_Presun"));
  T_Presun->setSingleShot(true);
  T_Presun->setInterval(1);
  connect(T_Presun, &QTimer::timeout, this, &THX_F_DESK07::provedPresun);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // The move reports the lost connection.
    }
  }
}

THX_F_DESK07::~THX_F_DESK07() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
}

// The checks stop at the first that fails, and each one after the rights check reports its own
// reason. Puvodni_pacId is set only when all have passed.
bool THX_F_DESK07::pripravPresun(const TRec_Kartoteka &pacient, const QString &titulekPrava, const QString &titulek,
                                 const QString &pracoviste) {
  if (!hx::session::MaPravo(QStringLiteral("DESK07_Pac"), OpravneniAktualizace, titulekPrava))
    return false;
  // Without an open patient there is nothing to move; a move "of patient 0" would take every orphaned row.
  if (pacient.id == 0) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Není otevřena karta žádného pacienta."));
    return false;
  }
  try {
    // The move to another patient passes an empty workplace here, the move to another workplace
    // the code of the one being left.
    if (hx::desk::MaVyuctovaneDoklady(ADO_SpojeniUpdate.db(), pacient.id, pracoviste)) {
      zprava(this, QMessageBox::Warning, titulek,
             QStringLiteral("Pacient má doklady pro pojišťovnu, které již byly vyúčtovány v dávce. Jeho záznamy proto nelze "
                            "přesunout.\n\nZáznamy nebyly přesunuty!"));
      return false;
    }
  } catch (const EHX_Databaze &e) {
    // When the check itself fails the move is refused, since it is then unknown whether billed
    // documents exist.
    zprava(this, QMessageBox::Critical, titulek, e.zprava());
    return false;
  }
  Puvodni_pacId = pacient.id;
  return true;
}

bool THX_F_DESK07::PresunZaznamuJinemuPacientovi(const TRec_Kartoteka &rec) {
  if (!pripravPresun(rec, QStringLiteral("Přesun údajů pacienta (karty pacienta) jinému pacientovi"), kPresunPacient, {}))
    return false;
  // provedPresun chooses between the two moves by this value.
  TypAkce = TypAkcePresunJinemuPacientovi;
  if (zprava(this, QMessageBox::Information, QStringLiteral("Výběr pacienta"),
             QStringLiteral("V přehledu pacientů vyhledejte pacienta kterému mají být záznamy přesunuty."),
             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return false;
  // Repeats until a different patient is chosen or the choice is cancelled: with 15 as the
  // original, choosing 15 shows the error and opens the search again, while 22 is kept as the
  // target.
  for (;;) {
    TRec_Kartoteka cil;
    bool dotaz = true;
    // The search window is created and released in each round, so every attempt starts with a new
    // one.
    Vytvor_HX_F_DESK02();
    const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(cil, dotaz);
    Uvolni_HX_F_DESK02();
    if (!vybrano)
      return false;
    if (cil.id != Puvodni_pacId) {
      Vyber_Rec_Kartoteka = cil;
      break;
    }
    zprava(this, QMessageBox::Critical, kPresunPacient, QStringLiteral("Musí být vybrán pacient odlišný od původního!"));
  }
  ShowModal();
  return vysledekProvedeniPresunu;
}

// `prac` is the workplace the records leave; the target comes from the user.
bool THX_F_DESK07::PresunZaznamuNaJinePracoviste(const TRec_Kartoteka &rec, const TRec_CisPrac &prac) {
  if (!pripravPresun(rec, QStringLiteral("Přesun údajů pacienta (karty pacienta) na jiné pracoviště"), kPresunPracoviste,
                     prac.kod))
    return false;
  TypAkce = TypAkcePresunNaJinePracoviste;
  Puvodni_pracoviste = prac.kod;
  if (zprava(this, QMessageBox::Information, QStringLiteral("Výběr pracoviště"),
             QStringLiteral("V přehledu pracovišť vyhledejte pracoviště na které mají být záznamy přesunuty."),
             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return false;
  for (;;) {
    TRec_CisPrac cil;
    Vytvor_HX_F_PRC01();
    const bool vybrano = HX_F_PRC01 && HX_F_PRC01->VyberCiselnikModal(cil);
    Uvolni_HX_F_PRC01();
    if (!vybrano)
      return false;
    // Workplaces are compared by code, the same value that is later handed to the move.
    if (cil.kod != Puvodni_pracoviste) {
      Vyber_Rec_CisPrac = cil;
      break;
    }
    zprava(this, QMessageBox::Critical, kPresunPracoviste, QStringLiteral("Musí být vybráno pracoviště odlišné od původního!"));
  }
  ShowModal();
  return vysledekProvedeniPresunu;
}

void THX_F_DESK07::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // The move starts from the timer, not from here, so that showing the panel can finish before the
  // long work begins.
  T_Presun->start();
}

void THX_F_DESK07::provedPresun() {
  // The move keeps the event loop busy, and setText alone only schedules a repaint. repaint()
  // draws the table's name at once.
  const auto prubeh = [this](const QString &tabulka) {
    L_Presun->setText(QStringLiteral("Přesun záznamů z tabulky ") + tabulka);
    L_Presun->repaint();
  };
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  const bool pacient = TypAkce == TypAkcePresunJinemuPacientovi;
  const hx::desk::VysledekPresunu v =
      pacient ? hx::desk::PresunJinemuPacientovi(db, Puvodni_pacId, Vyber_Rec_Kartoteka.id, prubeh)
              : hx::desk::PresunNaJinePracoviste(db, Puvodni_pacId, Puvodni_pracoviste, Vyber_Rec_CisPrac.kod, prubeh);
  // Stored before the panel closes, because the modal result does not tell whether the move
  // succeeded.
  vysledekProvedeniPresunu = v.provedeno;
  if (!v.provedeno) {
    const QString kam = pacient ? QStringLiteral("jinému pacientovi") : QStringLiteral("na jiné pracoviště");
    // An empty table name means the error is not tied to a table, and the message then speaks of
    // the patient's card.
    const QString kde = v.tabulka.isEmpty() ? QStringLiteral("u karty pacienta") : QStringLiteral("u tabulky ") + v.tabulka;
    zprava(this, QMessageBox::Critical, pacient ? kPresunPacient : kPresunPracoviste,
           QStringLiteral("Při pokusu o přesun záznamů %1 došlo k chybě %2!").arg(kam, kde) + QStringLiteral("\n") +
               v.zprava + QStringLiteral("\n\n") + QStringLiteral("Záznamy nebyly přesunuty!"));
  }
  // The panel closes with mrOk after a failed move too; the user has by then seen the error.
  setModalResult(mrOk);
}
