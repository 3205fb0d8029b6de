// The list window of every practice codebook: an MDI child that doubles as a modal picker, with its grid,
// quick search and completion, sort orders, selection filter, and the edit, new and delete actions. A
// codebook's list derives from it and adds its columns, its statement and its detail dialog.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/HX_U_DM.h"
#include "ui/filtry/filtry_ciselniku.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QVBoxLayout;
class TVkDBGrid;
class TVkEdit;

namespace hx::ciselniky {

/// One column of a list's grid.
struct TSloupecSeznamu {
  enum Druh { Text, Datum, Zaskrtnuti, Neplatnost, Cislo3, Castka, Psc };
  QString pole;    ///< the statement's column, also the field name of the stored grid layout
  QString titulek;
  int sirka = 0;   ///< 0: the grid's default
  bool skryty = false;
  Druh druh = Text;
  /// A computed column: its text from the row (the column `pole` need not exist).
  std::function<QString(const RadkySeznamu &, int)> vypocet = {};
};

/// The rows of a list under its columns.
class ModelSeznamu : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit ModelSeznamu(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
  void nastavSloupce(QList<TSloupecSeznamu> sloupce) { m_sloupce = std::move(sloupce); }
  const QList<TSloupecSeznamu> &sloupce() const { return m_sloupce; }
  RadkySeznamu &radky() { return m_radky; }
  const RadkySeznamu &radky() const { return m_radky; }
  /// Announces new rows after `radky()` was refilled.
  void obnoveno();

  int rowCount(const QModelIndex &rodic = {}) const override;
  int columnCount(const QModelIndex &rodic = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

private:
  QList<TSloupecSeznamu> m_sloupce;
  RadkySeznamu m_radky;
  QList<int> m_indexy; ///< the row's column of each grid column, found at each refill
};

/// Two search fields, one for the code and one for the name, in panels of their own.
struct TDvePoleHledani {
  QString popisKodu;  ///< "Prac.:"
  QString popisNazvu; ///< "Název:"
  QString nazevPoleNazvu = QStringLiteral("E_VyberNazev");
  bool doplnovat = true;      ///< the frame's completion from the first row
  bool vyprazdnit = false;    ///< a sort change empties the field it shows
  bool obeViditelna = false;  ///< both panels always show; the field of the sort order searches
};

/// What a list says of itself: names, texts, columns and the variant of the frame it follows.
struct TPopisSeznamu {
  QString nazev;      ///< registry and instance name, "HX_F_VAR01"
  QString titulek;    ///< "Číselník středisek"
  QString pravo;      ///< "CISVAR"; empty: no right is checked
  QString tabulka;    ///< "CisStrediska"
  QString slovo;      ///< the codebook's word in control names, "CisVar"
  QString menu;       ///< "&Střediska"
  QString genitiv;    ///< "středisek", in hints and the empty-list texts
  QString sloupecKod = QStringLiteral("kod");
  QString sloupecNazev = QStringLiteral("naz");
  QList<TSloupecSeznamu> sloupce;
  /// The statement's order under each sort order (TrideniKod, TrideniNazev, TrideniTreti; one past the list
  /// takes the last); empty: the code, or the name and the code, then "datz".
  QStringList poradiTrideni;

  // Captions of the item's actions.
  QString oprava, novy, zrus, vyber;
  QString triKod = QStringLiteral("Kód"), triNazev = QStringLiteral("Název"), triTreti;

  // Texts of the deletion.
  QString titulekZruseni;    ///< "Zrušení střediska"
  QString otazkaZruseni;     ///< "Opravdu si přejete zrušit středisko:"
  QString pouzitoZruseni;    ///< "Vybrané středisko nelze zrušit z důvodu závislosti dalších záznamů!"

  /// The quick-search label of the single field; empty: the list makes its own fields (or none).
  QString popisHledani = QStringLiteral("Zadejte název nebo kód:");
  QString nazevKonec = QStringLiteral("Exit"); ///< `Act_<slovo>_Exit`, some lists `_Konec`
  bool filtr = false;         ///< a validity filter with its selection-settings dialog
  bool ulozitTrideni = true;  ///< the sort order lives in the form parameter "trideni"
  int vychoziTrideni = 1;     ///< TrideniNazev
  bool vyberVMDI = false;     ///< Enter and double-click choose (and close) also in the MDI list
  bool enterVybira = false;   ///< Enter in a search field chooses the current row
  bool vyberEnterem = true;   ///< Enter in the grid chooses (else only a double-click and the menu)
  bool escZavira = false;     ///< Esc in a search field closes the window
  bool zavritBezPravaZruseni = false; ///< a missing delete right closes the list
  bool filtrObnovaJenPoOK = false;    ///< the selection settings refresh the list after OK only
  bool pujcitPolozky = true;          ///< the main toolbar's edit, new and delete buttons serve the list
  std::optional<TDvePoleHledani> dvePole; ///< in place of the single field
};

class TSeznamCiselniku : public TVkForm {
  Q_OBJECT
public:
  enum { TrideniKod = 0, TrideniNazev = 1, TrideniTreti = 2 };
  enum { TypFiltrKod = 0, TypFiltrNazev = 1 };

  ~TSeznamCiselniku() override;

  const TPopisSeznamu &Popis() const { return m_popis; }

  /// Opens as an MDI child: the view right, the window, the first fill, the focus on the grid.
  void ZobrazCiselnik();
  /// The entry after the next login: as `ZobrazCiselnik`.
  void AutoCreateForm() { ZobrazCiselnik(); }
  /// Rebuilds the list and stands on the row of the key (the first row when it is not there).
  void Obnov(const QVariant &klic);
  /// The statement a refresh reads the list with now: the conditions of the filter and the search, the order.
  DotazSeznamu Dotaz() const;
  /// The quick-search step of the current search field: the list filtered by the typed text, completed.
  void KrokHledani();

  /// The current row (an empty record without rows) and its key.
  QSqlRecord AktualniRadek() const;
  QVariant AktualniKlic() const;
  /// The key of the row after the current one, else of the current one.
  QVariant KlicDalsihoRadku() const;
  /// The key to stand on once the current row `klic` is deleted: the next row's, none after the last row.
  QVariant KlicPoZruseni(const QVariant &klic) const;
  const RadkySeznamu &Radky() const { return m_model->radky(); }
  int Trideni() const { return m_trideni; }
  void NastavTrideni(int trideni);

  // The frame's state.
  int TypFiltr = TypFiltrKod;
  QString FiltrKod;
  QString FiltrNazev;
  bool RezimVyberu = false;
  bool Vybrano = false;
  bool modalForm = false;
  bool RefreshCiselnik = false;     ///< the last key typed in a search field was a search character
  bool RefreshProgress = false;     ///< a search refresh is running

  TVkDBGrid *G_Ciselnik = nullptr;  ///< named "G_<slovo>"
  TVkEdit *E_Vyber = nullptr;       ///< the single search field, when the list has it
  QWidget *P_FiltrKod = nullptr;    ///< the two fields' panels, when the list has them
  QWidget *P_FiltrNazev = nullptr;
  TVkEdit *E_VyberKod = nullptr;
  TVkEdit *E_VyberNazev = nullptr;
  QMenuBar *MM_Menu = nullptr;
  QMenu *PM_Menu = nullptr;
  QToolBar *TB_Nastroje = nullptr;
  QTimer *TimerFormShow = nullptr;
  QAction *Act_Oprava = nullptr;
  QAction *Act_Novy = nullptr;
  QAction *Act_Zrus = nullptr;
  QAction *Act_TriKod = nullptr;
  QAction *Act_TriNazev = nullptr;
  QAction *Act_TriTreti = nullptr;
  QAction *Act_Filtr = nullptr;
  QAction *Act_Nastaveni = nullptr;
  QAction *Act_Vyber = nullptr;
  QAction *Act_Exit = nullptr;

  /// The selection filter of a list with validity (owned), else null.
  hx::ui::filtr::FiltrCiselniku *Filtr() const { return m_filtr; }

protected:
  explicit TSeznamCiselniku(TPopisSeznamu popis, QWidget *parent = nullptr);

  /// Builds the window from the description; a list calls it once at the end of its constructor, after
  /// its own fields and actions exist. `filtr` becomes the list's (owned).
  void sestav(hx::ui::filtr::FiltrCiselniku *filtr = nullptr);
  /// A further action of the list, created under the frame's naming rule, added to the menus by
  /// `naplnMenu`.
  QAction *akce(const QString &nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {});
  /// The entries of the main menu and the grid's popup menu, in the list's order.
  virtual void naplnMenu(QMenu *menu, bool popup);
  /// The menus of a list without a filter: the detail (when given), edit, new, delete, then the sort
  /// submenu in the main menu or the look settings in the popup menu, and the exit.
  void naplnMenuSDetailem(QMenu *menu, bool popup, QAction *detail);
  /// The menus of a list whose look settings come before the sort submenu: edit, new, delete, the look
  /// settings and the sort submenu, `dalsi` (when given) in a group of its own, and the exit.
  void naplnMenuSNastavenim(QMenu *menu, QAction *dalsi = nullptr);
  /// The search panels above the grid; the default is the single field `E_Vyber` under its label.
  virtual void vytvorHledani(QVBoxLayout *layout);
  /// Registers a search field: its keys are handled as the frame's.
  void registrujPoleHledani(QLineEdit *pole);
  /// The field a search character typed in the grid goes to.
  virtual QLineEdit *poleHledaniGridu() const;
  /// A search panel of a label and a field, added to the layout.
  QWidget *panelHledani(QVBoxLayout *layout, const char *nazev, const QString &popis, TVkEdit *&pole,
                        const QString &nazevPole);

  /// The conditions of the list: the filter's and the quick search's.
  virtual void podminky(Podminky &p) const;
  virtual QString poradi() const;
  /// The list's statement from its conditions: "select * from" the table by default; a list over a view or a
  /// join writes its own.
  virtual DotazSeznamu dotazSeznamu(const Podminky &p) const;
  /// The list shows fewer rows than its conditions select (a row limit): the caption says " (výběr)".
  virtual bool omezeno() const { return false; }
  /// The quick-search step after a change of the field (the frame's digit rule by default).
  virtual void zmenaHledani(QLineEdit *pole);
  /// Refreshes unpositioned and, after a typed search character, completes the field from the first row.
  void obnovADopln(QLineEdit *pole, const QString &sloupec);
  /// After a sort change (the matching panels); then the list refreshes positioned on the current row.
  virtual void zmenaTrideni();

  // The item's windows. Each returns true with the key of the row to stand on.
  virtual bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) = 0;
  virtual bool otevriNovy(const QSqlRecord &radek, QVariant &klic) = 0;
  /// The usage check of a deletion, on the write connection while the row is locked: the titles of the
  /// tables whose rows keep it.
  virtual QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek);
  /// The box of a refused deletion: the description's text with the tables.
  virtual QString zpravaPouziti(const QStringList &tabulky) const;
  /// The confirmation of a deletion; the default asks the description's question with code and name.
  virtual bool potvrdZruseni(const QSqlRecord &radek);
  /// The selection-settings dialog of the list's filter; true when OK changed it.
  virtual bool otevriNastaveniVyberu() { return false; }
  /// The first fill after the window shows (`modalni` in a pick): the quick-search step by default.
  virtual void prvniNaplneni(bool modalni);
  /// A double-click in the grid: the choice of the pick.
  virtual void dvojklik() { Vyber(); }
  /// The window became the active MDI child.
  virtual void aktivace() {}

