// The database restore dialog: the archive to restore, the confirmation, and the run with its log.
#include "ui/session/HX_F_SYS04.h"

#include "core/session/obnova.h"
#include "ui/session/okna_spravy.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkMemo.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Lets the user replace the database with an archived state. ObnovaDatabaze opens the connection
// to the server first, fills Rec_Obnova with the starting choices and shows the dialog.
// Act_ObnovaExecute reads the fields back into that record, has it checked and asks for
// confirmation before ProvedObnovu hands the record and the open connection to m_obnova.
// TypOperaceObnova is the shared state: it decides whether the fields and actions are enabled and
// whether the window may close.
HX_FORMULAR(THX_F_SYS04, HX_F_SYS04)

namespace {

const QString kTitulek = QStringLiteral("Obnova databáze z archivu");

// Gives an empty name when there is no data module. Both the file mask and the restore itself take
// the name from here, so they refer to the same database.
QString databaze() { return HX_F_DM ? HX_F_DM->DatabaseName : QString(); }

} // namespace

THX_F_SYS04::THX_F_SYS04(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_SYS04"), kTitulek, parent) {

  auto *hlavni = new QVBoxLayout(this);
  GB_Nastaveni = new QGroupBox(QStringLiteral("Nastavení obnovy databáze z archivu"), this);
  GB_Nastaveni->setObjectName(QStringLiteral("GB_Nastaveni"));
  auto *nastaveni = new QFormLayout(GB_Nastaveni);
  E_ZdrojObnovy = new TVkFilenameEdit(GB_Nastaveni);
  E_ZdrojObnovy->setObjectName(QStringLiteral("E_ZdrojObnovy"));
  // The mask is built once, in the constructor, so it follows the database name known when the
  // dialog is created.
  const QString maska = hx::session::MaskaArchivu(databaze());
  E_ZdrojObnovy->Filter = QStringLiteral("Archivy HX (%1);;ZIP (*.ZIP *.zip);;All files (*)").arg(maska);
  // A name chosen in the file dialog may come enclosed in double quotes.
  E_ZdrojObnovy->vyberSoubor = [this](const QString &aktualni) {
    return OrizniZnak(QFileDialog::getOpenFileName(this, E_ZdrojObnovy->DialogTitle, aktualni, E_ZdrojObnovy->Filter),
                      QLatin1Char('"'));
  };
  nastaveni->addRow(QStringLiteral("Zdroj archivu databáze:"), E_ZdrojObnovy);
  hlavni->addWidget(GB_Nastaveni);

  GB_Kroky = new QGroupBox(QStringLiteral("Kroky po obnově databáze"), this);
  GB_Kroky->setObjectName(QStringLiteral("GB_Kroky"));
  auto *kroky = new QVBoxLayout(GB_Kroky);
  CB_KontrolaDatabaze = new QCheckBox(QStringLiteral("Kontrola databáze"), GB_Kroky);
  CB_KontrolaDatabaze->setObjectName(QStringLiteral("CB_KontrolaDatabaze"));
  CB_KontrolaDatabaze->setChecked(true);
  // The box is shown ticked but cannot be changed: NactiZadaniObnovy sets kontrolaDatabaze to true
  // without reading it.
  CB_KontrolaDatabaze->setEnabled(false);
  CB_ObnovaUzivatelu = new QCheckBox(QStringLiteral("Obnova uživatelů"), GB_Kroky);
  CB_ObnovaUzivatelu->setObjectName(QStringLiteral("CB_ObnovaUzivatelu"));
  CB_UplnaKontrola = new QCheckBox(QStringLiteral("Úplná kontrola databáze"), GB_Kroky);
  CB_UplnaKontrola->setObjectName(QStringLiteral("CB_UplnaKontrola"));
  CB_UplnaKontrola->setToolTip(
      QStringLiteral("Ověří i všechny stránky tabulek a indexů obnovené databáze; trvá přibližně stejně dlouho jako obnova."));
  kroky->addWidget(CB_KontrolaDatabaze);
  kroky->addWidget(CB_UplnaKontrola);
  kroky->addWidget(CB_ObnovaUzivatelu);
  hlavni->addWidget(GB_Kroky);

  pridejPrubeh(hlavni, QStringLiteral("Průběh obnovy databáze z archivu"));
  // Act_Obnova is null until this call, so the connect below has to come after it.
  B_Obnova = pridejAkci(pridejKonec(hlavni, {}, "B_Konec", false), Act_Obnova, "Act_Obnova", "B_Obnova", QStringLiteral("Obnovení databáze z archivu"));
  resize(560, 480);

  connect(Act_Obnova, &QAction::triggered, this, &THX_F_SYS04::Act_ObnovaExecute);
  NapojPrubeh(*this, m_obnova.prubeh);
}

