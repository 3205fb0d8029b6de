// The desk's accounts page with the accounts frame, driven by control names: writing an account from the price
// list, storing and numbering it, refusals of a numbered account, copies of plans, closing the patient with an
// unsaved account, a row held by another workstation, the regulatory fee, invalidation, the history, and a cash
// receipt registered with a local sales-registration portal.
#include "economics/tests/ucty_fixture.h"

#include "economics/HX_U_DESK0A.h"
#include "economics/HX_U_HISUCTY01.h"
#include "economics/HX_U_UCTY01.h"
#include "economics/eet_uctu.h"

#include "comm/services/HX_U_EET.h"
#include "core/data/parametry_formularu.h"
#include "comm/services/HX_U_FCE_LOGEET.h"
#include "comm/services/tests/eet_fixture.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <deque>

namespace hx::ucty::testing {
namespace {

class StranaUctu : public UctySuite {
protected:
  void SetUp() override {
    UctySuite::SetUp();
    if (HasFatalFailure())
      return;
    pacId = pacient(QStringLiteral("Nováková"), QStringLiteral("Jana"), hx::registr::testing::rc("855101"));
    sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj) values (?, '2000-01-01', "
                       "'9999-12-31', ?, '111')"),
        {pacId, hx::registr::testing::rc("855101")});
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(": ") + z.text;
      if (!odpovedi.empty()) {
        const auto o = odpovedi.front();
        odpovedi.pop_front();
        return o;
      }
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
    otevrena = true;
    deska = std::make_unique<QWidget>();
    strana = new THX_F_DESK0A(deska.get());
    (new QVBoxLayout(deska.get()))->addWidget(strana);
    strana->FrameCreate(deska.get());
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return otevrena; });
    predejPacienta();
    // Every test starts from the filter of all accounts of the patient.
    strana->HX_F_DESK0A_Filtr = {};
    deska->resize(1366, 768);
    deska->show();
    strana->Aktivace();
  }

  void TearDown() override {
    if (strana)
      strana->FrameDestroy();
    deska.reset();
    hx::ui::odpovedZpravy() = nullptr;
    UctySuite::TearDown();
  }

  THX_F_UCTY01 *ramec() const { return strana->HX_FR_UCTY01; }
  template <class T> T *prvek(const char *nazev) const {
    T *w = strana->findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_NE(w, nullptr) << nazev;
    return w;
  }
  void spust(const char *akce) const {
    QAction *a = strana->findChild<QAction *>(QString::fromLatin1(akce));
    ASSERT_NE(a, nullptr) << akce;
    ASSERT_TRUE(a->isEnabled()) << akce;
    a->trigger();
  }
  bool povoleno(const char *akce) const { return strana->findChild<QAction *>(QString::fromLatin1(akce))->isEnabled(); }
  void napis(const char *pole, const QString &text) const {
    auto *e = prvek<QLineEdit>(pole);
    e->setText(text);
    Q_EMIT e->textEdited(text);
  }

  /// Writes a new account of the codes on the page and stores it.
  void napisUcet(const QStringList &kody) {
    spust("Act_Ucty_NovyUcet");
    spust("Act_Ucty_UlozeniZahlavi");
    for (const QString &k : kody) {
      napis("E_RKodPolUcet", k);
      spust("Act_Ucty_UlozeniRadku");
    }
    spust("Act_Ucty_ZpetRadek");
    spust("Act_Ucty_UlozeniUctu");
  }

  qint32 pacId = 0;
  bool otevrena = false;
  /// The patient while `otevrena` holds, handed to the page as the desk hands him at each change.
  void predejPacienta() {
    TRec_Kartoteka k{};
    if (otevrena) {
      k.id = pacId;
      k.rodCis = hx::registr::testing::rc("855101");
    }
    strana->PrevezmiPacienta(k, {});
  }
  std::unique_ptr<QWidget> deska;
  THX_F_DESK0A *strana = nullptr;
  QStringList zpravy;
  std::deque<QMessageBox::StandardButton> odpovedi;
};

