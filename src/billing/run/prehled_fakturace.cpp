// The shared list and filter dialog of the invoices and batches overviews.
#include "billing/run/prehled_fakturace.h"

#include "codebooks/practice/okno_seznamu.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::billing {

// Provides a list window that shows a query in a grid and jumps to a row by year and number, and a
// dialog for setting the filter of such a list. The window is built in steps: the constructor lays
// out the grid and the positioning fields, vytvorNabidku creates the actions, and zobrazSPravem
// checks the right, shows the window and calls the loader it is given. nactiSloupce builds the SQL
// and passes it to nacti, which fills m_model and selects a row. The dialog takes values through
// nastav, runs in zobraz and gives them back through precti.
QAction *akcePrehledu(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda,
                      QKeySequence klavesa) {
  return hx::ui::akceOkna(okno, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

TPrehledFakturace::TPrehledFakturace(QWidget *parent, const char *jmeno, const QString &titulek, const QString &menu,
                                     const QString &popisCisla, int delkaCisla, bool cisloPrvni)
    : TVkForm(parent) {
  setObjectName(QString::fromLatin1(jmeno));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(titulek);
  setFormStyle(fsMDIChild);
  m_zakladniTitulek = titulek;
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *lista = new QMenuBar(this);
  lista->setObjectName(QStringLiteral("MM_Menu"));
  m_menu = lista->addMenu(menu);
  hlavni->setMenuBar(lista);
  G_Prehled = new TVkDBGrid(this);
  G_Prehled->setObjectName(QStringLiteral("G_Prehled"));
  G_Prehled->setContextMenuPolicy(Qt::ActionsContextMenu);
  m_model = new QSqlQueryModel(this);
  hlavni->addWidget(G_Prehled);
  auto *panel = new QHBoxLayout;
  panel->setContentsMargins(6, 4, 6, 4);
  E_Rok = new QLineEdit(this);
  E_Rok->setObjectName(QStringLiteral("E_Rok"));
  E_Rok->setMaxLength(4);
  E_Rok->setMaximumWidth(60);
  E_Cislo = new QLineEdit(this);
  E_Cislo->setObjectName(QStringLiteral("E_Cislo"));
  E_Cislo->setMaxLength(delkaCisla);
  E_Cislo->setMaximumWidth(140);
  B_Nastav = new QPushButton(QStringLiteral("Nastav"), this);
  B_Nastav->setObjectName(QStringLiteral("B_Nastav"));
  // Adds the number label and field; it is called at one of two places below, so cisloPrvni
  // decides whether the number stands before or after the year.
  const auto cislo = [&] {
    panel->addWidget(new QLabel(popisCisla, this));
    panel->addWidget(E_Cislo);
  };
  if (cisloPrvni)
    cislo();
  panel->addWidget(new QLabel(QStringLiteral("Rok:"), this));
  panel->addWidget(E_Rok);
  if (!cisloPrvni)
    cislo();
  panel->addWidget(B_Nastav);
  panel->addStretch();
  hlavni->addLayout(panel);
  connect(B_Nastav, &QPushButton::clicked, this, [this] { Nastav(); });
  connect(E_Cislo, &QLineEdit::returnPressed, this, [this] { Nastav(); });
  G_Prehled->installEventFilter(this);
  NactiPoziciOkna(this, false);
}

TPrehledFakturace::~TPrehledFakturace() {
  // The buttons are given back first, while the actions lent to them still exist; as children of
  // this window those are destroyed only after this body has run.
  pujcTlacitka(false);
  UlozNastaveniGridu(this, G_Prehled);
  UlozPoziciOkna(this, false);
}

// Builds the menu and the grid's context menu from one list, in which a null entry stands for a
// separator; jenKontext goes to the context menu alone. Act_Aktualizovat and Act_NastaveniVyberu
// get no handler in this method. It has to run before zobrazSPravem, since pujcTlacitka hands over
// the actions created here.
void TPrehledFakturace::vytvorNabidku(const QList<QAction *> &vlastni, const QString &napovedaKonce,
                                      QAction *jenKontext) {
  Act_Aktualizovat = akcePrehledu(this, "Act_Aktualizovat", QStringLiteral("Aktualizovat"),
                                  QStringLiteral("Aktualizovat přehled"));
  Act_NastaveniPrehledu = akcePrehledu(this, "Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"),
                                       QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_NastaveniVyberu = akcePrehledu(this, "Act_NastaveniVyberu", QStringLiteral("Nastavení výběru"),
                                     QStringLiteral("Nastavení výběru"));
  Act_Konec = akcePrehledu(this, "Act_Konec", QStringLiteral("Konec"), napovedaKonce, Qt::Key_Escape);
  QList<QAction *> vse = vlastni;
  vse << nullptr << Act_Aktualizovat << nullptr << Act_NastaveniPrehledu << Act_NastaveniVyberu << nullptr << Act_Konec;
  for (QAction *a : vse) {
    if (!a) {
      m_menu->addSeparator();
      auto *s = new QAction(G_Prehled);
      s->setSeparator(true);
      G_Prehled->addAction(s);
      continue;
    }
    if (a != jenKontext)
      m_menu->addAction(a);
    G_Prehled->addAction(a);
  }
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Prehled, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
}

void TPrehledFakturace::zobrazSPravem(const char *pravo, const std::function<void()> &nacist) {
  if (HX_F_DMOPR && HX_F_DM && !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QLatin1String(pravo)).p) {
    HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
    // Closing may delete the window, as WA_DeleteOnClose is set, so the method returns at once
    // without using a member.
    Zavri();
    return;
  }
  ZobrazMDI();
  hx::ciselniky::SledujAktivaci(this, m_aktivace, [this](bool pujcit) { pujcTlacitka(pujcit); }, [] {});
  nacist();
  // The stored grid settings come last because the grid has no columns until nacist has loaded the
  // model.
  NactiNastaveniGridu(this, G_Prehled);
}

void TPrehledFakturace::pujcTlacitka(bool pujcit) {
  // Repeated calls with the same state do nothing, so each lending is paired with one return, even
  // when the destructor runs after a deactivation has already given the buttons back.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_Aktualizovat);
    NastavButton_DeleteItem(m_akceZruseni);
    NastavButton_NastaveniFiltru(Act_NastaveniVyberu);
  } else {
    ZrusButton_AktualizacePrehledu(Act_Aktualizovat);
    ZrusButton_DeleteItem(m_akceZruseni);
    ZrusButton_NastaveniFiltru(Act_NastaveniVyberu);
  }
}

