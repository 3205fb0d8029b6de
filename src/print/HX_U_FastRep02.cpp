// The save dialog of the designer.
#include "print/HX_U_FastRep02.h"

#include "core/data/HX_U_DM.h"
#include "print/katalog_sablon.h"
#include "print/sablony_data.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

// Asks for the name and printout key of a designed template and stores it. The two public entry
// points set TypOperace and the initial values and pass them to uloz, which shows the dialog
// modally; Ulozit does the storing while it is open and reports back through the result flag of
// that operation. The caller's id changes only after a successful save.
HX_FORMULAR(THX_F_FastRep02, HX_F_FastRep02)

THX_F_FastRep02::THX_F_FastRep02(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_FastRep02"), QStringLiteral("Uložení tiskové šablony"));
  auto *obsah = new QWidget(this);
  auto *f = new QFormLayout(obsah);
  CB_Formular = new QComboBox(obsah);
  CB_Formular->setObjectName(QStringLiteral("CB_Formular"));
  // The user sees the name while the code travels as item data; uloz finds the item by it and
  // Ulozit stores it.
  for (const TTiskovyFormular &k : CisTiskoveFormulare())
    CB_Formular->addItem(k.nazev, k.kod);
  CB_Formular->setMinimumContentsLength(40);
  E_Jmeno = new QLineEdit(obsah);
  E_Jmeno->setObjectName(QStringLiteral("E_Jmeno"));
  E_Jmeno->setMaxLength(100);
  E_Autor = new QLineEdit(obsah);
  E_Autor->setObjectName(QStringLiteral("E_Autor"));
  E_Autor->setReadOnly(true);
  E_Datum = new QLineEdit(obsah);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  E_Datum->setReadOnly(true);
  f->addRow(QStringLiteral("Formulář:"), CB_Formular);
  f->addRow(QStringLiteral("Jméno:"), E_Jmeno);
  f->addRow(QStringLiteral("Autor:"), E_Autor);
  f->addRow(QStringLiteral("Datum:"), E_Datum);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Ulozit, B_Zavrit, "B_Ulozit", "B_Zavrit");
  B_Ulozit->setText(QStringLiteral("Uložit"));
  connect(B_Ulozit, &QPushButton::clicked, this, &THX_F_FastRep02::Ulozit);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_FastRep02::~THX_F_FastRep02() = default;

// Prepares the fields, runs the dialog and returns whether the template was stored. The template
// bytes are held in the member just for the modal run, where Ulozit reads them.
bool THX_F_FastRep02::uloz(QUuid &id, const QByteArray &sablona, bool moznost, const QString &formular,
                          const QString &jmeno) {
  // Both flags are reset because the dialog object can serve several saves; an old success would
  // otherwise pass for this one after a cancel.
  VysledekUlozeniNoveTiskoveSablony = VysledekUlozeniOpraveneTiskoveSablony = false;
  SablonaId = id;
  TiskovaSablona = sablona;
  MoznostUrceniFormulare = moznost;
  // An unknown or empty key gives -1, which leaves the box without a selection; the focus then
  // goes there first if the key may be chosen.
  CB_Formular->setCurrentIndex(CB_Formular->findData(formular));
  E_Jmeno->setText(jmeno);
  E_Autor->setText(HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString());
  E_Datum->setText(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
  CB_Formular->setEnabled(moznost);
  CB_Formular->setFocusPolicy(moznost ? Qt::StrongFocus : Qt::NoFocus);
  if (moznost && CB_Formular->currentIndex() < 0)
    CB_Formular->setFocus();
  else
    E_Jmeno->setFocus();
  ShowModal();
  TiskovaSablona.clear();
  const bool ok = TypOperace == OperaceNovy ? VysledekUlozeniNoveTiskoveSablony : VysledekUlozeniOpraveneTiskoveSablony;
  if (ok)
    id = SablonaId;
  return ok;
}

// The key comes from the template the design started from; a template without one falls back to
// the caller's key. The name starts empty, so the new template does not silently take over the old
// name.
bool THX_F_FastRep02::UlozNovouTiskovouSablonu(QUuid &id, const QByteArray &sablona, bool moznost,
                                              const QString &vychoziFormular) {
  TypOperace = OperaceNovy;
  QString formular = FormularTiskoveSablony(id);
  if (formular.isEmpty())
    formular = vychoziFormular;
  return uloz(id, sablona, moznost, formular, QString());
}

bool THX_F_FastRep02::UlozZmenenouTiskovouSablonu(QUuid &id, const QByteArray &sablona, bool moznost) {
  TypOperace = OperaceOprava;
  return uloz(id, sablona, moznost, FormularTiskoveSablony(id), JmenoTiskoveSablony(id));
}

void THX_F_FastRep02::Ulozit() {
  try {
    if (!m_spojeni)
      m_spojeni = HX_F_DM->VytvorADOConnectionUpdate();
    if (!m_spojeni)
      throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
    // Works on a copy, so SablonaId keeps its value when saving fails and a second attempt starts
    // from the same id.
    QUuid id = SablonaId;
    const bool ulozeno = hx::tisk::UlozTiskovouSablonu(m_spojeni->db(), TypOperace, id, CB_Formular->currentData().toString(),
                                                      E_Jmeno->text(), E_Autor->text(), QDate::currentDate(), TiskovaSablona);
    // A false result means the template is gone; the dialog stays open without a success flag.
    if (!ulozeno) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uložení tiskové šablony"),
                                  QStringLiteral("Tisková šablona již neexistuje, mezitím byla zrušena.")});
      return;
    }
    // The id and the flag are set before the modal result, since uloz reads both once ShowModal
    // returns.
    SablonaId = id;
    (TypOperace == OperaceNovy ? VysledekUlozeniNoveTiskoveSablony : VysledekUlozeniOpraveneTiskoveSablony) = true;
    setModalResult(mrOk);
  } catch (const EHX_Databaze &e) {
    // The design stays in the designer; the user can try again or close.
    if (e.jeZamceno() && HX_F_DM) {
      HX_F_DM->ZobrazInfZamceno();
      return;
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení tiskové šablony"),
                                QStringLiteral("Tiskovou šablonu se nepodařilo uložit.\n%1").arg(e.zprava())});
  }
}
