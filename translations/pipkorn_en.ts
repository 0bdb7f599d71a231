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
    <name>Solve</name>
    <message>
        <source>Использование: pipkorn-solve [ФАЙЛ.pkn] [--at ХОД] [--cols N] [--cells N] [--random ЗЕРНО]
                             [--delete | --no-delete] [--paper] [--seconds S] [--nodes N] [--json]
       pipkorn-solve --daily ГГГГ-ММ-ДД [--json]
       pipkorn-solve --help | --version
  ФАЙЛ.pkn        сохранённая игра (иначе новая раскладка по --cols, --cells, --random)
  --at ХОД        позиция после стольких ходов записанной в файле партии (0 - раскладка)
  --cols N        столбцов, 1..20 (%1)
  --cells N       клеток в начале, 1..100 (%2)
  --random ЗЕРНО  случайная раскладка с этим зерном (иначе числа по порядку)
  --delete        удалять пустые строки (иначе правило из записи партии в файле, а без неё - нет)
  --no-delete     не удалять пустые строки
  --paper         правила игры на бумаге: добавлять только когда пар нет
  --seconds S     предел времени в секундах (10; 0 - без предела)
  --nodes N       предел числа узлов поиска (0 - без предела)
  --daily ДАТА    задача дня на эту дату (ГГГГ-ММ-ДД): её раскладка и доказанно лучший путь;
                  кроме --json, других параметров и файла с ней не задают
  --json          ответ одним объектом JSON
  --help, -h      эта справка
  --version       версия программы
Каждый параметр задаётся не больше одного раза.
Код выхода: 0 - поле очищается, 1 - очистить нельзя, 2 - неизвестно, 3 - ошибка.
</source>
        <translation>Usage: pipkorn-solve [FILE.pkn] [--at MOVE] [--cols N] [--cells N] [--random SEED]
                     [--delete | --no-delete] [--paper] [--seconds S] [--nodes N] [--json]
       pipkorn-solve --daily YYYY-MM-DD [--json]
       pipkorn-solve --help | --version
  FILE.pkn        a saved game (otherwise a new layout by --cols, --cells, --random)
  --at MOVE       the position after this many moves of the game recorded in the file (0 - the layout)
  --cols N        columns, 1..20 (%1)
  --cells N       cells at the start, 1..100 (%2)
  --random SEED   a random layout with this seed (otherwise the numbers in order)
  --delete        remove empty rows (otherwise the rule of the game recorded in the file; without one, no)
  --no-delete     do not remove empty rows
  --paper         the paper-and-pencil rules: Add only when there are no pairs
  --seconds S     time limit in seconds (10; 0 - no limit)
  --nodes N       limit on search nodes (0 - no limit)
  --daily DATE    the daily puzzle for this date (YYYY-MM-DD): its layout and its proven best line;
                  no other option or file goes with it, except --json
  --json          the answer as one JSON object
  --help, -h      this help
  --version       the program&apos;s version
Each option may be given at most once.
Exit code: 0 - the board can be cleared, 1 - it cannot be cleared, 2 - unknown, 3 - error.
</translation>
    </message>
    <message>
        <source>неверное значение %1: &quot;%2&quot;</source>
        <translation>invalid value for %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>после %1 нужно значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>параметр %1 задан дважды</source>
        <translation>option %1 is given twice</translation>
    </message>
    <message>
        <source>неверная дата --daily: &quot;%1&quot; (нужно ГГГГ-ММ-ДД)</source>
        <translation>invalid --daily date: &quot;%1&quot; (YYYY-MM-DD expected)</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>пустое имя файла</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>больше одного файла: %1</source>
        <translation>more than one file: %1</translation>
    </message>
    <message>
        <source>--daily и файл вместе не задаются</source>
        <translation>--daily and a file cannot be given together</translation>
    </message>
    <message>
        <source>--daily и %1 вместе не задаются</source>
        <translation>--daily and %1 cannot be given together</translation>
    </message>
    <message>
        <source>файл и раскладка (--cols, --cells, --random) вместе не задаются</source>
        <translation>a file and a layout (--cols, --cells, --random) cannot be given together</translation>
    </message>
    <message>
        <source>--at задаётся только с файлом</source>
        <translation>--at can only be given with a file</translation>
    </message>
    <message>
        <source>в записи партии всего %1 (--at %2)</source>
        <translation>the recorded game has only %1 (--at %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n ход|%n хода|%n ходов</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>запись партии не проигрывается</source>
        <translation>the recorded game cannot be replayed</translation>
    </message>
    <message>
        <source>в файле нет записи партии, --at не к чему применить</source>
        <translation>the file has no recorded game, so --at has nothing to apply to</translation>
    </message>
    <message>
        <source>в позиции выбрана клетка или поле не читается</source>
        <translation>a cell is selected in the position, or the board cannot be read</translation>
    </message>
    <message>
        <source>исчерпан предел узлов (%1)</source>
        <translation>the node limit ran out (%1)</translation>
    </message>
    <message>
        <source>истекло отпущенное время (%1 с)</source>
        <translation>the time allowed ran out (%1 s)</translation>
    </message>
    <message>
        <source>Ответ: поле очищается; путь кратчайший (доказано)</source>
        <translation>Answer: the board can be cleared; the line is the shortest (proven)</translation>
    </message>
    <message>
        <source>Ответ: поле очищается; что путь кратчайший, не доказано</source>
        <translation>Answer: the board can be cleared; that the line is the shortest is not proven</translation>
    </message>
    <message>
        <source>Ответ: поле очищается; что путь кратчайший, не доказано: %1</source>
        <translation>Answer: the board can be cleared; that the line is the shortest is not proven: %1</translation>
    </message>
    <message>
        <source>Ответ: очистить поле нельзя (доказано перебором)</source>
        <translation>Answer: the board cannot be cleared (proven by exhaustive search)</translation>
    </message>
    <message>
        <source>Ответ: неизвестно, путь не найден</source>
        <translation>Answer: unknown, no line found</translation>
    </message>
    <message>
        <source>Ответ: неизвестно, путь не найден: %1</source>
        <translation>Answer: unknown, no line found: %1</translation>
    </message>
    <message>
        <source>Ходы (столбец, строка):</source>
        <translation>Moves (column, row):</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Пар: %1, добавлений: %2, узлов: %3, время: %4 с</source>
        <translation>Pairs: %1, Adds: %2, nodes: %3, time: %4 s</translation>
    </message>
    <message>
        <source>Задача дня %1: %2, %3, пустые строки удаляются</source>
        <translation>Daily puzzle %1: %2, %3, empty rows are removed</translation>
    </message>
    <message>
        <source>Задача дня %1: %2, %3, пустые строки остаются</source>
        <translation>Daily puzzle %1: %2, %3, empty rows stay</translation>
    </message>
    <message numerus="yes">
        <source>%n клетка|%n клетки|%n клеток</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n столбец|%n столбца|%n столбцов</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message>
        <source>Раскладка:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>%1; см. --help</source>
        <translation>%1; see --help</translation>
    </message>
    <message>
        <source>не удалось записать ответ: </source>
        <translation>could not write the answer: </translation>
    </message>
</context>
</TS>
