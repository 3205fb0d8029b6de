// The notes window "Poznámky": one free-text note of the desk's patient at the current workplace, a side window
// of the desk that follows its patient.
#pragma once

#include "desk/rozhrani_desky.h"
#include "desk/sluzby_desky.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_clinical.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QPlainTextEdit;
class QToolBar;

class THX_F_DESK01G : public TVkForm, public hx::desk::IBocniOkno {
  Q_OBJECT
public:
  explicit THX_F_DESK01G(QWidget *parent = nullptr);
  ~THX_F_DESK01G() override;

  void AutoCreateForm();
  /// The desk's action "Poznámky": shows the window with the note of the desk's patient.
  void ZobrazPoznamky();
  void OtevriPacienta(const TRec_Kartoteka &Rec_Kartoteka) override;
  /// An unchanged note agrees; a changed one is saved and the save's result answered.
  bool UzavreniPacienta() override;
  void ZavriPacienta() override;
  bool ZmenaPracoviste() override { return false; }
  void ZobrazPoznamkyPacienta();
  bool UlozPoznamkyPacienta();
  void NaplnPolePoznamky(const TRec_Poznamky &Rec_Poznamky);
  void NaplnVetuPoznamky(TRec_Poznamky &Rec_Poznamky) const;
  void NastavAktRezim();
  void UmozniZakazFunkce();

  bool PoleZmenena = false;
  bool PlneniPoli = false;
  QPlainTextEdit *E_Poznamka = nullptr;
  QToolBar *TB_Poznamky = nullptr;
  QAction *Act_Poznamky_Ulozeni = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  /// The patient the desk handed the window, id 0 without one.
  qint32 pacientDesky() const { return m_pacId; }
  void sledujDesku();
  qint32 m_pacId = 0;
  hx::desk::TSledovaniDesky m_sledovani;
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("poznamky_zmeny")};
  THX_Spojeni ADO_Spojeni{QStringLiteral("poznamky")};
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01G, HX_F_DESK01G)
