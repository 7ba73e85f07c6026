#pragma once

class QApplication;
class QWidget;

// Gives the program its own style, colours, font and Chinese standard texts, whatever the desktop's theme and language.
void set_up_appearance(QApplication &application);

void set_text_points(QWidget &widget, int points);
