// The accounting export's conditions dialog (Převod dat do účetního systému MAGMA): the month, the file
// header's date, time and number, and the file to write.
#pragma once

#include "economics/magma.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QPushButton;
class QSpinBox;
class QTimeEdit;
class TVkDateEdit;
class TVkFilenameEdit;

class THX_F_MAGMA01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_MAGMA01(QWidget *parent = nullptr);
  ~THX_F_MAGMA01() override;

  /// Shows the dialog in the main window's MDI area with the focus on the month; a settings file that
  /// cannot be read is named in a message and the dialog does not open.
  void PodminkyExportu();

  /// The settings file, "HX_MAGMA.xml" of the working directory unless set (tests).
  QString SouborNastaveni = QStringLiteral("HX_MAGMA.xml");
  THX_F_MAGMA02_Nastaveni Nastaveni;
  /// The connection the run reads; unset, the progress window's own.
  QSqlDatabase Spojeni;
  /// Whether the run prints its overview (tests switch it off).
  bool TiskRozuctovani = true;

  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_Mesic = nullptr;
  TVkDateEdit *E_DatExport = nullptr;
  QTimeEdit *E_CasExport = nullptr;
  QSpinBox *E_CisloExport = nullptr;
  TVkFilenameEdit *E_Soubor = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;

private:
  void Button1Click();
  bool nactiNastaveni();
  hx::ekonomika::TNastaveniMagma m_nastaveni;
};

HX_FORMULAR_DEKLARACE(THX_F_MAGMA01, HX_F_MAGMA01)
