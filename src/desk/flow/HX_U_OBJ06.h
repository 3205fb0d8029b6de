// The booking search "Vyhledání objednávky": today's and later bookings found by the patient's name or birth
// number while the user types, in one book or, with the planner, in all the user's books.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QTableWidget;
class QTimer;
class TVkComboBox;
class TVkEdit;

class THX_F_OBJ06 : public TVkForm {
  Q_OBJECT
public:
  enum TTypFiltr { TypFiltrRC, TypFiltrPriJm };

  explicit THX_F_OBJ06(QWidget *parent = nullptr);
  ~THX_F_OBJ06() override;

  /// In the book given (the user may choose another); true with the book then current and the booking.
  bool VyhledejObjednavku(QUuid &kniha, TRec_Objednavky &rec);
  /// In all the user's books (planner).
  bool VyhledejObjednavku(TRec_Objednavky &rec);

  /// Decides the filter from the text and runs the search.
  void Hledej();
  void VyberObjednavky();

  bool RezimPlanovace = false;
  TTypFiltr TypFiltr = TypFiltrRC;
  QString FiltrPriJm, FiltrRC;
  bool VysledekFormular = false;
  QUuid AktKnihaId;
  TRec_Objednavky Akt_Rec_Objednavky;
  bool RefreshObjednavky = false;
  bool ObjednavkyRefreshProgress = false;
  QList<hx::objednavky::TNalezenaObjednavka> Nalezene;

  QWidget *P_ObjednaciKnihy = nullptr;
  TVkComboBox *CB_ObjednaciKnihy = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QTableWidget *G_Objednavky = nullptr;
  QTimer *T_Hledani = nullptr;
  QAction *Act_VyberObjednavky = nullptr;
  QAction *Act_Zavrit = nullptr;
  THX_F_Ciselnik CisKnihy;

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  bool spust();
  void SestavDotazHledani();
  THX_Spojeni ADO_Spojeni{QStringLiteral("hledani_objednavek")};
};

HX_FORMULAR_DEKLARACE(THX_F_OBJ06, HX_F_OBJ06)
