// The rates of one insurer "Nastavení zpracování (způsob fakturace), bodové a kapitační hodnoty": an MDI list that
// follows the insurers list and holds the shown insurer's row locked, with correction, new, change and deletion.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class TVkDBGrid;

namespace hx::ciselniky {
class ModelSeznamu;
}

class THX_F_POJ03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_POJ03(QWidget *parent = nullptr);
  ~THX_F_POJ03() override;

  /// Shows the rates of the insurer: the view right, the insurer read afresh and locked for as long as it is shown.
  void SazbyPoj(const TRec_CisPoj &Rec_CisPoj);
  /// Rebuilds the list of the shown insurer, standing on the row of `Rec.id` when it is set.
  void CisSazShow(const TRec_CisSaz &Rec);
  void AutoCreateForm() {}

  TRec_CisPoj Akt_Rec_CisPoj;
  TRec_CisSaz Rec_CisSaz;
  /// The rows shown, in the list's order.
  QList<TRec_CisSaz> Radky() const { return m_radky; }
  /// The current row; all zero on an empty list.
  TRec_CisSaz AktualniSazba() const;

  QLabel *L_Pojistovna = nullptr;
  TVkDBGrid *G_CisSaz = nullptr;
  QMenuBar *MM_Menu = nullptr;
  QMenu *PM_CisSaz = nullptr;
  QToolBar *TB_CisSaz = nullptr;
  QAction *Act_CisSaz_Oprava = nullptr;
  QAction *Act_CisSaz_Novy = nullptr;
  QAction *Act_CisSaz_Zmena = nullptr;
  QAction *Act_CisSaz_Zrus = nullptr;
  QAction *Act_CisSaz_Nastaveni = nullptr;
  QAction *Act_CisSaz_Exit = nullptr;

protected:
  void FormClose() override;

private:
  void Oprava();
  void Novy();
  void Zmena();
  void Zrus();
  void otevriDetail(TTypOperace typ);
  void pujcTlacitka(bool pujcit);

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  std::unique_ptr<hx::data::ZamekRadku> m_zamekPojistovny;
  hx::ciselniky::ModelSeznamu *m_model = nullptr;
  QList<TRec_CisSaz> m_radky;
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivace;
};

HX_FORMULAR_DEKLARACE(THX_F_POJ03, HX_F_POJ03)
