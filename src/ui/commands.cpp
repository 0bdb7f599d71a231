// The main window's table of commands, and the menus, actions, tool buttons and spoken words made
// from it. The big buttons take their rows where the game area is built (main_window.cpp).
#include "ui/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/texts.h"
#include "lang/language.h"
#include "ui/main_window.h"
#include "ui/menu_style.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/color_button.h"

namespace pipkorn::ui {

// Every caption below is Russian, the program's own words, and marked for the catalogue in the
// context "Commands"; it is put into the language shown where the menus and buttons take it
// (TForm1::labelCommands). The English captions carry the menus' accelerators.
namespace {

// The key of a command, as its button's description says it.
constexpr const char* kKeyWords = QT_TRANSLATE_NOOP("Commands", "Клавиша: %1");

}  // namespace

std::span<const MenuRow> menuTable() {
    static const MenuRow menus[] = {
        {"MFile", QT_TRANSLATE_NOOP("Commands", "Файл"), IconFile, nullptr},
        {"MGame", QT_TRANSLATE_NOOP("Commands", "Игра"), IconGame, nullptr},
        {"MView", QT_TRANSLATE_NOOP("Commands", "&Вид"), kNoIcon, nullptr},
        {"MViewSkin", QT_TRANSLATE_NOOP("Commands", "Оформление"), kNoIcon, "MView"},
        {"MViewLanguage", QT_TRANSLATE_NOOP("Commands", "Язык"), kNoIcon, "MView"},
        {"MHelp", QT_TRANSLATE_NOOP("Commands", "Справка"), IconHelp, nullptr},
    };
    return menus;
}

std::span<const CommandRow> TForm1::commandTable() {
    using T = TForm1;
    // In menu order; the tool bar is laid out by x, the big buttons by y.
    static const CommandRow commands[] = {
        {.menu = "MFile", .name = "MFileOpen", .caption = QT_TRANSLATE_NOOP("Commands", "Открыть"),
         .keys = Qt::CTRL | Qt::Key_O, .icon = IconOpen, .handler = &T::MFileOpenClick, .action = &T::MFileOpen,
         .tool = {&T::ToolButtonOpen, "ToolButtonOpen", 40,
                  QT_TRANSLATE_NOOP("Commands", "Открыть сохраненную игру"), KeyText::Spaced,
                  QT_TRANSLATE_NOOP("Commands", "Открыть сохранённую игру")}},
        {.menu = "MFile", .name = "MFileSave", .caption = QT_TRANSLATE_NOOP("Commands", "Сохранить"),
         .keys = Qt::CTRL | Qt::Key_S, .icon = IconSave, .handler = &T::MFileSaveClick, .action = &T::MFileSave,
         .tool = {&T::ToolButtonSave, "ToolButtonSave", 72, QT_TRANSLATE_NOOP("Commands", "Сохранить текущую игру"),
                  KeyText::Spaced, QT_TRANSLATE_NOOP("Commands", "Сохранить игру")}},
        {.menu = "MFile", .name = "MFileExit", .caption = QT_TRANSLATE_NOOP("Commands", "Выход"),
         .keys = Qt::ALT | Qt::Key_F4, .icon = IconExit, .handler = &T::MFileExitClick, .action = &T::MFileExit,
         .separatorBefore = true},

        // ButtonNew's caption is the game's, which changes it as the game goes on.
        {.menu = "MGame", .name = "MGameNew", .caption = QT_TRANSLATE_NOOP("Commands", "Новая"), .keys = Qt::Key_F2,
         .icon = IconNew, .handler = &T::MGameNewClick, .action = &T::MGameNew,
         .tool = {&T::ToolButtonNew, "ToolButtonNew", 8, QT_TRANSLATE_NOOP("Commands", "Новая игра")},
         .big = {&T::ButtonNew, "ButtonNew", 64, &pipkorn::text::NewAtStart, &theme::Skin::buttonNew,
                 QT_TRANSLATE_NOOP("Commands", "Новая игра или конец текущей, клавиша %1")}},
        // Never disabled, as "Новая" is not: it asks first when a game runs.
        {.menu = "MGame", .name = "MGameDaily", .caption = QT_TRANSLATE_NOOP("Commands", "Задача дня"), .keys = {},
         .icon = IconDaily, .handler = &T::MGameDailyClick, .action = &T::MGameDaily},
        {.menu = "MGame", .name = "MGameNext", .caption = QT_TRANSLATE_NOOP("Commands", "Добавить"),
         .keys = Qt::Key_F4, .icon = IconAdd, .handler = &T::MGameNextClick, .action = &T::MGameNext,
         .tool = {&T::ToolButtonNext, "ToolButtonNext", 112},
         .big = {&T::ButtonNext, "ButtonNext", 143, nullptr, &theme::Skin::buttonNext,
                 QT_TRANSLATE_NOOP("Commands", "Дописать оставшиеся цифры в конец, клавиша %1")}},
        {.menu = "MGame", .name = "MGameUndo", .caption = QT_TRANSLATE_NOOP("Commands", "Отменить ход"),
         .keys = Qt::CTRL | Qt::Key_Z, .icon = IconUndo, .handler = &T::MGameUndoClick, .action = &T::MGameUndo,
         .tool = {&T::ToolButtonUndo, "ToolButtonUndo", 144},
         .big = {&T::ButtonUndo, "ButtonUndo", 103, nullptr, &theme::Skin::buttonUndo, kKeyWords}},
        {.menu = "MGame", .name = "MGameHint", .caption = QT_TRANSLATE_NOOP("Commands", "Подсказка"),
         .keys = Qt::Key_F5, .icon = IconHint, .handler = &T::MGameHintClick, .action = &T::MGameHint,
         .tool = {&T::ToolButtonHint, "ToolButtonHint", 176}},
        {.menu = "MGame", .name = "MGameAuto", .caption = QT_TRANSLATE_NOOP("Commands", "Автоматическая игра"),
         .keys = Qt::CTRL | Qt::Key_F5, .icon = IconAuto, .handler = &T::MGameAutoClick, .action = &T::MGameAuto,
         .tool = {&T::ToolButtonAuto, "ToolButtonAuto", 208, nullptr, KeyText::Joined}},
        {.menu = "MGame", .name = "MGameWinners", .caption = QT_TRANSLATE_NOOP("Commands", "Победители..."),
         .keys = Qt::Key_F3, .icon = IconWinners, .handler = &T::MGameWinnersClick, .action = &T::MGameWinners,
         .separatorBefore = true},
        // The tool button's own command, which no menu has: it opens the top ten or closes it
        // (F3 only opens it).
        {.menu = nullptr, .name = nullptr, .caption = QT_TRANSLATE_NOOP("Commands", "Победители..."), .keys = {},
         .icon = IconWinners, .handler = &T::ToolButtonScoreClick,
         .tool = {&T::ToolButtonScore, "ToolButtonScore", 248}},
        {.menu = "MGame", .name = "MGameResults", .caption = QT_TRANSLATE_NOOP("Commands", "Мои результаты…"),
         .keys = {}, .icon = kNoIcon, .handler = &T::MGameResultsClick, .action = &T::MGameResults},
        {.menu = "MGame", .name = "MGameSettings", .caption = QT_TRANSLATE_NOOP("Commands", "Параметры..."),
         .keys = Qt::Key_F9, .icon = IconSettings, .handler = &T::MGameSettingsClick, .action = &T::MGameSettings,
         .separatorBefore = true, .tool = {&T::ToolButtonSet, "ToolButtonSet", 280}},
        {.menu = "MGame", .name = "MGameSolve", .caption = QT_TRANSLATE_NOOP("Commands", "Решение"),
         .keys = Qt::Key_F6, .icon = IconSolve, .handler = &T::MGameSolveClick, .action = &T::MGameSolve,
         .separatorBefore = true},
        {.menu = "MGame", .name = "MGameSolveShow", .caption = QT_TRANSLATE_NOOP("Commands", "Показать решение"),
         .keys = Qt::SHIFT | Qt::Key_F6, .icon = IconSolveShow, .handler = &T::MGameSolveShowClick,
         .action = &T::MGameSolveShow},
        {.menu = "MGame", .name = "MGameReplay", .caption = QT_TRANSLATE_NOOP("Commands", "Повтор партии"),
         .keys = Qt::Key_F7, .icon = IconReplay, .handler = &T::MGameReplayClick, .action = &T::MGameReplay},
        {.menu = "MGame", .name = "MGameWatch", .caption = QT_TRANSLATE_NOOP("Commands", "Следить за решаемостью"),
         .keys = {}, .icon = IconWatch, .handler = &T::MGameWatchClick, .action = &T::MGameWatch, .checkable = true},
        {.menu = "MGame", .name = "MGameSound", .caption = QT_TRANSLATE_NOOP("Commands", "Звук"), .keys = {},
         .icon = IconSound, .handler = &T::MGameSoundClick, .action = &T::MGameSound, .checkable = true},

        // The skins: three exclusive choices, classic until the settings file says otherwise.
        {.menu = "MViewSkin", .name = "MViewSkinClassic", .caption = QT_TRANSLATE_NOOP("Commands", "Классическое"),
         .keys = {}, .icon = kNoIcon, .action = &T::MViewSkinClassic, .skin = pipkorn::kSkinClassic},
        {.menu = "MViewSkin", .name = "MViewSkinDark", .caption = QT_TRANSLATE_NOOP("Commands", "Тёмное"),
         .keys = {}, .icon = kNoIcon, .action = &T::MViewSkinDark, .skin = pipkorn::kSkinDark},
        {.menu = "MViewSkin", .name = "MViewSkinContrast", .caption = QT_TRANSLATE_NOOP("Commands", "Контрастное"),
         .keys = {}, .icon = kNoIcon, .action = &T::MViewSkinContrast, .skin = pipkorn::kSkinContrast},

        // The languages: the system's, then each one the program speaks, named in its own words
        // (never translated). A language without a row here is named by Qt (languageName).
        {.menu = "MViewLanguage", .name = "MViewLanguageSystem",
         .caption = QT_TRANSLATE_NOOP("Commands", "Как в системе"), .keys = {}, .icon = kNoIcon, .language = ""},
        {.menu = "MViewLanguage", .name = "MViewLanguageRu", .caption = "Русский", .keys = {}, .icon = kNoIcon,
         .language = lang::kRussian},
        {.menu = "MViewLanguage", .name = "MViewLanguageEn", .caption = "English", .keys = {}, .icon = kNoIcon,
         .language = lang::kEnglish},

        {.menu = "MHelp", .name = "MHelpPrav", .caption = QT_TRANSLATE_NOOP("Commands", "Правила игры..."),
         .keys = Qt::Key_F1, .icon = IconHelp, .handler = &T::MHelpPravClick, .action = &T::MHelpPrav,
         .tool = {&T::ToolButtonHelp, "ToolButtonHelp", 320, QT_TRANSLATE_NOOP("Commands", "Правила игры")}},
        {.menu = "MHelp", .name = "MHelpStory", .caption = QT_TRANSLATE_NOOP("Commands", "История версий..."),
         .keys = Qt::ALT | Qt::Key_F1, .icon = IconHistory, .handler = &T::MHelpStoryClick, .action = &T::MHelpStory},
        {.menu = "MHelp", .name = "MHelpAbout", .caption = QT_TRANSLATE_NOOP("Commands", "О программе..."),
         .keys = Qt::CTRL | Qt::Key_F1, .icon = IconAbout, .handler = &T::MHelpAboutClick, .action = &T::MHelpAbout,
         .separatorBefore = true,
         .tool = {&T::ToolButtonAbout, "ToolButtonAbout", 352, QT_TRANSLATE_NOOP("Commands", "О программе"),
                  KeyText::Unsaid}},
    };
    return commands;
}

QString keyText(const QKeySequence& keys, KeyText style) {
    if (style == KeyText::Unsaid) return {};
    // The portable names ("Ctrl", "Shift", "Alt"), as the README and the menus of every
    // language write them.
    QString text = keys.toString(QKeySequence::PortableText);
    if (style == KeyText::Spaced) text.replace(u'+', QStringLiteral(" + "));
    return text;
}

QString commandText(const char* source) { return QCoreApplication::translate("Commands", source); }

QString withoutAccelerator(QString caption) {
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i < caption.size(); i = caption.indexOf(u'&', i + 1))
        caption.remove(i, 1);  // "&&" leaves its second "&"
    return caption;
}

