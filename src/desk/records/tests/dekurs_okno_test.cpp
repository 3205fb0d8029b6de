// The daily notes page driven by its controls: a note written, held by another workstation, corrected, signed,
// and changed in the table behind the signature.
#include "zaznamy_fixture.h"

#include "desk/HX_U_DESK21.h"
#include "desk/records/HX_U_DESK12.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QScrollBar>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using namespace hx::crypto;
using namespace hx::crypto::testing;

class DekursOkno : public ZaznamySuite {
protected:
  static void SetUpTestSuite() {
    ZaznamySuite::SetUpTestSuite();
    pki = new TTestovaciPKI;
  }
  static void TearDownTestSuite() {
    delete pki;
    pki = nullptr;
    ZaznamySuite::TearDownTestSuite();
  }
  void SetUp() override {
    ZaznamySuite::SetUp();
    if (HasFatalFailure())
      return;
    slozky = std::make_unique<SlozkyUlozist>();
    slozky->pridej(QStringLiteral("duveryhodne"), QStringLiteral("koren.pem"), pki->koren);
    slozky->pridej(QStringLiteral("mezilehle"), QStringLiteral("mezi.pem"), pki->mezi);
    slozky->pridej(QStringLiteral("osobni"), QStringLiteral("lekar.pem"), pki->lekar, true);
    SluzbyCertifikatu().zprava = [this](TSluzbyCertifikatu::Ikona, const QString &t, const QString &x) {
      zpravy << t + QStringLiteral(": ") + x;
    };
    dm->Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu = pki->lekar.serioveCislo();
  }
  void TearDown() override {
    SluzbyCertifikatu() = {};
    slozky.reset();
    ZaznamySuite::TearDown();
  }

  static THX_F_DESK12 *stranaDekursu(THX_F_DESK01 *d) { return dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs")); }
  template <class T> static T *prvek(QWidget *w, const char *jmeno) {
    T *p = w->findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_NE(p, nullptr) << jmeno;
    return p;
  }
  static QAction *akce(QWidget *w, const char *jmeno) { return prvek<QAction>(w, jmeno); }
  /// The page of a desk opened on the patient, who has one unsigned note of today by the user.
  THX_F_DESK12 *stranaSDekursem(qint32 pac, const char *autor) {
    hx::data::spust(db(), QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, icp, textDekursRTF, UserName) "
                                         "values (?, 'PRAK', now(), '11223344', ?, ?)"),
                    {pac, QByteArray("{\\rtf1 zaznam}"), QString::fromLatin1(autor)});
    return stranaDekursu(deskSPacientem(pac, "Dekurs"));
  }
  static QSqlRecord radek(qint32 id) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select * from Dekursy where id = ?"), {id}, r);
    return r;
  }

  static inline const TTestovaciPKI *pki = nullptr;
  std::unique_ptr<SlozkyUlozist> slozky;
};

