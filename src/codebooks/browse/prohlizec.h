// The window of every codebook browser: an MDI list for looking a codebook up and starting its
// maintenance, and a modal picker that returns one row. Its grid reads the list through a server cursor;
// searching by code or name with type-ahead completion, the sort orders, the row limit and the validity of
// the selection settings, the version panel and the remembered settings are the frame's. A browser derives
// from it with its description, its settings object and what it adds.
#pragma once

#include "codebooks/browse/prohlizec_data.h"
#include "core/data/HX_U_DM.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QKeySequence>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>
#include <type_traits>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QVBoxLayout;
class TVkDBGrid;
class TVkEdit;

namespace hx::prohlizece {

/// One column of a browser's grid, as designed.
struct TSloupec {
  TSloupec() = default;
  TSloupec(const char *pole_, const char *titulek_, int sirka_ = 0, bool skryty_ = false, QString format_ = {},
           bool naStred_ = false)
      : pole(QString::fromUtf8(pole_)), titulek(QString::fromUtf8(titulek_)), sirka(sirka_), skryty(skryty_),
        format(std::move(format_)), naStred(naStred_) {}
  QString pole;
  QString titulek;
  int sirka = 0;        ///< pixels; 0: the grid's default
  bool skryty = false;
  QString format;       ///< display format, see formatujHodnotu; "B" a Boolean shown as a check
  bool naStred = false;
};

/// How the practice's own positive list rates a drug list's rows.
enum class THodnoceniPZL : quint8 {
  Zadne,    ///< the list has no practice rating
  Sloupec,  ///< the column `hodnoceniPL` (1 on the list, 0 in a governed group, -1 neither)
  Priznaky  ///< the flags `pozitivniLek` and `negativniLek`
};

/// Which menus the browser builds: the insurer lists' menu bar with accelerators, or the drug agency's.
enum class TRozvrzeni : quint8 { VZP, SUKL };

enum class TOpis : quint8 {
  Zadny,     ///< no "Opis číselníku"
  Zakazany,  ///< shown, greyed, without behaviour
  Tisk       ///< prints the codebook through the print framework when it is installed
};

/// What a browser says of itself.
struct TPopisProhlizece {
  QString nazev;          ///< registry and object name, "HX_F_VYK01"
  QString slovo;          ///< the word of its control names, "CisVYK" (Act_CisVYK_TriKod, G_CisVYK)
  QString titulek;
  QString menu;           ///< the menu's caption, "&Výkony"
  QStringList prava;      ///< the view rights the list needs, checked in this order
  QString tabulka;        ///< the table or view read
  QString alias;          ///< the alias before every column, empty without one
  QString sloupecNazvu = QStringLiteral("naz");
  QString triKod = QStringLiteral("Kód");
  QString triNazev = QStringLiteral("Název");
  QString vyber;          ///< the choose command's caption
  QString typ;            ///< the import engine's codebook type; empty: no maintenance, no version panel
  hx::ciselniky::TRodina rodina = hx::ciselniky::TRodina::VZP;
  QString nazevVerze = QStringLiteral("Verze"); ///< the version command's name after the word ("Vezre" in some)
  bool vymaz = true;      ///< the maintenance menu ends with "Výmaz obsahu číselníku"
  bool dvePole = false;   ///< two search edits (code, name) in place of the one
  int zpozdeniHledani = 0; ///< ms of quiet typing before a search; 0 searches at every change
  bool trideniNaGrid = true; ///< a sort command moves the focus to the grid
  TRozvrzeni rozvrzeni = TRozvrzeni::VZP;
  TOpis opis = TOpis::Zadny;
  QString reportOpisu;    ///< "R_CisDOP"
  QString datasetOpisu;   ///< the rows' name in the report, "Q_CisDOP_Rep"
  QString nadpisOpisu;    ///< "Číselník kódů dopravy"
  QString minimalniVerze; ///< the structure the MDI entry needs, empty: no gate
  bool branaVyberu = false; ///< the picker checks the structure too
  bool hodnoceniVZP = false;       ///< the insurer's rating column with its legend and command
  bool hodnoceniVlastniDatum = false; ///< rated at each row's own valid-from day, always on
  THodnoceniPZL hodnoceniPZL = THodnoceniPZL::Zadne;
  bool znakyZGridu = true; ///< a search character typed in the grid goes to the search edit
  bool dvojklik = true;    ///< a double click chooses in the picker
  QString popisHledani = QStringLiteral("Zadejte název nebo kód:");
  QList<TSloupec> sloupce;
};

class TProhlizecCiselniku;

/// The grid's rows: the columns of the design over the rows read so far; asks the window for the next
/// block of the cursor when the grid scrolls to the end.
class ModelProhlizece : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit ModelProhlizece(TProhlizecCiselniku *okno);
  void nastavSloupce(QList<TSloupec> sloupce);
  const QList<TSloupec> &sloupce() const { return m_sloupce; }
  TRadky &radky() { return m_radky; }
  const TRadky &radky() const { return m_radky; }
  /// Announces the rows after `radky()` was filled anew.
  void obnoveno();
  /// Announces rows appended to `radky()`.
  void pridano();
  /// The row's column of a grid column, -1 when the statement does not return it.
  int indexSloupce(int sloupec) const { return m_indexy.value(sloupec, -1); }

