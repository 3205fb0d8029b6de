// The assignment of one price-list item to price groups: the groups with check boxes, saved as a replace of
// the item's assignments.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_contract.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QPushButton;
class TVkListView;

class THX_F_CEN04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CEN04(QWidget *parent = nullptr);
  ~THX_F_CEN04() override;

  /// The dialog for the item; true after "Uložit".
  bool ZarazeniPolozky(const TRec_Cenik &Rec);

  TRec_Cenik Rec_Cenik;
  bool VysledekZarazeni = false;
  THX_F_Ciselnik CenikoveSkupiny;
  TVkListView *LV_CenikoveSkupiny = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void Ulozit();
  THX_Spojeni ADO_Spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_CEN04, HX_F_CEN04)