TEST_F(DekursOkno, ADoctorWritesCorrectsAndSignsANoteAnotherWorkstationIsRefusedAndATableChangeShowsAsTampered) {
  const qint32 pac = pacientSKartou(QStringLiteral("Horáková"), QStringLiteral("Marie"), "665101");
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  ASSERT_NE(d, nullptr);
  THX_F_DESK12 *s = stranaDekursu(d);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->JeDostupna());
  ASSERT_TRUE(akce(s, "Act_Dekursy_Novy")->isEnabled());
  EXPECT_FALSE(akce(s, "Act_Dekursy_Oprava")->isEnabled()) << "an empty list has nothing to correct";

  akce(s, "Act_Dekursy_Novy")->trigger();
  ASSERT_TRUE(s->JeRozepsanyDekurs());
  EXPECT_EQ(prvek<TVkComboEdit>(s, "E_ICP")->text(), "11223344") << "the workplace's default doctor";
  EXPECT_TRUE(s->HX_FR_RichView->GetContentPlainText().startsWith("Subjektivně:")) << "the skeleton without a template";
  EXPECT_TRUE(akce(s, "Act_Dekursy_Ulozeni")->isEnabled());
  EXPECT_FALSE(akce(s, "Act_Dekursy_Novy")->isEnabled());

  prvek<TVkComboEdit>(s, "E_Dia1")->setText(QStringLiteral("X99"));
  s->HX_FR_RichView->SetContentPlainText(QStringLiteral("Subjektivně: kašel tři dny"));
  akce(s, "Act_Dekursy_Ulozeni")->trigger();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.takeFirst(), "Chyba zadaných údajů: Chybně zadaná diagnóza!");
  EXPECT_TRUE(s->JeRozepsanyDekurs()) << "a broken rule keeps the note in the editor";

  prvek<TVkComboEdit>(s, "E_Dia1")->setText(QStringLiteral("J06"));
  prvek<TVkMaskEdit>(s, "E_CasDekurs")->setText(QStringLiteral("08:30"));
  akce(s, "Act_Dekursy_Ulozeni")->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_FALSE(s->JeRozepsanyDekurs());
  ASSERT_EQ(s->Radky().size(), 1);
  const qint32 id = s->Radky().first().rec.id;
  QSqlRecord r = radek(id);
  EXPECT_EQ(r.value("pacId").toInt(), pac);
  EXPECT_EQ(r.value("pracoviste").toString(), "PRAK");
  EXPECT_EQ(r.value("dia1").toString(), "J06");
  EXPECT_TRUE(r.value("dia2").isNull());
  EXPECT_TRUE(r.value("textDekurs").isNull());
  EXPECT_EQ(r.value("datDekurs").toDateTime().time().toString("hh:mm"), "08:30");
  EXPECT_TRUE(QString::fromUtf8(r.value("textDekursRTF").toByteArray()).startsWith("{\\rtf"));
  EXPECT_TRUE(r.value("sign").isNull());
  EXPECT_EQ(s->Radky().first().signVerified, -1);
  snimek(s);

  // Another workstation holds the row: the correction is refused with the locked-row message.
  {
    QSqlDatabase druha = QSqlDatabase::cloneDatabase(db(), QStringLiteral("druha_stanice"));
    ASSERT_TRUE(druha.open());
    {
      hx::data::Transakce t(druha);
      QSqlRecord zamceny;
      ASSERT_TRUE(hx::data::zamkniRadek(druha, QStringLiteral("Dekursy"), QStringLiteral("id"), id, zamceny));
      akce(s, "Act_Dekursy_Oprava")->trigger();
      ASSERT_EQ(zpravy.size(), 1);
      EXPECT_EQ(zpravy.takeFirst(), "Uzamčený záznam: Nelze provést požadovanou operaci! Zvolený záznam má "
                                    "pravděpodobně uzamčen jiný uživatel.");
      EXPECT_FALSE(s->JeRozepsanyDekurs());
    }
    druha.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("druha_stanice"));

  akce(s, "Act_Dekursy_Oprava")->trigger();
  ASSERT_TRUE(s->JeRozepsanyDekurs());
  s->HX_FR_RichView->SetContentPlainText(QStringLiteral("Subjektivně: kašel týden, teplota"));
  akce(s, "Act_Dekursy_Ulozeni")->trigger();
  ASSERT_FALSE(s->JeRozepsanyDekurs());
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(s->Radky().first().rec.id, id) << "a correction keeps the row";
  EXPECT_TRUE(s->Radky().first().rec.textDekursRTF.contains("teplota"));

  // Signing: the certificate of the user's serial, confirmed with OK.
  odpovedi << QMessageBox::Ok;
  akce(s, "Act_Dekursy_DigitalnePodepsat")->trigger();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.takeFirst().startsWith("Digitální podpis záznamu dekursu: Obsah záznamu dekursu bude podepsán"));
  ASSERT_FALSE(radek(id).value("sign").isNull());
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(s->Radky().first().signVerified, 1);
  EXPECT_EQ(s->G_Dekursy->model()->index(0, 0).data(Qt::UserRole).toInt(), 1);

  akce(s, "Act_Dekursy_Oprava")->trigger();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.takeFirst(),
            "Oprava záznamu dekursu: Obsah dekursu je opatřen digitálním podpisem, nelze již opravovat!");
  EXPECT_FALSE(s->JeRozepsanyDekurs());

  // Someone changes the text in the table behind the signature.
  hx::data::spust(db(), QStringLiteral("update Dekursy set textDekursRTF = convert_to(replace(convert_from("
                                       "textDekursRTF, 'UTF8'), 'teplota', 'bez teploty'), 'UTF8') where id = ?"),
                  {id});
  s->AktualizaceKarty();
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(s->Radky().first().signVerified, 0);
  EXPECT_TRUE(s->HX_FR_RichViewPredchozi->GetContentPlainText().contains("Obsah záznamu dekursu se nepodařilo ověřit!"));
}

