// The about box "Informace o aplikaci": program, database and interface versions, the system and the maker.
#include "app/shell/HX_U_Informace.h"

#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_Informace, HX_F_Informace)

TUdajeVyrobce &UdajeVyrobce() {
  static TUdajeVyrobce udaje;
  return udaje;
}

namespace {

QLabel *odkaz(QWidget *rodic, const QString &adresa, const QString &text) {
  auto *l =
      new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(adresa.toHtmlEscaped(), text.toHtmlEscaped()), rodic);
  l->setOpenExternalLinks(true);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

} // namespace

THX_F_Informace::THX_F_Informace(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Informace"), QStringLiteral("Informace o aplikaci"));
  setFont(QFont(QStringLiteral("Tahoma")));

  auto *hlavni = new QVBoxLayout(this);
  auto *produkt = new QLabel(QStringLiteral("HX"), this);
  produkt->setObjectName(QStringLiteral("L_Produkt"));
  QFont velke(QStringLiteral("Arial"), 28);
  velke.setBold(true);
  produkt->setFont(velke);
  hlavni->addWidget(produkt);

  const TUdajeVyrobce &v = UdajeVyrobce();
  hlavni->addWidget(new QLabel(v.nazev, this));
  for (const QString &radek : v.adresy + v.telefony)
    hlavni->addWidget(new QLabel(radek, this));
  if (!v.email.isEmpty())
    hlavni->addWidget(odkaz(this, QStringLiteral("mailto:") + v.email, v.email));
  if (!v.web.isEmpty())
    hlavni->addWidget(odkaz(this, v.web, v.web));

  L_Verze = hx::ui::VytvorPopisek(this, "L_Verze");
  L_Date = hx::ui::VytvorPopisek(this, "L_Date");
  L_VerzeDB = hx::ui::VytvorPopisek(this, "L_VerzeDB");
  L_MetodaZip = hx::ui::VytvorPopisek(this, "L_MetodaZip");
  L_MetodaInternet = hx::ui::VytvorPopisek(this, "L_MetodaInternet");
  L_VerzeOS = hx::ui::VytvorPopisek(this, "L_VerzeOS");
  L_Kompilator = hx::ui::VytvorPopisek(this, "L_Kompilator");
  L_VerzeRozhraniEReceptu = hx::ui::VytvorPopisek(this, "L_VerzeRozhraniEReceptu");
  L_ComputerName = hx::ui::VytvorPopisek(this, "L_ComputerName");
  L_Copyright = hx::ui::VytvorPopisek(this, "L_Copyright");
  Label_VerzeDB = new QLabel(QStringLiteral("Verze DB:"), this);
  Label_VerzeDB->setObjectName(QStringLiteral("Label_VerzeDB"));
  Label_MetodaZip = new QLabel(QStringLiteral("Komponenty Zip:"), this);
  Label_MetodaZip->setObjectName(QStringLiteral("Label_MetodaZip"));
  Label_MetodaInternet = new QLabel(QStringLiteral("Komponenty Internet:"), this);
  Label_MetodaInternet->setObjectName(QStringLiteral("Label_MetodaInternet"));

  auto *udaje = new QFormLayout;
  auto *verze = new QHBoxLayout;
  verze->addWidget(L_Verze);
  verze->addWidget(L_Date);
  verze->addStretch();
  udaje->addRow(QStringLiteral("Verze:"), verze);
  udaje->addRow(Label_VerzeDB, L_VerzeDB);
  udaje->addRow(Label_MetodaZip, L_MetodaZip);
  udaje->addRow(Label_MetodaInternet, L_MetodaInternet);
  udaje->addRow(QStringLiteral("Operační systém:"), L_VerzeOS);
  udaje->addRow(QStringLiteral("Kompilátor:"), L_Kompilator);
  udaje->addRow(QStringLiteral("Verze rozhraní eReceptu:"), L_VerzeRozhraniEReceptu);
  udaje->addRow(QStringLiteral("Název stanice:"), L_ComputerName);
  hlavni->addLayout(udaje);
  hlavni->addWidget(L_Copyright);
  hlavni->addStretch();
  for (QWidget *w : {static_cast<QWidget *>(Label_VerzeDB), static_cast<QWidget *>(L_VerzeDB),
                     static_cast<QWidget *>(Label_MetodaZip), static_cast<QWidget *>(L_MetodaZip),
                     static_cast<QWidget *>(Label_MetodaInternet), static_cast<QWidget *>(L_MetodaInternet)})
    w->setVisible(false);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  TlacitkoZrusit = Button1;
  connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(Button1);
  hlavni->addLayout(tlacitka);
  resize(326, 374);
}

void THX_F_Informace::FormShow() {
  const QString program = QCoreApplication::applicationFilePath();
  L_Verze->setText(hx::shell::VerzeProgramu());
  L_Date->setText(QFileInfo(program).lastModified().date().toString(QStringLiteral("d.M.yyyy")));
  const bool prihlasen = HX_F_DM && !HX_F_DM->Rec_Akt_Uzivatel.UserName.isEmpty();
  L_VerzeDB->setText(prihlasen ? HX_F_DM->DatabaseVersion : QString());
  L_MetodaZip->setText(prihlasen && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.metodaZip
                                                           : QString());
  L_MetodaInternet->setText(prihlasen && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.metodaInternet
                                                                : QString());
  for (QWidget *w : {static_cast<QWidget *>(Label_VerzeDB), static_cast<QWidget *>(L_VerzeDB),
                     static_cast<QWidget *>(Label_MetodaZip), static_cast<QWidget *>(L_MetodaZip),
                     static_cast<QWidget *>(Label_MetodaInternet), static_cast<QWidget *>(L_MetodaInternet)})
    w->setVisible(prihlasen);
  L_VerzeRozhraniEReceptu->setText(QString::fromLatin1(hx::shell::VerzeRozhraniEReceptu));
  L_VerzeOS->setText(QSysInfo::prettyProductName());
  L_Kompilator->setText(hx::shell::VerzeKompilatoru());
  L_ComputerName->setText(hx::platform::dnsHostName());
  L_Copyright->setText(UdajeVyrobce().copyright);
}

void THX_F_Informace::ZobrazInformace() {
  FormShow();
  ShowModal();
}

void ZobrazInformaceOAplikaci() {
  Vytvor_HX_F_Informace();
  if (HX_F_Informace)
    HX_F_Informace->ZobrazInformace();
  Uvolni_HX_F_Informace();
}