bool TPrehledFakturace::eventFilter(QObject *watched, QEvent *event) {
  // Typing in the list starts the quick positioning by number afresh.
  if (watched == G_Prehled && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    // With Ctrl or Alt held, the key is left to the grid and its shortcuts. Otherwise the old
    // number is cleared before the helper gets the key, because clearing afterwards would wipe the
    // new character as well.
    if (hx::ciselniky::JeZnakHledani(k) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      E_Cislo->clear();
      return hx::ciselniky::ZnakGriduDoPole(k, E_Cislo, true);
    }
  }
  return TVkForm::eventFilter(watched, event);
}

bool TPrehledFakturace::smiZrusit(const char *pravo, const QString &co) const {
  // This asks for z, while opening the window asks for p, so a user may have one without the
  // other.
  if (HX_F_DMOPR && HX_F_DM && !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QLatin1String(pravo)).z) {
    HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption() + QStringLiteral(" - ") + co);
    return false;
  }
  return true;
}

// Assembles the select from the column table: vyraz f.rok with nazev rok gives "f.rok as rok". The
// aliases matter, since nacti, hodnota and Nastav look values up by name; id, rok and the column
// in m_sloupecCisla have to be among them. An order must be given in poradi, because "order by" is
// written in every case.
void TPrehledFakturace::nactiSloupce(const TSloupecPrehledu *sloupce, int pocet, const QString &tabulka,
                                     const TPodminka &podminka, const QString &poradi, const QVariant &pozice) {
  QStringList vyrazy;
  for (int i = 0; i < pocet; ++i)
    vyrazy << QStringLiteral("%1 as %2").arg(QString::fromUtf8(sloupce[i].vyraz), QString::fromLatin1(sloupce[i].nazev));
  nacti(QStringLiteral("select ") + vyrazy.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabulka +
            (podminka.prazdna() ? QString() : QStringLiteral(" where ") + podminka.sql) + QStringLiteral(" order by ") +
            poradi,
        podminka.hodnoty, pozice, !podminka.prazdna());
  // setHeaderData refuses a section outside the model's columns, so the titles can be set only
  // after the query has run.
  for (int i = 0; i < pocet; ++i) {
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(sloupce[i].titulek));
    G_Prehled->NastavViditelnostSloupce(i, sloupce[i].viditelny);
  }
}

