// The travel log frame's controls: the header, the row editor, the journeys and the patient search list, laid out
// here, showing a log and its journeys and read back into them.
#pragma once

#include "economics/akce_jizd.h"
#include "economics/jizdy_vykazu.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTimeEdit;
class QVBoxLayout;
class QWidget;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;

/// The journey's insured number while digits are typed; a letter typed takes it off for a search by name.
inline constexpr char16_t MaskaCislaPojistence[] = u"999999-9999;0; ";

/// The frame's data controls, named as the stored form names them; the frame wires them.
struct TOvladaceVykazuJizd {
  QWidget *P_Zahlavi = nullptr;
  QLineEdit *E_PracovisteVykaz = nullptr;
  QLineEdit *E_OrdinaceVykaz = nullptr;
  TVkComboEdit *E_ICPVykaz = nullptr;
  TVkComboEdit *E_OdbVykaz = nullptr;
  TVkComboEdit *E_StredVykaz = nullptr;

  QWidget *P_Radek = nullptr;
  TVkDateEdit *E_RDatPol = nullptr;
  TVkComboEdit *E_RCispojist = nullptr;
  QLineEdit *E_RPacient = nullptr;
  QLineEdit *E_RKodPoj = nullptr;
  TVkComboEdit *E_RICPZad = nullptr;
  QLabel *L_RCasPol = nullptr, *L_RCasPolDo = nullptr;
  QTimeEdit *E_RCasPol = nullptr;
  QTimeEdit *E_RCasPolDo = nullptr;
  QLineEdit *E_ROdkudUlice = nullptr, *E_ROdkudObec = nullptr, *E_ROdkudPsc = nullptr;
  QLineEdit *E_RCilUlice = nullptr, *E_RCilObec = nullptr, *E_RCilPsc = nullptr;
  QSpinBox *E_RPocetKm = nullptr;
  QCheckBox *CB_RPosledniJizda = nullptr, *CB_RLaborator = nullptr, *CB_RObjizdka = nullptr;

  QWidget *P_Jizdy = nullptr;
  TVkDBGrid *G_JizdyVykaz = nullptr;
  QStandardItemModel *M_Jizdy = nullptr;
  QLineEdit *E_KmCelkem = nullptr;

  QWidget *P_Kartoteka = nullptr;
  QTableView *G_Kartoteka = nullptr;
  QStandardItemModel *M_Kartoteka = nullptr;

  /// Shows an insured number in the journey's box: under its mask while it is digits or nothing, without the mask
  /// once it holds a name typed for the search.
  void zobrazCisloPojistence(const QString &t);
  /// What the journey's insured-number box holds: the digits without the dash, or the name typed for the search.
  QString cisloPojistence() const;

  /// The boxes laid out in `okno` under `hlavni`, their buttons and menus the actions `a`.
  void vytvorZahlavi(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a);
  void vytvorEditorRadku(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a);
  void vytvorJizdy(QWidget *okno, QVBoxLayout *hlavni, const TAkceVykazuJizd &a);
  /// The patient search list, a tool window of `okno` kept hidden.
  void vytvorSeznamPacientu(QWidget *okno);
  /// The pick buttons of the header's codes and the requester, their handlers owned by `okno`.
  void pripojVybery(QObject *okno);

  void zobrazZahlavi(const TRec_VykazyJizd &h);
  /// `h` with the header's codes the controls hold.
  TRec_VykazyJizd ctiZahlavi(const TRec_VykazyJizd &h) const;
  /// The journeys into the grid, the current one `aktualni` (-1 for none), and their kilometres.
  void zobrazJizdy(const QList<TJizdaMD> &jizdy, int aktualni);
  void zobrazJizdu(const TJizdaMD &j);
  /// The journey the row editor holds, without its id.
  TRec_VykazyJizdJizdy ctiJizdu() const;
  /// The times of a journey are shown only where `casy`.
  void nastavEditaciCasu(bool casy);
  /// What `rezim` lets the user edit.
  void nastavRezim(TAktRezimVykazuJizd rezim);
};
