// The unknown-patient question of the lab imports.
#include "comm/lab/HX_U_LABI06.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "desk/HX_U_DESK02.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"

#include <QtGui/QFont>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Asks what to do with a lab result whose patient was not found, and returns one of four answers:
// assign to a patient found by search, skip, discard or stop the import. PriradVysetreni loads the
// patient from the file, runs the dialog and hands back the answer. Each button ends in zavri,
// which records the answer and unlocks closing; until then FormCloseQuery refuses it. Search and
// discard first ask for confirmation, and declining returns the user to the same question.
HX_FORMULAR(THX_F_LABI06, HX_F_LABI06)

QString PopisPacientaLABI06(const TRec_Kartoteka &rec) {
  QString t = QStringLiteral("Rod. čís.: ") + rec.rodCis;
  // The name is joined in the order given by the user interface setting; when it comes out empty,
  // the text ends after the birth number, without a trailing comma.
  const QString jmeno = SestavJmeno(rec.titul, rec.prijmeni, rec.jmeno, rec.titulZa, hx::ui::poradiUdaju());
  if (!jmeno.isEmpty())
    t += QStringLiteral(", ") + jmeno;
  return t;
}

// Returns a reference to one function object kept for the whole run, so assigning to the result
// replaces the search for later calls too.
std::function<bool(QWidget *, TRec_Kartoteka &)> &THX_F_LABI06::hledaniPacienta() {
  static std::function<bool(QWidget *, TRec_Kartoteka &)> h = [](QWidget *, TRec_Kartoteka &rec) {
    bool dotaz = false;
    // The search fills a local record, so rec changes only after a successful choice. The search
    // window is created for this one search and released before the result is handed over.
    TRec_Kartoteka vybrany;
    Vytvor_HX_F_DESK02();
    const bool ok = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(vybrany, dotaz);
    Uvolni_HX_F_DESK02();
    if (ok)
      rec = vybrany;
    return ok;
  };
  return h;
}

THX_F_LABI06::THX_F_LABI06(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABI06"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Import výsledků vyšetření - neznámý pacient"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Without a close button in the title bar the user is led to one of the four answers.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  L_Pozor = new QLabel(QStringLiteral("POZOR neznámý pacient!"), this);
  L_Pozor->setObjectName(QStringLiteral("L_Pozor"));
  QFont tucne = L_Pozor->font();
  tucne.setBold(true);
  L_Pozor->setFont(tucne);
  l->addWidget(L_Pozor);

  auto *udaje = new QGridLayout;
  udaje->addWidget(new QLabel(QStringLiteral("Pacient:"), this), 0, 0);
  E_Pacient = new QLineEdit(this);
  E_Pacient->setObjectName(QStringLiteral("E_Pacient"));
  E_Pacient->setReadOnly(true);
  E_Pacient->setMinimumWidth(320);
  udaje->addWidget(E_Pacient, 0, 1);
  udaje->addWidget(new QLabel(QStringLiteral("R.Č.:"), this), 1, 0);
  E_RodCis = new QLineEdit(this);
  E_RodCis->setObjectName(QStringLiteral("E_RodCis"));
  E_RodCis->setReadOnly(true);
  hx::ui::NastavMasku(E_RodCis, u"999999-9999;0; ");
  E_RodCis->setMaximumWidth(E_RodCis->fontMetrics().horizontalAdvance(QStringLiteral("000000-00000")) + 16);
  udaje->addWidget(E_RodCis, 1, 1, Qt::AlignLeft);
  l->addLayout(udaje);
  l->addWidget(new QLabel(QStringLiteral("Rodné číslo pacienta nebylo nalezeno v kartotéce pacientů."), this));

  auto *volby = new QGridLayout;
  auto pridej = [&](int radek, const QString &vysvetleni, const QString &text, const char *nazev) {
    auto *popis = new QLabel(vysvetleni, this);
    popis->setWordWrap(true);
    volby->addWidget(popis, radek, 0);
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(nazev));
    // Keeps these buttons from taking over Enter when focused; the default button is set
    // explicitly below.
    b->setAutoDefault(false);
    volby->addWidget(b, radek, 1);
    return b;
  };
  B_VyhledatPacienta = pridej(0, QStringLiteral("Vyhledat příslušného pacienta v kartotéce pacientů."),
                              QStringLiteral("Vyhledat pacienta"), "B_VyhledatPacienta");
  B_VynechatVysledek = pridej(1, QStringLiteral("Vynechat aktuální výsledek a pokračovat v importu dalšího výsledku"),
                              QStringLiteral("Vynechat výsledek"), "B_VynechatVysledek");
  B_ZahoditVysledek = pridej(2, QStringLiteral("Zahodit aktuální výsledek"), QStringLiteral("Zahodit výsledek"),
                             "B_ZahoditVysledek");
  B_PrerusitImport = pridej(3, QStringLiteral("Přerušit import výsledků"), QStringLiteral("Přerušit import"),
                            "B_PrerusitImport");
  volby->setColumnStretch(0, 1);
  l->addLayout(volby);
  B_VyhledatPacienta->setDefault(true);
  TlacitkoZrusit = B_VynechatVysledek;

  connect(B_VyhledatPacienta, &QPushButton::clicked, this, &THX_F_LABI06::VyhledatPacienta);
  connect(B_VynechatVysledek, &QPushButton::clicked, this,
          [this] { zavri(VysledekPrirazeniVysetreni_VynechaniVysetreni); });
  connect(B_ZahoditVysledek, &QPushButton::clicked, this, &THX_F_LABI06::ZahoditVysledek);
  connect(B_PrerusitImport, &QPushButton::clicked, this, [this] { zavri(VysledekPrirazeniVysetreni_PreruseniImportu); });
  resize(560, sizeHint().height());
}