TEST_F(StranaUctu, UcetZCenikuSeUloziAOcisluje) {
  spust("Act_Ucty_NovyUcet");
  EXPECT_EQ(ramec()->AktRezim, THX_F_UCTY01::RezimUpravaZahlaviUctu);
  EXPECT_EQ(prvek<QLineEdit>("E_ICPUcet")->text(), QStringLiteral("11111000"));
  EXPECT_EQ(prvek<QLineEdit>("E_OdbUcet")->text(), QStringLiteral("001"));
  EXPECT_EQ(prvek<QLineEdit>("E_StredUcet")->text(), QStringLiteral("123456"));
  // Entering the ICP selects its trailing zeros: "000000" from the third character, else "000" from the sixth.
  auto *icp = prvek<QLineEdit>("E_ICPUcet");
  for (const auto &[text, vybrano] : {std::pair{"11000000", "000000"}, std::pair{"11111000", "000"}, std::pair{"11111001", ""}}) {
    icp->setText(QString::fromLatin1(text));
    icp->deselect();
    Q_EMIT qApp->focusChanged(nullptr, icp);
    EXPECT_EQ(icp->selectedText(), QString::fromLatin1(vybrano)) << text;
  }
  icp->setText(QStringLiteral("11111000"));
  spust("Act_Ucty_UlozeniZahlavi");
  ASSERT_EQ(ramec()->AktRezim, THX_F_UCTY01::RezimUpravaRadkyUctu);
  napis("E_RKodPolUcet", QStringLiteral("k1"));
  EXPECT_EQ(prvek<QLineEdit>("E_RCenaPolUcet")->text(), QStringLiteral("100,40"));
  EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QStringLiteral("Ošetření"));
  spust("Act_Ucty_UlozeniRadku");
  // The next new item repeats the one just saved; another code brings its own text.
  EXPECT_EQ(prvek<QLineEdit>("E_RKodPolUcet")->text(), QStringLiteral("K1"));
  EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QStringLiteral("Ošetření"));
  napis("E_RKodPolUcet", QStringLiteral("K2"));
  EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QStringLiteral("Konzultace"));
  // A price cleared to 0 is offered the price list's again when the field is entered.
  auto *cena = prvek<QLineEdit>("E_RCenaPolUcet");
  cena->setText(QStringLiteral("0"));
  Q_EMIT qApp->focusChanged(nullptr, cena);
  EXPECT_EQ(cena->text(), QStringLiteral("50,30"));
  spust("Act_Ucty_UlozeniRadku");
  spust("Act_Ucty_ZpetRadek");
  EXPECT_EQ(prvek<QLineEdit>("E_CenaCelkemUcet")->text(), QStringLiteral("150,70"));
  EXPECT_EQ(prvek<QLabel>("L_Mena")->text(), QStringLiteral("Kč"));
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  EXPECT_EQ(pocet("select count(*) from Ucty where pacId = ?", {pacId}), 1);
  EXPECT_EQ(pocet("select count(*) from UctyPolozky"), 2);
  EXPECT_EQ(pocet("select count(*) from UctyDoklady"), 0);
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 1);
  EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  // The number is given by its action; the receipt is rounded to whole crowns.
  spust("Act_Ucty_PridelCisloUctu");
  EXPECT_EQ(radky("select cisDok from UctyDoklady"), QStringList{"1"});
  EXPECT_EQ(radky("select sum(cenaCelkemPol) from UctyDokladyPolozky"), QStringList{"151"});
  EXPECT_EQ(prvek<QLineEdit>("E_CisDokUcet")->text(), QStringLiteral("1"));
  // A numbered account refuses every change.
  for (const char *a : {"Act_Ucty_OpravaZahlavi", "Act_Ucty_NovyRadek", "Act_Ucty_OpravaRadku", "Act_Ucty_ZruseniRadku"}) {
    zpravy.clear();
    spust(a);
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Změna uzavřeného účtu za ošetření: Účet za ošetření je již uzavřen a "
                                                 "vytištěn, nelze provádět žádné jeho změny!")})
        << a;
    EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  }
  zpravy.clear();
  spust("Act_Ucty_ZrusUcetPlan");
  EXPECT_TRUE(zpravy.first().contains(QStringLiteral("uzavřen a vytištěn")));
  EXPECT_EQ(pocet("select count(*) from Ucty"), 1);
}