  /// Further rows that go with the deleted one, in the same transaction.
  virtual void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek);
  /// Code and name of a row as the questions show them.
  QString kodANazev(const QSqlRecord &radek) const;

  /// The pick: shown as a modal dialog until a row is chosen or the window is closed; true with the row.
  bool vyberModal(QSqlRecord &radek);
  /// Sets the sort order and its check marks without a refresh (the next refresh follows it).
  void nastavTrideniBezObnovy(int trideni);
  /// The view right of the list; the rights message and false without it.
  bool kontrolaPrava();

  virtual void Oprava();
  virtual void Novy();
  virtual void Zrus();
  void Vyber();
  void NastaveniVyberu();
  void NastaveniPrehledu();

  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

  QSqlDatabase db() const { return ADO_Spojeni.db(); }
  ModelSeznamu *model() const { return m_model; }
  void pujcTlacitka(bool pujcit);
  void zobrazChybu(const QString &titulek, const QString &text);

  THX_Spojeni ADO_Spojeni;

private:
  void nactiTrideni();
  void zobrazTrideni();
  int aktualniIndex() const;

  TPopisSeznamu m_popis;
  ModelSeznamu *m_model = nullptr;
  hx::ui::filtr::FiltrCiselniku *m_filtr = nullptr;
  QList<QLineEdit *> m_poleHledani;
  QSqlRecord m_vybrany; ///< the row chosen in the pick, kept when the window closes
  int m_trideni = TrideniNazev;
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

/// A detail dialog's entry around its create and release helpers: true when the dialog saved.
template <class Detail, class Rec>
bool spustDetail(Detail *&detail, void (*vytvor)(), void (*uvolni)(), bool (Detail::*vstup)(Rec &), Rec &rec) {
  vytvor();
  const bool ok = detail && (detail->*vstup)(rec);
  uvolni();
  return ok;
}

/// The pick of a list into its row record.
template <class Rec> bool vyberDoZaznamu(bool vybrano, const QSqlRecord &radek, Rec &rec) {
  Rec r{};
  if (!vybrano || !hx::data::NaplnRec(radek, r))
    return false;
  rec = r;
  return true;
}

} // namespace hx::ciselniky
