<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Access</name>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>подсказка, %1</source>
        <translation>hint, %1</translation>
    </message>
    <message>
        <source>зачёркнута</source>
        <translation>crossed out</translation>
    </message>
    <message>
        <source>выбрана, %1</source>
        <translation>selected, %1</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>строка %1, столбец %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
</context>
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
    <name>Commands</name>
    <message>
        <source>Клавиша: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть сохраненную игру</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить текущую игру</source>
        <translation>Save the current game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Новая игра или конец текущей, клавиша %1</source>
        <translation>New game or the end of this one, key %1</translation>
    </message>
    <message>
        <source>Задача дня</source>
        <translation>&amp;Daily puzzle</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Дописать оставшиеся цифры в конец, клавиша %1</source>
        <translation>Write the remaining digits at the end, key %1</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Автоматическая игра</source>
        <translation>Automatic &amp;play</translation>
    </message>
    <message>
        <source>Победители...</source>
        <translation>&amp;Winners...</translation>
    </message>
    <message>
        <source>Мои результаты…</source>
        <translation>My &amp;results…</translation>
    </message>
    <message>
        <source>Параметры...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>S&amp;olution</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show so&amp;lution</translation>
    </message>
    <message>
        <source>Повтор партии</source>
        <translation>R&amp;eplay game</translation>
    </message>
    <message>
        <source>Следить за решаемостью</source>
        <translation>Watch sol&amp;vability</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Классическое</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>Тёмное</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>Контрастное</source>
        <translation>C&amp;ontrast</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>&amp;As the system</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>&amp;Rules...</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>История версий...</source>
        <translation>&amp;Version history...</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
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
    <name>Help</name>
    <message>
        <source>Идею программы подал

Руководитель проекта</source>
        <extracomment>The credits of the About page, typed one screen at a time; an empty line parts a heading from its names.</extracomment>
        <translation>The idea for the program came from

the project lead</translation>
    </message>
    <message>
        <source>Огромное спасибо

за ценные советы и тестирование:</source>
        <translation>Huge thanks

for valuable advice and testing:</translation>
    </message>
    <message>
        <source>Архитектору проекта</source>
        <translation>To the project architect</translation>
    </message>
    <message>
        <source>Разработчику игрового ядра</source>
        <translation>To the game core developer</translation>
    </message>
    <message>
        <source>Разработчику хранения файлов</source>
        <translation>To the file storage developer</translation>
    </message>
    <message>
        <source>Разработчику замеров скорости</source>
        <translation>To the speed measurements developer</translation>
    </message>
    <message>
        <source>Всем, кто гонял тесты</source>
        <translation>To everyone who ran the tests</translation>
    </message>
    <message>
        <source>Особая благодарность

всем, кто сообщал об ошибках,</source>
        <translation>Special thanks

to everyone who reported bugs,</translation>
    </message>
    <message>
        <source>и просто за моральную поддержку:</source>
        <translation>and simply for moral support:</translation>
    </message>
    <message>
        <source>Разработчику главного окна</source>
        <translation>To the main window developer</translation>
    </message>
    <message>
        <source>Разработчику виджетов и картинок</source>
        <translation>To the widgets and pictures developer</translation>
    </message>
    <message>
        <source>Разработчику настроек и рекордов</source>
        <translation>To the settings and records developer</translation>
    </message>
    <message>
        <source>Разработчику справки и отладки</source>
        <translation>To the help and debugging developer</translation>
    </message>
    <message>
        <source>Рецензентам кода</source>
        <translation>To the code reviewers</translation>
    </message>
    <message>
        <source>Команде сборки и проверки</source>
        <translation>To the build and testing team</translation>
    </message>
    <message>
        <source>Всей команде Pipkorn</source>
        <translation>To the whole Pipkorn team</translation>
    </message>
    <message>
        <source>а также</source>
        <translation>and also</translation>
    </message>
    <message>
        <source>Авторам компонентов,

использованных в программе:
Qt и шрифт DejaVu Sans</source>
        <translation>To the authors of the components

used in the program:
Qt and the DejaVu Sans font</translation>
    </message>
    <message>
        <source>При создании программы

также использовались:</source>
        <translation>Also used in making

this program:</translation>
    </message>
    <message>
        <source>Компьютер,
который почти ни разу не завис</source>
        <translation>A computer
that almost never froze</translation>
    </message>
    <message>
        <source>Электричество