QString languageName(const QString& code) {
    QString name = QLocale(code).nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString languageItemName(const QString& code) {
    return QStringLiteral("MViewLanguage") + code.left(1).toUpper() + code.mid(1);
}

QString captionOf(const CommandRow& c) {
    return c.language && *c.language ? u(c.caption) : commandText(c.caption);
}

namespace {

QString toolWords(const CommandRow& c) {
    return withoutAccelerator(c.tool.tip ? commandText(c.tool.tip) : captionOf(c));
}

}  // namespace

QString toolTipOf(const CommandRow& c) {
    const QString key = keyText(c.keys, c.tool.keys);
    return key.isEmpty() ? toolWords(c) : toolWords(c) + u'\n' + key;
}

// A button that carries a menu item's command: it keeps its own picture or caption and tool-tip
// (setDefaultAction would put the menu's on it), takes the action's enabled and checked state,
// and its visibility where it has no other, and a click triggers the action. A hidden action
// counts as disabled in Qt; a big button shown beside it asks whether the command may run.
void carry(QAbstractButton* b, QAction* a, bool followVisible) {
    auto follow = [b, a, followVisible] {
        const QVariant allowed = a->property(kAllowed);
        b->setEnabled(a->isVisible() || !allowed.isValid() ? a->isEnabled() : allowed.toBool());
        b->setCheckable(a->isCheckable());
        b->setChecked(a->isChecked());
        if (followVisible) b->setVisible(a->isVisible());
    };
    follow();
    QObject::connect(a, &QAction::changed, b, follow);
    QObject::connect(b, &QAbstractButton::clicked, a, &QAction::trigger);
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    // Drawn in the program's colours inside the window, also on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    bar->setStyle(&menuStyle());
    const QFont menuFont = theme::pixelFont({theme::kSans}, 11, true);
    bar->setFont(menuFont);

    // Every menu, the submenus too, is named and drawn alike; kNoIcon leaves it bare. Their
    // words come with labelCommands.
    std::map<std::string_view, QMenu*> menus;
    for (const MenuRow& row : menuTable()) {
        QMenu* m = row.parent ? menus.at(row.parent)->addMenu(QString()) : bar->addMenu(menuIcon(row.icon), QString());
        m->setObjectName(QString::fromLatin1(row.name));
        m->menuAction()->setObjectName(QString::fromLatin1(row.name));
        m->setStyle(&menuStyle());
        m->setFont(menuFont);
        menus[row.name] = m;
    }

    auto* skins = new QActionGroup(this);
    skins->setExclusive(true);
    languages_ = new QActionGroup(this);
    languages_->setExclusive(true);
    const QStringList spoken = lang::spoken();
    QStringList named;  // the languages with a row of their own
    auto addLanguage = [this](QMenu* m, const QString& name, const QString& code) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setData(code);
        a->setActionGroup(languages_);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, code] { MViewLanguageClick(code); });
        m->addAction(a);
        return a;
    };
    for (const CommandRow& row : commandTable()) {
        if (!row.menu) continue;
        QMenu* m = menus.at(row.menu);
        if (row.language) {
            const QString code = QString::fromLatin1(row.language);
            if (!code.isEmpty() && !spoken.contains(code)) continue;
            named << code;
            addLanguage(m, QString::fromLatin1(row.name), code);
            continue;
        }
        if (row.separatorBefore) m->addSeparator();
        auto* a = new QAction(menuIcon(row.icon), QString(), this);
        a->setObjectName(QString::fromLatin1(row.name));
        a->setShortcut(row.keys);
        a->setShortcutContext(Qt::WindowShortcut);
        if (row.skin >= 0) {
            connect(a, &QAction::triggered, this, [this, skin = row.skin] { MViewSkinClick(skin); });
            a->setActionGroup(skins);
            a->setCheckable(true);
            a->setChecked(row.skin == pipkorn::kSkinClassic);
        } else {
            connect(a, &QAction::triggered, this, [this, handler = row.handler] { (this->*handler)(); });
            a->setCheckable(row.checkable);
        }
        m->addAction(a);
        this->*row.action = a;
    }
    // A language a translator added later, named by Qt.
    for (const QString& code : spoken)
        if (!named.contains(code))
            addLanguage(menus.at("MViewLanguage"), languageItemName(code), code)->setText(languageName(code));
}

