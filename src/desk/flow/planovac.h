// The planner grid of the appointments: columns grouped under captions, 96 rows of 15 minutes with the hours at the
// side, painted cells, items that show a time, a caption and a text, cell selection, and items dragged between
// columns or stretched at their edges.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QHash>
#include <QtCore/QSharedPointer>
#include <QtGui/QColor>
#include <QtGui/QStaticText>
#include <QtWidgets/QAbstractScrollArea>

class QTextDocument;

namespace hx::objednavky {

class TPlanovac : public QAbstractScrollArea {
  Q_OBJECT
public:
  static constexpr int PocetBunek = 96;
  static constexpr int MinutBunky = 15;

  /// One item: its column, its start and end in minutes of the day, its caption and its text (rich text).
  struct Polozka {
    QString klic;
    int sloupec = 0;
    int od = 0;
    int doMinuty = 0;
    QString titulek;
    QString text;
    QColor barva = QColor(255, 255, 225);
    /// Items that overlap in a column stand side by side: this one's lane and the lanes of its group (set by the grid).
    int pruh = 0;
    int pruhu = 1;
  };

  explicit TPlanovac(QWidget *parent = nullptr);

  /// The columns with their captions, grouped by `velikostSkupiny` under the group captions; cells white, no items.
  void NastavSloupce(const QStringList &titulky, const QStringList &skupiny, int velikostSkupiny);
  int PocetSloupcu() const { return int(m_titulky.size()); }
  /// A cell's colour, shown with the next repaint (a build sets the items right after, which repaints once).
  void NastavBarvuBunky(int sloupec, int bunka, const QColor &barva);
  QColor BarvaBunky(int sloupec, int bunka) const;
  void NastavPolozky(QList<Polozka> polozky);
  const QList<Polozka> &Polozky() const { return m_polozky; }

  /// The selected cells: their column and the first and end cell (-1 without a selection).
  int VybranySloupec() const { return m_vyberSloupec; }
  int PrvniBunka() const { return std::min(m_vyberOd, m_vyberDo); }
  int KoncovaBunka() const { return std::max(m_vyberOd, m_vyberDo); }
  void VyberBunky(int sloupec, int od, int doBunky);
  void SkryjVyber();
  /// The selected item's key; empty without one.
  QString VybranaPolozka() const { return m_vybranaPolozka; }
  void VyberPolozku(const QString &klic);
  /// Scrolls so that the cell's row is the top row when it is not visible.
  void ZobrazBunku(int bunka);

  /// The viewport point at the middle of a cell (tests drive the mouse with it).
  QPoint StredBunky(int sloupec, int bunka) const;
  QRect ObdelnikPolozky(const Polozka &p) const;

Q_SIGNALS:
  /// An item was moved or stretched: its new column and its first and end cell.
  void PolozkaZmenena(const QString &klic, int sloupec, int prvniBunka, int koncovaBunka);
  void PolozkaDvojklik(const QString &klic);
  void BunkaDvojklik(int sloupec, int bunka);
  void VyberZmenen();
  /// A right click: on an item (its key) or on the grid (empty key).
  void MenuPozadovano(const QString &klic, const QPoint &globalni);

protected:
  void paintEvent(QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  enum class Tah { Zadny, Vyber, Presun, HorniOkraj, DolniOkraj };
  int sirkaSloupce() const;
  int vyskaHlavicky() const;
  int sloupecNa(int x) const;
  int bunkaNa(int y) const;
  int polozkaNa(const QPoint &p) const;
  void obnovPosuvniky();
  void rozvrhniPruhy();
  const QStaticText &textTitulku(const QString &text, int sirka) const;
  QTextDocument &textPolozky(const QString &html, int sirka) const;

  QStringList m_titulky;
  QStringList m_skupiny;
  int m_velikostSkupiny = 1;
  QList<QList<QColor>> m_barvy;
  QList<Polozka> m_polozky;
  int m_vyberSloupec = -1, m_vyberOd = -1, m_vyberDo = -1;
  QString m_vybranaPolozka;
  Tah m_tah = Tah::Zadny;
  int m_tazena = -1;
  int m_posunBunek = 0; ///< cells between the item's start and the grabbed cell
  Polozka m_puvodni;
  // Laid-out captions and texts by width and content: a rebuild after a change mostly shows the same items again.
  mutable QHash<QString, QStaticText> m_titulkyPolozek;
  mutable QHash<QString, QSharedPointer<QTextDocument>> m_textyPolozek;
  static constexpr int VyskaBunky = 20;
  static constexpr int SirkaHodin = 48;
};

} // namespace hx::objednavky
