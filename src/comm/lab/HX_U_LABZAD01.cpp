// The electronic lab request frame of the laboratory page.
#include "comm/lab/HX_U_LABZAD01.h"

#include "comm/lab/ezadanka.h"
#include "comm/lab/tisk_ezadanky.h"
#include "core/data/HX_F_VysledekKontroly.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "desk/strany.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <stdexcept>

namespace {

/// An upper-case edit of letters and digits.
QLineEdit *kodovePole(QWidget *rodic, const char *nazev, int delka, const char *vzor) {
  auto *e = new QLineEdit(rodic);
  e->setObjectName(QLatin1String(nazev));
  e->setMaxLength(delka);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(vzor)), e));
  e->setFixedWidth(hx::desk::SirkaPoleCislic(e, delka + 1));
  return e;
}

/// A host callback: what it throws is the host's and must not break the frame.
template <class F, class... A> void zavolej(const F &f, A &&...a) {
  if (!f)
    return;
  try {
    f(std::forward<A>(a)...);
  } catch (...) {
  }
}

} // namespace

THX_F_LABZAD01::THX_F_LABZAD01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_LABZAD01"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(2);

  TB_Zadanka = new QToolBar(this);
  TB_Zadanka->setObjectName(QStringLiteral("TB_Zadanka"));
  TB_Zadanka->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    TB_Zadanka->addAction(a);
    return a;
  };
  Act_UlozeniZadanky = akce("Act_UlozeniZadanky", QStringLiteral("Uložení žádanky"), Qt::Key_F2);
  Act_ZpetZadanka = akce("Act_ZpetZadanka", QStringLiteral("Zpět žádanka"), Qt::Key_Escape);
  Act_TiskZadanky = akce("Act_TiskZadanky", QStringLiteral("Tisk žádanky"), Qt::Key_F9);
  hlavni->addWidget(TB_Zadanka);

  P_MainTop_Pacient = new QWidget(this);
  P_MainTop_Pacient->setObjectName(QStringLiteral("P_MainTop_Pacient"));
  auto *lp = new QHBoxLayout(P_MainTop_Pacient);
  lp->setContentsMargins(4, 0, 4, 0);
  auto *popisek = new QLabel(QStringLiteral("PACIENT:"), P_MainTop_Pacient);
  QFont tucne = popisek->font();
  tucne.setBold(true);
  popisek->setFont(tucne);
  L_Pacient = new QLabel(P_MainTop_Pacient);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  lp->addWidget(popisek);
  lp->addWidget(L_Pacient, 1);
  P_MainTop_Pacient->hide();
  hlavni->addWidget(P_MainTop_Pacient);

  auto *hlavicka = new QWidget(this);
  hlavicka->setObjectName(QStringLiteral("P_Hlavicka"));
  auto *g = new QGridLayout(hlavicka);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(3);
  E_ICP = kodovePole(hlavicka, "E_ICP", 8, "[0-9A-Za-z]{0,8}");
  E_Odb = kodovePole(hlavicka, "E_Odb", 3, "[0-9A-Za-z]{0,3}");
  E_Stred = kodovePole(hlavicka, "E_Stred", 6, "[0-9]{0,6}");
  E_Pracoviste = kodovePole(hlavicka, "E_Pracoviste", 10, "[0-9A-Za-z]{0,10}");
  E_Ordinace = kodovePole(hlavicka, "E_Ordinace", 10, "[0-9A-Za-z]{0,10}");
  E_Pracoviste->setReadOnly(true);
  E_Ordinace->setReadOnly(true);
  E_Diag = kodovePole(hlavicka, "E_Diag", 5, "[0-9A-Za-z]{0,5}");
  for (QLineEdit *e : {E_Odb, E_Diag})
    connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
      if (t != t.toUpper()) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
      }
    });
  E_Datum = new TVkDateEdit(hlavicka);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  E_Cas = new QTimeEdit(hlavicka);
  E_Cas->setObjectName(QStringLiteral("E_Cas"));
  E_Cas->setDisplayFormat(QStringLiteral("HH:mm"));
  E_DopInfo = new QLineEdit(hlavicka);
  E_DopInfo->setObjectName(QStringLiteral("E_DopInfo"));
  E_DopInfo->setMaxLength(1000);
  CB_Statim = new QCheckBox(QStringLiteral("Statim"), hlavicka);
  CB_Statim->setObjectName(QStringLiteral("CB_Statim"));
  const auto popis = [hlavicka](const QString &text, QWidget *pole) {
    auto *l = new QLabel(text, hlavicka);
    l->setBuddy(pole);
    return l;
  };
  // Caption and field pairs, two rows of the header.
  const std::pair<const char *, QWidget *> pole[2][5] = {
      {{"IČL/IČP:", E_ICP}, {"Odbornost:", E_Odb}, {"Středisko:", E_Stred}, {"Pracoviště:", E_Pracoviste},
       {"Ordinace:", E_Ordinace}},
      {{"Datum:", E_Datum}, {"Čas:", E_Cas}, {"Diagnóza:", E_Diag}, {nullptr, nullptr}, {nullptr, nullptr}}};
  for (int radek = 0; radek < 2; ++radek)
    for (int i = 0; i < 5 && pole[radek][i].first; ++i) {
      g->addWidget(popis(QString::fromUtf8(pole[radek][i].first), pole[radek][i].second), radek, 2 * i);
      g->addWidget(pole[radek][i].second, radek, 2 * i + 1);
    }
  g->addWidget(CB_Statim, 1, 6, 1, 2);
  g->addWidget(popis(QStringLiteral("Doplňující informace:"), E_DopInfo), 2, 0, 1, 2);
  g->addWidget(E_DopInfo, 2, 2, 1, 9);
  g->setColumnStretch(10, 1);
  hlavni->addWidget(hlavicka);

  P_Zadanka = new QWidget(this);
  P_Zadanka->setObjectName(QStringLiteral("P_Zadanka"));
  auto *lz = new QVBoxLayout(P_Zadanka);
  lz->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(P_Zadanka, 1);

  for (QWidget *w : {static_cast<QWidget *>(E_ICP), static_cast<QWidget *>(E_Odb), static_cast<QWidget *>(E_Stred)})
    w->installEventFilter(this);
  connect(Act_UlozeniZadanky, &QAction::triggered, this, [this] { UlozeniZadanky(); });
  connect(Act_ZpetZadanka, &QAction::triggered, this, [this] {
    ZpetZadanka();
  });
  connect(Act_TiskZadanky, &QAction::triggered, this, [this] { TiskZadanky(Akt_Rec_ElZadanky); });
  NastavRezim(RezimProhlizeniZadanek);
}

