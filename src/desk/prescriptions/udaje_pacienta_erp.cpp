// The e-prescription's check of the patient's data and the address split.
#include "desk/prescriptions/udaje_pacienta_erp.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/zprava.h"

namespace {

// Checks whether a patient's identification and contact data are filled in well enough for an
// e-prescription, and turns the findings into texts and message boxes. The check splits the
// address first and judges the parts, so a finding on the street or house number depends on how
// RozdelAdresu_eRp read them. Findings travel as a list of lines owned by the caller: the check
// appends to it and the text builder joins it. The register reaches the check through a slot,
// which InstalujKontroluPacienta has to fill beforehand.
const char *kTitulek = "eRecept - kontrola identifikačních údajů pacienta";

// toLongLong refuses an empty text and one with letters, so "12" counts as whole while "" and
// "12a" do not.
bool jeCele(const QString &s) {
  bool ok = false;
  s.toLongLong(&ok);
  return ok;
}

bool jenCislice(const QString &s) {
  // all_of accepts an empty range, so emptiness has to be excluded separately.
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The last word of a text as house numbers: a whole number, or two parts around "/" of which one is whole (the
// whole one is the house number, the other the orientation number). The text without that word goes to `zbytek`.
bool cislaDomu(const QString &text, QString &popisne, QString &orientacni, QString &zbytek) {
  const QStringList slova = text.split(QLatin1Char(' '));
  // A single word is not taken as a house number: the street "12" keeps its whole text, and the
  // check then reports that it probably holds no street name.
  if (slova.size() < 2)
    return false;
  const QString w = slova.last();
  if (jeCele(w)) {
    popisne = w;
    zbytek = QString(text).remove(w).trimmed();
    return true;
  }
  if (!w.contains(QLatin1Char('/')))
    return false;
  const QStringList casti = w.split(QLatin1Char('/'));
  if (casti.size() != 2)
    return false;
  // "123/4" gives house number 123 and orientation number 4. "12a/345" falls to the second branch
  // and gives 345 and 12a. When both parts are whole, the first one wins.
  if (jeCele(casti[0])) {
    popisne = casti[0];
    orientacni = casti[1];
  } else if (jeCele(casti[1])) {
    popisne = casti[1];
    orientacni = casti[0];
  } else {
    return false;
  }
  zbytek = QStringList(slova.mid(0, slova.size() - 1)).join(QLatin1Char(' ')).trimmed();
  return true;
}

} // namespace

TRec_eRp_Adresa RozdelAdresu_eRp(const QString &ulice, const QString &obec, const QString &psc) {
  TRec_eRp_Adresa a;
  QString zbytek;
  const bool vUlici = cislaDomu(ulice, a.CisloPopisne, a.CisloOrientacni, zbytek);
  a.NazevUlice = vUlici ? zbytek : ulice;
  a.NazevObce = obec;
  // The town is searched only when the street gave no number: "Lhota 15" becomes the town Lhota
  // with house number 15. A failed call writes none of its outputs, so the first attempt leaves
  // nothing behind for the second.
  if (!vUlici && cislaDomu(obec, a.CisloPopisne, a.CisloOrientacni, zbytek))
    a.NazevObce = zbytek;
  a.Psc = psc;
  return a;
}

bool ZkontrolujUdajePacienta_eRp(const TRec_Kartoteka &p, QStringList &zpravy, bool kontrolaUdaju, bool kontrolaTelefonu) {
  // The list may already hold findings from elsewhere. The result compares sizes, so it speaks
  // only of what this call added.
  const qsizetype pred = zpravy.size();
  const auto nalez = [&zpravy](const QString &t) { zpravy << t; };
  if (kontrolaUdaju) {
    const TRec_eRp_Adresa a = RozdelAdresu_eRp(p.tUlice, p.tObec, p.tPSC);
    if (p.jmeno.isEmpty())
      nalez(QStringLiteral("Jméno - nevyplněný údaj"));
    if (p.prijmeni.isEmpty())
      nalez(QStringLiteral("Příjmení - nevyplněný údaj"));
    if (p.datNar.isNull())
      nalez(QStringLiteral("Datum narození - nevyplněný údaj"));
    if (a.NazevUlice.isEmpty())
      nalez(QStringLiteral("Ulice - nevyplněný údaj"));
    else if (jeCele(a.NazevUlice))
      nalez(QStringLiteral("Ulice - údaj pravděpodobně neobsahuje název ulice"));
    if (a.CisloPopisne.isEmpty())
      nalez(QStringLiteral("Číslo popisné - nevyplněný údaj"));
    if (a.NazevObce.isEmpty())
      nalez(QStringLiteral("Obec - nevyplněný údaj"));
    const QString chybaPsc = QStringLiteral("PSČ - chybně vyplněný údaj \"%1\"").arg(a.Psc);
    if (a.Psc.isEmpty()) {
      nalez(QStringLiteral("PSČ - nevyplněný údaj"));
    } else {
      // Length and number are tested separately: "1100" fails the first test, "1100a" the second.
      if (a.Psc.size() != 5)
        nalez(chybaPsc);
      if (!jeCele(a.Psc))
        nalez(chybaPsc);
    }
  }
  if (kontrolaTelefonu) {
    if (p.tMobTelefon.isEmpty() && p.tTelefon.isEmpty()) {
      nalez(QStringLiteral("Telefon (kontakt na pacienta) - nevyplněný údaj"));
    } else {
      bool hotovo = false;
      // One good number is enough: digits in the mobile number end the check and the other phone
      // is not looked at. A bad mobile number is reported, and a correct second phone does not
      // take that finding back.
      if (!p.tMobTelefon.isEmpty()) {
        if (jenCislice(OdstranMezeryCisla(p.tMobTelefon)))
          hotovo = true;
        else
          nalez(QStringLiteral("Mobilní telefon (kontakt na pacienta) - chybně vyplněný údaj"));
      }
      if (!hotovo && !p.tTelefon.isEmpty() && !jenCislice(OdstranMezeryCisla(p.tTelefon)))
        nalez(QStringLiteral("Telefon (kontakt na pacienta) - chybně vyplněný údaj"));
    }
  }
  return zpravy.size() == pred;
}

bool ZkontrolujUdajePacienta_eRp(const TRec_Kartoteka &pacient, QStringList &zpravy) {
  // Without the data module the default-constructed settings decide which checks run.
  const TRec_Param_Kontroly k = HX_F_DM ? HX_F_DM->Rec_Param_Kontroly : TRec_Param_Kontroly{};
  return ZkontrolujUdajePacienta_eRp(pacient, zpravy, k.eReceptKontrolaUdajuPacienta, k.eReceptKontrolaTelefonuPacienta);
}

QString SestavTextChybUdajuPacienta_eRp(const QStringList &zpravy) {
  QStringList radky;
  for (const QString &z : zpravy)
    if (!z.isEmpty())
      radky << z;
  return QStringLiteral("Pozor, při kontrole identifikačních údajů pacienta byly nalezeny následující chyby...\n\n") +
         radky.join(QLatin1Char('\n'));
}

namespace {
QString textSDusledkem(const QStringList &zpravy) {
  return SestavTextChybUdajuPacienta_eRp(zpravy) +
         QStringLiteral("\n\nUvedené chyby se mohou negativně projevit při pokusu o zápis eReceptu do centrálního úložiště "
                        "elektronických receptů.");
}
} // namespace

void ZobrazChybyUdajuPacienta_eRp(QWidget *rodic, const QStringList &zpravy) {
  hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, QString::fromUtf8(kTitulek), textSDusledkem(zpravy), QMessageBox::Ok,
                               QMessageBox::Ok});
}

