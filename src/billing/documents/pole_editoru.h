// The insurer document editor's boxes: the header panel of each type and the line panels with their boxes, laid
// out so that a hidden box leaves no hole, and the boxes' values as texts.
#pragma once

#include "billing/documents/texty_dokladu.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;
class THX_F_Ciselnik;
class TVkComboBox;

namespace hx::doklady {

class TPoleEditoru {
public:
  /// `okno` holds the panels of the header and is the parent of the pickers.
  explicit TPoleEditoru(QWidget *okno);
  ~TPoleEditoru();
  TPoleEditoru(const TPoleEditoru &) = delete;
  TPoleEditoru &operator=(const TPoleEditoru &) = delete;

  /// The header panel of the type, hidden, with its save and back buttons (`B_UlozZahlavi<t>`, `B_ZpetZahlavi<t>`).
  QWidget *panelZahlavi(const QString &t);
  /// The line panel of the type, hidden, with its save and back buttons running the two actions.
  QWidget *panelRadku(const QString &t, QWidget *rodic, QAction *ulozeni, QAction *zpet);
  /// Places the panel's shown boxes one after another, a hidden one taking no room, and its buttons after them.
  void rozmistiPole(QWidget *panel);

  /// Only the boxes named may be typed into and take the focus by Tab; a tick box of another name is disabled.
  void nastavUpravitelne(const QSet<QString> &nazvy);
  /// Shows or hides the boxes with their labels; the boxes after them close up or move aside again.
  void ukazPole(const QStringList &nazvy, bool ukazat);

  QLineEdit *pole(const QString &nazev) const { return m_pole.value(nazev); }
  /// The box's value as stored: a list's code, "1" for a ticked box, an insured number without its dash.
  QString hodnota(const QString &nazev) const;
  void nastav(const QString &nazev, const QString &text);

  const QHash<QString, QWidget *> &panely() const { return m_panely; }
  const QHash<QString, QLineEdit *> &edity() const { return m_pole; }
  const QHash<QString, TVkComboBox *> &vybery() const { return m_vybery; }
  const QHash<QString, QCheckBox *> &zaskrtnuti() const { return m_zaskrtnuti; }

  /// Run as the user leaves the main diagnosis box of the type (01, 01s, 06).
  std::function<void(const QString &typ)> poOpusteniDiagnozy;

private:
  /// The codebook a box's pick button opens.
  enum class TVyber { Zadny, Diagnoza, Lekar, Zadatel, Odbornost, Stredisko, PSymbol, Pojistovna, Pracoviste, Vykon, Produkt,
                      Pomucka, Doprava, Nahrada };
  static TVyber vyberPole(const QString &prefix, const QString &typ);
  /// The box of a panel: a codebook list, an edit with a pick button, or a plain edit, with its mask and case.
  QWidget *vytvorPole(QWidget *panel, const TPopisPole &d, const QString &typ);
  /// The codebook of a list box (by its name), the main window's or, without it, the editor's own.
  const THX_F_Ciselnik *ciselnikPole(const QString &nazev);
  QString hodnotaVyberu(const QString &nazev) const;
  void nastavVyber(const QString &nazev, const QString &hodnota);
  /// The pick of the box's codebook; only into an enabled box that is not read-only.
  void vyberKod(QLineEdit *e, TVyber v);
  /// The boxes of the type in a grid of `sloupcu` label-box pairs a row; the grid's next free row.
  int pridejPole(QWidget *panel, const QList<TPopisPole> &popisy, const QString &t, int sloupcu);
  /// The line panel's save and back buttons beside its last boxes.
  void tlacitkaRadku(QWidget *panel, const QString &t, int sloupcu, QAction *ulozeni, QAction *zpet);

  QWidget *m_okno;
  QHash<QString, QWidget *> m_panely;
  /// How a panel of boxes stands: label-box pairs a row, its pairs in order, the buttons after them.
  struct RozmisteniPanelu {
    int sloupcu = 1;
    QList<std::pair<QLabel *, QWidget *>> pole;
    QLayout *tlacitka = nullptr;
  };
  QHash<const QWidget *, RozmisteniPanelu> m_rozmisteni;
  /// The label of each box or box group of the panels, by the box.
  QHash<const QWidget *, QLabel *> m_popisky;
  QHash<QString, QLineEdit *> m_pole;
  QHash<QString, TVkComboBox *> m_vybery;
  QHash<QString, QCheckBox *> m_zaskrtnuti;
  QHash<QString, std::shared_ptr<THX_F_Ciselnik>> m_ciselniky;
};

} // namespace hx::doklady
