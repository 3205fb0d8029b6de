// The controls of the accounts frame's two layouts, the account and the price plan: the header, the items with
// their editor and the foot; laid out here, wired by the frame.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QWidget;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

/// The controls of one of the two layouts; their object names end with "Ucet" or "Plan".
struct TRozvrzeniUctu {
  QWidget *Panel = nullptr;
  QLabel *L_Titulek = nullptr;
  TVkEdit *E_CisDok = nullptr; ///< accounts only
  TVkComboEdit *E_Pracoviste = nullptr, *E_Ordinace = nullptr;
  TVkEdit *E_CisPojist = nullptr;
  TVkComboEdit *E_ICP = nullptr, *E_Odb = nullptr, *E_Stred = nullptr;
  TVkEdit *E_Poznamka = nullptr, *E_CenaPrace = nullptr, *E_CenaMaterial = nullptr;
  TVkDBGrid *G_Polozky = nullptr;
  QStandardItemModel *Model = nullptr;
  TVkDateEdit *E_RDatPol = nullptr;
  QComboBox *CB_RTypPol = nullptr;
  TVkComboEdit *E_RKodPol = nullptr;
  TVkEdit *E_RVarPol = nullptr, *E_RLokPol = nullptr, *E_RTextPol = nullptr, *E_RMnoPol = nullptr, *E_RCenaPol = nullptr,
          *E_RDphPol = nullptr;
  TVkEdit *E_CenaCelkem = nullptr, *E_Vystavil = nullptr, *E_DatVys = nullptr;
  QLabel *L_Mena = nullptr;

  /// Lays the layout `typ` ("Ucet", "Plan") out as a page of `zasobnik`: the header's toolbar with `zahlavi`, the
  /// items' with `polozky`, the item editor's with `ulozeniRadku` and the foot's with `ucet`.
  void postav(const QString &typ, QStackedWidget *zasobnik, const QList<QAction *> &zahlavi, const QList<QAction *> &polozky,
              const QList<QAction *> &ulozeniRadku, const QList<QAction *> &ucet);
};
