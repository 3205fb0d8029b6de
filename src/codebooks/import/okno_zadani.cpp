// The load dialog shared by the insurer and drug-agency codebooks.
#include "codebooks/import/okno_zadani.h"

#include "codebooks/import/zadani.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Collects what a codebook load needs: version, validity, file and code page.
// ZadaniNacteniCiselniku checks the kind and the right, has FormShow fill in proposals and runs
// the window. Edits of the version pass through E_VerzeChange, which keeps the file name and the
// filter in step, and Act_NacteniExecute checks the input before storing it in the public fields
// for the caller. m_plneni marks text set by the code, so that it is not taken for typing.
// FiltrDialogu rewrites the filter for Qt.
QString FiltrDialogu(const QString &filtr) {
  const QStringList casti = filtr.split(QLatin1Char('|'));
  QStringList polozky;
  // The parts are read in pairs of text and pattern, and a last part without a pattern is dropped.
  // "Data (*.d)|*.d|Vše|*.*" becomes "Data (*.d);;Vše (*)"; an empty filter gives an empty string.
  for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
    const QString vzor = casti.at(i + 1) == QLatin1String("*.*") ? QStringLiteral("*") : casti.at(i + 1);
    QString text = casti.at(i);
    // Qt reads the patterns from the parentheses at the text's end.
    const qsizetype zavorka = text.lastIndexOf(QLatin1Char('('));
    text = (zavorka >= 0 ? text.left(zavorka) : text + QLatin1Char(' ')) + QLatin1Char('(') + vzor + QLatin1Char(')');
    polozky << text;
  }
  return polozky.join(QStringLiteral(";;"));
}

// The families differ in two controls: VZP has a five-digit version and a choice of code page, the
// other one eight digits and CP1250 locked. Values that depend on the kind wait for FormShow, as
// the kind is not known yet.
OknoZadaniNacteni::OknoZadaniNacteni(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("zadani_nacteni")) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Načtení číselníku ") + OznaceniRodiny(rodina));
  const bool vzp = rodina == TRodina::VZP;

  auto *obsah = new QWidget(this);
  auto *formular = new QFormLayout(obsah);
  formular->setContentsMargins(0, 0, 0, 0);
  E_Verze = new TVkMaskEdit(obsah);
  E_Verze->setObjectName(QStringLiteral("E_Verze"));
  hx::ui::NastavMasku(E_Verze, vzp ? u"!99999;0; " : u"!99999999;0; ");
  E_Verze->setFixedWidth(E_Verze->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
  formular->addRow(QStringLiteral("Verze:"), E_Verze);

  E_PlatnostOd = new TVkDateEdit(obsah);
  E_PlatnostOd->setObjectName(QStringLiteral("E_PlatnostOd"));
  E_PlatnostOd->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  E_PlatnostDo = new TVkDateEdit(obsah);
  E_PlatnostDo->setObjectName(QStringLiteral("E_PlatnostDo"));
  E_PlatnostDo->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  // Shown but not editable: FormShow sets the open end, and Act_NacteniExecute reads it back from
  // this control.
  E_PlatnostDo->setReadOnly(true);
  E_PlatnostDo->setFocusPolicy(Qt::NoFocus);
  auto *platnost = new QHBoxLayout;
  platnost->addWidget(E_PlatnostOd);
  platnost->addSpacing(12);
  platnost->addWidget(new QLabel(QStringLiteral("do:"), obsah));
  platnost->addWidget(E_PlatnostDo);
  platnost->addStretch();
  formular->addRow(QStringLiteral("Platnost od:"), platnost);

  E_Soubor = new TVkFilenameEdit(obsah);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->DialogTitle = QStringLiteral("Výběr vstupního souboru");
  E_Soubor->setMinimumWidth(380);
  formular->addRow(QStringLiteral("Soubor:"), E_Soubor);

  E_Kodovani = new TVkComboBox(obsah);
  E_Kodovani->setObjectName(QStringLiteral("E_Kodovani"));
  E_Kodovani->addItems({QStringLiteral("CP852"), QStringLiteral("CP1250")});
  if (!vzp) {
    E_Kodovani->setCurrentText(QStringLiteral("CP1250"));
    E_Kodovani->setEnabled(false);
  }
  formular->addRow(QStringLiteral("Kódování:"), E_Kodovani);

  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Nacteni, B_Zavrit, "B_Nacteni", "B_Zavrit");
  B_Nacteni->setText(QStringLiteral("Načíst verzi číselníku"));
  Act_Nacteni = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Nacteni"), B_Nacteni->text(),
                                        QStringLiteral("Spuštění načtení nové verze číselníku"));
  // Escape belongs to the action and the button triggers the same action, so key and click leave
  // the dialog one way.
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"),
                                QStringLiteral("Ukončení načtení nové verze číselníku"), QKeySequence(Qt::Key_Escape));
  B_Nacteni->setToolTip(Act_Nacteni->toolTip());
  B_Zavrit->setToolTip(Act_Zavrit->toolTip());
  connect(B_Nacteni, &QPushButton::clicked, Act_Nacteni, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Nacteni, &QAction::triggered, this, &OknoZadaniNacteni::Act_NacteniExecute);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(E_Verze, &QLineEdit::textChanged, this, &OknoZadaniNacteni::E_VerzeChange);
  // textChanged fires for setText too. Without the m_plneni test a proposed path would count as
  // the user's own, and the file name would stop following the version.
  connect(E_Soubor, &QLineEdit::textChanged, this, [this] {
    if (!m_plneni)
      ZmenaSoubor = true;
  });
  resize(sizeHint().expandedTo(QSize(560, 0)));

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(m_spojeni);
    } catch (const EHX_Databaze &) {
      // The check of the register reports the missing connection.
    }
  }
}