// Gives the id to return to once the current row is gone: that of the next row, or of the previous
// one when the last is current. With 5 rows and row 4 current, 5 is out of range and row 3 is
// used. With a single row the index becomes -1, with none -2, and hodnota answers both with an
// invalid value.
QVariant TPrehledFakturace::idDalsiho() const {
  const int r = aktualniRadek();
  return hodnota(r + 1 < m_model->rowCount() ? r + 1 : r - 1, "id");
}

int TPrehledFakturace::aktualniRadek() const {
  const QModelIndex i = G_Prehled->currentIndex();
  return i.isValid() ? i.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

QVariant TPrehledFakturace::hodnota(int radek, const char *sloupec) const {
  return radek < 0 ? QVariant() : m_model->record(radek).value(QLatin1String(sloupec));
}

void TPrehledFakturace::nacti(const QString &sql, const QVariantList &hodnoty, const QVariant &pozice, bool vyber) {
  try {
    // If the query throws, the model is not touched: the previous rows and the caption stay in
    // place behind the message.
    m_model->setQuery(hx::data::spust(HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(), sql, hodnoty));
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, m_zakladniTitulek, e.zprava()});
    return;
  }
  // The model may load rows in blocks; all of them are fetched so that rowCount, the search for
  // pozice and Nastav cover the whole result.
  while (m_model->canFetchMore())
    m_model->fetchMore();
  if (G_Prehled->model() != m_model)
    G_Prehled->setModel(m_model);
  int radek = m_model->rowCount() > 0 ? 0 : -1;
  // Ids are compared as text, so the types of pozice and of the column need not agree. When
  // nothing matches, or no pozice is given, the first row is selected.
  for (int r = 0; pozice.isValid() && !pozice.toString().isEmpty() && r < m_model->rowCount(); ++r)
    if (m_model->record(r).value(QStringLiteral("id")).toString() == pozice.toString())
      radek = r;
  if (radek >= 0) {
    G_Prehled->setCurrentIndex(m_model->index(radek, 0));
    E_Rok->setText(hodnota(radek, "rok").toString());
  }
  setFormCaption(vyber ? m_zakladniTitulek + QStringLiteral(" (výběr)") : m_zakladniTitulek);
}

bool TPrehledFakturace::Nastav() {
  const QString rok = E_Rok->text().trimmed(), cislo = E_Cislo->text().trimmed();
  for (int r = 0; r < m_model->rowCount(); ++r) {
    const QSqlRecord z = m_model->record(r);
    // The year has to match exactly, the number only by its beginning, and the first hit in list
    // order wins: for 2024 and 12, rows of that year numbered 7, 120 and 12 lead to 120. With no
    // number typed, the first row of the year is taken.
    if (z.value(QStringLiteral("rok")).toString() == rok &&
        z.value(m_sloupecCisla).toString().startsWith(cislo, Qt::CaseInsensitive)) {
      G_Prehled->setCurrentIndex(m_model->index(r, 0));
      G_Prehled->setFocus();
      return true;
    }
  }
  QApplication::beep();
  E_Cislo->selectAll();
  return false;
}

