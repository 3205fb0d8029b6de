// The certificates codebook and the certificate dialogs: a file imported with its chain in one transaction,
// the stored password scrambled and used by the stores, files that do not import, the export under a new
// password, the deletion, the pick with its validity filter, and the PIN dialog with a test token.
#include "codebooks/practice/HX_U_CERT_PIN.h"
#include "codebooks/practice/HX_U_CERT_VYBER.h"
#include "codebooks/practice/HX_U_CISCER01.h"
#include "codebooks/practice/certifikaty.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "ciselnik_fixture.h"
#include "platform/crypto/tests/certifikaty_fixture.h"
#include "testing/plny_disk.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkFilenameEdit.h"

#include <QtGui/QAction>
#include <QtGui/QBrush>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

using namespace hx::ciselniky;
using namespace hx::crypto;
using namespace hx::crypto::testing;
using hx::ciselniky::testing::pis;
using hx::ciselniky::testing::poOtevreni;

// Signed and then verified by two of the tests. Both calls must get exactly this string, and its
// Czech letters make the check depend on signing and verifying encoding the text alike.
const QString kZaznam = QStringLiteral("Nález: TK 125/80, bez obtíží.");

// Drives the certificate windows without a user. SetUp replaces the file and password questions by
// functions that answer from `soubor` and `hesla` and note how they were asked. A test fills these
// members, triggers an action of the list, works in the dialog through a step that runs inside its
// modal loop, and then checks the rows of CisCertifikaty, the recorded boxes and the stores. The
// table is emptied before each test, while the PKI is shared by the whole suite.
class Certifikaty : public hx::ciselniky::testing::CiselnikSuite {
protected:
  // The base goes first here and last in TearDownTestSuite. Since the PKI is shared, tests that
  // attach a chain do so on a `kopie()` of the doctor's certificate.
  static void SetUpTestSuite() {
    CiselnikSuite::SetUpTestSuite();
    pki = new TTestovaciPKI;
  }
  static void TearDownTestSuite() {
    delete pki;
    pki = nullptr;
    CiselnikSuite::TearDownTestSuite();
  }
  // The base must run first, because the delete needs its database connection. The trusted root is
  // put in place here, so a chain of the test PKI can end in it in any test.
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisCertifikaty");
    slozky = std::make_unique<SlozkyUlozist>();
    slozky->pridej("duveryhodne", "koren.pem", pki->koren);
    QDir().mkpath(slozky->cesta("soubory"));
    // Kept before the two functions below are replaced, because DotazyCertifikatu() hands out one
    // shared object and TearDown has to put its earlier content back.
    puvodni = DotazyCertifikatu();
    // An empty `soubor` plays the user cancelling the file dialog. The filters and the preselected
    // one are only noted for the test to check.
    DotazyCertifikatu().zvolSoubor = [this](QWidget *, const QString &, const QStringList &filtry,
                                            const QString &vychozi) -> std::optional<QString> {
      filtryDialogu = filtry;
      vychoziFiltr = vychozi;
      return soubor;
    };
    // Passwords are used up from the front, one for each question. An exhausted list means the box
    // was cancelled, which differs from an entered empty password (""). The question is counted in
    // both cases.
    DotazyCertifikatu().zadejHeslo = [this](QWidget *) -> std::optional<QString> {
      ++dotazyNaHeslo;
      if (hesla.isEmpty())
        return std::nullopt;
      return hesla.takeFirst();
    };
  }
  // The replaced functions capture this fixture, so they must be gone before it is destroyed. The
  // certificate store is released while the session still exists, and the folders go last, after
  // the base has rejected any dialog left open.
  void TearDown() override {
    DotazyCertifikatu() = puvodni;
    hx::ciselniky::UvolniUzivCert();
    CiselnikSuite::TearDown();
    slozky.reset();
  }

  /// A file of the test's own.
  QString zapis(const QString &nazev, const QByteArray &data) {
    // Relies on the "soubory" folder that SetUp made. The name keeps its extension, which decides
    // how the import reads the file.
    const QString cesta = slozky->soubor("soubory", nazev);
    zapisSoubor(cesta, data);
    return cesta;
  }
  /// The doctor's certificate with its key and both CA certificates, as a PKCS#12 file under the password.
  QByteArray p12Lekare(const QByteArray &heslo) const {
    // The chain is attached to a copy, so the shared certificate stays without one for the other
    // tests.
    TCertifikat l = pki->lekar.kopie();
    l.nastavPripojene({pki->mezi, pki->koren});
    return UlozPKCS12(l, heslo);
  }
  // Returns the global window pointer, which is valid only after the Vytvor call has filled it.
  THX_F_CISCER01 *seznam() {
    Vytvor_HX_F_CISCER01();
    HX_F_CISCER01->ZobrazCiselnik();
    return HX_F_CISCER01;
  }
  /// The list's import; `krok` runs on the dialog once its file is loaded. A dialog that closes at once
  /// (a file that does not load) runs no step.
  void importuj(THX_F_CISCER01 *s, std::function<void(THX_F_CISCER02 *)> krok) {
    // The watch has to start before the action, because trigger() returns only after the modal
    // dialog has closed. Once the step has run, the timer deletes itself and the QPointer turns
    // null, so the delete below does nothing. If no dialog opened, the delete stops a watch that
    // would otherwise run its step on the next import's dialog.
    QPointer<QTimer> hlidka = poOtevreni<THX_F_CISCER02>(HX_F_CISCER02, std::move(krok));
    s->Act_CisCertifikaty_Import->trigger();
    delete hlidka.data();
  }
  // The label must exist under that object name, as the result of the search is used without a
  // check.
  static QString text(QWidget *okno, const char *nazev) { return okno->findChild<QLabel *>(nazev)->text(); }
  /// The grid's text of a row and column.
  static QVariant bunka(THX_F_CISCER01 *s, int radek, int sloupec, int role = Qt::DisplayRole) {
    // Columns are addressed by number: the tests read the format in column 5 and the mark for a
    // kept password in column 7.
    QAbstractItemModel *m = s->G_Ciselnik->model();
    return m->data(m->index(radek, sloupec), role);
  }

  static inline TTestovaciPKI *pki = nullptr;
  std::unique_ptr<SlozkyUlozist> slozky;
  TDotazyCertifikatu puvodni;
  // Without a value the file dialog counts as cancelled.
  std::optional<QString> soubor;
  QStringList hesla;
  int dotazyNaHeslo = 0;
  QStringList filtryDialogu;
  QString vychoziFiltr;
};

