// The appointment dialogs' book list.
#include "desk/flow/knihy_oken.h"

#include "desk/flow/objednavky.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace hx::objednavky {

// Supplies the appointment dialogs with the user's books: PripravKnihy opens the connection and
// fills codebook and combo, ObnovKnihy later reloads the codebook over the same connection. The
// choice of the shown book goes through KodKnihyProCombo, which falls back from the wanted code to
// the default and then to the first one. Before the data module exists nothing is read.
QString KodKnihyProCombo(const THX_F_Ciselnik &cis, const QString &kod) {
  if (!kod.isEmpty() && cis.KontrolaKod(kod))
    return kod;
  return cis.VychoziKod.isEmpty() ? cis.ZjistiKod_Index(0) : cis.VychoziKod;
}

// A null or unknown id gives a record with an empty code, which leads to the default book.
void NastavKnihuCombo(const QSqlDatabase &db, const THX_F_Ciselnik &cis, QComboBox *box, const QUuid &kniha) {
  NastavKod_ComboBox(cis, box, KodKnihyProCombo(cis, KnihaDleId(db, kniha).kod));
}

void PripravKnihy(QWidget *okno, THX_Spojeni &spojeni, THX_F_Ciselnik &cis, QComboBox *box, const QString &titulek) {
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(spojeni);
      NactiKnihyUzivatele(spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, cis);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, titulek, e.zprava()});
    }
  }
  // Outside the try block: after a server error the combo is still filled with whatever the
  // codebook holds.
  if (box)
    Napln_ComboBox(cis, box);
}

// Expects a connection already opened by PripravKnihy. The combo is not refilled here; that is
// left to the caller.
void ObnovKnihy(QWidget *okno, THX_Spojeni &spojeni, THX_F_Ciselnik &cis, const QString &titulek) {
  if (!HX_F_DM)
    return;
  try {
    NactiKnihyUzivatele(spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, cis);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, titulek, e.zprava()});
  }
}

void OtevriSpojeniZapisu(THX_Spojeni &spojeni) {
  if (!HX_F_DM)
    return;
  try {
    HX_F_DM->NastavSpojeniForm(spojeni);
  } catch (const EHX_Databaze &) {
    // The write that needs it reports the lost connection.
  }
}

// The label and the combo belong to rodic, which deletes them; the caller just borrows the
// pointer.
TVkComboBox *RadekKnihy(QWidget *rodic, QBoxLayout *layout) {
  layout->addWidget(new QLabel(QStringLiteral("Objednací kniha:"), rodic));
  auto *cb = new TVkComboBox(rodic);
  cb->setObjectName(QStringLiteral("CB_ObjednaciKnihy"));
  cb->setMinimumWidth(260);
  layout->addWidget(cb);
  return cb;
}

} // namespace hx::objednavky
