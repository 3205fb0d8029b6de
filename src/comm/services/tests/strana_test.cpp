// The desk's sick-leave page by its control names, against the local service: a certificate written, refused while
// a field is missing (keeping what was typed), saved and submitted with a signature xmlsec1 verifies, ended, taken
// over with its treating doctor's report, and the patient kept open while a certificate is unsaved or a
// submission waits for its answer, which then lands on its certificate.
#include "comm/services/HX_U_DESK0C.h"
#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_eNeschop_Odpovedi.h"
#include "comm/services/tests/eneschop_fixture.h"
#include "comm/services/ulozeni_neschopenek.h"
#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/session/ciselniky_sezeni.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>

using hx::eneschop::testing::EneschopSuite;
using hx::eneschop::testing::TChovaniSluzby;

namespace {

class StranaNeschopenek : public EneschopSuite {
protected:
  void SetUp() override {
    EneschopSuite::SetUp();
    if (HasFatalFailure())
      return;
    pacId = pacient(QStringLiteral("Horáková"), QStringLiteral("Eva"), hx::registr::testing::rc("715403"));
    sql(QStringLiteral("update Kartoteka set tUlice = 'Na Výsluní 12/5', tObec = 'Praha', tPSC = '11000', "
                       "tMobTelefon = '603 123 456', firma = 'Stavby', povolani = 'Účetní', zUlice = 'Dlouhá 3', "
                       "zObec = 'Brno', zPSC = '60200' where id = ?"),
        {pacId});
    dm->Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
    dm->Rec_Akt_Uzivatel.podpis = QStringLiteral("MUDr. Petr Lékař");
    ASSERT_NE(dm->Akt_Parametry, nullptr);
    dm->Akt_Parametry->Rec_Parametry.eNeschop.eNeschopICPE = QStringLiteral("12345");
    parametry.eNeschopPodaniElektronickyPodepisovat = true;
    // The states and the insurance administrators as the main window holds them for its session.
    ciselniky.vytvor(db(), dm->Rec_Akt_Uzivatel.UserName);
    hx::ui::sluzbyShellu().ciselnik = [this](const QString &n) { return ciselniky.ciselnikDleJmena(n); };
    puvodniTisk = hx::neschopenky::tiskNeschopenky();
    hx::neschopenky::tiskNeschopenky() = [this](QWidget *, const QUuid &id) { tistene << id; };
    strana = new THX_F_DESK0C;
    strana->FrameCreate(nullptr);
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return otevren; });
    predejPacienta();
    strana->resize(1366, 700);
    strana->show();
    strana->Aktivace();
  }
  void TearDown() override {
    if (strana) {
      strana->FrameDestroy();
      delete strana;
    }
    hx::eneschop::VyberPolozkyENeschop() = {};
    hx::neschopenky::tiskNeschopenky() = puvodniTisk;
    hx::ui::sluzbyShellu().ciselnik = nullptr;
    ciselniky.uvolni();
    EneschopSuite::TearDown();
  }
  template <class T> T *prvek(const char *jmeno) const {
    T *w = strana->findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_NE(w, nullptr) << jmeno;
    return w;
  }
  QAction *akce(const char *jmeno) const { return prvek<QAction>(jmeno); }
  THX_F_NESCHOP01 *ramec() const { return strana->HX_FR_NESCHOP01; }
  static void snimek(QWidget &w, const char *soubor) {
    QApplication::processEvents();
    if (const QByteArray slozka = qgetenv("HX_SNIMKY"); !slozka.isEmpty())
      w.grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + QString::fromLatin1(soubor));
  }
  /// A new certificate on the page, its missing fields typed.
  void napisNovou() {
    akce("Act_Neschopenky_NovaNeschopenka")->trigger();
    ASSERT_TRUE(ramec()->ZmenaNeschopenky_InProgress);
    prvek<TVkEdit>("E_DpnKodDiagnozy")->setText(QStringLiteral("J06"));
  }

  hx::session::TCiselnikySezeni ciselniky;
  QList<QUuid> tistene;
  std::function<void(QWidget *, const QUuid &)> puvodniTisk;
  qint32 pacId = 0;
  bool otevren = true;
  THX_F_DESK0C *strana = nullptr;
  /// The patient's row while `otevren` holds, handed to the page as the desk hands him at each change.
  void predejPacienta() {
    TRec_Kartoteka k{};
    if (otevren)
      NactiRec_Kartoteka_Id(pacId, k);
    strana->PrevezmiPacienta(k, {});
  }
};

} // namespace

