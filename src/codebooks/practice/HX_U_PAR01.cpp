// The organisation parameters dialog: its pages, the masks, the service actions, the save of the parameters.
#include "codebooks/practice/HX_U_PAR01.h"

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/parametry_organizace.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"
#include "ui/session/vybery.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Shows the organisation's parameters in a dialog with pages and saves them. vytvor builds the
// controls and registers them in maps under parameter names, with a few kept as members; napln
// copies a TRec_Parametry into them and cti reads them back, so the names must agree in all three.
// ZmenaParametru checks the right, fills the dialog and shows it, and Ulozit saves through the
// session's parameter object. plneniPoli mutes change handlers during filling, and
// priznakZmenyUdaju_eNeschopenka marks e-sick-leave edits that are not saved yet.
HX_FORMULAR(THX_F_PAR01, HX_F_PAR01)

using namespace hx::ciselniky;

namespace {

// Serves as the window caption, as the heading of the error message and as the text passed to the
// check of the right.
const QString kTitulek = QStringLiteral("Uživatelské parametry (organizace)");

/// The e-sick-leave values whose change asks for a save before the service test.
const char *const kENeschopenka[] = {"eNeschopURL", "eNeschopICPE", "eNeschopSslCertifikatSN",
                                     "eNeschopPodaniElektronickyPodepisovat"};

} // namespace

// Only builds the empty dialog; the values come with napln, each time ZmenaParametru opens it.
THX_F_PAR01::THX_F_PAR01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_PAR01"));
  setFormCaption(kTitulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  vytvor();
}

