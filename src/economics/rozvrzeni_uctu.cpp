// The controls of the accounts frame's two layouts, the account and the price plan: the header, the items with
// their editor and the foot; laid out, shown and read out here, wired by the frame.
#include "economics/rozvrzeni_uctu.h"

#include "economics/sestaveni_uctu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"

#include <QtGui/QAction>
#include <QtGui/QBrush>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::ucty;

// Fills the header from the account and the foot's issuer and date from the receipt. The total and
// the currency are left to zobrazSoucty.
void TRozvrzeniUctu::zobrazZahlavi(const TRec_Ucty &z, const QString &cisDok, const TRec_UctyDoklady &doklad) {
  // The price plan has no receipt field, so the pointer is tested before use.
  if (E_CisDok)
    E_CisDok->setText(cisDok);
  E_Pracoviste->setText(z.pracoviste);
  E_Ordinace->setText(z.ordinace);
  // The dash is for display: 8501011234 is shown as 850101-1234, and a number of six or fewer
  // characters stays as it is. cteniZahlavi takes the dash out again.
  E_CisPojist->setText(z.cispojist.size() > 6 ? z.cispojist.left(6) + u'-' + z.cispojist.mid(6) : z.cispojist);
  E_ICP->setText(z.icp);
  E_Odb->setText(z.odb);
  E_Stred->setText(z.stred);
  E_Poznamka->setText(z.poznamka);
  E_CenaPrace->setText(PenizeUctu(z.cenaPrace));
  E_CenaMaterial->setText(PenizeUctu(z.cenaMaterial));
  E_Vystavil->setText(doklad.vystavil);
  E_DatVys->setText(doklad.datVys.isNull() ? QString() : doklad.datVys.toDate().toString(QStringLiteral("d.M.yyyy")));
}

// The account comes in by value and just the fields with an edit in the header are overwritten, so
// the rest, such as its patient and currency, pass through unchanged. Pass the account being
// edited, not an empty one. The note keeps its outer spaces, the codes lose theirs.
TRec_Ucty TRozvrzeniUctu::cteniZahlavi(TRec_Ucty z) const {
  z.pracoviste = E_Pracoviste->text().trimmed();
  z.ordinace = E_Ordinace->text().trimmed();
  z.cispojist = E_CisPojist->text().remove(u'-').trimmed();
  z.icp = E_ICP->text().trimmed();
  z.odb = E_Odb->text().trimmed();
  z.stred = E_Stred->text().trimmed();
  z.poznamka = E_Poznamka->text();
  z.cenaPrace = CtiPenizeUctu(E_CenaPrace->text());
  z.cenaMaterial = CtiPenizeUctu(E_CenaMaterial->text());
  return z;
}

// Builds the grid anew from the list. Grid row i stands for radky[i], and the first column shows i
// + 1, so the list and the grid must be kept in the same order.
void TRozvrzeniUctu::zobrazRadky(const QList<TRadekUctu> &radky, bool plan) {
  Model->removeRows(0, Model->rowCount());
  for (int i = 0; i < radky.size(); ++i) {
    const TRadekUctu &r = radky.at(i);
    QList<QStandardItem *> b;
    // These ten texts follow the order of the headings set in postavPolozky. The price shown is
    // the computed cenaCelkemPol, whereas the row editor works with cenaPol.
    for (const QString &t :
         {QString::number(i + 1), r.p.datPol.toDate().toString(QStringLiteral("dd.MM.yyyy")), r.p.typPol, r.p.kodPol,
          r.p.varPol, r.p.lokPol, r.p.textPol, QLocale(QLocale::Czech).toString(r.p.dphPol, 'f', 1), MnozstviUctu(r.p.mnoPol),
          PenizeUctu(r.d.cenaCelkemPol)})
      b << new QStandardItem(t);
    // Order number, VAT, amount and price are aligned right, so that their digits stand under each
    // other.
    for (int s : {0, 7, 8, 9})
      b.at(s)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows with zaloha set are shown in red on an account; a plan does not mark them.
    if (!plan && r.p.zaloha)
      for (QStandardItem *it : b)
        it->setForeground(QBrush(Qt::red));
    // The model takes over the items here and deletes them when removeRows clears the grid.
    Model->appendRow(b);
  }
}