THX_F_LABZAD01::~THX_F_LABZAD01() { FrameDestroy(); }

void THX_F_LABZAD01::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  try {
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  } catch (const EHX_Databaze &) {
    // Without the connection the built-in definition is shown; a save reports the failure itself.
  }
  Inicializace();
  show();
}

void THX_F_LABZAD01::FrameDestroy() {
  if (!HX_F_DM)
    return;
  HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_LABZAD01::Inicializace() {
  ZrusAktivniScrollBox();
  delete FormularEZadanka;
  FormularEZadanka = nullptr;
  delete P_ZadankaOwner;
  QString definice;
  try {
    definice = ADO_Spojeni.jePripojeno() ? hx::lab::NactiDefiniciEZadanky(ADO_Spojeni.db()) : hx::lab::VychoziDefiniceEZadanky();
  } catch (const EHX_Databaze &) {
    definice = hx::lab::VychoziDefiniceEZadanky();
  }
  FormularEZadanka = new TFormularEZadanka(this);
  FormularEZadanka->FrameOnWhichIsShown = [this](QScrollArea *s) { NastavAktivniScrollBox(s); };
  QString chyba;
  if (!FormularEZadanka->NactiDefinici(definice, chyba)) {
    // The editor stores the text unchecked; the page still offers the built-in form, so requests can be written.
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Definice elektronické žádanky"),
                                chyba + QStringLiteral("\n\nPoužije se vestavěná definice žádanky.")});
    FormularEZadanka->NactiDefinici(hx::lab::VychoziDefiniceEZadanky(), chyba);
  }
  P_ZadankaOwner = new QWidget(P_Zadanka);
  P_ZadankaOwner->setObjectName(QStringLiteral("P_ZadankaOwner"));
  P_Zadanka->layout()->addWidget(P_ZadankaOwner);
  FormularEZadanka->VytvorFormular(P_ZadankaOwner);
  FormularEZadanka->NastavUpravy(AktRezim == RezimUpravaZadanky);
}

