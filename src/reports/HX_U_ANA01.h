// The insurer data analysis window: the lines of a range of dates, a pivot arranged by dragging the fields
// into rows, columns, filters and values, the raw rows beside it, export and print of the pivot.
#pragma once

#include "reports/analyza.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class THX_Spojeni;

namespace hx::sestavy {
class TModelPivotu;
class TModelDatAnalyzy;
} // namespace hx::sestavy

/// The zones of the pivot a field can be in.
enum class TZonaPivotu : quint8 { Pole, Radky, Sloupce, Filtry, Hodnoty };

class THX_F_ANA01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ANA01(QWidget *parent = nullptr);
  ~THX_F_ANA01() override;

  /// The main menu's entry: the right "ANA01", then the window with the focus on "Datum od".
  void PodminkyAnalyzy();
  /// The entry of the reopen after login.
  void AutoCreateForm() { PodminkyAnalyzy(); }

  /// "Zpracování analýzy": checks the dates and loads the lines; with none the grids stay as they were.
  void ZpracovaniAnalyzy();

  /// Moves a field into a zone at its end (a field is in one zone at a time), as a drop does.
  void UmistiPole(const QString &pole, TZonaPivotu zona, hx::sestavy::TMira mira = hx::sestavy::TMira::Soucet);
  /// The values of a field in the filter zone left out of the pivot.
  void NastavFiltr(const QString &pole, const QStringList &skryte);
  /// Ascending and descending order of a row or column field's values.
  void PrepniRazeni(const QString &pole);
  /// Collapses an open node, opens a collapsed one (the path of a header cell).
  void PrepniUzel(const QString &uzel);

  const hx::sestavy::TDataPivotu &Data() const { return m_data; }
  const hx::sestavy::TMrizkaPivotu &Mrizka() const { return m_mrizka; }
  hx::sestavy::TRozvrzeniPivotu Rozvrzeni() const;

  THX_F_ANA01_Nastaveni HX_F_ANA01_Nastaveni;
  /// The connection the analysis reads; unset, the window's own (tests set it).
  QSqlDatabase Spojeni;

  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  QAction *Act_ZpracovaniAnalyzy = nullptr;
  QPushButton *B_Zpracovat = nullptr;
  QTabWidget *PC_Analyza = nullptr;
  QListWidget *LB_Pole = nullptr;
  QListWidget *LB_Filtry = nullptr;
  QListWidget *LB_Sloupce = nullptr;
  QListWidget *LB_Radky = nullptr;
  QListWidget *LB_Hodnoty = nullptr;
  QTableView *G_Pivot = nullptr;
  QTableView *G_Data = nullptr;
  QLabel *L_Pocet = nullptr;
  QAction *Act_RozbalitVse = nullptr;
  QAction *Act_SbalitVse = nullptr;
  QAction *Act_ExportXLSX = nullptr;
  QAction *Act_ExportCSV = nullptr;
  QAction *Act_Tisk = nullptr;

  /// The questions of the window; tests answer them. A file name for the export (empty: cancelled).
  std::function<QString(const QString &filtr, const QString &pripona)> zvolSoubor;
  /// The values of a filtered field to leave out; false when cancelled.
  std::function<bool(const QString &pole, const QStringList &hodnoty, QStringList &skryte)> zadejFiltr;
  /// The print step: the preview of the prepared pages.
  std::function<void(const hx::tisk::TPripravenaSestava &)> tisk;

protected:
  void FormClose() override;

private:
  void vytvorOvladace();
  QListWidget *zona(TZonaPivotu z) const;
  QListWidget *zonaPole(const QString &pole) const;
  void popisPolozek();
  void prepocti();
  void naplnPole();
  void exportuj(bool xlsx);
  void tiskni();
  void dvojklikZony(QListWidget *l, const QModelIndex &i);
  QSqlDatabase spojeni();

  hx::sestavy::TDataPivotu m_data;
  hx::sestavy::TMrizkaPivotu m_mrizka;
  QSet<QString> m_sbalene;
  QSet<QString> m_sestupne;
  QHash<QString, QStringList> m_filtry;
  hx::sestavy::TModelPivotu *m_modelPivotu = nullptr;
  hx::sestavy::TModelDatAnalyzy *m_modelDat = nullptr;
  std::unique_ptr<THX_Spojeni> m_spojeni;
  bool m_prepocet = false;
};

HX_FORMULAR_DEKLARACE(THX_F_ANA01, HX_F_ANA01)
