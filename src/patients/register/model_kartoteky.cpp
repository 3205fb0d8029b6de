// The rows of the patient lists as a table model.
#include "patients/register/model_kartoteky.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "core/common/HX_U_FCE_System.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>

#include <algorithm>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace hx::registr {

// Builds the patient list, a search box and row count above a grid, and handles its loading, keys,
// completion and stored settings. The builder has to run first, because the methods of the
// returned struct work through the pointers it fills in. It installs `okno` as event filter on
// both the search box and the grid, so that window sees their keys first and can hand them to the
// key method. Loading fills the model, and the current patient, the next id and the completed text
// are then read from its rows.
SeznamKartoteky VytvorSeznamKartoteky(QWidget *okno, QVBoxLayout *layout, QMenu *popup) {
  SeznamKartoteky s;
  auto *panel = new QWidget(okno);
  panel->setObjectName(QStringLiteral("P_Vyber"));
  auto *l = new QHBoxLayout(panel);
  l->setContentsMargins(6, 4, 10, 4);
  l->addWidget(new QLabel(QStringLiteral("Zadejte příjmení a jméno nebo rodné číslo:"), panel));
  s.E_Vyber = new TVkEdit(panel);
  s.E_Vyber->setObjectName(QStringLiteral("E_Vyber"));
  s.E_Vyber->setFixedWidth(260);
  s.E_Vyber->installEventFilter(okno);
  l->addWidget(s.E_Vyber);
  l->addStretch();
  s.L_PocetZaznamu = new QLabel(panel);
  s.L_PocetZaznamu->setObjectName(QStringLiteral("L_PocetZaznamu"));
  s.L_PocetZaznamu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->addWidget(s.L_PocetZaznamu);
  layout->addWidget(panel);

  s.G_Kartoteka = new TVkDBGrid(okno);
  s.G_Kartoteka->setObjectName(QStringLiteral("G_Kartoteka"));
  s.G_Kartoteka->setSelectionBehavior(QAbstractItemView::SelectRows);
  s.G_Kartoteka->setSelectionMode(QAbstractItemView::SingleSelection);
  s.G_Kartoteka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  s.model = new ModelKartoteky(okno);
  s.G_Kartoteka->setModel(s.model);
  for (int i = 0; i < int(std::size(ModelKartoteky::kSloupce)); ++i)
    s.G_Kartoteka->NastavViditelnostSloupce(i, ModelKartoteky::kSloupce[i].viditelny);
  s.G_Kartoteka->setContextMenuPolicy(Qt::CustomContextMenu);
  s.G_Kartoteka->installEventFilter(okno);
  TVkDBGrid *grid = s.G_Kartoteka;
  // The position arrives in viewport coordinates, as for any Qt scroll area, so it is mapped from
  // the viewport and not from the grid. With `popup` as context object, the connection ends when
  // the menu is destroyed.
  QObject::connect(grid, &QWidget::customContextMenuRequested, popup,
                   [grid, popup](const QPoint &p) { popup->popup(grid->viewport()->mapToGlobal(p)); });
  layout->addWidget(grid, 1);
  return s;
}

bool SeznamKartoteky::nacti(QWidget *okno, const QString &titulek, const QSqlDatabase &db, const VyberKartoteky &v,
                            qint32 pacId) const {
  QList<TRec_RadekKartoteky> radky;
  try {
    radky = NactiKartoteku(db, v);
  } catch (const EHX_Databaze &e) {
    // After the message the method goes on with no rows, so the grid is emptied and does not keep
    // the rows of the previous selection.
    hx::session::Zprava(okno, QMessageBox::Critical, titulek,
                        QStringLiteral("Při pokusu o výběr dat došlo k chybě!\n") + e.zprava() +
                            QStringLiteral("\n\nZkontrolujte výběrová kritéria a pokuste se o nový výběr!"));
  }
  model->nastav(radky);
  // The first row is the default. If `pacId` is found in the third row, `radek` becomes 2; an
  // empty list gives -1 and no current row is set.
  int radek = radky.isEmpty() ? -1 : 0;
  for (int i = 0; pacId != 0 && i < radky.size(); ++i)
    if (radky.at(i).id == pacId) {
      radek = i;
      break;
    }
  if (radek >= 0)
    G_Kartoteka->setCurrentIndex(model->index(radek, G_Kartoteka->SloupecNaPozici(0)));
  L_PocetZaznamu->setText(
      PocetSlovem(radky.size(), QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků")));
  // Tells whether `v` narrows the selection, not whether the loading succeeded.
  return !v.podminkaFiltru.prazdna() || !v.text.isEmpty() || v.omezenyPocetVet;
}

// A record with id 0 stands for "no patient"; the row is checked against the model before it is
// read.
TRec_Kartoteka SeznamKartoteky::aktualni() const {
  const QModelIndex i = G_Kartoteka->currentIndex();
  if (!i.isValid() || i.row() >= model->radky().size())
    return TRec_Kartoteka{};
  return PacientZRadku(model->radky().at(i.row()));
}

qint32 SeznamKartoteky::dalsi() const {
  const QModelIndex i = G_Kartoteka->currentIndex();
  if (!i.isValid())
    return 0;
  // On the last row the answer is that row's own id: with 5 rows, row 3 gives the id of row 4, and
  // row 4 gives its own.
  const int dalsi = i.row() + 1 < model->rowCount() ? i.row() + 1 : i.row();
  return model->radky().at(dalsi).id;
}

// Completes the typed text from the current row, so the list has to be loaded for that text first.
// With "nov" typed and "Novák Jan" current, the box gets the whole name with 6 characters selected
// from position 3, and the next typed character replaces them.
void SeznamKartoteky::dopln(bool rodneCislo) const {
  const TRec_Kartoteka p = aktualni();
  if (p.id == 0) {
    // The beep is kept for an empty list; rows without a current one end the method silently.
    if (model->rowCount() == 0)
      QApplication::beep();
    return;
  }
  const QString kandidat = rodneCislo ? p.rodCis : p.prijmeni + QLatin1Char(' ') + p.jmeno;
  const QString text = E_Vyber->text();
  // An empty text is excluded because it would match the start of every candidate.
  if (!text.isEmpty() && text.toUpper() == kandidat.left(text.size()).toUpper()) {
    E_Vyber->setText(kandidat);
    E_Vyber->setSelection(int(text.size()), int(kandidat.size() - text.size()));
  }
}

// True means the key is used up and must not reach the widget. `doplnit` is written only for
// search box keys that are let through; otherwise it keeps the caller's value.
bool SeznamKartoteky::klavesa(QObject *watched, QKeyEvent *k, QAction *volba, bool &doplnit) const {
  if (watched == E_Vyber) {
    const int klavesa = k->key();
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
      // With no rows the key is still used up, but the focus stays in the search box.
      if (model->rowCount() > 0) {
        G_Kartoteka->setFocus();
        PredejKlavesu(G_Kartoteka, klavesa);
      }
      return true;
    }
    if (klavesa == Qt::Key_Escape) {
      G_Kartoteka->setFocus();
      return true;
    }
    // Only a typed search character asks for completion; deleting never does.
    const QString znak = k->text();
    // The character is not yet in the box here, so completion is only requested and left to the
    // caller.
    doplnit = znak.size() == 1 && JeZnakVyhledavani(znak.at(0));
    return false;
  }
  if (watched != G_Kartoteka)
    return false;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    volba->trigger();
    return true;
  }
  const QString znak = k->text();
  // Typing in the grid continues in the search box. Ctrl and Alt combinations are left out so that
  // they keep their own meaning.
  if (znak.size() == 1 && JeZnakVyhledavani(znak.at(0)) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    E_Vyber->setFocus();
    PredejZnak(E_Vyber, znak.at(0));
    return true;
  }
  return false;
}