  int rowCount(const QModelIndex &rodic = {}) const override;
  int columnCount(const QModelIndex &rodic = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override;
  bool canFetchMore(const QModelIndex &rodic) const override;
  void fetchMore(const QModelIndex &rodic) override;

private:
  TProhlizecCiselniku *m_okno;
  QList<TSloupec> m_sloupce;
  TRadky m_radky;
  QList<int> m_indexy;
  int m_pocet = 0;
};

/// Paints the cells through the window: the rating colours and images of the drug lists, the check
/// images of the dental procedures.
class DelegatProhlizece : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit DelegatProhlizece(TProhlizecCiselniku *okno);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
  TProhlizecCiselniku *m_okno;
};

class TProhlizecCiselniku : public TVkForm {
  Q_OBJECT
public:
  enum TTrideni { TrideniKod = 0, TrideniNazev = 1 };
  enum TTypFiltr { TypFiltrKod = 0, TypFiltrNazev = 1 };

  ~TProhlizecCiselniku() override;

  const TPopisProhlizece &Popis() const { return m_popis; }

  /// The MDI entry: the view right, the structure gate, the window shown, the list loaded, the grid focused.
  void ZobrazCiselnik();
  /// The reopen entry after the next login.
  void AutoCreateForm() { ZobrazCiselnik(); }

  /// Loads the list anew (see the steps of the browser's load); `klic` the row to stand on, else the first.
  void Obnov(const QVariant &klic = {});
  /// The load of a search step: the edit's text read into the search, the list loaded and, after a typed
  /// search character, completed from the first row.
  void KrokHledani();
  /// Reloads keeping the current row ("Aktualizovat").
  void Aktualizuj();
  void NastavTrideni(TTrideni trideni);
  TTrideni Trideni() const { return m_trideni; }

  /// The current row as a record; an empty record when the list is empty.
  QSqlRecord AktualniRadek() const;
  QVariant AktualniKlic() const;
  const TRadky &Radky() const { return m_model->radky(); }
  /// Reads the rest of the list (tests, and a reload that looks for its row).
  void NactiVse();
  /// The statement of the last load.
  QString PosledniDotaz() const { return m_posledniDotaz; }

  // The pattern's state.
  TTypFiltr TypFiltr = TypFiltrKod;
  QString FiltrKod;
  QString FiltrNazev;
  bool Vybrano = false;
  bool modalForm = false;
  bool RezimVyberu = false;
  bool HledatUprostredRetezce = false;
  bool RefreshCiselnik = false;   ///< the last key typed in a search edit was a search character
  bool RefreshProgress = false;   ///< a completion is writing into the search edit
  bool ZobrazovatHodnoceniPL_VZP = true;
  bool ZobrazovatHodnoceniPZL = false;
  QKeySequence Puv_Exit_ShortCut; ///< "Konec"'s shortcut while a search edit of the drug lists has the focus

  TVkDBGrid *G_Ciselnik = nullptr; ///< named G_<slovo>
  QWidget *P_Filtr = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QWidget *P_FiltrKod = nullptr;
  QWidget *P_FiltrNazev = nullptr;
  TVkEdit *E_VyberKod = nullptr;
  TVkEdit *E_VyberNazev = nullptr;
  QWidget *P_Verze = nullptr;
  QLabel *L_Verze = nullptr;
  QLabel *L_PlatnostOd = nullptr;
  QWidget *HX_FR_VZPPL = nullptr;  ///< the legend of the insurer's rating
  QMenuBar *A_MainMenu = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QTimer *TimerFormShow = nullptr;
  QTimer *T_Hledani = nullptr;

