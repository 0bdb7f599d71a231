<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ButtonNew</name>
    <message>
        <source>Начнём!</source>
        <translation>Let&apos;s start!</translation>
    </message>
    <message>
        <source>Начнем!</source>
        <translation>Let&apos;s start!</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>I give up!</translation>
    </message>
    <message>
        <source>Стоп!</source>
        <translation>Stop!</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%n пара|%n пары|%n пар</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n пару|%n пары|%n пар</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n добавление|%n добавления|%n добавлений</source>
        <translation>
            <numerusform>%n Add</numerusform>
            <numerusform>%n Adds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Задача дня %1: лучшее решение — %2</source>
        <translation>Daily puzzle %1: the best solution is %2</translation>
    </message>
    <message>
        <source>Задача дня есть для дней с %1 по %2, а часы компьютера показывают %3.</source>
        <translation>The daily puzzle exists for the days from %1 to %2, but the computer&apos;s clock says %3.</translation>
    </message>
    <message>
        <source>Решено за %1 — лучше не бывает!</source>
        <translation>Solved in %1 — it doesn&apos;t get any better!</translation>
    </message>
    <message>
        <source>%1 без добавлений</source>
        <translation>%1 with no Adds</translation>
    </message>
    <message>
        <source>Решено не без помощи: %1; лучшее — %2</source>
        <translation>Solved with some help: %1; the best is %2</translation>
    </message>
    <message>
        <source>Решено за %1; лучшее — %2</source>
        <translation>Solved in %1; the best is %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Партия не записана в историю игр: %1</source>
        <translation>The game was not written to the game history: %1</translation>
    </message>
    <message>
        <source>Файл истории игр не читается: %1</source>
        <translation>The game history file cannot be read: %1</translation>
    </message>
    <message>
        <source>Файл истории игр повреждён: %1</source>
        <translation>The game history file is damaged: %1</translation>
    </message>
    <message>
        <source>для истории игр нет папки</source>
        <translation>there is no folder for the game history</translation>
    </message>
    <message>
        <source>не заданы ни XDG_DATA_HOME, ни HOME, а временная папка недоступна</source>
        <translation>neither XDG_DATA_HOME nor HOME is set, and the temporary folder is unavailable</translation>
    </message>
    <message>
        <source>в записи партии неверная дата</source>
        <translation>the game&apos;s record has a wrong date</translation>
    </message>
    <message>
        <source>первая строка — не заголовок истории игр</source>
        <translation>the first line is not a game history header</translation>
    </message>
    <message>
        <source>строка %1 — не запись партии</source>
        <translation>line %1 is not a game record</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, а в его последних %1 МБ меньше %2 партий</source>
        <translation>the file is larger than %1 MB, and its last %1 MB hold fewer than %2 games</translation>
    </message>
    <message>
        <source>%1. При следующей записи партии файл будет отложен под именем history-damaged-&lt;номер&gt;.csv, а прочитанные партии перейдут в новый</source>
        <translation>%1. When the next game is recorded, the file will be set aside as history-damaged-&lt;number&gt;.csv, and the games read from it will go to a new one</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>Игры нет</source>
        <translation>No game</translation>
    </message>
    <message>
        <source>Ищу решение...</source>
        <translation>Looking for a solution...</translation>
    </message>
    <message>
        <source>Проверю, когда закончится автоматическая игра</source>
        <translation>I&apos;ll check once automatic play is over</translation>
    </message>
    <message>
        <source>Проверю, когда закончится показ решения</source>
        <translation>I&apos;ll check once the solution has been shown</translation>
    </message>
    <message>
        <source>Отсюда поле уже не очистить</source>
        <translation>The board can no longer be cleared from here</translation>
    </message>
    <message>
        <source>Неизвестно, можно ли отсюда очистить поле</source>
        <translation>Unknown whether the board can be cleared from here</translation>
    </message>
    <message>
        <source>Поле можно очистить: %1; меньше пар нельзя</source>
        <translation>The board can be cleared: %1; no fewer pairs possible</translation>
    </message>
    <message>
        <source>Поле можно очистить: %1 или меньше</source>
        <translation>The board can be cleared: %1 or fewer</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Каталог перевода %1 не читается; тексты остаются русскими.</source>
        <translation>The translation catalogue %1 cannot be read; the texts stay Russian.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Идёт игра!<byte value="xd"/>
Вы уверены, что хотите прекратить игру?</source>
        <translation>A game is in progress!<byte value="xd"/>
