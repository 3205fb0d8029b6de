// The daily-notes page's view of the earlier notes: laid out when it comes into sight, note by note as far as the
// view needs them, more as it is scrolled or grows.
#pragma once

#include "desk/records/dekursy.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class QObject;
class QTextCursor;

namespace hx::ui {
class RichViewEditor;
}

namespace hx::desk::dekursy {

/// The view of the page's listed notes, each under its heading, the newest at the bottom.
class TPredchoziDekursy {
public:
  explicit TPredchoziDekursy(const QList<TRadekDekursu> &radky) : m_radky(radky) {}
  ~TPredchoziDekursy();

  /// The view the notes are laid out in; what it is asked for by the user is watched from now on.
  void nastavPohled(hx::ui::RichViewEditor *pohled);
  /// The listed notes go into the view anew. A list read while the view is out of sight, or about to be left for
  /// another page before it is drawn, costs no note laid out: the view is built as it comes into sight (a step queued
  /// ahead of its drawing while it is shown), or at once for what needs its text (a key, a click, the focus, the whole
  /// text), so that what is seen and every key pressed there are as if it had been built with the list.
  void sestavPredchozi();
  /// The view built now when it waits for its sight.
  void dokonci();
  /// The listed note shown at its heading; for a view that waits, where it will stand once built.
  void ukazPoznamku(int radek);
  /// The earlier notes from `poznamka` on read into the view's text, hidden unless `odkryte`.
  void vlozPredchozi(int poznamka, bool odkryte = false);
  /// The earlier notes from `poznamka` on shown in the view.
  void odkryjPredchozi(int poznamka);
  /// More earlier notes shown while less than half a screen of them stands above the part in sight; at the open only
  /// while the view is not full (`bezOkraje`).
  void doplnPredchozi();
  /// The view emptied: no note stands in it.
  void vycisti();
  /// The block of the view where the listed note's heading stands; -1 for a note not yet read into the view.
  int zacatek(int radek) const { return m_zacatky.value(radek); }

private:
  /// The view's text built from the list: the newest notes only.
  void sestav();
  /// The build queued while the view waits and is shown.
  void naplanuj();
  /// One note appended at `c`, its heading in the paragraph `c` stands in; the position after its own formatted
  /// text, or -1 for a note of plain text.
  int vlozPoznamku(QTextCursor &c, const TRadekDekursu &r);

  const QList<TRadekDekursu> &m_radky;
  hx::ui::RichViewEditor *m_pohled = nullptr;
  /// The block of the view where each listed note's heading stands; -1 for a note not yet read into the view.
  QList<int> m_zacatky;
  /// The first note shown in the view. Those before it are hidden, and so not laid out, until the user scrolls up
  /// to them: ten years of notes cost the open of a patient only the newest ones.
  int m_prvniOdkryta = 0;
  /// The first note read into the view's text; the earlier ones are read, and their RTF parsed, when the view nears
  /// them or its whole text is asked for.
  int m_prvniVlozena = 0;
  /// True while the view is moved by the program, not by the user: no earlier notes are brought in meanwhile.
  bool m_odkryvani = false;
  /// True while the view is first filled: only as far as it is seen, the half screen above follows once that is done.
  bool m_bezOkraje = false;
  /// The list changed since the view was built; `m_ukazat` is the note it will stand on.
  bool m_ceka = false;
  bool m_naplanovano = false;
  int m_ukazat = -1;
  /// The view was emptied by `vycisti` at its text's revision `m_revizePrazdneho`, and has not been built since.
  bool m_prazdny = false;
  int m_revizePrazdneho = 0;
  /// Watches the view for its sight and for what needs its text; it is the queued steps' context too.
  QPointer<QObject> m_hlidac;
};

} // namespace hx::desk::dekursy
