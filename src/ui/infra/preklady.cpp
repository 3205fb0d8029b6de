// The toolkit's own Czech texts: the buttons of message boxes, the file dialog, the context menus.
#include "ui/infra/preklady.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtGui/QFileSystemModel>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeView>

namespace hx::ui {

namespace {

// Texts the toolkit's Czech translations lack: the file types of the file dialog's list, whose
// context the toolkit renamed without its translators following.
class ChybejiciPreklady : public QTranslator {
public:
  using QTranslator::QTranslator;

  QString translate(const char *kontext, const char *text, const char *, int) const override {
    if (qstrcmp(kontext, "QAbstractFileIconProvider") != 0)
      return {};
    static const struct {
      const char *anglicky;
      const char *cesky;
    } texty[] = {
        {"Folder", "Složka"},     {"File Folder", "Složka"}, {"Drive", "Jednotka"}, {"File", "Soubor"},
        {"%1 File", "Soubor %1"}, {"Shortcut", "Zástupce"},  {"Alias", "Zástupce"}, {"Unknown", "Neznámý"},
    };
    for (const auto &t : texty)
      if (qstrcmp(text, t.anglicky) == 0)
        return QString::fromUtf8(t.cesky);
    return {};
  }
  bool isEmpty() const override { return false; }
};

// Gives every file dialog of the program the Czech sizes and dates as it is shown.
class CeskeDialogySouboru : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::Show)
      return false;
    auto *dialog = qobject_cast<QFileDialog *>(o);
    if (!dialog || dialog->property("hx_cesky").toBool())
      return false;
    dialog->setProperty("hx_cesky", true);
    // The detail view of the toolkit's own dialog; a dialog of the desktop has none and is Czech itself.
    auto *seznam = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!seznam)
      return false;
    seznam->setItemDelegate(new TCeskeUdajeSouboru(seznam));
    // The size, type and date stand whole; the name takes what is left.
    for (int sloupec = 1; sloupec <= 3; ++sloupec)
      seznam->header()->setSectionResizeMode(sloupec, QHeaderView::ResizeToContents);
    // The toolkit's first size of the dialog cuts the dates and the places beside the list.
    if (const QScreen *obrazovka = dialog->screen())
      dialog->resize(dialog->size().expandedTo(QSize(820, 500)).boundedTo(obrazovka->availableGeometry().size()));
    if (auto *delic = dialog->findChild<QSplitter *>(QStringLiteral("splitter"))) {
      const QList<int> sirky = delic->sizes();
      const int mista = dialog->fontMetrics().horizontalAdvance(QStringLiteral("Počítač")) + 60;
      if (sirky.size() == 2 && sirky.at(0) < mista)
        delic->setSizes({mista, sirky.at(0) + sirky.at(1) - mista});
    }
    return false;
  }
};

} // namespace

void TCeskeUdajeSouboru::initStyleOption(QStyleOptionViewItem *volby, const QModelIndex &index) const {
  QStyledItemDelegate::initStyleOption(volby, index);
  const auto *model = qobject_cast<const QFileSystemModel *>(index.model());
  if (!model || (index.column() != 1 && index.column() != 3))
    return;
  const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
  if (index.column() == 3) {
    volby->text = cesky.toString(model->lastModified(index), QStringLiteral("d.M.yyyy H:mm"));
    return;
  }
  if (model->isDir(index))
    return;
  // Below a kilobyte the unit's short form: the long one would have to be declined by the number.
  const qint64 velikost = model->size(index);
  volby->text = velikost < 1024 ? cesky.toString(velikost) + QStringLiteral(" B") : cesky.formattedDataSize(velikost);
}

bool NactiCeskePreklady() {
  static QTranslator *prelozeno = nullptr;
  if (prelozeno)
    return true;
  auto *t = new QTranslator(QCoreApplication::instance());
  // qt_cs pulls in the translations of every installed Qt module (qtbase_cs, qtmultimedia_cs, ...).
  if (!t->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  // Installed later, asked first.
  QCoreApplication::installTranslator(new ChybejiciPreklady(QCoreApplication::instance()));
  QCoreApplication::instance()->installEventFilter(new CeskeDialogySouboru(QCoreApplication::instance()));
  prelozeno = t;
  return true;
}

} // namespace hx::ui
