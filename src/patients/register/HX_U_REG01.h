// The patient register "Kartotéka pacientů": the list of patients with their card at the workplace, the
// type-ahead search, the filter, and every operation on the chosen patient.
#pragma once

#include "patients/register/okno_kartoteky.h"

#include "ui/katalog/katalog_oken.h"

class THX_F_REG01 : public TOknoKartoteky {
  Q_OBJECT
public:
  explicit THX_F_REG01(QWidget *parent = nullptr);
  ~THX_F_REG01() override;

  /// The main window's entry: the view right on "REG", the window in the MDI area, the list on `Rec_Kartoteka`.
  void ZobrazKartoteku();
  /// The entry after login: the same.
  void AutoCreateForm() { ZobrazKartoteku(); }
  /// After a workplace change: the list again on its current patient, with the new workplace's cards.
  bool ZmenaPracoviste();
  /// Every reload of the list: on the patient of the id when he is listed, else on the first row.
  void KartotekaShow(qint32 pacId) { ObnovSeznam(pacId); }

  TRec_Kartoteka Rec_Kartoteka;
  THX_F_REG_Filtr HX_F_REG01_Filtr;

  QAction *Act_Kartoteka_Karta = nullptr;
  QAction *Act_Kartoteka_PoslatSMS = nullptr;
  QAction *Act_Kartoteka_ExportRC = nullptr;
  QAction *Act_Kartoteka_ImportRC = nullptr;

protected:
  void FormClose() override;
  THX_F_REG_Filtr &filtr() override { return HX_F_REG01_Filtr; }
  void naplnMenu(QMenu *menu, bool kontextove) override;
  void naplnNastroje(QToolBar *nastroje) override;
  /// The list stands on the saved patient.
  void poUpravePacienta(const TRec_Kartoteka &p, bool ulozeno) override;
  void zmenaRadku() override;

private:
  void pujcTlacitka(bool pujcit);
  void Navazujici(const char *okno);

  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

HX_FORMULAR_DEKLARACE(THX_F_REG01, HX_F_REG01)
