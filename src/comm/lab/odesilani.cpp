// Sending the outgoing queue's rows.
#include "comm/lab/odesilani.h"

#include "comm/lab/dasta_zapis.h"
#include "comm/lab/fronta_odeslani.h"
#include "comm/lab/izip_brana.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/uzivatele.h"
#include "ui/infra/zprava.h"

#include <vector>

namespace hx::lab {

namespace {

// Sends queue rows through the IZIP library or by e-mail and records the outcome in ElKomOut. The
// recipient chooses the channel: the IZIP constant means the gateway, anything else is read as
// mail addresses. Both senders read the row again by its id, show their own failure message and
// mark the row sent only after success. The batch calls them row by row and adds its question
// about going on. Settings travel in the context, which has to be filled beforehand.
const QString kTitulekIZip = QStringLiteral("Odeslání záznamů IZip");
const QString kTitulekPosta = QStringLiteral("Odeslání zprávy");
const QString kTitulekHromadne = QStringLiteral("Hromadné odeslání záznamů");

QMessageBox::StandardButton zprava(const TKontextOdeslani &k, QMessageBox::Icon ikona, const QString &titulek,
                                   const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok) {
  // Yes is the default button wherever it is offered, so Enter continues a batch.
  return hx::ui::zobrazZpravu(k.okno, {ikona, titulek, text, tlacitka,
                                       tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok});
}

void chybaKomunikaceIZip(const TKontextOdeslani &k) {
  zprava(k, QMessageBox::Critical, kTitulekIZip,
         QStringLiteral("Při pokusu o odeslání záznamů do systému IZIP došlo k chybě v komunikaci.\n\nZáznamy nebyly "
                        "odeslány!"));
}

std::u16string u16(const QString &s) { return s.toStdU16String(); }

} // namespace

TKontextOdeslani KontextOdeslaniRelace(const QSqlDatabase &db, QWidget *okno) {
  TKontextOdeslani k;
  k.db = db;
  k.okno = okno;
  // Without a session the context keeps its empty settings and holds only the connection and the
  // window.
  if (HX_F_DM) {
    k.uzivatel = HX_F_DM->Rec_Akt_Uzivatel;
    if (HX_F_DM->Akt_Parametry) {
      k.izipUrl = HX_F_DM->Akt_Parametry->Rec_Parametry.izip.IZipURL;
      k.izipKnihovna = HX_F_DM->Akt_Parametry->Rec_Parametry.izip.IZipKnihovna;
    }
  }
  return k;
}

// A row named "zprava" with typKom 1 becomes "zprava.xml". An unlisted typKom leaves type and name
// empty; the message is then built with a general binary type and no file name.
TPrilohaPosty PrilohaZaznamu(const TRec_ElKomOut &rec) {
  TPrilohaPosty p;
  p.data = Dasta_ObsahWin1250(rec.obsah);
  switch (rec.typKom) {
  case 0:
    p.typ = QStringLiteral("application/txt");
    p.nazev = rec.jmSoubor + QStringLiteral(".txt");
    break;
  case 1:
    p.typ = QStringLiteral("application/xml");
    p.nazev = rec.jmSoubor + QStringLiteral(".xml");
    break;
  case 2:
    p.typ = QStringLiteral("application/rtf");
    p.nazev = rec.jmSoubor + QStringLiteral(".rtf");
    break;
  default: break;
  }
  return p;
}

bool OdesliIZip(const TKontextOdeslani &k, const TRec_ElKomOut &zadany, bool &prijato) {
  // Cleared first, so that each early return leaves it false.
  prijato = false;
  TRec_ElKomOut rec;
  if (!NactiVetuFronty(k.db, zadany.id, rec)) {
    zprava(k, QMessageBox::Critical, kTitulekIZip, QStringLiteral("Záznam k odeslání nebyl ve frontě nalezen."));
    return false;
  }
  TKnihovnaIZip knihovna;
  QString chyba;
  // An empty setting means the default library.
  const QString cesta = k.izipKnihovna.isEmpty() ? QLatin1String(VychoziKnihovnaIZip) : k.izipKnihovna;
  if (!knihovna.Nacti(cesta, chyba)) {
    zprava(k, QMessageBox::Critical, kTitulekIZip,
           QStringLiteral("Knihovnu pro komunikaci se systémem IZIP nelze načíst.\n\n%1\n\nZáznamy nebyly odeslány!")
               .arg(chyba));
    return false;
  }
  // The three values are filled in by one arg() call, so a "%1" inside a decoded password is not
  // taken for a placeholder.
  const QString prihlaseni =
      QStringLiteral("idc_zp=%1;md5_prist_heslo=%2;md5_osobni_heslo=%3")
          .arg(k.uzivatel.iZip.idcZp, hx::session::DekodujHesloUzivatele(k.db, k.uzivatel.iZip.pristHeslo),
               hx::session::DekodujHesloUzivatele(k.db, k.uzivatel.iZip.osobniHeslo));
  // The library gets bare pointers into these strings, so they are named variables that live until
  // the handle has been cleaned up, not temporaries.
  const std::u16string stranka = u16(QStringLiteral("cp1250")), udaje = u16(prihlaseni), jmeno = u16(rec.jmSoubor),
                       obsah = u16(rec.obsah), adresa = u16(k.izipUrl), prazdny;
  const std::intptr_t handle = knihovna.fce_iZipInit(stranka.c_str(), udaje.c_str(), jmeno.c_str(), obsah.c_str(), 0);
  // There is no handle to clean up here, and the row stays as it was.
  if (handle == 0) {
    chybaKomunikaceIZip(k);
    return false;
  }
  constexpr int kVelikostOdpovedi = 10000;
  // 10000 bytes make 5000 units of 16 bits; the extra one, the 5001st, lies beyond the size told
  // to the library and is kept for the terminator.
  std::vector<char16_t> buffer(kVelikostOdpovedi / sizeof(char16_t) + 1, u'\0');
  const int vysledek = knihovna.fce_iZipSend(handle, 10000, 0, adresa.c_str(), prazdny.c_str(), prazdny.c_str(),
                                             prazdny.c_str(), prazdny.c_str(), 0, buffer.data(), kVelikostOdpovedi);
  bool preneseno = false;
  QString odpoved;
  // Both 0 and 1 count as transferred, but the answer is read only for 0. With 1 it stays empty
  // and is evaluated as such.
  if (vysledek == 0 || vysledek == 1) {
    preneseno = true;
    buffer.back() = u'\0';
    if (vysledek == 0)
      odpoved = QString::fromUtf16(buffer.data());
  }
  // The handle is released on success and failure alike, once the answer has been copied out of
  // the buffer.
  knihovna.fce_iZipClean(handle);
  // A failed transfer returns before the update, so it does not count as an attempt.
  if (!preneseno) {
    chybaKomunikaceIZip(k);
    return false;
  }
  prijato = VyhodnotOdpovedIZip(odpoved);
  // The answer, the attempt and the sent mark change in one statement. With pokusu null the first
  // attempt stores 1; a refused row keeps its odeslan value.
  hx::data::spust(k.db,
                  QStringLiteral("update ElKomOut set odpoved = ?, pokusu = coalesce(pokusu, 0) + 1, "
                                 "odeslan = case when ? then 1 else odeslan end where id = ?"),
                  {odpoved, prijato, rec.id.toString(QUuid::WithoutBraces)});
  if (!prijato)
    zprava(k, QMessageBox::Warning, kTitulekIZip,
           QStringLiteral("Při pokusu o odeslání záznamů do systému IZIP došlo k chybě.\n\nZáznamy byly odeslány, ale "
                          "systém IZIP je vyhodnotil s chybami!"));
  // True even for a refused row; callers must look at prijato as well.
  return true;
}

bool OdesliEmail(const TKontextOdeslani &k, const TRec_ElKomOut &zadany) {
  TRec_ElKomOut rec;
  // Collects the reason from either failure, a missing row or the mail itself, for the single
  // message below.
  QString chyba;
  bool odeslano = false;
  if (!NactiVetuFronty(k.db, zadany.id, rec)) {
    chyba = QStringLiteral("Záznam k odeslání nebyl ve frontě nalezen.");
  } else {
    TNastaveniPosty n;
    n.odesilatel = k.uzivatel.komEmail;
    // The one setting holds both server and port.
    RozdelServerSmtp(k.uzivatel.komSMTP, n.host, n.port);
    n.uzivatel = k.uzivatel.komUserName;
    n.heslo = hx::session::DekodujHesloUzivatele(k.db, k.uzivatel.komPassword);
    odeslano = OdesliPostu(n, AdresyPrijemcu(rec.prijemce), rec.predmet, PrilohaZaznamu(rec), chyba);
  }
  if (!odeslano) {
    zprava(k, QMessageBox::Critical, kTitulekPosta,
           QStringLiteral("Při odesílání zprávy došlo k chybě.\n\n") + chyba + QStringLiteral("\n\n") +
               QStringLiteral("Záznam nebyl odeslán!"));
    return false;
  }
  // Reached only after the server took the message; unlike the gateway, no attempt or answer is
  // stored.
  hx::data::spust(k.db, QStringLiteral("update ElKomOut set odeslan = 1 where id = ?"),
                  {rec.id.toString(QUuid::WithoutBraces)});
  return true;
}

bool OdesliZaznam(const TKontextOdeslani &k, const TRec_ElKomOut &rec) {
  if (rec.prijemce != QLatin1String(DastaCilIZIP))
    return OdesliEmail(k, rec);
  // Received but refused by the gateway is not sent: the row stays in the queue for the next batch.
  bool prijato = false;
  return OdesliIZip(k, rec, prijato) && prijato;
}

bool OdesliHromadne(const TKontextOdeslani &k, const std::function<void(int n, int pocet)> &prubeh,
                    const std::function<bool()> &zastaveno) {
  // The list is read once, so rows queued while the batch runs wait for the next one.
  const QList<TRec_ElKomOut> radky = NeodeslaneZaznamy(k.db, k.uzivatel.UserName);
  bool chyba = false;
  for (int i = 0; i < radky.size(); ++i) {
    // Asked before the row is touched, so a stop never interrupts a row halfway. Either callback
    // may be empty.
    if (zastaveno && zastaveno())
      return false;
    if (prubeh)
      prubeh(i + 1, int(radky.size()));
    const TRec_ElKomOut &rec = radky.at(i);
    QString otazka;
    QMessageBox::Icon ikona = QMessageBox::Critical;
    // The gateway is called directly, not through OdesliZaznam, because that would merge a failed
    // transfer and a refusal, which get different questions and icons here.
    if (rec.prijemce == QLatin1String(DastaCilIZIP)) {
      bool prijato = false;
      if (!OdesliIZip(k, rec, prijato)) {
        otazka = QStringLiteral("Při odesílání jedné ze zpráv došlo k chybě.\n\nPřejete si pokračovat v odesílání?");
      } else if (!prijato) {
        otazka = QStringLiteral("Při odesílání jedné ze zpráv došlo k chybě. Zpráva byla odeslána, ale nebyla "
                                "přijata vstupní bránou IZIP.\n\nPřejete si pokračovat v odesílání?");
        ikona = QMessageBox::Warning;
      }
    } else if (!OdesliEmail(k, rec)) {
      otazka = QStringLiteral("Při odesílání jedné ze zpráv došlo k chybě.\n\nPřejete si pokračovat v odesílání?");
    }
    // An empty question is the sign that the row went through.
    if (otazka.isEmpty())
      continue;
    // Stays set even when the user goes on, so a batch with one failed row ends as false although
    // the rest were sent.
    chyba = true;
    if (zprava(k, ikona, kTitulekHromadne, otazka, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      return false;
  }
  // "Konec" pressed while the last row was being sent also stops the batch.
  return !chyba && !(zastaveno && zastaveno());
}

} // namespace hx::lab
