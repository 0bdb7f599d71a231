<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Language</name>
    <message>
        <source>Каталог перевода %1 не читается; тексты остаются русскими.</source>
        <translation>The translation catalogue %1 cannot be read; the texts stay Russian.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Мои результаты</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <translation>%2/%1/%3</translation>
    </message>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>января</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>December</translation>
    </message>
    <message>
        <source>понедельник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>лучшее решение</source>
        <translation>best solution</translation>
    </message>
    <message>
        <source>решена</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>решена с подсказками</source>
        <translation>solved with hints</translation>
    </message>
    <message>
        <source>не решена</source>
        <translation>not solved</translation>
    </message>
    <message>
        <source>не сыграна</source>
        <translation>not played</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>star</translation>
    </message>
    <message>
        <source>круг</source>
        <translation>disc</translation>
    </message>
    <message>
        <source>кольцо</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>крест</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%3, %2 %1</translation>
    </message>
    <message>
        <source>%1, сегодня</source>
        <translation>%1, today</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2 за %3</source>
        <translation>%1, %2 in %3</translation>
    </message>
    <message>
        <source>%1; лучшее — %2</source>
        <translation>%1; best: %2</translation>
    </message>
    <message>
        <source>Задачи дня</source>
        <translation>Daily puzzles</translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Клавиша в календаре: Page Up</source>
        <translation>Key in the calendar: Page Up</translation>
    </message>
    <message>
        <source>Клавиша в календаре: Page Down</source>
        <translation>Key in the calendar: Page Down</translation>
    </message>
    <message>
        <source>Календарь задач дня</source>
        <translation>Calendar of daily puzzles</translation>
    </message>
    <message>
        <source>Стрелки — день и неделя, Page Up и Page Down — месяц, Home и End — начало и конец месяца</source>
        <translation>Arrows: a day or a week; Page Up and Page Down: a month; Home and End: the start and the end of the month</translation>
    </message>
    <message>
        <source>Серии дней без подсказок</source>
        <translation>Streaks of days without hints</translation>
    </message>
    <message numerus="yes">
        <source>%n день|%n дня|%n дней</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Сейчас: %1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>Самая длинная: %1</source>
        <translation>Longest: %1</translation>
    </message>
    <message>
        <source>Итоги по размерам поля</source>
        <translation>Totals by board size</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Решено</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Машиной</source>
        <translation>By machine</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Given up</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Лучший счёт</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Последние игры</source>
        <translation>Recent games</translation>
    </message>
    <message>
        <source>Последние игры, таблица</source>
        <translation>Recent games, table</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Окончена</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Задача дня</source>
        <translation>Daily puzzle</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Пары и добавления</source>
        <translation>Pairs and Adds</translation>
    </message>
    <message>
        <source>Лучшее</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Сверх лучшего</source>
        <translation>Over the best</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>График или таблица</source>
        <translation>Chart or table</translation>
    </message>
    <message>
        <source>решена машиной</source>
        <translation>solved by the machine</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>given up</translation>
    </message>
    <message>
        <source>время вышло</source>
        <translation>time ran out</translation>
    </message>
    <message>
        <source>График последних игр</source>
        <translation>Chart of recent games</translation>
    </message>
    <message>
        <source>Время игры</source>
        <translation>Game time</translation>
    </message>
    <message>
        <source>Задачи дня: пар сверх лучшего решения</source>
        <translation>Daily puzzles: pairs over the best solution</translation>
    </message>
    <message>
        <source>Игр ещё не было</source>
        <translation>No games yet</translation>
    </message>
    <message>
        <source>Игр: %1, решено: %2, не решено: %3</source>
        <translation>Games: %1, solved: %2, not solved: %3</translation>
    </message>
    <message>
        <source>%1; быстрее всего: %2</source>
        <translation>%1; quickest: %2</translation>
    </message>
    <message>
        <source>%1; задач дня решено: %2, лучшим решением: %3</source>
        <translation>%1; daily puzzles solved: %2, with the best solution: %3</translation>
    </message>
    <message>
        <source>%1. Числа — на вкладке «%2».</source>
        <translation>%1. The figures are on the “%2” tab.</translation>
    </message>
    <message numerus="yes">
        <source>В истории %n игра.|В истории %n игры.|В истории %n игр.</source>
        <translation>
            <numerusform>The history holds %n game.</numerusform>
            <numerusform>The history holds %n games.</numerusform>
        </translation>
    </message>
    <message>
        <source>Копировать результат</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Сегодняшняя задача дня одной строкой, чтобы поделиться</source>
        <translation>Today&apos;s daily puzzle in one line, to share</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Скопировано: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Задача дня %1 ещё не решена: копировать нечего.</source>
        <translation>The daily puzzle of %1 is not solved yet: nothing to copy.</translation>
    </message>
    <message>
        <source>Пипкорн, задача дня %1: %2</source>
        <translation>Pipkorn, daily puzzle %1: %2</translation>
    </message>
    <message>
        <source>%1, лучшее решение</source>
        <translation>%1, best solution</translation>
    </message>
    <message>
        <source>%1 (лучшее — %2)</source>
        <translation>%1 (best: %2)</translation>
    </message>
    <message>
        <source>%1, %2, с подсказками</source>
        <translation>%1, %2, with hints</translation>
    </message>
    <message>
        <source>%1, %2, без подсказок</source>
        <translation>%1, %2, no hints</translation>
    </message>