TEST_F(StranaNeschopenek, NovaNeschopenkaChybaZadaniUlozeniAPodaniSPodpisem) {
  EXPECT_TRUE(akce("Act_Neschopenky_NovaNeschopenka")->isEnabled());
  EXPECT_FALSE(akce("Act_Neschopenky_OpravaNeschopenky")->isEnabled()) << "an empty list";
  EXPECT_FALSE(akce("Act_Neschopenky_UkonceniNeschopenky")->isEnabled());
  napisNovou();
  EXPECT_FALSE(prvek<TVkDBGrid>("G_Neschopenky")->isEnabled()) << "the list waits while a certificate is written";
  EXPECT_FALSE(akce("Act_Neschopenky_NovaNeschopenka")->isEnabled());
  EXPECT_EQ(prvek<TVkEdit>("E_PobytUlice")->text(), QStringLiteral("Na Výsluní"));
  EXPECT_EQ(prvek<TVkEdit>("E_PobytCisloPopisne")->text(), QStringLiteral("12"));
  EXPECT_EQ(prvek<TVkEdit>("E_CisloRozhodnuti")->text(),
            QStringLiteral("00012345") + QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("0001"));
  EXPECT_TRUE(prvek<TVkEdit>("E_PojistenecPrijmeni")->Cteni());
  EXPECT_FALSE(prvek<TVkEdit>("E_PobytUlice")->Cteni());
  snimek(*strana, "DESK0C.png");

  // A missing profession: the check's message, the focus on it, and what was typed stays.
  prvek<TVkEdit>("E_ZamestnaniProfese")->clear();
  prvek<TVkEdit>("E_PobytDodatek")->setText(QStringLiteral("3. patro"));
  EXPECT_FALSE(ramec()->UlozeniNeschopenky());
  ASSERT_FALSE(zpravy.isEmpty());
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Chyba zadaných údajů | "))) << zpravy.last().toStdString();
  EXPECT_TRUE(ramec()->ZmenaNeschopenky_InProgress);
  EXPECT_EQ(prvek<TVkEdit>("E_PobytDodatek")->text(), QStringLiteral("3. patro"));
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 0);

  prvek<TVkEdit>("E_ZamestnaniProfese")->setText(QStringLiteral("Účetní"));
  zpravy.clear();
  ASSERT_TRUE(ramec()->UlozeniNeschopenky()) << zpravy.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(ramec()->ZmenaNeschopenky_InProgress);
  ASSERT_EQ(strana->model()->rowCount(), 1);
  const TRec_Neschopenky ulozena = strana->model()->radky().at(0);
  EXPECT_TRUE(ulozena.stavElPodani) << "submitted after the save";
  EXPECT_EQ(ulozena.pobytDodatek, QStringLiteral("3. patro"));
  EXPECT_EQ(ulozena.cisloRozhodnutiIcpeDen, 1);
  const QByteArray telo = QByteArray::fromStdString(sluzba->prijate().back().telo);
  EXPECT_TRUE(telo.contains("<IkreDpnPripravPodaniRdpn1"));
  if (!QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty()) {
    EXPECT_TRUE(overPodpis(telo));
  }
  EXPECT_TRUE(akce("Act_Neschopenky_OpravaNeschopenky")->isEnabled());
  EXPECT_TRUE(prvek<TVkDBGrid>("G_Neschopenky")->isEnabled());

  // The ending: its group shows, the save sends the ending submission.
  akce("Act_Neschopenky_UkonceniNeschopenky")->trigger();
  EXPECT_TRUE(prvek<QGroupBox>("GB_Ukonceni")->isVisible());
  EXPECT_FALSE(prvek<TVkDateEdit>("E_DpnDatumNeschopenDo")->Cteni());
  EXPECT_TRUE(prvek<TVkEdit>("E_PobytUlice")->Cteni());
  ASSERT_TRUE(ramec()->UlozeniNeschopenky()) << zpravy.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(QByteArray::fromStdString(sluzba->prijate().back().telo).contains("<IkreDpnPripravPodaniRdpn3"));
  const TRec_Neschopenky ukoncena = strana->model()->radky().at(0);
  EXPECT_EQ(ukoncena.dpnDatumNeschopenDo.toDate(), QDate::currentDate());
  EXPECT_TRUE(ukoncena.stavElPodani);
}

