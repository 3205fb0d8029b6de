// The common frame of the windows that keep the practice's scoped texts (text templates, magistraliter
// preparations): the list with its type-ahead search and completion, the scope with its workplace and user, the
// browse and edit modes with the row held for the edit, and the edit, new, delete, save and back actions.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>

class QAction;
class QComboBox;
class QFormLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class TVkDBGrid;
class TVkEdit;

namespace hx::ui {
class RadioGroup;
}

namespace hx::desk {

class ModelTextu;

/// What a window of scoped texts says of itself.
struct TPopisOknaTextu {
  QString formular;    ///< "HX_F_DESK21"
  QString titulek;     ///< "Textové vzory"
  QString prehled;     ///< "Přehled textových vzorů"
  QString akce;        ///< the middle of the action names: "Vzory" gives `Act_Vzory_Oprava`
  QString pravo;       ///< the right code the actions need; empty: none
  QString menu;        ///< the window menu's caption
  QString slovo;       ///< the texts' word in the captions: "fráze/vzoru", "léku"
  QString upravaTitulek, novyTitulek; ///< " - úprava vzoru", " - nový vzor"
  QString zruseniTitulek, zruseniOtazka;
  QString platnostTitulek; ///< "Platnost vzoru"
  /// The grid's columns: field name, title, shown.
  struct Sloupec {
    QString pole, titulek;
    bool viditelny = true;
  };
  QList<Sloupec> sloupce;
};

class TOknoTextu : public TVkForm {
  Q_OBJECT
public:
  enum TAktRezim : qint32 { RezimProhlizeni = 0, RezimUprava = 1 };

  ~TOknoTextu() override;

  /// Lists again from the current search text and the filter, standing on the id (0: the first row); the window
  /// returns to browse mode.
  void ZobrazSeznam(qint32 id);
  int PocetRadku() const;
  /// The id of the current row, 0 without one.
  qint32 AktualniId() const;
  /// The edit of the current row, a new text, deleting the current one, saving, leaving without saving.
  void Oprava();
  void Novy();
  void Zrus();
  void Ulozeni();
  void Zpet();

  TAktRezim AktRezim = RezimProhlizeni;
  TTypOperace TypOperace = OperaceOprava;
  /// Opened to store one text: the window closes after saving or leaving.
  bool RezimAutomat = false;
  QString FiltrNazev;
  /// The last change of the search edit was typed: the search may complete it.
  bool RefreshSeznam = false;
  bool RefreshProgress = false;
  bool modalForm = false;

  THX_F_Ciselnik CisPracoviste;
  THX_F_Ciselnik CisUzivatele;

  QMenuBar *MM_Hlavni = nullptr;
  QMenu *PM_Prehled = nullptr;
  QLabel *L_Prehled = nullptr;
  TVkDBGrid *G_Prehled = nullptr;
  TVkEdit *E_Vyhledavani = nullptr;
  TVkEdit *E_Nazev = nullptr;
  hx::ui::RadioGroup *RG_Platnost = nullptr;
  QComboBox *CB_Pracoviste = nullptr;
  QComboBox *CB_Uzivatel = nullptr;
  QToolBar *TB_Uprava = nullptr;

  QAction *Act_Oprava = nullptr;
  QAction *Act_Novy = nullptr;
  QAction *Act_Zrus = nullptr;
  QAction *Act_Nastaveni = nullptr;
  QAction *Act_Filtr = nullptr;
  QAction *Act_Ulozeni = nullptr;
  QAction *Act_Zpet = nullptr;

protected:
  TOknoTextu(const TPopisOknaTextu &popis, QWidget *parent);

  /// The right side's form, under the name; the windows add their own fields to it after the scope.
  QFormLayout *Detail = nullptr;