// With no row chosen, pass an empty row and vybrany false: amount, price and VAT are then left
// blank instead of showing the zeros of an empty record.
void TRozvrzeniUctu::zobrazRadek(const TRadekUctu &r, bool vybrany) {
  E_RDatPol->setDatum(r.p.datPol);
  // findData gives -1 for a type missing from the list; the first entry is then chosen, so the box
  // does not end up without a choice.
  CB_RTypPol->setCurrentIndex(std::max(0, CB_RTypPol->findData(r.p.typPol)));
  E_RKodPol->setText(r.p.kodPol);
  E_RVarPol->setText(r.p.varPol);
  E_RLokPol->setText(r.p.lokPol);
  E_RTextPol->setText(r.p.textPol);
  E_RMnoPol->setText(vybrany ? MnozstviUctu(r.p.mnoPol) : QString());
  E_RCenaPol->setText(vybrany ? PenizeUctu(r.p.cenaPol) : QString());
  E_RDphPol->setText(vybrany ? QLocale(QLocale::Czech).toString(r.p.dphPol, 'f', 1) : QString());
}

TRadekUctu TRozvrzeniUctu::cteniRadku() const {
  TRadekUctu r;
  r.p.datPol = E_RDatPol->Datum();
  r.p.typPol = CB_RTypPol->currentData().toString();
  r.p.kodPol = E_RKodPol->text().trimmed().toUpper();
  r.p.varPol = E_RVarPol->text().trimmed().toUpper();
  r.p.lokPol = E_RLokPol->text().trimmed();
  r.p.textPol = E_RTextPol->text();
  r.p.mnoPol = CtiMnozstviUctu(E_RMnoPol->text());
  r.p.cenaPol = CtiPenizeUctu(E_RCenaPol->text());
  r.p.dphPol = E_RDphPol->text().replace(u',', u'.').toDouble();
  return r;
}

// Sets the controls for three states: the header being edited, a row being edited, or neither. The
// VAT field is not switched to editing in any of them, because postavEditorRadku made it
// read-only. Call it at each change of state, since nothing here remembers the last one.
void TRozvrzeniUctu::nastavRezim(bool zahlavi, bool radek, bool samostatny) {
  for (TVkComboEdit *e : {E_ICP, E_Odb, E_Stred})
    e->setCteni(!zahlavi);
  for (TVkEdit *e : {E_Poznamka, E_CenaPrace, E_CenaMaterial})
    e->setCteni(!zahlavi);
  // Workplace, office and insured number open for typing just when the header is edited and
  // samostatny is set; otherwise they stay read-only even beside an open header.
  E_Pracoviste->setCteni(!(zahlavi && samostatny));
  E_Ordinace->setCteni(!(zahlavi && samostatny));
  E_CisPojist->setCteni(!(zahlavi && samostatny));
  // While the header is edited, the whole row editor is greyed; the calls below then decide what
  // can be typed in it.
  for (QWidget *w : std::initializer_list<QWidget *>{E_RDatPol, CB_RTypPol, E_RKodPol, E_RVarPol, E_RLokPol, E_RTextPol,
                                                     E_RMnoPol, E_RCenaPol, E_RDphPol})
    w->setEnabled(!zahlavi);
  for (TVkEdit *e : {E_RVarPol, E_RLokPol, E_RTextPol, E_RMnoPol, E_RCenaPol})
    e->setCteni(!radek);
  E_RKodPol->setCteni(!radek);
  E_RDatPol->setCteni(!radek);
  // This has to come after the loop above, which also sets the box: the type can be chosen while a
  // row is edited and is disabled otherwise.
  CB_RTypPol->setEnabled(radek);
  // The grid is locked during either edit, so the chosen row cannot change under unsaved input.
  G_Polozky->setEnabled(!zahlavi && !radek);
}

// Translates a field's name into its control, for instance to put the focus there. The names must
// match exactly; one not listed gives nullptr, which the caller has to test.
QWidget *TRozvrzeniUctu::poleRole(const QString &pole) const {
  if (pole == QLatin1String("pracoviste"))
    return E_Pracoviste;
  if (pole == QLatin1String("ordinace"))
    return E_Ordinace;
  if (pole == QLatin1String("cispojist"))
    return E_CisPojist;
  if (pole == QLatin1String("icp"))
    return E_ICP;
  if (pole == QLatin1String("odb"))
    return E_Odb;
  if (pole == QLatin1String("stred"))
    return E_Stred;
  if (pole == QLatin1String("datum"))
    return E_RDatPol;
  if (pole == QLatin1String("kod"))
    return E_RKodPol;
  if (pole == QLatin1String("mnozstvi"))
    return E_RMnoPol;
  return nullptr;
}