THX_F_SYS04::~THX_F_SYS04() = default;

bool THX_F_SYS04::PripojSpojeniMaster(const QString &password) {
  // The restore replaces the practice database, so it works from the server's maintenance database.
  const bool heslem = HX_F_DM && (HX_F_DM->LoginType == 0 || HX_F_DM->LoginType == 1);
  const auto [host, port] = hx::data::RozdelZdrojDat(HX_F_DM ? HX_F_DM->DataSource : QString());
  return hx::session::OtevriSpojeni(ADO_Spojeni.nazev(), host, port,
                                    QStringLiteral("postgres"), heslem ? UserName : QString(), heslem ? password : QString())
      .isOpen();
}

void THX_F_SYS04::ObnovaDatabaze(const QString &userName, const QString &password) {
  // Stored before connecting, because PripojSpojeniMaster takes the name from this member. The
  // password is only passed on as an argument and is not kept in the dialog.
  UserName = userName;
  if (!PripojSpojeniMaster(password))
    return;
  // The choices return to these values at each opening. The archive path is not reset, so a path
  // read earlier by the same dialog object appears again.
  Rec_Obnova.kontrolaDatabaze = true;
  Rec_Obnova.obnovaUzivatelu = true;
  Rec_Obnova.uplnaKontrola = false;
  ZobrazZadaniObnovy();
  NastavStavObnovy(ZadaniObnova);
  ShowModal();
}

void THX_F_SYS04::ZobrazZadaniObnovy() {
  E_ZdrojObnovy->setText(Rec_Obnova.zdrojObnovy);
  CB_KontrolaDatabaze->setChecked(true);
  CB_ObnovaUzivatelu->setChecked(Rec_Obnova.obnovaUzivatelu);
  CB_UplnaKontrola->setChecked(Rec_Obnova.uplnaKontrola);
}

void THX_F_SYS04::NactiZadaniObnovy() {
  // Outer spaces go first, since quotes behind a space would not be at the ends of the text. A
  // pasted path in quotes is thus accepted like one from the file dialog.
  Rec_Obnova.zdrojObnovy = OrizniZnak(E_ZdrojObnovy->text().trimmed(), QLatin1Char('"'));
  Rec_Obnova.kontrolaDatabaze = true;
  Rec_Obnova.obnovaUzivatelu = CB_ObnovaUzivatelu->isChecked();
  Rec_Obnova.uplnaKontrola = CB_UplnaKontrola->isChecked();
}

bool THX_F_SYS04::KontrolaZadaniObnovy() { return hx::session::ZobrazChybuZadani(this, hx::session::KontrolaZadaniObnovy(Rec_Obnova)); }

// Act_Konec is switched off together with the fields, so during a run neither the settings can
// change nor the dialog be left by its button.
void THX_F_SYS04::NastavStavObnovy(TTypOperaceObnova stav) {
  TypOperaceObnova = stav;
  const bool zadani = stav == ZadaniObnova;
  Act_Obnova->setEnabled(zadani);
  Act_Konec->setEnabled(zadani);
  GB_Nastaveni->setEnabled(zadani);
  GB_Kroky->setEnabled(zadani);
}

// Refuses every close while a run is in progress, including one from the window frame, which does
// not go through Act_Konec.
bool THX_F_SYS04::FormCloseQuery() { return TypOperaceObnova == ZadaniObnova; }

void THX_F_SYS04::Act_ObnovaExecute() {
  if (TypOperaceObnova != ZadaniObnova)
    return;
  NactiZadaniObnovy();
  if (!KontrolaZadaniObnovy())
    return;
  const QString otazka = QStringLiteral("Proces obnovení databáze z archivu nahradí současný stav databáze dříve archivovaným!") +
                         QStringLiteral("\n\n") + QStringLiteral("Opravdu si přejete provést obnovu databáze z archivu?");
  // No is the default button, and any answer other than Yes ends here with nothing started.
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Obnovení databáze z archivu"), otazka,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  ProvedObnovu();
}

void THX_F_SYS04::ProvedObnovu() {
  NastavStavObnovy(PrubehObnova);
  E_Prubeh->clear();
  // The state returns to ZadaniObnova only after behem comes back; until then a repeated trigger
  // of Act_Obnova ends at the test in Act_ObnovaExecute.
  behem([&] { m_obnova.ProvedObnovu(ADO_Spojeni.db(), databaze(), Rec_Obnova); });
  NastavStavObnovy(ZadaniObnova);
}