OknoZadaniNacteni::~OknoZadaniNacteni() = default;

bool OknoZadaniNacteni::ZadaniNacteniCiselniku(const QString &typ, qint32 &verzeOut, TDateTime &od, TDateTime &doOut,
                                                QString &souborOut, QString &kodovaniOut) {
  const TDruhNacteni *druh = NajdiDruhNacteni(m_rodina, typ);
  if (!druh)
    return false;
  if (!hx::session::MaPravo(druh->pravo, OpravneniNovy, FormCaption()))
    return false;
  TypCis = typ;
  nacistCiselnik = false;
  FormShow();
  ShowModal();
  if (!nacistCiselnik)
    return false;
  // Reached after a confirmed, checked input; on each false return above the caller's variables
  // keep their values.
  verzeOut = verze;
  od = platnostOd;
  doOut = platnostDo;
  souborOut = soubor;
  if (m_rodina == TRodina::VZP)
    kodovaniOut = kodovani;
  return true;
}

void OknoZadaniNacteni::FormShow() {
  // Filling the edits below emits textChanged; the flag keeps E_VerzeChange from reacting to a
  // half-filled form.
  m_plneni = true;
  setFormCaption(QStringLiteral("Načtení číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, TypCis)));
  const QDate dnes = QDate::currentDate();
  E_PlatnostOd->setDatum(TDateTime::fromDate(dnes));
  E_PlatnostDo->setDatum(TDateTime::openEnd());
  const qint32 navrh = m_rodina == TRodina::VZP ? NavrhVerzeVZP(dnes) : NavrhVerzeSUKL(dnes);
  const QString text = TextVerzeDialogu(m_rodina, navrh);
  E_Verze->setText(text);
  NastavFiltr(FiltrSouboru(m_rodina, TypCis, text));
  E_Soubor->setText(NavrhSouboru(m_rodina, TypCis, text, SlozkaVymeny()));
  // Set at each showing, so a code page picked for an earlier kind does not carry over. AMBULEKY
  // starts with CP1250, the other VZP kinds with CP852.
  if (m_rodina == TRodina::VZP)
    E_Kodovani->setCurrentText(TypCis == QLatin1String("AMBULEKY") ? QStringLiteral("CP1250") : QStringLiteral("CP852"));
  ZmenaSoubor = false;
  m_plneni = false;
  E_Verze->setFocus();
}

void OknoZadaniNacteni::NastavFiltr(const QString &filtr) {
  Filtr = filtr;
  E_Soubor->Filter = FiltrDialogu(filtr);
}

// Follows the version while it is typed; the path is adjusted until the user edits it. The
// families differ in timing: at "1234" VZP already gets a new file name but its filter waits for
// the fifth digit, while for SUKL the filter changes at once and the file name waits for all
// eight.
void OknoZadaniNacteni::E_VerzeChange() {
  if (m_plneni)
    return;
  const QString text = hx::ui::HodnotaMasky(E_Verze);
  const int delka = m_rodina == TRodina::VZP ? 5 : 8;
  if (!ZmenaSoubor && (m_rodina == TRodina::VZP || text.size() == delka)) {
    // Without the flag this setText would set ZmenaSoubor, and the next version change would no
    // longer reach the path.
    m_plneni = true;
    E_Soubor->setText(SouborPoZmeneVerze(m_rodina, TypCis, E_Soubor->text(), text));
    m_plneni = false;
  }
  if (m_rodina == TRodina::SUKL || text.size() == delka)
    NastavFiltr(FiltrSouboru(m_rodina, TypCis, text));
}

void OknoZadaniNacteni::Act_NacteniExecute() {
  TZadaniDialogu z;
  z.rodina = m_rodina;
  z.typ = TypCis;
  z.verze = hx::ui::HodnotaMasky(E_Verze);
  z.platnostOd = E_PlatnostOd->Datum();
  z.platnostDo = E_PlatnostDo->Datum();
  z.soubor = E_Soubor->text();
  hx::session::ChybaZadani chyba;
  try {
    if (!m_spojeni.jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    chyba = KontrolaZadaniNacteni(m_spojeni.db(), z, HX_F_DM ? HX_F_DM->DatabaseVersionInt : 0);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  // False leaves the dialog open with the input in place and the result fields untouched.
  if (!hx::session::ZobrazChybuZadani(this, chyba))
    return;
  // The results come from z, the values that were checked. The code page takes no part in the
  // check and is read from its box.
  verze = z.verze.trimmed().toInt();
  platnostOd = z.platnostOd;
  platnostDo = z.platnostDo;
  soubor = z.soubor;
  kodovani = E_Kodovani->currentText();
  nacistCiselnik = true;
  setModalResult(mrOk);
}

} // namespace hx::ciselniky