// The side panel of the billed-items history comes back as wide as the user left it.
TEST_F(StranaUctu, SirkaPostrannihoPaneluSeObnoviAUlozi) {
  ASSERT_TRUE(UlozParametr({QStringLiteral("HX_FR_UCTY01"), QStringLiteral("Doplnky_Width"), QStringLiteral("420")}));
  THX_F_UCTY01 f;
  f.FrameCreate(nullptr);
  f.resize(1360, 700);
  f.show();
  EXPECT_EQ(f.TB_Doplnky->width(), 420);
  auto *delic = qobject_cast<QSplitter *>(f.TB_Doplnky->parentWidget());
  ASSERT_TRUE(delic);
  const QList<int> s = delic->sizes();
  delic->setSizes({s.value(0) + s.value(1) - 380, 380});
  f.FrameDestroy();
  TRec_Params p{QStringLiteral("HX_FR_UCTY01"), QStringLiteral("Doplnky_Width"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, QStringLiteral("380"));
}

// Only a text the user typed outlives a change of the code, in a new item as in a corrected one.
TEST_F(StranaUctu, NapsanyTextZustaneJinyUstoupiKodu) {
  spust("Act_Ucty_NovyUcet");
  spust("Act_Ucty_UlozeniZahlavi");
  napis("E_RKodPolUcet", QStringLiteral("K1"));
  napis("E_RTextPolUcet", QStringLiteral("Ošetření zubu 36"));
  napis("E_RKodPolUcet", QStringLiteral("K2"));
  EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QStringLiteral("Ošetření zubu 36"));
  spust("Act_Ucty_UlozeniRadku");
  napis("E_RKodPolUcet", QStringLiteral("K3"));
  EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QStringLiteral("Náplast"));
  spust("Act_Ucty_UlozeniRadku");
  spust("Act_Ucty_ZpetRadek");
  ASSERT_EQ(ramec()->Polozky.size(), 2);
  EXPECT_EQ(ramec()->Polozky.at(0).p.textPol, QStringLiteral("Ošetření zubu 36"));
  EXPECT_EQ(ramec()->Polozky.at(1).p.textPol, QStringLiteral("Náplast"));
  // Corrected: the typed text stays, the price list's own text gives way to the new code's.
  auto *grid = prvek<TVkDBGrid>("G_PolozkyUcet");
  for (const auto &[radek, text] : {std::pair{0, "Ošetření zubu 36"}, std::pair{1, "Ošetření"}}) {
    grid->setCurrentIndex(grid->model()->index(radek, 0));
    spust("Act_Ucty_OpravaRadku");
    napis("E_RKodPolUcet", QStringLiteral("K1"));
    EXPECT_EQ(prvek<QLineEdit>("E_RTextPolUcet")->text(), QString::fromUtf8(text)) << radek;
    spust("Act_Ucty_ZpetRadek");
  }
}

TEST_F(StranaUctu, ChybnaPolozkaHlasiSvouZpravuAPoleZustava) {
  spust("Act_Ucty_NovyUcet");
  spust("Act_Ucty_UlozeniZahlavi");
  napis("E_RKodPolUcet", QStringLiteral("NENI"));
  spust("Act_Ucty_UlozeniRadku");
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Chyba zadaných údajů: Zadaná ceníková položka neexistuje!")});
  EXPECT_EQ(prvek<QLineEdit>("E_RKodPolUcet")->text(), QStringLiteral("NENI"));
  EXPECT_EQ(ramec()->AktRezim, THX_F_UCTY01::RezimUpravaRadkyUctu);
  EXPECT_TRUE(prvek<QLineEdit>("E_RKodPolUcet")->hasFocus() || !deska->isActiveWindow());
  // The header keeps a wrong ICP typed and says why.
  spust("Act_Ucty_ZpetRadek"); // abandons the new account without items
  EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  spust("Act_Ucty_NovyUcet");
  prvek<QLineEdit>("E_ICPUcet")->setText(QStringLiteral("99999000"));
  zpravy.clear();
  spust("Act_Ucty_UlozeniZahlavi");
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Chyba zadaných údajů: Zadané IČL/IČP neexistuje!")});
  EXPECT_EQ(prvek<QLineEdit>("E_ICPUcet")->text(), QStringLiteral("99999000"));
  EXPECT_EQ(ramec()->AktRezim, THX_F_UCTY01::RezimUpravaZahlaviUctu);
}