</context>
<context>
    <name>pipkorn::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Less</translation>
    </message>
</context>
<context>
    <name>pipkorn::ui::TFormSettings</name>
    <message>
        <source>Настройки программы</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Число клеток при старте:</source>
        <translation>Cells at start:</translation>
    </message>
    <message>
        <source>Число столбцов:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Произвольные числа при старте</source>
        <translation>Random digits at start</translation>
    </message>
    <message>
        <source>Удалять пустые строки</source>
        <translation>Remove empty rows</translation>
    </message>
    <message>
        <source>Сокращать подсказанные клетки</source>
        <translation>Cross out hinted cells</translation>
    </message>
    <message>
        <source>Моргать при этом убираемыми клетками</source>
        <translation>Flash the cells being removed</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Сбросить к исходным</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>отмена</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>сохранить</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Сохранить настройки</source>
        <translation>Save settings</translation>
    </message>
</context>
<context>
    <name>pipkorn::ui::TFormTest</name>
    <message>
        <source>Типа, отладка</source>
        <translation>Debugging, sort of</translation>
    </message>
    <message>
        <source>Переменные игры</source>
        <translation>Game variables</translation>
    </message>
    <message>
        <source>Заметки</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>pipkorn::ui::TFormWin</name>
    <message>
        <source>Слава победителю!!!</source>
        <translation>Glory to the winner!!!</translation>
    </message>
    <message>
        <source>Слава победителю</source>
        <translation>Glory to the winner</translation>
    </message>
    <message>
        <source>Кубок победителя</source>
        <translation>Winner&apos;s cup</translation>
    </message>
    <message>
        <source>ВЫ ВЫИГРАЛИ ЭТУ ИГРУ!</source>
        <translation>YOU WON THIS GAME!</translation>
    </message>
    <message>
        <source>и получаете виртуальный приз</source>
        <translation>and get a virtual prize</translation>
    </message>
    <message>
        <source>ЗА УМСТВЕННЫЙ ТРУД!</source>
        <translation>FOR YOUR BRAINWORK!</translation>
    </message>
    <message>
        <source>Ваше имя, герой:</source>
        <translation>Your name, hero:</translation>
    </message>
    <message>
        <source>Этот знак в таблицу победителей не записать: только буквы, цифры и знаки кодировки Windows-1251</source>
        <translation>This character cannot go into the winners&apos; table: only letters, digits and characters of the Windows-1251 encoding</translation>
    </message>
</context>
</TS>
