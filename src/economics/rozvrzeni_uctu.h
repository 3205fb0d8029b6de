// The controls of the accounts frame's two layouts, the account and the price plan: the header, the items with
// their editor and the foot; laid out, shown and read out here, wired by the frame.
#pragma once

#include "economics/sestaveni_uctu.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QComboBox;
class QLabel;
class QObject;
class QStackedWidget;
class QStandardItemModel;
class QVBoxLayout;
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

  /// The header `z` shown, with the receipt's number text `cisDok` and the issuer and date of `doklad`.
  void zobrazZahlavi(const TRec_Ucty &z, const QString &cisDok, const TRec_UctyDoklady &doklad);
  /// The header as typed over `z`.
  TRec_Ucty cteniZahlavi(TRec_Ucty z) const;
  /// The items' rows; an account's deposit items in red.
  void zobrazRadky(const QList<TRadekUctu> &radky, bool plan);
  /// The item editor showing `r`; without a chosen item its quantity, price and VAT stay empty.
  void zobrazRadek(const TRadekUctu &r, bool vybrany);
  TRadekUctu cteniRadku() const;
  /// The item editor emptied for a new item but its date and type: one piece.
  void vycistiRadek();
  /// The text, quantity and price of `r` into the item editor (a new item repeating the one before).
  void opisRadek(const TRadekUctu &r);
  /// The price-list item found for the typed code: its VAT, its price for the quantity typed (one where none is
  /// typed) and, unless the user typed his own, its text.
  void zobrazCenik(const TRec_Cenik &c, double mnozstvi, bool textRucne);
  /// The type, code and variant of the price-list item picked.
  void zobrazKodCeniku(const TRec_Cenik &c);
  /// The item's price from the price list's unit price and the quantity typed.
  void cenaZCeniku(const TRec_Cenik &c);
  /// The doctor's specialty, centre (for the field entered) and surgery, where empty or the practice says always.
  void doplnLekare(const QWidget *pole, const TRec_CisLek &lek, const TRec_Param_Ucty &p);
  /// Where typing a new header starts: the insured number of a stand-alone account, the centre where the doctor's
  /// fields are filled, else the ICP.
  void zaostriNoveZahlavi(const TRec_Ucty &z, bool samostatny);
  /// Selects the part of the ICP that differs from a doctor's first place (zeros at its end).
  void oznacMenitelnouCastICP();
  /// The total of the lines and, for an account, its currency's symbol.
  void zobrazSoucty(const QList<TRadekUctu> &radky, const QString &kodMeny, bool plan);
  /// Which controls take typing: the header's in its edit (the workplace, surgery and insured number only in a
  /// stand-alone account), the item editor's in a line's edit; the list only while neither is edited.
  void nastavRezim(bool zahlavi, bool radek, bool samostatny);
  /// The control of a check's field role ("pracoviste", "icp", "kod", …); none for another role.
  QWidget *poleRole(const QString &pole) const;
  /// The codebook pickers of the header's code fields, their handlers owned by `ramec`.
  void pripojVybery(QObject *ramec);

private:
  QString Typ;
  QString jmeno(const char *n) const;
  TVkEdit *edit(const char *n, int delka, const QString &vzor = {}) const;
  TVkComboEdit *kodovy(const char *n, int delka, const QString &vzor) const;
  void postavZahlavi(QVBoxLayout *l, const QList<QAction *> &zahlavi);
  void postavPolozky(QVBoxLayout *l, const QList<QAction *> &polozky);
  void postavEditorRadku(QVBoxLayout *l, const QList<QAction *> &ulozeniRadku);
  void postavPatu(QVBoxLayout *l, const QList<QAction *> &ucet);
};