TEST_F(StranaUctu, PlanSeZkopirujeDoUctuSDnesnimDatemAPrepoctenouDph) {
  spust("Act_Ucty_NovyPlan");
  spust("Act_Ucty_UlozeniZahlavi");
  prvek<TVkDateEdit>("E_RDatPolPlan")->setDatum(TDateTime::today().addDays(200));
  napis("E_RKodPolPlan", QStringLiteral("K3"));
  spust("Act_Ucty_UlozeniRadku");
  spust("Act_Ucty_ZpetRadek");
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  EXPECT_EQ(radky("select typUcet from Ucty"), QStringList{"P"});
  // A plan has its receipt row without number and the prices of every item, rounded as a receipt: 1.37 to 1.00
  // with the VAT taken out of it.
  EXPECT_EQ(radky("select coalesce(cisDok, -1) from UctyDoklady"), QStringList{"-1"});
  EXPECT_EQ(radky("select cenaDphPol, cenaCelkemPol from UctyDokladyPolozky"), QStringList{"0.0909|1"});
  ASSERT_TRUE(povoleno("Act_Ucty_NovyUcetZPlanu"));
  spust("Act_Ucty_NovyUcetZPlanu");
  EXPECT_EQ(ramec()->Akt_TypUcet, QStringLiteral("U"));
  ASSERT_EQ(ramec()->Polozky.size(), 1);
  EXPECT_EQ(ramec()->Polozky.first().p.datPol, TDateTime::today());
  EXPECT_EQ(ramec()->Polozky.first().d.cenaDphPol, Currency::fromUnits(0, 1200));
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_EQ(radky("select typUcet from Ucty order by typUcet"), (QStringList{"P", "U"}));
  // On an account line the copy-of-plan action is off.
  EXPECT_EQ(ramec()->Akt_Rec_Ucty.typUcet, QStringLiteral("U"));
  EXPECT_FALSE(povoleno("Act_Ucty_NovyUcetZPlanu"));
  // A plan's own copy is a plan with the stored prices; a plan cannot be invalidated.
  auto *g = prvek<TVkDBGrid>("G_Ucty");
  for (int i = 0; i < g->model()->rowCount() && ramec()->Akt_Rec_Ucty.typUcet != QLatin1String("P"); ++i)
    g->setCurrentIndex(g->model()->index(i, 1));
  ASSERT_EQ(ramec()->Akt_Rec_Ucty.typUcet, QStringLiteral("P"));
  spust("Act_Ucty_ZneplatneniUcetPlan");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zneplatnění cenového plánu ošetření: Cenový plán ošetření nelze zneplatnit!"));
  spust("Act_Ucty_NovyUcetPlan_Kopie");
  EXPECT_EQ(ramec()->Akt_TypUcet, QStringLiteral("P"));
  ASSERT_EQ(ramec()->Polozky.size(), 1);
  EXPECT_EQ(ramec()->Polozky.first().d.cenaCelkemPol, Currency(1));
  EXPECT_EQ(ramec()->Polozky.first().d.cenaDphPol, Currency::fromRaw(909));
}

TEST_F(StranaUctu, ZavreniPacientaSRozepsanymUctemSePtaANeHoNecha) {
  spust("Act_Ucty_NovyUcet");
  spust("Act_Ucty_UlozeniZahlavi");
  napis("E_RKodPolUcet", QStringLiteral("K1"));
  spust("Act_Ucty_UlozeniRadku");
  // Another page shown and this one again: the typed account stays.
  EXPECT_TRUE(strana->Deaktivace());
  strana->Aktivace();
  EXPECT_TRUE(ramec()->ZmenaUctu_InProgress);
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(strana->UzavreniPacienta());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Uzavření rozepsaného účtu/cenového plánu: Opravdu si přejete uzavřít rozepsaný "
                                          "účet/cenový plán bez uložení?"));
  EXPECT_TRUE(ramec()->ZmenaUctu_InProgress);
  EXPECT_EQ(ramec()->Polozky.size(), 1);
  odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(strana->UzavreniPacienta());
  EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  EXPECT_EQ(pocet("select count(*) from Ucty"), 0);
}

