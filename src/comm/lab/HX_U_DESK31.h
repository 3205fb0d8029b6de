// The window "IZIP": a patient's records of one day chosen, adjusted and queued for the health-record service.
#pragma once

#include "comm/lab/export_izip.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TVkDateEdit;

class THX_F_DESK31 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK31(QWidget *parent = nullptr);
  ~THX_F_DESK31() override;

  /// Loads the patient's records of the day at the current workplace, preselects and shows them modally.
  void ExportZaznamuIZIP(const TRec_Kartoteka &pacient, TDateTime DatumZjistovani);
  /// Checks, writes the file into the queue and, with `odeslatIhned`, sends it; false when refused or failed.
  bool ZaradExportIZIP(bool odeslatIhned);

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TDateTime DatumZjistovani;
  hx::lab::TZaznamyDneIZip Zaznamy;
  TRec_ElKomOut Rec_ElKomOut;

  QTabWidget *PC_Zaznamy = nullptr;
  QWidget *TS_Anamneza = nullptr;
  QWidget *TS_Nalezy = nullptr;
  QWidget *TS_Dekurs = nullptr;
  QWidget *TS_Leky = nullptr;
  QCheckBox *CB_OdeslatAnamnezu = nullptr;
  QCheckBox *CB_OdeslatZpravu = nullptr;
  QCheckBox *CB_OdeslatDekurs = nullptr;
  QCheckBox *CB_OdeslatLeky = nullptr;
  QPlainTextEdit *M_Anamneza = nullptr;
  QPlainTextEdit *M_Nalez = nullptr;
  QPlainTextEdit *M_Dekurs = nullptr;
  QTableWidget *G_Leky = nullptr;
  QPushButton *B_NastaveniNalezu = nullptr;
  QPushButton *B_NastaveniDekursu = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QPushButton *B_OdeslatIhned = nullptr;
  QPushButton *B_Zaradit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void zobraz();
  void povoleni();
  void nastaveniKlicu(bool dekurs);
  void aktivujPrvni(bool naZaskrtavatko);

  THX_Spojeni m_spojeni{QStringLiteral("izip")};
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK31, HX_F_DESK31)