// Writes back just the text, amount and price; date, type, code and VAT stay as they are in the
// editor.
void TRozvrzeniUctu::opisRadek(const TRadekUctu &r) {
  E_RTextPol->setText(r.p.textPol);
  E_RMnoPol->setText(MnozstviUctu(r.p.mnoPol));
  E_RCenaPol->setText(PenizeUctu(r.p.cenaPol));
}

// Takes VAT, price and text over from a price list item. The code itself is filled by
// zobrazKodCeniku.
void TRozvrzeniUctu::zobrazCenik(const TRec_Cenik &c, double mnozstvi, bool textRucne) {
  E_RDphPol->setText(QLocale(QLocale::Czech).toString(c.dph, 'f', 1));
  // An empty amount field counts as one piece whatever mnozstvi says: an item at 250 gives 250,
  // and with 2 typed and passed it gives 500. The amount field itself is not filled in.
  const double mno = E_RMnoPol->text().trimmed().isEmpty() ? 1 : mnozstvi;
  // A product that Currency::fromDouble cannot turn into an amount is shown as zero.
  E_RCenaPol->setText(PenizeUctu(Currency::fromDouble(c.cena.toDouble() * mno).value_or(Currency())));
  // A description typed by hand is kept; otherwise the price list's text replaces it.
  if (!textRucne)
    E_RTextPol->setText(TextCeniku(c));
}

// Sets the three parts that identify a price list item: type, code and variant. A type missing
// from the box falls back to its first entry.
void TRozvrzeniUctu::zobrazKodCeniku(const TRec_Cenik &c) {
  CB_RTypPol->setCurrentIndex(std::max(0, CB_RTypPol->findData(c.typ)));
  E_RKodPol->setText(c.kod);
  E_RVarPol->setText(c.kodVar);
}

// Recomputes the price after the amount has changed. Unlike zobrazCenik it reads the amount
// straight from the field and does not put one in place of an empty field.
void TRozvrzeniUctu::cenaZCeniku(const TRec_Cenik &c) {
  E_RCenaPol->setText(
      PenizeUctu(Currency::fromDouble(c.cena.toDouble() * CtiMnozstviUctu(E_RMnoPol->text())).value_or(Currency())));
}

// Completes the header from the chosen doctor. pole says which code is being filled: the specialty
// is touched just for E_Odb and the E_Stred code just for E_Stred, while the office is considered
// on each call. A value already typed is kept unless the matching setting says to replace it.
void TRozvrzeniUctu::doplnLekare(const QWidget *pole, const TRec_CisLek &lek, const TRec_Param_Ucty &p) {
  if (pole == E_Odb && (E_Odb->text().isEmpty() || p.OdbornostLekareNastavovatVzdy))
    E_Odb->setText(lek.kod_odb);
  if (pole == E_Stred && (E_Stred->text().isEmpty() || p.StrediskoLekareNastavovatVzdy))
    E_Stred->setText(lek.kod_var);
  // With the setting on, a doctor without an office does not wipe the one already entered: "A1"
  // stays "A1".
  if (E_Ordinace->text().isEmpty() || (p.OrdinaciLekareNastavovatVzdy && !lek.ordinace.isEmpty()))
    E_Ordinace->setText(lek.ordinace);
}

// Puts the cursor on the first thing likely to be typed: the insured number when samostatny is
// set, E_Stred when the three codes are already filled, and E_ICP when one of them is missing.
void TRozvrzeniUctu::zaostriNoveZahlavi(const TRec_Ucty &z, bool samostatny) {
  if (samostatny)
    E_CisPojist->setFocus();
  else if (!z.icp.isEmpty() && !z.odb.isEmpty() && !z.stred.isEmpty())
    E_Stred->setFocus();
  else
    E_ICP->setFocus();
}

// A number that is not eight characters long, or that does not end in three zeros, leaves the
// selection as it was.
void TRozvrzeniUctu::oznacMenitelnouCastICP() {
  // An ICP of a doctor's first place ends in zeros: the part that differs is the one to type over.
  if (E_ICP->text().size() != 8)
    return;
  // The longer run must be tested first, as it also ends in three zeros: 12000000 selects the six
  // characters after "12", and 12345000 the last three.
  if (E_ICP->text().mid(2) == QLatin1String("000000"))
    E_ICP->setSelection(2, 6);
  else if (E_ICP->text().mid(5) == QLatin1String("000"))
    E_ICP->setSelection(5, 3);
}

