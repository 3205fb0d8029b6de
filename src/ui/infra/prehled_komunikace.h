// The viewer of an online service's message log: the messages of one record oldest first, a request above its
// answer, and the current message shown as an XML tree straight from the row (no file is written).
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QUuid>

class QAction;
class QSplitter;
class QTreeWidget;
class TVkDBGrid;

namespace hx::ui {

/// One message of the list with the server's texts of its two times.
struct TRadekKomunikace {
  QUuid id;
  QString metoda;
  QString smer;
  QString stanice;
  QByteArray obsah;
  QString datumCasPodaniTxt;
  QString datumCasKomunikaceTxt;
};

/// Which log the viewer lists: its table, the column of the record it belongs to, its caption and names.
struct TPopisLoguKomunikace {
  QString tabulka;
  QString sloupecZaznamu;
  QString titulek;
  QString jmenoOkna;
  QString jmenoGridu;
  QString parametrSirky;
  /// The menu's caption, and the actions' names after "Act_" with their hints, each log in its own words.
  QString nabidka;
  QString prefixAkci;
  QStringList napovedy;
};

/// The messages of the record in the order the viewer lists them; `podminka` is the filter's condition.
QList<TRadekKomunikace> NactiKomunikaci(const QSqlDatabase &db, const TPopisLoguKomunikace &log, const QUuid &id,
                                        const QString &podminka = {});
/// "Dotaz" for "out", "Odpověď" for "in", the stored value otherwise.
QString TextSmeru(const QString &smer);

class TModelKomunikace : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TRadekKomunikace> &radky);
  const QList<TRadekKomunikace> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRadekKomunikace> m_radky;
};

/// The window shared by the logs: grid, message tree, the menu of the four actions and the remembered layout.
class TPrehledKomunikace : public TVkForm {
  Q_OBJECT
public:
  TPrehledKomunikace(const TPopisLoguKomunikace &log, QWidget *parent = nullptr);
  ~TPrehledKomunikace() override;

  /// Loads the record's messages, keeping the current one by its id.
  void NactiSeznam(const QUuid &id);

  TVkDBGrid *grid() const { return m_grid; }
  QTreeWidget *TV_Obsah = nullptr;
  QSplitter *S_Panely = nullptr;
  QAction *Act_Aktualizovat = nullptr, *Act_NastaveniPrehledu = nullptr, *Act_NastaveniVyberu = nullptr,
          *Act_Konec = nullptr;
  TModelKomunikace *model() const { return m_model; }

protected:
  /// Shows the window modally for the record; the list loads right after it is shown.
  void zobrazModalne(const QUuid &id);
  /// The filter's condition; empty selects everything.
  virtual QString podminkaFiltru() const { return {}; }

private:
  void ZobrazObsah();
  TPopisLoguKomunikace m_log;
  THX_Spojeni ADO_Spojeni;
  QUuid m_id;
  TVkDBGrid *m_grid = nullptr;
  TModelKomunikace *m_model = nullptr;
};

} // namespace hx::ui

/// The message as a tree of elements, attributes and texts; a message that is no XML shows as its text.
void ZobrazXmlStromem(QTreeWidget *strom, const QByteArray &xml);
