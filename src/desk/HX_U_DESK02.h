// The modal patient search "Registr pacientů": the register's patients with their card at the workplace, the
// search by name, birth number or telephone with completion, the orders and the filter, and the register's
// maintenance of the chosen patient. Choosing, creating or correcting a patient hands him back to the caller.
#pragma once

#include "patients/register/okno_kartoteky.h"

#include "ui/katalog/katalog_oken.h"

class THX_F_DESK02 : public TOknoKartoteky {
  Q_OBJECT
public:
  explicit THX_F_DESK02(QWidget *parent = nullptr);
  ~THX_F_DESK02() override;

  /// The only entry: the list positioned on the given patient; true and the chosen patient with
  /// `DotazUpravaKarta` when one was chosen. Without the view right on "REG" the rights box and false.
  bool VyhledaniKartotekaModal(TRec_Kartoteka &Rec_Kartoteka, bool &DotazUpravaKarta);
  /// The search the timer starts once typing pauses.
  void HledaniPacienta() { Hledej(); }
  /// Reloads the list and stands on the patient of the id when he is listed, else on the first row.
  void ZobrazSeznamPacientu(qint32 pacId) { ObnovSeznam(pacId); }

  TRec_Kartoteka Akt_Rec_Kartoteka;
  bool Vybrano = false;
  bool DotazUpravaKarta = true;
  bool modalForm = false;
  THX_F_REG_Filtr HX_F_DESK02_Filtr;

  QAction *Act_Kartoteka_Vyber = nullptr;
  QAction *Act_Kartoteka_Zavrit = nullptr;
  QAction *Act_Kartoteka_PridatDoCekarnyNaTermin = nullptr;
  QAction *Act_Kartoteka_OdeslatSMS = nullptr;
  QAction *Act_Kartoteka_VolbaPracoviste = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void FormClose() override;
  THX_F_REG_Filtr &filtr() override { return HX_F_DESK02_Filtr; }
  void naplnMenu(QMenu *menu, bool kontextove) override;
  void naplnNastroje(QToolBar *nastroje) override;
  /// A saved patient is chosen, without the question about his card.
  void poUpravePacienta(const TRec_Kartoteka &p, bool ulozeno) override;

private:
  void vyber(const TRec_Kartoteka &p, bool dotaz);
  void VolbaPracoviste();
};

HX_FORMULAR_DEKLARACE(THX_F_DESK02, HX_F_DESK02)