TDialogVyberu::TDialogVyberu(QWidget *parent, const char *jmeno, const QString &titulek) : TVkForm(parent) {
  setObjectName(QString::fromLatin1(jmeno));
  setFormCaption(titulek);
  setBorderStyle(bsDialog);
  setPosition(poScreenCenter);
  m_skupiny = new QVBoxLayout(this);
  auto *roky = new QGroupBox(QStringLiteral("Výběr roků"), this);
  auto *lr = new QVBoxLayout(roky);
  lr->addWidget(new QLabel(QStringLiteral("Zadejte roky nebo rozsahy roků oddělené čárkou."), roky));
  lr->addWidget(new QLabel(QStringLiteral("Například 2000-2001,2003-2004,2006"), roky));
  E_Roky = new QLineEdit(roky);
  E_Roky->setObjectName(QStringLiteral("E_Roky"));
  CB_PouzeAktualniRok = new QCheckBox(QStringLiteral("Pouze aktuální rok dle období zpracování"), roky);
  CB_PouzeAktualniRok->setObjectName(QStringLiteral("CB_PouzeAktualniRok"));
  lr->addWidget(E_Roky);
  lr->addWidget(CB_PouzeAktualniRok);
  m_skupiny->addWidget(roky);
  auto *mesice = new QGroupBox(QStringLiteral("Výběr měsíců"), this);
  auto *lm = new QVBoxLayout(mesice);
  lm->addWidget(new QLabel(QStringLiteral("Zadejte měs. nebo rozsahy měs. oddělené čárkou."), mesice));
  lm->addWidget(new QLabel(QStringLiteral("Například 1-2,4-5,8"), mesice));
  E_Mesice = new QLineEdit(mesice);
  E_Mesice->setObjectName(QStringLiteral("E_Mesice"));
  lm->addWidget(E_Mesice);
  m_skupiny->addWidget(mesice);
  const hx::ui::PocetZaznamu pocet = hx::ui::SkupinaPoctuZaznamu(this);
  CB_OmezenyPocetVet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  m_skupiny->addWidget(pocet.skupina);
  E_Pojistovny = skupinaKodu(QStringLiteral("Výběr pojišťoven"), QStringLiteral("Například 111,207-217,222"),
                             "E_Pojistovny");
  Act_OK = akcePrehledu(this, "Act_OK", QStringLiteral("OK"), QStringLiteral("OK"));
  Act_Zavrit = akcePrehledu(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít"), Qt::Key_Escape);
  connect(CB_PouzeAktualniRok, &QCheckBox::toggled, E_Roky, &QWidget::setDisabled);
  connect(Act_OK, &QAction::triggered, this, [this] {
    // Set before closing, because zobraz returns this flag as soon as ShowModal ends; Act_Zavrit
    // closes without setting it.
    m_potvrzeno = true;
    Zavri();
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
}

TVkComboEdit *TDialogVyberu::skupinaKodu(const QString &titulek, const QString &priklad, const char *nazev) {
  auto *g = new QGroupBox(titulek, this);
  auto *l = new QVBoxLayout(g);
  l->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
  l->addWidget(new QLabel(priklad, g));
  auto *e = new TVkComboEdit(g);
  e->setObjectName(QString::fromLatin1(nazev));
  l->addWidget(e);
  m_skupiny->addWidget(g);
  return e;
}

void TDialogVyberu::nastav(const hx::ui::filtr::VyberObdobi &v, const hx::ui::filtr::OmezeniPoctu &o,
                           const QString &pojistovny) {
  E_Roky->setText(v.Roky);
  CB_PouzeAktualniRok->setChecked(v.PouzeAktualniRok);
  // toggled is emitted only when the check state changes, so setChecked alone would not guarantee
  // the right state of E_Roky.
  E_Roky->setDisabled(v.PouzeAktualniRok);
  E_Mesice->setText(v.Mesice);
  hx::ui::NactiPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, o);
  E_Pojistovny->setText(pojistovny);
}

// Takes over the fields without looking at m_potvrzeno, so the caller must go by the result of
// zobraz. The texts are trimmed but not parsed, and the years are returned even when the current
// year alone is chosen.
void TDialogVyberu::precti(hx::ui::filtr::VyberObdobi &v, hx::ui::filtr::OmezeniPoctu &o, QString &pojistovny) const {
  v.Roky = E_Roky->text().trimmed();
  v.PouzeAktualniRok = CB_PouzeAktualniRok->isChecked();
  v.Mesice = E_Mesice->text().trimmed();
  hx::ui::UlozPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, o);
  pojistovny = E_Pojistovny->text().trimmed();
}

bool TDialogVyberu::zobraz() {
  m_potvrzeno = false;
  // The buttons are laid out here and not in the constructor, so that they stand below groups
  // added by skupinaKodu in the meantime.
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_OK, Act_Zavrit}) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setDefault(a == Act_OK);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  m_skupiny->addLayout(t);
  ShowModal();
  return m_potvrzeno;
}

} // namespace hx::billing