TEST_F(StranaUctu, DruhaStaniceDostaneZpravuOZamcenemRadku) {
  napisUcet({QStringLiteral("K1")});
  const QString id = hodnota(QStringLiteral("select id from Ucty")).toString();
  {
    QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina_stanice"), database().host(), -1, database().name(), {}, {});
    hx::data::Transakce t(jina);
    hx::data::spust(jina, QStringLiteral("select * from Ucty where id = ? for update"), {id});
    zamceno.clear();
    spust("Act_Ucty_OpravaZahlavi");
    EXPECT_EQ(zamceno.size(), 1);
    EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("jina_stanice"));
  spust("Act_Ucty_OpravaZahlavi");
  EXPECT_TRUE(ramec()->ZmenaUctu_InProgress);
  // The change keeps its lock while another page of the desk is shown.
  EXPECT_TRUE(strana->Deaktivace());
  strana->Aktivace();
  EXPECT_TRUE(ramec()->ZmenaUctu_InProgress);
  {
    QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina_stanice2"), database().host(), -1, database().name(), {}, {});
    hx::data::Transakce t(jina);
    QSqlQuery q(jina);
    EXPECT_FALSE(q.exec(QStringLiteral("select * from Ucty where id = '%1' for update nowait").arg(id)));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("jina_stanice2"));
}

TEST_F(StranaUctu, RegulacniPoplatek) {
  TRec_PojDoklady d{};
  d.rok = qint16(QDate::currentDate().year());
  d.pracoviste = QStringLiteral("PRAK");
  d.icp = QStringLiteral("11111000");
  d.odb = QStringLiteral("001");
  d.stred = QStringLiteral("123456");
  TRec_PojVykony v{};
  v.datVyk = TDateTime::today().addDays(-1);
  TRec_Cenik c;
  ASSERT_TRUE(NajdiCenikovouPolozku(db(), QStringLiteral("R"), QStringLiteral("RP30"), {}, TDateTime::today(), c));
  // No account being written: a new unsaved account with the fee, quantity 1, dated by the procedure.
  ASSERT_TRUE(strana->ZaznamenejRegulacniPoplatek(d, v, c));
  EXPECT_TRUE(ramec()->NovyUcet_InProgress);
  ASSERT_EQ(ramec()->Polozky.size(), 1);
  EXPECT_EQ(ramec()->Polozky.first().p.mnoPol, 1);
  EXPECT_EQ(ramec()->Polozky.first().p.datPol, v.datVyk);
  EXPECT_TRUE(ramec()->Polozky.first().p.regPopl);
  EXPECT_EQ(ramec()->Akt_Rec_Ucty.ordinace, QStringLiteral("ORD1"));
  EXPECT_EQ(strana->AktivniPrvek, ramec()->G_PolozkyUcet);
  EXPECT_EQ(pocet("select count(*) from Ucty"), 0);
  // The same doctor adds to it; another ICP records nothing.
  EXPECT_TRUE(strana->ZaznamenejRegulacniPoplatek(d, v, c));
  EXPECT_EQ(ramec()->Polozky.size(), 2);
  d.icp = QStringLiteral("22222000");
  EXPECT_FALSE(strana->ZaznamenejRegulacniPoplatek(d, v, c));
  EXPECT_EQ(ramec()->Polozky.size(), 2);
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_EQ(pocet("select count(*) from UctyPolozky where regPopl = 1"), 2);
  // With the series exhausted and numbering at storing on, nothing is recorded and the user is told why; the
  // page stays on the stored account.
  const QUuid ulozeny = ramec()->Akt_Rec_Ucty.id;
  dm->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu = true;
  dm->Rec_CisRada_Ucty = {0, 0};
  zpravy.clear();
  d.icp = QStringLiteral("11111000");
  EXPECT_FALSE(strana->ZaznamenejRegulacniPoplatek(d, v, c));
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Přidělení čísla účtu: Není možně přidělit číslo účtu.\n\nPravděpodobně "
                                               "došlo k překročení nastavené číselné řady účtů!")});
  EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  EXPECT_EQ(ramec()->Akt_Rec_Ucty.id, ulozeny);
  EXPECT_EQ(pocet("select count(*) from UctyPolozky"), 2);
}