void THX_F_LABZAD01::SetFunkcnostKarta() {
  AktFunkcnost = TAktFunkcnostLabZad::FunkcnostKartaPacienta;
  P_MainTop_Pacient->hide();
  E_Pracoviste->setFocusPolicy(Qt::ClickFocus);
  E_Ordinace->setFocusPolicy(Qt::ClickFocus);
}

void THX_F_LABZAD01::SetFunkcnostSamostatnyDoklad() {
  AktFunkcnost = TAktFunkcnostLabZad::FunkcnostSamostatnaZadanka;
  P_MainTop_Pacient->show();
  E_Pracoviste->setFocusPolicy(Qt::StrongFocus);
  E_Ordinace->setFocusPolicy(Qt::StrongFocus);
}

void THX_F_LABZAD01::AktivaceLABZAD() {
  ZadankyAktivni = true;
  if (!ZmenaZadanky_InProgress)
    NastavRezim(RezimProhlizeniZadanek);
  oznamHostiteli();
}

bool THX_F_LABZAD01::DeaktivaceLABZAD() {
  ZadankyAktivni = false;
  if (ParentForm)
    AktivniPrvek = ParentForm->focusWidget();
  UmozniZakazFunkce();
  return true;
}

void THX_F_LABZAD01::NastavRezim(TAktRezimZadanky rezim) {
  AktRezim = rezim;
  const bool uprava = rezim == RezimUpravaZadanky;
  for (QLineEdit *e : {E_ICP, E_Odb, E_Stred, E_Diag, E_DopInfo})
    e->setReadOnly(!uprava);
  E_Datum->setReadOnly(!uprava);
  E_Cas->setReadOnly(!uprava);
  CB_Statim->setEnabled(uprava);
  if (FormularEZadanka)
    FormularEZadanka->NastavUpravy(uprava);
}

void THX_F_LABZAD01::oznamHostiteli() {
  if (AktFunkcnost != TAktFunkcnostLabZad::FunkcnostKartaPacienta || PacientOtevren)
    zavolej(ParentObject_NastavAktRezim);
  UmozniZakazFunkce();
  zavolej(ParentObject_UmozniZakazFunkce);
}

void THX_F_LABZAD01::UmozniZakazFunkce() {
  // The frame's keys work only while the page shows it.
  for (QAction *a : {Act_UlozeniZadanky, Act_ZpetZadanka, Act_TiskZadanky})
    a->setEnabled(false);
  if (!ZadankyAktivni)
    return;
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostKartaPacienta && !PacientOtevren)
    return;
  bool rozepsana = ZmenaZadanky_InProgress;
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostKartaPacienta) {
    const bool prazdnySeznam = !ParentObject_DataPrehledElZadanek || ParentObject_DataPrehledElZadanek->rowCount() == 0;
    rozepsana = prazdnySeznam ? NovaZadanka_InProgress : ZmenaZadanky_InProgress;
  }
  Act_UlozeniZadanky->setEnabled(rozepsana);
  Act_ZpetZadanka->setEnabled(rozepsana);
  Act_TiskZadanky->setEnabled(rozepsana || !Akt_Rec_ElZadanky.id.isNull());
}