  QAction *Act_TriKod = nullptr;
  QAction *Act_TriNazev = nullptr;
  QAction *Act_Filtr = nullptr;
  QAction *Act_HledatUprostredRetezce = nullptr;
  QAction *Act_ZobrazovatHodnoceniPL_VZP = nullptr;
  QAction *Act_ZobrazovatHodnoceniPZL = nullptr;
  QAction *Act_Nastaveni = nullptr;
  QAction *Act_Opis = nullptr;
  QAction *Act_Verze = nullptr;
  QAction *Act_Nacteni = nullptr;
  QAction *Act_Ruseni = nullptr;
  QAction *Act_RozdilyExport = nullptr;
  QAction *Act_RozdilyImport = nullptr;
  QAction *Act_Vymaz = nullptr;
  QAction *Act_Vyber = nullptr;
  QAction *Act_AktualizovatPrehled = nullptr;
  QAction *Act_Exit = nullptr;

  /// The selection's validity and row limit (null in a list without settings).
  hx::ui::filtr::Platnost *Platnost() const { return m_platnost; }
  hx::ui::filtr::OmezeniPoctu *OmezeniPoctu() const { return m_omezeni; }

  // What the grid's delegate and model ask.
  /// The background of a cell that is not selected; an invalid colour keeps the grid's.
  virtual QColor pozadiBunky(int radek, int sloupec) const;
  /// Paints a cell in full; false leaves it to the grid's own drawing.
  virtual bool vykresliBunku(QPainter *painter, const QStyleOptionViewItem &option, int radek, int sloupec) const;
  /// Paints over a cell after the grid drew it.
  virtual void dokresliBunku(QPainter *painter, const QStyleOptionViewItem &option, int radek, int sloupec) const;
  /// The next block of the cursor, for the model; a server error is shown.
  bool nactiDalsiBlok();
  bool maDalsiBlok() const { return m_kurzor.maDalsi(); }

protected:
  explicit TProhlizecCiselniku(TPopisProhlizece popis, QWidget *parent = nullptr);

  /// Creates the list's settings object, which the window owns: its validity, its row limit, how it loads
  /// and saves itself, and its WHERE text.
  template <class F> F *nastavFiltr(std::function<TPodminka(const F &)> sql) {
    auto f = std::make_shared<F>();
    m_platnost = f.get();
    m_omezeni = f.get();
    m_nactiFiltr = [f](const QString &n) { f->NactiParametry(n); };
    m_ulozFiltr = [f](const QString &n) { f->UlozParametry(n); };
    m_filtrSQL = [f, sql = std::move(sql)] { return sql(*f); };
    return f.get();
  }
  /// Builds the window from the description; a member calls it once, after `nastavFiltr`.
  void sestav();

  /// The statement of a load. The default: the table with its alias, the settings' text, the search
  /// condition, the sort, the rating columns and the row limit.
  virtual void sestavDotaz(TDotaz &d) const;
  /// The search condition of the current text and mode.
  virtual QString podminkaVyhledani() const;
  /// The text the completion writes for the first row, or empty for none.
  virtual QString hodnotaDoplneni(const QString &napsano) const;
  /// The sort clause of the order.
  virtual QString poradi() const;
  /// The selection-settings dialog of the member; true when OK changed the settings.
  virtual bool otevriNastaveniVyberu() { return false; }
  /// After the dialog: the window activated again and reloaded whatever it returned.
  virtual void poNastaveniVyberu(bool zmeneno);
  /// Releases the member's dialog when it is still registered open.
  virtual void uvolniNastaveniVyberu() {}
  /// The first load of an entry (the picker passes true); the default is the search step.
  virtual void prvniNaplneni(bool modalni);
  /// The window became the active MDI child.
  virtual void aktivace() {}

  /// The picker: modal until a row is chosen or the window closes; true with the chosen row.
  bool vyberModal(QSqlRecord &radek);
  /// The choose command (Enter, double click): in picker mode a listed row closes the window with it.
  void Vyber();
  /// The structure gate of the list; the warning and false on an older database.
  bool kontrolaStruktury();

  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

  QSqlDatabase db() const { return ADO_Spojeni.db(); }
  ModelProhlizece *model() const { return m_model; }
  /// The search edit a character typed in the grid goes to, and the one shown for the order.
  TVkEdit *poleHledani() const;
  /// A column name with the list's alias in front.
  QString sloupec(const QString &nazev) const;
  /// A message box of the window.
  void zobrazChybu(const QString &text);

