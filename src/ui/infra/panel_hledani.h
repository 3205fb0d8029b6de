// The search panel below a list: while the focus is in it, Enter searches and Esc goes back to the list.
#pragma once

class QAction;
class QEvent;

/// The focus and shortcut events of a control of the list's search panel (`vPanelu`): entering the panel turns
/// the list's detail action off, so that Enter searches instead of opening the detail, and leaving turns it on;
/// Esc and Enter are the panel's keys, not the window's shortcuts. True when the event was taken.
bool UdalostPaneluHledani(bool vPanelu, QEvent *event, QAction *detail);