void THX_F_LABZAD01::ZobrazZahlavi(const TRec_ElZadanky &rec) {
  E_ICP->setText(rec.icp);
  E_Odb->setText(rec.odb);
  E_Stred->setText(rec.stred);
  E_Pracoviste->setText(rec.pracoviste);
  E_Ordinace->setText(rec.ordinace);
  E_Datum->setDatum(rec.datCas.datePart());
  E_Cas->setTime(rec.datCas.isNull() ? QTime(0, 0) : rec.datCas.toDateTime().time());
  E_Diag->setText(rec.diag);
  E_DopInfo->setText(rec.dopInfo);
  CB_Statim->setChecked(rec.statim);
}

TRec_ElZadanky THX_F_LABZAD01::ZahlaviZOvladacu() const {
  TRec_ElZadanky z = Akt_Rec_ElZadanky;
  z.icp = E_ICP->text().trimmed();
  z.odb = E_Odb->text().trimmed().toUpper();
  z.stred = E_Stred->text().trimmed();
  z.pracoviste = E_Pracoviste->text().trimmed();
  z.ordinace = E_Ordinace->text().trimmed();
  const TDateTime den = E_Datum->Datum();
  const QTime cas = E_Cas->time();
  z.datCas = den.isNull() ? TDateTime() : TDateTime::fromDateTime(den.toDate(), QTime(cas.hour(), cas.minute()));
  z.diag = E_Diag->text().trimmed().toUpper();
  z.dopInfo = E_DopInfo->text();
  z.statim = CB_Statim->isChecked();
  return z;
}

void THX_F_LABZAD01::NactiAktZadanku(const TRec_ElZadanky &rec) {
  Akt_Rec_ElZadanky = rec;
  hx::lab::TeZadanka z;
  bool nalezena = false;
  try {
    if (ADO_Spojeni.jePripojeno() && !rec.id.isNull()) {
      z.NactiEZadanku(ADO_Spojeni.db(), rec);
      nalezena = !z.Zahlavi.Rec_ElZadanky.id.isNull();
      if (!nalezena) {
        // A request whose number is missing still shows its header and items.
        nalezena = hx::data::nactiPrvniRadek(ADO_Spojeni.db(), QStringLiteral("select * from ElZadanky where id = ?"),
                                             {rec.id.toString(QUuid::WithoutBraces)}, TRec_ElZadanky::recordInfo(),
                                             &z.Zahlavi.Rec_ElZadanky);
        QSqlQuery q = hx::data::spust(ADO_Spojeni.db(),
                                      QStringLiteral("select * from ElZadankyPolozky where elZadankaId = ? order by nclp"),
                                      {rec.id.toString(QUuid::WithoutBraces)});
        z.Polozky = hx::data::nactiRadky<TRec_ElZadankyPolozky>(q);
      }
    }
  } catch (const EHX_Databaze &) {
    nalezena = false;
  }
  if (!nalezena)
    return;
  Akt_Rec_ElZadanky = z.Zahlavi.Rec_ElZadanky;
  ZobrazZahlavi(z.Zahlavi.Rec_ElZadanky);
  hx::lab::TTabulkaMetodEZadanky t;
  for (const TRec_ElZadankyPolozky &p : z.Polozky)
    t.Metody << hx::lab::TRec_MetodaEZadanky{p.lclp, p.lclpNazev, p.nclp, p.typHodnoty, p.hodnota};
  if (FormularEZadanka)
    FormularEZadanka->NastavHodnotyMetod(t);
  UmozniZakazFunkce();
}

void THX_F_LABZAD01::UvolniAktZadanku() {
  Akt_Rec_ElZadanky = {};
  ZobrazZahlavi({});
  if (FormularEZadanka)
    FormularEZadanka->VycistiFormular();
  oznamHostiteli();
}