namespace {

// A missing parameter is false. Any non-zero number is true, so the stored "-1" reads back as
// true; text that is no number counts only as "true", in any letter case.
bool ctiBool(const QString &formular, const QString &nazev) {
  TRec_Params p{formular, nazev, {}};
  if (!NactiParametr(p))
    return false;
  const QString t = p.paramValue.trimmed();
  bool cislo = false;
  const int n = t.toInt(&cislo);
  return cislo ? n != 0 : t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void ulozBool(const QString &formular, const QString &nazev, bool hodnota) {
  UlozParametr(TRec_Params{formular, nazev, hodnota ? QStringLiteral("-1") : QStringLiteral("0")});
}

} // namespace

void UrciHledani(const QString &text, TTypFiltr &typ, QString &filtrRC, QString &filtrPriJm) {
  // `all_of` is true for an empty text, so that counts as digits too, while "12a" is searched as a
  // name. Only the chosen filter is written; the other keeps what the caller passed.
  const bool cislice = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  typ = cislice ? TypFiltrRC : TypFiltrPriJm;
  (cislice ? filtrRC : filtrPriJm) = text;
}

void NactiParametryKartoteky(const QString &formular, TTrideni &trideni, bool &dleOsLekare, bool &dleTelefonu) {
  TRec_Params p{formular, QStringLiteral("trideni"), {}};
  // A missing value or "2" sorts by name, anything else by `TrideniRC`; saving writes "1" or "2"
  // to match.
  trideni = !NactiParametr(p) ? TrideniPriJm : p.paramValue == QLatin1String("2") ? TrideniPriJm : TrideniRC;
  dleOsLekare = ctiBool(formular, QStringLiteral("hledatDleOsLekare"));
  dleTelefonu = ctiBool(formular, QStringLiteral("hledatDleTelefonu"));
}

void UlozParametryKartoteky(const QString &formular, TTrideni trideni, bool dleOsLekare, bool dleTelefonu) {
  UlozParametr(TRec_Params{formular, QStringLiteral("trideni"), trideni == TrideniRC ? QStringLiteral("1") : QStringLiteral("2")});
  ulozBool(formular, QStringLiteral("hledatDleOsLekare"), dleOsLekare);
  ulozBool(formular, QStringLiteral("hledatDleTelefonu"), dleTelefonu);
}

// Fields not copied here keep their defaults, so the result carries no more than the list row
// does.
TRec_Kartoteka PacientZRadku(const TRec_RadekKartoteky &r) {
  TRec_Kartoteka p;
  p.id = r.id;
  p.archiv = r.archiv;
  p.titul = r.titul;
  p.prijmeni = r.prijmeni;
  p.jmeno = r.jmeno;
  p.titulZa = r.titulZa;
  p.rodCis = r.rodCis;
  p.kodPoj = r.kodPoj;
  p.tUlice = r.tUlice;
  p.tObec = r.tObec;
  p.tPSC = r.tPSC;
  p.tTelefon = r.tTelefon;
  p.tMobTelefon = r.tMobTelefon;
  p.tEmail = r.tEmail;
  p.kontrolaPoj = r.kontrolaPoj;
  return p;
}

} // namespace hx::registr