(спасибо, что не кончилось)</source>
        <translation>Electricity
(thanks for not running out)</translation>
    </message>
    <message>
        <source>Debian 12, а также все его
предыдущие и будущие версии</source>
        <translation>Debian 12, along with all of its
past and future versions</translation>
    </message>
    <message>
        <source>Компилятор g++, CMake
и очень терпеливый редактор</source>
        <translation>The g++ compiler, CMake
and a very patient editor</translation>
    </message>
    <message>
        <source>Проигрыватель
с любимой музыкой (погромче!)</source>
        <translation>A music player
with favorite tunes (turn it up!)</translation>
    </message>
    <message>
        <source>И наконец,</source>
        <extracomment>The dedication runs over nine screens, one piece of one sentence each.</extracomment>
        <translation>And finally,</translation>
    </message>
    <message>
        <source>эта программа посвящается</source>
        <translation>this program is dedicated</translation>
    </message>
    <message>
        <source>всем,</source>
        <translation>to everyone</translation>
    </message>
    <message>
        <source>кто дочитал</source>
        <translation>who has read</translation>
    </message>
    <message>
        <source>эти титры</source>
        <translation>these credits</translation>
    </message>
    <message>
        <source>до самого конца,</source>
        <translation>all the way to the end,</translation>
    </message>
    <message>
        <source>вместо того,</source>
        <translation>instead of</translation>
    </message>
    <message>
        <source>чтобы играть</source>
        <translation>playing</translation>
    </message>
    <message>
        <source>в Pipkorn!</source>
        <translation>Pipkorn!</translation>
    </message>
    <message>
        <source>Эту игру, по словам того, кто попросил
написать программу, придумали школьники
города Омска. Впрочем, похоже, что игра
народная.</source>
        <extracomment>The rules page; its lines are broken by hand to fit the window (about 44 characters).</extracomment>
        <translation>According to the person who asked for this
program, the game was invented by
schoolchildren in the city of Omsk. Then
again, it looks like a folk game.</translation>
    </message>
    <message>
        <source>Правила просты. В клетки начальной матрицы,
размер которой задаётся в настройках
программы (по умолчанию 9 x 3),
записываются числа от 1 до 99 (не больше),
кроме чисел, кратных 10.</source>
        <translation>The rules are simple. The cells of the
starting grid, whose size is set in the
program&apos;s settings (9 x 3 by default), are
filled with the numbers from 1 to 99 (no
higher), leaving out multiples of 10.</translation>
    </message>
    <message>
        <source>Клетки заполняются слева направо, начиная
с левой верхней, по одной цифре в клетку.
Так, число 12 займёт две соседние клетки:
с цифрой 1 и с цифрой 2.</source>
        <translation>The cells are filled from left to right,
starting at the top left, one digit per
cell. So the number 12 takes up two
neighboring cells: one with the digit 1
and one with the digit 2.</translation>
    </message>
    <message>
        <source>Цель игры - убрать с поля пары цифр так,
чтобы на нём не осталось ни одной цифры.</source>
        <translation>The goal of the game is to clear pairs of
digits off the board until not a single
digit is left on it.</translation>
    </message>
    <message>
        <source>Две клетки убираются, если их цифры равны
или в сумме дают 10. Обе клетки при этом
заполняются прочерками и в дальнейшей
игре не участвуют.</source>
        <translation>Two cells can be cleared if their digits
are equal or add up to 10. Both cells are
then filled with dashes and take no further
part in the game.</translation>
    </message>
    <message>
        <source>Клетки должны быть соседними по горизонтали
или по вертикали, но не по диагонали.
Соседними считаются и клетки, между
которыми стоят только пустые (зачёркнутые)
клетки. А так как клетки читаются слева
направо и сверху вниз, то соседними будут,
например, и клетки (1,1) и (8,5), если все
клетки между ними по порядку пусты.</source>
        <translation>The cells must be neighbors horizontally
or vertically, but not diagonally. Cells
with only empty (crossed-out) cells between
them count as neighbors too. And since the
cells are read from left to right and from
top to bottom, cells (1,1) and (8,5), for
example, are neighbors as well if all the
cells between them in order are empty.</translation>
    </message>
    <message>
        <source>Когда убирать больше нечего, а цифры ещё
остались, нажимается кнопка &quot;Добавить&quot;:
все оставшиеся цифры по порядку
дописываются в хвост таблицы и тоже
участвуют в игре.</source>
        <translation>When there is nothing left to clear but
