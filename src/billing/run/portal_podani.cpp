// Creating and sending e-submissions: the rows, the lock, the HTTPS post and the stored answer.
#include "billing/run/portal_podani.h"

#include "core/data/record.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <curl/curl.h>

#include <memory>

namespace hx::billing {

namespace {

// Stores a submission as a Podani row with its items, locks it for sending, signs and posts the
// request, and records the answer. Sending begins with NactiAZamkniPodani, whose lock is held
// while OdesliPozadavek signs, posts and classifies the reply; UlozVysledekPodani then writes the
// answer in that lock's transaction. The column datCasPodani ties the steps together:
// UlozVysledekPodani sets it, and ZpravaJizOdeslano reads it to tell that a submission has gone
// out.
QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

// Adds one item row under a fresh id. A null idTyp is bound as a null string rather than as a text
// of zeros, so the column holds SQL NULL when there is no source record.
void vlozPolozku(const QSqlDatabase &db, const QUuid &idPodani, const char *typ, const QUuid &idTyp,
                 const QByteArray &obsah) {
  hx::data::spust(db, QStringLiteral("insert into PodaniPolozky (id, idPodani, typ, idTyp, obsah) values (?, ?, ?, ?, ?)"),
                  {guid(QUuid::createUuid()), guid(idPodani), QString::fromLatin1(typ),
                   idTyp.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(guid(idTyp)), obsah});
}

bool nactiPodani(const QSqlDatabase &db, const QUuid &id, TRec_Podani &p) {
  return hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Podani where id = ?"), {guid(id)},
                                   TRec_Podani::recordInfo(), &p);
}

// libcurl may call this several times for one body, so each block is appended. The block has no
// terminating zero, hence the explicit length, and returning a count other than the one received
// would make the transfer fail.
size_t zapisTela(char *data, size_t velikost, size_t pocet, void *cil) {
  static_cast<QByteArray *>(cil)->append(data, qsizetype(velikost * pocet));
  return velikost * pocet;
}

} // namespace

TRec_Podani UlozElPodani(const QSqlDatabase &db, const TRec_PojDavky &davka, const QByteArray &davky,
                         const TRec_Faktury &faktura, const QByteArray &faktury, bool neexpAutFakObdZP) {
  hx::data::Transakce t(db);
  const QUuid id = QUuid::createUuid();
  // The batch decides the insurer and the service whenever its kodpoj is filled, even if the bytes
  // in davky are empty.
  const bool zDavky = !davka.kodpoj.isEmpty();
  hx::data::spust(db, QStringLiteral("insert into Podani (id, kodPoj, typ, datCasVytvoreni) values (?, ?, ?, ?)"),
                  {guid(id), zDavky ? davka.kodpoj : faktura.platceKodPoj,
                   zDavky ? TypSluzbyDavky(davka.typ) : QStringLiteral("VYU"), QDateTime::currentDateTime()});
  if (!davky.isEmpty())
    vlozPolozku(db, id, "KDAVKA", davka.soubor, davky);
  // With typFak 2 and the flag set, invoice bytes beside a batch are left out; the same invoice
  // with empty davky is stored, so the submission still carries it.
  if (!faktury.isEmpty() && !(faktura.typFak == 2 && neexpAutFakObdZP && !davky.isEmpty()))
    vlozPolozku(db, id, "FDAVKA", faktura.id, faktury);
  TRec_Podani p;
  nactiPodani(db, id, p);
  t.commit();
  return p;
}

QString ZpravaUlozeniElPodani(const QString &chyba) {
  return QStringLiteral("Při pokusu o uložení elektronického podání!\n") + chyba +
         QStringLiteral("\n\nElektronické podání nebylo uloženo!");
}

TZamceniPodani NactiAZamkniPodani(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, const QUuid &id,
                                  TRec_Podani &podani, QList<TRec_PodaniPolozky> &polozky) {
  if (!nactiPodani(db, id, podani))
    return TZamceniPodani::Nenalezeno;
  // Starts as true so that a failed zamkni means a lock held elsewhere, unless the lambda has
  // found that the row disappeared after the first read.
  bool existuje = true;
  if (!zamek.zamkni([&] {
        QSqlRecord r;
        existuje = hx::data::zamkniRadek(db, QStringLiteral("Podani"), QStringLiteral("id"), guid(id), r);
        return existuje;
      }))
    return existuje ? TZamceniPodani::DrziJiny : TZamceniPodani::Nenalezeno;
  // Read again under the lock: another workstation may have sent it meanwhile.
  nactiPodani(db, id, podani);
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PodaniPolozky where idPodani = ?"), {guid(id)});
  polozky = hx::data::nactiRadky<TRec_PodaniPolozky>(q);
  return TZamceniPodani::Zamceno;
}