QMessageBox::StandardButton ZobrazDotazChybyUdajuPacienta_eRp(QWidget *rodic, const QStringList &zpravy, const QString &otazka,
                                                              QMessageBox::StandardButton vychozi) {
  QString t = textSDusledkem(zpravy);
  // An empty question leaves the findings and their consequence alone, still with the Yes and No
  // buttons.
  if (!otazka.isEmpty())
    t += QStringLiteral("\n\n") + otazka;
  return hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, QString::fromUtf8(kTitulek), t,
                                      QMessageBox::Yes | QMessageBox::No, vychozi});
}

QString TextStavuPredpisu_eRp(stav_elektronickeho_receptu stav) {
  // There is no default branch; a value outside the listed states ends at the empty text below.
  switch (stav) {
  case stav_elektronickeho_receptu::KE_SCHVALENI: return QStringLiteral("Ke schválení");
  case stav_elektronickeho_receptu::ZAMITNUTY: return QStringLiteral("Zamítnutý");
  case stav_elektronickeho_receptu::PREDEPSANY: return QStringLiteral("Předepsaný");
  case stav_elektronickeho_receptu::PRIPRAVOVANY: return QStringLiteral("Připravovaný");
  case stav_elektronickeho_receptu::CASTECNE_VYDANY: return QStringLiteral("Částečně vydaný");
  case stav_elektronickeho_receptu::PLNE_VYDANY: return QStringLiteral("Plně vydaný");
  case stav_elektronickeho_receptu::NEDOKONCENY_VYDEJ: return QStringLiteral("Nedokončený výdej");
  case stav_elektronickeho_receptu::UZAVRENY: return QStringLiteral("Uzavřený");
  }
  return {};
}

namespace hx::recepty {
void InstalujKontroluPacienta() {
  // The lambda picks the overload with two parameters, so the workplace's settings are read at
  // each call and not once at installation.
  hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp = [](const TRec_Kartoteka &p, QStringList &zpravy) {
    return ZkontrolujUdajePacienta_eRp(p, zpravy);
  };
}
} // namespace hx::recepty