some digits remain, press the &quot;Add&quot; button:
all the remaining digits are written out,
in order, at the tail of the table and
join the game too.</translation>
    </message>
    <message>
        <source>Вот, собственно, и всё. Приятно провести
время в поисках оставшихся в программе
ошибок!</source>
        <translation>And that&apos;s really all there is to it. Have
fun hunting for the bugs still left in the
program!</translation>
    </message>
    <message>
        <source>Замечания.
Во время игры правая кнопка мыши отменяет
выбор клетки; то же самое делает повторный
щелчок по выбранной клетке.
Подсказке (команда &quot;Подсказка&quot;) особенно
не доверяйте: она просто перебирает клетки
по порядку и показывает первую пару, которую
можно убрать, а это не всегда лучший ход.
Полезна она в основном на забитом поле.</source>
        <translation>Notes.
During the game, the right mouse button
cancels the choice of a cell; so does a
second click on the chosen cell.
Don&apos;t trust the hint (the &quot;Hint&quot; command)
too much: it simply goes through the cells
in order and shows the first pair that can
be cleared, which is not always the best
move. It is mostly useful on a crowded
board.</translation>
    </message>
    <message>
        <source>Ни пуха ни пера!
Играйте на здоровье, только не лопните
от напряжения, как попкорн. Ваш Pipkorn.</source>
        <translation>Good luck!
Play to your heart&apos;s content, just don&apos;t
pop from the strain like popcorn.
Yours, Pipkorn.</translation>
    </message>
    <message>
        <source>В следующих версиях (может быть):
* демо-режим: запись и воспроизведение
  хода игры;
* звуки для действий;
* скины (возможно);
* и всё, что ещё придёт в голову.</source>
        <extracomment>Continuation lines of a point start with two spaces.</extracomment>
        <translation>In future versions (maybe):
* a demo mode: recording and playing back
  a game;
* sounds for actions;
* skins (possibly);
* and whatever else comes to mind.</translation>
    </message>
    <message>
        <source>Сообщения об ошибках, советы и предложения
присылайте по адресам:</source>
        <extracomment>Followed by the mail addresses.</extracomment>
        <translation>Please send bug reports, advice and
suggestions to:</translation>
    </message>
    <message>
        <source>Новые версии и другие программы ищите
на домашней странице:</source>
        <extracomment>Followed by the home page&apos;s address.</extracomment>
        <translation>Look for new versions and other programs
on the home page:</translation>
    </message>
    <message>
        <source>* Убрана забытая ошибка при сохранении игры.</source>
        <extracomment>The version history: what changed in one release, a point a line; continuation lines start with two spaces.</extracomment>
        <translation>* Fixed a forgotten bug in saving a game.</translation>
    </message>
    <message>
        <source>* Исправлены часы игры.
* Убрана ошибка в отмене хода, а вместе с ней
  и эффект, когда отмена хода заодно
  переводила часы назад.
* В начале игры первая клетка больше
  не показывается выбранной.
* Добавлена подсказка хода.
* Добавлена автоматическая игра.
* Добавлен общий счёт: +2 за свой ход,
  +1 за ход с подсказкой.
* Добавлена таблица десяти лучших.
* Исправлены сохранение и загрузка игры,
  немного изменён формат сохранённой игры.
* Чуть-чуть изменён внешний вид.
* Наверняка добавлены новые ошибки -
  сообщайте о них!</source>
        <translation>* Fixed the game clock.
* Fixed a bug in undoing a move, and with it
  the effect where undoing a move also
  turned the clock back.
* At the start of a game the first cell no
  longer shows as chosen.
* Added move hints.
* Added automatic play.
* Added a total score: +2 for your own move,
  +1 for a move with a hint.
* Added the Top ten table.
* Fixed saving and loading a game; the saved
  game format changed a little.
* The look changed ever so slightly.
* New bugs have surely been added -
  report them!</translation>
    </message>
    <message>
        <source>* Убрана ошибка при добавлении цифр.
* Добавлена панель инструментов.
* Переделана отмена хода.
* Изменены сохранение и загрузка игры.
* Изменён вид справки.</source>
        <translation>* Fixed a bug in adding digits.
* Added a toolbar.
* Reworked undoing a move.
* Changed saving and loading a game.
* Changed the look of the help.</translation>
    </message>
    <message>
        <source>* Убраны некоторые ошибки.