QString ZpravaJizOdeslano(const TRec_Podani &podani) {
  if (podani.datCasPodani.isNull())
    return {};
  const QDateTime c = podani.datCasPodani.toDateTime();
  return QStringLiteral("Podání již bylo odesláno na příslušný portál ZP ") + c.toString(QStringLiteral("dd.MM.yyyy")) +
         QStringLiteral(" v ") + c.toString(QStringLiteral("HH:mm")) + QLatin1Char('.');
}

void UlozVysledekPodani(const QSqlDatabase &db, TRec_Podani &podani, const QList<TRec_PodaniPolozkyOdpoved> &soubory) {
  hx::data::spust(db, QStringLiteral("update Podani set datCasPodani = ? where id = ?"),
                  {QDateTime::currentDateTime(), guid(podani.id)});
  // The counter is raised before use, so the files are numbered from 1 in list order: two files
  // get poradi 1 and 2.
  int poradi = 0;
  for (const TRec_PodaniPolozkyOdpoved &s : soubory)
    hx::data::spust(db,
                    QStringLiteral("insert into PodaniPolozkyOdpoved (id, idPodani, poradi, jmSoubor, obsah) values "
                                   "(?, ?, ?, ?, ?)"),
                    {guid(QUuid::createUuid()), guid(podani.id), ++poradi, s.jmSoubor, s.obsah});
  // Refreshes podani so that its datCasPodani is the stored time and ZpravaJizOdeslano gives its
  // text from now on.
  nactiPodani(db, podani.id, podani);
}

TOdpovedHttps OdesliHTTPS(const QString &adresa, const QByteArray &pozadavek, const QString &certifikatyCA) {
  TOdpovedHttps o;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), curl_easy_cleanup);
  if (!c) {
    o.chyba = QStringLiteral("Klienta HTTPS nelze vytvořit.");
    return o;
  }
  const QByteArray url = adresa.toUtf8();
  const QByteArray ca = certifikatyCA.toLocal8Bit();
  char chyba[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
  // An address with any other scheme makes the transfer fail instead of sending the request
  // unencrypted.
  curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c.get(), CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_3));
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca.isEmpty())
    curl_easy_setopt(c.get(), CURLOPT_CAINFO, ca.constData());
  curl_easy_setopt(c.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, chyba);
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, zapisTela);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &o.telo);
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c.get()), curl_mime_free);
  curl_mimepart *cast = curl_mime_addpart(mime.get());
  curl_mime_name(cast, "request");
  curl_mime_filename(cast, "request");
  curl_mime_type(cast, "text/xml");
  curl_mime_data(cast, pozadavek.constData(), size_t(pozadavek.size()));
  curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime.get());
  const CURLcode r = curl_easy_perform(c.get());
  // An HTTP error status is not a libcurl error here: status 503 still gives CURLE_OK and
  // provedeno, and the caller judges the status. On a transport failure the body may be partial
  // and is dropped. The error buffer can stay empty, in which case the general text for the code
  // is used.
  if (r != CURLE_OK) {
    o.chyba = QString::fromUtf8(chyba[0] ? chyba : curl_easy_strerror(r));
    o.telo.clear();
    return o;
  }
  o.provedeno = true;
  curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &o.status);
  return o;
}

TVysledekOdeslani OdesliPozadavek(const QByteArray &pozadavek, const hx::crypto::TCertifikat &cert,
                                  const QString &adresa, const QString &certifikatyCA) {
  TVysledekOdeslani v;
  const QByteArray podepsany = PodepisKomunikaci(pozadavek, cert);
  // Nothing is posted without a signature; the result keeps its initial Nepodepsano state and has
  // no message.
  if (podepsany.isEmpty())
    return v;
  const QString uvod = QStringLiteral("Během podání dat na příslušný portál ZP došlo k chybě!\n\n") + adresa +
                       QStringLiteral("\n\n");
  const TOdpovedHttps h = OdesliHTTPS(adresa, podepsany, certifikatyCA);
  if (!h.provedeno) {
    v.stav = TStavOdeslani::Nedoruceno;
    v.zprava = uvod + QStringLiteral("Portál není dostupný: ") + h.chyba + QStringLiteral("\n\nPodání nebylo odesláno.");
    return v;
  }
  if (h.status != 200) {
    v.stav = TStavOdeslani::ChybaPortalu;
    v.zprava = uvod + QStringLiteral("Portál odpověděl stavem HTTP %1.").arg(h.status) +
               QStringLiteral("\n\nPodání nebylo odesláno.");
    return v;
  }
  v.odpoved = ZpracujOdpoved(h.telo);
  if (v.odpoved.prijato) {
    v.stav = TStavOdeslani::Prijato;
    return v;
  }
  // An unreadable answer ends here as well as a refusal, because ZpracujOdpoved leaves prijato
  // false for both; v.odpoved still carries the files that came with a refusal.
  v.stav = TStavOdeslani::Odmitnuto;
  v.zprava = uvod + QStringLiteral("Chyba: ") + v.odpoved.chyba;
  return v;
}

} // namespace hx::billing