// The return value is true in all cases; the decision is in odpoved. The caller's rec is
// overwritten only when the answer is the assignment to a patient, otherwise it still holds the
// data it came with.
bool THX_F_LABI06::PriradVysetreni(THX_F_LABI06_VysledekPrirazeniVysetreni &odpoved, TRec_Kartoteka &rec) {
  Akt_Rec_Kartoteka = rec;
  // Skipping the result is the preset answer, which neither assigns nor discards anything.
  VysledekPrirazeniVysetreni = VysledekPrirazeniVysetreni_VynechaniVysetreni;
  // Cleared before each showing; left over from an earlier question, it would let the dialog close
  // unanswered.
  m_odpovezeno = false;
  E_Pacient->setText(hx::lab::JmenoProPopisek(rec.titul, rec.jmeno, rec.prijmeni));
  E_RodCis->setText(rec.rodCis);
  ShowModal();
  odpoved = VysledekPrirazeniVysetreni;
  if (odpoved == VysledekPrirazeniVysetreni_PrirazeniPacientovi)
    rec = Akt_Rec_Kartoteka;
  return true;
}

void THX_F_LABI06::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  B_VyhledatPacienta->setFocus();
}

bool THX_F_LABI06::FormCloseQuery() { return m_odpovezeno; }

void THX_F_LABI06::zavri(THX_F_LABI06_VysledekPrirazeniVysetreni odpoved) {
  VysledekPrirazeniVysetreni = odpoved;
  // Must be set before setModalResult, since FormCloseQuery allows closing only with this flag.
  m_odpovezeno = true;
  setModalResult(mrOk);
}

void THX_F_LABI06::VyhledatPacienta() {
  TRec_Kartoteka vybrany;
  // A cancelled search leaves the question open with the original patient.
  if (!hledaniPacienta()(this, vybrany))
    return;
  const hx::ui::Zprava z{QMessageBox::Warning, QStringLiteral("Přiřazení výsledku vyhledanému pacientovi"),
                         QStringLiteral("Importovaný výsledek bude přiřazen k vyhledanému pacientovi...\n\n"
                                        "Původní pacient: ") +
                             PopisPacientaLABI06(Akt_Rec_Kartoteka) + QStringLiteral("\n\nVyhledaný pacient: ") +
                             PopisPacientaLABI06(vybrany),
                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
  if (hx::ui::zobrazZpravu(this, z) != QMessageBox::Ok)
    return;
  // Replaced only after the confirmation, because the message above shows this record as the
  // original patient and a refusal must keep it for another search.
  Akt_Rec_Kartoteka = vybrany;
  zavri(VysledekPrirazeniVysetreni_PrirazeniPacientovi);
}

void THX_F_LABI06::ZahoditVysledek() {
  // No is the preset button, so a hasty Enter does not discard the result. Any answer but Yes
  // returns to the question.
  const hx::ui::Zprava z{QMessageBox::Warning, QStringLiteral("Zahození výsledku neznámého pacienta"),
                         QStringLiteral("Výsledek bude zahozen !!!\n\nPacient: ") + PopisPacientaLABI06(Akt_Rec_Kartoteka) +
                             QStringLiteral("\n\n\nOpravdu si přejete zahodit výsledek neznámého pacienta?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
  if (hx::ui::zobrazZpravu(this, z) == QMessageBox::Yes)
    zavri(VysledekPrirazeniVysetreni_ZahozeniVysetreni);
}