// The helpers below work on two moving variables: stranka is the page or group being filled and f
// its form. Statement order therefore decides where a control lands. The handlers are connected at
// the end because they look controls up in the maps, where a name not yet inserted gives a null
// pointer.
void THX_F_PAR01::vytvor() {
  auto *hlavni = new QVBoxLayout(this);
  PC_Parametry = new QTabWidget(this);
  PC_Parametry->setObjectName(QStringLiteral("PC_Parametry"));
  hlavni->addWidget(PC_Parametry);

  QFormLayout *f = nullptr;
  QWidget *stranka = nullptr;
  // Redirects f and stranka to a new tab. The stretch below the form keeps the rows at the top.
  // The returned layout is for pages that place something outside the form, as the e-sick-leave
  // page does with its buttons.
  const auto novaStranka = [&](const QString &titulek) {
    stranka = new QWidget(PC_Parametry);
    PC_Parametry->addTab(stranka, titulek);
    auto *v = new QVBoxLayout(stranka);
    f = new QFormLayout;
    v->addLayout(f);
    v->addStretch();
    return v;
  };
  // A delka of 0 means no length limit. With an empty popis the field gets no row, and the caller
  // has to place it, as is done for b_nazev.
  const auto text = [&](const char *nazev, const QString &popis, int delka = 0, int sirka = 300) {
    auto *e = new TVkEdit(stranka);
    e->setObjectName(QStringLiteral("E_") + QString::fromLatin1(nazev));
    if (delka > 0)
      e->setMaxLength(delka);
    e->setMinimumWidth(sirka);
    Texty.insert(QString::fromLatin1(nazev), e);
    if (!popis.isEmpty())
      f->addRow(popis, e);
    return e;
  };
  // QSpinBox forces its value into the range, and cti later reads that value back, so the range
  // has to cover whatever the parameter may hold. With 0 to 99, a 120 would turn into 99.
  const auto cislo = [&](const char *nazev, const QString &popis, int od, int do_) {
    auto *e = new QSpinBox(stranka);
    e->setObjectName(QStringLiteral("E_") + QString::fromLatin1(nazev));
    e->setRange(od, do_);
    e->setFixedWidth(90);
    Cisla.insert(QString::fromLatin1(nazev), e);
    f->addRow(popis, e);
    return e;
  };
  // The checkbox carries its own caption, so its row has no separate label.
  const auto prepinac = [&](const char *nazev, const QString &popis) {
    auto *c = new QCheckBox(popis, stranka);
    c->setObjectName(QStringLiteral("CB_") + QString::fromLatin1(nazev));
    Prepinace.insert(QString::fromLatin1(nazev), c);
    f->addRow(c);
    return c;
  };
  // The list holds only suggestions; being editable, the box also accepts an address that is not
  // among them. For this reason napln and cti work with its text and not with an index.
  const auto adresa = [&](const char *nazev, const QString &popis) {
    auto *c = new QComboBox(stranka);
    c->setObjectName(QStringLiteral("CB_") + QString::fromLatin1(nazev));
    c->setEditable(true);
    c->addItems(NabizeneAdresy(QString::fromLatin1(nazev)));
    c->setMinimumWidth(420);
    Adresy.insert(QString::fromLatin1(nazev), c);
    f->addRow(popis, c);
    return c;
  };
  // Builds a row of a certificate serial number, a button inside the field for choosing it, and an
  // Info button that shows its details.
  const auto certifikat = [&](const char *nazev, const QString &popis, const QString &ucel, const char *info,
                              const char *akce, const QString &napoveda) {
    auto *e = new TVkComboEdit(stranka);
    e->setObjectName(QStringLiteral("E_") + QString::fromLatin1(nazev));
    e->setMinimumWidth(300);
    Certifikaty.insert(QString::fromLatin1(nazev), e);
    // The current number goes in as the starting value and is replaced only if the picker returns
    // true. Without a registered picker the button does nothing.
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [e, ucel] {
      QString sn = e->text();
      if (const auto &v = hx::session::sluzbyVyberu().VyberCertifikatModal; v && v(ucel, sn))
        e->setText(sn);
    });
    auto *a = new QAction(QStringLiteral("Info"), this);
    a->setObjectName(QString::fromLatin1(akce));
    a->setToolTip(napoveda);
    connect(a, &QAction::triggered, this, [e] {
      // Without a serial number there is nothing to look up.
      if (e->text().isEmpty())
        return;
      // The warning appears only if the service is set and returns false, which is taken as not
      // found; an unset service stays silent.
      const auto &z = hx::session::sluzbyVyberu().ZobrazInformaceOCertifikatu;
      if (z && !z(e->text()))
        hx::ui::zobrazZpravu(e->window(), {QMessageBox::Warning, QStringLiteral("Informace o certifikátu"),
                                           QStringLiteral("!!! POZOR - Certifikát SN - ") + e->text() +
                                               QStringLiteral(" nebyl nalezen !!!")});
    });
    auto *b = new QPushButton(a->text(), stranka);
    b->setObjectName(QString::fromLatin1(info));
    b->setToolTip(napoveda);
    // The button just triggers the action, so both run the same handler.
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    auto *radek = new QHBoxLayout;
    radek->addWidget(e);
    radek->addWidget(b);
    radek->addStretch();
    f->addRow(popis, radek);
    return e;
  };
  // Moves f and stranka into a group box inside the current form, so the next helpers fill the
  // group. It does not go back by itself: a caller that wants more rows below the group has to
  // save both variables and restore them.
  const auto skupina = [&](const QString &titulek) {
    auto *g = new QGroupBox(titulek, stranka);
    auto *gf = new QFormLayout(g);
    f->addRow(g);
    f = gf;
    stranka = g;
  };

  // Provozní parametry
  QVBoxLayout *v = novaStranka(QStringLiteral("Provozní parametry"));
  // The page and its form are remembered, because the controls after the period group belong to
  // the page again.
  QWidget *provozni = stranka;
  QFormLayout *fProvozni = f;
  skupina(QStringLiteral("Období zpracování"));
  cislo("obdRok", QStringLiteral("Rok:"), 1900, 9999);
  cislo("obdMesic", QStringLiteral("Měsíc:"), 1, 12);
  f = fProvozni;
  stranka = provozni;
  CB_DatoveRozhrani = new TVkComboBox(stranka);
  CB_DatoveRozhrani->setObjectName(QStringLiteral("CB_DatoveRozhrani"));
  // The row index is used as the TDatoveRozhrani value in napln and cti, so the texts have to come
  // in the order of that enumeration.
  CB_DatoveRozhrani->addItems(TextyDatovychRozhrani());
  f->addRow(QStringLiteral("Datové rozhraní"), CB_DatoveRozhrani);
  prepinac("kdavkyVcetneCenovychAtributu", QStringLiteral("KDAVKY obsahují ve větách dokladů bodové a cenové atributy"));
  prepinac("objednavkyPouzivatNovyRozvrh", QStringLiteral("Objednávky - Používat nový rozvrh"));
  Q_UNUSED(v);

  // Organizace, uživatel
  novaStranka(QStringLiteral("Organizace, uživatel"));
  text("ic", QStringLiteral("IČ"), 10, 120);
  for (const char *n : {"dic", "dicSkupina"}) {
    TVkEdit *e = text(n, QString::fromUtf8(qstrcmp(n, "dic") == 0 ? "DIČ" : "DIČ skupina"), 15, 160);
    // textEdited fires for the user's typing only, so the setText below does not call this handler
    // again, and values set by napln are not changed. Typing "cz12" gives "CZ12"; the caret is put
    // back because setText moves it to the end, which would disturb typing in the middle.
    connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
      if (t != t.toUpper()) {
        const int k = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(k);
      }
    });
  }
  text("nazev", QStringLiteral("Název"));
  text("doplnujiciNazev", QStringLiteral("Doplňující název"));
  text("ulice", QStringLiteral("Ulice"));
  // These two fields have a button that opens the choice of a municipality, and either button
  // fills both fields.
  for (const char *n : {"psc", "obec"}) {
    auto *e = new TVkComboEdit(stranka);
    e->setObjectName(QStringLiteral("E_") + QString::fromLatin1(n));
    if (qstrcmp(n, "psc") == 0) {
      // The mask is the reason cti reads this field through HodnotaMasky and not as plain text.
      hx::ui::NastavMasku(e, u"999 99;0;_");
      e->setFixedWidth(110);
    } else {
      e->setMinimumWidth(300);
    }
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_PAR01::VyberObce);
    Texty.insert(QString::fromLatin1(n), e);
    f->addRow(qstrcmp(n, "psc") == 0 ? QStringLiteral("PSČ") : QStringLiteral("Obec"), e);
  }
  text("rejstrik", QStringLiteral("Registrace"));
  text("stat", QStringLiteral("Stát"));

  // Banka
  novaStranka(QStringLiteral("Banka"));
  {
    // Built by hand rather than by the text helper, because the code and the name of the bank
    // share one row.
    auto *kod = new TVkEdit(stranka);
    kod->setObjectName(QStringLiteral("E_b_kod"));
    kod->setMaxLength(4);
    // Together with the length limit this accepts an empty field or up to four digits.
    kod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kod));
    kod->setFixedWidth(60);
    Texty.insert(QStringLiteral("b_kod"), kod);
    // The empty caption keeps the field out of the form, so that it can join the code in the row
    // below.
    TVkEdit *nazev = text("b_nazev", QString());
    auto *r = new QHBoxLayout;
    r->addWidget(kod);
    r->addWidget(nazev);
    f->addRow(QStringLiteral("Banka:"), r);
  }
  text("b_sidlo", QStringLiteral("Sídlo:"));
  text("b_ucet", QStringLiteral("Účet:"));
  // Within the spin's own limits: 0 days stands for an invoice due on its day.
  cislo("b_dnysp", QStringLiteral("Dny splatnosti:"), 0, 99);
  // Kept so that the form and page can be restored after the group.
  QFormLayout *fBanka = f;
  QWidget *banka = stranka;
  skupina(QStringLiteral("Parametry elektronického bankovnictví"));
  text("b_oznaceniPrikazce", QStringLiteral("Označení příkazce:"));
  text("b_oznaceniUctuPrikazce", QStringLiteral("Označení účtu příkazce"));
  f = fBanka;
  stranka = banka;

  // Faktury pojišťovnám
  novaStranka(QStringLiteral("Faktury pojišťovnám"));
  prepinac("fakRok", QStringLiteral("Číslo faktury obsahuje aktuální rok"));
  prepinac("fakKodPoj", QStringLiteral("Číslo faktury obsahuje kód pojišťovny"));
  cislo("fakRozsah", QStringLiteral("Rozsah čísla faktury (počet číslic):"), 2, 9);
  // A read-only preview that obnovMasky computes from the two checkboxes and the number of digits.
  E_MaskaFaktury = text("MaskaFaktury", QStringLiteral("Maska čísla faktury:"), 0, 200);
  // The preview is not a stored parameter, so it leaves the map that the helper put it in.
  Texty.remove(QStringLiteral("MaskaFaktury"));
  E_MaskaFaktury->setReadOnly(true);
  RG_fakZaokrouhlovani = new hx::ui::RadioGroup(stranka);
  RG_fakZaokrouhlovani->setObjectName(QStringLiteral("RG_fakZaokrouhlovani"));
  RG_fakZaokrouhlovani->setTitle(QStringLiteral("Nastavení zaokrouhlování faktur"));
  // The position is the stored value: 0 for no rounding, 1 for fifty hellers, 2 for whole crowns.
  // Reordering the items would change the meaning of saved parameters.
  RG_fakZaokrouhlovani->setItems({QStringLiteral("Nezaokrouhlovat"), QStringLiteral("Zaokrouhlovat na padesátihaléře"),
                                  QStringLiteral("Zaokrouhlovat na koruny")});
  f->addRow(RG_fakZaokrouhlovani);

  // IZip (hidden)
  novaStranka(QStringLiteral("IZip"));
  text("IZipURL", QStringLiteral("URL pro elektronická podání systému IZip"));
  text("IZipKnihovna", QStringLiteral("Knihovna klienta systému IZip"));
  // count() - 1 is the tab just added. Its fields are hidden but still filled and read, so the
  // saved IZip values survive a save.
  PC_Parametry->setTabVisible(PC_Parametry->count() - 1, false);

  // Recepty
  novaStranka(QStringLiteral("Recepty"));
  prepinac("recAutomatickyCislovat", QStringLiteral("Automatické číslování receptů"));
  text("recPrefix", QStringLiteral("Prefix id receptu:"), 10, 120);
  prepinac("recRok", QStringLiteral("Číslo receptu obsahuje aktuální rok"));
  cislo("recRozsah", QStringLiteral("Rozsah čísla receptu (počet číslic):"), 5, 10);
  // The same kind of preview as for invoices, made from the prefix, the year option and the number
  // of digits.
  E_MaskaReceptu = text("MaskaReceptu", QStringLiteral("Maska id receptu:"), 0, 200);
  Texty.remove(QStringLiteral("MaskaReceptu"));
  E_MaskaReceptu->setReadOnly(true);

  // eŽádanky
  novaStranka(QStringLiteral("eŽádanky"));
  text("zadPrefix", QStringLiteral("Prefix id eŽádanky:"), 10, 120);
  prepinac("zadRokRRRR", QStringLiteral("Číslo eŽádanky obsahuje aktuální rok (RRRR)"));
  prepinac("zadRokRR", QStringLiteral("Číslo eŽádanky obsahuje aktuální rok (RR)"));
  cislo("zadRozsah", QStringLiteral("Rozsah čísla eŽádanky (počet číslic):"), 5, 10);
  E_MaskaZadanky = text("MaskaZadanky", QStringLiteral("Maska čísla eŽádanky:"), 0, 200);
  Texty.remove(QStringLiteral("MaskaZadanky"));
  E_MaskaZadanky->setReadOnly(true);

  // eRecept
  novaStranka(QStringLiteral("eRecept"));
  adresa("eRpURL1", QStringLiteral("Primární přístupový bod SUKL (URL):"));
  // The user cannot change this address, but napln and cti still carry it, so the saved value is
  // kept.
  adresa("eRpURL2", QStringLiteral("Sekundární přístupový bod SUKL (URL):"))->setEnabled(false);
  cislo("eRpTimeout", QStringLiteral("Časový limit trvání operace:"), 1, 120);
  skupina(QStringLiteral("Údaje ZZ pro přístup do centrálního úložiště el.receptů"));
  text("eRpKodAmbulantnihoPracoviste", QStringLiteral("Účet (LDAP UID):"));
  certifikat("eRpSslCertifikatSN", QStringLiteral("Sériové číslo SSL certifikátu:"),
             QStringLiteral("SSL certifikát (šifrovaná komunikace s CÚER)"), "B_eRpSSLCertInfo", "Act_eRpSSLCertInfo",
             QStringLiteral("Informace o SÚKL SSL certifikátu"));
  prepinac("eRpNeprovadetAutKontroluDostupnostiPortalu", QStringLiteral("Neprovádět aut. kontrolu dostupnosti portálu"));

  // eNeschopenka
  QVBoxLayout *vNeschop = novaStranka(QStringLiteral("eNeschopenka"));
  adresa("eNeschopURL", QStringLiteral("Primární přístupový bod ČSSZ (URL):"));
  cislo("eNeschopTimeout", QStringLiteral("Časový limit trvání operace:"), 1, 120)->setEnabled(false);
  QFormLayout *fNeschop = f;
  skupina(QStringLiteral("Údaje ZZ pro přístup k portálu ČSSZ"));
  text("eNeschopICPE", QStringLiteral("IČPE:"), 0, 160);
  CB_eNeschopKodSSZ = new TVkComboBox(stranka);
  CB_eNeschopKodSSZ->setObjectName(QStringLiteral("CB_eNeschopKodSSZ"));
  CB_eNeschopKodSSZ->setMinimumWidth(300);
  // The rows come from the CisOkresyCSSZ codebook, and napln and cti use the same codebook to turn
  // a code into a row and back.
  Napln_ComboBox(ciselnikShellu(QStringLiteral("CisOkresyCSSZ")), CB_eNeschopKodSSZ);
  // Lets eventFilter clear the choice with the Delete key.
  CB_eNeschopKodSSZ->installEventFilter(this);
  f->addRow(QStringLiteral("Kód SSZ:"), CB_eNeschopKodSSZ);
  certifikat("eNeschopSslCertifikatSN", QStringLiteral("Sériové číslo SSL certifikátu:"),
             QStringLiteral("SSL certifikát (šifrovaná komunikace s portálem ČSSZ)"), "B_eNeschopSSLCertInfo", "Act_eNeschopSSLCertInfo",
             QStringLiteral("Informace o certifikátu pro komunikaci s ČSSZ"));
  prepinac("eNeschopPodaniElektronickyPodepisovat", QStringLiteral("Podání DPN elektronicky podepisovat "));
  f = fNeschop;
  Act_eNeschopTestService = new QAction(QStringLiteral("Test služby ČSSZ"), this);
  Act_eNeschopTestService->setObjectName(QStringLiteral("Act_eNeschopTestService"));
  Act_eNeschopGetIcpe = new QAction(QStringLiteral("Načíst z ČSSZ"), this);
  Act_eNeschopGetIcpe->setObjectName(QStringLiteral("Act_eNeschopGetIcpe"));
  Act_eNeschopGetIcpe->setToolTip(QStringLiteral("Načíst z ČSSZ (registrované IČPE)"));
  // Each action is available only if the matching service is registered; otherwise its button is
  // disabled too.
  Act_eNeschopTestService->setEnabled(bool(sluzbyCiselniku().eNeschopTestService));
  Act_eNeschopGetIcpe->setEnabled(bool(sluzbyCiselniku().eNeschopVratIcpe));
  B_eNeschopTestService = new QPushButton(Act_eNeschopTestService->text(), this);
  B_eNeschopTestService->setObjectName(QStringLiteral("B_eNeschopTestService"));
  B_eNeschopGetIcpe = new QPushButton(Act_eNeschopGetIcpe->text(), this);
  B_eNeschopGetIcpe->setObjectName(QStringLiteral("B_eNeschopGetIcpe"));
  // enabledChanged reports only later changes, so the button first takes the action's present
  // state and then follows it. That lets other methods enable or disable the action alone.
  for (auto [b, a] : {std::pair{B_eNeschopTestService, Act_eNeschopTestService}, std::pair{B_eNeschopGetIcpe, Act_eNeschopGetIcpe}}) {
    b->setEnabled(a->isEnabled());
    connect(a, &QAction::enabledChanged, b, &QWidget::setEnabled);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
  }
  auto *tlacitkaNeschop = new QHBoxLayout;
  tlacitkaNeschop->addWidget(B_eNeschopTestService);
  tlacitkaNeschop->addWidget(B_eNeschopGetIcpe);
  tlacitkaNeschop->addStretch();
  // Index 0 is the form and index 1 was the stretch, so the buttons go right under the form and
  // the stretch moves below them.
  vNeschop->insertLayout(1, tlacitkaNeschop);
  connect(Act_eNeschopTestService, &QAction::triggered, this, &THX_F_PAR01::TestSluzby);
  connect(Act_eNeschopGetIcpe, &QAction::triggered, this, &THX_F_PAR01::NactiIcpe);

  // EET
  novaStranka(QStringLiteral("EET"));
  adresa("eetURL", QStringLiteral("Primární přístupový bod daňového portálu (URL):"));
  QFormLayout *fEet = f;
  QWidget *eet = stranka;
  skupina(QStringLiteral("Údaje poplatníka pro přístup k daňovému portálu"));
  TVkEdit *provozovna = text("eetProvozovna", QStringLiteral("Provozovna:"), 6, 90);
  // Digits only, at most six because of the length limit; an empty field is allowed.
  provozovna->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), provozovna));
  certifikat("eetPodpisCertifikatSN", QStringLiteral("Sériové číslo podpisového certifikátu:"),
             QStringLiteral("SSL certifikát (šifrovaná komunikace s daňovým portálem)"), "B_EetPodpisCertInfo", "Act_EetPodpisCertInfo",
             QStringLiteral("Informace o podpisovém certifikátu EET"));
  // Back from the taxpayer group, so that the time limit and the two checkboxes stand below it.
  f = fEet;
  stranka = eet;
  cislo("eetTimeout", QStringLiteral("Časový limit trvání operace:"), 1, 120)->setEnabled(false);
  prepinac("eetTrzbyAutomatickyRegistrovat", QStringLiteral("Tržby automaticky registrovat na daňový portál"));
  prepinac("eetRegistrovatBezhotovostniPlatby", QStringLiteral("Registrovat i bezhotovostní platby (platby kartou)"));

  // VZP B2B
  novaStranka(QStringLiteral("VZP B2B"));
  adresa("VZPB2BURL", QStringLiteral("Primární přístupový bod VZP B2B (URL):"));
  certifikat("VZPB2BSerioveCisloCertifikatu", QStringLiteral("Sériové číslo kvalifikovaného certifikátu:"),
             QStringLiteral("komerční certifikát (přístup k B2B VZP)"), "B_VZPB2BCertInfo", "Act_VZPB2BCertInfo",
             QStringLiteral("Informace o certifikátu pro komunikaci s VZP B2B"));
  cislo("VZPB2BTimeout", QStringLiteral("Časový limit trvání operace:"), 1, 120);
  PC_Parametry->setCurrentIndex(0);

  // The buttons.
  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), QStringLiteral("Uložení uživatelských parametrů"),
                                Qt::Key_F2);
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Uzavření bez uložení"));
  B_Ulozit = new QPushButton(QStringLiteral("Uložit"), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = B_Zavrit;
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Ulozit, &QAction::triggered, this, &THX_F_PAR01::Ulozit);
  // Closes without calling cti, so the typed values never reach the parameters, and the next
  // opening fills the fields afresh.
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Ulozit);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);

  // Change handlers.
  for (const char *n : {"fakRok", "fakKodPoj", "recRok", "zadRokRRRR", "zadRokRR"})
    connect(Prepinace.value(QString::fromLatin1(n)), &QCheckBox::toggled, this, [this] { obnovMasky(); });
  // Along with the checkboxes above and the prefixes below, these are the inputs of the three
  // previews; a change of one recomputes them all.
  for (const char *n : {"fakRozsah", "recRozsah", "zadRozsah"})
    connect(Cisla.value(QString::fromLatin1(n)), &QSpinBox::valueChanged, this, [this] { obnovMasky(); });
  for (const char *n : {"recPrefix", "zadPrefix"})
    connect(Texty.value(QString::fromLatin1(n)), &QLineEdit::textChanged, this, [this] { obnovMasky(); });
  // The two year formats exclude each other, though both may be off. clicked is used because
  // setChecked does not emit it, so clearing the other box cannot start that box's handler; its
  // toggled signal still refreshes the previews.
  connect(Prepinace.value(QStringLiteral("zadRokRRRR")), &QCheckBox::clicked, this, [this](bool on) {
    if (on && !plneniPoli)
      Prepinace.value(QStringLiteral("zadRokRR"))->setChecked(false);
  });
  connect(Prepinace.value(QStringLiteral("zadRokRR")), &QCheckBox::clicked, this, [this](bool on) {
    if (on && !plneniPoli)
      Prepinace.value(QStringLiteral("zadRokRRRR"))->setChecked(false);
  });
  // toggled fires on a change of state only, which is why napln also calls povolRecepty itself.
  connect(Prepinace.value(QStringLiteral("recAutomatickyCislovat")), &QCheckBox::toggled, this, [this] { povolRecepty(); });
  // editTextChanged covers both a typed address and one picked from the list.
  connect(Adresy.value(QStringLiteral("eNeschopURL")), &QComboBox::editTextChanged, this, [this] { zmenaENeschopenky(); });
  connect(Texty.value(QStringLiteral("eNeschopICPE")), &QLineEdit::textChanged, this, [this] { zmenaENeschopenky(); });
  connect(Certifikaty.value(QStringLiteral("eNeschopSslCertifikatSN")), &QLineEdit::textChanged, this,
          [this] { zmenaENeschopenky(); });
  connect(CB_eNeschopKodSSZ, &QComboBox::currentIndexChanged, this, [this] { zmenaENeschopenky(); });
  connect(Prepinace.value(QStringLiteral("eNeschopPodaniElektronickyPodepisovat")), &QCheckBox::toggled, this,
          [this] { zmenaENeschopenky(); });
}

