// What the invoices and batches overviews share: the list over a query with its menu and quick positioning
// panel, and the filter dialog of years, months, row limit and insurers.
#pragma once

#include "ui/filtry/filtry_uctovani.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QVariant>

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QSqlQueryModel;
class QVBoxLayout;
class TVkComboEdit;
class TVkDBGrid;

namespace hx::billing {

QAction *akcePrehledu(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda,
                      QKeySequence klavesa = {});

/// A column of an overview: its select expression, name, caption and whether it shows by default.
struct TSloupecPrehledu {
  const char *vyraz;
  const char *nazev;
  const char *titulek;
  bool viditelny;
};


/// A list window of billing rows: the grid, the window's menu, and the panel that finds a row by year and number.
class TPrehledFakturace : public TVkForm {
  Q_OBJECT
public:
  TPrehledFakturace(QWidget *parent, const char *jmeno, const QString &titulek, const QString &menu,
                    const QString &popisCisla, int delkaCisla, bool cisloPrvni);
  ~TPrehledFakturace() override;

  TVkDBGrid *G_Prehled = nullptr;
  QLineEdit *E_Rok = nullptr;
  QLineEdit *E_Cislo = nullptr;
  QPushButton *B_Nastav = nullptr;

  /// The row of the list's current record, or -1.
  int aktualniRadek() const;
  QVariant hodnota(int radek, const char *sloupec) const;
  /// Finds the row by year and number (the number's beginning); true and the list focused when found.
  bool Nastav();

  QAction *Act_Aktualizovat = nullptr;
  QAction *Act_NastaveniPrehledu = nullptr;
  QAction *Act_NastaveniVyberu = nullptr;
  QAction *Act_Konec = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  /// The window's own actions, then the shared ones, into the menu and the list's context menu in that order
  /// (null for a separator); `jenKontext` goes to the context menu only.
  void vytvorNabidku(const QList<QAction *> &vlastni, const QString &napovedaKonce, QAction *jenKontext = nullptr);
  /// Shows the window with the view right on `pravo`, else the rights message and the window closes.
  void zobrazSPravem(const char *pravo, const std::function<void()> &nacist);
  /// The right to cancel on `pravo`; false after the rights message.
  bool smiZrusit(const char *pravo, const QString &co) const;
  /// Loads the columns of the table under the condition, in the order, on the row whose `id` is `pozice`.
  void nactiSloupce(const TSloupecPrehledu *sloupce, int pocet, const QString &tabulka, const TPodminka &podminka,
                    const QString &poradi, const QVariant &pozice);
  /// The id of the row after the current one, else of the one before it: where the list stands after a cancel.
  QVariant idDalsiho() const;
  /// Opens the query and positions on the row whose `id` equals `pozice`, else on the first.
  void nacti(const QString &sql, const QVariantList &hodnoty, const QVariant &pozice, bool vyber);
  QMenu *m_menu = nullptr;
  QSqlQueryModel *m_model = nullptr;
  QString m_zakladniTitulek;
  QString m_sloupecCisla;
  /// The window's cancel action, which the main toolbar's delete button runs while the window is in front.
  QAction *m_akceZruseni = nullptr;

private:
  /// The main toolbar's refresh, delete and filter buttons run this window's actions, or are given back.
  void pujcTlacitka(bool pujcit);
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivace;
};

/// The filter dialog's common groups; each overview adds its own.
class TDialogVyberu : public TVkForm {
  Q_OBJECT
public:
  TDialogVyberu(QWidget *parent, const char *jmeno, const QString &titulek);

  QLineEdit *E_Roky = nullptr;
  QCheckBox *CB_PouzeAktualniRok = nullptr;
  QLineEdit *E_Mesice = nullptr;
  QCheckBox *CB_OmezenyPocetVet = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  QAction *Act_OK = nullptr;
  QAction *Act_Zavrit = nullptr;

protected:
  void nastav(const hx::ui::filtr::VyberObdobi &v, const hx::ui::filtr::OmezeniPoctu &o, const QString &pojistovny);
  void precti(hx::ui::filtr::VyberObdobi &v, hx::ui::filtr::OmezeniPoctu &o, QString &pojistovny) const;
  /// A group of an explaining text, an example and a field with a pick button.
  TVkComboEdit *skupinaKodu(const QString &titulek, const QString &priklad, const char *nazev);
  /// Shows the dialog; true when "OK" closed it.
  bool zobraz();
  QVBoxLayout *m_skupiny = nullptr;

private:
  bool m_potvrzeno = false;
};

} // namespace hx::billing