Are you sure you want to stop the game?</translation>
    </message>
    <message>
        <source>Идёт игра!<byte value="xd"/><byte value="xd"/>Вы действительно надумали свалить?</source>
        <translation>A game is in progress!<byte value="xd"/><byte value="xd"/>Do you really mean to bail out?</translation>
    </message>
    <message>
        <source>Извините!</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <source>Общее число клеток не может превышать %1</source>
        <translation>The total number of cells cannot exceed %1</translation>
    </message>
    <message>
        <source>Нифига себе!</source>
        <translation>Whoa!</translation>
    </message>
    <message>
        <source>Вы чего, упупели???<byte value="xd"/>Может хватит контупер мучать? ;))</source>
        <translation>Have you lost your mind???<byte value="xd"/>Maybe it&apos;s time to stop torturing the compooter? ;))</translation>
    </message>
    <message>
        <source>:))</source>
        <translation>:))</translation>
    </message>
    <message>
        <source>Да ладно тебе прикалываться...!</source>
        <translation>Oh, come on, quit kidding...!</translation>
    </message>
    <message>
        <source>Текущая игра будет прервана!<byte value="xd"/><byte value="xd"/>Продолжать?</source>
        <translation>The current game will be stopped!<byte value="xd"/><byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Игра не закончена!<byte value="xd"/>Будете восстанавливать сохранённую игру?</source>
        <translation>The game is not finished!<byte value="xd"/>Do you want to restore the saved game?</translation>
    </message>
    <message>
        <source>:)</source>
        <translation>:)</translation>
    </message>
    <message>
        <source>Игра не начата - сохранять нечего!</source>
        <translation>No game started - nothing to save!</translation>
    </message>
    <message>
        <source>Файл настроек недоступен:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Игра пойдёт со встроенными настройками, а таблица победителей не сохранится.</source>
        <translation>The settings file is unavailable:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game will run with its built-in settings, and the winners table will not be saved.</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Число клеток при старте</source>
        <translation>Number of cells at start</translation>
    </message>
    <message>
        <source>Число столбцов</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>В поле «%1» должно быть целое число!</source>
        <translation>The field “%1” must hold a whole number!</translation>
    </message>
    <message>
        <source>Облом!</source>
        <translation>Bummer!</translation>
    </message>
    <message>
        <source>Кто-то нехороший спёр файл README.TXT
из директории программы!</source>
        <translation>Someone naughty swiped the file README.TXT
