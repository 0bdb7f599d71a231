// The help window's long texts: the credits of the About page, the rules and the version history.
// Each paragraph is one entry of the catalogue, keeping its own line breaks: the pages are broken
// by hand into lines that fit the window. Rules of dashes, addresses and version numbers are no
// language's, so they stay out of it.
#include "ui/help_texts.h"

#include <QCoreApplication>

namespace pipkorn::ui::help {

namespace {

QString inHelp(const char* source) { return QCoreApplication::translate("Help", source); }

// A credit: the empty lines it starts lower by, then its words.
struct Credit {
    int lead;
    const char* words;
};

constexpr Credit kCredits[] = {
    // 1: whose idea it was
    //: The credits of the About page, typed one screen at a time; an empty line parts a heading from its names.
    {0, QT_TRANSLATE_NOOP("Help", "Идею программы подал\n\nРуководитель проекта")},
    // 2: advice and testing
    {0, QT_TRANSLATE_NOOP("Help", "Огромное спасибо\n\nза ценные советы и тестирование:")},
    {0, QT_TRANSLATE_NOOP("Help", "Архитектору проекта")},
    {0, QT_TRANSLATE_NOOP("Help", "Разработчику игрового ядра")},
    {0, QT_TRANSLATE_NOOP("Help", "Разработчику хранения файлов")},
    {0, QT_TRANSLATE_NOOP("Help", "Разработчику замеров скорости")},
    {0, QT_TRANSLATE_NOOP("Help", "Всем, кто гонял тесты")},
    // 8, 9: error reports and moral support
    {0, QT_TRANSLATE_NOOP("Help", "Особая благодарность\n\nвсем, кто сообщал об ошибках,")},
    {1, QT_TRANSLATE_NOOP("Help", "и просто за моральную поддержку:")},
    {1, QT_TRANSLATE_NOOP("Help", "Разработчику главного окна")},
    {1, QT_TRANSLATE_NOOP("Help", "Разработчику виджетов и картинок")},
    {1, QT_TRANSLATE_NOOP("Help", "Разработчику настроек и рекордов")},
    {1, QT_TRANSLATE_NOOP("Help", "Разработчику справки и отладки")},
    {1, QT_TRANSLATE_NOOP("Help", "Рецензентам кода")},
    {1, QT_TRANSLATE_NOOP("Help", "Команде сборки и проверки")},
    {1, QT_TRANSLATE_NOOP("Help", "Всей команде Pipkorn")},
    {1, QT_TRANSLATE_NOOP("Help", "а также")},
    // 18: the components the program itself carries or loads; the tools that built it are
    // thanked in 23
    {0, QT_TRANSLATE_NOOP("Help", "Авторам компонентов,\n\nиспользованных в программе:\nQt и шрифт DejaVu Sans")},
    // 19 to 24: what else went into it
    {0, QT_TRANSLATE_NOOP("Help", "При создании программы\n\nтакже использовались:")},
    {0, QT_TRANSLATE_NOOP("Help", "Компьютер,\nкоторый почти ни разу не завис")},
    {0, QT_TRANSLATE_NOOP("Help", "Электричество\n(спасибо, что не кончилось)")},
    {0, QT_TRANSLATE_NOOP("Help", "Debian 12, а также все его\nпредыдущие и будущие версии")},
    {0, QT_TRANSLATE_NOOP("Help", "Компилятор g++, CMake\nи очень терпеливый редактор")},
    {0, QT_TRANSLATE_NOOP("Help", "Проигрыватель\nс любимой музыкой (погромче!)")},
    // 25 to 33: the dedication, one piece of the sentence a screen
    //: The dedication runs over nine screens, one piece of one sentence each.
    {1, QT_TRANSLATE_NOOP("Help", "И наконец,")},
    {1, QT_TRANSLATE_NOOP("Help", "эта программа посвящается")},
    {1, QT_TRANSLATE_NOOP("Help", "всем,")},
    {1, QT_TRANSLATE_NOOP("Help", "кто дочитал")},
    {1, QT_TRANSLATE_NOOP("Help", "эти титры")},
    {1, QT_TRANSLATE_NOOP("Help", "до самого конца,")},
    {1, QT_TRANSLATE_NOOP("Help", "вместо того,")},
    {1, QT_TRANSLATE_NOOP("Help", "чтобы играть")},
    {1, QT_TRANSLATE_NOOP("Help", "в Pipkorn!")},
    // 34
    {2, nullptr},
};

// The rules, paragraph by paragraph; an empty line stands between two.
constexpr const char* kRules[] = {
    //: The rules page; its lines are broken by hand to fit the window (about 44 characters).
    QT_TRANSLATE_NOOP("Help",
                      "Эту игру, по словам того, кто попросил\n"
                      "написать программу, придумали школьники\n"
                      "города Омска. Впрочем, похоже, что игра\n"
                      "народная."),
    QT_TRANSLATE_NOOP("Help",
                      "Правила просты. В клетки начальной матрицы,\n"
                      "размер которой задаётся в настройках\n"
                      "программы (по умолчанию 9 x 3),\n"
                      "записываются числа от 1 до 99 (не больше),\n"
                      "кроме чисел, кратных 10."),
    QT_TRANSLATE_NOOP("Help",
                      "Клетки заполняются слева направо, начиная\n"
                      "с левой верхней, по одной цифре в клетку.\n"
                      "Так, число 12 займёт две соседние клетки:\n"
                      "с цифрой 1 и с цифрой 2."),
    QT_TRANSLATE_NOOP("Help",
                      "Цель игры - убрать с поля пары цифр так,\n"
                      "чтобы на нём не осталось ни одной цифры."),
    QT_TRANSLATE_NOOP("Help",
                      "Две клетки убираются, если их цифры равны\n"
                      "или в сумме дают 10. Обе клетки при этом\n"
                      "заполняются прочерками и в дальнейшей\n"
                      "игре не участвуют."),
    QT_TRANSLATE_NOOP("Help",
                      "Клетки должны быть соседними по горизонтали\n"
                      "или по вертикали, но не по диагонали.\n"
                      "Соседними считаются и клетки, между\n"
                      "которыми стоят только пустые (зачёркнутые)\n"
                      "клетки. А так как клетки читаются слева\n"
                      "направо и сверху вниз, то соседними будут,\n"
                      "например, и клетки (1,1) и (8,5), если все\n"
                      "клетки между ними по порядку пусты."),
    QT_TRANSLATE_NOOP("Help",
                      "Когда убирать больше нечего, а цифры ещё\n"
                      "остались, нажимается кнопка \"Добавить\":\n"
                      "все оставшиеся цифры по порядку\n"
                      "дописываются в хвост таблицы и тоже\n"
                      "участвуют в игре."),
    QT_TRANSLATE_NOOP("Help",
                      "Вот, собственно, и всё. Приятно провести\n"
                      "время в поисках оставшихся в программе\n"
                      "ошибок!"),
};

constexpr const char* kNotes = QT_TRANSLATE_NOOP("Help",
                                                 "Замечания.\n"
                                                 "Во время игры правая кнопка мыши отменяет\n"
                                                 "выбор клетки; то же самое делает повторный\n"
                                                 "щелчок по выбранной клетке.\n"
                                                 "Подсказке (команда \"Подсказка\") особенно\n"
                                                 "не доверяйте: она просто перебирает клетки\n"
                                                 "по порядку и показывает первую пару, которую\n"
                                                 "можно убрать, а это не всегда лучший ход.\n"
                                                 "Полезна она в основном на забитом поле.");
constexpr const char* kWishes = QT_TRANSLATE_NOOP("Help",
                                                  "Ни пуха ни пера!\n"
                                                  "Играйте на здоровье, только не лопните\n"
                                                  "от напряжения, как попкорн. Ваш Pipkorn.");
//: Continuation lines of a point start with two spaces.
constexpr const char* kPlans = QT_TRANSLATE_NOOP("Help",
                                                 "В следующих версиях (может быть):\n"
                                                 "* демо-режим: запись и воспроизведение\n"
                                                 "  хода игры;\n"
                                                 "* звуки для действий;\n"
                                                 "* скины (возможно);\n"
                                                 "* и всё, что ещё придёт в голову.");
//: Followed by the mail addresses.
constexpr const char* kWrite = QT_TRANSLATE_NOOP("Help",
                                                 "Сообщения об ошибках, советы и предложения\n"
                                                 "присылайте по адресам:");
//: Followed by the home page's address.
constexpr const char* kHome = QT_TRANSLATE_NOOP("Help",
                                                "Новые версии и другие программы ищите\n"
                                                "на домашней странице:");

// A release and what changed in it, newest first.
struct Release {
    const char* version;
    const char* changes;
};

constexpr Release kHistory[] = {
    //: The version history: what changed in one release, a point a line; continuation lines start with two spaces.
    {"1.04.1", QT_TRANSLATE_NOOP("Help", "* Убрана забытая ошибка при сохранении игры.")},
    {"1.04", QT_TRANSLATE_NOOP("Help",
                               "* Исправлены часы игры.\n"
                               "* Убрана ошибка в отмене хода, а вместе с ней\n"
                               "  и эффект, когда отмена хода заодно\n"
                               "  переводила часы назад.\n"
                               "* В начале игры первая клетка больше\n"
                               "  не показывается выбранной.\n"
                               "* Добавлена подсказка хода.\n"
                               "* Добавлена автоматическая игра.\n"
                               "* Добавлен общий счёт: +2 за свой ход,\n"
                               "  +1 за ход с подсказкой.\n"
                               "* Добавлена таблица десяти лучших.\n"
                               "* Исправлены сохранение и загрузка игры,\n"
                               "  немного изменён формат сохранённой игры.\n"
                               "* Чуть-чуть изменён внешний вид.\n"
                               "* Наверняка добавлены новые ошибки -\n"
                               "  сообщайте о них!")},
    {"1.04 beta", QT_TRANSLATE_NOOP("Help",
                                    "* Убрана ошибка при добавлении цифр.\n"
                                    "* Добавлена панель инструментов.\n"
                                    "* Переделана отмена хода.\n"
                                    "* Изменены сохранение и загрузка игры.\n"
                                    "* Изменён вид справки.")},
    {"1.03 beta", QT_TRANSLATE_NOOP("Help",
                                    "* Убраны некоторые ошибки.\n"
                                    "* Добавлено окно настроек.")},
    {"1.02 beta", QT_TRANSLATE_NOOP("Help",
                                    "* Добавлена отмена хода.\n"
                                    "* Добавлены сохранение и восстановление игры.")},
    {"1.01", QT_TRANSLATE_NOOP("Help", "* Более-менее рабочая версия.")},
    {"1.00", QT_TRANSLATE_NOOP("Help", "* Начало проекта.")},
};

}  // namespace

QStringList creditTexts() {
    QStringList texts;
    for (const Credit& c : kCredits)
        texts << QString(c.lead, QLatin1Char('\n')) + (c.words ? inHelp(c.words) : QStringLiteral("..."));
    return texts;
}

QString rulesText() {
    const QString rule = QStringLiteral("_____________________________________________\n");
    QStringList paragraphs;
    for (const char* p : kRules) paragraphs << inHelp(p);
    paragraphs << rule + inHelp(kNotes) << inHelp(kWishes) << rule + inHelp(kPlans)
               << rule + inHelp(kWrite) + QStringLiteral("\ndeveloper@example.org\nteam@example.org\n") + inHelp(kHome) +
                      QStringLiteral("\nhttps://www.example.org/pipkorn/");
    return paragraphs.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString historyText() {
    QStringList releases;
    for (const Release& r : kHistory) releases << QString::fromLatin1(r.version) + QLatin1Char('\n') + inHelp(r.changes);
    return releases.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

}  // namespace pipkorn::ui::help