void THX_F_LABZAD01::ZalozZadanku(int FunkceZalozElZadanku, const TRec_ElZadanky &rec) {
  Q_UNUSED(rec);
  const TRec_Kartoteka pacient = Akt_Rec_Kartoteka;
  THX_F_VysledekKontroly vysledek;
  if (!hx::lab::KontrolaPacientaEZadanky(pacient, true, vysledek)) {
    hx::ui::zobrazZpravu(this, {vysledek.GetFlagChyby() == 16 ? QMessageBox::Critical : QMessageBox::Warning,
                                QStringLiteral("Nová elektronická žádanka"),
                                QStringLiteral("Není možné založit novou elektronickou žádanku!\n\n") +
                                    vysledek.SestavTextChyby()});
    return;
  }
  try {
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Nová elektronická žádanka"),
                                QStringLiteral("Spojení s databází pro uložení žádanky nelze otevřít!\n\n") + e.zprava()});
    return;
  }
  const TRec_ElZadanky predchozi = Akt_Rec_ElZadanky;
  Pre_Rec_ElZadanky = {};
  Akt_Rec_ElZadanky = {};
  ZmenaZadanky_InProgress = true;
  NovaZadanka_InProgress = true;
  TRec_ElZadanky &z = Akt_Rec_ElZadanky;
  const TDateTime ted = TDateTime::now();
  z.datCas = TDateTime::fromDateTime(ted.toDate(), QTime(ted.toDateTime().time().hour(), ted.toDateTime().time().minute()));
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostKartaPacienta) {
    z.pacId = pacient.id;
    z.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
    if (FunkceZalozElZadanku & FunkceZalozElZadanku_KopieLekare) {
      z.icp = predchozi.icp;
      z.odb = predchozi.odb;
      z.stred = predchozi.stred;
      z.ordinace = predchozi.ordinace;
    } else if (HX_F_DM) {
      z.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
      z.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
      z.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
      TRec_CisLek lekar;
      lekar.kod_icl = z.icp;
      lekar.datz = TDateTime::today();
      bool nalezen = false;
      try {
        nalezen = !z.icp.isEmpty() && NactiRec_CisLek(lekar);
      } catch (const EHX_Databaze &) {
        nalezen = false;
      }
      if (nalezen) {
        if (z.odb.isEmpty())
          z.odb = lekar.kod_odb;
        if (z.stred.isEmpty())
          z.stred = lekar.kod_var;
        if (z.ordinace.isEmpty())
          z.ordinace = lekar.ordinace;
      } else {
        z.odb.clear();
        z.stred.clear();
        z.ordinace.clear();
      }
    }
  }
  TypOperace = OperaceNovy;
  NastavRezim(RezimUpravaZadanky);
  oznamHostiteli();
  ZobrazZahlavi(z);
  if (FormularEZadanka)
    FormularEZadanka->VycistiFormular();
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostKartaPacienta)
    E_ICP->setFocus();
}