// Adds up the computed cenaCelkemPol, so the rows must have been calculated beforehand. An empty
// list gives a zero total.
void TRozvrzeniUctu::zobrazSoucty(const QList<TRadekUctu> &radky, const QString &kodMeny, bool plan) {
  Currency celkem;
  for (const TRadekUctu &r : radky)
    celkem += r.d.cenaCelkemPol;
  E_CenaCelkem->setText(PenizeUctu(celkem));
  // The currency is looked up by its code for an account; an empty code skips the look-up, and an
  // unknown one clears the label. A plan keeps the fixed label given in postavPatu.
  if (!plan) {
    TRec_CisMeny m{};
    m.kodMeny = kodMeny.trimmed();
    L_Mena->setText(!m.kodMeny.isEmpty() && NactiRec_CisMeny(m) ? m.symbol : QString());
  }
}

// Prepares the editor for another row. Date and type are left standing, so a series of rows of one
// day and type need not repeat them, and the amount starts at one.
void TRozvrzeniUctu::vycistiRadek() {
  for (TVkEdit *e : {E_RVarPol, E_RLokPol, E_RTextPol, E_RCenaPol, E_RDphPol})
    e->clear();
  E_RKodPol->clear();
  E_RMnoPol->setText(MnozstviUctu(1));
}

// Must follow postav, because each lambda keeps a copy of the edit's pointer as it is now. The
// frame is the context object, so the connections end with it.
void TRozvrzeniUctu::pripojVybery(QObject *ramec) {
  QObject::connect(E_ICP, &TVkComboEdit::ButtonClick, ramec, [e = E_ICP] { hx::ciselniky::VyberKodCisLek_ComboEdit(e); });
  QObject::connect(E_Stred, &TVkComboEdit::ButtonClick, ramec, [e = E_Stred] { hx::ciselniky::VyberKodCisVar_ComboEdit(e); });
  QObject::connect(E_Pracoviste, &TVkComboEdit::ButtonClick, ramec,
                   [e = E_Pracoviste] { hx::ciselniky::VyberKodCisPrac_ComboEdit(e); });
  QObject::connect(E_Ordinace, &TVkComboEdit::ButtonClick, ramec, [e = E_Ordinace] { hx::ciselniky::VyberKodCisOrd_ComboEdit(e); });
  QObject::connect(E_Odb, &TVkComboEdit::ButtonClick, ramec, [e = E_Odb] { hx::ciselniky::VyberKodCisODB_ComboEdit(e); });
}

// Builds one layout as a page of the stack. Typ and Panel have to be set before the four parts are
// built, since jmeno, edit and kodovy use them. The parts stand below each other in the order of
// the calls. The value "Plan" selects the price plan's variant; other values give the account.
void TRozvrzeniUctu::postav(const QString &typ, QStackedWidget *zasobnik, const QList<QAction *> &zahlavi,
                            const QList<QAction *> &polozky, const QList<QAction *> &ulozeniRadku, const QList<QAction *> &ucet) {
  Typ = typ;
  Panel = new QWidget(zasobnik);
  Panel->setObjectName(QStringLiteral("P_") + typ);
  zasobnik->addWidget(Panel);
  auto *l = new QVBoxLayout(Panel);
  postavZahlavi(l, zahlavi);
  postavPolozky(l, polozky);
  postavEditorRadku(l, ulozeniRadku);
  postavPatu(l, ucet);
}

// The suffix keeps the controls of the two layouts apart by object name: "E_ICP" becomes
// "E_ICPPlan" in the plan.
QString TRozvrzeniUctu::jmeno(const char *n) const { return QString::fromLatin1(n) + Typ; }

// A delka of 0 leaves the length at the control's own limit, and an empty vzor leaves out the
// validator. The panel owns the edit, and the edit its validator.
TVkEdit *TRozvrzeniUctu::edit(const char *n, int delka, const QString &vzor) const {
  auto *e = new TVkEdit(Panel);
  e->setObjectName(jmeno(n));
  if (delka > 0)
    e->setMaxLength(delka);
  if (!vzor.isEmpty())
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
  return e;
}