from the program&apos;s folder!</translation>
    </message>
    <message>
        <source>Увы!</source>
        <translation>Alas!</translation>
    </message>
    <message>
        <source>Отсюда поле уже не очистить, как ни старайтесь.<byte value="xd"/>Но отмена ходов ещё может привести к позиции, из которой очистить можно.</source>
        <translation>The board can no longer be cleared from here, however hard you try.<byte value="xd"/>But undoing moves may still lead to a position from which it can be cleared.</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Файл не найден:<byte value="xd"/>%1</source>
        <translation>File not found:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Файл слишком велик для сохранёнки.</source>
        <translation>The file is too large for a saved game.</translation>
    </message>
    <message>
        <source>Файл слишком велик для сохранёнки:<byte value="xd"/>%1</source>
        <translation>The file is too large for a saved game:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Это не сохранёнка: файл начинается с метки кодировки UTF-8 (BOM), а сохранёнки пишутся без неё.</source>
        <translation>This is not a saved game: the file starts with a UTF-8 byte order mark (BOM), and saved games are written without one.</translation>
    </message>
    <message>
        <source>Некорректная версия сохранёнки!</source>
        <translation>Invalid saved game version!</translation>
    </message>
    <message>
        <source>Сохранёнка повреждена: %1</source>
        <translation>The saved game is damaged: %1</translation>
    </message>
    <message>
        <source>файл обрывается раньше последней клетки поля.</source>
        <translation>the file ends before the board&apos;s last cell.</translation>
    </message>
    <message>
        <source>отрицательное число в строке %1.</source>
        <translation>a negative number in line %1.</translation>
    </message>
    <message>
        <source>в строке %1 число минут или секунд %2, больше 59.</source>
        <translation>line %1 holds %2 minutes or seconds, more than 59.</translation>
    </message>
    <message>
        <source>слишком большое число %2 в строке %1.</source>
        <translation>the number %2 in line %1 is too large.</translation>
    </message>
    <message>
        <source>число столбцов %1 вне пределов от %2 до %3.</source>
        <translation>the number of columns %1 is outside the range %2 to %3.</translation>
    </message>
    <message>
        <source>число строк поля %1 вне пределов от 1 до %2 (столбцов: %3).</source>
        <translation>the board&apos;s %1 rows are outside the range 1 to %2 (columns: %3).</translation>
    </message>
    <message>
        <source>конец последовательности (столбец %1, строка %2) лежит вне поля.</source>
        <translation>the end of the sequence (column %1, row %2) lies outside the board.</translation>
    </message>
    <message>
        <source>в строке %1 недопустимое содержимое клетки &quot;%2&quot;.</source>
        <translation>line %1 holds an invalid cell &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>число клеток %1 не сходится с концом последовательности (столбец %2, строка %3).</source>
        <translation>the cell count %1 does not match the end of the sequence (column %2, row %3).</translation>
    </message>
    <message>
        <source>в последовательности больше %1 клеток.</source>
        <translation>the sequence has more than %1 cells.</translation>
    </message>
    <message>
        <source>число строк поля %1, а с концом последовательности в строке %2 их должно быть %3.</source>
        <translation>the board has %1 rows, but with the sequence ending in row %2 it should have %3.</translation>
    </message>
    <message>
        <source>клетка &quot;%1&quot; в строке %2 стоит внутри последовательности.</source>
        <translation>the cell &quot;%1&quot; in line %2 stands inside the sequence.</translation>
    </message>
    <message>
        <source>клетка &quot;%1&quot; в строке %2 стоит после её конца.</source>
        <translation>the cell &quot;%1&quot; in line %2 stands after its end.</translation>
    </message>
    <message>
        <source>число цифр %1 не сходится с полем, где их %2.</source>
        <translation>the digit count %1 does not match the board, which has %2.</translation>
    </message>
    <message>
        <source>на поле не осталось ни одной цифры, такая игра уже окончена.</source>
        <translation>no digit is left on the board; such a game is already over.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Начнём?</source>
        <translation>Shall we start?</translation>
    </message>
    <message>
        <source>момент...</source>
        <translation>just a moment...</translation>
    </message>
    <message>
        <source>Выбирайте 1-ю клетку</source>
        <translation>Choose the 1st cell</translation>
    </message>
    <message>
        <source>Выбирайте 2-ю клетку</source>
        <translation>Choose the 2nd cell</translation>
    </message>
    <message>
        <source>Проверяю...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Убираем пустые строки...</source>
        <translation>Removing empty rows...</translation>
    </message>
    <message>
        <source>Начнем?</source>
        <translation>Shall we start?</translation>
    </message>
    <message>
        <source>НЕВЕРОЯТНО !!!</source>
        <translation>INCREDIBLE !!!</translation>
    </message>
    <message>
        <source>Дык!...</source>
        <translation>Told you!...</translation>
    </message>
    <message>
        <source>Учтите, подсказки не всегда умные!</source>
        <translation>Mind you, hints aren&apos;t always smart!</translation>
    </message>
    <message>
        <source>Нет сокращаемых комбинаций!</source>
        <translation>No pairs left to cross out!</translation>
    </message>
    <message>
        <source>Автоматическая игра...</source>
        <translation>Automatic play...</translation>
    </message>
    <message>
        <source>Крут компик, крут...</source>
        <translation>Cool computer, so cool...</translation>
    </message>
    <message>
        <source>Всё, автомат дальше не играет!</source>
        <translation>That&apos;s it, the machine won&apos;t play any further!</translation>
    </message>
    <message>
        <source>Десятка лучших:</source>
        <translation>Top ten:</translation>
    </message>
    <message>
        <source>Ищу решение...</source>
        <translation>Looking for a solution...</translation>
    </message>
    <message>
        <source>Ищу дальше…</source>
        <translation>Looking further…</translation>
    </message>
    <message>
        <source>Поиск решения прерван</source>
        <translation>Solution search interrupted</translation>
    </message>
    <message>
        <source>Показываю решение...</source>
        <translation>Showing the solution...</translation>
    </message>
    <message>
        <source>%1,%2 с</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>Ищу дальше… %1</source>
        <translation>Looking further… %1</translation>
    </message>
    <message>
        <source>Ищу решение... %1</source>
        <translation>Looking for a solution... %1</translation>
    </message>
    <message>
        <source>Повтор: шаг %1 из %2</source>
        <translation>Replay: step %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>За %n секунду решения не нашлось|За %n секунды решения не нашлось|За %n секунд решения не нашлось</source>
        <translation>
            <numerusform>No solution found in %n second</numerusform>
            <numerusform>No solution found in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; меньше пар нельзя</source>
        <translation>%1; no fewer pairs possible</translation>
    </message>
    <message>
        <source>Можно за %1 или меньше</source>
        <translation>Possible in %1 or fewer</translation>
    </message>
    <message>
        <source>Добавляйте! Дальше %1</source>
        <translation>Time to Add! Then %1</translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>Скромный гений</source>
        <translation>Modest genius</translation>
    </message>
</context>
</TS>