void TForm1::buildToolBar(QWidget* parent) {
    ClrBevel2 = new Bevel(Bevel::Shape::TopLine, BevelStyle::Lowered, parent);
    ClrBevel2->setObjectName(QStringLiteral("ClrBevel2"));
    ClrBevel2->setGeometry(1, 1, 453, 17);

    std::vector<const CommandRow*> tools;
    for (const CommandRow& row : commandTable())
        if (row.tool.name) tools.push_back(&row);
    std::ranges::sort(tools, {}, [](const CommandRow* row) { return row->tool.x; });
    for (const CommandRow* row : tools) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(row->tool.name));
        b->setGeometry(row->tool.x, 4, 33, 25);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
        b->setIcon(QIcon(toolBarPicture(row->icon)));
        // The buttons of the menu's commands show and hide with their menu items.
        if (row->action)
            carry(b, this->*row->action, true);
        else
            connect(b, &QToolButton::clicked, this, [this, handler = row->handler] { (this->*handler)(); });
        this->*row->tool.button = b;
    }

    ClrBevel1 = new Bevel(Bevel::Shape::TopLine, BevelStyle::Lowered, parent);
    ClrBevel1->setObjectName(QStringLiteral("ClrBevel1"));
    ClrBevel1->setGeometry(1, 30, 453, 17);
    ClrBevel1->lower();
    ClrBevel2->lower();
}