TEST_F(StranaUctu, ZneplatneniJenVytistenehoUctu) {
  napisUcet({QStringLiteral("K1")});
  spust("Act_Ucty_ZneplatneniUcetPlan");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zneplatnění účtu za ošetření pacienta: Účet za ošetření ještě nebyl vytištěn, "
                                          "nelze zneplatnit!"));
  dm->Rec_CisRada_Ucty = {125, 999};
  spust("Act_Ucty_PridelCisloUctu");
  odpovedi = {QMessageBox::No};
  spust("Act_Ucty_ZneplatneniUcetPlan");
  EXPECT_EQ(zpravy.last(),
            QStringLiteral("Zneplatnění účtu za ošetření pacienta: Opravdu si přejete zneplatnit účet za ošetření číslo 125?"));
  EXPECT_EQ(pocet("select count(*) from Ucty where neplatny = 1"), 0);
  spust("Act_Ucty_ZneplatneniUcetPlan");
  EXPECT_EQ(pocet("select count(*) from Ucty where neplatny = 1"), 1);
  spust("Act_Ucty_ZneplatneniUcetPlan");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zneplatnění účtu za ošetření pacienta: Účet za ošetření pacienta je neplatný!"));
  // The invalid account's items leave the history.
  EXPECT_EQ(NactiHistoriiUctu(db(), pacId).size(), 0);
}

TEST_F(StranaUctu, HistoriePolozekBezPlanuANeplatnych) {
  napisUcet({QStringLiteral("K1"), QStringLiteral("K2")});
  spust("Act_Ucty_NovyPlan");
  spust("Act_Ucty_UlozeniZahlavi");
  napis("E_RKodPolPlan", QStringLiteral("K3"));
  spust("Act_Ucty_UlozeniRadku");
  spust("Act_Ucty_ZpetRadek");
  spust("Act_Ucty_UlozeniUctu");
  const auto h = NactiHistoriiUctu(db(), pacId);
  ASSERT_EQ(h.size(), 2);
  EXPECT_EQ(h.at(0).kodPol, QStringLiteral("K1"));
  EXPECT_EQ(strana->findChild<THX_F_HISUCTY01 *>()->G_HisUcty->model()->rowCount(), 2);
  otevrena = false;
  predejPacienta();
  strana->AktualizaceKarty();
  EXPECT_EQ(strana->findChild<THX_F_HISUCTY01 *>()->G_HisUcty->model()->rowCount(), 0);
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 0);
}

TEST_F(StranaUctu, VychoziFiltrUkazeJenLetosniPlatneAktualnihoPracoviste) {
  strana->HX_F_DESK0A_Filtr.NactiParametry(QStringLiteral("nikde_ulozeny"));
  napisUcet({QStringLiteral("K1")});
  sql(QStringLiteral("insert into Ucty (id, pacId, typUcet, rok, mesic, pracoviste) values (gen_random_uuid(), ?, 'U', ?, 1, "
                     "'PRAK'), (gen_random_uuid(), ?, 'U', ?, 1, 'ZUB')"),
      {pacId, QDate::currentDate().year() - 1, pacId, QDate::currentDate().year()});
  strana->ZobrazUcty({});
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 1);
  EXPECT_EQ(prvek<QLabel>("L_PrehledUctu")->text(), QStringLiteral("Přehled účtů/cenových plánů (výběr)"));
  hx::ui::testing::snimekOkna(deska.get());
}