TEST_F(StranaNeschopenek, PodaniNaAdresuHttpRekneZeAdresaMusiBytHttps) {
  napisNovou();
  // The practice's address typed with http: libcurl's own text would name neither the rule nor the setting.
  parametry.eNeschopURL = sluzba->url(QStringLiteral("/sluzby")).replace(QStringLiteral("https://"), QStringLiteral("http://"));
  const auto prijato = sluzba->prijate().size();
  zpravy.clear();
  ramec()->UlozeniNeschopenky();
  const QString ocekavano = QStringLiteral("Adresa v poli „Primární přístupový bod ČSSZ (URL)“ musí začínat „https://“: "
                                           "služby se volají jen zabezpečeným spojením HTTPS. Zadaná adresa: „%1")
                                .arg(parametry.eNeschopURL);
  const auto box = std::find_if(zpravy.cbegin(), zpravy.cend(), [&](const QString &z) { return z.contains(ocekavano); });
  ASSERT_NE(box, zpravy.cend()) << zpravy.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(box->contains(QStringLiteral(" | Při pokusu o provedení funkce IkreDpnPripravPodani")))
      << "the operation leads: " << box->toStdString();
  EXPECT_FALSE(zpravy.join(QLatin1Char('\n')).contains(QStringLiteral("libcurl")));
  EXPECT_EQ(sluzba->prijate().size(), prijato) << "nothing went out";
  snimek(*strana, "DESK0C_https.png");
}

TEST_F(StranaNeschopenek, ZavreniSRozepsanouSePtaANeNechaPacienta) {
  napisNovou();
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(strana->UzavreniPacienta());
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Uzavření rozepsaného potvrzení pracovní neschopnosti | ")));
  EXPECT_TRUE(ramec()->ZmenaNeschopenky_InProgress);
  EXPECT_EQ(prvek<TVkEdit>("E_DpnKodDiagnozy")->text(), QStringLiteral("J06"));
  EXPECT_TRUE(strana->UzavreniPacienta());
  EXPECT_FALSE(ramec()->ZmenaNeschopenky_InProgress);
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 0);
}

TEST_F(StranaNeschopenek, ZavreniBehemPodaniOdmitnutoAOdpovedDojde) {
  napisNovou();
  sluzba->chovani.zdrzet = true;
  bool odmitnuto = false;
  QTimer kontrola;
  kontrola.setInterval(10);
  QObject::connect(&kontrola, &QTimer::timeout, [&] {
    if (!sluzba->ceka())
      return;
    kontrola.stop();
    odmitnuto = !strana->UzavreniPacienta();
    sluzba->pust();
  });
  kontrola.start();
  ASSERT_TRUE(ramec()->UlozeniNeschopenky());
  EXPECT_TRUE(odmitnuto);
  EXPECT_TRUE(zpravy.contains(QStringLiteral("Uzavření pacienta | Probíhá komunikace s ČSSZ.\n\nPacienta nelze uzavřít, "
                                             "dokud komunikace neskončí.")));
  EXPECT_EQ(pocet("select count(*) from Neschopenky where stavElPodani = 1 and jednotneEvidencniCislo is not null"), 1)
      << "the answer landed on its certificate";
}

TEST_F(StranaNeschopenek, PrevzetiPripaduSHlasenimLekare) {
  int dialogu = 0;
  hx::eneschop::VyberPolozkyENeschop() = [&](const hx::eneschop::TTabulkaVyberu &) { return ++dialogu, 1; };
  sluzba->chovani.dataOperace["IkreDpnVratCiziPripadyDleRc"] =
      "<o:OdpovedData><o:PripadDpn><m:CisloRozhodnuti>000999992403050042</m:CisloRozhodnuti><m:Icpe>99999</m:Icpe>"
      "<m:JmenoLekare>MUDr. Cizí</m:JmenoLekare><m:Jmeno>Eva</m:Jmeno><m:Prijmeni>Horáková</m:Prijmeni>"
      "<m:DatumVystaveni>2024-03-05</m:DatumVystaveni><m:StavPripadu>OTEVRENY</m:StavPripadu></o:PripadDpn>"
      "</o:OdpovedData>";
  akce("Act_Neschopenky_PrevzetiNeschopenky")->trigger();
  EXPECT_EQ(dialogu, 1) << "a single case is still chosen";
  ASSERT_TRUE(ramec()->PrevzetiNeschopenky_InProgress);
  EXPECT_EQ(prvek<TVkEdit>("E_CisloRozhodnuti")->text(), QStringLiteral("000999992403050042"));
  ASSERT_TRUE(ramec()->UlozeniNeschopenky()) << zpravy.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(strana->model()->rowCount(), 1);
  const TRec_Neschopenky r = strana->model()->radky().at(0);
  EXPECT_EQ(r.cisloRozhodnutiIcpeDen, 42);
  EXPECT_TRUE(r.stavElPodani) << "refreshed from the case detail";
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti where typUdalosti = 'HOL' and stavElPodani = 1"), 1);
  std::vector<std::string> operace;
  for (const auto &p : sluzba->prijate())
    if (const auto *o = hx::eneschop::testing::operaceTela(p.telo))
      operace.push_back(o->operace);
  EXPECT_EQ(operace, (std::vector<std::string>{"IkreDpnVratCiziPripadyDleRc", "IkreDpnPripravPodaniHol",
                                               "IkreDpnVratDetailPripadu"}));
}