void THX_F_LABZAD01::doplnZLekare(bool vzdy) {
  Q_UNUSED(vzdy);
  TRec_CisLek lekar;
  lekar.kod_icl = E_ICP->text().trimmed();
  const TDateTime den = E_Datum->Datum();
  lekar.datz = den.isNull() ? TDateTime::today() : den;
  try {
    if (lekar.kod_icl.isEmpty() || !NactiRec_CisLek(lekar))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  if (E_Odb->text().isEmpty())
    E_Odb->setText(lekar.kod_odb);
  if (E_Stred->text().isEmpty())
    E_Stred->setText(lekar.kod_var);
  if (E_Ordinace->text().isEmpty())
    E_Ordinace->setText(lekar.ordinace);
}

bool THX_F_LABZAD01::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Wheel && AktivniScrollBox)
    if (posunKolecka(static_cast<QWheelEvent *>(event)))
      return true;
  if (event->type() == QEvent::FocusIn && AktRezim == RezimUpravaZadanky) {
    if (watched == E_ICP) {
      // A code typed over its zero placeholder: the zeros are selected.
      const QString t = E_ICP->text();
      QTimer::singleShot(0, E_ICP, [this, t] {
        if (t.size() != 8)
          return;
        if (t.mid(2) == QLatin1String("000000"))
          E_ICP->setSelection(2, 6);
        else if (t.mid(5) == QLatin1String("000"))
          E_ICP->setSelection(5, 3);
      });
    } else if ((watched == E_Odb || watched == E_Stred) && static_cast<QLineEdit *>(watched)->text().isEmpty() &&
               static_cast<QLineEdit *>(watched)->isEnabled() && !static_cast<QLineEdit *>(watched)->isReadOnly()) {
      doplnZLekare(false);
      auto *e = static_cast<QLineEdit *>(watched);
      QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool THX_F_LABZAD01::posunKolecka(QWheelEvent *udalost) {
  QWidget *viewport = AktivniScrollBox->viewport();
  const QPoint bod = viewport->mapFromGlobal(udalost->globalPosition().toPoint());
  if (!viewport->rect().contains(bod))
    return false;
  const bool vodorovne = udalost->modifiers() & Qt::ShiftModifier;
  QScrollBar *pruh = vodorovne ? AktivniScrollBox->horizontalScrollBar() : AktivniScrollBox->verticalScrollBar();
  const int delta = udalost->angleDelta().y() != 0 ? udalost->angleDelta().y() : udalost->angleDelta().x();
  const int radku = QApplication::wheelScrollLines() + 1;
  pruh->setValue(pruh->value() + (delta < 0 ? 1 : -1) * radku * pruh->singleStep());
  udalost->accept();
  return true;
}

void THX_F_LABZAD01::NastavAktivniScrollBox(QScrollArea *scrollBox) {
  AktivniScrollBox = scrollBox;
  if (!scrollBox)
    return;
  // Check boxes and number fields lie over the scroll box: the wheel over any of them moves the form.
  scrollBox->viewport()->installEventFilter(this);
  for (QWidget *w : scrollBox->widget()->findChildren<QWidget *>())
    w->installEventFilter(this);
  if (scrollBox->widget())
    scrollBox->widget()->installEventFilter(this);
}

void THX_F_LABZAD01::ZrusAktivniScrollBox() { AktivniScrollBox = nullptr; }

bool THX_F_LABZAD01::UlozeniZadanky() {
  if (!ZmenaZadanky_InProgress)
    return false;
  const TRec_Kartoteka pacient = Akt_Rec_Kartoteka;
  hx::lab::TeZadanka zadanka;
  TRec_ElZadanky z = ZahlaviZOvladacu();
  z.pacId = pacient.id;
  zadanka.SetZahlavi(z);
  hx::lab::TTabulkaMetodEZadanky hodnoty;
  if (FormularEZadanka && !FormularEZadanka->ZjistiHodnotyMetod(hodnoty)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Elektronická žádanka může obsahovat nejvýše %1 metod!")
                                    .arg(hx::lab::MaxMetodEZadanky)});
    return false;
  }
  for (const hx::lab::TRec_MetodaEZadanky &m : hodnoty.Metody) {
    if (m.nclp.isEmpty() || m.typHodnoty.isEmpty())
      continue;
    TRec_ElZadankyPolozky p;
    p.id = QUuid::createUuid();
    p.lclp = m.lclp;
    p.lclpNazev = m.lclpNazev;
    p.nclp = m.nclp;
    p.typHodnoty = m.typHodnoty;
    p.hodnota = m.hodnota;
    zadanka.PridejPolozku(p);
  }
  hx::lab::TKontextKontrolyEZadanky k;
  if (HX_F_DM) {
    k.tolerancePred = HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred;
    k.toleranceZpet = HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad;
    k.kontrolaDia5 = HX_F_DM->Rec_Param_DokPoj.KontrolaDia5;
  }
  std::optional<hx::lab::TChybaEZadanky> chyba;
  try {
    chyba = hx::lab::KontrolaEZadanky(z, k);
  } catch (const EHX_Databaze &e) {
    chyba = hx::lab::TChybaEZadanky{0, e.zprava(), {}};
  }
  if (chyba) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba->zprava});
    if (auto *w = findChild<QWidget *>(chyba->prvek); w && !chyba->prvek.isEmpty())
      w->setFocus();
    return false;
  }
  hx::lab::TKontextUlozeniEZadanky u;
  u.pacient = pacient;
  u.userName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  u.poKroku = poKrokuUlozeni;
  const TRec_Parametry_Zadanky nastaveni =
      HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.zadanky : TRec_Parametry_Zadanky{};
  TRec_ElZadanky ulozena;
  try {
    if (HX_F_DM && !ADO_SpojeniUpdate.jePripojeno())
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    ulozena = hx::lab::UlozEZadanku(ADO_SpojeniUpdate.db(), zadanka, nastaveni, u);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení elektronické žádanky"),
                                QStringLiteral("Při pokusu o uložení elektronické žádanky došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nElektronická žádanka nebyla uložena!")});
    return false;
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení elektronické žádanky"),
                                QStringLiteral("Při pokusu o uložení elektronické žádanky došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nElektronická žádanka nebyla uložena!")});
    return false;
  }
  ZmenaZadanky_InProgress = false;
  NovaZadanka_InProgress = false;
  NastavRezim(RezimProhlizeniZadanek);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  Akt_Rec_ElZadanky = ulozena;
  oznamHostiteli();
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostKartaPacienta) {
    TRec_ElZadanky r = ulozena;
    zavolej(ParentObject_ZobrazElZadanky, r);
    if (ParentObject_ZobrazElZadanky)
      zamerGrid();
  } else if (ParentObject_UlozeniElZadanky) {
    QTimer::singleShot(1, this, [this, ulozena] {
      TRec_ElZadanky r = ulozena;
      zavolej(ParentObject_UlozeniElZadanky, r);
    });
  }
  return true;
}