TEST_F(DekursOkno, AnotherUsersNoteIsSignedOnlyWithTheRightToSignTheRecordsOfOthers) {
  // The right is a row of the rights codebook, so that an administrator can put it into a rights group.
  QSqlRecord pravo;
  ASSERT_TRUE(hx::data::prvniRadek(db(), QStringLiteral("select typOpr from CisOpravneni where kod = 'ZAZ_PodpisCizich'"), {},
                                   pravo));
  EXPECT_EQ(pravo.value(0).toInt(), 0) << "a function right";
  const struct {
    bool udeleno;
    const char *rc;
  } pripady[] = {{false, "705101"}, {true, "705103"}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.udeleno ? "granted" : "not granted");
    hx::data::spust(db(), QStringLiteral("delete from UsersOpravneni where username = ?"), {uzivatel()});
    hx::data::spust(db(), QStringLiteral("delete from CisOpravneniSkupin where skupina = 'PODPISY'"));
    if (p.udeleno) {
      hx::data::spust(db(), QStringLiteral("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA) values "
                                           "('PODPISY', 'ZAZ_PodpisCizich', '*', 1, 1)"));
      hx::data::spust(db(), QStringLiteral("insert into UsersOpravneni (username, skupina) values (?, 'PODPISY')"), {uzivatel()});
    }
    const qint32 pac = pacientSKartou(QStringLiteral("Cizí"), QStringLiteral("Jana"), p.rc);
    THX_F_DESK12 *s = stranaSDekursem(pac, "jiny_lekar");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Radky().size(), 1);
    dmopr->nekontrolovat = false; // a user whose rights are read from his rights groups
    dmopr->prvni_spusteni = true;
    zpravy.clear();
    odpovedi << QMessageBox::Ok;
    EXPECT_EQ(s->PodpisDekursu(), p.udeleno);
    ASSERT_FALSE(zpravy.isEmpty());
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select sign from Dekursy where pacId = ?"), {pac}, r);
    if (p.udeleno) {
      EXPECT_TRUE(zpravy.first().startsWith("Digitální podpis záznamu dekursu: Obsah záznamu dekursu bude podepsán"))
          << zpravy.first().toStdString();
      EXPECT_FALSE(r.value(0).isNull());
    } else {
      EXPECT_EQ(zpravy.size(), 1);
      EXPECT_TRUE(zpravy.first().contains("jen jeho autor")) << zpravy.first().toStdString();
      EXPECT_TRUE(r.value(0).isNull());
    }
    odpovedi.clear();
  }
}