TEST_F(StranaNeschopenek, BezPacientaJsouAkceVypnuteZruseniPodanePotvrzeniOdmitnuto) {
  napisNovou();
  ASSERT_TRUE(ramec()->UlozeniNeschopenky());
  akce("Act_Neschopenky_ZruseniNeschopenky")->trigger();
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 1) << "a submitted certificate stays";
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Zrušení potvrzení pracovní neschopnosti | Vybrané potvrzení")));
  otevren = false;
  predejPacienta();
  strana->AktualizaceKarty();
  for (const char *a : {"Act_Neschopenky_NovaNeschopenka", "Act_Neschopenky_OpravaNeschopenky",
                        "Act_Neschopenky_UlozeniNeschopenky", "Act_Neschopenky_TiskNeschopenky",
                        "Act_Neschopenky_UkonceniNeschopenky", "Act_Neschopenky_TBydliste"})
    EXPECT_FALSE(akce(a)->isEnabled()) << a;
}

TEST_F(StranaNeschopenek, PotvrzeniOTrvaniZpetUlozeniAOdeslani) {
  // No certificate shown: no confirmation can be started.
  akce("Act_NeschopenkyUdalosti_PotvrzeniOTrvani")->trigger();
  EXPECT_FALSE(ramec()->NovaUdalost_InProgress);
  napisNovou();
  ASSERT_TRUE(ramec()->UlozeniNeschopenky());
  EXPECT_EQ(tistene.size(), 1) << "the accepted certificate printed";
  QWidget *panel = prvek<QWidget>("P_PotvrzeniOTrvani");

  ramec()->NovePotvrzeniOTrvani();
  ASSERT_TRUE(ramec()->NovaUdalost_InProgress);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(prvek<TVkDateEdit>("E_UdalostDatumTrvaKeDni")->Datum().toDate(), QDate::currentDate());
  // "Zpět" leaves the entry without storing anything.
  akce("Act_NeschopenkyUdalosti_Zpet")->trigger();
  EXPECT_FALSE(ramec()->NovaUdalost_InProgress);
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti"), 0);

  // Stored, and No to the question sends nothing.
  ramec()->NovePotvrzeniOTrvani();
  odpovedi = {QMessageBox::No};
  const int predtim = int(sluzba->prijate().size());
  ASSERT_TRUE(ramec()->UlozeniNeschopenkyUdalosti());
  EXPECT_EQ(int(sluzba->prijate().size()), predtim);
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti where typUdalosti = 'PTDPN' and stavElPodani is null and "
                  "neschopenkaId is not null"),
            1);
  // Another, and Yes submits it.
  ramec()->NovePotvrzeniOTrvani();
  ASSERT_TRUE(ramec()->UlozeniNeschopenkyUdalosti());
  EXPECT_TRUE(QByteArray::fromStdString(sluzba->prijate().back().telo).contains("<IkreDpnPripravPodaniPtdpn"));
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti where stavElPodani = 1"), 1);
  EXPECT_EQ(ramec()->G_NeschopenkyUdalosti->rowCount(), 2);
  snimek(*strana, "DESK0C_udalosti.png");
}

TEST_F(StranaNeschopenek, SeznamNikdyNezakryjeCelouStranu) {
  QWidget *seznam = prvek<QWidget>("P_Left");
  strana->resize(1200, 700);
  QTRY_VERIFY(strana->width() == 1200);
  EXPECT_EQ(seznam->maximumWidth(), 1180);
  strana->resize(1366, 700);
  QTRY_VERIFY(strana->width() == 1366);
  EXPECT_EQ(seznam->maximumWidth(), 1346);
}

TEST_F(StranaNeschopenek, FiltrNabiziJenOkAZavrit) {
  bool videno = false;
  QTimer::singleShot(0, [&] {
    QWidget *okno = QApplication::activeModalWidget();
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("HX_F_DESK0C1") && w->isVisible())
        okno = w;
    ASSERT_NE(okno, nullptr);
    videno = okno->windowTitle() == QStringLiteral("Přehled neschopenek - výběr");
    snimek(*okno, "DESK0C1.png");
    okno->findChild<QPushButton *>(QStringLiteral("B_Zavrit"))->click();
  });
  akce("Act_Neschopenky_Filtr")->trigger();
  EXPECT_TRUE(videno);
  EXPECT_EQ(prvek<QLabel>("L_PrehledNeschopenek")->text(), QStringLiteral("Přehled potvrzení prac. neschopností"));
}