// Every word made from the table, in the language shown: the menus' and items' captions (the
// bar's menus open with Alt and their first letter where the caption names no other), the tool
// bar's tool-tips, and what a screen reader says of the buttons. The tool bar shows pictures
// only: its buttons are read by their names, with the key in the description as the tool-tip
// gives it. The big buttons are read by their captions, which change with the game; their
// descriptions say what they do and the key.
void TForm1::labelCommands() {
    for (const MenuRow& row : menuTable()) {
        QString title = commandText(row.caption);
        // The style hides the underline, so nothing shows of the "&".
        if (!row.parent && !title.contains(u'&')) title.prepend(u'&');
        findChild<QMenu*>(QString::fromLatin1(row.name))->setTitle(title);
    }
    for (const CommandRow& row : commandTable()) {
        if (row.menu)
            if (auto* a = findChild<QAction*>(QString::fromLatin1(row.name))) a->setText(captionOf(row));
        if (QToolButton* b = row.tool.button ? this->*row.tool.button : nullptr) {
            b->setToolTip(toolTipOf(row));
            QString spoken = row.tool.spoken ? commandText(row.tool.spoken) : toolWords(row);
            if (spoken.endsWith(QStringLiteral("..."))) spoken.chop(3);
            b->setAccessibleName(spoken);
            const QString key = keyText(row.keys, row.tool.keys);
            if (!key.isEmpty()) b->setAccessibleDescription(commandText(kKeyWords).arg(key));
        }
        if (row.big.button) {
            ColorButton* b = this->*row.big.button;
            if (!row.big.caption) b->setText(withoutAccelerator(captionOf(row)));
            b->setAccessibleDescription(commandText(row.big.description).arg(keyText(row.keys, KeyText::Spaced)));
        }
    }
}

}  // namespace pipkorn::ui