// The filter's lists reach the server as values; one that cannot be read is refused by the dialog and, when
// stored so, named by the page.
TEST_F(StranaUctu, FiltrVazeHodnotyAOdmitneChybnySeznam) {
  napisUcet({QStringLiteral("K1")});
  strana->HX_F_DESK0A_Filtr.Lekari = QStringLiteral("11111000' or '1'='1");
  strana->ZobrazUcty({});
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 0);
  strana->HX_F_DESK0A_Filtr.Lekari = QStringLiteral("11111000-11111999");
  strana->ZobrazUcty({});
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 1);
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  strana->HX_F_DESK0A_Filtr.Strediska = QStringLiteral("1-2-3");
  strana->ZobrazUcty({});
  EXPECT_EQ(prvek<TVkDBGrid>("G_Ucty")->model()->rowCount(), 0);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Účty, cenové plány - Zobrazení přehledu: Chybně zadaný rozsah „1-2-3“")))
      << zpravy.first().toStdString();
  zpravy.clear();

  THX_F_DESK0A1 dlg;
  THX_F_DESK0A_Filtr f = strana->HX_F_DESK0A_Filtr;
  hx::ui::testing::kdyz([&dlg] { return dlg.isVisible(); },
                        [&] {
                          dlg.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
                          EXPECT_TRUE(dlg.isVisible());
                          EXPECT_EQ(dlg.E_Strediska->text(), QStringLiteral("1-2-3"));
                          dlg.E_Strediska->setText(QStringLiteral("123456"));
                          dlg.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
                        },
                        [&dlg] { dlg.setModalResult(TVkForm::mrCancel); });
  ASSERT_TRUE(dlg.FiltrUcty(f));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Chyba zadaných údajů: Chybně zadaný rozsah „1-2-3“")));
  EXPECT_EQ(f.Strediska, QStringLiteral("123456"));
}

TEST_F(StranaUctu, PrazdnyUcetZmiziNeboSePtaNaSmazani) {
  // A new account whose header was saved and which is left without items goes without a question.
  spust("Act_Ucty_NovyUcet");
  spust("Act_Ucty_UlozeniZahlavi");
  spust("Act_Ucty_ZpetRadek");
  EXPECT_FALSE(ramec()->ZmenaUctu_InProgress);
  EXPECT_TRUE(zpravy.isEmpty());
  // A stored account that loses all its items asks before it is deleted.
  napisUcet({QStringLiteral("K1")});
  spust("Act_Ucty_ZruseniRadku");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zrušení položky: Opravdu si přejete zrušit vybranou položku?"));
  odpovedi = {QMessageBox::No};
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Prázdný účet za ošetření/cenový plán ošetření: Účet za ošetření/cenový plán "
                                          "ošetření neobsahuje žádné položky.\n\nPřejete si jej smazat?"));
  EXPECT_EQ(pocet("select count(*) from Ucty"), 1);
  spust("Act_Ucty_UlozeniUctu");
  EXPECT_EQ(pocet("select count(*) from Ucty") + pocet("select count(*) from UctyPolozky"), 0);
}

