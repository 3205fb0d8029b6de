// The capitation window "Výpočet kapitační platby": the month, doctor and registrator asked for, the result table of
// one row per insurer, registrator and invoice coding, and the period invoices made from the marked rows.
#pragma once

#include "core/data/HX_U_DM.h"
#include "patients/register/ciselniky_registru.h"
#include "patients/register/kapitace.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QAbstractTableModel>

class QAction;
class QCheckBox;
class QPushButton;
class TVkComboBox;
class TVkComboEdit;
class TVkDBGrid;
class TVkDirectoryEdit;
class TVkSpinEdit;

struct THX_F_KAP01_Nastaveni {
  TRec_Obdobi obdobi;
  QString icp;
  QString registrator;
  bool automatickyExportovatFaktury = false;
  QString cilDavek;
  TTypVystupuSouboru TypVystupuSouboru = VystupSouboruNone;
  bool automatickyCislovatSoubory = false;
};

namespace hx::registr {

/// The result table `MD_Pojistovny` under the grid's columns; the "Vyfakturovat" cell of a row with an amount toggles.
class ModelKapitace : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Sloupec { Kod, Nazev, Vyfakturovat, Registrator, Pacientu, Jednic, SazKap, Celkem, PocetSloupcu };
  explicit ModelKapitace(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
  void nastav(QList<TRadekKapitace> radky);
  QList<TRadekKapitace> &radky() { return m_radky; }
  void zmeneno(int radek);
  /// Toggles the row's mark when its amount is above 0.
  void prepni(int radek);

  int rowCount(const QModelIndex &rodic = {}) const override;
  int columnCount(const QModelIndex &rodic = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

private:
  QList<TRadekKapitace> m_radky;
};

} // namespace hx::registr

class THX_F_KAP01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_KAP01(QWidget *parent = nullptr);
  ~THX_F_KAP01() override;

  /// The view right on "KAP01", then the window.
  void PodminkyVypoctuKapitace();
  void AutoCreateForm() { PodminkyVypoctuKapitace(); }

  THX_F_KAP01_Nastaveni HX_F_KAP01_Nastaveni;
  /// The result table; empty until the first computation.
  hx::registr::ModelKapitace *MD_Pojistovny = nullptr;
  bool VypocetProveden = false;

  TVkSpinEdit *E_Rok = nullptr;
  TVkSpinEdit *E_Mesic = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboBox *CB_Registrator = nullptr;
  TVkDBGrid *G_Pojistovny = nullptr;
  QCheckBox *CB_AutomatickyExportovatFaktury = nullptr;
  TVkDirectoryEdit *E_CilDavek = nullptr;
  QCheckBox *CB_AutomatickyCislovatSoubory = nullptr;
  QAction *Act_Zpracovat = nullptr;
  QAction *Act_Vyfakturovat = nullptr;
  QAction *Act_Zavrit = nullptr;

  /// Computes the result table (`Act_Zpracovat`).
  void Zpracovat();
  /// Makes the period invoices of the marked rows (`Act_Vyfakturovat`).
  void Vyfakturovat();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void NastavExport();
  void ZmenaICP();

  hx::registr::CiselnikyRegistru Ciselniky;
  THX_Spojeni ADO_Spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_KAP01, HX_F_KAP01)