// For codes picked from a list; length and pattern are set in each case, so both must be given.
// pripojVybery connects the button of the five in the header.
TVkComboEdit *TRozvrzeniUctu::kodovy(const char *n, int delka, const QString &vzor) const {
  auto *e = new TVkComboEdit(Panel);
  e->setObjectName(jmeno(n));
  e->setMaxLength(delka);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
  return e;
}

// Lays the header out in a grid of label and control pairs starting at columns 0, 2 and 4. The
// toolbar and the title stand above it.
void TRozvrzeniUctu::postavZahlavi(QVBoxLayout *l, const QList<QAction *> &zahlavi) {
  TRozvrzeniUctu &r = *this;
  const bool plan = Typ == QLatin1String("Plan");
  auto *horni = new QToolBar(r.Panel);
  horni->addActions(zahlavi);
  l->addWidget(horni);
  r.L_Titulek = new QLabel(plan ? QStringLiteral("CENOVÝ PLÁN OŠETŘENÍ PACIENTA") : QStringLiteral("ÚČET ZA OŠETŘENÍ PACIENTA"),
                           r.Panel);
  r.L_Titulek->setObjectName(jmeno("L_Titulek"));
  QFont f = r.L_Titulek->font();
  f.setBold(true);
  r.L_Titulek->setFont(f);
  l->addWidget(r.L_Titulek);
  auto *g = new QGridLayout;
  l->addLayout(g);
  int radek = 0;
  // Works on the current radek, which is captured by reference, so each ++radek below moves the
  // following pairs one line down. sirka is the number of columns the control takes, without its
  // label.
  const auto pridej = [&](int sloupec, const QString &popis, QWidget *w, int sirka = 1) {
    g->addWidget(new QLabel(popis, r.Panel), radek, sloupec);
    g->addWidget(w, radek, sloupec + 1, 1, sirka);
  };
  // The plan skips this field, so E_CisDok must already be null there: the width loop below and
  // zobrazZahlavi tell by it that there is none.
  if (!plan) {
    r.E_CisDok = edit("E_CisDok", 10);
    r.E_CisDok->setCteni(true);
    pridej(0, QStringLiteral("Doklad:"), r.E_CisDok);
  }
  r.E_Pracoviste = kodovy("E_Pracoviste", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  r.E_Ordinace = kodovy("E_Ordinace", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  // Eleven characters make room for six digits, the dash and four digits; the dash may be left out
  // while typing.
  r.E_CisPojist = edit("E_CisPojist", 11, QStringLiteral("[0-9]{0,6}-?[0-9]{0,4}"));
  pridej(2, QStringLiteral("Prac.:"), r.E_Pracoviste);
  pridej(4, QStringLiteral("Ord.:"), r.E_Ordinace);
  ++radek;
  pridej(0, QStringLiteral("Č. pojišt.:"), r.E_CisPojist);
  r.E_ICP = kodovy("E_ICP", 8, QStringLiteral("[0-9]{0,8}"));
  r.E_Odb = kodovy("E_Odb", 3, QStringLiteral("[0-9]{0,3}"));
  r.E_Stred = kodovy("E_Stred", 6, QStringLiteral("[0-9]{0,6}"));
  pridej(2, QStringLiteral("IČP/IČL:"), r.E_ICP);
  pridej(4, QStringLiteral("Odb.:"), r.E_Odb);
  ++radek;
  pridej(0, QStringLiteral("V. symbol:"), r.E_Stred);
  // Accepts a minus, digits with spaces between them, and up to two decimals after a comma or a
  // point, such as "1 250,50".
  r.E_CenaPrace = edit("E_CenaPrace", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  r.E_CenaMaterial = edit("E_CenaMaterial", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  pridej(2, QStringLiteral("Cena práce:"), r.E_CenaPrace);
  pridej(4, QStringLiteral("Cena materiálu:"), r.E_CenaMaterial);
  ++radek;
  r.E_Poznamka = edit("E_Poznamka", 1000);
  // Five columns take the note from column 1 to column 5, under the three pairs.
  pridej(0, QStringLiteral("Poznámka/diagnóza:"), r.E_Poznamka, 5);
  // Code edits as wide as their codes; the note takes the rest of the row.
  for (QWidget *w : std::initializer_list<QWidget *>{r.E_CisDok, r.E_Pracoviste, r.E_Ordinace, r.E_CisPojist, r.E_ICP,
                                                     r.E_Odb, r.E_Stred, r.E_CenaPrace, r.E_CenaMaterial})
    if (w)
      w->setFixedWidth(130);
  // Column 6 holds nothing and takes up the spare width, so the pairs stay together on the left.
  g->setColumnStretch(6, 1);
}

void TRozvrzeniUctu::postavPolozky(QVBoxLayout *l, const QList<QAction *> &polozky) {
  TRozvrzeniUctu &r = *this;
  auto *listaPolozek = new QToolBar(r.Panel);
  listaPolozek->addActions(polozky);
  l->addWidget(listaPolozek);
  r.G_Polozky = new TVkDBGrid(r.Panel);
  r.G_Polozky->setObjectName(jmeno("G_Polozky"));
  // Ten columns, in the order in which zobrazRadky fills them. The grid owns the model.
  r.Model = new QStandardItemModel(0, 10, r.G_Polozky);
  r.Model->setHorizontalHeaderLabels({QStringLiteral("Poř.č."), QStringLiteral("Datum"), QStringLiteral("Typ"),
                                      QStringLiteral("Kód"), QStringLiteral("Var."), QStringLiteral("Lok."),
                                      QStringLiteral("Text"), QStringLiteral("Dph"), QStringLiteral("Mno."),
                                      QStringLiteral("Cena")});
  r.G_Polozky->setModel(r.Model);
  r.G_Polozky->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Cells are not edited in place; changes go through the row editor below the grid.
  r.G_Polozky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With this policy Qt just emits a signal on a right click, so the menu has to be shown by
  // whoever connects to it.
  r.G_Polozky->setContextMenuPolicy(Qt::CustomContextMenu);
  // The widths follow the order of the headings; i counts the columns beside them.
  for (int i = 0; const int s : {45, 80, 35, 65, 35, 35, 200, 45, 60, 80})
    r.G_Polozky->NastavSirkuSloupce(i++, s);
  // The stretch gives the grid the panel's spare height, while the header and the foot keep
  // theirs.
  l->addWidget(r.G_Polozky, 1);
}

void TRozvrzeniUctu::postavEditorRadku(QVBoxLayout *l, const QList<QAction *> &ulozeniRadku) {
  TRozvrzeniUctu &r = *this;
  auto *p = new QGridLayout;
  l->addLayout(p);
  r.E_RDatPol = new TVkDateEdit(r.Panel);
  r.E_RDatPol->setObjectName(jmeno("E_RDatPol"));
  r.CB_RTypPol = new QComboBox(r.Panel);
  r.CB_RTypPol->setObjectName(jmeno("CB_RTypPol"));
  // The codebook service need not be set, so it is tested before the call; without it the fixed
  // list below is used.
  const THX_F_Ciselnik *typy =
      hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisTypyCenikovychPolozek")) : nullptr;
  if (typy && !typy->IsEmpty()) {
    // The text is what the user sees and the code is the entry's data, by which zobrazRadek finds
    // the type and cteniRadku returns it.
    for (int i = 0; i < typy->PocetPolozek(); ++i)
      r.CB_RTypPol->addItem(typy->Hodnoty.at(i), typy->Kody.at(i));
  } else {
    // Stands first because its code is empty: a row without a type, or with one not in this list,
    // is shown under it.
    r.CB_RTypPol->addItem(QStringLiteral("Vlastní ceníková položka"), QString());
    r.CB_RTypPol->addItem(QStringLiteral("Zdravotní výkon"), QStringLiteral("V"));
    r.CB_RTypPol->addItem(QStringLiteral("Stomatologický výrobek"), QStringLiteral("4"));
  }
  r.E_RKodPol = kodovy("E_RKodPol", 7, QStringLiteral("[A-Za-z0-9]{0,7}"));
  r.E_RVarPol = edit("E_RVarPol", 1, QStringLiteral("[A-Za-z0-9]?"));
  r.E_RLokPol = edit("E_RLokPol", 2, QStringLiteral("[0-9]{0,2}"));
  r.E_RTextPol = edit("E_RTextPol", 50);
  // Amounts allow three decimals, prices two.
  r.E_RMnoPol = edit("E_RMnoPol", 12, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,3})?"));
  r.E_RCenaPol = edit("E_RCenaPol", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  r.E_RDphPol = edit("E_RDphPol", 5);
  // The rate is not typed; zobrazCenik brings it from the price list.
  r.E_RDphPol->setCteni(true);
  p->addWidget(new QLabel(QStringLiteral("Datum:"), r.Panel), 0, 0);
  p->addWidget(r.E_RDatPol, 0, 1);
  p->addWidget(new QLabel(QStringLiteral("Typ:"), r.Panel), 0, 2);
  p->addWidget(r.CB_RTypPol, 0, 3);
  p->addWidget(new QLabel(QStringLiteral("Kód:"), r.Panel), 0, 4);
  p->addWidget(r.E_RKodPol, 0, 5);
  p->addWidget(new QLabel(QStringLiteral("Var:"), r.Panel), 0, 6);
  p->addWidget(r.E_RVarPol, 0, 7);
  p->addWidget(new QLabel(QStringLiteral("Lok.:"), r.Panel), 0, 8);
  p->addWidget(r.E_RLokPol, 0, 9);
  p->addWidget(new QLabel(QStringLiteral("Popis:"), r.Panel), 1, 0);
  p->addWidget(r.E_RTextPol, 1, 1, 1, 9);
  p->addWidget(new QLabel(QStringLiteral("Množství:"), r.Panel), 2, 0);
  p->addWidget(r.E_RMnoPol, 2, 1);
  p->addWidget(new QLabel(QStringLiteral("Cena:"), r.Panel), 2, 2);
  p->addWidget(r.E_RCenaPol, 2, 3);
  p->addWidget(new QLabel(QStringLiteral("Dph:"), r.Panel), 2, 4);
  auto *dph = new QHBoxLayout;
  dph->addWidget(r.E_RDphPol);
  dph->addWidget(new QLabel(QStringLiteral("%"), r.Panel));
  p->addLayout(dph, 2, 5);
  r.E_RVarPol->setFixedWidth(40);
  r.E_RLokPol->setFixedWidth(45);
  r.E_RDphPol->setFixedWidth(60);
  r.E_RKodPol->setFixedWidth(110);
  r.E_RDatPol->setFixedWidth(130);
  r.E_RMnoPol->setFixedWidth(130);
  r.E_RCenaPol->setFixedWidth(130);
  p->setColumnStretch(10, 1);
  auto *ulozeni = new QToolBar(r.Panel);
  ulozeni->addActions(ulozeniRadku);
  // The saving buttons stand in the last line beside the VAT, across columns 6 to 9.
  p->addWidget(ulozeni, 2, 6, 1, 4);
}

// Builds the total, the issuer and the date, with the account's actions below them. The three
// fields are for display and are filled by zobrazSoucty and zobrazZahlavi.
void TRozvrzeniUctu::postavPatu(QVBoxLayout *l, const QList<QAction *> &ucet) {
  TRozvrzeniUctu &r = *this;
  const bool plan = Typ == QLatin1String("Plan");
  auto *pata = new QHBoxLayout;
  l->addLayout(pata);
  r.E_CenaCelkem = edit("E_CenaCelkem", 0);
  r.E_Vystavil = edit("E_Vystavil", 0);
  r.E_DatVys = edit("E_DatVys", 0);
  for (TVkEdit *e : {r.E_CenaCelkem, r.E_Vystavil, r.E_DatVys})
    e->setCteni(true);
  pata->addWidget(new QLabel(QStringLiteral("Cena celkem:"), r.Panel));
  pata->addWidget(r.E_CenaCelkem);
  r.E_CenaCelkem->setFixedWidth(130);
  // A plan shows this fixed currency; an account starts with an empty label until zobrazSoucty
  // finds the symbol.
  r.L_Mena = new QLabel(plan ? QStringLiteral("Kč") : QString(), r.Panel);
  // Room for about three wide letters is kept even while the label is empty, so a short symbol
  // appearing does not push the fields beside it.
  r.L_Mena->setMinimumWidth(r.L_Mena->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
  // The account's label keeps the bare name, without the suffix that jmeno would add; code that
  // looks it up by name must allow for that.
  r.L_Mena->setObjectName(plan ? QStringLiteral("L_MenaPlan") : QStringLiteral("L_Mena"));
  pata->addWidget(r.L_Mena);
  pata->addWidget(new QLabel(QStringLiteral("Vystavil:"), r.Panel));
  pata->addWidget(r.E_Vystavil, 1);
  pata->addWidget(new QLabel(QStringLiteral("Dne:"), r.Panel));
  pata->addWidget(r.E_DatVys);
  auto *dolni = new QToolBar(r.Panel);
  dolni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dolni->addActions(ucet);
  l->addWidget(dolni);
}
