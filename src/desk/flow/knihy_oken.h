// The appointment book list that every appointment dialog starts with: the user's books in a combo box, the
// window's reading connection, and which book the combo shows.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

class QBoxLayout;
class QComboBox;
class QSqlDatabase;
class QWidget;
class THX_F_Ciselnik;
class THX_Spojeni;
class TVkComboBox;

namespace hx::objednavky {

/// The code the combo shows for a book: its own when the user has it, else the default, else the first.
QString KodKnihyProCombo(const THX_F_Ciselnik &cis, const QString &kod);
/// Sets the combo to the book of the id by that rule.
void NastavKnihuCombo(const QSqlDatabase &db, const THX_F_Ciselnik &cis, QComboBox *box, const QUuid &kniha);
/// Opens the window's connection and reads the user's books into the codebook and the combo; a server error is shown
/// under the caption. Without a combo only the codebook is read.
void PripravKnihy(QWidget *okno, THX_Spojeni &spojeni, THX_F_Ciselnik &cis, QComboBox *box, const QString &titulek);
/// Reads the user's books again on the window's open connection, once his books were saved; a server error is shown
/// under the caption.
void ObnovKnihy(QWidget *okno, THX_Spojeni &spojeni, THX_F_Ciselnik &cis, const QString &titulek);
/// Opens a window's write connection; a failure waits for the write that needs it.
void OtevriSpojeniZapisu(THX_Spojeni &spojeni);
/// "Objednací kniha:" and its combo `CB_ObjednaciKnihy`, added to the layout.
TVkComboBox *RadekKnihy(QWidget *rodic, QBoxLayout *layout);

} // namespace hx::objednavky