* Добавлено окно настроек.</source>
        <translation>* Fixed some bugs.
* Added the settings window.</translation>
    </message>
    <message>
        <source>* Добавлена отмена хода.
* Добавлены сохранение и восстановление игры.</source>
        <translation>* Added undoing a move.
* Added saving and restoring a game.</translation>
    </message>
    <message>
        <source>* Более-менее рабочая версия.</source>
        <translation>* A more or less working version.</translation>
    </message>
    <message>
        <source>* Начало проекта.</source>
        <translation>* The project begins.</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>СЧЁТ:</source>
        <translation>SCORE:</translation>
    </message>
    <message>
        <source>Всего клеток:</source>
        <translation>Total cells:</translation>
    </message>
    <message>
        <source>Цифр:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>Сделано ходов:</source>
        <translation>Moves made:</translation>
    </message>
    <message>
        <source>Подсказок:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <source>Прошло времени:</source>
        <translation>Time elapsed:</translation>
    </message>
    <message>
        <source>Установки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Число клеток:</source>
        <translation>Cell count:</translation>
    </message>
    <message>
        <source>Число колонок:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Случайные числа:</source>
        <translation>Random digits:</translation>
    </message>
    <message>
        <source>Удалять строки:</source>
        <translation>Remove rows:</translation>
    </message>
    <message>
        <source>Удалять подсказанные:</source>
        <translation>Remove hinted:</translation>
    </message>
    <message>
        <source>Продолжим !</source>
        <translation>Let&apos;s go on !</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Закрыть таблицу победителей</source>
        <translation>Close the winners&apos; table</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Стрелки выбирают клетку, пробел или Enter нажимают её, Esc снимает выбор</source>
        <translation>Arrow keys choose a cell, Space or Enter presses it, Esc drops the selection</translation>
    </message>
    <message>
        <source>Запомненные ходы</source>
        <translation>Remembered moves</translation>
    </message>
    <message>
        <source>Остальные меню</source>
        <translation>More menus</translation>
    </message>
    <message>
        <source>Пара зачёркнута.</source>
        <translation>Pair crossed out.</translation>
    </message>
    <message>
        <source>Текущая клетка — %1.</source>
        <translation>Current cell: %1.</translation>
    </message>
    <message>
        <source>Цифр: %1. Сделано ходов: %2.</source>
        <translation>Digits: %1. Moves made: %2.</translation>
    </message>
    <message>
        <source>Выбор снят.</source>
        <translation>Selection dropped.</translation>
    </message>
    <message>
        <source>Решаемость: %1</source>
        <translation>Solvability: %1</translation>
    </message>
    <message>
        <source>Сохранёнки (.PKN) (*.pkn);;Все файлы (*)</source>
        <translation>Saved games (.PKN) (*.pkn);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Восстановление игры</source>
        <translation>Open game</translation>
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
    <name>SolvableLamp</name>
    <message>
        <source>Решаемость</source>
        <translation>Solvability</translation>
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
    <name>pipkorn::ui::TForm6</name>
    <message>
        <source>Pipkorn README.txt</source>
        <translation>Pipkorn README</translation>
    </message>
    <message>
        <source>Описание программы</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>тянем текст...</source>
        <translation>fetching the text...</translation>
    </message>
</context>
<context>
    <name>pipkorn::ui::TFormAbout</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>История версий</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Портрет разработчика</source>
        <translation>Portrait of the developer</translation>
    </message>
    <message>
        <source>Портрет руководителя проекта</source>
        <translation>Portrait of the project lead</translation>
    </message>
    <message>
        <source>Программку нацарапал</source>
        <extracomment>Read with the name link under it and the arrow pointing at the portrait: &quot;... by &lt;developer&gt;&quot;.</extracomment>
        <translation>Program scribbled by</translation>
    </message>
    <message>
        <source>Разработчик Pipkorn</source>
        <translation>Pipkorn developer</translation>
    </message>
    <message>
        <source>Руководитель проекта</source>
        <translation>Project lead</translation>
    </message>
    <message>
        <source>попросил это сделать</source>
        <extracomment>Read after the name link above it: &quot;&lt;project lead&gt; asked for it&quot;.</extracomment>
        <translation>asked for it to be made</translation>
    </message>
    <message>
        <source>Прочитай меня !</source>
        <translation>Read me !</translation>
    </message>
    <message>
        <source>Благодарности</source>
        <translation>Credits</translation>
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