  THX_Spojeni ADO_Spojeni;

private:
  QAction *akce(const char *nazev, const QString &text, const QString &napoveda = {}, const QKeySequence &klavesa = {});
  void vytvorAkce();
  void naplnMenuVZP(QMenu *menu, bool popup);
  void naplnMenuSUKL(QMenu *menu, bool popup);
  /// The sort submenu under its title, the filter (when given), the search and rating switches, a separator.
  void pridejTrideniAHledani(QMenu *menu, const QString &titulek, QAction *filtr);
  void pridejUdrzbu(QMenu *menu, const QString &titulek);
  void vytvorHledani(QVBoxLayout *layout);
  QWidget *panelHledani(const char *nazev, const QString &popis, TVkEdit *&pole, const char *nazevPole);
  void vytvorVerzi(QVBoxLayout *layout);
  void registrujPole(TVkEdit *pole);
  void zmenaTextu(TVkEdit *pole);
  void hledej(TVkEdit *pole);
  void zobrazTrideni();
  void zobrazHodnoceni();
  void nactiParametry();
  void ulozParametry();
  bool kontrolaPrav();
  void obnovVerzi();
  void nastaveniVyberu();
  void nastaveniPrehledu();
  void udrzba(int operace);
  void opis();
  void pujcTlacitka(bool pujcit);
  void nastavHledaniUprostred(bool zapnuto);
  void nastavHodnoceniVZP(bool zapnuto);
  void nastavHodnoceniPZL(bool zapnuto);
  int aktualniIndex() const;

  TPopisProhlizece m_popis;
  ModelProhlizece *m_model = nullptr;
  TKurzor m_kurzor;
  hx::ui::filtr::Platnost *m_platnost = nullptr;
  hx::ui::filtr::OmezeniPoctu *m_omezeni = nullptr;
  std::function<void(const QString &)> m_nactiFiltr;
  std::function<void(const QString &)> m_ulozFiltr;
  std::function<TPodminka()> m_filtrSQL;
  QList<TVkEdit *> m_pole;
  TVkEdit *m_poleHledani = nullptr; ///< the edit a delayed search reads
  QSqlRecord m_vybrany;
  QString m_posledniDotaz;
  TTrideni m_trideni = TrideniNazev;
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

/// A member's picker into its row record: true and the record filled from the chosen row.
template <class Rec> bool vyberDoZaznamu(bool vybrano, const QSqlRecord &radek, Rec &cil) {
  Rec r{};
  if (!vybrano || !hx::data::NaplnRec(radek, r))
    return false;
  cil = r;
  return true;
}

/// A browser of one codebook: its row record, its settings object and its selection dialog (a window of
/// the catalogue with its create and release helpers).
template <class Rec, class Filtr, class Dialog> class TProhlizecZaznamu : public TProhlizecCiselniku {
public:
  /// The picker: true and the chosen row, else false with `rec` unchanged.
  bool VyberCiselnikModal(Rec &rec) {
    QSqlRecord r;
    const bool vybrano = vyberModal(r);
    if (!vyberDoZaznamu(vybrano, r, Rec_Ciselnik))
      return false;
    rec = Rec_Ciselnik;
    return true;
  }

  Rec Rec_Ciselnik;              ///< the row chosen last
  Filtr *Filtr_Ciselnik = nullptr; ///< the selection settings, owned by the window

protected:
  /// `sql` gives the settings' condition: a bound one (`TPodminka`), or a text without values for settings
  /// that hold nothing typed (validity alone).
  template <class Sql>
  TProhlizecZaznamu(TPopisProhlizece popis, Dialog *&dialog, void (*vytvor)(), void (*uvolni)(), Sql sql,
                    QWidget *parent)
      : TProhlizecCiselniku(std::move(popis), parent), m_dialog(dialog), m_vytvor(vytvor), m_uvolni(uvolni) {
    Filtr_Ciselnik = nastavFiltr<Filtr>([sql = std::move(sql)](const Filtr &f) -> TPodminka {
      if constexpr (std::is_same_v<std::decay_t<decltype(sql(f))>, TPodminka>)
        return sql(f);
      else
        return {sql(f), {}};
    });
    sestav();
  }
  bool otevriNastaveniVyberu() override {
    m_vytvor();
    const bool ok = m_dialog && m_dialog->FiltrCiselnik(*Filtr_Ciselnik);
    m_uvolni();
    return ok;
  }
  void uvolniNastaveniVyberu() override { m_uvolni(); }

private:
  Dialog *&m_dialog;
  void (*m_vytvor)();
  void (*m_uvolni)();
};

} // namespace hx::prohlizece