// Follows one PKCS#12 file all the way: dialog fields, three stored rows, the list's cells, and a
// signature made with the certificate read back from the table.
TEST_F(Certifikaty, Pkcs12WithTwoCaCertificatesStoresThreeRowsAndTheStoresOpenItWithItsPassword) {
  soubor = zapis("lekar.p12", p12Lekare("tajné heslo"));
  hesla << "tajné heslo";
  THX_F_CISCER01 *s = seznam();
  importuj(s, [](THX_F_CISCER02 *d) {
    EXPECT_EQ(text(d, "E_SerioveCislo"), pki->lekar.serioveCislo());
    EXPECT_EQ(text(d, "E_Nazev"), "MUDr. Jana Nováková");
    EXPECT_EQ(text(d, "E_Vydavatel"), "HX Test Issuing CA");
    // The dialog shows local time without leading zeros, so the expected text is built from the
    // converted value with the same pattern.
    EXPECT_EQ(text(d, "E_PlatnostDo"), pki->lekar.platnostDo().toLocalTime().toString("d.M.yyyy H:m:s"));
    EXPECT_EQ(text(d, "E_PrivatniKlic"), "Ano");
    d->B_Ulozit->click();
  });
  // value(2) gives an empty text when there are fewer filters, so a short list fails the check
  // instead of crashing.
  EXPECT_EQ(filtryDialogu.size(), 3);
  EXPECT_EQ(vychoziFiltr, filtryDialogu.value(2)) << "PKCS#12 offered first";
  EXPECT_EQ(dotazyNaHeslo, 1);

  // One PFX row for the doctor and one CER row for each of the two CA certificates in the file.
  ASSERT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 3);
  const QString heslo = hodnota("select heslo from CisCertifikaty where format = 'PFX'").toString();
  EXPECT_FALSE(heslo.isEmpty());
  // Looks for "tajn", the part of "tajné heslo" before the accented letter, so a differently
  // encoded é cannot hide a readable password.
  EXPECT_FALSE(heslo.contains("tajn")) << "the password is kept scrambled";
  EXPECT_TRUE(hodnota("select privatniKlic from CisCertifikaty where format = 'PFX'").toBool());
  // A chain row holds the bare certificate in DER, with no key and no password. The coalesce lets
  // both null and an empty text count as no password.
  for (const TCertifikat *ca : {&pki->mezi, &pki->koren}) {
    SCOPED_TRACE(ca->nazevSubjektu().toStdString());
    const QVariantList sn{ca->serioveCislo()};
    EXPECT_EQ(hodnota("select certifikat from CisCertifikaty where sn = ?", sn).toByteArray(), ca->der());
    EXPECT_EQ(hodnota("select format from CisCertifikaty where sn = ?", sn).toString(), "CER");
    EXPECT_FALSE(hodnota("select privatniKlic from CisCertifikaty where sn = ?", sn).toBool());
    EXPECT_TRUE(hodnota("select coalesce(heslo, '') from CisCertifikaty where sn = ?", sn).toString().isEmpty());
  }

  // The list stands on the imported row and tells which rows keep a password, never the password.
  EXPECT_EQ(s->AktualniRadek().value("format").toString(), "PFX");
  // Goes through every cell, so the stored password would be noticed in whichever column it
  // appeared, even in its scrambled form.
  for (int i = 0; i < s->G_Ciselnik->model()->rowCount(); ++i) {
    const bool pfx = bunka(s, i, 5).toString() == "PFX";
    EXPECT_EQ(bunka(s, i, 7).toString(), pfx ? "Ano" : "Ne");
    for (int c = 0; c < s->G_Ciselnik->model()->columnCount(); ++c)
      EXPECT_NE(bunka(s, i, c).toString(), heslo);
  }

  // The stores open the stored file with the unscrambled password, and it signs.
  TCertifikat c;
  ASSERT_TRUE(NactiCertifikatBySn(pki->lekar.serioveCislo(), c));
  EXPECT_TRUE(c.maPrivatniKlic());
  TCertifikat mala;
  EXPECT_TRUE(NactiCertifikatZTabulky(db(), pki->lekar.serioveCislo().toLower(), mala))
      << "a serial set in lower case names the same certificate";
  QString podpis;
  ASSERT_TRUE(PodepisTextCAPICOM(kZaznam, c, podpis));
  const TOvereniPodpisu r = OverPodpis(kZaznam, podpis);
  EXPECT_TRUE(r.platny()) << r.chyba.toStdString();

  // The same file again: a second row of the serial.
  hesla << "tajné heslo";
  // Saves through the action this time, where the import above used the button. The count of two
  // PFX rows shows that a serial is not a unique key of the table.
  importuj(s, [](THX_F_CISCER02 *d) { d->Act_Ulozit->trigger(); });
  EXPECT_EQ(hodnota("select count(*) from CisCertifikaty where format = 'PFX' and sn = ?", {pki->lekar.serioveCislo()}).toInt(), 2);
}

