// The insurers' data-interface release: the automatic switch after login and the validity warning.
#include "app/shell/datoverozhrani.h"

#include "billing/codec/datove_rozhrani.h"
#include "core/data/Parametry.h"
#include "ui/infra/zprava.h"

namespace {

const QString kTitulek = QStringLiteral("Verze datového rozhraní");

} // namespace

bool AktualizujDatoveRozhrani(TParametry &parametry, const QDate &den) {
  const TDateTime dnes = TDateTime::fromDate(den);
  const std::optional<TDatoveRozhrani> prechod = NajdiPrechodDatovehoRozhrani(dnes);
  if (!prechod)
    return false;
  const TDatoveRozhrani puvodni = parametry.Rec_Parametry.datoveRozhrani;
  // The user's choice stands while it is valid; the switch never sets a release that is not.
  if (JeDatoveRozhraniPlatne(puvodni, dnes))
    return false;
  std::optional<TDatoveRozhrani> nove;
  for (int i = *prechod; i < TDatoveRozhrani_Count && !nove; ++i)
    if (JeDatoveRozhraniPlatne(TDatoveRozhrani(i), dnes))
      nove = TDatoveRozhrani(i);
  if (!nove || *nove == puvodni)
    return false;
  parametry.Rec_Parametry.datoveRozhrani = *nove;
  if (parametry.UlozParametrAktDR())
    return true;
  // Every workstation reads the release from the database; this one must not write batches in another.
  parametry.Rec_Parametry.datoveRozhrani = puvodni;
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, kTitulek,
                                 QStringLiteral("Novou verzi datového rozhraní se nepodařilo uložit do parametrů "
                                                "organizace.\n\nPlatí dosavadní nastavení.")});
  return false;
}

void KontrolaDatovehoRozhrani(const TParametry &parametry, const QDate &den) {
  if (JeDatoveRozhraniPlatne(parametry.Rec_Parametry.datoveRozhrani, TDateTime::fromDate(den)))
    return;
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, kTitulek,
                                 QStringLiteral("Pozor, nastavená verze datového rozhraní neodpovídá aktuálnímu "
                                                "datumu!\n\nNastavte provozní parametry v nabídce Aplikace -> "
                                                "Uživatelské parametry.")});
}
