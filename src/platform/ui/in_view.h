#pragma once

class QRect;
class QWidget;

// A window larger than the screen scrolls within it. These scroll it the least that brings a control, or a part of it,
// into view; of one larger than the view, as much as fits from its start.
void bring_into_view(const QWidget &control, const QRect &part);
void bring_into_view(const QWidget &control);
// The control is painted anew whenever its window scrolls.
void repaint_on_scrolling(QWidget &control);
