// The side windows of the desk that host one frame and follow the desk's patient (prosthetic labels,
// vaccinations, periodic checks): the window around the frame, its menu and toolbar, the desk's callbacks, the
// patient handed to the frame, the lent toolbar buttons and the close question.
#pragma once

#include "desk/rozhrani_desky.h"
#include "desk/sluzby_desky.h"
#include "desk/strany.h"

#include "ui/infra/VkForm.h"

class QMenuBar;
class QToolBar;

class TBocniOknoDesky : public TVkForm, public hx::desk::IBocniOkno {
  Q_OBJECT
public:
  TBocniOknoDesky(QWidget *parent, const QString &nazev, const QString &titulek);
  ~TBocniOknoDesky() override;

  /// The main window's re-open after login: shown, empty until the desk opens a patient.
  void AutoCreateForm();
  /// The desk's action: the window shown (restored when minimised) with the desk's patient.
  void ZobrazOkno();
  /// The caption names the patient; the frame is handed him and reads his records.
  void OtevriPacienta(const TRec_Kartoteka &Rec_Kartoteka) override;
  bool UzavreniPacienta() override;
  void ZavriPacienta() override;
  bool ZmenaPracoviste() override;

  QMenuBar *A_MainMenu = nullptr;
  QToolBar *TB_Okno = nullptr;
  QWidget *MainPanel = nullptr;

protected:
  /// Puts the frame into the window, hands it the desk's callbacks and patient, copies its menu and fills the
  /// toolbar.
  void PripojRam(TStranaDesky *ram, const QList<QAction *> &tlacitka, const hx::desk::TPujcenaTlacitka &pujcena);
  bool FormCloseQuery() override;
  void FormClose() override;

  QString m_formCaption;
  TStranaDesky *m_ram = nullptr;

private:
  void aktivace(bool aktivni);
  /// Ends the frame once, at the close or at the release.
  void ukonci();
  /// Hands the frame each change of the patient the open desk tells.
  void sledujDesku();

  hx::desk::TPujcenaTlacitka m_pujcena;
  bool m_aktivni = false;
  QMetaObject::Connection m_aktivaceOkna;
  hx::desk::TSledovaniDesky m_sledovani;
};