  // What each window adds.
  /// Reads the list into the window's rows; the model then shows them.
  virtual void nactiRadky(const QSqlDatabase &db, const QString &zacatekNazvu) = 0;
  virtual int pocetRadku() const = 0;
  virtual qint32 idRadku(int radek) const = 0;
  virtual QString nazevRadku(int radek) const = 0;
  virtual QVariant bunka(int radek, const QString &pole) const = 0;
  /// Shows the row (-1: an empty record) in the fields.
  virtual void zobrazRadek(int radek) = 0;
  /// Locks the row in the transaction open on `db` and shows it; false when it is gone.
  virtual bool zamkniAZobraz(const QSqlDatabase &db, qint32 id) = 0;
  /// Locks the row in the transaction open on `db`, leaving the fields as they are; false when it is gone.
  virtual bool drzRadek(const QSqlDatabase &db, qint32 id) = 0;
  /// Shows an empty new record (`nazev` prefilled for the storing entries).
  virtual void zobrazNovy() = 0;
  /// Reads the fields, checks them (the first failure is shown, its field focused: false) and writes the row in the
  /// transaction open on `db`; the id of the saved row.
  virtual bool ulozFormular(const QSqlDatabase &db, qint32 &id) = 0;
  virtual void zrusRadek(const QSqlDatabase &db, qint32 id) = 0;
  /// The window's own fields by the mode.
  virtual void nastavOvladani(bool uprava) = 0;
  /// The field that takes the focus when an edit starts.
  virtual QWidget *prvniPoleUpravy() const = 0;
  /// The filter's condition and its dialog (true after "OK").
  virtual QString podminkaFiltru() const = 0;
  /// Enter or a double click on the list: the pick of the window's callers.
  virtual void vyber() {}
  virtual bool dialogFiltru() = 0;

  /// The chosen scope with its workplace and user, as the combos show them.
  qint32 platnost() const;
  QString pracoviste() const;
  QString uzivatel() const;
  /// The scope with the workplace of a workplace's text and the user of a user's text, the other one empty.
  void ctiRozsah(qint32 &platnost, QString &kodPrac, QString &userName) const;
  /// A workplace's text needs its workplace, a user's text its user; the failure shown.
  bool kontrolaRozsahu(qint32 platnost, const QString &kodPrac, const QString &userName);
  /// A day of the list as "dd/mm/yyyy", empty when not set.
  static QString TextDatumu(TDateTime d);
  /// Shows a scope with its workplace and user.
  void zobrazPlatnost(qint32 platnost, const QString &pracoviste, const QString &uzivatel);
  /// The error box of a failed check, its field focused.
  void chybaUdaju(QWidget *pole, const QString &text);
  /// The given action right of the window's code; without the code every right.
  bool pravo(TTypOperace operace, TTypOpravneni typ);
  /// Enters the edit of a new text with the storing entries' text (the window closes after it).
  void ulozeniAutomat();
  /// Shows the window as an MDI child, with the main toolbar's buttons lent while it is active.
  void zobrazMDI();
  QSqlDatabase dbUpravy() const { return ADO_SpojeniUpdate.db(); }

  TPopisOknaTextu Popis;
  hx::data::ZamekRadku *m_zamek = nullptr;

  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormClose() override;

private:
  QAction *akce(const QString &nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {});
  void nastavRezim();
  void hledani();
  void pujcTlacitka(bool ano);
  void Nastaveni();
  void Filtr();

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  ModelTextu *m_model = nullptr;
  qint32 m_aktualni = 0;
  bool m_pujceno = false;
  QMetaObject::Connection m_aktivaceOkna;
};

/// A text window over records of one kind (with `id` and `nazev`): the list's rows, and the record the detail
/// shows for a row, a locked row or a new record.
template <class Rec> class TOknoZaznamuTextu : public TOknoTextu {
protected:
  using TOknoTextu::TOknoTextu;

  /// The record into the detail.
  virtual void zobrazZaznam(const Rec &r) = 0;
  /// Locks the row for the edit and reads it: false when it is gone or another session holds it.
  virtual bool zamkniZaznam(const QSqlDatabase &db, qint32 id, Rec &r) = 0;
  /// The window's record of the current row, and the empty record that stands for no row.
  virtual Rec &aktualniZaznam() = 0;
  virtual Rec prazdnyZaznam() const = 0;

  int pocetRadku() const override { return int(m_radky.size()); }
  qint32 idRadku(int radek) const override { return m_radky.at(radek).id; }
  QString nazevRadku(int radek) const override { return m_radky.at(radek).nazev; }
  void zobrazRadek(int radek) override {
    aktualniZaznam() = radek >= 0 && radek < m_radky.size() ? m_radky.at(radek) : prazdnyZaznam();
    zobrazZaznam(aktualniZaznam());
  }
  bool zamkniAZobraz(const QSqlDatabase &db, qint32 id) override {
    Rec r;
    if (!zamkniZaznam(db, id, r))
      return false;
    zobrazZaznam(r);
    return true;
  }
  bool drzRadek(const QSqlDatabase &db, qint32 id) override {
    Rec r;
    return zamkniZaznam(db, id, r);
  }
  void zobrazNovy() override { zobrazZaznam(m_novy); }

  QList<Rec> m_radky;
  /// The values a new record starts with.
  Rec m_novy;
};

} // namespace hx::desk
