/*
 * Puts one fixed look on the whole application: the Fusion style, a light palette, a 14-pixel
 * font, a Chinese locale and Qt's own texts in Chinese. A separate helper sets the text size of a
 * single widget.
 */
#include "platform/ui/appearance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

QPalette light_palette() {
    const QColor button(240, 243, 247), window(166, 202, 240), ink(20, 28, 40), faded(130, 138, 148);
    QPalette palette(button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor fills the active, inactive and disabled groups alike, so the
        // faded colour has to come second.
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(243, 247, 252));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(38, 102, 178));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void set_up_appearance(QApplication &application) {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(light_palette());

    QFont font(QStringList{"WenQuanYi Micro Hei", "Microsoft YaHei", "Noto Sans CJK SC"});
    font.setPixelSize(14);
    QApplication::setFont(font);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(&application);
    // If the translation cannot be loaded, Qt's standard texts simply stay untranslated.
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void set_text_points(QWidget &widget, int points) {
    // The division drops the fraction: 9 points give 12 pixels, 10 points give 13.
    QFont font = widget.font();
    font.setPixelSize(points * 4 / 3); // tied to the layout's pixels, not to the screen's resolution
    widget.setFont(font);
}