TEST_F(Certifikaty, FilesAreReadByTheirExtensionAndOnesThatDoNotLoadStoreNothing) {
  // One row for each file to import, with the answers to give and the result to expect. A null
  // `chyba` selects the checks of a successful import, and `klic` is read only then.
  struct Pripad {
    const char *nazev;
    QByteArray data;
    QStringList hesla;
    const char *chyba; ///< null: imported
    const char *klic;  ///< the dialog's private-key field
    int dotazu;        ///< password boxes
  };
  // The certificate and its key in one PEM text, the key under a password of its own, so this
  // import has to ask once.
  const QByteArray pem = pemCertifikatu(pki->lekar) + pemKlice(pki->lekar, "pem heslo");
  // The extension decides, not the content: "lekar.txt" holds the same good DER data as
  // "lekar.cer" and is refused with 0001 without a password question, while the upper-case "DER"
  // is accepted. A wrong password gives 0002, and data that is no PKCS#12 gives 0001 after the
  // question.
  const Pripad pripady[] = {
      {"lekar.cer", pki->lekar.der(), {}, nullptr, "Ne", 0},
      {"lekar.DER", pki->lekar.der(), {}, nullptr, "Ne", 0},
      {"lekar.pem", pem, {"pem heslo"}, nullptr, "Ano", 1},
      {"prazdne.pfx", p12Lekare(""), {}, nullptr, "Ano", 1}, // the password box cancelled: an empty password
      {"lekar.pfx", p12Lekare("správné"), {"špatné"}, "Chyba importu certifikátu: 0002", nullptr, 1},
      {"poskozeny.p12", "není to certifikát", {""}, "Chyba importu certifikátu: 0001", nullptr, 1},
      {"lekar.txt", pki->lekar.der(), {}, "Chyba importu certifikátu: 0001", nullptr, 0},
  };
  THX_F_CISCER01 *s = seznam();
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // Rows, messages and the question count start from zero for each file, so the counts below
    // belong to that file alone.
    sql("delete from CisCertifikaty");
    zpravy.clear();
    dotazyNaHeslo = 0;
    soubor = zapis(QString::fromLatin1(p.nazev), p.data);
    hesla = p.hesla;
    // Filled inside the dialog, because its labels are read while it is open. It stays empty when
    // the file does not load.
    QString klic;
    importuj(s, [&klic](THX_F_CISCER02 *d) {
      klic = text(d, "E_PrivatniKlic");
      d->B_Ulozit->click();
    });
    EXPECT_EQ(dotazyNaHeslo, p.dotazu);
    // A failed file gives exactly one box. Only the start of its text with the code is compared,
    // so whatever follows the code may vary.
    if (p.chyba) {
      const QStringList t = texty("Import certifikátu");
      ASSERT_EQ(t.size(), 1);
      EXPECT_TRUE(t.first().startsWith(QString::fromUtf8(p.chyba))) << t.first().toStdString();
      EXPECT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 0);
      continue;
    }
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(klic, QString::fromLatin1(p.klic));
    // Certificates without a key are stored as PFX too, which is why "lekar.cer" is also expected
    // under that format.
    ASSERT_EQ(hodnota("select count(*) from CisCertifikaty where format = 'PFX'").toInt(), 1);
    // The stored password is empty exactly when none was entered: "lekar.pem" keeps one, while
    // "prazdne.pfx", whose box was cancelled, does not.
    EXPECT_TRUE(hodnota("select heslo from CisCertifikaty where format = 'PFX'").toString().isEmpty() ==
                (p.hesla.isEmpty()));
    // Whatever the file, the row holds PKCS#12 the stores open.
    TCertifikat c;
    ASSERT_TRUE(NactiCertifikatBySn(pki->lekar.serioveCislo(), c));
    EXPECT_EQ(c.maPrivatniKlic(), QString::fromLatin1(p.klic) == "Ano");
  }

  // A cancelled file dialog closes the import.
  soubor.reset();
  zpravy.clear();
  // The step itself is the failure here, since it would run only if a dialog stayed open.
  importuj(s, [](THX_F_CISCER02 *) { ADD_FAILURE() << "no file, no dialog"; });
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(Certifikaty, ARowTheDatabaseRefusesLeavesNoneOfTheCertificatesRows) {
  // The trigger lets the doctor's PFX row pass and refuses the CER rows of the chain. An empty
  // table afterwards therefore means that an acceptable row is not kept without the rest.
  sql("create function odmitni_cer() returns trigger language plpgsql as $$ begin "
      "if new.format = 'CER' then raise exception 'řádek řetězce odmítnut'; end if; return new; end $$");
  sql("create trigger odmitni_cer before insert on CisCertifikaty for each row execute function odmitni_cer()");
  // The suite's later tests share the database.
  struct Uklid {
    // Runs in the destructor so that the trigger goes even when an ASSERT leaves the test early.
    // If it stayed, later imports with a chain would be refused.
    ~Uklid() { sql("drop trigger odmitni_cer on CisCertifikaty"); }
  } uklid;
  TCertifikat l = pki->lekar.kopie();
  l.nastavPripojene({pki->mezi, pki->koren});
  // The direct call passes the database error on to its caller, whereas the dialog below turns it
  // into a message.
  EXPECT_THROW(ImportujCertifikat(db(), l, QStringLiteral("heslo")), EHX_Databaze);
  EXPECT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 0);

  // Through the dialog: the error, the dialog open for another try, nothing stored.
  soubor = zapis("lekar.p12", p12Lekare("heslo"));
  hesla << "heslo";
  THX_F_CISCER01 *s = seznam();
  bool otevreny = false;
  importuj(s, [&otevreny](THX_F_CISCER02 *d) {
    // Visibility is noted right after the refused save. The dialog must then be closed here, or
    // its modal loop would never end and importuj would not return.
    d->B_Ulozit->click();
    otevreny = d->isVisible();
    d->B_Zavrit->click();
  });
  EXPECT_TRUE(otevreny);
  const QStringList t = texty("Import certifikátu");
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t.first().contains("řádek řetězce odmítnut")) << t.first().toStdString();
  EXPECT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 0);
}

