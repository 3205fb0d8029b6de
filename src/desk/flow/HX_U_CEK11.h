// The waiting room overview "Přehled pacientů v čekárně": the entries of the user's waiting rooms with the patients,
// as an MDI list that opens a waiting patient on the desk and as the desk's modal pick; and its selection dialog
// "Přehled pacientů v čekárně - nastavení výběru".
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "desk/flow/cekarna.h"
#include "ui/filtry/HX_F_CEK11_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QAbstractTableModel>

class QAction;
class QCheckBox;
class QMenu;
class QRadioButton;
class QSpinBox;
class TVkDateEdit;
class TVkDBGrid;
class TVkEdit;

namespace hx::objednavky {

/// The entries under the overview's columns.
class ModelCekarny : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(QList<TRec_CekarnaKartoteka> radky);
  const QList<TRec_CekarnaKartoteka> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &r = {}) const override;
  int columnCount(const QModelIndex &r = {}) const override;
  QVariant data(const QModelIndex &i, int role) const override;
  QVariant headerData(int s, Qt::Orientation o, int role) const override;

private:
  QList<TRec_CekarnaKartoteka> m_radky;
};

} // namespace hx::objednavky

class THX_F_CEK11 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CEK11(QWidget *parent = nullptr);
  ~THX_F_CEK11() override;

  void ZobrazCekarnu();
  void AutoCreateForm() { ZobrazCekarnu(); }
  /// The modal pick of the desk; true with the picked patient's row.
  bool VyberCekarna(TRec_Kartoteka &Rec_Kartoteka);

  /// Reads the list and stands on the row of the entry (none: the latest arrival when sorted by arrival).
  void CekarnaShow(const TRec_CekarnaKartoteka &naRadek);
  /// The user's waiting rooms were saved: the list shows those he has now, on the same entry while it is listed.
  void ZmenaPrirazeni();
  void VyhledaniPacienta();
  void KartaPacienta();
  void VyberPacienta();
  void VyrazeniPacienta();
  void VymazatPredchozi();
  void NastaveniVyberu();
  void NastavTrideni(hx::objednavky::TTrideniCekarny trideni);
  TRec_CekarnaKartoteka AktualniZaznam() const;

  TRec_CekarnaKartoteka Rec_CekarnaKartoteka;
  hx::objednavky::TTrideniCekarny Trideni = hx::objednavky::TrideniPrichod;
  hx::objednavky::TTypHledaniCekarny TypFiltr = hx::objednavky::HledaniRC;
  QString FiltrPriJm, FiltrRC;
  bool RefreshCekarna = false;
  bool CekarnaRefreshProgress = false;
  THX_F_CEK11_Filtr HX_F_CEK11_Filtr;
  bool modalForm = false;
  bool RezimVyberu = false;
  bool Vybrano = false;
  THX_F_Ciselnik CisCekarny;

  TVkDBGrid *G_Cekarna = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QMenu *PM_Cekarna = nullptr;
  QAction *Act_Cekarna_Karta = nullptr;
  QAction *Act_Cekarna_Vyber = nullptr;
  QAction *Act_Cekarna_Enter = nullptr;
  QAction *Act_Cekarna_VyrazeniPacienta = nullptr;
  QAction *Act_Cekarna_VymazatPredchozi = nullptr;
  QAction *Act_Cekarna_TriCasPrichod = nullptr;
  QAction *Act_Cekarna_TriPriJm = nullptr;
  QAction *Act_Cekarna_TriRC = nullptr;
  QAction *Act_Cekarna_OdeslatSMS = nullptr;
  QAction *Act_Cekarna_Aktualizovat = nullptr;
  QAction *Act_Cekarna_Nastaveni = nullptr;
  QAction *Act_Cekarna_Filtr = nullptr;
  QAction *Act_Cekarna_Zavrit = nullptr;

  const QList<TRec_CekarnaKartoteka> &Radky() const { return m_model->radky(); }

protected:
  bool eventFilter(QObject *o, QEvent *e) override;
  void FormClose() override;

private:
  void enter();
  void umozniAkce();
  hx::objednavky::ModelCekarny *m_model = nullptr;
  THX_Spojeni ADO_Spojeni{QStringLiteral("cekarna")};
};

class THX_F_CEK12 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CEK12(QWidget *parent = nullptr);
  /// True when confirmed; the filter then holds the choice.
  bool FiltrCekarna(THX_F_CEK11_Filtr &filtr);

  QRadioButton *RG_Osetreni_Vsichni = nullptr;
  QRadioButton *RG_Osetreni_Neosetreni = nullptr;
  QCheckBox *CB_OmezenyPocetVet = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  QRadioButton *RB_Platnosti1 = nullptr;
  QRadioButton *RB_Platnosti2 = nullptr;
  TVkDateEdit *E_Platnost = nullptr;
  QCheckBox *CB_Dnes = nullptr;

private:
  void stavy();
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_CEK11, HX_F_CEK11)
HX_FORMULAR_DEKLARACE(THX_F_CEK12, HX_F_CEK12)
