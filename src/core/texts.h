// The game's own texts: status captions, button captions and message boxes.
#pragma once

#include "core/version.h"

namespace pipkorn::text {

inline constexpr const char* AppTitle = "Pipkorn v." PIPKORN_VERSION;

// Status captions
inline constexpr const char* StatStart = "Начнём?";
inline constexpr const char* StatLayingOut = "момент...";
inline constexpr const char* StatChooseFirst = "Выбирайте 1-ю клетку";
inline constexpr const char* StatChooseSecond = "Выбирайте 2-ю клетку";
inline constexpr const char* StatChecking = "Проверяю...";
inline constexpr const char* StatRemovingRows = "Убираем пустые строки...";
inline constexpr const char* StatStopped = "Начнем?";
inline constexpr const char* StatWon = "НЕВЕРОЯТНО !!!";
inline constexpr const char* StatAutoWon = "Дык!...";
inline constexpr const char* StatHint = "Учтите, подсказки не всегда умные!";
inline constexpr const char* StatNoPair = "Нет сокращаемых комбинаций!";
inline constexpr const char* StatAuto = "Автоматическая игра...";
inline constexpr const char* StatAutoCleared = "Крут компик, крут...";
inline constexpr const char* StatAutoGaveUp = "Всё, автомат дальше не играет!";
inline constexpr const char* StatTopTen = "Десятка лучших:";
// The solution and the replay
inline constexpr const char* StatSolving = "Ищу решение...";
inline constexpr const char* StatSolvedPrefix = "Доску можно очистить за ";
inline constexpr const char* StatSolvedProven = ", не меньше";
inline constexpr const char* StatSolvedMaybe = " или меньше";
inline constexpr const char* StatSolveAddNext = "Добавляйте! Очистить можно за ";
inline constexpr const char* StatSolveUnknown = "За 5 секунд решения не нашлось";
inline constexpr const char* StatSolveCancelled = "Поиск решения прерван";
inline constexpr const char* StatShowing = "Показываю решение...";
inline constexpr const char* StatReplayPrefix = "Повтор: ход ";
inline constexpr const char* StatReplayOf = " из ";

// Captions of ButtonNew
inline constexpr const char* NewAtStart = "Начнём!";
inline constexpr const char* NewStopped = "Начнем!";
inline constexpr const char* NewGiveUp = "Сдаюсь!";
inline constexpr const char* NewStop = "Стоп!";

// Message boxes
inline constexpr const char* CapAttention = "Внимание!";
inline constexpr const char* AskStopGame = "Идёт игра!\r\nВы уверены, что хотите прекратить игру?";
inline constexpr const char* AskClose = "Идёт игра!\r\rВы действительно надумали свалить?";
inline constexpr const char* CapSorry = "Извините!";
inline constexpr const char* LimitPrefix = "Общее число клеток не может превышать ";
inline constexpr const char* CapHours = "Нифига себе!";
inline constexpr const char* AskHours = "Вы чего, упупели???\rМожет хватит контупер мучать? ;))";
inline constexpr const char* CapJoke = ":))";
inline constexpr const char* HintTooFew = "Да ладно тебе прикалываться...!";
inline constexpr const char* AskStopForSettings = "Текущая игра будет прервана!\r\rПродолжать?";
inline constexpr const char* AskOpen = "Игра не закончена!\rБудете восстанавливать сохранённую игру?";
inline constexpr const char* CapNothingToSave = ":)";
inline constexpr const char* NothingToSave = "Игра не начата - сохранять нечего!";
inline constexpr const char* SettingsUnavailable = "Файл настроек недоступен:\r";
inline constexpr const char* SettingsUnavailableTail =
    "\r\rИгра пойдёт со встроенными настройками, а таблица победителей не сохранится.";
inline constexpr const char* CapNoSolution = "Увы!";
inline constexpr const char* NoSolution =
    "Отсюда доску уже не очистить, как ни старайтесь.\rНо отмена ходов ещё может привести к позиции, "
    "из которой очистить можно.";

}  // namespace pipkorn::text