// Only the intermediate is attached at import, which makes two rows. The exported file must
// nevertheless carry two chain certificates, the second being the root that SetUp placed among the
// trusted ones.
TEST_F(Certifikaty, ExportProposesTheOwnersFileAndWritesItWithItsChainUnderANewPassword) {
  TCertifikat l = pki->lekar.kopie();
  l.nastavPripojene({pki->mezi});
  ImportujCertifikat(db(), l, QStringLiteral("puvodni"));
  THX_F_CISCER01 *s = seznam();
  ASSERT_EQ(s->G_Ciselnik->model()->rowCount(), 2);
  const QString cil = slozky->soubor("soubory", "export.pfx");
  // The target already exists, so the export has to replace old content rather than create a new
  // file.
  zapisSoubor(cil, "starý soubor");

  // The row is found by its format, so the test does not depend on how the list orders the two
  // rows.
  for (int i = 0; i < 2; ++i)
    if (bunka(s, i, 5).toString() == "PFX")
      s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(i, 0));
  // Capturing by reference is fine because the step runs inside trigger() below, while the locals
  // still exist.
  QPointer<QTimer> hlidka = poOtevreni<THX_F_CISCER03>(HX_F_CISCER03, [&](THX_F_CISCER03 *d) {
    EXPECT_EQ(text(d, "E_Nazev"), "MUDr. Jana Nováková");
    EXPECT_TRUE(text(d, "E_PrivatniKlic").isEmpty());
    EXPECT_TRUE(d->B_Export->isEnabled());
    EXPECT_EQ(QDir::fromNativeSeparators(d->E_Soubor->text()),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/MUDr. Jana Nováková.pfx");
    d->E_Soubor->setText(cil);
    // Three clicks get three answers: an empty password, then a cancelled box because the list has
    // run out, then "nové heslo". Only the last one writes the file and closes the dialog.
    hesla << "";
    d->B_Export->click();
    EXPECT_TRUE(d->isVisible()) << "an empty password keeps the dialog open";
    d->B_Export->click();
    EXPECT_TRUE(d->isVisible()) << "so does a cancelled one";
    hesla << "nové heslo";
    d->B_Export->click();
  });
  s->Act_CisCertifikaty_Export->trigger();
  delete hlidka.data();

  QFile f(cil);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Opened with the new password, though the row was imported under "puvodni", so the export must
  // have encrypted the content again.
  const TNacteniCertifikatu n = NactiPKCS12(f.readAll(), "nové heslo");
  ASSERT_TRUE(n.ok()) << n.kodText().toStdString();
  EXPECT_TRUE(n.certifikat.stejny(pki->lekar));
  EXPECT_TRUE(n.certifikat.maPrivatniKlic());
  ASSERT_EQ(n.certifikat.pripojene().size(), 2) << "the chain up to the trusted root";

  // On a full disk the export fails, and the file exported before stays whole.
  f.seek(0);
  // Reading starts from the beginning again, because the load above left the position at the end.
  // These bytes are the reference for the failed export.
  const QByteArray exportovany = f.readAll();
  {
    // The full disk lasts only for this block, so it is lifted before the file is read again.
    const hx::testing::PlnyDisk disk(64);
    EXPECT_THROW(ExportujCertifikat(n.certifikat, QStringLiteral("jiné heslo"), cil), ECertifikat);
  }
  // Opened anew by its path, since `f` could go on reading the earlier file even if another had
  // taken its place.
  QFile poExportu(cil);
  ASSERT_TRUE(poExportu.open(QIODevice::ReadOnly));
  EXPECT_EQ(poExportu.readAll(), exportovany);

  // A chain row holds no PKCS#12: nothing to export.
  for (int i = 0; i < 2; ++i)
    if (bunka(s, i, 5).toString() == "CER")
      s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(i, 0));
  // With a CER row current, the dialog opens empty and with the export disabled, so closing it is
  // the only step left.
  hlidka = poOtevreni<THX_F_CISCER03>(HX_F_CISCER03, [](THX_F_CISCER03 *d) {
    EXPECT_TRUE(text(d, "E_SerioveCislo").isEmpty());
    EXPECT_FALSE(d->B_Export->isEnabled());
    EXPECT_FALSE(d->E_Soubor->isEnabled());
    d->B_Zavrit->click();
  });
  s->Act_CisCertifikaty_Export->trigger();
  delete hlidka.data();
}