// Delete on the SSZ box removes the selection, which the list itself has no empty row for choosing
// here. Returning true stops the key from going further; other events pass to the base class.
// Index -1 also emits currentIndexChanged when something was selected, so the removal counts as an
// e-sick-leave change.
bool THX_F_PAR01::eventFilter(QObject *watched, QEvent *event) {
  if (watched == CB_eNeschopKodSSZ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    CB_eNeschopKodSSZ->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

// Returns without opening anything if the user lacks the update right or the session has no
// parameters loaded.
void THX_F_PAR01::ZmenaParametru() {
  if (!hx::session::MaPravo(QStringLiteral("PARAMETRY"), OpravneniAktualizace, kTitulek))
    return;
  if (!HX_F_DM || !HX_F_DM->Akt_Parametry)
    return;
  // The controls are filled from the session's record on each opening, which also drops edits left
  // from a dialog that was closed without saving.
  napln(HX_F_DM->Akt_Parametry->Rec_Parametry);
  VelikostPodleObsahu(this);
  ShowModal();
}

void THX_F_PAR01::napln(const TRec_Parametry &p) {
  // The setters below fire the change handlers. Without this flag the previews would be computed
  // from half-filled fields, and loading would count as an e-sick-leave edit.
  plneniPoli = true;
  // The helpers use the found pointer directly, so each name must match one registered by vytvor
  // in the same map.
  const auto t = [this](const char *n, const QString &h) { Texty.value(QString::fromLatin1(n))->setText(h); };
  const auto c = [this](const char *n, int h) { Cisla.value(QString::fromLatin1(n))->setValue(h); };
  const auto b = [this](const char *n, bool h) { Prepinace.value(QString::fromLatin1(n))->setChecked(h); };
  const auto a = [this](const char *n, const QString &h) { Adresy.value(QString::fromLatin1(n))->setEditText(h); };
  const auto s = [this](const char *n, const QString &h) { Certifikaty.value(QString::fromLatin1(n))->setText(h); };
  c("obdRok", p.obdobi.rok);
  c("obdMesic", p.obdobi.mesic);
  CB_DatoveRozhrani->setCurrentIndex(int(p.datoveRozhrani));
  b("kdavkyVcetneCenovychAtributu", p.kdavkyVcetneCenovychAtributu);
  b("objednavkyPouzivatNovyRozvrh", p.ObjednavkyPouzivatNovyRozvrh);
  t("ic", p.ic);
  t("dic", p.dic);
  t("dicSkupina", p.dicSkupina);
  t("nazev", p.nazev);
  t("doplnujiciNazev", p.doplnujiciNazev);
  t("ulice", p.ulice);
  t("psc", p.psc);
  t("obec", p.obec);
  t("rejstrik", p.rejstrik);
  t("stat", p.stat);
  t("b_kod", p.banka.b_kod);
  t("b_nazev", p.banka.b_nazev);
  t("b_sidlo", p.banka.b_sidlo);
  t("b_ucet", p.banka.b_ucet);
  c("b_dnysp", p.banka.b_dnysp);
  t("b_oznaceniPrikazce", p.banka.b_oznaceniPrikazce);
  t("b_oznaceniUctuPrikazce", p.banka.b_oznaceniUctuPrikazce);
  b("fakRok", p.fakturace.fakRok);
  b("fakKodPoj", p.fakturace.fakKodPoj);
  c("fakRozsah", p.fakturace.fakRozsah);
  RG_fakZaokrouhlovani->setItemIndex(p.fakturace.fakZaokrouhlovani);
  t("IZipURL", p.izip.IZipURL);
  t("IZipKnihovna", p.izip.IZipKnihovna);
  b("recAutomatickyCislovat", p.recepty.recAutomatickyCislovat);
  t("recPrefix", p.recepty.recPrefix);
  b("recRok", p.recepty.recRok);
  c("recRozsah", p.recepty.recRozsah);
  t("zadPrefix", p.zadanky.zadPrefix);
  b("zadRokRRRR", p.zadanky.zadRokRRRR);
  b("zadRokRR", p.zadanky.zadRokRR);
  c("zadRozsah", p.zadanky.zadRozsah);
  a("eRpURL1", p.eRp.eRpURL1);
  a("eRpURL2", p.eRp.eRpURL2);
  c("eRpTimeout", p.eRp.eRpTimeout);
  t("eRpKodAmbulantnihoPracoviste", p.eRp.eRpKodAmbulantnihoPracoviste);
  s("eRpSslCertifikatSN", p.eRp.eRpSslCertifikatSN);
  b("eRpNeprovadetAutKontroluDostupnostiPortalu", p.eRp.eRpNeprovadetAutKontroluDostupnostiPortalu);
  a("eNeschopURL", p.eNeschop.eNeschopURL);
  c("eNeschopTimeout", p.eNeschop.eNeschopTimeout);
  t("eNeschopICPE", p.eNeschop.eNeschopICPE);
  // Clears the choice left from a former opening before the code is looked up.
  CB_eNeschopKodSSZ->setCurrentIndex(-1);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisOkresyCSSZ")), CB_eNeschopKodSSZ, p.eNeschop.eNeschopKodSSZ);
  s("eNeschopSslCertifikatSN", p.eNeschop.eNeschopSslCertifikatSN);
  b("eNeschopPodaniElektronickyPodepisovat", p.eNeschop.eNeschopPodaniElektronickyPodepisovat);
  a("eetURL", p.eet.eetURL);
  // A stored "0" is shown as an empty field, and cti then reads it back as an empty string.
  t("eetProvozovna", p.eet.eetProvozovna == QLatin1String("0") ? QString() : p.eet.eetProvozovna);
  s("eetPodpisCertifikatSN", p.eet.eetPodpisCertifikatSN);
  c("eetTimeout", p.eet.eetTimeout);
  b("eetTrzbyAutomatickyRegistrovat", p.eet.eetTrzbyAutomatickyRegistrovat);
  b("eetRegistrovatBezhotovostniPlatby", p.eet.eetRegistrovatBezhotovostniPlatby);
  a("VZPB2BURL", p.VZPB2B.VZPB2BURL);
  s("VZPB2BSerioveCisloCertifikatu", p.VZPB2B.VZPB2BSerioveCisloCertifikatu);
  c("VZPB2BTimeout", p.VZPB2B.VZPB2BTimeout);
  // Must be lowered before obnovMasky, which returns at once while it is set.
  plneniPoli = false;
  // The fields now equal the session's parameters, so the service test may be offered again.
  priznakZmenyUdaju_eNeschopenka = false;
  Act_eNeschopTestService->setEnabled(bool(sluzbyCiselniku().eNeschopTestService));
  obnovMasky();
  // Called directly, because the checkbox may already have had the loaded state and then sent no
  // signal.
  povolRecepty();
}

// Copies the controls into p without validating them. Members of p that are not assigned here keep
// their values, so the caller should pass the current record and not an empty one.
void THX_F_PAR01::cti(TRec_Parametry &p) const {
  const auto t = [this](const char *n) { return Texty.value(QString::fromLatin1(n))->text(); };
  const auto c = [this](const char *n) { return Cisla.value(QString::fromLatin1(n))->value(); };
  const auto b = [this](const char *n) { return Prepinace.value(QString::fromLatin1(n))->isChecked(); };
  const auto a = [this](const char *n) { return Adresy.value(QString::fromLatin1(n))->currentText(); };
  const auto s = [this](const char *n) { return Certifikaty.value(QString::fromLatin1(n))->text(); };
  p.obdobi.rok = c("obdRok");
  // The spin box allows 1 to 12, so narrowing to qint16 loses nothing.
  p.obdobi.mesic = qint16(c("obdMesic"));
  // With nothing selected the index is -1 and qBound turns it into 0, the first interface, so the
  // cast cannot leave the enumeration's range.
  p.datoveRozhrani = TDatoveRozhrani(qBound(0, CB_DatoveRozhrani->currentIndex(), TDatoveRozhrani_Count - 1));
  p.kdavkyVcetneCenovychAtributu = b("kdavkyVcetneCenovychAtributu");
  p.ObjednavkyPouzivatNovyRozvrh = b("objednavkyPouzivatNovyRozvrh");
  p.ic = t("ic");
  p.dic = t("dic");
  p.dicSkupina = t("dicSkupina");
  p.nazev = t("nazev");
  p.doplnujiciNazev = t("doplnujiciNazev");
  p.ulice = t("ulice");
  p.psc = hx::ui::HodnotaMasky(Texty.value(QStringLiteral("psc")));
  p.obec = t("obec");
  p.rejstrik = t("rejstrik");
  p.stat = t("stat");
  p.banka.b_kod = t("b_kod");
  p.banka.b_nazev = t("b_nazev");
  p.banka.b_sidlo = t("b_sidlo");
  p.banka.b_ucet = t("b_ucet");
  p.banka.b_dnysp = c("b_dnysp");
  p.banka.b_oznaceniPrikazce = t("b_oznaceniPrikazce");
  p.banka.b_oznaceniUctuPrikazce = t("b_oznaceniUctuPrikazce");
  p.fakturace.fakRok = b("fakRok");
  p.fakturace.fakKodPoj = b("fakKodPoj");
  p.fakturace.fakRozsah = c("fakRozsah");
  // An unselected group gives a negative index, which is stored as 0, no rounding.
  p.fakturace.fakZaokrouhlovani = qint16(qMax(0, RG_fakZaokrouhlovani->itemIndex()));
  p.izip.IZipURL = t("IZipURL");
  p.izip.IZipKnihovna = t("IZipKnihovna");
  // Adds the closing slash if it is missing, so "podani" becomes "podani/"; an empty value stays
  // empty.
  if (!p.izip.IZipURL.isEmpty() && !p.izip.IZipURL.endsWith(QLatin1Char('/')))
    p.izip.IZipURL += QLatin1Char('/');
  p.recepty.recAutomatickyCislovat = b("recAutomatickyCislovat");
  p.recepty.recPrefix = t("recPrefix");
  p.recepty.recRok = b("recRok");
  p.recepty.recRozsah = c("recRozsah");
  p.zadanky.zadPrefix = t("zadPrefix");
  p.zadanky.zadRokRRRR = b("zadRokRRRR");
  p.zadanky.zadRokRR = b("zadRokRR");
  p.zadanky.zadRozsah = c("zadRozsah");
  p.eRp.eRpURL1 = a("eRpURL1");
  p.eRp.eRpURL2 = a("eRpURL2");
  p.eRp.eRpTimeout = c("eRpTimeout");
  p.eRp.eRpKodAmbulantnihoPracoviste = t("eRpKodAmbulantnihoPracoviste");
  p.eRp.eRpSslCertifikatSN = s("eRpSslCertifikatSN");
  p.eRp.eRpNeprovadetAutKontroluDostupnostiPortalu = b("eRpNeprovadetAutKontroluDostupnostiPortalu");
  p.eNeschop.eNeschopURL = a("eNeschopURL");
  p.eNeschop.eNeschopTimeout = c("eNeschopTimeout");
  p.eNeschop.eNeschopICPE = t("eNeschopICPE");
  // The box shows texts, so the code that belongs to the selected row is looked up in the
  // codebook.
  p.eNeschop.eNeschopKodSSZ = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisOkresyCSSZ")), CB_eNeschopKodSSZ);
  p.eNeschop.eNeschopSslCertifikatSN = s("eNeschopSslCertifikatSN");
  p.eNeschop.eNeschopPodaniElektronickyPodepisovat = b("eNeschopPodaniElektronickyPodepisovat");
  p.eet.eetURL = a("eetURL");
  p.eet.eetProvozovna = t("eetProvozovna");
  p.eet.eetPodpisCertifikatSN = s("eetPodpisCertifikatSN");
  p.eet.eetTimeout = c("eetTimeout");
  p.eet.eetTrzbyAutomatickyRegistrovat = b("eetTrzbyAutomatickyRegistrovat");
  p.eet.eetRegistrovatBezhotovostniPlatby = b("eetRegistrovatBezhotovostniPlatby");
  p.VZPB2B.VZPB2BURL = a("VZPB2BURL");
  p.VZPB2B.VZPB2BSerioveCisloCertifikatu = s("VZPB2BSerioveCisloCertifikatu");
  p.VZPB2B.VZPB2BTimeout = c("VZPB2BTimeout");
}

// Recomputes all three previews at once, whichever input has changed. While napln runs it does
// nothing, and napln calls it at the end.
void THX_F_PAR01::obnovMasky() {
  if (plneniPoli)
    return;
  const auto b = [this](const char *n) { return Prepinace.value(QString::fromLatin1(n))->isChecked(); };
  const auto c = [this](const char *n) { return Cisla.value(QString::fromLatin1(n))->value(); };
  const auto t = [this](const char *n) { return Texty.value(QString::fromLatin1(n))->text(); };
  E_MaskaFaktury->setText(MaskaFaktury(b("fakRok"), b("fakKodPoj"), c("fakRozsah")));
  E_MaskaReceptu->setText(MaskaReceptu(t("recPrefix"), b("recRok"), c("recRozsah")));
  E_MaskaZadanky->setText(MaskaZadanky(t("zadPrefix"), b("zadRokRRRR"), b("zadRokRR"), c("zadRozsah")));
}

// Without automatic numbering the prefix, year and digit count cannot be edited, but their values
// remain and are saved all the same.
void THX_F_PAR01::povolRecepty() {
  const bool on = Prepinace.value(QStringLiteral("recAutomatickyCislovat"))->isChecked();
  Texty.value(QStringLiteral("recPrefix"))->setEnabled(on);
  Prepinace.value(QStringLiteral("recRok"))->setEnabled(on);
  Cisla.value(QStringLiteral("recRozsah"))->setEnabled(on);
  E_MaskaReceptu->setEnabled(on);
}

void THX_F_PAR01::zmenaENeschopenky() {
  if (plneniPoli)
    return;
  // The e-sick-leave client works with the saved parameters: the test waits for a save.
  priznakZmenyUdaju_eNeschopenka = true;
  // The test comes back after a successful save in Ulozit, or when napln loads the saved values
  // again.
  Act_eNeschopTestService->setEnabled(false);
}

// Saves the dialog's values. It then closes the dialog, or leaves it open if e-sick-leave values
// were changed, so that the service test can follow.
void THX_F_PAR01::Ulozit() {
  TParametry *p = HX_F_DM ? HX_F_DM->Akt_Parametry : nullptr;
  if (!p)
    return;
  // cti writes straight into the session's record, the one UlozParametry works with, so a copy is
  // needed to undo the change if saving fails.
  const TRec_Parametry puvodni = p->Rec_Parametry;
  cti(p->Rec_Parametry);
  if (!p->UlozParametry()) {
    // Nothing was written: the session keeps its parameters and the dialog its values.
    p->Rec_Parametry = puvodni;
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Při pokusu o uložení parametrů došlo k chybě!\n\nParametry nebyly uloženy!"));
    return;
  }
  // With no e-sick-leave edits there is nothing left to test, so the dialog is done.
  if (!priznakZmenyUdaju_eNeschopenka) {
    Zavri();
    return;
  }
  // The changes are saved now: clearing the mark lets the next save close the dialog, unless these
  // values are edited again.
  priznakZmenyUdaju_eNeschopenka = false;
  Act_eNeschopTestService->setEnabled(bool(sluzbyCiselniku().eNeschopTestService));
}

// Does nothing if the service is not registered.
void THX_F_PAR01::TestSluzby() {
  if (const auto &f = sluzbyCiselniku().eNeschopTestService)
    f();
}

// Loads the registered IČPE and the SSZ code from the service. If the service is unset or returns
// false, both fields keep their contents.
void THX_F_PAR01::NactiIcpe() {
  const auto &f = sluzbyCiselniku().eNeschopVratIcpe;
  TRec_eNeschop_RegistraceIcpe r;
  if (!f || !f(r))
    return;
  // A value that differs from the present one fires textChanged, so it counts as an edit: the
  // service test is disabled until the parameters are saved.
  Texty.value(QStringLiteral("eNeschopICPE"))->setText(r.Icpe);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisOkresyCSSZ")), CB_eNeschopKodSSZ, r.KodSSZ);
  Texty.value(QStringLiteral("eNeschopICPE"))->setFocus();
}

// Takes the postcode and the name from the same chosen row, so the two fields agree; a cancelled
// choice changes neither.
void THX_F_PAR01::VyberObce() {
  TRec_CisObce o;
  if (!VyberCisObce(o))
    return;
  Texty.value(QStringLiteral("psc"))->setText(o.psc);
  Texty.value(QStringLiteral("obec"))->setText(o.nazObce);
}