TEST_F(DekursOkno, ANoteSignedElsewhereAfterTheListWasReadIsNotOpenedForCorrection) {
  const qint32 pac = pacientSKartou(QStringLiteral("Podepsaná"), QStringLiteral("Eva"), "705102");
  THX_F_DESK12 *s = stranaSDekursem(pac, "lekar");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 1);
  // Another workstation signs the note while this page still lists it unsigned.
  hx::data::spust(db(), QStringLiteral("update Dekursy set sign = ? where pacId = ?"), {QByteArray("podpis"), pac});
  akce(s, "Act_Dekursy_Oprava")->trigger();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.first(), "Oprava záznamu dekursu: Obsah dekursu je opatřen digitálním podpisem, nelze již opravovat!");
  EXPECT_FALSE(s->JeRozepsanyDekurs());
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_FALSE(s->Radky().first().rec.sign.isEmpty()) << "the list shows the note as it is stored now";
}

// Years of notes: the view holds every note's text from the start, shows the newest at once and the earlier ones as
// the user scrolls up to them, with what is in sight kept in place; the top of the view and a note chosen in the list
// are shown whatever is still hidden above them.
TEST_F(DekursOkno, TheEarlierNotesOfYearsComeIntoTheViewAsItIsScrolledToThem) {
  const qint32 pac = pacientSKartou(QStringLiteral("Dlouholetá"), QStringLiteral("Marie"), "455102");
  hx::data::spust(db(), QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, icp, textDekursRTF, UserName) "
                                       "select ?, 'PRAK', timestamp '2016-01-04 08:00' + m * interval '15 days', '11223344', "
                                       "convert_to('{\\rtf1 Subjektivne: kasel ' || m || '.\\par Zaver: klid.\\par}', 'UTF8'), "
                                       "'lekar' from generate_series(1, 60) m"),
                  {pac});
  THX_F_DESK12 *s = stranaDekursu(deskSPacientem(pac, "Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 60);
  hx::ui::RichViewEditor *v = s->HX_FR_RichViewPredchozi->RichViewEdit;
  zpracuj();
  snimek(s);
  const QString text = s->HX_FR_RichViewPredchozi->GetContentPlainText();
  EXPECT_TRUE(text.contains("kasel 1.") && text.contains("kasel 60.")) << "every note is in the view's text";
  // A note not yet read into the view is not shown either.
  const auto viditelna = [v](int m) {
    const QTextCursor k = v->document()->find(QStringLiteral("kasel %1.").arg(m));
    return !k.isNull() && k.block().isVisible();
  };
  const auto prvniViditelna = [&viditelna] {
    int m = 1;
    while (m < 60 && !viditelna(m))
      ++m;
    return m;
  };
  EXPECT_TRUE(viditelna(60));
  const int prvni = prvniViditelna();
  EXPECT_GT(prvni, 1) << "ten years are not laid out at the open";

  // Scrolled up to less than half a screen above what is in sight: earlier notes come in above it, and what is in
  // sight moves by the scrolled pixel only.
  QScrollBar *posuvnik = v->verticalScrollBar();
  const int prah = v->viewport()->height() / 2;
  ASSERT_GE(posuvnik->maximum(), prah);
  posuvnik->setValue(prah);
  ASSERT_EQ(prvniViditelna(), prvni);
  const QTextCursor vDohledu = v->cursorForPosition(QPoint(20, 10));
  const int y = v->cursorRect(vDohledu).top();
  posuvnik->setValue(prah - 1);
  EXPECT_LT(prvniViditelna(), prvni);
  EXPECT_EQ(v->cursorRect(vDohledu).top(), y + 1);
  EXPECT_GE(posuvnik->value(), prah);

  // A note chosen in the list is shown, laid out, at its heading.
  s->G_Dekursy->setCurrentIndex(s->G_Dekursy->model()->index(0, 2));
  zpracuj();
  EXPECT_TRUE(viditelna(1));
  // Days and months under ten keep their zero in the list and show without it in the headings.
  const QAbstractItemModel *seznam = s->G_Dekursy->model();
  EXPECT_EQ(seznam->index(1, 2).data().toString(), "03.02.2016");
  EXPECT_EQ(seznam->index(19, 2).data().toString(), "30.10.2016");
  EXPECT_FALSE(v->document()->find(QStringLiteral("Vyšetření dne: 3.2.2016 IČL/IČP: 11223344")).isNull());
  EXPECT_FALSE(v->document()->find(QStringLiteral("Vyšetření dne: 30.10.2016 IČL/IČP: 11223344")).isNull());
  const QRect nadpis = v->cursorRect(QTextCursor(v->document()->findBlockByNumber(0)));
  EXPECT_TRUE(v->viewport()->rect().intersects(nadpis)) << "the first note's heading is in sight";

  // Reopened, the view is built anew with only the newest notes laid out; its top shows the oldest.
  s->AktualizaceKarty();
  zpracuj();
  EXPECT_FALSE(viditelna(1));
  posuvnik->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_TRUE(viditelna(1));
  EXPECT_EQ(posuvnik->value(), 0);
}

// Years of notes, some centred, the newest of plain text: only the newest are read into the view at the open (and
// the last formatted one, where the view's cursor stands), the earlier ones as the view is scrolled up to them, with
// what is in sight kept in place; every way to the whole text takes every note once and in order and leaves hidden
// what was, and every heading looks the same whenever its note came in.
TEST_F(DekursOkno, TheEarlierNotesAreReadAsTheyComeIntoTheViewAndEveryWholeTextHasThemAll) {
  const qint32 pac = pacientSKartou(QStringLiteral("Pozdní"), QStringLiteral("Alena"), "465103");
  hx::data::spust(db(), QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, icp, textDekurs, textDekursRTF, "
                                       "UserName) select ?, 'PRAK', timestamp '2016-01-04 08:00' + m * interval '15 days', "
                                       "'11223344', case when m > 45 then 'Subjektivne: kasel ' || m || '.' || "
                                       "repeat(E'\\nklid', 6) end, case when m <= 45 then convert_to('{\\rtf1' || case "
                                       "when m % 2 = 1 then '\\qc' else '' end || ' Subjektivne: kasel ' || m || '.' || "
                                       "repeat('\\par klid', 6) || '\\par}', 'UTF8') end, 'lekar' from generate_series(1, 60) m"),
                  {pac});
  THX_F_DESK12 *s = stranaDekursu(deskSPacientem(pac, "Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 60);
  THX_F_RichView *ram = s->HX_FR_RichViewPredchozi;
  hx::ui::RichViewEditor *v = ram->RichViewEdit;
  const auto prectena = [v](int m) { return !v->document()->find(QStringLiteral("kasel %1.").arg(m)).isNull(); };
  const auto prvniViditelna = [v] {
    for (QTextBlock b = v->document()->begin(); b.isValid(); b = b.next())
      if (b.isVisible())
        return b.text();
    return QString();
  };
  const auto vsechnyVPoradi = [](const QString &text) {
    qsizetype od = 0;
    for (int m = 1; m <= 60; ++m) {
      const QString poznamka = QStringLiteral("kasel %1.").arg(m);
      const qsizetype kde = text.indexOf(poznamka, od);
      if (kde < 0 || text.indexOf(poznamka, kde + 1) >= 0)
        return m;
      od = kde;
    }
    return 0;
  };
  zpracuj();
  EXPECT_TRUE(prectena(60));
  EXPECT_FALSE(prectena(1)) << "the oldest note is not read at the open";

  // Scrolled up to less than half a screen above what is in sight: the notes above are read in, and what is in
  // sight moves by the scrolled pixel only.
  QScrollBar *posuvnik = v->verticalScrollBar();
  const int prah = v->viewport()->height() / 2;
  ASSERT_GE(posuvnik->maximum(), prah);
  posuvnik->setValue(prah);
  const QString nahore = prvniViditelna();
  const QTextCursor vDohledu = v->cursorForPosition(QPoint(20, 10));
  const int y = v->cursorRect(vDohledu).top();
  posuvnik->setValue(prah - 1);
  EXPECT_NE(prvniViditelna(), nahore);
  EXPECT_EQ(v->cursorRect(vDohledu).top(), y + 1);
  EXPECT_GE(posuvnik->value(), prah);

  QTemporaryDir adresar;
  const QString soubor = adresar.filePath(QStringLiteral("dekursy.txt"));
  const auto dialog = THX_F_RichView::dialogUlozeni();
  const auto obnovDialog = qScopeGuard([&dialog] { THX_F_RichView::dialogUlozeni() = dialog; });
  THX_F_RichView::dialogUlozeni() = [&soubor](QWidget *, const QString &) {
    return std::optional<THX_F_RichView::VolbaSouboru>({soubor, 1});
  };
  struct Cesta {
    const char *jak;
    std::function<QString()> text;
  };
  const Cesta cesty[] = {
      {"select all and copy",
       [&] {
         ram->Act_VybratVse->trigger();
         v->copy();
         return QGuiApplication::clipboard()->text();
       }},
      {"Ctrl+A and Ctrl+C",
       [&] {
         v->setFocus();
         QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
         return QGuiApplication::clipboard()->text();
       }},
      {"the whole RTF", [&] { return ram->GetContent(); }},
      {"the whole plain text", [&] { return ram->GetContentPlainText(); }},
      {"saved to a text file",
       [&] {
         QFile::remove(soubor);
         ram->UlozitDoSouboru();
         QFile f(soubor);
         return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
       }},
  };
  for (const Cesta &c : cesty) {
    SCOPED_TRACE(c.jak);
    QGuiApplication::clipboard()->clear();
    s->AktualizaceKarty();
    zpracuj();
    ASSERT_FALSE(prectena(1));
    const QString videt = prvniViditelna();
    const int poloha = posuvnik->value();
    EXPECT_EQ(vsechnyVPoradi(c.text()), 0) << "the first note missing, twice or out of order";
    EXPECT_EQ(prvniViditelna(), videt) << "the notes read in for the whole text stay hidden";
    EXPECT_EQ(posuvnik->value(), poloha);
  }

  // The top of the view shows the oldest note; every heading starts a paragraph of the view's own, also after a
  // centred note and whether its note came in at the open, by scrolling or for the whole text.
  posuvnik->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(posuvnik->value(), 0);
  EXPECT_TRUE(v->document()->find(QStringLiteral("kasel 1.")).block().isVisible());
  int nadpisy = 0;
  QList<int> zarovnane;
  for (QTextBlock b = v->document()->begin(); b.isValid(); b = b.next())
    if (b.text().startsWith(QStringLiteral("Vyšetření dne: "))) {
      ++nadpisy;
      if (b.blockFormat().hasProperty(QTextFormat::BlockAlignment))
        zarovnane << nadpisy;
    }
  EXPECT_EQ(nadpisy, 60);
  EXPECT_EQ(zarovnane, QList<int>()) << "headings aligned as the note above them";
}

// The notes of a patient opened as the page is left before it is drawn: the view is built as it comes into sight,
// showing what a view built with the list shows, never the patient before; a key pressed in it before it was drawn
// finds the new notes in.
TEST_F(DekursOkno, TheViewOfTheNotesIsBuiltAsItComesIntoSightAndAKeyPressedFirstFindsItWhole) {
  const qint32 predtim = pacientSKartou(QStringLiteral("Předešlá"), QStringLiteral("Olga"), "475104");
  const qint32 pac = pacientSKartou(QStringLiteral("Nynější"), QStringLiteral("Petra"), "475105");
  hx::data::spust(db(), QStringLiteral("insert into Dekursy (pacId, pracoviste, datDekurs, icp, textDekursRTF, UserName) "
                                       "select ?::integer, 'PRAK', timestamp '2016-01-04 08:00', '11223344', "
                                       "convert_to('{\\rtf1 Predesla navsteva.\\par}', 'UTF8'), 'lekar' union all "
                                       "select ?::integer, 'PRAK', timestamp '2016-01-04 08:00' + m * interval '15 days', "
                                       "'11223344', convert_to('{\\rtf1 Subjektivne: kasel ' || m || '.\\par Zaver: klid ' "
                                       "|| m || '.\\par}', 'UTF8'), 'lekar' from generate_series(1, 30) m"),
                  {predtim, pac});
  THX_F_DESK01 *d = deskSPacientem(predtim, "Dekurs");
  THX_F_DESK12 *s = stranaDekursu(d);
  ASSERT_NE(s, nullptr);
  hx::ui::RichViewEditor *v = s->HX_FR_RichViewPredchozi->RichViewEdit;
  zpracuj();
  ASSERT_FALSE(v->document()->find(QStringLiteral("Predesla navsteva.")).isNull());
  const auto videno = [v] {
    QStringList t;
    for (QTextBlock b = v->document()->begin(); b.isValid(); b = b.next())
      if (b.isVisible())
        t << b.text();
    return t;
  };

  // The next patient opened on the page, which is left for the findings before anything is drawn.
  const int dekurs = zalozka(d, "Dekurs"), nalezy = zalozka(d, "Zprávy, nálezy");
  ASSERT_TRUE(d->UzavreniKarty());
  TRec_Kartoteka k;
  k.id = pac;
  d->PacientVyhledan(k, false);
  ASSERT_EQ(s->Radky().size(), 30);
  d->TB_Karta->setCurrentIndex(nalezy);
  zpracuj();
  EXPECT_TRUE(v->document()->find(QStringLiteral("kasel 30.")).isNull()) << "no note laid out out of sight";

  // Back in sight: the newest notes at the newest one's heading, as the view built with the list shows them.
  d->TB_Karta->setCurrentIndex(dekurs);
  zpracuj();
  const QStringList vSohledu = videno();
  const int poloha = v->verticalScrollBar()->value();
  EXPECT_TRUE(vSohledu.contains("Zaver: klid 30.")) << vSohledu.join('\n').toStdString();
  EXPECT_FALSE(vSohledu.contains("Predesla navsteva."));
  s->AktualizaceKarty();
  // The whole text asked for at once builds the view there and then, with the same in sight.
  EXPECT_TRUE(s->HX_FR_RichViewPredchozi->GetContentPlainText().contains("kasel 1."));
  zpracuj();
  EXPECT_EQ(videno(), vSohledu);
  EXPECT_EQ(v->verticalScrollBar()->value(), poloha);

  // A key pressed before the view is drawn: Home takes it to the top of the new notes, not of what stood there, and
  // the view stays there once its drawing comes.
  ASSERT_TRUE(d->UzavreniKarty());
  k.id = predtim;
  d->PacientVyhledan(k, false);
  zpracuj();
  ASSERT_TRUE(d->UzavreniKarty());
  k.id = pac;
  d->PacientVyhledan(k, false);
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Home);
  zpracuj();
  EXPECT_EQ(v->verticalScrollBar()->value(), 0);
  const QTextCursor prvni = v->document()->find(QStringLiteral("kasel 1."));
  ASSERT_FALSE(prvni.isNull());
  EXPECT_TRUE(prvni.block().isVisible());
  EXPECT_TRUE(v->viewport()->rect().intersects(v->cursorRect(prvni)));
  EXPECT_TRUE(v->document()->find(QStringLiteral("Predesla navsteva.")).isNull());
}

TEST_F(DekursOkno, APhrasePickedFromTheTextWindowGoesInAtTheCaretAndStoringFollowsTheFocusedFrame) {
  const qint32 pac = pacientSKartou(QStringLiteral("Frázová"), QStringLiteral("Lucie"), "665103");
  vzorTextu(QStringLiteral("Bez teplot"), QStringLiteral("afebrilní"), false);
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  THX_F_DESK12 *s = stranaDekursu(d);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(akce(s, "Act_Dekursy_NacistFrazi")->isEnabled()) << "a pick only into an edit";
  akce(s, "Act_Dekursy_Novy")->trigger();
  ASSERT_TRUE(akce(s, "Act_Dekursy_NacistFrazi")->isEnabled());
  QTextEdit *e = s->HX_FR_RichView->RichViewEdit;
  s->HX_FR_RichView->SetContentPlainText(QStringLiteral("Objektivně: "));
  e->setFocus();
  e->moveCursor(QTextCursor::End);
  zpracuj();
  EXPECT_TRUE(akce(s, "Act_Dekursy_UlozitVzor")->isEnabled());
  EXPECT_FALSE(akce(s, "Act_Dekursy_UlozitFrazi")->isEnabled()) << "a phrase is the selection";

  akce(s, "Act_Dekursy_NacistFrazi")->trigger();
  ASSERT_TRUE(HX_F_DESK21);
  ASSERT_EQ(HX_F_DESK21->PocetRadku(), 1);
  HX_F_DESK21->G_Prehled->setFocus();
  QTest::keyClick(HX_F_DESK21->G_Prehled, Qt::Key_Return);
  zpracuj();
  EXPECT_EQ(s->HX_FR_RichView->GetContentPlainText().trimmed(), "Objektivně: afebrilní");
  EXPECT_FALSE(HX_F_DESK21) << "the window the page opened is released after the pick";
}

TEST_F(DekursOkno, TheMainToolbarsButtonsServeThePageInFrontOfADeskInTheMainWindow) {
  QMdiArea plocha;
  plocha.resize(1300, 700);
  plocha.show();
  hx::ui::SluzbyShellu &shell = hx::ui::sluzbyShellu();
  const hx::ui::SluzbyShellu puvodni = shell;
  const auto obnov = qScopeGuard([&] { shell = puvodni; });
  QMap<QString, QAction *> pujceno;
  shell.mdiArea = [&plocha] { return &plocha; };
  shell.nastavButtonChangeItem = [&](QAction *a) { pujceno["zmena"] = a; };
  shell.nastavButtonNewItem = [&](QAction *a) { pujceno["nova"] = a; };
  shell.nastavButtonDeleteItem = [&](QAction *a) { pujceno["zruseni"] = a; };
  shell.nastavButtonNastaveniPrehledu = [&](QAction *a) { pujceno["prehled"] = a; };
  shell.nastavButtonNastaveniFiltru = [&](QAction *a) { pujceno["filtr"] = a; };
  const qint32 pac = pacientSKartou(QStringLiteral("Tlačítková"), QStringLiteral("Tereza"), "665104");
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  ASSERT_TRUE(d->JeMDIChild());
  THX_F_DESK12 *s = stranaDekursu(d);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pujceno.value("zmena"), akce(s, "Act_Dekursy_Oprava"));
  EXPECT_EQ(pujceno.value("nova"), akce(s, "Act_Dekursy_Novy"));
  EXPECT_EQ(pujceno.value("zruseni"), akce(s, "Act_Dekursy_Zrus"));
  EXPECT_EQ(pujceno.value("prehled"), akce(s, "Act_Dekursy_Nastaveni"));
  EXPECT_EQ(pujceno.value("filtr"), akce(s, "Act_Dekursy_Filtr"));

  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  QWidget *anamneza = d->Strana("Anamnéza");
  ASSERT_NE(anamneza, nullptr);
  EXPECT_EQ(pujceno.value("nova"), akce(anamneza, "Act_Anamneza_Uprava"));
  EXPECT_EQ(pujceno.value("zruseni"), akce(anamneza, "Act_Anamneza_Zrus"));
  EXPECT_EQ(pujceno.value("zmena"), nullptr) << "the notes page took its buttons back";
  EXPECT_EQ(pujceno.value("filtr"), nullptr);
  d->close();
}

} // namespace