TEST_F(Certifikaty, DeletionAsksWithTheSerialAndNameAndRemovesOnlyThatRow) {
  TCertifikat l = pki->lekar.kopie();
  l.nastavPripojene({pki->mezi});
  // The returned record carries the id of the PFX row, which Obnov uses to make that row current
  // in the list.
  const TRec_CisCertifikaty pfx = ImportujCertifikat(db(), l, QStringLiteral("x"));
  THX_F_CISCER01 *s = seznam();
  s->Obnov(pfx.id);
  QAction *zrus = s->findChild<QAction *>("Act_CisCertifikaty_Zruseni");
  ASSERT_NE(zrus, nullptr);
  // Answers the first question only. For the second the list is empty, and the fixture then
  // answers Yes to a box that offers it, so the deletion goes through.
  odpovedi = {QMessageBox::No};
  zrus->trigger();
  EXPECT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 2);
  zrus->trigger();
  // Both questions must read the same, hence the list with two equal texts.
  EXPECT_EQ(texty("Zrušení certifikátu"),
            QStringList(2, "Opravdu si přejete zrušit vybraný certifikát:\r" + pki->lekar.serioveCislo() + " - MUDr. Jana Nováková?"));
  EXPECT_EQ(hodnota("select count(*) from CisCertifikaty").toInt(), 1);
  // The intermediate's row stays: deleting a certificate does not take the chain imported with it.
  EXPECT_EQ(hodnota("select format from CisCertifikaty").toString(), "CER");
}

