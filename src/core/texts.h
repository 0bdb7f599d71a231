// The game's own texts: status captions, button captions, message boxes and the windows' words.
// Each is a text of the catalogue (core/catalogue.h): its Russian words, read in the language in
// force. A sentence with figures or names in it is one pattern with %1, %2, so that a language
// puts them where its own order wants them; a count with its noun is a counted text.
#pragma once

#include <string>

#include "core/calendar_date.h"
#include "core/catalogue.h"
#include "core/timings.h"
#include "core/version.h"

namespace pipkorn::text {

using std::to_string;

// The program's name and version: the same in every language.
inline constexpr const char* AppTitle = "Pipkorn v." PIPKORN_VERSION;

// Status captions
inline constexpr Text StatStart = PIPKORN_TEXT("Status", "Начнём?");
inline constexpr Text StatLayingOut = PIPKORN_TEXT("Status", "момент...");
inline constexpr Text StatChooseFirst = PIPKORN_TEXT("Status", "Выбирайте 1-ю клетку");
inline constexpr Text StatChooseSecond = PIPKORN_TEXT("Status", "Выбирайте 2-ю клетку");
inline constexpr Text StatChecking = PIPKORN_TEXT("Status", "Проверяю...");
inline constexpr Text StatRemovingRows = PIPKORN_TEXT("Status", "Убираем пустые строки...");
inline constexpr Text StatStopped = PIPKORN_TEXT("Status", "Начнем?");
inline constexpr Text StatWon = PIPKORN_TEXT("Status", "НЕВЕРОЯТНО !!!");
inline constexpr Text StatAutoWon = PIPKORN_TEXT("Status", "Дык!...");
inline constexpr Text StatHint = PIPKORN_TEXT("Status", "Учтите, подсказки не всегда умные!");
inline constexpr Text StatNoPair = PIPKORN_TEXT("Status", "Нет сокращаемых комбинаций!");
inline constexpr Text StatAuto = PIPKORN_TEXT("Status", "Автоматическая игра...");
inline constexpr Text StatAutoCleared = PIPKORN_TEXT("Status", "Крут компик, крут...");
inline constexpr Text StatAutoGaveUp = PIPKORN_TEXT("Status", "Всё, автомат дальше не играет!");
inline constexpr Text StatTopTen = PIPKORN_TEXT("Status", "Десятка лучших:");
// The solution and the replay
inline constexpr Text StatSolving = PIPKORN_TEXT("Status", "Ищу решение...");
// A search that goes on from where an earlier one on the same position stopped (the status and
// the lamp's tool-tip).
inline constexpr Text SearchGoesOn = PIPKORN_TEXT("Status", "Ищу дальше…");
inline constexpr Text StatSolveCancelled = PIPKORN_TEXT("Status", "Поиск решения прерван");
inline constexpr Text StatShowing = PIPKORN_TEXT("Status", "Показываю решение...");

// Seconds as the status line shows them: one decimal ("12,5 с").
inline std::string Seconds(double seconds) {
    const int tenths = static_cast<int>(seconds * 10 + 0.5);
    return Format(PIPKORN_TEXT("Status", "%1,%2 с"), {to_string(tenths / 10), to_string(tenths % 10)});
}
// A search under way and its seconds so far: "Ищу решение... 12,5 с".
inline std::string SolvingFor(bool goOn, double seconds) {
    return Format(goOn ? PIPKORN_TEXT("Status", "Ищу дальше… %1") : PIPKORN_TEXT("Status", "Ищу решение... %1"),
                  {Seconds(seconds)});
}
// "Повтор: шаг 1 из 3".
inline std::string ReplayStep(int step, int steps) {
    return Format(PIPKORN_TEXT("Status", "Повтор: шаг %1 из %2"), {to_string(step), to_string(steps)});
}

// The lamp's words.
inline constexpr Text LampOff{"Lamp", ""};  // no words: nothing to translate
inline constexpr Text LampNoGame = PIPKORN_TEXT("Lamp", "Игры нет");
inline constexpr Text LampSearching = PIPKORN_TEXT("Lamp", "Ищу решение...");
inline constexpr Text LampPaused = PIPKORN_TEXT("Lamp", "Проверю, когда закончится автоматическая игра");
inline constexpr Text LampPausedShow = PIPKORN_TEXT("Lamp", "Проверю, когда закончится показ решения");
inline constexpr Text LampImpossible = PIPKORN_TEXT("Lamp", "Отсюда поле уже не очистить");
inline constexpr Text LampUnknown = PIPKORN_TEXT("Lamp", "Неизвестно, можно ли отсюда очистить поле");

// Captions of ButtonNew
inline constexpr Text NewAtStart = PIPKORN_TEXT("ButtonNew", "Начнём!");
inline constexpr Text NewStopped = PIPKORN_TEXT("ButtonNew", "Начнем!");
inline constexpr Text NewGiveUp = PIPKORN_TEXT("ButtonNew", "Сдаюсь!");
inline constexpr Text NewStop = PIPKORN_TEXT("ButtonNew", "Стоп!");

// Message boxes
inline constexpr Text CapAttention = PIPKORN_TEXT("Messages", "Внимание!");
inline constexpr Text AskStopGame = PIPKORN_TEXT("Messages", "Идёт игра!\r\nВы уверены, что хотите прекратить игру?");
inline constexpr Text AskClose = PIPKORN_TEXT("Messages", "Идёт игра!\r\rВы действительно надумали свалить?");
inline constexpr Text CapSorry = PIPKORN_TEXT("Messages", "Извините!");
// Add refused: the cells would pass the limit.
inline std::string Limit(int cells) {
    return Format(PIPKORN_TEXT("Messages", "Общее число клеток не может превышать %1"), {to_string(cells)});
}
inline constexpr Text CapHours = PIPKORN_TEXT("Messages", "Нифига себе!");
inline constexpr Text AskHours = PIPKORN_TEXT("Messages", "Вы чего, упупели???\rМожет хватит контупер мучать? ;))");
inline constexpr Text CapJoke = PIPKORN_TEXT("Messages", ":))");
inline constexpr Text HintTooFew = PIPKORN_TEXT("Messages", "Да ладно тебе прикалываться...!");
inline constexpr Text AskStopForSettings = PIPKORN_TEXT("Messages", "Текущая игра будет прервана!\r\rПродолжать?");
inline constexpr Text AskOpen = PIPKORN_TEXT("Messages", "Игра не закончена!\rБудете восстанавливать сохранённую игру?");
inline constexpr Text CapNothingToSave = PIPKORN_TEXT("Messages", ":)");
inline constexpr Text NothingToSave = PIPKORN_TEXT("Messages", "Игра не начата - сохранять нечего!");
// The settings file at start: why it cannot be used follows its first line.
inline std::string SettingsUnavailable(const std::string& reason) {
    return Format(PIPKORN_TEXT("Messages", "Файл настроек недоступен:\r%1\r\rИгра пойдёт со встроенными настройками, "
                                           "а таблица победителей не сохранится."),
                  {reason});
}
// The player's history of games (storage/history_file.h): a game that could not be added to it, a
// file that could not be read; the path or the reason is %1.
inline std::string HistoryNotWritten(const std::string& where) {
    return Format(PIPKORN_TEXT("History", "Партия не записана в историю игр: %1"), {where});
}
inline std::string HistoryUnreadable(const std::string& where) {
    return Format(PIPKORN_TEXT("History", "Файл истории игр не читается: %1"), {where});
}
inline std::string HistoryDamaged(const std::string& where) {
    return Format(PIPKORN_TEXT("History", "Файл истории игр повреждён: %1"), {where});
}
inline constexpr Text HistoryNoFolder = PIPKORN_TEXT("History", "для истории игр нет папки");
inline constexpr Text HistoryNoFolderWhy =
    PIPKORN_TEXT("History", "не заданы ни XDG_DATA_HOME, ни HOME, а временная папка недоступна");
inline constexpr Text HistoryBadRecord = PIPKORN_TEXT("History", "в записи партии неверная дата");
inline constexpr Text HistoryNotOurs = PIPKORN_TEXT("History", "первая строка — не заголовок истории игр");
inline std::string HistoryBadLine(std::size_t line) {
    return Format(PIPKORN_TEXT("History", "строка %1 — не запись партии"), {to_string(line)});
}
inline std::string HistoryTooLarge(std::size_t mebibytes, std::size_t games) {
    return Format(PIPKORN_TEXT("History", "файл больше %1 МБ, а в его последних %1 МБ меньше %2 партий"),
                  {to_string(mebibytes), to_string(games)});
}
// The damage found (%1), and what the next record does with the file.
inline std::string HistoryKeptAside(const std::string& damage) {
    return Format(PIPKORN_TEXT("History", "%1. При следующей записи партии файл будет отложен под именем "
                                          "history-damaged-<номер>.csv, а прочитанные партии перейдут в новый"),
                  {damage});
}
// The settings dialog: a number field left empty or holding only a sign.
inline constexpr Text CapNotANumber = PIPKORN_TEXT("Messages", "Ошибка!");
inline constexpr Text FieldNumKlet = PIPKORN_TEXT("Messages", "Число клеток при старте");
inline constexpr Text FieldNumCols = PIPKORN_TEXT("Messages", "Число столбцов");
inline std::string NotANumber(const std::string& field) {
    return Format(PIPKORN_TEXT("Messages", "В поле «%1» должно быть целое число!"), {field});
}
// The help window's button to the README viewer, when the file is gone.
inline constexpr Text CapReadmeMissing = PIPKORN_TEXT("Messages", "Облом!");
inline constexpr Text ReadmeMissing =
    PIPKORN_TEXT("Messages", "Кто-то нехороший спёр файл README.TXT\nиз директории программы!");
inline constexpr Text CapNoSolution = PIPKORN_TEXT("Messages", "Увы!");
inline constexpr Text NoSolution =
    PIPKORN_TEXT("Messages", "Отсюда поле уже не очистить, как ни старайтесь.\rНо отмена ходов ещё может привести к "
                             "позиции, из которой очистить можно.");

inline std::string Pairs(int n) { return Count(PIPKORN_COUNTED("Counts", "%n пара|%n пары|%n пар"), n); }
// After "за" the count is in the accusative: "за 1 пару"; a language without cases gives the same
// words as Pairs. "добавление" reads the same in both cases.
inline std::string PairsAfterZa(int n) { return Count(PIPKORN_COUNTED("Counts", "%n пару|%n пары|%n пар"), n); }
inline std::string Adds(int n) {
    return Count(PIPKORN_COUNTED("Counts", "%n добавление|%n добавления|%n добавлений"), n);
}
inline std::string SolveUnknown(int seconds = timing::SolveSeconds) {
    return Count(PIPKORN_COUNTED("Status", "За %n секунду решения не нашлось|За %n секунды решения не нашлось|"
                                           "За %n секунд решения не нашлось"),
                 seconds);
}
// A line's length as pairs and Adds: "25 пар и 1 добавление", "13 пар" with no Add.
inline std::string LineLength(int pairs, int adds) {
    return adds == 0 ? Pairs(pairs) : Format(PIPKORN_TEXT("Counts", "%1 и %2"), {Pairs(pairs), Adds(adds)});
}
// A line in short, pairs and Adds: "25 и 1".
inline std::string LineShort(int pairs, int adds) {
    return Format(PIPKORN_TEXT("Daily", "%1 и %2"), {to_string(pairs), to_string(adds)});
}
// The same after "за": "за 21 пару и 2 добавления".
inline std::string LineLengthAfterZa(int pairs, int adds) {
    return adds == 0 ? PairsAfterZa(pairs) : Format(PIPKORN_TEXT("Counts", "%1 и %2"), {PairsAfterZa(pairs), Adds(adds)});
}
// What a found line proves: the fewest pairs, and the fewest Adds for them. The status line is
// short ("25 пар и 1 добавление; меньше пар нельзя", "Можно за 21 пару и 2 добавления или
// меньше"); the lamp's tool-tip has room for the whole sentence.
inline std::string SolvedStatus(int pairs, int adds, bool proven) {
    if (proven) return Format(PIPKORN_TEXT("Status", "%1; меньше пар нельзя"), {LineLength(pairs, adds)});
    return Format(PIPKORN_TEXT("Status", "Можно за %1 или меньше"), {LineLengthAfterZa(pairs, adds)});
}
// The line's next move is an Add: "Добавляйте! Дальше 13 пар и 1 добавление".
inline constexpr Text StatSolveAddNext = PIPKORN_TEXT("Status", "Добавляйте! Дальше %1");
inline std::string SolveAddNext(int pairs, int adds) { return Format(StatSolveAddNext, {LineLength(pairs, adds)}); }

// The daily puzzle. What the day asks, as it is laid out: "Задача дня 17.12.2026: лучшее
// решение — 25 пар и 1 добавление".
inline std::string DailyAsks(const std::string& date, int bestPairs, int bestAdds) {
    return Format(PIPKORN_TEXT("Daily", "Задача дня %1: лучшее решение — %2"),
                  {date, LineLength(bestPairs, bestAdds)});
}
// A clock outside the days the files can write: no puzzle of the day.
inline std::string DailyOutOfRange(const std::string& first, const std::string& last, const std::string& today) {
    return Format(PIPKORN_TEXT("Daily", "Задача дня есть для дней с %1 по %2, а часы компьютера показывают %3."),
                  {first, last, today});
}
// A clear, against the best: "Решено за 27 пар и 2 добавления; лучшее — 25 и 1". The best in
// short, its Adds named only where one of the two lines has any. A line as short as the best
// (the best is proven, so none is shorter) has words of its own; a clear with help says so.
inline std::string DailyCleared(int pairs, int adds, int bestPairs, int bestAdds, bool helped) {
    const bool atBest = pairs < bestPairs || (pairs == bestPairs && adds <= bestAdds);
    if (atBest && !helped)
        return Format(PIPKORN_TEXT("Daily", "Решено за %1 — лучше не бывает!"), {LineLengthAfterZa(pairs, adds)});
    std::string best = to_string(bestPairs);
    if (bestAdds > 0)
        best = LineShort(bestPairs, bestAdds);
    else if (adds > 0)
        best = Format(PIPKORN_TEXT("Daily", "%1 без добавлений"), {best});
    if (helped)
        return Format(PIPKORN_TEXT("Daily", "Решено не без помощи: %1; лучшее — %2"), {LineLength(pairs, adds), best});
    return Format(PIPKORN_TEXT("Daily", "Решено за %1; лучшее — %2"), {LineLengthAfterZa(pairs, adds), best});
}
inline std::string LampCleared(int pairs, int adds, bool proven) {
    return Format(proven ? PIPKORN_TEXT("Lamp", "Поле можно очистить: %1; меньше пар нельзя")
                         : PIPKORN_TEXT("Lamp", "Поле можно очистить: %1 или меньше"),
                  {LineLength(pairs, adds)});
}

// "Мои результаты": the player's record. Its words are the catalogue's, context "Results".
inline constexpr Text ResultsTitle = PIPKORN_TEXT("Results", "Мои результаты");
// A date as the player reads it: "18.12.2026"; %1 is the day, %2 the month, %3 the year, so that
// a language writes them in its own order ("12/18/2026").
inline std::string DateText(const CalendarDate& date) {
    const std::string dotted = DottedText(date);  // "DD.MM.YYYY"
    return Format(PIPKORN_TEXT("Results", "%1.%2.%3"), {dotted.substr(0, 2), dotted.substr(3, 2), dotted.substr(6)});
}
// The months as the calendar heads them and after a day's number, and the weekdays whole and as
// the calendar's columns head them, Monday first.
inline constexpr Text Months[] = {
    PIPKORN_TEXT("Results", "Январь"), PIPKORN_TEXT("Results", "Февраль"), PIPKORN_TEXT("Results", "Март"),
    PIPKORN_TEXT("Results", "Апрель"), PIPKORN_TEXT("Results", "Май"),     PIPKORN_TEXT("Results", "Июнь"),
    PIPKORN_TEXT("Results", "Июль"),   PIPKORN_TEXT("Results", "Август"),  PIPKORN_TEXT("Results", "Сентябрь"),
    PIPKORN_TEXT("Results", "Октябрь"), PIPKORN_TEXT("Results", "Ноябрь"), PIPKORN_TEXT("Results", "Декабрь")};
inline constexpr Text MonthsOf[] = {
    PIPKORN_TEXT("Results", "января"), PIPKORN_TEXT("Results", "февраля"), PIPKORN_TEXT("Results", "марта"),
    PIPKORN_TEXT("Results", "апреля"), PIPKORN_TEXT("Results", "мая"),     PIPKORN_TEXT("Results", "июня"),
    PIPKORN_TEXT("Results", "июля"),   PIPKORN_TEXT("Results", "августа"), PIPKORN_TEXT("Results", "сентября"),
    PIPKORN_TEXT("Results", "октября"), PIPKORN_TEXT("Results", "ноября"), PIPKORN_TEXT("Results", "декабря")};
inline constexpr Text Weekdays[] = {
    PIPKORN_TEXT("Results", "понедельник"), PIPKORN_TEXT("Results", "вторник"), PIPKORN_TEXT("Results", "среда"),
    PIPKORN_TEXT("Results", "четверг"),     PIPKORN_TEXT("Results", "пятница"), PIPKORN_TEXT("Results", "суббота"),
    PIPKORN_TEXT("Results", "воскресенье")};
inline constexpr Text WeekdaysShort[] = {PIPKORN_TEXT("Results", "Пн"), PIPKORN_TEXT("Results", "Вт"),
                                         PIPKORN_TEXT("Results", "Ср"), PIPKORN_TEXT("Results", "Чт"),
                                         PIPKORN_TEXT("Results", "Пт"), PIPKORN_TEXT("Results", "Сб"),
                                         PIPKORN_TEXT("Results", "Вс")};
// "Декабрь 2026".
inline std::string MonthHeading(int month, int year) {
    return Format(PIPKORN_TEXT("Results", "%1 %2"), {Months[month - 1], to_string(year)});
}
// A day's mark, best to worst, and the shapes the legend names them by.
inline constexpr Text MarkAtBest = PIPKORN_TEXT("Results", "лучшее решение");
inline constexpr Text MarkSolved = PIPKORN_TEXT("Results", "решена");
inline constexpr Text MarkHelped = PIPKORN_TEXT("Results", "решена с подсказками");
inline constexpr Text MarkTried = PIPKORN_TEXT("Results", "не решена");
inline constexpr Text MarkNotPlayed = PIPKORN_TEXT("Results", "не сыграна");
inline constexpr Text ShapeStar = PIPKORN_TEXT("Results", "звезда");
inline constexpr Text ShapeDisc = PIPKORN_TEXT("Results", "круг");
inline constexpr Text ShapeRing = PIPKORN_TEXT("Results", "кольцо");
inline constexpr Text ShapeCross = PIPKORN_TEXT("Results", "крест");
inline constexpr Text LegendName = PIPKORN_TEXT("Results", "Обозначения");
// The legend's description: its entries, "звезда — лучшее решение", joined by LegendJoin.
inline std::string LegendEntry(const std::string& shape, const std::string& mark) {
    return Format(PIPKORN_TEXT("Results", "%1 — %2"), {shape, mark});
}
inline constexpr const char* LegendJoin = "; ";
// A day of the month as a screen reader and the tool-tip name it: "18 декабря, пятница, сегодня:
// не решена"; weekday 1 is Monday.
inline std::string DayTip(int day, int month, int weekday, bool today, const std::string& mark) {
    std::string tip =
        Format(PIPKORN_TEXT("Results", "%1 %2, %3"), {to_string(day), MonthsOf[month - 1], Weekdays[weekday - 1]});
    if (today) tip = Format(PIPKORN_TEXT("Results", "%1, сегодня"), {tip});
    return Format(PIPKORN_TEXT("Results", "%1: %2"), {tip, mark});
}
// The day chosen in the calendar: "17.12.2026: решена, 27 пар и 2 добавления за 05:00; лучшее —
// 25 и 1"; the line played for a cleared day, the best where known (bestPairs below 0 for none).
inline std::string DayLine(const std::string& date, const std::string& mark, bool cleared, int pairs, int adds,
                           const std::string& clock, int bestPairs, int bestAdds) {
    std::string line = Format(PIPKORN_TEXT("Results", "%1: %2"), {date, mark});
    if (cleared) line = Format(PIPKORN_TEXT("Results", "%1, %2 за %3"), {line, LineLength(pairs, adds), clock});
    if (bestPairs >= 0) line = Format(PIPKORN_TEXT("Results", "%1; лучшее — %2"), {line, LineShort(bestPairs, bestAdds)});
    return line;
}
inline constexpr Text DailyHeading = PIPKORN_TEXT("Results", "Задачи дня");
inline constexpr Text PrevMonth = PIPKORN_TEXT("Results", "Предыдущий месяц");
inline constexpr Text NextMonth = PIPKORN_TEXT("Results", "Следующий месяц");
inline constexpr Text PrevMonthKey = PIPKORN_TEXT("Results", "Клавиша в календаре: Page Up");
inline constexpr Text NextMonthKey = PIPKORN_TEXT("Results", "Клавиша в календаре: Page Down");
inline constexpr Text CalendarName = PIPKORN_TEXT("Results", "Календарь задач дня");
inline constexpr Text CalendarKeys = PIPKORN_TEXT(
    "Results", "Стрелки — день и неделя, Page Up и Page Down — месяц, Home и End — начало и конец месяца");
// The streaks: "Сейчас: 3 дня", "Самая длинная: 4 дня".
inline constexpr Text StreakHeading = PIPKORN_TEXT("Results", "Серии дней без подсказок");
inline std::string Days(int n) { return Count(PIPKORN_COUNTED("Results", "%n день|%n дня|%n дней"), n); }
inline std::string StreakNow(int days) { return Format(PIPKORN_TEXT("Results", "Сейчас: %1"), {Days(days)}); }
inline std::string StreakLongest(int days) {
    return Format(PIPKORN_TEXT("Results", "Самая длинная: %1"), {Days(days)});
}
// The totals for each board size: the heading (and the table's name), the columns, the row of
// every game, a size ("9 × 27") and a figure not there yet.
inline constexpr Text TotalsHeading = PIPKORN_TEXT("Results", "Итоги по размерам поля");
inline constexpr Text TotalsColumns[] = {
    PIPKORN_TEXT("Results", "Поле"),         PIPKORN_TEXT("Results", "Сыграно"), PIPKORN_TEXT("Results", "Решено"),
    PIPKORN_TEXT("Results", "Машиной"),      PIPKORN_TEXT("Results", "Брошено"),
    PIPKORN_TEXT("Results", "Лучшее время"), PIPKORN_TEXT("Results", "Лучший счёт")};
inline constexpr Text TotalsAll = PIPKORN_TEXT("Results", "Все");
inline std::string BoardSizeText(int cols, int cells) { return to_string(cols) + " × " + to_string(cells); }
inline constexpr const char* NoFigure = "—";
// The last games, as a chart and as a table.
inline constexpr Text LastGames = PIPKORN_TEXT("Results", "Последние игры");
inline constexpr Text LastGamesTable = PIPKORN_TEXT("Results", "Последние игры, таблица");
inline constexpr Text GamesColumns[] = {
    PIPKORN_TEXT("Results", "№"),     PIPKORN_TEXT("Results", "Окончена"),
    PIPKORN_TEXT("Results", "Задача дня"), PIPKORN_TEXT("Results", "Итог"),
    PIPKORN_TEXT("Results", "Время"), PIPKORN_TEXT("Results", "Пары и добавления"),
    PIPKORN_TEXT("Results", "Лучшее"), PIPKORN_TEXT("Results", "Сверх лучшего")};
inline constexpr Text TabChart = PIPKORN_TEXT("Results", "График");
inline constexpr Text TabTable = PIPKORN_TEXT("Results", "Таблица");
inline constexpr Text TabsName = PIPKORN_TEXT("Results", "График или таблица");
// How a game ended, in the table.
inline constexpr Text OutcomeCleared = PIPKORN_TEXT("Results", "решена");
inline constexpr Text OutcomeHelped = PIPKORN_TEXT("Results", "решена с подсказками");
inline constexpr Text OutcomeMachine = PIPKORN_TEXT("Results", "решена машиной");
inline constexpr Text OutcomeGivenUp = PIPKORN_TEXT("Results", "брошена");
inline constexpr Text OutcomeTimeUp = PIPKORN_TEXT("Results", "время вышло");
// A daily game's line against the best: "0", "+2 пары, +1 добавление", "−1 пара, +0 добавлений".
inline std::string OverBest(int pairs, int adds) {
    if (pairs == 0 && adds == 0) return "0";
    const auto sign = [](int n) { return n < 0 ? "−" : "+"; };
    return sign(pairs) + Pairs(pairs < 0 ? -pairs : pairs) + ", " + sign(adds) + Adds(adds < 0 ? -adds : adds);
}
// The chart: its name, its two plots' titles, and its summary for a screen reader ("Игр: 15,
// решено: 11, не решено: 4; быстрее всего: 03:12; задач дня решено: 5, лучшим решением: 2.
// Числа — на вкладке «Таблица».").
inline constexpr Text ChartName = PIPKORN_TEXT("Results", "График последних игр");
inline constexpr Text ChartTimes = PIPKORN_TEXT("Results", "Время игры");
inline constexpr Text ChartOverBest = PIPKORN_TEXT("Results", "Задачи дня: пар сверх лучшего решения");
inline constexpr Text ChartEmpty = PIPKORN_TEXT("Results", "Игр ещё не было");
inline std::string ChartSummary(int games, int won, const std::string& quickest, int daily, int atBest) {
    std::string s = Format(PIPKORN_TEXT("Results", "Игр: %1, решено: %2, не решено: %3"),
                           {to_string(games), to_string(won), to_string(games - won)});
    if (!quickest.empty()) s = Format(PIPKORN_TEXT("Results", "%1; быстрее всего: %2"), {s, quickest});
    if (daily)
        s = Format(PIPKORN_TEXT("Results", "%1; задач дня решено: %2, лучшим решением: %3"),
                   {s, to_string(daily), to_string(atBest)});
    return Format(PIPKORN_TEXT("Results", "%1. Числа — на вкладке «%2»."), {s, TabTable});
}
// Below the records: how many the history holds ("В истории 15 игр."), and the line to share.
inline std::string HistoryHolds(int games) {
    return Count(PIPKORN_COUNTED("Results", "В истории %n игра.|В истории %n игры.|В истории %n игр."), games);
}
inline constexpr Text CopyResult = PIPKORN_TEXT("Results", "Копировать результат");
inline constexpr Text CopyResultWhat = PIPKORN_TEXT("Results", "Сегодняшняя задача дня одной строкой, чтобы поделиться");
inline constexpr Text CloseResults = PIPKORN_TEXT("Results", "Закрыть");
inline std::string Copied(const std::string& line) { return Format(PIPKORN_TEXT("Results", "Скопировано: %1"), {line}); }
inline std::string NothingToCopy(const std::string& date) {
    return Format(PIPKORN_TEXT("Results", "Задача дня %1 ещё не решена: копировать нечего."), {date});
}
// The line to share for a day's daily result: "Пипкорн, задача дня 18.12.2026: 25 пар и 1
// добавление (лучшее — 25 и 1), 03:12, без подсказок"; at the best, ", лучшее решение" in place
// of the best (bestPairs below 0: none known).
inline std::string DailyShared(const std::string& date, int pairs, int adds, bool atBest, int bestPairs,
                               int bestAdds, const std::string& clock, bool helped) {
    std::string line = Format(PIPKORN_TEXT("Results", "Пипкорн, задача дня %1: %2"), {date, LineLength(pairs, adds)});
    if (atBest)
        line = Format(PIPKORN_TEXT("Results", "%1, лучшее решение"), {line});
    else if (bestPairs >= 0)
        line = Format(PIPKORN_TEXT("Results", "%1 (лучшее — %2)"), {line, LineShort(bestPairs, bestAdds)});
    return Format(helped ? PIPKORN_TEXT("Results", "%1, %2, с подсказками") : PIPKORN_TEXT("Results", "%1, %2, без подсказок"),
                  {line, clock});
}

// The mark after a name or an argument cut short in a message.
inline constexpr Text CutMark = PIPKORN_TEXT("Messages", "…");

// pipkorn-solve: an answer that could not be written to standard output; the system's reason follows.
inline constexpr Text SolveAnswerNotWritten = PIPKORN_TEXT("Solve", "не удалось записать ответ: ");

// The top ten: the name of a winner who typed none.
inline constexpr Text ModestGenius = PIPKORN_TEXT("TopTen", "Скромный гений");

// Saved games refused on opening; the path or what is wrong is %1.
inline constexpr Text CapFileError = PIPKORN_TEXT("SavedGame", "Ошибка!");
inline std::string FileNotFound(const std::string& path) {
    return Format(PIPKORN_TEXT("SavedGame", "Файл не найден:\r%1"), {path});
}
inline constexpr Text SaveTooLarge = PIPKORN_TEXT("SavedGame", "Файл слишком велик для сохранёнки.");
inline std::string SaveTooLargeAt(const std::string& path) {
    return Format(PIPKORN_TEXT("SavedGame", "Файл слишком велик для сохранёнки:\r%1"), {path});
}
inline constexpr Text SaveWithBom = PIPKORN_TEXT(
    "SavedGame", "Это не сохранёнка: файл начинается с метки кодировки UTF-8 (BOM), а сохранёнки пишутся без неё.");
inline constexpr Text SaveBadVersion = PIPKORN_TEXT("SavedGame", "Некорректная версия сохранёнки!");
inline std::string SaveDamaged(const std::string& what) {
    return Format(PIPKORN_TEXT("SavedGame", "Сохранёнка повреждена: %1"), {what});
}
// What is wrong with a damaged one, for SaveDamaged; lines count from 1.
inline constexpr Text DamagedCutShort = PIPKORN_TEXT("SavedGame", "файл обрывается раньше последней клетки поля.");
inline std::string DamagedNegative(int line) {
    return Format(PIPKORN_TEXT("SavedGame", "отрицательное число в строке %1."), {to_string(line)});
}
inline std::string DamagedMinutes(int line, int value) {
    return Format(PIPKORN_TEXT("SavedGame", "в строке %1 число минут или секунд %2, больше 59."),
                  {to_string(line), to_string(value)});
}
inline std::string DamagedTooLarge(int line, int value) {
    return Format(PIPKORN_TEXT("SavedGame", "слишком большое число %2 в строке %1."), {to_string(line), to_string(value)});
}
inline std::string DamagedCols(int cols, int least, int most) {
    return Format(PIPKORN_TEXT("SavedGame", "число столбцов %1 вне пределов от %2 до %3."),
                  {to_string(cols), to_string(least), to_string(most)});
}
inline std::string DamagedRows(int rows, int most, int cols) {
    return Format(PIPKORN_TEXT("SavedGame", "число строк поля %1 вне пределов от 1 до %2 (столбцов: %3)."),
                  {to_string(rows), to_string(most), to_string(cols)});
}
inline std::string DamagedTail(int lastX, int lastY) {
    return Format(PIPKORN_TEXT("SavedGame", "конец последовательности (столбец %1, строка %2) лежит вне поля."),
                  {to_string(lastX), to_string(lastY)});
}
inline std::string DamagedCell(int line, const std::string& cell) {
    return Format(PIPKORN_TEXT("SavedGame", "в строке %1 недопустимое содержимое клетки \"%2\"."), {to_string(line), cell});
}
inline std::string DamagedCount(int cntAll, int lastX, int lastY) {
    return Format(PIPKORN_TEXT("SavedGame",
                               "число клеток %1 не сходится с концом последовательности (столбец %2, строка %3)."),
                  {to_string(cntAll), to_string(lastX), to_string(lastY)});
}
inline std::string DamagedTooLong(int most) {
    return Format(PIPKORN_TEXT("SavedGame", "в последовательности больше %1 клеток."), {to_string(most)});
}
inline std::string DamagedRowsAfterTail(int rows, int lastY) {
    return Format(PIPKORN_TEXT("SavedGame",
                               "число строк поля %1, а с концом последовательности в строке %2 их должно быть %3."),
                  {to_string(rows), to_string(lastY), to_string(lastY + 2)});
}
inline std::string DamagedPlace(const std::string& cell, int line, bool inSequence) {
    return Format(inSequence ? PIPKORN_TEXT("SavedGame", "клетка \"%1\" в строке %2 стоит внутри последовательности.")
                             : PIPKORN_TEXT("SavedGame", "клетка \"%1\" в строке %2 стоит после её конца."),
                  {cell, to_string(line)});
}
inline std::string DamagedDigits(int counted, int found) {
    return Format(PIPKORN_TEXT("SavedGame", "число цифр %1 не сходится с полем, где их %2."),
                  {to_string(counted), to_string(found)});
}
// A cleared board: the game ends as the last digit goes and never saves it.
inline constexpr Text DamagedNoDigits =
    PIPKORN_TEXT("SavedGame", "на поле не осталось ни одной цифры, такая игра уже окончена.");

}  // namespace pipkorn::text
