// The prescription form laid out like the paper prescription: its controls built, a prescription shown in them and
// read back, and their enabling; the page wires them to its work.
#include "desk/prescriptions/formular_receptu.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/maska.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

namespace hx::recepty {

namespace {

/// Fills a box from the main window's codebook, or from the codes given when the program has none loaded.
void naplnKombo(QComboBox *cb, const QString &ciselnik, const QList<QPair<QString, QString>> &vychozi) {
  // Emptied first so that filling the same box again does not double its items.
  cb->clear();
  // The service itself may be unset, so it is tested before it is called. An unset service, a null
  // result and an empty codebook all lead to the built-in codes.
  const THX_F_Ciselnik *c = hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(ciselnik) : nullptr;
  if (c && !c->IsEmpty()) {
    // The code is stored as the item's data, which nastavKombo searches and kodKomba returns.
    // Hodnoty.value gives an empty caption if there are fewer texts than codes, where at would go
    // out of range.
    for (qsizetype i = 0; i < c->Kody.size(); ++i)
      cb->addItem(c->Hodnoty.value(i), c->Kody.at(i));
  } else {
    // The pairs are written code first, while addItem wants the caption first.
    for (const auto &[kod, hodnota] : vychozi)
      cb->addItem(hodnota, kod);
  }
}

// Joins only the parts that are filled: "A" and "B" give "A, B", while "A" with an empty
// supplement gives "A" without a trailing comma.
QString spojNazev(const QString &naz, const QString &dop) {
  QStringList c;
  if (!naz.isEmpty())
    c << naz;
  if (!dop.isEmpty())
    c << dop;
  return c.join(QStringLiteral(", "));
}


} // namespace

// A code the box does not hold, an empty one included, gives index -1 and leaves nothing selected,
// so the previous line's choice cannot stay on show.
void TFormularReceptu::nastavKombo(QComboBox *cb, const QString &kod) {
  const int i = cb->findData(kod);
  cb->setCurrentIndex(i);
}

// The counterpart of nastavKombo: no selection reads as an empty code.
QString TFormularReceptu::kodKomba(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentData().toString(); }


// The fields stay null until this has run, and the methods that show, read and enable them do not
// test for null. The same holds for postavDolniPas and for postavLek, which must run for both
// slots.
QWidget *TFormularReceptu::postavHlavicku(QWidget *rodic) {
  auto *g = new QGroupBox(rodic);
  g->setObjectName(QStringLiteral("P_Hlavicka"));
  auto *l = new QGridLayout(g);
  const auto popisek = [g](const char *t) { return new QLabel(QString::fromUtf8(t), g); };
  E_KodPoj = new QLineEdit(g);
  E_KodPoj->setObjectName(QStringLiteral("E_KodPoj"));
  E_KodPoj->setMaxLength(3);
  hx::ui::NastavMasku(E_KodPoj, u"000;0;_");
  // Room for four digits where three are allowed, with 16 pixels over for the frame and margins.
  E_KodPoj->setFixedWidth(E_KodPoj->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  E_CisPojist = new QLineEdit(g);
  E_CisPojist->setObjectName(QStringLiteral("E_CisPojist"));
  // Not typed by the user; the number comes from ZobrazPoleReceptu or ZobrazPojisteni.
  E_CisPojist->setReadOnly(true);
  E_CisPojist->setMinimumWidth(E_CisPojist->fontMetrics().horizontalAdvance(QStringLiteral("000000-00000")) + 16);
  E_DatRecept = new TVkDateEdit(g);
  E_DatRecept->setObjectName(QStringLiteral("E_DatRecept"));
  E_ICP = new TVkComboEdit(g);
  E_ICP->setObjectName(QStringLiteral("E_ICP"));
  E_ICP->setMaxLength(8);
  E_ICP->setMinimumWidth(E_ICP->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 40);
  E_Stred = new TVkComboEdit(g);
  E_Stred->setObjectName(QStringLiteral("E_Stred"));
  E_Stred->setMaxLength(6);
  E_Stred->setMinimumWidth(E_Stred->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
  L_IdReceptu = new QLabel(g);
  L_IdReceptu->setObjectName(QStringLiteral("L_IdReceptu"));
  L_IdReceptu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  L_eRpId = new QLabel(g);
  L_eRpId->setObjectName(QStringLiteral("L_eRpId"));
  l->addWidget(popisek("Kód poj.:"), 0, 0);
  l->addWidget(E_KodPoj, 0, 1);
  l->addWidget(popisek("Č. pojištěnce:"), 0, 2);
  l->addWidget(E_CisPojist, 0, 3);
  l->addWidget(popisek("Datum:"), 0, 4);
  l->addWidget(E_DatRecept, 0, 5);
  l->addWidget(popisek("IČL/IČP:"), 1, 0);
  l->addWidget(E_ICP, 1, 1, 1, 2);
  l->addWidget(popisek("Stred.:"), 1, 3, Qt::AlignRight);
  l->addWidget(E_Stred, 1, 4, 1, 2);
  // The two labels share the row, and ZobrazPoleReceptu shows at most one of them.
  l->addWidget(L_eRpId, 2, 0, 1, 4);
  l->addWidget(L_IdReceptu, 2, 4, 1, 2);
  // Column 6 holds no widget; it takes up the spare width so that the fields stay together on the
  // left.
  l->setColumnStretch(6, 1);
  return g;
}

// The slot counts from 1 while Leky counts from 0, and the index is not checked, so only 1 and 2
// are valid. The controls are written straight into that element, and their object names end with
// the slot, as in E_Kod1 and E_Kod2.
QWidget *TFormularReceptu::postavLek(int slot, QWidget *rodic, const THX_F_Ciselnik &typy) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const QString n = QString::number(slot);
  auto *g = new QGroupBox(QStringLiteral("Lék ") + n, rodic);
  g->setObjectName(QStringLiteral("P_Lek") + n);
  // Lets the panel paint its own palette colour instead of showing its parent's background.
  g->setAutoFillBackground(true);
  c.P_Lek = g;
  auto *l = new QGridLayout(g);
  const auto jmeno = [&n](const char *z) { return QString::fromLatin1(z) + n; };
  const auto popisek = [g](const char *t) { return new QLabel(QString::fromUtf8(t), g); };
  c.CB_TypKod = new QComboBox(g);
  c.CB_TypKod->setObjectName(jmeno("CB_TypKod"));
  // Hodnoty is read with at here, so typy must bring at least as many texts as codes.
  for (qsizetype i = 0; i < typy.Kody.size(); ++i)
    c.CB_TypKod->addItem(typy.Hodnoty.at(i), typy.Kody.at(i));
  c.E_TypCis = new QLineEdit(g);
  c.E_TypCis->setObjectName(jmeno("E_TypCis"));
  // Hidden and left out of the layout: the field only carries typCisLec from ZobrazPoleLeku to
  // NactiPoleLeku.
  c.E_TypCis->hide();
  c.L_Kod = popisek("Kód:");
  c.E_Kod = new TVkComboEdit(g);
  c.E_Kod->setObjectName(jmeno("E_Kod"));
  c.E_Kod->setMaxLength(7);
  c.E_Kod->setMinimumWidth(c.E_Kod->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 40);
  c.SB_Kod = new QToolButton(g);
  c.SB_Kod->setObjectName(jmeno("SB_Kod"));
  c.SB_Kod->setText(QStringLiteral("…"));
  c.L_Poc = popisek("Počet:");
  c.E_Poc = new QSpinBox(g);
  c.E_Poc->setObjectName(jmeno("E_Poc"));
  c.E_Poc->setRange(0, 99);
  c.CB_Uhrada = new QComboBox(g);
  c.CB_Uhrada->setObjectName(jmeno("CB_Uhrada"));
  naplnKombo(c.CB_Uhrada, QStringLiteral("CisUhrada"),
             {{QStringLiteral("I"), QStringLiteral("Hradí pojišťovna")}, {QStringLiteral("C"), QStringLiteral("Spoluúčast pacienta")},
              {QStringLiteral("P"), QStringLiteral("Hradí pacient")}});
  c.E_Dia = new TVkComboEdit(g);
  c.E_Dia->setObjectName(jmeno("E_Dia"));
  c.E_Dia->setMaxLength(5);
  c.E_Dia->setMinimumWidth(c.E_Dia->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 40);
  c.CB_Nezamenovat = new QCheckBox(QStringLiteral("Nezaměňovat"), g);
  c.CB_Nezamenovat->setObjectName(jmeno("CB_Nezamenovat"));
  c.CB_ZvysenaUhrada = new QCheckBox(QStringLiteral("Zvýšená úhrada"), g);
  c.CB_ZvysenaUhrada->setObjectName(jmeno("CB_ZvysenaUhrada"));
  c.E_Naz = new QLineEdit(g);
  c.E_Naz->setObjectName(jmeno("E_Naz"));
  c.E_Naz->setMaxLength(255);
  // Makes the fields that only display values; PovolPole keeps them read-only during editing too.
  const auto zobrazeni = [g](const QString &nazev) {
    auto *e = new QLineEdit(g);
    e->setObjectName(nazev);
    e->setReadOnly(true);
    return e;
  };
  c.E_Lim = zobrazeni(jmeno("E_Lim"));
  c.E_Ome = zobrazeni(jmeno("E_Ome"));
  c.E_Max = zobrazeni(jmeno("E_Max"));
  c.E_Dop = zobrazeni(jmeno("E_Dop"));
  for (QLineEdit *e : {c.E_Max, c.E_Dop}) {
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00")) + 16);
  }
  c.E_DS = new QLineEdit(g);
  // The second line's name is spelt E_Ds2, with a small s, so a lookup by object name has to use
  // exactly that form.
  c.E_DS->setObjectName(slot == 1 ? QStringLiteral("E_DS1") : QStringLiteral("E_Ds2"));
  c.E_DS->setMaxLength(50);
  c.B_Mag = new QPushButton(QStringLiteral("Magistralitér"), g);
  c.B_Mag->setObjectName(jmeno("B_Mag"));
  c.BitBtn = new QPushButton(QStringLiteral("Dříve předepsané"), g);
  c.BitBtn->setObjectName(jmeno("BitBtn"));
  c.BitBtn->setToolTip(QStringLiteral("Dříve předepsané léky"));

  l->addWidget(popisek("Typ:"), 0, 0);
  l->addWidget(c.CB_TypKod, 0, 1);
  l->addWidget(c.L_Kod, 0, 2);
  // The code field and its button sit in one grid cell, so they stay side by side whatever the
  // column's width.
  auto *kod = new QHBoxLayout;
  kod->setSpacing(2);
  kod->addWidget(c.E_Kod);
  kod->addWidget(c.SB_Kod);
  l->addLayout(kod, 0, 3);
  l->addWidget(c.L_Poc, 0, 4);
  l->addWidget(c.E_Poc, 0, 5);
  l->addWidget(c.CB_Uhrada, 0, 6, 1, 2);
  l->addWidget(popisek("Diagnóza:"), 1, 0);
  l->addWidget(c.E_Dia, 1, 1);
  l->addWidget(c.CB_Nezamenovat, 1, 2, 1, 2);
  l->addWidget(c.CB_ZvysenaUhrada, 1, 4, 1, 2);
  l->addWidget(c.E_Naz, 2, 0, 1, 8);
  l->addWidget(popisek("Limit:"), 3, 0);
  l->addWidget(c.E_Lim, 3, 1);
  l->addWidget(popisek("Omezení:"), 3, 2);
  l->addWidget(c.E_Ome, 3, 3);
  l->addWidget(popisek("Pojišťovna:"), 3, 4);
  l->addWidget(c.E_Max, 3, 5);
  l->addWidget(popisek("Doplatek:"), 3, 6);
  l->addWidget(c.E_Dop, 3, 7);
  l->addWidget(popisek("D.S.:"), 4, 0);
  l->addWidget(c.E_DS, 4, 1, 1, 5);
  auto *tl = new QHBoxLayout;
  tl->addWidget(c.B_Mag);
  tl->addWidget(c.BitBtn);
  l->addLayout(tl, 4, 6, 1, 2);

  return g;
}

QWidget *TFormularReceptu::postavDolniPas(QWidget *rodic) {
  auto *g = new QWidget(rodic);
  g->setObjectName(QStringLiteral("P_Dole"));
  auto *l = new QGridLayout(g);
  auto *lv = new QLabel(QStringLiteral("Poč. výd.:"), g);
  lv->setToolTip(QStringLiteral("Celkový počet výdejů"));
  E_PocetVydani = new QSpinBox(g);
  E_PocetVydani->setObjectName(QStringLiteral("E_PocetVydani"));
  // The spin box clamps what it is given, so a count above 9 is shown, and then read back, as 9.
  E_PocetVydani->setRange(1, 9);
  E_PocetVydani->setToolTip(QStringLiteral("Celkový počet výdejů"));
  E_PlatiDnu = new QSpinBox(g);
  E_PlatiDnu->setObjectName(QStringLiteral("E_PlatiDnu"));
  // A validity that ends on the day of issue, a difference of 0 days, is shown as 1 because of the
  // lower bound.
  E_PlatiDnu->setRange(1, 365);
  CB_Pohotovost = new QCheckBox(QStringLiteral("Pohotovost"), g);
  CB_Pohotovost->setObjectName(QStringLiteral("CB_Pohotovost"));
  CB_NeodkladnaPece = new QCheckBox(QStringLiteral("Neodkladná péče"), g);
  CB_NeodkladnaPece->setObjectName(QStringLiteral("CB_NeodkladnaPece"));
  CB_ErpPruvodka = new QComboBox(g);
  CB_ErpPruvodka->setObjectName(QStringLiteral("CB_ErpPruvodka"));
  naplnKombo(CB_ErpPruvodka, QStringLiteral("CisErpPruvodka"),
             {{QStringLiteral("SMS"), QStringLiteral("Průvodka eReceptu - sms na mobilní telefon")},
              {QStringLiteral("EMAIL"), QStringLiteral("Průvodka eReceptu - emailem")}});
  // Adding the first item to an empty box selects it; the reset leaves the channel unchosen until
  // a prescription or the user sets it.
  CB_ErpPruvodka->setCurrentIndex(-1);
  L_ErpPruvodka_MobTelefon = new QLabel(QStringLiteral("Mobilní telefon:"), g);
  E_ErpPruvodka_MobTelefon = new QLineEdit(g);
  E_ErpPruvodka_MobTelefon->setObjectName(QStringLiteral("E_ErpPruvodka_MobTelefon"));
  E_ErpPruvodka_MobTelefon->setMaxLength(50);
  L_ErpPruvodka_Email = new QLabel(QStringLiteral("Email:"), g);
  E_ErpPruvodka_Email = new QLineEdit(g);
  E_ErpPruvodka_Email->setObjectName(QStringLiteral("E_ErpPruvodka_Email"));
  E_ErpPruvodka_Email->setMaxLength(50);
  l->addWidget(lv, 0, 0);
  l->addWidget(E_PocetVydani, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Platí dnů:"), g), 0, 2);
  l->addWidget(E_PlatiDnu, 0, 3);
  l->addWidget(CB_Pohotovost, 0, 4);
  l->addWidget(CB_NeodkladnaPece, 0, 5);
  l->addWidget(new QLabel(QStringLiteral("Průvodka eReceptu elektronicky:"), g), 1, 0, 1, 3);
  l->addWidget(CB_ErpPruvodka, 1, 3, 1, 3);
  l->addWidget(L_ErpPruvodka_MobTelefon, 2, 0, 1, 2);
  l->addWidget(E_ErpPruvodka_MobTelefon, 2, 2, 1, 4);
  l->addWidget(L_ErpPruvodka_Email, 3, 0, 1, 2);
  l->addWidget(E_ErpPruvodka_Email, 3, 2, 1, 4);
  l->setColumnStretch(6, 1);
  return g;
}


void TFormularReceptu::ZobrazPoleReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo) {
  // The flag does not block Qt signals; it only lets the handlers tell filling from typing, so
  // they have to test it. It is lowered again as the last step.
  PlneniPoli = true;
  E_KodPoj->setText(rec.kodPoj);
  // Ten characters get a dash after the sixth, so "1234567890" is shown as "123456-7890"; other
  // lengths are shown as they are. NactiPoleReceptu removes the dash.
  E_CisPojist->setText(rec.cisPojist.size() == 10 ? rec.cisPojist.left(6) + QLatin1Char('-') + rec.cisPojist.mid(6) : rec.cisPojist);
  // A prescription without a usable date is shown with today's.
  E_DatRecept->setDatum(rec.datRecept.isNull() || rec.datRecept.days() <= 0 ? TDateTime::today() : rec.datRecept.datePart());
  E_ICP->setText(rec.icp);
  E_Stred->setText(rec.stred);
  E_PocetVydani->setValue(rec.pocetVydani > 0 ? rec.pocetVydani : 1);
  // The form holds a number of days where the record holds an end date: issued on 1 March and
  // valid to 15 March gives 14. The same 14 is the default when no end date is stored.
  E_PlatiDnu->setValue(!rec.platnostDo.isNull() ? rec.datRecept.datePart().daysTo(rec.platnostDo.datePart()) : 14);
  CB_Pohotovost->setChecked(rec.pohotovost);
  CB_NeodkladnaPece->setChecked(rec.neodkladnaPece);
  nastavKombo(CB_ErpPruvodka, rec.eRpPruvodka);
  E_ErpPruvodka_MobTelefon->setText(rec.mobTelefon);
  E_ErpPruvodka_Email->setText(rec.email);
  // Called directly so that the contact fields match even when the channel stayed the same or its
  // signal was ignored during filling.
  NastavPruvodku();
  L_eRpId->setVisible(!rec.erpIdDokladu.isEmpty());
  L_eRpId->setText(rec.erpIdDokladu.isEmpty() ? QString() : QStringLiteral("eRecept ID - ") + rec.erpIdDokladu);
  // The prescription number appears only while there is no electronic identifier, which takes
  // precedence.
  L_IdReceptu->setVisible(rec.erpIdDokladu.isEmpty() && !cislo.idReceptu.isEmpty());
  L_IdReceptu->setText(cislo.idReceptu);
  PlneniPoli = false;
}

// Fills one line while PlneniPoli_Lek is raised. The slot must be 1 or 2, as in postavLek.
void TFormularReceptu::ZobrazPoleLeku(const TRec_ReceptyLeky &lek, int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  PlneniPoli_Lek = true;
  nastavKombo(c.CB_TypKod, lek.typKod);
  c.E_TypCis->setText(lek.typCisLec);
  c.E_Kod->setText(lek.kod);
  c.E_Poc->setValue(lek.poc);
  nastavKombo(c.CB_Uhrada, lek.uhrada);
  c.E_Dia->setText(lek.dia);
  c.CB_Nezamenovat->setChecked(lek.nezamenovat);
  c.CB_ZvysenaUhrada->setChecked(lek.zvysenaUhrada);
  c.E_Naz->setText(spojNazev(lek.naz, lek.dop));
  c.E_Lim->setText(lek.lim);
  c.E_Ome->setText(lek.ome);
  // The amounts are kept exact; the fields show them to the haléř.
  const TCastkyLeku castky = CastkyLeku(lek);
  // Rounded for display only; NactiPoleLeku works the amounts out again from the record, so the
  // lost decimals do not reach the saved data.
  c.E_Max->setText(castky.pojistovna.toString(2));
  c.E_Dop->setText(castky.doplatek.toString(2));
  c.E_DS->setText(lek.ds);
  PlneniPoli_Lek = false;
}

// Builds a new line from the controls. The caller must pass as ulozeny the line last shown in the
// same slot, because the amounts are taken from it and not from the rounded texts.
TRec_ReceptyLeky TFormularReceptu::NactiPoleLeku(int slot, const TRec_ReceptyLeky &ulozeny) const {
  const TOvladaniLeku &c = Leky[size_t(slot - 1)];
  TRec_ReceptyLeky l{};
  l.poradi = slot;
  l.typKod = kodKomba(c.CB_TypKod);
  // Only these two types take over the code, count, limits and amounts. For another type they keep
  // their initial values, even if the fields still hold text from an earlier choice.
  if (l.typKod == QLatin1String("1") || l.typKod == QLatin1String("2")) {
    const TCastkyLeku castky = CastkyLeku(ulozeny);
    l.typCisLec = c.E_TypCis->text();
    l.kod = c.E_Kod->text().trimmed();
    l.poc = c.E_Poc->value();
    l.lim = c.E_Lim->text();
    l.ome = c.E_Ome->text();
    l.maxi = castky.pojistovna;
    // The insurer's part and the patient's part together: 80.00 and 20.00 give maxi 80.00 and mfc
    // 100.00.
    l.mfc = castky.pojistovna + castky.doplatek;
  }
  l.uhrada = kodKomba(c.CB_Uhrada);
  // Normalised on reading, so " j06 " becomes "J06".
  l.dia = c.E_Dia->text().trimmed().toUpper();
  l.nezamenovat = c.CB_Nezamenovat->isChecked();
  l.zvysenaUhrada = c.CB_ZvysenaUhrada->isChecked();
  // The field may hold name and supplement already joined by spojNazev; the whole text goes into
  // naz and dop stays unset.
  l.naz = c.E_Naz->text();
  l.ds = c.E_DS->text();
  return l;
}

// Overwrites only what the form shows, so the record passed in keeps its other values.
void TFormularReceptu::NactiPoleReceptu(TRec_Recepty &rec) const {
  // Read through the mask helper because the field was given an input mask in postavHlavicku.
  rec.kodPoj = hx::ui::HodnotaMasky(E_KodPoj);
  rec.cisPojist = QString(E_CisPojist->text()).remove(QLatin1Char('-')).trimmed();
  rec.datRecept = E_DatRecept->Datum();
  rec.icp = E_ICP->text().trimmed();
  rec.stred = E_Stred->text().trimmed();
  rec.pocetVydani = E_PocetVydani->value();
  // The reverse of the sum in ZobrazPoleReceptu: 1 March and 14 days give 15 March. Without a date
  // of issue there is no end date either.
  rec.platnostDo = rec.datRecept.isNull() ? TDateTime() : rec.datRecept.datePart().addDays(E_PlatiDnu->value());
  rec.pohotovost = CB_Pohotovost->isChecked();
  rec.neodkladnaPece = CB_NeodkladnaPece->isChecked();
  rec.eRpPruvodka = kodKomba(CB_ErpPruvodka);
  rec.mobTelefon = E_ErpPruvodka_MobTelefon->text();
  rec.email = E_ErpPruvodka_Email->text();
}

// With no channel, or a code other than these two, both contact fields are hidden. Hiding keeps
// their text, and NactiPoleReceptu still reads it.
void TFormularReceptu::NastavPruvodku() {
  const QString k = kodKomba(CB_ErpPruvodka);
  L_ErpPruvodka_MobTelefon->setVisible(k == QLatin1String("SMS"));
  E_ErpPruvodka_MobTelefon->setVisible(k == QLatin1String("SMS"));
  L_ErpPruvodka_Email->setVisible(k == QLatin1String("EMAIL"));
  E_ErpPruvodka_Email->setVisible(k == QLatin1String("EMAIL"));
}

// Works in two passes: the first enables the controls by the patient, the second narrows them by
// editing. The order matters because both passes call setEnabled on some of the same controls and
// the last call wins.
void TFormularReceptu::PovolPole(bool pacient, bool edit) {
  QList<QWidget *> vse = {E_KodPoj, E_CisPojist, E_DatRecept, E_ICP, E_Stred, E_PocetVydani, E_PlatiDnu, CB_Pohotovost,
                          CB_NeodkladnaPece, CB_ErpPruvodka, E_ErpPruvodka_MobTelefon, E_ErpPruvodka_Email};
  for (const TOvladaniLeku &c : Leky)
    vse << c.CB_TypKod << c.E_Kod << c.SB_Kod << c.E_Poc << c.CB_Uhrada << c.E_Dia << c.CB_Nezamenovat << c.CB_ZvysenaUhrada
        << c.E_Naz << c.E_Lim << c.E_Ome << c.E_Max << c.E_Dop << c.E_DS << c.B_Mag << c.BitBtn;
  for (QWidget *w : std::as_const(vse))
    w->setEnabled(pacient);
  const auto cteni = [edit](QLineEdit *e) { e->setReadOnly(!edit); };
  // Read-only instead of disabled, so the text can still be selected and copied while browsing.
  // The casts give the braced list a single element type.
  for (QLineEdit *e : {E_KodPoj, static_cast<QLineEdit *>(E_ICP), static_cast<QLineEdit *>(E_Stred), E_ErpPruvodka_MobTelefon,
                       E_ErpPruvodka_Email})
    cteni(e);
  E_DatRecept->setReadOnly(!edit);
  E_PocetVydani->setReadOnly(!edit);
  E_PlatiDnu->setReadOnly(!edit);
  E_CisPojist->setReadOnly(true);
  // Check boxes and combo boxes have no such read-only mode, so they are switched by enabling; for
  // them this replaces the state set from pacient.
  for (QWidget *w : {static_cast<QWidget *>(CB_Pohotovost), static_cast<QWidget *>(CB_NeodkladnaPece),
                     static_cast<QWidget *>(CB_ErpPruvodka)})
    w->setEnabled(edit);
  for (int slot = 1; slot <= 2; ++slot) {
    TOvladaniLeku &c = Leky[size_t(slot - 1)];
    cteni(c.E_Kod);
    cteni(c.E_Dia);
    cteni(c.E_DS);
    c.E_Poc->setReadOnly(!edit);
    for (QWidget *w : {static_cast<QWidget *>(c.CB_TypKod), static_cast<QWidget *>(c.CB_Uhrada),
                       static_cast<QWidget *>(c.CB_Nezamenovat), static_cast<QWidget *>(c.CB_ZvysenaUhrada),
                       static_cast<QWidget *>(c.BitBtn), static_cast<QWidget *>(c.SB_Kod)})
      w->setEnabled(edit);
    for (QLineEdit *e : {c.E_Lim, c.E_Ome, c.E_Max, c.E_Dop})
      e->setReadOnly(true);
  }
}

// Leaves the diagnosis, the check boxes and the limits of the line as they were; only the fields
// written below change.
void TFormularReceptu::VlozDrivePredepsany(int slot, const TRec_ReceptyLeky &vybrany) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  PlneniPoli_Lek = true;
  nastavKombo(c.CB_TypKod, vybrany.typKod);
  c.E_Naz->setText(vybrany.naz);
  nastavKombo(c.CB_Uhrada, vybrany.uhrada.isEmpty() ? QStringLiteral("C") : vybrany.uhrada);
  c.E_Poc->setValue(vybrany.poc);
  c.E_DS->setText(vybrany.ds);
  // Lowered before the code is written, so the change of E_Kod is not marked as filling and the
  // page can treat it like a typed code.
  PlneniPoli_Lek = false;
  QString kod = vybrany.kod;
  // Five-digit codes are padded from the left, "12345" to "0012345", if the date on the form is 1
  // July 2006 or later. Codes of other lengths pass unchanged.
  if (E_DatRecept->Datum().datePart() >= TDateTime::fromDate(2006, 7, 1) && kod.size() == 5)
    kod = QStringLiteral("00") + kod;
  c.E_Kod->setText(kod);
}

// Acts only on a full eight-character code. The longer run is tested first because "12000000" also
// ends in three zeros: there the last six are selected, while in "12345000" only the last three
// are, so typing replaces just the zeros.
void TFormularReceptu::VstupDoICP() {
  const QString t = E_ICP->text();
  if (t.size() != 8)
    return;
  if (t.mid(2) == QLatin1String("000000"))
    E_ICP->setSelection(2, 6);
  else if (t.mid(5) == QLatin1String("000"))
    E_ICP->setSelection(5, 3);
}

// Writing only on a difference spares the cursor, the selection and the undo history, which
// setText would reset. PlneniPoli is not raised here, so a real change reaches the handlers as an
// ordinary one.
void TFormularReceptu::ZobrazPojisteni(const QString &kodPoj, const QString &cisPojist) {
  if (E_KodPoj->text() != kodPoj)
    E_KodPoj->setText(kodPoj);
  // Dashed as in ZobrazPoleReceptu before comparing; otherwise a ten-digit number would differ
  // from the field's text each time.
  const QString cis = cisPojist.size() == 10 ? cisPojist.left(6) + QLatin1Char('-') + cisPojist.mid(6) : cisPojist;
  if (E_CisPojist->text() != cis)
    E_CisPojist->setText(cis);
}

} // namespace hx::recepty
