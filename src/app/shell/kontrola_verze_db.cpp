// The database structure version at login: its read, the comparison with the program's version and
// the administrator's upgrade with the archive offer, the sign-out of the session and the re-login.
#include "app/shell/kontrola_verze_db.h"

#include "app/shell/okno_verze_db.h"
#include "app/shell/stav_hlavniho_okna.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlRecord>
#include <QtWidgets/QMdiArea>

namespace {

const QString kTitulekVerze = QStringLiteral("Upozornění, nekorektní verze databázové struktury");

/// The four parts of a version number without leading zeros.
QString textVerze(qint64 cislo) {
  const qint64 d = cislo % 10000;
  const qint64 c = cislo / 10000 % 10000;
  const qint64 b = cislo / 100000000 % 10000;
  const qint64 a = cislo / 1000000000000;
  return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

} // namespace

void TKontrolaVerzeDB::NactiVerziDB() {
  THX_F_DM &dm = *HX_F_DM;
  THX_Spojeni *spojeni = s->spojeniOkna.get();
  if (!spojeni || !spojeni->jePripojeno())
    return;
  dm.TransakceCommitForm(*spojeni);
  dm.TransakceBeginForm(*spojeni);
  QSqlRecord r;
  const bool je =
      hx::data::prvniRadek(spojeni->db(),
                           QStringLiteral("select versNr, versNrMajor, versNrMinor, versNrRelease, versNrBuild "
                                          "from Versions order by versNrMajor desc, versNrMinor desc, "
                                          "versNrRelease desc, versNrBuild desc limit 1"),
                           {}, r);
  dm.TransakceCommitForm(*spojeni);
  dm.DatabaseVersion = je ? r.value(0).toString() : QString();
  dm.DatabaseVersionInt = je ? VerzeNaCislo(r.value(1).toLongLong(), r.value(2).toLongLong(), r.value(3).toLongLong(),
                                            r.value(4).toLongLong())
                             : 0;
  o->zobrazVerziDB(dm.DatabaseVersion);
}

void TKontrolaVerzeDB::KontrolaVerzeDB() {
  THX_F_DM &dm = *HX_F_DM;
  const qint64 pozadovana = VerzeNaCislo(QString::fromLatin1(PozadovanaVerzeDB));
  QString text;
  qint64 aktualni = 0;
  if (AktualniVerzeDB(dm.ADO_Spojeni(), &text) != 0 || !text.isEmpty()) {
    if (!VerzeNaCislo(text, aktualni))
      throw EHX_Databaze(QStringLiteral("Neplatné číslo verze databázové struktury: ") + text);
  }
  if (aktualni == pozadovana)
    return;
  if (aktualni > pozadovana) {
    o->Zprava(QMessageBox::Warning, kTitulekVerze,
              QStringLiteral("Pozor, požadovaná verze databázové struktury je nižší než aktuální!\n\nPožadovaná verze "
                             "databázové struktury: ") +
                  textVerze(pozadovana) + QStringLiteral("\nAktuální verze databázové struktury: ") +
                  textVerze(aktualni) + QStringLiteral("\n\nDoporučujeme provést aktualizaci aplikace!"));
    return;
  }
  const QString uvod = QStringLiteral("Pozor, aktuální verze databázové struktury je nižší než požadovaná!\n\n"
                                      "Aktuální verze databázové struktury: ") +
                       textVerze(aktualni) + QStringLiteral("\nPožadovaná verze databázové struktury: ") +
                       textVerze(pozadovana) + QStringLiteral("\n\n");
  if (!ExistujeAktualizaceDB(aktualni, pozadovana)) {
    o->Zprava(QMessageBox::Warning, kTitulekVerze, uvod + QStringLiteral("Kontaktujte správce aplikace!"));
    return;
  }
  const QString userName = dm.Rec_Akt_Uzivatel.UserName;
  if (!dm.IsUserSysAdmin(userName)) {
    o->Zprava(QMessageBox::Warning, kTitulekVerze,
              uvod + QStringLiteral("Doporučujeme provést aktualizaci databázové struktury, kterou může provést pouze "
                                    "administrátor databáze!"));
    return;
  }
  if (o->Zprava(QMessageBox::Warning, kTitulekVerze,
                uvod + QStringLiteral("Přejete si provést aktualizaci databázové struktury?"),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;

  const QString titulek = QStringLiteral("Aktualizace databázové struktury");
  if (!HX_F_DMOPR || !HX_F_DMOPR->OpravneniFce(userName, QStringLiteral("DB01")).a) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
    return;
  }
  const QString titulekArchiv = QStringLiteral("Vytvoření archivu databáze, aktualizace databázové struktury");
  const QMessageBox::StandardButton archiv = o->Zprava(
      QMessageBox::Warning, titulekArchiv,
      QStringLiteral("Před provedením aktualizace databázové struktury doporučujeme provést vytvoření archivu "
                     "databáze!\n\nPřejete si spustit proces vytvoření archivu databáze?"),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (archiv == QMessageBox::Cancel)
    return;
  if (archiv == QMessageBox::Yes) {
    const auto &f = hx::session::vstupyOken().archivaceDatabaze;
    if ((!f || !f()) &&
        o->Zprava(QMessageBox::Warning, titulekArchiv,
                  QStringLiteral("Proces vytvoření archivu databáze nebyl korektně ukončen!\n\nPřejete si přesto "
                                 "pokračovat v aktualizaci databázové struktury?"),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
  }
  if (!o->mdiArea()->subWindowList().isEmpty() &&
      o->Zprava(
          QMessageBox::Warning, titulek,
          QStringLiteral("Před provedením aktualizace databázové struktury je nezbytné ukončit veškerou činnost v "
                         "aplikaci!\n\nPřejete si pokračovat v aktualizaci databázové struktury?"),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;

  // The session's login lives in the driver's settings; it is taken from there for the upgrade and
  // the re-login, and dropped afterwards.
  QString password = dm.ADO_Spojeni().password();
  const QString pracoviste = dm.Rec_Akt_Pracoviste.kod;
  if (!o->OdhlaseniUzivatele(false, false))
    return;
  bool nabidnoutObnovu = false;
  bool ok = false;
  if (const auto &f = hx::session::vstupyOken().upgradeDB)
    ok = f(userName, password, nabidnoutObnovu);
  o->NactiAktNastaveni();
  o->AutomatickePrihlaseniUzivatele(userName, password, pracoviste, false, true);
  password.fill(QLatin1Char(' '));
  if (!ok && nabidnoutObnovu &&
      o->Zprava(
          QMessageBox::Warning, titulek,
          QStringLiteral("Proces aktualizace databázové struktury nebyl úspěšně dokončen, struktura databáze může "
                         "být nekonzistentní!\nDoporučujeme provést obnovu databáze z archivu!\n\nPřejete si "
                         "provést obnovu databáze z archivu?"),
          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    o->ObnovaArchivu();
}