TEST_F(Certifikaty, LoginCheckFindsTheUsersCertificatesInTheTableAndNamesWhatNeedsAttention) {
  const QDateTime ted = QDateTime::currentDateTime();
  // The extra hour keeps the remainder at ten whole days. With exactly ten days, the moments that
  // pass before the check would leave only nine full ones.
  TCertifikat konci = vytvorCertifikat({QStringLiteral("MUDr. Brzy Končí"), &pki->mezi, 2, {}, ted.addDays(-100),
                                        ted.addDays(10).addSecs(3600)});
  ImportujCertifikat(db(), konci, QStringLiteral("x"));
  dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu = konci.serioveCislo();
  // No certificate has this serial, so one setting yields the warning about expiry and the other
  // the failure to load. Both must appear in a single box, divided by blank lines.
  dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_VZP = QStringLiteral("DEAD");
  KontrolaCertifikatuPrihlaseni();
  const QStringList t = texty("Kontrola certifikátů");
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t.first().startsWith("Kvalifikovaný certifikát pro elektronický podpis\nCertifikát SN: " + konci.serioveCislo() +
                                   " - blíží se konec platnosti certifikátu (10 dnů)."))
      << t.first().toStdString();
  EXPECT_TRUE(t.first().contains("\n\n\n\nKomerční certifikát pro přístup k VZP Point\nCertifikát SN: DEAD - nepodařilo se "
                                 "načíst certifikát"))
      << t.first().toStdString();

  // Nothing configured: no box.
  zpravy.clear();
  dm.Rec_Param_DigitalniPodpis = {};
  KontrolaCertifikatuPrihlaseni();
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(Certifikaty, PickListsValidCertificatesByOwnerAndKeepsTheCurrentRowAcrossTheFilter) {
  slozky->pridej("osobni", "lekar.pem", pki->lekar, true);
  slozky->pridej("osobni", "prosly.pem", pki->proslyLekar, true);
  // With the two in the personal store and the damaged row below, there are four in all. The
  // filter leaves this one and the doctor's valid one.
  ImportujCertifikat(db(), pki->ciziLekar, QStringLiteral("x"));
  sql("insert into CisCertifikaty (id, sn, nazev, format, certifikat, privatniKlic, heslo) "
      "values (gen_random_uuid(), 'AB', 'poškozený', 'PFX', '\\x00'::bytea, 0, '')");

  // The preselected serial belongs to the expired certificate, which the filter hides at first, so
  // the pick has to start on row 0 instead.
  QString sn = pki->proslyLekar.serioveCislo();
  QPointer<QTimer> hlidka = poOtevreni<THX_F_CERT_VYBER>(HX_F_CERT_VYBER, [](THX_F_CERT_VYBER *v) {
    EXPECT_EQ(v->FormCaption(), "Výběr certifikátu - kvalifikovaný certifikát");
    TModelCertifikatu *m = v->MD_Certifikaty;
    ASSERT_EQ(m->rowCount(), 2) << "the expired and the unreadable rows are filtered out";
    EXPECT_EQ(m->radek(0)->CommonName, "MUDr. Cizí Lékař");
    EXPECT_EQ(m->radek(0)->Uloziste, "Databáze");
    EXPECT_EQ(m->radek(1)->Uloziste, "Windows");
    EXPECT_EQ(v->G_Certifikaty->currentIndex().row(), 0) << "the preselected serial is not shown";
    // Moves to the doctor's row before the filter is switched off. Afterwards the current row is
    // checked by its serial, because the two added rows may shift its position.
    v->G_Certifikaty->setCurrentIndex(m->index(1, 0));
    v->Act_Certifikaty_Vyber_PouzePlatne->trigger();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->radek(v->G_Certifikaty->currentIndex().row())->SerialNumber, pki->lekar.serioveCislo());
    const int prosly = m->najdi(pki->proslyLekar.serioveCislo());
    ASSERT_GE(prosly, 0);
    // An expired row is painted red, while a valid one returns no brush at all and keeps the
    // grid's own colour.
    EXPECT_EQ(m->data(m->index(prosly, 2), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(m->data(m->index(v->G_Certifikaty->currentIndex().row(), 2), Qt::ForegroundRole).isValid());
    v->G_Certifikaty->setCurrentIndex(m->index(prosly, 0));
    // An expired certificate can still be chosen once it is shown, and its serial comes back
    // through `sn`.
    v->Act_Certifikaty_OK->trigger();
  });
  EXPECT_TRUE(VyberCertifikatModal(QStringLiteral("kvalifikovaný certifikát"), sn));
  delete hlidka.data();
  EXPECT_EQ(sn, pki->proslyLekar.serioveCislo());

  // Closed without a choice: the serial as it was.
  QString jiny = QStringLiteral("00FF");
  hlidka = poOtevreni<THX_F_CERT_VYBER>(HX_F_CERT_VYBER, [](THX_F_CERT_VYBER *v) { v->B_Zavrit->click(); });
  EXPECT_FALSE(VyberCertifikatModal(QStringLiteral("SSL"), jiny));
  delete hlidka.data();
  EXPECT_EQ(jiny, "00FF");
}

TEST_F(Certifikaty, PickSortsOneOwnersCertificatesByTheStartThenTheEndOfValidity) {
  const QDateTime ted = QDateTime::currentDateTime();
  // The serial is put together from the sort values, so the expected order can be read directly:
  // "Čech", -9, 20 and "B" give "Čech-920B".
  const auto radek = [&](const char *cn, int od, int doKdy, const char *vydavatel = "A") {
    TRadekCertifikatu r;
    r.CommonName = QString::fromUtf8(cn);
    r.IssuerName = QString::fromLatin1(vydavatel);
    r.ValidFrom = ted.addDays(od);
    r.ValidTo = ted.addDays(doKdy);
    r.SerialNumber = r.CommonName + QString::number(od) + QString::number(doKdy) + r.IssuerName;
    r.neplatny = false;
    return r;
  };
  TModelCertifikatu m;
  m.nastav({radek("Žák", 0, 1), radek("Čech", -5, 10), radek("Čech", -9, 30), radek("Čech", -9, 20, "B"),
            radek("Čech", -9, 20, "A"), radek("Cyril", 0, 1)},
           false);
  QStringList poradi;
  for (int i = 0; i < m.rowCount(); ++i)
    poradi << m.radek(i)->SerialNumber;
  // Names come first. Within Čech, the start -9 precedes -5, then the end 20 precedes 30, and the
  // two rows equal in both are ordered by issuer, A before B.
  EXPECT_EQ(poradi, QStringList({"Cyril01A", "Čech-920A", "Čech-920B", "Čech-930A", "Čech-510A", "Žák01A"}));
}

TEST_F(Certifikaty, PinDialogTakesUpToTenDigitsAsTypedAndItsCloseButtonRefuses) {
  QString pin;
  QPointer<QTimer> hlidka = poOtevreni<THX_F_CERT_PIN>(HX_F_CERT_PIN, [](THX_F_CERT_PIN *d) {
    EXPECT_EQ(d->FormCaption(), "Zadejte PIN");
    EXPECT_EQ(d->E_PIN->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d->E_PIN->hasFocus());
    // The letter and the blank are dropped, and typing stops counting after ten digits: the result
    // is 0012345678, without the final 901. The leading zeros survive because the PIN is kept as
    // text.
    pis(d->E_PIN, "00a12 345678901");
    d->B_OK->click();
  });
  ASSERT_TRUE(ZadejPIN(pin));
  delete hlidka.data();
  EXPECT_EQ(pin, "0012345678");

  QString jiny = QStringLiteral("beze změny");
  hlidka = poOtevreni<THX_F_CERT_PIN>(HX_F_CERT_PIN, [](THX_F_CERT_PIN *d) {
    pis(d->E_PIN, "1234");
    d->window()->close(); // the window's close button
  });
  // Although "1234" was typed, closing the window returns false and leaves the caller's text
  // alone.
  EXPECT_FALSE(ZadejPIN(jiny));
  delete hlidka.data();
  EXPECT_EQ(jiny, "beze změny");
}

TEST_F(Certifikaty, TokenSignatureAsksThePinAgainAfterAWrongOneAndVerifies) {
  // Gives the first of the known library paths that exists, or an empty text, on which the test is
  // skipped.
  const QString knihovna = [] {
    for (const char *c : {"/usr/lib/softhsm/libsofthsm2.so", "/usr/lib/x86_64-linux-gnu/softhsm/libsofthsm2.so"})
      if (QFileInfo(QString::fromLatin1(c)).isFile())
        return QString::fromLatin1(c);
    return QString();
  }();
  if (knihovna.isEmpty())
    GTEST_SKIP() << "SoftHSM2 is not installed";
  TestovaciToken token(pki->lekar, "0007");
  ASSERT_TRUE(token.ok());
  // The link between the doctor's certificate and the trusted root from SetUp.
  slozky->pridej("mezilehle", "mezi.pem", pki->mezi);
  dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu = pki->lekar.serioveCislo();
  dm.Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11 = true;
  dm.Rec_Akt_Implementace.Cesta_PKCS11_ICA = knihovna;
  hx::ciselniky::VytvorUzivCert(nullptr);

  // Each PIN dialog is a window of its own: the first gets a refused PIN, the next the right one.
  int dialogu = 0;
  // Tells a new dialog from the one already answered. As a QPointer it turns null when that dialog
  // is destroyed, so a later one created at the same address still counts as new.
  QPointer<THX_F_CERT_PIN> posledni;
  // poOtevreni runs its step once only, and two dialogs are expected here, so this timer keeps
  // running until the search is over.
  QTimer hlidka;
  hlidka.setInterval(5);
  QObject::connect(&hlidka, &QTimer::timeout, [&] {
    THX_F_CERT_PIN *d = HX_F_CERT_PIN;
    if (!d || !d->isVisible() || d == posledni.data())
      return;
    // Noted before the click, so that a later tick does not answer the same dialog twice.
    posledni = d;
    ++dialogu;
    pis(d->E_PIN, dialogu == 1 ? "0008" : "0007");
    d->B_OK->click();
  });
  hlidka.start();
  TCertifikat c;
  ASSERT_TRUE(NajdiCertifikatCAPICOM(pki->lekar.serioveCislo(), c));
  hlidka.stop();
  EXPECT_EQ(dialogu, 2) << "the refused PIN asks again";
  EXPECT_TRUE(zpravy.empty()) << "without a message";
  EXPECT_EQ(HX_UzivCert->CertifikatPIN, "0007");

  QString podpis;
  // The watch is already stopped, so signing has to manage without another PIN dialog, which
  // nobody would answer.
  ASSERT_TRUE(PodepisTextCAPICOM(kZaznam, c, podpis));
  QString cas;
  TCertifikat podepsal;
  TOvereniPodpisu r;
  EXPECT_TRUE(OverPodpisCAPICOM(kZaznam, podpis, false, cas, podepsal, &r)) << r.chyba.toStdString();
  EXPECT_FALSE(cas.isEmpty());

  // Logout forgets the PIN with the store.
  hx::ciselniky::UvolniUzivCert();
  // TearDown releases the store once more, so UvolniUzivCert must also cope with one that is
  // already gone.
  EXPECT_EQ(HX_UzivCert, nullptr);
}

} // namespace
