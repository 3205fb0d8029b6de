// The progress window of a codebook load.
#include "codebooks/import/okno_nacteni.h"

#include "ui/infra/zprava.h"

namespace hx::ciselniky {

// Loads one codebook file through a job on the base window's thread and reports how it ended.
// NactiCiselnik stores its arguments in the public fields, packs them into a request, and waits in
// SpustPraci until the job is over.
OknoNacteni::OknoNacteni(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent)
    : OknoPrubehu(rodina, nazev, nazevTlacitka, parent) {}

void OknoNacteni::NactiCiselnik(const QString &typ, qint32 verzeCiselniku, TDateTime od, TDateTime doDne,
                                const QString &souborCiselniku, const QString &kodovaniSouboru) {
  TypCis = typ;
  m_typ = typ;
  verze = verzeCiselniku;
  platnostOd = od;
  platnostDo = doDne;
  soubor = souborCiselniku;
  kodovani = kodovaniSouboru;
  platnostNekonecno = TDateTime::openEnd();
  NacteniDokonceno = false;
  setFormCaption(QStringLiteral("Načtení číselníku ") + Oznaceni());
  Cis_TableName = TabulkaDruhu(m_rodina, TypCis);
  // The request is captured by value, so the job's thread works on its own copy and does not read
  // the window's fields.
  const TZadaniNacteni zadani{m_rodina, TypCis, verze, platnostOd, platnostDo, soubor, kodovani};
  // The full qualification is needed: inside this method the plain name would find the member
  // NactiCiselnik, not the namespace function that does the loading.
  const TVysledekPrace vysledek =
      SpustPraci([zadani](const QSqlDatabase &db, TPrubehNacteni &p) { return hx::ciselniky::NactiCiselnik(db, zadani, p); });
  // A stopped load leaves this false but matches neither branch below, so it ends without a
  // message.
  NacteniDokonceno = vysledek == Hotovo;
  const QString titulek = QStringLiteral("Načtení číselníku");
  if (NacteniDokonceno)
    hx::ui::informace(nullptr, titulek, QStringLiteral("Načtení číselníku %1 bylo úspěšně dokončeno.").arg(Oznaceni()));
  else if (vysledek == Chyba)
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Načtení číselníku %1 nebylo dokončeno.\n\n%2\n\nČíselník zůstal beze "
                                                  "změny.")
                                       .arg(Oznaceni(), ChybaPrace)});
}

} // namespace hx::ciselniky
