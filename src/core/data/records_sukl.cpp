// Drug-agency codebook records, their loaders and the version lookup.
#include "core/data/records_sukl.h"

#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/records_vzp.h"

HX_RECORD_INFO(CisSLP, "V_SuklLP", TRec_CisSLP_FIELDS)
HX_RECORD_INFO(CisSIPLP, "CisSUKL_IPLP", TRec_CisSIPLP_FIELDS)

using hx::data::Podminka;

namespace {

// The product tables have no list column of their own (the view calls it typCisLec), so a row read from a
// table gets the tag of its table: a record then says where it came from, whichever loader read it.
bool nactiZeSeznamu(TRec_CisSLP &rec, const QString &zdroj, const QString &znacka) {
  const bool interval = hx::data::jeIntervalovyRezim(rec.datz, rec.datu);
  if (!hx::data::nactiRecPlatnost(hx::data::spojeniNacitani(), rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)},
                                  zdroj))
    return false;
  if (!interval && !znacka.isEmpty())
    rec.typCis = znacka;
  return true;
}

} // namespace

bool NactiRec_CisSLP_Hrazene(TRec_CisSLP &rec) {
  return nactiZeSeznamu(rec, QStringLiteral("CisSUKL_HrazeneLP"), QStringLiteral("HLP"));
}

bool NactiRec_CisSLP_Nehrazene(TRec_CisSLP &rec) {
  return nactiZeSeznamu(rec, QStringLiteral("CisSUKL_NehrazeneLP"), QStringLiteral("NLP"));
}

bool NactiRec_CisSLP(TRec_CisSLP &rec) { return nactiZeSeznamu(rec, QStringLiteral("V_SuklLP"), {}); }

bool NactiRec_CisSIPLP(TRec_CisSIPLP &rec) {
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool ZjistiVerziCisSUKL(QObject *owner, const QString &typ, qint32 &verze, TDateTime &datz) {
  Q_UNUSED(owner); // the connection lives for the call only, so it needs no owner
  return hx::data::zjistiVerziRegistru(QStringLiteral("CisSUKL"), typ, verze, datz);
}

namespace hx::data {

QList<const RecordInfo *> recordsSukl() { return {&TRec_CisSLP::recordInfo(), &TRec_CisSIPLP::recordInfo()}; }

} // namespace hx::data