void THX_F_LABZAD01::ZpetZadanka() {
  if (!ZmenaZadanky_InProgress)
    return;
  const QMessageBox::StandardButton b = hx::ui::zobrazZpravu(
      this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané žádanky"),
             QStringLiteral("Opravdu si přejete uzavřít rozepsanou žádanku bez uložení?"),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
  if (b != QMessageBox::Yes)
    return;
  zrus();
  if (AktFunkcnost == TAktFunkcnostLabZad::FunkcnostSamostatnaZadanka && ParentObject_ZpetElZadanka)
    QTimer::singleShot(1, this, [this] { zavolej(ParentObject_ZpetElZadanka); });
}

void THX_F_LABZAD01::UzavreniZadanky() {
  if (ZmenaZadanky_InProgress)
    zrus();
}

void THX_F_LABZAD01::zrus() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  ZmenaZadanky_InProgress = false;
  NovaZadanka_InProgress = false;
  NastavRezim(RezimProhlizeniZadanek);
  oznamHostiteli();
  UvolniAktZadanku();
  TRec_ElZadanky r = Pre_Rec_ElZadanky;
  zavolej(ParentObject_ZobrazElZadanky, r);
  zamerGrid();
}

void THX_F_LABZAD01::zamerGrid() {
  if (ParentObject_PrehledElZadanek && ParentObject_PrehledElZadanek->isVisible() && ParentObject_PrehledElZadanek->isEnabled())
    ParentObject_PrehledElZadanek->setFocus();
}

void THX_F_LABZAD01::TiskZadanky(const TRec_ElZadanky &rec) {
  TRec_ElZadanky tisknout = rec;
  if (ZmenaZadanky_InProgress) {
    if (!UlozeniZadanky())
      return;
    tisknout = Akt_Rec_ElZadanky;
  }
  if (tisknout.id.isNull())
    return;
  try {
    if (!hx::lab::TiskEZadanky(tisknout.id))
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Tisk elektronické žádanky"),
                                  QStringLiteral("Elektronickou žádanku nelze vytisknout: žádanka nebo její tisková "
                                                 "šablona nebyla nalezena.")});
  } catch (const std::exception &e) {
    const auto *db = dynamic_cast<const EHX_Databaze *>(&e);
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk elektronické žádanky"),
                                QStringLiteral("Při tisku elektronické žádanky došlo k chybě!\n\n") +
                                    (db ? db->zprava() : QString::fromUtf8(e.what()))});
  }
}