/// The desk page with the practice registering its sales at a local portal over HTTPS that demands the
/// practice's certificate and answers in the EET v3 format.
class StranaUctuEet : public StranaUctu {
protected:
  void SetUp() override {
    StranaUctu::SetUp();
    if (HasFatalFailure())
      return;
    using namespace hx::soap::testing;
    duvera = std::make_unique<DuveraPeeru>();
    const TPkiPeeru &pki = TPkiPeeru::instance();
    crypto::testing::zapisSoubor(crypto::KonfiguraceUlozist().osobni.first() + QStringLiteral("/eet.pem"),
                                 crypto::testing::pemCertifikatu(pki.klient) + crypto::testing::pemKlice(pki.klient));
    peer = std::make_unique<SoapPeer>([this](const TPrijaty &) { return TOdpovedPeeru{200, odpoved}; });
    hx::eet::TParametryEET p;
    p.eetURL = peer->url(QStringLiteral("/eet"));
    p.eetPodpisCertifikatSN = pki.klient.serioveCislo();
    p.eetTimeout = 10;
    hx::eet::ZdrojParametruEET() = [p] { return p; };
    hx::eet::VytvorLogEET();
    puvodniKlient = TEetUctu::instance().klient;
    TEetUctu::instance().klient = TEetUctu::KlientPortalu();
    parametry->Rec_Parametry.dic = QStringLiteral("1212121218");
    parametry->Rec_Parametry.eet.eetTrzbyAutomatickyRegistrovat = true;
    parametry->Rec_Parametry.eet.eetProvozovna = QStringLiteral("273");
    dm->Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = true;
  }
  void TearDown() override {
    TEetUctu::instance().klient = puvodniKlient;
    hx::eet::UvolniLogEET();
    hx::eet::ZdrojParametruEET() = {};
    peer.reset();
    duvera.reset();
    StranaUctu::TearDown();
  }
  /// The value of an attribute of the message the portal received.
  std::string atribut(const std::string &nazev) const {
    const auto p = peer->prijate();
    if (p.empty())
      return "<nic>";
    const std::string &xml = p.back().telo, klic = " " + nazev + "=\"";
    const size_t od = xml.find(klic);
    if (od == std::string::npos)
      return "<chybí>";
    const size_t z = od + klic.size();
    return xml.substr(z, xml.find('"', z) - z);
  }

  std::unique_ptr<hx::soap::testing::DuveraPeeru> duvera;
  std::unique_ptr<hx::soap::testing::SoapPeer> peer;
  std::string odpoved;
  TEetUctu::Klient puvodniKlient;
};

TEST_F(StranaUctuEet, HotovostniDokladSeZaregistrujeAUloziFik) {
  const std::string fik = "b3a09b52-7c87-4014-a496-4c7a53cf9125-ff";
  odpoved = hx::eet::testing::odpovedPrijata(fik);
  dm->Rec_CisRada_Ucty = {41, 999};
  napisUcet({QStringLiteral("K1"), QStringLiteral("K2")});
  spust("Act_Ucty_PridelCisloUctu");
  EXPECT_EQ(radky("select cisDok, eetProvozovna, eetCisloUctenky, coalesce(eetFik, '-') from UctyDoklady"),
            QStringList{"41|273|OORD141|-"});
  ASSERT_TRUE(povoleno("Act_Ucty_RegistraceTrzby"));
  spust("Act_Ucty_RegistraceTrzby");
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  ASSERT_EQ(peer->prijate().size(), 1u);
  EXPECT_EQ(peer->prijate().front().soapAction, hx::eet::kAkceOdeslaniTrzby);
  EXPECT_EQ(atribut("porad_cis"), "OORD141");
  EXPECT_EQ(atribut("id_provoz"), "273");
  EXPECT_EQ(atribut("id_pokl"), QSysInfo::machineHostName().toStdString());
  EXPECT_EQ(atribut("dic_popl"), "CZ1212121218");
  EXPECT_EQ(atribut("celk_trzba"), "151.00"); // the receipt's total rounded to whole crowns
  const QStringList kody = radky("select eetFik, eetBpk, length(eetPpk) > 0 from UctyDoklady");
  ASSERT_EQ(kody.size(), 1);
  EXPECT_EQ(kody.first().section(u'|', 0, 0).toStdString(), fik);
  // The receipt's control codes are stored beside it, bkp as the message carried it.
  const QString bkp = kody.first().section(u'|', 1, 1);
  EXPECT_EQ(bkp.size(), 44) << "five groups of eight digits";
  EXPECT_NE(peer->prijate().front().telo.find(bkp.toStdString()), std::string::npos);
  EXPECT_TRUE(kody.first().endsWith(QStringLiteral("|true")));
  // A refused receipt keeps the codes it has and says why.
  odpoved = hx::eet::testing::odpovedOdmitnuta();
  spust("Act_Ucty_RegistraceTrzby");
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().contains(QStringLiteral("Neplatny podpis SOAP zpravy"))) << zpravy.first().toStdString();
  EXPECT_EQ(radky("select eetFik from UctyDoklady"), QStringList{QString::fromStdString(fik)});
}

} // namespace
} // namespace hx::ucty::testing
