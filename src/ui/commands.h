// The main window's commands, one row each: the menu item with its key, picture and handler, and
// the tool button and big button that carry it, with their tool-tips and spoken words. The menus,
// the actions, the buttons and what a screen reader says of them are made from it
// (commands.cpp); nothing else names a command's caption or key. Its words are Russian, marked
// for the catalogue in the context "Commands", and put into the language shown at each use
// (commandText), so a change of language relabels everything made from it.
#pragma once

#include <QKeySequence>
#include <QString>
#include <span>

#include "core/catalogue.h"

class QAction;
class QColor;
class QToolButton;

namespace pipkorn::ui {

class ColorButton;
class TForm1;
namespace theme {
struct Skin;
}

// A menu or menu item without a picture.
inline constexpr int kNoIcon = -1;

// A menu of the bar, or a submenu of another menu.
struct MenuRow {
    const char* name;     // objectName of the menu and of its menu action
    const char* caption;  // in English with its accelerator, "&File"
    int icon;             // MenuIconId, or kNoIcon
    const char* parent;   // the menu it opens from; nullptr: the bar
};
std::span<const MenuRow> menuTable();

// A text of the table in the language shown.
QString commandText(const char* source);

// A caption without its accelerator's "&", as a tool-tip or a button shows it.
QString withoutAccelerator(QString caption);

// A language the table has no row for, named in its own words with a capital first letter, and
// its menu item's objectName: "MViewLanguage" and the code with a capital first letter.
QString languageName(const QString& code);
QString languageItemName(const QString& code);

// How a tool-tip writes its command's key, as the tool bar always has: "Ctrl + Z", "Ctrl+F5", or
// not at all ("О программе").
enum class KeyText { Spaced, Joined, Unsaid };

// The key as a tool-tip or a spoken description writes it; empty for none.
QString keyText(const QKeySequence& keys, KeyText style);

// The command's button on the tool bar: its picture (the command's icon) and a tool-tip of the
// words and, below them, the key.
struct ToolRow {
    QToolButton* TForm1::*button = nullptr;
    const char* name = nullptr;
    int x = 0;
    const char* tip = nullptr;       // nullptr: the command's caption
    KeyText keys = KeyText::Spaced;
    const char* spoken = nullptr;    // its accessible name; nullptr: the tip without its "..."
};

// The command's big button beside the board.
struct BigRow {
    ColorButton* TForm1::*button = nullptr;
    const char* name = nullptr;
    int y = 0;
    const pipkorn::text::Text* caption = nullptr;  // the game's (it changes them as it goes); nullptr: the command's
    QColor theme::Skin::*face = nullptr;
    const char* description = nullptr;  // its accessible description; %1 is the key
};

struct CommandRow {
    const char* menu;     // the menu it is an item of; nullptr: a command of its tool button alone
    const char* name;     // the action's objectName (nullptr without a menu item)
    const char* caption;  // the menu item's text; in English each item of a menu has its own accelerator
    QKeySequence keys;
    int icon;             // MenuIconId, or kNoIcon
    void (TForm1::*handler)() = nullptr;
    QAction* TForm1::*action = nullptr;
    bool separatorBefore = false;
    bool checkable = false;
    int skin = -1;        // a choice of "Оформление": the skin it picks, in place of a handler
    // A choice of "Язык": the language's code ("" for the system's), in place of a handler. A
    // language's caption is its own name, never translated.
    const char* language = nullptr;
    ToolRow tool = {};
    BigRow big = {};
};

// The menu item's text in the language shown.
QString captionOf(const CommandRow& command);

// The tool-tip made from a row with a tool button.
QString toolTipOf(const CommandRow& command);

}  // namespace pipkorn::ui
