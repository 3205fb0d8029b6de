// The pieces of a batch file around its documents: a record's line in the file's code page, the file's name, the
// insurer's export code, the batch header's record, and what the files take of the practice.
#include "billing/run/zapis_davek.h"

#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/kdav_davka.h"
#include "billing/run/vyuctovani.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <cmath>
#include <span>

namespace hx::billing {

using namespace hx::billing::kdav;

// Turns batch data into the text and names of the files handed to insurers, and gathers the
// practice settings needed for it. Records are converted to the file's code page one line at a
// time. Practice values come from the global data module, so each reader of them copes with that
// module or its parameters not being there. The header record is filled as a typed structure first
// and then written out in one of two layouts.
QByteArray RadekSouboru(const TRec_KDAVTXT &veta) {
  QByteArray r;
  r.reserve(veta.veta.size() + 2);
  PripojRadekSouboru(veta, r);
  return r;
}

void PripojRadekSouboru(const TRec_KDAVTXT &veta, QByteArray &obsah) {
  PripojWin1250NaLatin2(veta.veta, obsah);
  obsah += "\r\n";
}

// With base "D", number 42 and code "111" the name is "D00042.111". A number of more than five
// digits is kept whole, because the padding never cuts.
QString NazevSouboru(const QString &zaklad, const QString &expKodPoj, bool sCislem, qint32 cislo) {
  return zaklad + (sCislem ? QString::number(cislo).rightJustified(5, QLatin1Char('0')) : QString()) + QLatin1Char('.') +
         expKodPoj;
}

QString ExportniKodPojistovny(const TRec_CisPoj &poj) {
  return poj.exportKodpoj.trimmed().isEmpty() ? poj.kodpoj : poj.exportKodpoj.trimmed();
}

TRec_CisPoj NactiPojistovnu(const QSqlDatabase &db, const QString &kodPoj) {
  TRec_CisPoj p;
  QSqlRecord r;
  if (hx::data::prvniRadek(db, QStringLiteral("select * from CisPojistovny where kodpoj = ?"), {kodPoj}, r))
    NaplnRec_CisPoj(r, p);
  // Set after the fill, so a code not found in the table still comes back in the record, with the
  // other fields at their defaults.
  p.kodpoj = kodPoj;
  return p;
}

TKontextZaznamu NactiKontextZaznamu(const QSqlDatabase &db) {
  TKontextZaznamu k;
  if (HX_F_DM && HX_F_DM->Akt_Parametry) {
    k.ic = HX_F_DM->Akt_Parametry->Rec_Parametry.ic;
    k.kdavkyVcetneCenovychAtributu = HX_F_DM->Akt_Parametry->Rec_Parametry.kdavkyVcetneCenovychAtributu;
  }
  // Both lists grow in step, so one index gives a code and its `kodNah`; a null one becomes an
  // empty text to keep them aligned.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select kod, coalesce(kodNah, '') from CisNahrady order by kod"));
  while (q.next()) {
    k.Kody << q.value(0).toString();
    k.KodyNah << q.value(1).toString();
  }
  return k;
}

TDatoveRozhrani DatoveRozhraniPraxe() {
  return HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.datoveRozhrani
                                           : DatoveRozhrani_DR62_012025;
}

TRec_KDAVTXT VetaZahlaviDavky(const TRec_PojDavky &b, const TRec_CisPoj &poj, const QString &ic) {
  TRec_KDAV_Davka_DR62_012012 d;
  d.typ = QStringLiteral("D");
  d.char_ = b.charakter;
  d.dtyp = b.typ;
  d.dico = poj.iczico ? ic : b.icz;
  // The first two characters of the identification plus "00": "12345678" gives "1200".
  d.dpob = d.dico.left(2) + QStringLiteral("00");
  d.drok = b.rok;
  d.dmes = b.mesic;
  d.dcid = b.davka;
  d.dpoc = b.pocet;
  // Under the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  d.dbody = qint32(std::nearbyint(b.body));
  // Only the points and `katb` are multiplied by the rate. With 100 and 20 at 1.10 plus `pma` 50
  // the total is 182. A sum that can't be converted to currency counts as zero.
  d.dfin = Currency::fromDouble(b.body + b.katb).value_or(Currency()) * b.sazbod + b.pma + b.zum + b.pau;
  d.ddpp = b.druhpoj;
  d.dvdr1 = b.datRoz1;
  d.dvdr2 = b.datRoz2;
  // The batch's two dates, not the practice's settings, choose the header layout.
  if (hlavickaSVerzemi(b.datRoz1, b.datRoz2))
    return SestavVetuKDAVTXT_Davka_DR62_012012(PrevedKDAVNaKDAVTXT_Davka_DR62_012012(d));
  return SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(d));
}

} // namespace hx::billing
