// The window that sends a finding to the requesting doctor.
#include "comm/lab/HX_U_DESK35.h"

#include "comm/lab/HX_U_DESK30.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QAction>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Builds the message window, fills it from a prepared record and queues the message once the user
// confirms. OdeslatZpravu must run first: it stores the patient, the finding and the record that
// ZaradZpravu later relies on. ZaradZpravu reads back only the address, the interface and the
// text, because the remaining fields are read-only. Buttons trigger actions and the actions call
// the methods, so both ways in share one path. The window has its own connection, m_spojeni, set
// up in the constructor and ended in the destructor.
HX_FORMULAR(THX_F_DESK35, HX_F_DESK35)

namespace {

QLineEdit *pole(QWidget *rodic, const char *nazev, bool jenCteni) {
  auto *e = new QLineEdit(rodic);
  e->setObjectName(QLatin1String(nazev));
  e->setReadOnly(jenCteni);
  return e;
}

} // namespace

THX_F_DESK35::THX_F_DESK35(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK35"));
  setFormCaption(QStringLiteral("Odeslání zprávy žadateli"));
  // Qt deletes the window once it is closed, so it has to be created with new, and a caller must
  // not use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto *l = new QVBoxLayout(this);
  auto *f = new QFormLayout;
  E_Komu = pole(this, "E_Komu", false);
  E_Komu->setMaxLength(255);
  f->addRow(QStringLiteral("Komu:"), E_Komu);
  RG_KomRozhrani = new hx::ui::RadioGroup(this);
  RG_KomRozhrani->setObjectName(QStringLiteral("RG_KomRozhrani"));
  RG_KomRozhrani->setTitle(QStringLiteral("Rozhraní"));
  RG_KomRozhrani->setColumns(3);
  // The order matters: the index of the chosen item is stored as komRozhrani and compared with
  // RozhraniRTF, so moving an item changes the form in which messages go out.
  RG_KomRozhrani->setItems({QStringLiteral("Prostý text (TXT)"), QStringLiteral("Da. Sta. MZČR (XML)"),
                            QStringLiteral("Rich text (RTF)")});
  f->addRow(RG_KomRozhrani);
  E_Pacient = pole(this, "E_Pacient", true);
  f->addRow(QStringLiteral("Pacient:"), E_Pacient);
  auto *radek = new QHBoxLayout;
  E_RodCis = pole(this, "E_RodCis", true);
  hx::ui::NastavMasku(E_RodCis, u"000000-0000;0;_");
  E_RodCis->setMaximumWidth(140);
  radek->addWidget(E_RodCis);
  radek->addWidget(new QLabel(QStringLiteral("Datum:"), this));
  E_Datum = new TVkDateEdit(this);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  E_Datum->setReadOnly(true);
  radek->addWidget(E_Datum);
  radek->addStretch();
  f->addRow(QStringLiteral("R.Č.:"), radek);
  E_Predmet = pole(this, "E_Predmet", true);
  f->addRow(QStringLiteral("Předmět:"), E_Predmet);
  l->addLayout(f);
  l->addWidget(new QLabel(QStringLiteral("Lékařská zpráva, nález:"), this));
  HX_FR_RichView = new THX_F_RichView(this);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_DESK35_HX_FR_RichView"));
  HX_FR_RichView->FrameCreate(this);
  HX_FR_RichView->RichViewEdit->setReadOnly(true);
  if (HX_FR_RichView->CB_Ovladani)
    HX_FR_RichView->CB_Ovladani->hide();
  l->addWidget(HX_FR_RichView, 1);

  // `tlacitko` is a reference to the member pointer, which is filled here. The button only
  // forwards its click: later changes to the action's text or enabled state do not reach it.
  auto akce = [this](const char *nazev, const QString &text, const QString &napoveda, QPushButton *&tlacitko,
                     const char *nazevTlacitka) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    a->setToolTip(napoveda);
    addAction(a);
    tlacitko = new QPushButton(text, this);
    tlacitko->setObjectName(QLatin1String(nazevTlacitka));
    tlacitko->setToolTip(napoveda);
    connect(tlacitko, &QPushButton::clicked, a, &QAction::trigger);
    return a;
  };
  Act_OdeslatIhned = akce("Act_OdeslatIhned", QStringLiteral("Odeslat ihned"), QStringLiteral("Uložit záznam a ihned jej odeslat"),
                          B_OdeslatIhned, "B_OdeslatIhned");
  Act_Zaradit = akce("Act_Zaradit", QStringLiteral("Zařadit k odeslání"),
                     QStringLiteral("Zařadit do fronty zpráv k odeslání"), B_Zaradit, "B_Zaradit");
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Ukončit bez odeslání"), B_Zavrit, "B_Zavrit");
  B_Zaradit->setDefault(true);
  TlacitkoZrusit = B_Zavrit;
  AkceUlozeni = Act_Zaradit;
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(B_OdeslatIhned);
  dole->addWidget(B_Zaradit);
  dole->addWidget(B_Zavrit);
  l->addLayout(dole);
  connect(Act_OdeslatIhned, &QAction::triggered, this, [this] { ZaradZpravu(true); });
  connect(Act_Zaradit, &QAction::triggered, this, [this] { ZaradZpravu(false); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(m_spojeni);
  resize(760, 600);
}

THX_F_DESK35::~THX_F_DESK35() {
  // The data module is tested again, as it may no longer exist when the window is destroyed.
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(m_spojeni);
}

void THX_F_DESK35::OdeslatZpravu(const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez) {
  // Copies are kept because queuing happens later, on the user's click, when the caller's records
  // may be gone.
  Akt_Rec_Kartoteka = pacient;
  Akt_Rec_Nalezy = nalez;
  try {
    VetaZprava = hx::lab::PripravZpravu(nalez, TDateTime::today());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání zprávy žadateli"), e.zprava()});
    // After a database error the window still opens, filled from an empty record.
    VetaZprava = hx::lab::TVetaZprava{};
  }
  E_Komu->setText(VetaZprava.komu);
  RG_KomRozhrani->setItemIndex(VetaZprava.komRozhrani);
  E_Pacient->setText(VetaZprava.pacient);
  E_RodCis->setText(VetaZprava.rodCis);
  E_Datum->setDatum(VetaZprava.datum);
  E_Predmet->setText(VetaZprava.predmet);
  // Formatted text takes precedence; the plain text is shown only when the record holds no RTF.
  if (!VetaZprava.textNalezRTF.isEmpty())
    HX_FR_RichView->SetContent(VetaZprava.textNalezRTF);
  else
    HX_FR_RichView->SetContentPlainText(VetaZprava.textNalez);
  // Comes after the fields are filled, so that the prefilled values do not count as the user's
  // changes.
  HlidejZmeny(true);
  ZobrazMDI();
  HX_FR_RichView->FrameResize();
  E_Komu->setFocus();
}

bool THX_F_DESK35::ZaradZpravu(bool odeslatIhned) {
  VetaZprava.komu = E_Komu->text().trimmed();
  // With nothing chosen the index is negative and becomes 0, the first item: -1 gives 0, while 2
  // stays 2.
  VetaZprava.komRozhrani = qint16(qMax(0, RG_KomRozhrani->itemIndex()));
  // Just one of the two texts is kept. Both the plain text and the XML choice take the else branch
  // and carry unformatted text. The view itself is not changed, so a refused attempt can be
  // repeated with another choice.
  if (VetaZprava.komRozhrani == hx::lab::RozhraniRTF) {
    VetaZprava.textNalez.clear();
    VetaZprava.textNalezRTF = HX_FR_RichView->GetContent();
  } else {
    VetaZprava.textNalez = HX_FR_RichView->GetContentPlainText();
    VetaZprava.textNalezRTF.clear();
  }
  // The address was trimmed above, so one made only of spaces is refused too.
  if (VetaZprava.komu.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Adresát musí být vyplněn!")});
    E_Komu->setFocus();
    return false;
  }
  try {
    const TDateTime dnes = TDateTime::today();
    // The returned record is kept, since immediate sending below works from it. Without a data
    // module the user name is passed as an empty string.
    Rec_ElKomOut = hx::lab::ZaradZpravu(m_spojeni.db(), Akt_Rec_Kartoteka, Akt_Rec_Nalezy, VetaZprava,
                                        hx::lab::LekarPraxe(dnes), hx::lab::ZdrojDastaRelace(),
                                        HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání zprávy žadateli"),
                                QStringLiteral("Zprávu se nepodařilo zařadit k odeslání.\n\n") + e.zprava()});
    // The window stays open with its contents, so the user can try again.
    return false;
  }
  // The message is in the queue by now; the changes are dropped before closing so that they no
  // longer count as unsaved.
  ZapomenZmeny();
  if (odeslatIhned)
    OdesliZaznamIhned(Rec_ElKomOut);
  Zavri();
  return true;
}
